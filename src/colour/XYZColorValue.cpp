/*
 * Holds XYZ colours and converts them to L*a*b*, Yxy and u'v', partly through the colour engine
 * and partly by direct arithmetic. Engine conversions start from kcUpdate(), and the engine
 * objects created along the way are released on both success and failure. For display, the
 * emissive flag picks the path: reflective colours go through L*a*b*, emissive ones are converted
 * to sRGB against the white of their screen. Those whites sit in one map shared by all values, so
 * setDisplayWhite() has to run first if a screen is not to get the default.
 */
#include "colour/XYZColorValue.h"

#include "colour/ColourLog.h"
#include "colour/LabColorValue.h"
#include "colour/LabD50Adaptation.h"
#include "colour/ReferenceProfiles.h"
#include "colour/UVPrimeColorValue.h"
#include "colour/ViewingIlluminant.h"
#include "colour/YxyColorValue.h"

#include "KcColorSpaceDefinition.h"
#include "KcIlluminant.h"
#include "KcMaths.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace KcCT {

namespace {

// Created on first use, so it exists even for a caller that runs during static initialisation.
QMap<int, std::shared_ptr<XYZColorValue>>& displayWhites()
{
    static QMap<int, std::shared_ptr<XYZColorValue>> whites;
    return whites;
}

const QString kPrefix = QStringLiteral("XYZColorValue::convertTo(): ");

} // namespace

XYZColorValue::XYZColorValue() : ColorValue(kKcColorSpaceXYZ, QVector<double>{0.0, 0.0, 0.0}) {}

XYZColorValue::XYZColorValue(double X, double Y, double Z)
    : ColorValue(kKcColorSpaceXYZ, QVector<double>{X, Y, Z})
{
}

XYZColorValue::XYZColorValue(const QVector<double>& coordinates) : ColorValue(kKcColorSpaceXYZ, coordinates)
{
    // The result is not used: a wrong count is logged, but the object is built all the same. The
    // class name in front makes it plain that this version runs, as virtual calls in a constructor
    // do not reach a derived class.
    XYZColorValue::checkCoordinates(coordinates);
}

XYZColorValue::XYZColorValue(const double* coordinates, int count)
    : ColorValue(kKcColorSpaceXYZ, coordinates, count)
{
    // The parameter hides the method of the same name, hence this->.
    XYZColorValue::checkCoordinates(this->coordinates());
}

// The flag has to be copied by hand here and in operator=. A field added to the class must be
// added in both places, or copies lose it.
XYZColorValue::XYZColorValue(const XYZColorValue& other) : ColorValue(other), m_emissive(other.m_emissive) {}

XYZColorValue& XYZColorValue::operator=(const XYZColorValue& other)
{
    ColorValue::operator=(other);
    m_emissive = other.m_emissive;
    return *this;
}

XYZColorValue& XYZColorValue::operator=(KcColorRef colour)
{
    // Named through the base because the override taking an int hides the overload for engine
    // colours. A refused colour leaves the coordinates and the emissive flag unchanged.
    if (!ColorValue::checkColorSpace(colour)) {
        KCCT_ERROR(QStringLiteral("XYZColorValue::operator=(): Attempted to assign from non-XYZ color."));
        return *this;
    }
    setKcColor(colour);
    // An assigned engine colour counts as emissive, even if this value was reflective before.
    m_emissive = 1;
    return *this;
}

void XYZColorValue::setKcColorChecked(KcColorRef colour)
{
    *this = colour;
}

bool XYZColorValue::colorTemperature(double& out) const
{
    int status = 0;
    // Written before the status is known, so callers must ignore out when the answer is false.
    out = KcGetColorTempFromXYZ(coordinates().constData(), &status);
    if (status != 0) {
        KCCT_ERROR(
            QStringLiteral("XYZColorValue::colorTemperature(): KcGetColorTempFromXYZ() failed. Error=%1.")
                .arg(status));
        return false;
    }
    return true;
}

