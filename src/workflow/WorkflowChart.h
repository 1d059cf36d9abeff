#pragma once

#include "workflow/WorkflowTypes.h"

// The part of a chart definition that the workflow checks look at when a
// chart or measurement file is loaded into the current workflow.
class WorkflowChart
{
public:
    virtual ~WorkflowChart() = default;
    // The colour space stored in the chart, ColorSpaceNone when it has none.
    virtual TestChartColorSpace colorSpace() const = 0;
    virtual void setColorSpace(TestChartColorSpace colorSpace) = 0;
    // The colour space of the first patch's target value, ColorSpaceNone
    // without patches or for other colour values.
    virtual TestChartColorSpace patchColorSpace() const = 0;
    virtual double patchWidth() const = 0;
    virtual double patchHeight() const = 0;
};
