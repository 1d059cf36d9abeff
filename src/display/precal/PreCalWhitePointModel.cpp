/*
 * Compares a measured white with the target white of the options record and reports the difference
 * as amounts of the primaries, plus a colour temperature. The reading is scaled to Y = 100 first,
 * so its colour counts and not its brightness. The static daylight helpers stand apart from this:
 * they ask the colour engine for a white at a given temperature and touch no model state.
 */
#include "display/precal/PreCalWhitePointModel.h"

#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

#include "KcColor.h"
#include "KcIlluminant.h"

#include <memory>

namespace {

constexpr int kXyz = 0;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

bool PreCalWhitePointModel::getColorTemperatureAndRGBIndicators(const KcCT::MeasuredColorValue& white,
                                                                QList<double>& indicators,
                                                                double& colorTemperature) const
{
    KcCT::ColorValue* value = nullptr;
    auto* measured = white.getColorValue(kXyz, value) ? dynamic_cast<KcCT::XYZColorValue*>(value) : nullptr;
    // Written as a negated test so that a NaN luminance is refused along with zero and below; the
    // scale further down divides by it.
    if (!measured || !(measured->Y() > 0.0)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Could not get XYZ measurement for white patch."));
        return false;
    }
    const QList<double> values = options()->whitePointValues();
    KcCT::XYZColorValue target;
    // The stored Y at index 0 is passed over: the target takes Y = 1 and is multiplied by 100
    // below to match the reading.
    if (values.size() != 3 || !KcCT::YxyColorValue(1.0, values.at(1), values.at(2)).convertTo(target)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Could not convert Yxy white patch to XYZ."));
        return false;
    }
    // A reading with Y = 80 gives a scale of 1.25, so X = 76 becomes 95; against a target X of
    // 0.95 that leaves a difference of 0.
    const double scale = 100.0 / measured->Y();
    const QList<double> delta = {measured->X() * scale - target.X() * 100.0,
                                 measured->Y() * scale - target.Y() * 100.0,
                                 measured->Z() * scale - target.Z() * 100.0};
    if (!rgbFromXYZ(delta, indicators)) {
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Could not calculate RGB from XYZ."));
        return false;
    }
    const KcCT::XYZColorValue normalised(measured->X() * scale, 100.0, measured->Z() * scale);
    if (!normalised.colorTemperature(colorTemperature)) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Could not calculate color temperature from XYZ color value."));
        return false;
    }
    return true;
}

std::unique_ptr<KcCT::YxyColorValue> PreCalWhitePointModel::daylightYxy(double colorTemperature)
{
    int status = 0;
    KcIlluminantRef illuminant = KcIlluminantCreateForDaylight(colorTemperature, &status);
    if (status != 0 || !illuminant) {
        return nullptr;
    }
    KcColorRef colour = KcComputeIlluminantYxy(illuminant, &status);
    KcIlluminantRelease(illuminant);
    // The illuminant is already released here, so both outcomes have just the colour left to free.
    if (status != 0 || !colour) {
        KcColorRelease(colour);
        return nullptr;
    }
    std::unique_ptr<KcCT::ColorValue> value(KcCT::ColorValue::colorValueFactory(colour));
    KcColorRelease(colour);
    // Tested before release(), so a colour of another class is still owned by value and freed on
    // return.
    if (!dynamic_cast<KcCT::YxyColorValue*>(value.get())) {
        return nullptr;
    }
    return std::unique_ptr<KcCT::YxyColorValue>(static_cast<KcCT::YxyColorValue*>(value.release()));
}

bool PreCalWhitePointModel::daylightChromaticity(double colorTemperature, QPointF& xy)
{
    const std::unique_ptr<KcCT::YxyColorValue> daylight = daylightYxy(colorTemperature);
    if (!daylight) {
        return false;
    }
    xy = QPointF(daylight->x(), daylight->y());
    return true;
}
