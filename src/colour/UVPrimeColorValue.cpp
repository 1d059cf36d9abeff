/*
 * Converts between u', v' and x, y chromaticity by plain arithmetic and answers false where the
 * denominator is zero. xyToUv() runs setFromXy() on a temporary value and copies the pair out only
 * after it succeeds. The check overrides decide which engine colour space and which coordinates
 * this type accepts.
 */
#include "colour/UVPrimeColorValue.h"

#include "colour/ChromaticityCheck.h"
#include "colour/ColourLog.h"

namespace KcCT {

UVPrimeColorValue::UVPrimeColorValue() : ColorValue(kKcColorSpaceUvPrime) {}

UVPrimeColorValue::UVPrimeColorValue(const QVector<double>& coordinates)
    : ColorValue(kKcColorSpaceUvPrime, coordinates)
{
}

UVPrimeColorValue::UVPrimeColorValue(const UVPrimeColorValue& other) : ColorValue(other) {}

bool UVPrimeColorValue::toXy(double& x, double& y) const
{
    // The outputs are left alone when this is zero. With u' = 0.2105 and v' = 0.4737, d is about
    // 5.684, so x and y both come to about 0.333.
    const double d = 6.0 * u() - 16.0 * v() + 12.0;
    if (d == 0.0)
        return false;
    x = 9.0 * u() / d;
    y = 4.0 * v() / d;
    return true;
}

bool UVPrimeColorValue::setFromXy(double x, double y)
{
    const double d = -2.0 * x + 12.0 * y + 3.0;
    if (d == 0.0)
        return false;
    QVector<double> values = coordinates();
    values << 4.0 * x / d << 9.0 * y / d;
    storeCoordinates(values);
    return true;
}

bool UVPrimeColorValue::xyToUv(double x, double y, double& u, double& v)
{
    UVPrimeColorValue uv;
    if (!uv.setFromXy(x, y))
        return false;
    u = uv.u();
    v = uv.v();
    return true;
}

QString UVPrimeColorValue::profilePath() const
{
    return QString();
}

bool UVPrimeColorValue::checkColorSpace(int colorSpace) const
{
    if (colorSpace == kKcColorSpaceUvPrime)
        return true;
    KCCT_ERROR(QStringLiteral("KcColorRef must be u'v' (found colorspace=%1).").arg(colorSpace));
    return false;
}

bool UVPrimeColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    return checkChromaticity(coordinates, 0.6, 0.6);
}

} // namespace KcCT
