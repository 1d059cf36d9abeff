#pragma once

#include "cgats/CGATSPalvixFile.h"

// Dialect 0: device values and reflectance spectra.
class CGATSPalvixSpectralFile : public CGATSPalvixFile
{
    Q_OBJECT
public:
    CGATSPalvixSpectralFile();
    bool saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition) override;
};
