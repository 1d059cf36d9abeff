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
    const double radians = h() * M_PI / 180.0;
    out.setCoordinates({L(), C() * std::cos(radians), C() * std::sin(radians)});
    return true;
}

QString LchColorValue::profilePath() const
{
    return ReferenceProfiles::labProfilePath();
}

bool LchColorValue::transform(KcTransformRef transform, ColorValue& out)
{
    LabColorValue lab;
    convertTo(lab);
    int status = 0;
    KcColorRef result = KcTransformDoTransform(transform, lab.kcUpdate(), &status);
    if (status != 0 || !result) {
        KcColorRelease(result);
        return false;
    }
    out.setKcColorChecked(result);
    KcColorRelease(result);
    return true;
}

bool LchColorValue::checkColorSpace(int colorSpace) const
{
    if (colorSpace == kKcColorSpaceLCh)
        return true;
    KCCT_ERROR(
        QStringLiteral("LchColorValue::checkColorSpace(): KcColorRef must be LCh (found colorspace=%1).")
            .arg(colorSpace));
    return false;
}

bool LchColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    if (coordinates.size() != 3) {
        KCCT_ERROR(QStringLiteral("LchColorValue: Expected 3 coordinates, got %1.").arg(coordinates.size()));
        return false;
    }
    const double L = coordinates[0], C = coordinates[1], h = coordinates[2];
    if (!(L >= 0.0 && L <= 100.0 && C >= 0.0 && C <= 100.0 && h >= 0.0 && h <= 360.0)) {
        KCCT_ERROR(QStringLiteral("LchColorValue: bad coordinate value(s) = (%1, %2, %3).")
                       .arg(L, 0, 'g', 6)
                       .arg(C, 0, 'g', 6)
                       .arg(h, 0, 'g', 6));
        return false;
    }
    return true;
}

} // namespace KcCT
