/*
 * Works out how bright a display can get at the target white point, using the measured primaries
 * kept by the base class. The measured white and the target white are both turned into amounts of
 * the three primaries, the target mix is scaled until it meets the first channel limit, and the
 * mix is turned back into XYZ to read its Y. The primaries must have been set with their readings
 * beforehand, or the conversions fail.
 */
#include "display/precal/PreCalBrightnessModel.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include <algorithm>

namespace {

constexpr int kXyz = 0;

KcCT::XYZColorValue* xyzOf(const KcCT::MeasuredColorValue& measurement)
{
    KcCT::ColorValue* value = nullptr;
    return measurement.getColorValue(kXyz, value) ? dynamic_cast<KcCT::XYZColorValue*>(value) : nullptr;
}

QList<double> coordinates(const KcCT::XYZColorValue& xyz)
{
    return {xyz.X(), xyz.Y(), xyz.Z()};
}

} // namespace

bool PreCalBrightnessModel::calcRGBfromXYZ(const KcCT::MeasuredColorValue& measurement,
                                           QList<double>& rgb) const
{
    const KcCT::XYZColorValue* xyz = xyzOf(measurement);
    if (!xyz) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("PreCalBrightnessModel::calcRGBfromXYZ() - Could "
                                                          "not get XYZ measurement for white patch"));
        return false;
    }
    return rgbFromXYZ(coordinates(*xyz), rgb);
}

bool PreCalBrightnessModel::calcLuminanceAtTargetWhite(const KcCT::MeasuredColorValue& white,
                                                       double& luminance) const
{
    const KcCT::XYZColorValue* measuredXyz = xyzOf(white);
    if (!measuredXyz) {
        loggerForFile(Customization::displayLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Could not get XYZ measurement for white patch."));
        return false;
    }
    const QList<double> values = options()->whitePointValues();
    // The conversion to XYZ divides by the third value, y; the negated test also turns away NaN.
    if (values.size() != 3 || !(values.at(2) > 0.0)) {
        return false;
    }
    KcCT::XYZColorValue targetXyz;
    if (!KcCT::YxyColorValue(values.at(0), values.at(1), values.at(2)).convertTo(targetXyz)) {
        return false;
    }
    QList<double> target;
    QList<double> measured;
    // The factor 100 does not affect the result: it makes the target amounts 100 times larger and
    // the ratio 100 times smaller.
    if (!rgbFromXYZ({targetXyz.X() * 100.0, targetXyz.Y() * 100.0, targetXyz.Z() * 100.0}, target) ||
        !rgbFromXYZ(coordinates(*measuredXyz), measured)) {
        return false;
    }
    // The smallest ratio decides, so that no channel exceeds its amount in the measured white.
    // Measured {1.0, 1.0, 0.9} and target {0.5, 0.4, 0.5} give 2, 2.5 and 1.8; scaling by 1.8
    // gives {0.9, 0.72, 0.9}.
    double ratio = measured.at(0) / target.at(0);
    for (int s = 1; s < 3; ++s) {
        ratio = std::min(ratio, measured.at(s) / target.at(s));
    }
    for (double& amount : target) {
        amount *= ratio;
    }
    QList<double> xyz;
    if (!xyzFromRGB(target, xyz)) {
        return false;
    }
    luminance = xyz.at(1);
    return true;
}
