/*
 * Builds colour values of the class that belongs to an engine colour space, and reads colour space
 * and device class from profile files. Creating and cloning both run through one switch that
 * either default-constructs or copies. Engine colours take a second switch, reached after space,
 * count and coordinates have been read without error. Values are made with plain new and handed to
 * the caller, and a refused request gives null. Profile queries open the file, read one or two
 * properties and release the handle before returning. The casts at the end find the concrete class
 * of an existing value.
 */
#include "colour/ColorValue.h"

#include "colour/CmykColorValue.h"
#include "colour/ColourLog.h"
#include "colour/EightColorValue.h"
#include "colour/FiveColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/LchColorValue.h"
#include "colour/RgbColorValue.h"
#include "colour/SevenColorValue.h"
#include "colour/SixColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"

#include "KcProfile.h"

namespace KcCT {

namespace {

// Without a source this makes a default value. With one, the source must really be a T: the cast
// gives null for another class, which the caller sees as a failed creation. The copy is exactly a
// T, even if the source is of a class derived from it.
template <class T> ColorValue* makeOrCopy(const ColorValue* source)
{
    if (!source)
        return new T();
    const T* typed = dynamic_cast<const T*>(source);
    return typed ? new T(*typed) : nullptr;
}

// Chart colour space of an engine colour space: RGB 0, CMYK 1, CMYK+1..+4 2 to 5.
int chartColorSpace(int engineColorSpace)
{
    switch (engineColorSpace) {
    case kKcColorSpaceRGB:
        return 0;
    case kKcColorSpaceCMYK:
        return 1;
    case kKcColorSpaceCMYKPlus1:
    case kKcColorSpaceCMYKPlus2:
    case kKcColorSpaceCMYKPlus3:
    case kKcColorSpaceCMYKPlus4:
        // Relies on the four constants being consecutive: kKcColorSpaceCMYKPlus3 lies 2 above
        // kKcColorSpaceCMYKPlus1 and so gives 2 + 2 = 4.
        return engineColorSpace - kKcColorSpaceCMYKPlus1 + 2;
    default:
        return -1;
    }
}

// Copies the text into a QString and releases only the intermediate character data. The engine
// string itself stays with the caller, who still has to release it. Null gives an empty QString.
QString fromEngineText(KcUniStringRef text)
{
    if (!text)
        return QString();
    KcUniChar* data = KcUniStringCopyCStringData(text);
    const QString result = data ? QString::fromUtf16(data) : QString();
    KcUniCStringRelease(data);
    return result;
}

// Opens a profile file through the engine; logs and answers null on failure.
KcProfileRef openProfile(const QString& path)
{
    KcUniStringRef name = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(path.utf16()));
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(name, &status);
    // The name is needed only for the open call, so it is released before the result is looked at
    // and both outcomes are covered.
    KcUniStringRelease(name);
    // Either sign of failure is enough. A handle that came together with an error status is
    // released here, so a caller has to release only a non-null result.
    if (status != 0 || !profile) {
        KCCT_ERROR(QStringLiteral("Failed to open profile: %1; error: %2").arg(path).arg(status));
        KcProfileRelease(profile);
        return nullptr;
    }
    return profile;
}

// Each printer colour space has its own bit, from 4 for RGB to 128 for CMYK+4. The values 1 and
// 256 are given out by deviceClassFromProfile for other classes, so a new flag must not reuse
// them. 0 means no known printer kind.
int printerKindFlag(int engineColorSpace)
{
    switch (engineColorSpace) {
    case kKcColorSpaceRGB:
        return 4;
    case kKcColorSpaceCMYK:
        return 8;
    case kKcColorSpaceCMYKPlus1:
        return 16;
    case kKcColorSpaceCMYKPlus2:
        return 32;
    case kKcColorSpaceCMYKPlus3:
        return 64;
    case kKcColorSpaceCMYKPlus4:
        return 128;
    default:
        return 0;
    }
}

} // namespace

