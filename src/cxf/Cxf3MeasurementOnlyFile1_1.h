#pragma once

#include "cxf/Cxf3MeasurementFile1_1.h"

// A version 1.1 measurement file without a chart definition of its own: the
// measurements and the workflow's attributes. Saved before anything was
// measured it holds the measurement placeholder and no targets.
class Cxf3MeasurementOnlyFile1_1 : public Cxf3MeasurementFile1_1
{
public:
    explicit Cxf3MeasurementOnlyFile1_1(LogStream* log);

    bool saveConditionMeasurements(TestChartInfo& chart) override;
    bool loadMeasurements(TestChartInfo& chart, int workflowType) override;
};

// A measurement-only file for version 3 with path as its file path; null for
// any other version, version 1.0 having no such kind.
Cxf3MeasurementOnlyFile1_1* createMeasurementOnlyFile(const QString& path, int version);
// The measurement-only file at path, named after it, when the file is of
// version 3; null otherwise. The file's version is stored in version.
Cxf3MeasurementOnlyFile1_1* openMeasurementOnlyFile(const QString& path, int& version);
