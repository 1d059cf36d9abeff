/*
 * Holds a Lab colour with its illuminant and observer, converts it to Lch, XYZ and device values,
 * imports it from device values and computes colour differences. Conversions hand the engine
 * colour from kcUpdate() to the engine. The device conversions treat a non-zero status or a null
 * result as failure and release their transform and engine colours on each path. Taking an engine
 * Lab colour resets the viewing condition, so a caller that needs another one must set it
 * afterwards.
 */
#include "colour/LabColorValue.h"

#include "colour/ColourLog.h"
#include "colour/LchColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/XYZColorValue.h"

#include "KcMaths.h"

#include <memory>

namespace KcCT {

namespace {

// Engine colour space of a chart colour space (RGB 0, CMYK 1, CMYK+1..+4 2 to 5).
int engineColorSpaceOfChart(int chartColorSpace)
{
    switch (chartColorSpace) {
    case 0:
        return kKcColorSpaceRGB;
    case 1:
        return kKcColorSpaceCMYK;
    case 2:
    case 3:
    case 4:
    case 5:
        // Relies on the four extra-ink spaces being numbered in sequence: chart space 4 gives
        // kKcColorSpaceCMYKPlus1 + 2, the space with three extra inks.
        return kKcColorSpaceCMYKPlus1 + chartColorSpace - 2;
    default:
        return kKcColorSpaceUnknown;
    }
}

// The records write (-999, -999, -999) for a Lab colour that is not set (a profile's own white point
// before one is chosen); it is kept as given and is no bad reading.
bool isUnsetMark(const QVector<double>& coordinates)
{
    // Exact comparison works because -999 has an exact double form; a list of another length is
    // not the mark.
    return coordinates == QVector<double>{-999.0, -999.0, -999.0};
}

} // namespace

LabColorValue::LabColorValue() : ColorValue(kKcColorSpaceLab, QVector<double>{0.0, 0.0, 0.0}) {}

LabColorValue::LabColorValue(double L, double a, double b, int illuminant, int observer)
    : LabColorValue(QVector<double>{L, a, b}, illuminant, observer)
{
}

LabColorValue::LabColorValue(const QVector<double>& coordinates, int illuminant, int observer)
    : ColorValue(kKcColorSpaceLab, coordinates), m_illuminant(illuminant), m_observer(observer)
{
    // The mark has a negative L and would fail the check, so it is left out of it.
    if (!isUnsetMark(coordinates))
        LabColorValue::checkCoordinates(coordinates);
}

LabColorValue::LabColorValue(const double* coordinates, int count, int illuminant, int observer)
    : ColorValue(kKcColorSpaceLab, coordinates, count), m_illuminant(illuminant), m_observer(observer)
{
    LabColorValue::checkCoordinates(this->coordinates());
}

LabColorValue::LabColorValue(const LabColorValue& other)
    : ColorValue(other), m_illuminant(other.m_illuminant), m_observer(other.m_observer)
{
}

LabColorValue& LabColorValue::operator=(const LabColorValue& other)
{
    ColorValue::operator=(other);
    copyViewingCondition(other);
    return *this;
}

void LabColorValue::setKcColor(KcColorRef colour)
{
    ColorValue::setKcColor(colour);
    checkKcColor(colour);
}

bool LabColorValue::checkKcColor(KcColorRef colour)
{
    // A colour of another space leaves illuminant and observer as they were.
    if (!ColorValue::checkColorSpace(colour))
        return false;
    m_illuminant = 1;
    m_observer = 0;
    return true;
}

void LabColorValue::setKcColorChecked(KcColorRef colour)
{
    setKcColor(colour);
}

void LabColorValue::copyViewingCondition(const LabColorValue& other)
{
    m_illuminant = other.m_illuminant;
    m_observer = other.m_observer;
}

bool LabColorValue::isDefaultLab(const ColorValue* value)
{
    const auto* lab = dynamic_cast<const LabColorValue*>(value);
    // A null pointer or another value type makes the cast null and the answer false.
    return lab && lab->colorSpace() == kKcColorSpaceLab && lab->m_illuminant == 1 && lab->m_observer == 0;
}

bool LabColorValue::convertTo(LchColorValue& out)
{
    int status = 0;
    KcColorRef result = KcConvertLabToLch(kcUpdate(), &status);
    return takeResult(result, status, out, "LabColorValue::convertTo(Lch) failed. Error=%1");
}

bool LabColorValue::convertTo(XYZColorValue& out)
{
    int status = 0;
    KcColorRef result = KcConvertColor(kcUpdate(), kKcColorSpaceXYZ, &status);
    return takeResult(result, status, out, "LabColorValue::convertTo(XYZ) failed. Error=%1");
}

bool LabColorValue::convertToDevice(const QString& deviceProfilePath, ColorValue*& out)
{
    int status = 0;
    KcTransformRef transform = createTransformFromTwoProfiles(profilePath(), deviceProfilePath, status);
    if (!transform || status != 0) {
        KcTransformRelease(transform);
        return false;
    }
    // The class is asked only after the transform exists, so this refusal has to release the
    // transform too.
    if (deviceClassFromProfile(deviceProfilePath) == 0) {
        KcTransformRelease(transform);
        return false;
    }
    status = 0;
    KcColorRef result = KcTransformDoTransform(transform, kcUpdate(), &status);
    KcTransformRelease(transform);
    if (status != 0 || !result) {
        KcColorRelease(result);
        return false;
    }
    // Until here out has not been touched; if the factory gives null, out becomes null and the
    // call returns false.
    out = colorValueFactory(result);
    KcColorRelease(result);
    return out != nullptr;
}

bool LabColorValue::convertToDeviceCoordinates(const QString& deviceProfilePath, QVector<double>& out)
{
    ColorValue* device = nullptr;
    if (!convertToDevice(deviceProfilePath, device))
        return false;
    // The list is taken before the value that holds it is deleted; QVector sharing keeps the data
    // alive.
    out = device->coordinates();
    delete device;
    return true;
}

// Runs the device-to-Lab direction and changes this colour only once the engine has delivered a
// result, so a failure before that keeps the old one.
bool LabColorValue::importWithProfile(const QString& deviceProfilePath,
                                      const QVector<double>& deviceCoordinates)
{
    int status = 0;
    KcTransformRef transform = createTransformFromTwoProfiles(deviceProfilePath, profilePath(), status);
    if (!transform || status != 0) {
        KcTransformRelease(transform);
        return false;
    }
    // Releases the transform for the refusals below; the device value needs no care, as its
    // unique_ptr deletes it.
    const auto fail = [&] {
        KcTransformRelease(transform);
        return false;
    };
    if (deviceClassFromProfile(deviceProfilePath) == 0)
        return fail();
    const int colorSpace = engineColorSpaceOfChart(colorSpaceFromProfile(deviceProfilePath));
    if (colorSpace == kKcColorSpaceUnknown)
        return fail();
    std::unique_ptr<ColorValue> device(create(colorSpace));
    if (!device)
        return fail();
    device->setCoordinates(deviceCoordinates);
    status = 0;
    KcColorRef result = KcTransformDoTransform(transform, device->kcUpdate(), &status);
    if (status != 0 || !result) {
        KcColorRelease(result);
        return fail();
    }
    // Goes through setKcColor so that the imported Lab also gets D50 and the 2-degree observer.
    setKcColor(result);
    KcColorRelease(result);
    KcTransformRelease(transform);
    return true;
}

// Returns -1.0 for no result, which cannot be mistaken for a difference, as those are zero or
// more. Types 2 and 3 return it silently, while unknown types and engine failures are logged as
// well. The viewing conditions are not compared, so the caller must see that they match. For type
// 1, (50, 0, 0) against (50, 3, 4) gives 5.
double LabColorValue::deltaE(int type, const LabColorValue& other) const
{
    if (type == 2 || type == 3)
        return -1.0;
    if (type != 1 && type != 4) {
        KCCT_ERROR(QStringLiteral("LabColorValue::deltaE(): %1")
                       .arg(QStringLiteral("%1: Unknown DeltaE type = %1.").arg(type)));
        return -1.0;
    }
    const char* failure = type == 1 ? "deltaE76 failed." : "deltaE2000 failed.";
    // The engine colours take three coordinates; a shorter value has none to give.
    if (coordinates().size() < 3 || other.coordinates().size() < 3) {
        KCCT_ERROR(QStringLiteral("LabColorValue::deltaE(): %1").arg(QLatin1String(failure)));
        return -1.0;
    }
    int status = 0;
    KcColorRef first = KcColorCreate(coordinates().constData(), 3, kKcColorSpaceLab, nullptr, &status);
    // Separate status variables keep a success of the second call from hiding a failure of the
    // first.
    int secondStatus = 0;
    KcColorRef second =
        KcColorCreate(other.coordinates().constData(), 3, kKcColorSpaceLab, nullptr, &secondStatus);
    double difference = -1.0;
    int differenceStatus = 0;
    if (status == 0 && secondStatus == 0) {
        difference = type == 1 ? KcCalculateDeltaE(first, second, &differenceStatus)
                               : KcCalculateDeltaE2000(first, second, 1.0, 1.0, 1.0, &differenceStatus);
    }
    // Both colours go before the status is tested, so the failure return leaks neither.
    KcColorRelease(first);
    KcColorRelease(second);
    if (status != 0 || secondStatus != 0 || differenceStatus != 0) {
        KCCT_ERROR(QStringLiteral("LabColorValue::deltaE(): %1").arg(QLatin1String(failure)));
        return -1.0;
    }
    return difference;
}

QString LabColorValue::toString() const
{
    return QStringLiteral("L : %1\t a : %2\t b : %3\n")
        .arg(L(), 0, 'g', 6)
        .arg(a(), 0, 'g', 6)
        .arg(b(), 0, 'g', 6);
}

QString LabColorValue::profilePath() const
{
    return ReferenceProfiles::labProfilePath();
}

bool LabColorValue::transform(KcTransformRef transform, ColorValue& out)
{
    return transformInto(transform, kcUpdate(), out);
}

bool LabColorValue::checkColorSpace(int colorSpace) const
{
    return colorSpace == kKcColorSpaceLab || refuseColorSpace("LabColorValue", "Lab", colorSpace);
}

bool LabColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    // Only L is bounded, since a and b are signed: (0, -60, 20) meets the rule, (-1, 0, 0) does
    // not.
    return checkThreeCoordinates("LabColorValue", coordinates,
                                 [](double L, double, double) { return !(L < 0.0); });
}

} // namespace KcCT
