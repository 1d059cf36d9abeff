/*
 * Holds blue, green and red densities tied to the one density standard given at construction. The
 * constructors that take coordinates store them first and check them afterwards, without using the
 * result. An engine colour passes the colour space check only when its space is that same
 * standard.
 */
#include "colour/DensityColorValue.h"

#include "colour/ColourLog.h"
#include "colour/ReferenceProfiles.h"

namespace KcCT {

DensityColorValue::DensityColorValue(int colorSpace)
    : ColorValue(colorSpace, QVector<double>{0.0, 0.0, 0.0}), m_standard(colorSpace)
{
}

DensityColorValue::DensityColorValue(double blue, double green, double red, int colorSpace)
    : DensityColorValue(QVector<double>{blue, green, red}, colorSpace)
{
}

DensityColorValue::DensityColorValue(const QVector<double>& coordinates, int colorSpace)
    : ColorValue(colorSpace, coordinates), m_standard(colorSpace)
{
    DensityColorValue::checkCoordinates(coordinates);
}

DensityColorValue::DensityColorValue(const double* coordinates, int count, int colorSpace)
    : ColorValue(colorSpace, coordinates, count), m_standard(colorSpace)
{
    DensityColorValue::checkCoordinates(this->coordinates());
}

QString DensityColorValue::toString() const
{
    return QStringLiteral("blue: %1\t green: %2\t red: %3\n")
        .arg(value0(), 0, 'g', 6)
        .arg(value1(), 0, 'g', 6)
        .arg(value2(), 0, 'g', 6);
}

QString DensityColorValue::profilePath() const
{
    return ReferenceProfiles::cmykProfilePath();
}

bool DensityColorValue::transform(KcTransformRef transform, ColorValue& out)
{
    return transformInto(transform, kcUpdate(), out);
}

void DensityColorValue::setKcColorChecked(KcColorRef colour)
{
    setKcColor(colour);
    // The base must be named: the checkColorSpace(int) declared in this class hides the overload
    // that takes an engine colour.
    ColorValue::checkColorSpace(colour);
}

bool DensityColorValue::checkColorSpace(int colorSpace) const
{
    // Being some density space is not enough: a value made for space 24 refuses 25, though both
    // lie in the range.
    if (colorSpace >= kKcColorSpaceDensityVisual && colorSpace <= kKcColorSpaceDensityStatusI &&
        colorSpace == m_standard)
        return true;
    KCCT_ERROR(
        QStringLiteral("DensityColorValue::checkColorSpace(): KcColorRef must be current density type (found "
                       "colorspace=%1).")
            .arg(colorSpace));
    return false;
}

bool DensityColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    return checkThreeCoordinates("DensityColorValue", coordinates, [](double blue, double green, double red) {
        // Only a lower limit applies: 0.0 passes, while one channel at -0.01 fails all three.
        return !(blue < 0.0 || green < 0.0 || red < 0.0);
    });
}

} // namespace KcCT
