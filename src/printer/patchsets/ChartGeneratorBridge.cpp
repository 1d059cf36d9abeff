/*
 * Turns typed static calls into calls by name on the wrapper's meta-object, through one helper
 * that supplies the int result.
 */
#include "printer/patchsets/ChartGeneratorBridge.h"

#include "printer/charts/TestChartInfo.h"
#include "printer/charts/TestChartWrapper.h"

#include <QMetaObject>

namespace {

// The direct connection runs the method in the caller's thread, so the result is filled before
// this returns. A null wrapper or a call that finds no matching method gives 0.
template <class... Args> int invoke(TestChartWrapper* wrapper, const char* name, Args... args)
{
    int result = 0;
    if (!wrapper ||
        !QMetaObject::invokeMethod(wrapper, name, Qt::DirectConnection, Q_RETURN_ARG(int, result), args...))
        return 0;
    return result;
}

} // namespace

int ChartGeneratorBridge::generatePatchSet(TestChartWrapper* wrapper, int chartType, int darkLightRatio,
                                           int count, TestChartInfo* chart)
{
    // Qt matches the name and the argument types as text at run time, so a changed signature in
    // the wrapper still compiles and shows up as a 0 result.
    return invoke(wrapper, "generatePatchSet", Q_ARG(int, chartType), Q_ARG(int, darkLightRatio),
                  Q_ARG(int, count), Q_ARG(TestChartInfo*, chart));
}

int ChartGeneratorBridge::linearizationPatchSet(TestChartWrapper* wrapper, int steps, TestChartInfo* chart)
{
    return invoke(wrapper, "getLinearizationPatchSet", Q_ARG(int, steps), Q_ARG(TestChartInfo*, chart));
}

int ChartGeneratorBridge::layoutChart(TestChartWrapper* wrapper, TestChartInfo* chart)
{
    return invoke(wrapper, "layoutChart", Q_ARG(TestChartInfo*, chart));
}

int ChartGeneratorBridge::numberOfPages(TestChartWrapper* wrapper)
{
    return invoke(wrapper, "numberOfPages");
}

int ChartGeneratorBridge::numberPatchRows(TestChartWrapper* wrapper)
{
    return invoke(wrapper, "numberPatchRows");
}

int ChartGeneratorBridge::numberPatchColumns(TestChartWrapper* wrapper)
{
    return invoke(wrapper, "numberPatchColumns");
}