// The colour space alone selects the class; a source only decides between copying and default
// construction. An unknown space and a source whose class does not fit the space both leave value
// null and end in the same log entry.
ColorValue* ColorValue::factoryHelper(int colorSpace, const ColorValue* source)
{
    ColorValue* value = nullptr;
    switch (colorSpace) {
    case kKcColorSpaceXYZ:
        value = makeOrCopy<XYZColorValue>(source);
        break;
    case kKcColorSpaceLab:
        value = makeOrCopy<LabColorValue>(source);
        break;
    case kKcColorSpaceYxy:
        value = makeOrCopy<YxyColorValue>(source);
        break;
    case kKcColorSpaceRGB:
        value = makeOrCopy<RgbColorValue>(source);
        break;
    case kKcColorSpaceCMYK:
        value = makeOrCopy<CmykColorValue>(source);
        break;
    case kKcColorSpaceSpectral:
        value = makeOrCopy<SpectralColorValue>(source);
        break;
    case kKcColorSpaceCMYKPlus1:
        value = makeOrCopy<FiveColorValue>(source);
        break;
    case kKcColorSpaceCMYKPlus2:
        value = makeOrCopy<SixColorValue>(source);
        break;
    case kKcColorSpaceCMYKPlus3:
        value = makeOrCopy<SevenColorValue>(source);
        break;
    case kKcColorSpaceCMYKPlus4:
        value = makeOrCopy<EightColorValue>(source);
        break;
    case kKcColorSpaceLCh:
        value = makeOrCopy<LchColorValue>(source);
        break;
    default:
        break;
    }
    if (!value)
        KCCT_ERROR(QStringLiteral("ColorValue::factoryHelper(): Create class failed for colorspace %1.")
                       .arg(colorSpace));
    return value;
}

ColorValue* ColorValue::create(int colorSpace)
{
    return factoryHelper(colorSpace, nullptr);
}

// Takes the colour space from the value itself, so the copy succeeds only while that number and
// the value's real class agree. Null is caught first because the space is read through the
// pointer.
ColorValue* ColorValue::clone(const ColorValue* value)
{
    if (!value) {
        KCCT_ERROR(QStringLiteral("ColorValue::factoryHelper(): Create class failed for colorspace %1.")
                       .arg(kKcColorSpaceUnknown));
        return nullptr;
    }
    return factoryHelper(value->colorSpace(), value);
}

