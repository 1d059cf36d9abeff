#pragma once

#include "cgats/CGATSIT8CIELabFile.h"

// Reference data of the VJX targets: media type and size give the target kind,
// the sample code its row (letter) and column (number).
class CGATSVJXCIELabFile : public CGATSIT8CIELabFile
{
    Q_OBJECT
public:
    bool readHeader(const CGATSText& text, CGATSHeaderInfo& header) override;
    bool parseSampleName(int sampleId, const QString& name, KcCT::PatchLocation& location) override;
    bool parseDataLine(const CGATSRow& row, const CGATSHeaderInfo& header, KcCT::Patch& patch) override;
};
