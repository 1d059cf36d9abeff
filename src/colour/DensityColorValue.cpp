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
    int status = 0;
    KcColorRef result = KcTransformDoTransform(transform, kcUpdate(), &status);
    if (status != 0 || !result) {
        KcColorRelease(result);
        return false;
    }
    out.setKcColorChecked(result);
    KcColorRelease(result);
    return true;
}

void DensityColorValue::setKcColorChecked(KcColorRef colour)
{
    setKcColor(colour);
    ColorValue::checkColorSpace(colour);
}

bool DensityColorValue::checkColorSpace(int colorSpace) const
{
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
    if (coordinates.size() != 3) {
        KCCT_ERROR(QStringLiteral("DensityColorValue: Expected %1 coordinates, got %2.")
                       .arg(3)
                       .arg(coordinates.size()));
        return false;
    }
    if (coordinates[0] < 0.0 || coordinates[1] < 0.0 || coordinates[2] < 0.0) {
        KCCT_ERROR(QStringLiteral("DensityColorValue: bad coordinate value(s) = (%1, %2, %3).")
                       .arg(coordinates[0], 0, 'g', 6)
                       .arg(coordinates[1], 0, 'g', 6)
                       .arg(coordinates[2], 0, 'g', 6));
        return false;
    }
    return true;
}

} // namespace KcCT