bool XYZColorValue::convertTo(LabColorValue& out, int illuminant, int observer)
{
    KcColorSpaceDefinitionRef definition = KcCreateD502degLabColorSpaceDefinition();
    if (!definition) {
        KCCT_ERROR(kPrefix + QStringLiteral("KcCreateD502degLabColorSpaceDefinition() failed."));
        return false;
    }
    KcIlluminantRef light = nullptr;
    KcColorRef result = nullptr;
    // Captures by reference and so releases whatever light and result hold when it is called. Both
    // start as null, which lets each failing step leave through the same call.
    const auto finish = [&](bool ok) {
        KcColorRelease(result);
        KcIlluminantRelease(light);
        KcColorSpaceDefinitionRelease(definition);
        return ok;
    };
    int status = 0;
    light = KcIlluminantCreateForStandard(illuminant, &status);
    if (status != 0 || !light) {
        KCCT_ERROR(kPrefix + QStringLiteral("KcIlluminantCreateForStandard() failed."));
        return finish(false);
    }
    // The illuminant and observer must be set before the conversion, which reads them from the
    // definition.
    KcSetColorSpaceDefinitionIlluminant(definition, light, &status);
    if (status != 0) {
        KCCT_ERROR(kPrefix + QStringLiteral("KcSetColorSpaceDefinitionIlluminant() failed."));
        return finish(false);
    }
    KcSetColorSpaceDefinitionObserverCurve(definition, observer, &status);
    if (status != 0) {
        KCCT_ERROR(kPrefix + QStringLiteral("KcSetColorSpaceDefinitionObserverCurve() failed."));
        return finish(false);
    }
    result = KcConvertColorWithColorSpaceDefinition(kcUpdate(), definition, &status);
    if (status != 0 || !result) {
        KCCT_ERROR(kPrefix + QStringLiteral("KcConvertColorWithColorSpaceDefinition() failed."));
        return finish(false);
    }
    out.setKcColor(result);
    return finish(true);
}

bool XYZColorValue::convertTo(LabColorValue& out, const ViewingIlluminant& illuminant, int adaptation)
{
    const LabD50Adaptation target(illuminant, kPrefix);
    if (!target.isReady())
        return false;
    int status = 0;
    // An index outside 0 to 3 means no separate adaptation: -1 converts straight through the
    // definition, while 2 takes the path through adapt() below.
    if (adaptation < 0 || adaptation > 3) {
        KcColorRef result = KcConvertColorWithColorSpaceDefinition(kcUpdate(), target.definition(), &status);
        const bool ok = status == 0 && result;
        if (ok)
            out.setKcColor(result);
        else
            KCCT_ERROR(kPrefix + QStringLiteral("KcConvertColorsWithColorSpaceDefinition() failed."));
        KcColorRelease(result);
        return ok;
    }
    const double xyz[3] = {X(), Y(), Z()};
    // A new engine colour is made from the bare numbers, separate from the one kcUpdate() gives,
    // and is released here once adapt() is done.
    KcColorRef source = KcColorCreate(xyz, 3, kKcColorSpaceXYZ, nullptr, &status);
    const bool ok = status == 0 && source;
    if (!ok)
        KCCT_ERROR(kPrefix + QStringLiteral("KcColorCreate() failed."));
    // The short circuit keeps a failed source away from adapt(), and out then stays unchanged.
    const bool adapted = ok && target.adapt(source, adaptation, out);
    KcColorRelease(source);
    return adapted;
}

bool XYZColorValue::convertTo(UVPrimeColorValue& out) const
{
    const double x = X(), y = Y(), z = Z();
    // Black has no chromaticity. A sum below 0.0001 counts as zero: 0.00005 is refused, 0.0002
    // passes.
    if (std::trunc((x + y + z) * 10000.0) == 0.0)
        return false;
    // For 95, 100, 108.9 this is 1921.7, which gives u' = 0.1977 and v' = 0.4683.
    const double d = x + 15.0 * y + 3.0 * z;
    return out.setCoordinates({4.0 * x / d, 9.0 * y / d});
}

bool XYZColorValue::convertTo(YxyColorValue& out)
{
    int status = 0;
    KcColorRef result = KcConvertColor(kcUpdate(), kKcColorSpaceYxy, &status);
    return takeResult(result, status, out);
}

bool XYZColorValue::convertToLabD50(LabColorValue& out, ColorValue& white,
                                    const QVector<double>& adaptationMatrix)
{
    // The engine receives a bare pointer with no length, so a shorter matrix would be read past
    // its end.
    if (adaptationMatrix.size() < 9)
        return false;
    KcColorRef measured = kcUpdate();
    int status = 0;
    // The engine call takes an array of measurements; a single colour is passed as an array of
    // one, and one result comes back.
    KcColorRef* results = KcConvertDisplayMeasurmentsToD50Lab(&measured, 1, white.kcUpdate(),
                                                              adaptationMatrix.constData(), &status);
    if (status != 0 || !results) {
        KcReleaseChart(results, results ? 1 : 0);
        return false;
    }
    out.setKcColor(results[0]);
    KcReleaseChart(results, 1);
    return true;
}

