/*
 * Leaves the option flags as they stand, so a fresh object writes device values and the spectrum
 * by default.
 */
#include "cgats/CGATSPalvixSpectralFile.h"

using namespace KcCT;

CGATSPalvixSpectralFile::CGATSPalvixSpectralFile()
{
    options().SelectedCGATSVersion = 0;
}

bool CGATSPalvixSpectralFile::saveMeasurementCondition(const QString& path, TestChartInfo& chart,
                                                       int condition)
{
    return writeMeasurements(path, chart, condition);
}
