#pragma once

#include "display/precal/PreCalBaseModel.h"

#include <QPointF>

#include <memory>

namespace KcCT {
class MeasuredColorValue;
class YxyColorValue;
} // namespace KcCT

// How far a measured white lies from the target white in amounts of the
// display's own primaries, and its colour temperature.
class PreCalWhitePointModel : public PreCalBaseModel
{
public:
    static constexpr double kDeadBand = 0.02;

    using PreCalBaseModel::PreCalBaseModel;

    // Per primary: positive when the white, brought to Y = 100, holds too much of it.
    bool getColorTemperatureAndRGBIndicators(const KcCT::MeasuredColorValue& white, QList<double>& indicators,
                                             double& colorTemperature) const;
    // CIE daylight at the temperature; null where the engine has none (outside 4000 K to 25000 K).
    static std::unique_ptr<KcCT::YxyColorValue> daylightYxy(double colorTemperature);
    // Its chromaticity alone; false where the engine has none.
    static bool daylightChromaticity(double colorTemperature, QPointF& xy);
};
