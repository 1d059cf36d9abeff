#pragma once

#include "records/charts/ChartEnvironment.h"

// The chart code's view of the running workflow, fixed for a test: an advanced printer
// workflow of the full edition.
class FixedChartEnvironment : public ChartEnvironment
{
public:
    int workflowType() const override { return 6; }
    bool isSimpleEdition() const override { return false; }
};
