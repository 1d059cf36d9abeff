#pragma once

class TestChartInfo;
class TestChartWrapper;

// The patch-set models reach the shared chart generator through these calls
// only. They go through the wrapper's meta-object, so the models build
// against any wrapper that offers the invokable operations generatePatchSet,
// getLinearizationPatchSet, layoutChart, numberOfPages, numberPatchRows and
// numberPatchColumns; a wrapper without one answers 0 (nothing generated).
class ChartGeneratorBridge
{
public:
    static int generatePatchSet(TestChartWrapper* wrapper, int chartType, int darkLightRatio, int count,
                                TestChartInfo* chart);
    static int linearizationPatchSet(TestChartWrapper* wrapper, int steps, TestChartInfo* chart);
    static int layoutChart(TestChartWrapper* wrapper, TestChartInfo* chart);
    static int numberOfPages(TestChartWrapper* wrapper);
    static int numberPatchRows(TestChartWrapper* wrapper);
    static int numberPatchColumns(TestChartWrapper* wrapper);
};
