/*
 * Fixes a ColorValue to the xy colour space and supplies its checks: the space must match exactly,
 * and the coordinates go to the shared chromaticity check.
 */
#include "colour/xyColorValue.h"

#include "colour/ChromaticityCheck.h"
#include "colour/ColourLog.h"

namespace KcCT {

xyColorValue::xyColorValue() : ColorValue(kKcColorSpaceXy, QVector<double>{0.0, 0.0}) {}

xyColorValue::xyColorValue(const QVector<double>& coordinates) : ColorValue(kKcColorSpaceXy, coordinates) {}

QString xyColorValue::profilePath() const
{
    return QString();
}

bool xyColorValue::checkColorSpace(int colorSpace) const
{
    // A mismatch also logs an error, so probing a space with this leaves an entry.
    if (colorSpace == kKcColorSpaceXy)
        return true;
    KCCT_ERROR(QStringLiteral("KcColorRef must be xy (found colorspace=%1).").arg(colorSpace));
    return false;
}

bool xyColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    return checkChromaticity(coordinates, 0.75, 0.85);
}

} // namespace KcCT
