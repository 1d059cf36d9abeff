/*
 * Writes whatever columns options() already holds, with no changes before it hands over to
 * writeMeasurements().
 */
#include "cgats/CGATSPalvixCustomFile.h"

using namespace KcCT;

CGATSPalvixCustomFile::CGATSPalvixCustomFile()
{
    options().SelectedCGATSVersion = 2;
}

bool CGATSPalvixCustomFile::saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition)
{
    return writeMeasurements(path, chart, condition);
}
