#pragma once

#include "records/charts/TestChartInfo.h"

// The chart definition class of the Tavik workflows; they work on the shared
// definition, so it adds nothing of its own.
class TavikTestChartInfo : public TestChartInfo
{
    Q_OBJECT
};