double XYZColorValue::distance(const XYZColorValue& other) const
{
    const double dx = X() - other.X(), dy = Y() - other.Y(), dz = Z() - other.Z();
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool XYZColorValue::sumXYZ(double& out) const
{
    // Set even when the answer is false, which means the sum is too close to zero to divide by.
    // The threshold is the one used for u'v'.
    out = X() + Y() + Z();
    return std::trunc(out * 10000.0) != 0.0;
}

void XYZColorValue::setDisplayWhite(const XYZColorValue& white, int screen)
{
    // Stores a copy, so later changes to the caller's white have no effect. It replaces any
    // earlier white of the screen, which ends the life of references displayWhite() gave out for
    // it.
    displayWhites().insert(screen, std::make_shared<XYZColorValue>(white));
}

const XYZColorValue& XYZColorValue::displayWhite(int screen)
{
    static const XYZColorValue defaultWhite(95.0, 100.0, 108.9);
    const auto found = displayWhites().constFind(screen);
    return found != displayWhites().constEnd() ? *found.value() : defaultWhite;
}

QString XYZColorValue::toString() const
{
    // Six significant digits, not six decimals: 95.04712 prints as 95.0471.
    return QStringLiteral("X : %1\t Y : %2\t Z : %3\n")
        .arg(X(), 0, 'g', 6)
        .arg(Y(), 0, 'g', 6)
        .arg(Z(), 0, 'g', 6);
}

QString XYZColorValue::profilePath() const
{
    return ReferenceProfiles::xyzProfilePath();
}

bool XYZColorValue::setDisplayRGB(int screen, QColor& out)
{
    bool ok = false;
    if (m_emissive == 0) {
        LabColorValue lab;
        if (convertTo(lab, 1, 0)) {
            out = lab.displayRGB(screen);
            ok = true;
        }
    } else if (m_emissive == 1) {
        ok = setEmissiveDisplayRGB(screen, out);
    } else {
        KCCT_ERROR(QStringLiteral("XYZColorValue::setDisplayRGB(): unsupported method."));
    }
    // White stands in for a colour that cannot be shown, so out is set on every path; the answer
    // still tells the caller of the failure.
    if (!ok)
        out = QColor::fromRgba(0xffffffff);
    return ok;
}

bool XYZColorValue::setEmissiveDisplayRGB(int screen, QColor& out)
{
    const XYZColorValue& white = displayWhite(screen);
    KcColorRef colour = kcUpdate();
    int status = 0;
    // The white point and emissive mark are put on the colour before conversion, since the engine
    // takes them from there. The colour comes from kcUpdate() and is not released here.
    KcColorSetWhitePoint(colour, white.coordinates().constData(), &status);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("KcColorSetWhitePoint() failed. error = %1.").arg(status));
        return false;
    }
    KcColorSetEmmisive(colour, 1, &status);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("KcColorSetEmmisive() failed. error = %1.").arg(status));
        return false;
    }
    KcColorSpaceDefinitionRef definition = KcCreate_sRGB_ColorSpaceDefinition();
    if (!definition) {
        KCCT_ERROR(QStringLiteral("KcCreate_sRGB_ColorSpaceDefinition() failed."));
        return false;
    }
    KcColorRef result = KcConvertColorWithColorSpaceDefinition(colour, definition, &status);
    // Released before the status is examined, so the failure and success paths both have it
    // covered.
    KcColorSpaceDefinitionRelease(definition);
    if (status != 0 || !result) {
        KCCT_ERROR(QStringLiteral(
                       "Error calling KcConvertColorWithColorSpaceDefinition(xyzRef, sRGBDef, &kcStatus):%1")
                       .arg(status));
        KcColorRelease(result);
        return false;
    }
    double rgb[3] = {};
    KcColorGetCoordinates(result, rgb, &status);
    KcColorRelease(result);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("KcColorGetCoordinates() failed. error = %1.").arg(status));
        return false;
    }
    out.setRgb(screenChannel(rgb[0]), screenChannel(rgb[1]), screenChannel(rgb[2]));
    return true;
}

bool XYZColorValue::checkColorSpace(int colorSpace) const
{
    // refuseColorSpace() is reached only on a mismatch, and its result is then the answer.
    return colorSpace == kKcColorSpaceXYZ || refuseColorSpace("XYZColorValue", "XYZ", colorSpace);
}

bool XYZColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    if (coordinates.size() != 3) {
        KCCT_ERROR(QStringLiteral("XYZColorValue: Expected 3 coordinates, got %1.").arg(coordinates.size()));
        return false;
    }
    // A negative value is refused without a log entry, unlike a wrong count. Zeros are accepted,
    // so black is valid.
    return std::none_of(coordinates.begin(), coordinates.end(), [](double v) { return v < 0.0; });
}

} // namespace KcCT
