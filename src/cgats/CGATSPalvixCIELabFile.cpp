/*
 * Switches on the XYZ and L*a*b* columns and drops the spectrum before the shared writer in
 * CGATSPalvixFile runs.
 */
#include "cgats/CGATSPalvixCIELabFile.h"

using namespace KcCT;

CGATSPalvixCIELabFile::CGATSPalvixCIELabFile()
{
    options().SelectedCGATSVersion = 1;
}

bool CGATSPalvixCIELabFile::saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition)
{
    options().WriteXYZ = true;
    options().WriteLab = true;
    options().WriteSpectrum = false;
    return writeMeasurements(path, chart, condition);
}
