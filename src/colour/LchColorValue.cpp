/*
 * Holds a colour in the polar form of Lab and reaches other colour spaces by way of Lab.
 * transform() first converts to a temporary Lab value and feeds that to the shared transform step,
 * which is why the profile path is the Lab one.
 */
#include "colour/LchColorValue.h"

#include "colour/ColourLog.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"

#include <cmath>

namespace KcCT {

LchColorValue::LchColorValue() : ColorValue(kKcColorSpaceLCh) {}

LchColorValue::LchColorValue(const QVector<double>& coordinates) : ColorValue(kKcColorSpaceLCh, coordinates)
{
    LchColorValue::checkCoordinates(coordinates);
}

LchColorValue::LchColorValue(double L, double C, double h, int illuminant, int observer)
    : ColorValue(kKcColorSpaceLCh, QVector<double>{L, C, h}), m_illuminant(illuminant), m_observer(observer)
{
    LchColorValue::checkCoordinates(coordinates());
}

LchColorValue::LchColorValue(const double* coordinates, int count)
    : ColorValue(kKcColorSpaceLCh, coordinates, count)
{
    LchColorValue::checkCoordinates(this->coordinates());
}

bool LchColorValue::convertTo(LabColorValue& out) const
{
    // std::cos and std::sin take radians. L 50, C 20, h 90 gives an angle of about 1.571, hence a*
    // of about 0 and b* of 20.
    const double radians = h() * M_PI / 180.0;
    return out.setCoordinates({L(), C() * std::cos(radians), C() * std::sin(radians)});
}

QString LchColorValue::profilePath() const
{
    return ReferenceProfiles::labProfilePath();
}

bool LchColorValue::transform(KcTransformRef transform, ColorValue& out)
{
    LabColorValue lab;
    return convertTo(lab) && transformInto(transform, lab.kcUpdate(), out);
}

bool LchColorValue::checkColorSpace(int colorSpace) const
{
    return colorSpace == kKcColorSpaceLCh || refuseColorSpace("LchColorValue", "LCh", colorSpace);
}

bool LchColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    // Both ends of each range are accepted, so hue 0 and hue 360 both pass, while 360.5 or a
    // negative chroma does not.
    return checkThreeCoordinates("LchColorValue", coordinates, [](double L, double C, double h) {
        return L >= 0.0 && L <= 100.0 && C >= 0.0 && C <= 100.0 && h >= 0.0 && h <= 360.0;
    });
}

} // namespace KcCT
