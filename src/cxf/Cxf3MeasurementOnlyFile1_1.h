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
