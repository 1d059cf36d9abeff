#pragma once

#include "cxf/Cxf3MeasurementFile.h"

// A CxF3 file of a measured chart, version 1.1: each measurement condition's
// data has a group of its own, "M0_Measurement" for M0 and so on.
class Cxf3MeasurementFile1_1 : public Cxf3MeasurementFile
{
public:
    explicit Cxf3MeasurementFile1_1(LogStream* log);

    // Stamps the document with this program's name and the version 1.1
    // before content is added; raises Exception when the engine refuses.
    void addCurrentVersionInfo();

    using Cxf3MeasurementFile::conditionObjectTypeName;
    bool conditionObjectTypeName(int condition, const QString& baseName, QString& name) const override;
};
