/*
 * Keeps colours as Y, x, y and converts them to XYZ by arithmetic and to L*a*b* through the
 * engine. Device readings are reordered on entry, so the rest of the class can rely on one order.
 * Display goes through L*a*b*, with no emissive path as in XYZColorValue.
 */
#include "colour/YxyColorValue.h"

#include "colour/ColourLog.h"
#include "colour/LabColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/XYZColorValue.h"
#include "deviceobjects/MeasurementRep.h"

#include "KcColorSpaceDefinition.h"
#include "KcIlluminant.h"

namespace KcCT {

YxyColorValue::YxyColorValue() : ColorValue(kKcColorSpaceYxy, QVector<double>{0.0, 0.0, 0.0}) {}

YxyColorValue::YxyColorValue(const QVector<double>& coordinates) : ColorValue(kKcColorSpaceYxy, coordinates)
{
    YxyColorValue::checkCoordinates(coordinates);
}

YxyColorValue::YxyColorValue(double Y, double x, double y) : YxyColorValue(QVector<double>{Y, x, y}) {}

YxyColorValue::YxyColorValue(const double* coordinates, int count)
    : ColorValue(kKcColorSpaceYxy, coordinates, count)
{
    YxyColorValue::checkCoordinates(this->coordinates());
}

void YxyColorValue::setCoordinates(const CorvaneDevice::MeasurementRep& representation)
{
    const std::vector<double> read = representation.values();
    const QVector<double> values(read.begin(), read.end());
    // The sign test treats the three values alike, so it holds in device order too. A reading of
    // 0.329, 0.3127, 100 is then stored as 100, 0.3127, 0.329.
    if (ColorValue::setCoordinates(values))
        storeCoordinates({values[2], values[1], values[0]});
}

bool YxyColorValue::setAndCheck(int index, double value)
{
    // Stored before the check, so an answer of false does not restore the old value.
    setCoordinate(index, value);
    return checkCoordinates(coordinates());
}

bool YxyColorValue::setY(double value)
{
    return setAndCheck(0, value);
}

bool YxyColorValue::setx(double value)
{
    return setAndCheck(1, value);
}

bool YxyColorValue::sety(double value)
{
    return setAndCheck(2, value);
}

bool YxyColorValue::convertTo(XYZColorValue& out) const
{
    const double Yv = Y(), xv = x(), yv = y();
    // Dividing by y needs it clear of zero. For 100, 0.3127, 0.329 the result is X = 95.05, Y =
    // 100, Z = 108.91.
    if (yv < 0.001) {
        const QString location = QStringLiteral("%1:%2").arg(QString::fromUtf8(__FILE__)).arg(__LINE__);
        KCCT_ERROR(QStringLiteral("%1 -> Cannot convert Yxy to XYZ when y == 0.").arg(location));
        return false;
    }
    return out.setCoordinates({Yv * xv / yv, Yv, (1.0 - xv - yv) * Yv / yv});
}

bool YxyColorValue::convertTo(LabColorValue& out, int illuminant, int observer)
{
    KcColorSpaceDefinitionRef definition = KcCreateD502degLabColorSpaceDefinition();
    if (!definition)
        return false;
    int status = 0;
    KcIlluminantRef light = KcIlluminantCreateForStandard(illuminant, &status);
    KcColorRef result = nullptr;
    // Each step runs only if those before it succeeded, so all paths reach the single block of
    // releases below. Failures are not logged here.
    if (status == 0 && light)
        KcSetColorSpaceDefinitionIlluminant(definition, light, &status);
    if (status == 0 && light)
        KcSetColorSpaceDefinitionObserverCurve(definition, observer, &status);
    if (status == 0 && light)
        result = KcConvertColorWithColorSpaceDefinition(kcUpdate(), definition, &status);
    const bool ok = status == 0 && light && result;
    if (ok)
        out.setKcColor(result);
    KcColorRelease(result);
    KcIlluminantRelease(light);
    KcColorSpaceDefinitionRelease(definition);
    return ok;
}

QString YxyColorValue::profilePath() const
{
    return ReferenceProfiles::xyzProfilePath();
}

bool YxyColorValue::setDisplayRGB(int screen, QColor& out)
{
    LabColorValue lab;
    // On failure out keeps its old colour, whereas XYZColorValue sets white.
    if (!convertTo(lab, 1, 0))
        return false;
    out = lab.displayRGB(screen);
    return true;
}

bool YxyColorValue::checkColorSpace(int colorSpace) const
{
    return colorSpace == kKcColorSpaceYxy || refuseColorSpace("YxyColorValue", "Yxy", colorSpace);
}

bool YxyColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    return checkThreeCoordinates("YxyColorValue", coordinates, [](double Y, double x, double y) {
        // Zero passes, so a colour with y = 0 can be stored although convertTo() refuses to turn
        // it into XYZ.
        return !(Y < 0.0 || x < 0.0 || y < 0.0);
    });
}

} // namespace KcCT
