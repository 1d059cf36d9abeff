#pragma once

#include <QMetaType>

// Kind of optical-brightener grey chart: 0 the standard one, 1 the one for the
// second-generation instruments.
enum OBCGrayChartType
{
    StandardGrayChart = 0,
    SecondGenerationGrayChart = 1
};
Q_DECLARE_METATYPE(OBCGrayChartType)
