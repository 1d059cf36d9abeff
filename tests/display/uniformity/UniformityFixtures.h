#pragma once

#include "records/display/qa/DisplayUniformityInfo.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QFile>

// A measured uniformity record: every cell's grey levels get an emissive XYZ reading of the given
// luminance (in D65 chromaticity) and a colour temperature.
namespace UniformityFixtures {

inline void measure(KcCT::Patch& patch, double luminance, double kelvin = 6500.0, double x = 0.3127,
                    double y = 0.3290)
{
    auto* reading = new KcCT::MeasuredColorValue;
    reading->setMeasurementCondition(KcCT::kIlluminationEmissive);
    reading->addColorValue(
        new KcCT::XYZColorValue(x * luminance / y, luminance, (1 - x - y) * luminance / y));
    if (kelvin > 0)
        reading->setColorTemperature(kelvin);
    patch.addMeasuredColor(reading);
}

// Luminance per cell in cell order, for every grey level scaled by its grey.
inline void measureGrid(DisplayUniformityInfo& record, const QVector<double>& white)
{
    for (int i = 0; i < record.cells().size(); ++i) {
        for (auto level = record.cells()[i].begin(); level != record.cells()[i].end(); ++level)
            measure(*level, white.value(i) * (level.key() == 0 ? 1.0 : level.key() == 1 ? 0.2 : 0.05));
    }
}

inline QByteArray displayLog()
{
    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace UniformityFixtures
