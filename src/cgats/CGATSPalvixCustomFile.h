#pragma once

#include "cgats/CGATSPalvixFile.h"

// Dialect 2: the fields the user chose in the export options.
class CGATSPalvixCustomFile : public CGATSPalvixFile
{
    Q_OBJECT
public:
    CGATSPalvixCustomFile();
    bool saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition) override;
};
