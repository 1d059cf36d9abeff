/*
 * Saves the chart's L*a*b* values for one measurement condition through the inherited
 * writeMeasurements.
 */
#include "cgats/CGATSTessaly5CIELabFile.h"

using namespace KcCT;

bool CGATSTessaly5CIELabFile::saveMeasurementCondition(const QString& path, TestChartInfo& chart,
                                                       int condition)
{
    return writeMeasurements(path, chart, condition, true);
}