// The engine colour is only read and not released, so it stays with the caller, while the new
// value is the caller's to delete. A null colour returns null without a log entry; a failed read
// is logged.
ColorValue* ColorValue::colorValueFactory(KcColorRef colour)
{
    if (!colour)
        return nullptr;
    int status = 0;
    const int colorSpace = KcColorGetColorSpace(colour, &status);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("ColorValue::colorValueFactory: KcColorGetColorSpace() failed. Error=%1.")
                       .arg(status));
        return nullptr;
    }
    const int count = KcColorGetNumberOfCoordinates(colour, &status);
    // The count sizes the vector the engine writes into, so a negative one has to be stopped
    // before the vector is made. Zero passes and gives an empty vector.
    if (status != 0 || count < 0) {
        KCCT_ERROR(
            QStringLiteral("ColorValue::colorValueFactory: KcColorGetNumberOfCoordinates() failed. Error=%1.")
                .arg(status));
        return nullptr;
    }
    QVector<double> coordinates(count);
    KcColorGetCoordinates(colour, coordinates.data(), &status);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("ColorValue::colorValueFactory: KcColorGetCoordinates() failed. Error=%1.")
                       .arg(status));
        return nullptr;
    }
    switch (colorSpace) {
    case kKcColorSpaceXYZ:
        return new XYZColorValue(coordinates);
    case kKcColorSpaceLab:
        return new LabColorValue(coordinates, 1, 0);
    case kKcColorSpaceYxy:
        return new YxyColorValue(coordinates);
    case kKcColorSpaceRGB:
        return new RgbColorValue(coordinates);
    case kKcColorSpaceCMYK:
        return new CmykColorValue(coordinates);
    case kKcColorSpaceCMYKPlus1:
        return new FiveColorValue(coordinates);
    case kKcColorSpaceCMYKPlus2:
        return new SixColorValue(coordinates);
    case kKcColorSpaceCMYKPlus3:
        return new SevenColorValue(coordinates);
    case kKcColorSpaceCMYKPlus4:
        return new EightColorValue(coordinates);
    case kKcColorSpaceLCh:
        return new LchColorValue(coordinates);
    // The braces give the local variables their own scope; without them the jump to default would
    // cross their initialisation, which C++ does not allow.
    case kKcColorSpaceSpectral: {
        // These values stand wherever the engine call writes nothing. The range is built from
        // count, start and interval, while end is not passed on: 36 coordinates from 380 in steps
        // of 10 reach 380 + 35 * 10 = 730.
        double start = 380.0, end = 730.0, interval = 10.0;
        int ignored = 0;
        KcColorGetSpectralParams(colour, &start, &end, &interval, &ignored);
        return new SpectralColorValue(coordinates, SpectralRange(count, start, interval), 1);
    }
    default:
        KCCT_ERROR(QStringLiteral("ColorValue::colorValueFactory: Create class failed for colorspace %1.")
                       .arg(colorSpace));
        return nullptr;
    }
}

// The device kind has its own numbering, 1 for CMYK and 2 for RGB. It matches neither the engine
// constants nor the chart colour spaces, where CMYK is 1 but RGB is 0.
ColorValue* ColorValue::colorValueFactory(const QColor& color, int deviceKind)
{
    switch (deviceKind) {
    case 1:
        return new CmykColorValue(color);
    case 2:
        return new RgbColorValue(color);
    default:
        KCCT_ERROR(QStringLiteral("ColorValue::colorValueFactory: Create class failed for colorspace %1.")
                       .arg(deviceKind));
        return nullptr;
    }
}

int ColorValue::colorSpaceCoordinateCount(int colorSpace)
{
    // Starts at 0, so an unsupported space gives 0 unless the engine call writes something else.
    int count = 0;
    if (!KcColorSpaceCoordinateCount(colorSpace, &count))
        KCCT_ERROR(QStringLiteral("ColorValue::colorSpaceCoordinateCount(): Unsupported Kc ColorSpace %1.")
                       .arg(colorSpace));
    return count;
}

// Decides by the stored colour space number, whereas asDeviceDependent goes by the class of the
// object. An unknown space is logged and also answers false, so false alone does not prove a
// device-independent space.
bool ColorValue::isDeviceDependentColorSpace() const
{
    switch (m_colorSpace) {
    case kKcColorSpaceXYZ:
    case kKcColorSpaceLab:
    case kKcColorSpaceYxy:
    case kKcColorSpaceSpectral:
    case kKcColorSpaceLCh:
        return false;
    case kKcColorSpaceRGB:
    case kKcColorSpaceCMYK:
    case kKcColorSpaceCMYKPlus1:
    case kKcColorSpaceCMYKPlus2:
    case kKcColorSpaceCMYKPlus3:
    case kKcColorSpaceCMYKPlus4:
        return true;
    default:
        KCCT_ERROR(QStringLiteral("ColorValue::isDeviceDependentColorSpace(): Unknown colorSpace %1.")
                       .arg(m_colorSpace));
        return false;
    }
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. The same holds for the two lists below; the measurement list contains every space of
// the other two.
const QVector<int>& ColorValue::emissiveColorSpaces()
{
    static const QVector<int> spaces = {kKcColorSpaceSpectral, kKcColorSpaceXYZ};
    return spaces;
}

const QVector<int>& ColorValue::reflectiveColorSpaces()
{
    static const QVector<int> spaces = {kKcColorSpaceSpectral, kKcColorSpaceLab};
    return spaces;
}

const QVector<int>& ColorValue::measurementColorSpaces()
{
    static const QVector<int> spaces = {kKcColorSpaceSpectral, kKcColorSpaceXYZ, kKcColorSpaceLab};
    return spaces;
}

// Answers in chart numbering, not in engine constants, so the result must not be passed to create.
// -1 stands for a profile that cannot be opened, a failed read and a space without a chart number
// alike.
int ColorValue::colorSpaceFromProfile(const QString& profilePath)
{
    KcProfileRef profile = openProfile(profilePath);
    if (!profile)
        return -1;
    int status = 0;
    const int colorSpace = KcProfileGetColorSpace(profile, &status);
    // Released before the status check, so the failure path needs no release of its own.
    KcProfileRelease(profile);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("Failed to get color space from profile: %1; error: %2")
                       .arg(profilePath)
                       .arg(status));
        return -1;
    }
    return chartColorSpace(colorSpace);
}

