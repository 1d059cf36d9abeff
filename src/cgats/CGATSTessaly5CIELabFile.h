/*
 * Specialises the Tessaly5 writer to L*a*b* output by overriding its save for one condition.
 */
#pragma once

#include "cgats/CGATSTessaly5File.h"

// Dialect 4: L*a*b*.
class CGATSTessaly5CIELabFile : public CGATSTessaly5File
{
    Q_OBJECT
public:
    bool saveMeasurementCondition(const QString& path, TestChartInfo& chart, int condition) override;
};
