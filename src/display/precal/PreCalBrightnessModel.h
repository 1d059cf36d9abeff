#pragma once

#include "display/precal/PreCalBaseModel.h"

namespace KcCT {
class MeasuredColorValue;
}

// The luminance a display reaches at the target white point, from its
// measured primaries and a measured white: the brightest mix of the target
// white's chromaticity the primaries can still produce.
class PreCalBrightnessModel : public PreCalBaseModel
{
public:
    using PreCalBaseModel::PreCalBaseModel;

    bool calcRGBfromXYZ(const KcCT::MeasuredColorValue& measurement, QList<double>& rgb) const;
    bool calcXYZfromRGB(const QList<double>& rgb, QList<double>& xyz) const { return xyzFromRGB(rgb, xyz); }
    bool calcLuminanceAtTargetWhite(const KcCT::MeasuredColorValue& white, double& luminance) const;
    // The brightness indicator: positive when the display is brighter than the target, 1 at
    // 20 cd/m2 above it.
    static double brightnessIndicator(double current, double target) { return (current - target) * 0.05; }
};