// Returns a single flag: 1 for a monitor profile, 256 for a device link, and for a printer one
// that depends on its colour space. 0 covers failures as well as other device classes.
int ColorValue::deviceClassFromProfile(const QString& profilePath)
{
    KcProfileRef profile = openProfile(profilePath);
    if (!profile)
        return 0;
    int status = 0;
    KcUniStringRef deviceClass = KcProfileGetDeviceClass(profile, &status);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("Failed to get device class from profile: %1; error: %2")
                       .arg(profilePath)
                       .arg(status));
        KcUniStringRelease(deviceClass);
        KcProfileRelease(profile);
        return 0;
    }
    // The text is a copy, so the comparisons below do not depend on the engine string.
    const QString text = fromEngineText(deviceClass);
    int flag = 0;
    if (text == QLatin1String("prtr")) {
        status = 0;
        const int colorSpace = KcProfileGetColorSpace(profile, &status);
        // A printer profile whose colour space cannot be read gives 0, like an unknown kind, and
        // still passes through the two releases below.
        flag = status == 0 ? printerKindFlag(colorSpace) : 0;
    } else if (text == QLatin1String("mntr")) {
        flag = 1;
    } else if (text == QLatin1String("link")) {
        flag = 256;
    }
    KcUniStringRelease(deviceClass);
    KcProfileRelease(profile);
    return flag;
}

// Like the casts that follow, this overwrites out in either case, with null when the class does
// not fit. The pointer refers to this same object, so it must not be deleted separately and is
// valid only as long as the value lives.
bool ColorValue::asCmyk(CmykColorValue*& out)
{
    out = dynamic_cast<CmykColorValue*>(this);
    return out != nullptr;
}

// Matches any value whose class derives from DeviceDependentColorValue, whichever colour space it
// holds.
bool ColorValue::asDeviceDependent(DeviceDependentColorValue*& out)
{
    out = dynamic_cast<DeviceDependentColorValue*>(this);
    return out != nullptr;
}

bool ColorValue::asLab(LabColorValue*& out)
{
    out = dynamic_cast<LabColorValue*>(this);
    return out != nullptr;
}

bool ColorValue::asRgb(RgbColorValue*& out)
{
    out = dynamic_cast<RgbColorValue*>(this);
    return out != nullptr;
}

bool ColorValue::asSpectral(SpectralColorValue*& out)
{
    out = dynamic_cast<SpectralColorValue*>(this);
    return out != nullptr;
}

bool ColorValue::asXYZ(XYZColorValue*& out)
{
    out = dynamic_cast<XYZColorValue*>(this);
    return out != nullptr;
}

bool ColorValue::asYxy(YxyColorValue*& out)
{
    out = dynamic_cast<YxyColorValue*>(this);
    return out != nullptr;
}

} // namespace KcCT
