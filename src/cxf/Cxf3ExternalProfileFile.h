#pragma once

#include "cxf/Cxf3ProfileFile.h"

// A profile without CxF data of ours: its chart is recovered from the
// profile's forward table, as targets with their measurements under M0.
class Cxf3ExternalProfileFile : public Cxf3ProfileFile
{
public:
    explicit Cxf3ExternalProfileFile(LogStream* log);

    bool isCxfBased() const override { return false; }
    using Cxf3ProfileFile::load;
    bool load(TestChartInfo& chart, int workflowType) override;
};
