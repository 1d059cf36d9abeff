#pragma once

#include "cgats/CGATSPalvixFile.h"

// Dialect 1: device values, XYZ and L*a*b*.
class CGATSPalvixCIELabFile : public CGATSPalvixFile
{
    Q_OBJECT
public:
    CGATSPalvixCIELabFile();
    bool saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition) override;
};
