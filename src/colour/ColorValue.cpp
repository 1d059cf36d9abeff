/*
 * Keeps a colour as a space and coordinates, with two things derived from them: an engine colour
 * and a screen colour per display. Engine colours come in through update(), which reads their
 * space and coordinates; they go out through kcUpdate(), which builds a new one only when the held
 * one no longer matches. Transform results pass through takeResult(), which copies them into the
 * target and releases them. Screen colours are cached per value, while the transforms behind them
 * sit in one map shared by the whole process. Failures are logged and mostly returned as false.
 */
#include "colour/ColorValue.h"

#include "colour/ColourLog.h"
#include "colour/Patch.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "deviceobjects/MeasurementRep.h"

#include "KcColorSpaceDefinition.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>

namespace KcCT {

namespace {

// Declared ahead because displayTransforms() registers it, while its own body calls
// displayTransforms().
void releaseDisplayTransforms();

// Display transforms per key 1000 * screen + colour space, kept for the
// process and released when the application object goes. The map itself is
// never destroyed: an application object that is a static may go after every
// other static, and its post routines still find the map.
QMap<int, KcTransformRef>& displayTransforms()
{
    // The lambda runs once, on first use, so the release routine is registered a single time and
    // only if a transform was asked for.
    static auto* transforms = [] {
        qAddPostRoutine(releaseDisplayTransforms);
        return new QMap<int, KcTransformRef>;
    }();
    return *transforms;
}

void releaseDisplayTransforms()
{
    auto& transforms = displayTransforms();
    for (KcTransformRef transform : qAsConst(transforms))
        KcTransformRelease(transform);
    // Emptied after the release, so a later lookup does not find a handle that is already gone.
    transforms.clear();
}

// One shared target for all screen conversions, never deleted. Its coordinates last only until the
// next conversion, so they have to be read at once.
RgbColorValue& scratchRgb()
{
    static RgbColorValue* value = new RgbColorValue();
    return *value;
}

void dropDisplayTransform(int key)
{
    // take() removes the entry together with handing it over, so the map does not keep a released
    // handle. For a key that is not cached it returns an empty one.
    KcTransformRelease(displayTransforms().take(key));
}

} // namespace

int ColorValue::screenChannel(double value)
{
    // Also catches NaN, whose conversion to int would be undefined. Values in between are cut
    // down: 254.9 gives 254.
    if (!(value > 0.0))
        return 0;
    return value >= 255.0 ? 255 : int(value);
}

// The engine colour is left out because each value releases its own in the destructor; the copy
// makes one when kcUpdate() is called. The owner is left out as well.
ColorValue::ColorValue(const ColorValue& other)
    : QObject(), m_displayColors(other.m_displayColors), m_coordinates(other.m_coordinates),
      m_colorSpace(other.m_colorSpace)
{
}

// Takes over the caller's reference without copying: the destructor releases it.
ColorValue::ColorValue(KcColorRef colour) : m_kcColor(colour)
{
    ColorValue::update();
}

ColorValue::ColorValue(int colorSpace)
{
    // Without an engine colour, update() resets the space to unknown and drops the coordinates, so
    // the space has to be stored after it. The two constructors below follow the same order.
    ColorValue::update();
    m_colorSpace = colorSpace;
}

ColorValue::ColorValue(int colorSpace, const QVector<double>& coordinates)
{
    ColorValue::update();
    m_colorSpace = colorSpace;
    m_coordinates = coordinates;
}

ColorValue::ColorValue(int colorSpace, const double* coordinates, int count)
{
    ColorValue::update();
    m_colorSpace = colorSpace;
    // A null pointer or a count of zero or less leaves the value without coordinates, and
    // isValid() is then false.
    if (coordinates && count > 0)
        m_coordinates = QVector<double>(coordinates, coordinates + count);
}

ColorValue::~ColorValue()
{
    KcColorRelease(m_kcColor);
}

ColorValue& ColorValue::operator=(const ColorValue& other)
{
    if (this == &other)
        return *this;
    m_colorSpace = other.m_colorSpace;
    m_coordinates = other.m_coordinates;
    m_displayColors = other.m_displayColors;
    // The engine colour held so far stands for the old value, so it goes; kcUpdate() builds the
    // new one. The owner is dropped too, and location() is unset until setOwner() is called.
    KcColorRelease(m_kcColor);
    m_kcColor = nullptr;
    m_owner = nullptr;
    return *this;
}

void ColorValue::setCoordinates(const CorvaneDevice::MeasurementRep& representation)
{
    const std::vector<double> values = representation.values();
    // The outcome of the check is not passed on: a refused representation leaves the earlier
    // coordinates in place.
    setCoordinates(QVector<double>(values.begin(), values.end()));
}

const QVector<double>& ColorValue::coordinates() const
{
    return m_coordinates;
}

bool ColorValue::setCoordinates(const QVector<double>& coordinates)
{
    // Checked before anything changes, so a refusal keeps the old value whole. On success the
    // cached screen colours go, as they show the old value; the engine colour is compared later by
    // kcUpdate().
    if (!checkCoordinates(coordinates))
        return false;
    m_coordinates = coordinates;
    m_displayColors.clear();
    return true;
}

bool ColorValue::isValid() const
{
    return !m_coordinates.isEmpty();
}

QString ColorValue::toString() const
{
    return QStringLiteral("<Not yet implemented>");
}

bool ColorValue::withinTolerance(const ColorValue& other, double tolerance) const
{
    if (m_colorSpace != other.m_colorSpace || m_coordinates.size() != other.m_coordinates.size()) {
        KCCT_ERROR(
            QStringLiteral("ColorValue::withinTolerance(): Attempted to compare incompatible ColorValues "
                           "(colorspace1=%1, colorspace2=%2) (size1=%3, size2=%4).")
                .arg(m_colorSpace)
                .arg(other.m_colorSpace)
                .arg(m_coordinates.size())
                .arg(other.m_coordinates.size()));
        return false;
    }
    for (int i = 0; i < m_coordinates.size(); ++i) {
        // Compared coordinate by coordinate, and the limit itself is outside: with a tolerance of
        // 0.5, 50.0 and 50.25 agree, while 50.0 and 50.5 do not.
        if (std::fabs(m_coordinates[i] - other.m_coordinates[i]) >= tolerance)
            return false;
    }
    return true;
}

bool ColorValue::isWhite() const
{
    return false;
}

bool ColorValue::isEqual(KcColorRef colour)
{
    if (!checkColorSpace(colour))
        return false;
    int status = 0;
    const int count = KcColorGetNumberOfCoordinates(colour, &status);
    if (status != 0 || count < 0)
        return false;
    QVector<double> theirs(count);
    status = 0;
    KcColorGetCoordinates(colour, theirs.data(), &status);
    // Keeps the loop below inside m_coordinates. Coordinates this value has beyond those of the
    // engine colour are not compared.
    if (status != 0 || m_coordinates.size() < count)
        return false;
    // Agreement to four decimals, truncated rather than rounded.
    for (int i = 0; i < count; ++i) {
        // Truncation makes steps and not a distance: 0.12341 and 0.12348 are equal, as both give
        // 1234, but 0.12348 and 0.12352 are not.
        if (std::trunc(m_coordinates[i] * 10000.0) != std::trunc(theirs[i] * 10000.0))
            return false;
    }
    return true;
}

bool ColorValue::convertToSrgb(ColorValue& out)
{
    // Set to zero first, so that an out value which accepts three zeros does not keep an older
    // colour when the conversion fails.
    out.setCoordinates({0.0, 0.0, 0.0});
    KcColorSpaceDefinitionRef definition = KcCreate_sRGB_ColorSpaceDefinition();
    int status = 0;
    KcColorRef result = KcConvertColorWithColorSpaceDefinition(kcUpdate(), definition, &status);
    // The definition is made for this one call and is released whether or not the conversion
    // worked.
    KcColorSpaceDefinitionRelease(definition);
    return takeResult(
        result, status, out,
        "ColorValue::convertToSrgb(): KcTransformCreateHandleFromTwoProfiles() failed. Error=%1.");
}

bool ColorValue::setDisplayRGB(int screen, QColor& out)
{
    return setDisplayRGBThroughProfile(screen, out);
}

bool ColorValue::setDisplayRGBThroughProfile(int screen, QColor& out)
{
    RgbColorValue& rgb = scratchRgb();
    if (transform(displayTransform(screen), rgb)) {
        // The scratch value holds channels on the 0 to 255 scale; screenChannel() brings anything
        // outside into range before QColor sees it.
        out.setRgb(screenChannel(rgb.R()), screenChannel(rgb.G()), screenChannel(rgb.B()), 255);
        return true;
    }
    KCCT_ERROR(QStringLiteral("setDisplayRGB() failed."));
    return false;
}

// The returned transform belongs to the cache, so callers must not release it.
KcTransformRef ColorValue::displayTransform(int screen)
{
    // Screen 1 with a space numbered 9 gives 1009. The keys stay distinct as long as space numbers
    // are below 1000, and the functions that drop transforms must build them the same way.
    const int key = 1000 * screen + m_colorSpace;
    auto& cache = displayTransforms();
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return found.value();
    QString destination = ReferenceProfiles::displayProfilePath(screen);
    // A screen without a profile of its own is treated as an sRGB screen.
    if (destination.isEmpty())
        destination = ReferenceProfiles::srgbProfilePath();
    int status = 0;
    KcTransformRef transform = createTransformFromTwoProfiles(profilePath(), destination, status);
    // A failed transform is cached as well, so a missing profile is not retried per patch.
    cache.insert(key, transform);
    // Logged once per key, since later calls are answered from the cache until the entry is
    // dropped.
    if (status != 0)
        KCCT_ERROR(QStringLiteral("KcTransformCreateHandleFromTwoProfiles() failed. Error=%1.").arg(status));
    return transform;
}

bool ColorValue::transform(KcTransformRef transform, ColorValue& out)
{
    // The base class cannot convert; its false makes setDisplayRGBThroughProfile() report a
    // failure.
    Q_UNUSED(transform)
    Q_UNUSED(out)
    return false;
}

bool ColorValue::refreshDisplayRGB(int screen, QColor& out)
{
    m_displayColors.remove(screen);
    out = displayRGB(screen);
    return true;
}

// Reads the engine colour back into the value. Having none is a normal case and means an unknown
// space, no coordinates and no cached screen colours.
void ColorValue::update()
{
    if (!m_kcColor) {
        m_colorSpace = kKcColorSpaceUnknown;
        m_coordinates.clear();
        m_displayColors.clear();
        return;
    }
    int status = 0;
    const int colorSpace = KcColorGetColorSpace(m_kcColor, &status);
    if (status != 0) {
        m_colorSpace = kKcColorSpaceUnknown;
        KCCT_ERROR(
            QStringLiteral("ColorValue::update(): KcColorGetColorSpace() failed. Error=%1.").arg(status));
        return;
    }
    status = 0;
    const int count = KcColorGetNumberOfCoordinates(m_kcColor, &status);
    if (status != 0 || count < 0) {
        KCCT_ERROR(QStringLiteral("ColorValue::update(): KcColorGetNumberOfCoordinates() failed. Error=%1.")
                       .arg(status));
        return;
    }
    QVector<double> coordinates(count);
    status = 0;
    KcColorGetCoordinates(m_kcColor, coordinates.data(), &status);
    if (status != 0) {
        KCCT_ERROR(
            QStringLiteral("ColorValue::update(): KcColorGetCoordinates() failed. Error=%1.").arg(status));
        return;
    }
    // Stored together once all queries have succeeded, so a failure while reading the count or the
    // coordinates does not mix a new space with old coordinates.
    m_colorSpace = colorSpace;
    m_coordinates = coordinates;
    m_displayColors.clear();
}

bool ColorValue::engineColourHoldsValue() const
{
    if (!m_kcColor)
        return false;
    int status = 0;
    const int colorSpace = KcColorGetColorSpace(m_kcColor, &status);
    const int count = status == 0 ? KcColorGetNumberOfCoordinates(m_kcColor, &status) : -1;
    if (status != 0 || colorSpace != m_colorSpace || count != m_coordinates.size())
        return false;
    QVector<double> held(count);
    KcColorGetCoordinates(m_kcColor, held.data(), &status);
    // Compares exactly, without tolerance, so even a tiny change of one coordinate leads to a new
    // engine colour and no separate "changed" flag has to be kept.
    return status == 0 && held == m_coordinates;
}

KcColorRef ColorValue::kcUpdate()
{
    // Callers gather the colours of many values and hand them to the engine
    // together, so a colour handed out stays valid while the value is unchanged.
    if (!engineColourHoldsValue())
        renewEngineColour();
    // Done on every call and not just after a renewal, because the owner may have been set after
    // the engine colour was built.
    if (m_owner)
        location().addLocation(m_kcColor);
    // The colour still belongs to this value, so callers must not release it. It is null when the
    // engine could not create one.
    return m_kcColor;
}

void ColorValue::renewEngineColour()
{
    // Ends the life of the handle given out before. When creation fails the value has no engine
    // colour, and the next kcUpdate() tries again.
    KcColorRelease(m_kcColor);
    m_kcColor = nullptr;
    int status = 0;
    KcColorRef colour =
        KcColorCreate(m_coordinates.constData(), m_coordinates.size(), m_colorSpace, nullptr, &status);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("ColorValue::kcUpdate(): KcColorCreate() failed. Error=%1.").arg(status));
        KcColorRelease(colour);
    } else {
        m_kcColor = colour;
    }
}

void ColorValue::setKcColorChecked(KcColorRef colour)
{
    // The colour is taken before it is checked: a wrong space is logged, but the value keeps it.
    setKcColor(colour);
    checkColorSpace(colour);
}

void ColorValue::setKcColor(KcColorRef colour)
{
    // The value's own engine colour stays as it is: releasing it first would
    // leave nothing to copy from.
    if (colour && colour == m_kcColor) {
        m_owner = nullptr;
        update();
        return;
    }
    // From here the engine colour is replaced by a copy, so the caller keeps its own reference.
    // With a null argument or a failed copy none is held, and update() at the end empties the
    // value.
    KcColorRelease(m_kcColor);
    m_kcColor = nullptr;
    if (colour) {
        int status = 0;
        KcColorRef copy = KcColorCopy(colour, &status);
        if (status == 0)
            m_kcColor = copy;
        else
            KcColorRelease(copy);
    }
    m_owner = nullptr;
    update();
}

// Unlike setKcColor() this takes over the caller's reference instead of copying, so the caller
// must not release it afterwards.
void ColorValue::adoptKcColor(KcColorRef colour)
{
    // Adopting the colour already held must not release it, as it is used again right below.
    if (colour != m_kcColor)
        KcColorRelease(m_kcColor);
    m_kcColor = colour;
    m_owner = nullptr;
    update();
}

bool ColorValue::takeResult(KcColorRef result, int status, ColorValue& out, const char* failure)
{
    // Success needs both a zero status and a result. A null failure text keeps a failure out of
    // the log.
    const bool ok = status == 0 && result;
    if (ok)
        out.setKcColorChecked(result);
    else if (failure)
        KCCT_ERROR(QString::fromLatin1(failure).arg(status));
    // Released in both cases, and only after out has made its copy, so callers must not use result
    // afterwards.
    KcColorRelease(result);
    return ok;
}

bool ColorValue::transformInto(KcTransformRef transform, KcColorRef source, ColorValue& out)
{
    int status = 0;
    KcColorRef result = KcTransformDoTransform(transform, source, &status);
    return takeResult(result, status, out);
}

bool ColorValue::refuseColorSpace(const char* className, const char* spaceName, int found)
{
    KCCT_ERROR(QStringLiteral("%1::checkColorSpace(): KcColorRef must be %2 (found colorspace=%3).")
                   .arg(QLatin1String(className), QLatin1String(spaceName))
                   .arg(found));
    // The constant false lets a check log its refusal and return in one statement.
    return false;
}

bool ColorValue::checkThreeCoordinates(const char* className, const QVector<double>& coordinates,
                                       bool (*valuesValid)(double, double, double))
{
    // The count comes first because the validity function is given elements 0 to 2.
    if (coordinates.size() != 3) {
        KCCT_ERROR(QStringLiteral("%1: Expected 3 coordinates, got %2.")
                       .arg(QLatin1String(className))
                       .arg(coordinates.size()));
        return false;
    }
    if (!valuesValid(coordinates[0], coordinates[1], coordinates[2])) {
        KCCT_ERROR(QStringLiteral("%1: bad coordinate value(s) = (%2, %3, %4).")
                       .arg(QLatin1String(className))
                       .arg(coordinates[0], 0, 'g', 6)
                       .arg(coordinates[1], 0, 'g', 6)
                       .arg(coordinates[2], 0, 'g', 6));
        return false;
    }
    return true;
}

bool ColorValue::checkColorSpace(KcColorRef colour) const
{
    // No colour counts as acceptable, so emptying a value through setKcColorChecked() logs no
    // refusal.
    if (!colour)
        return true;
    int status = 0;
    const int colorSpace = KcColorGetColorSpace(colour, &status);
    if (status != 0) {
        KCCT_ERROR(QStringLiteral("ColorValue::checkColorSpace(): KcColorGetColorSpace() failed. Error=%1.")
                       .arg(status));
        return false;
    }
    return checkColorSpace(colorSpace);
}

ColorValue& ColorValue::operator+=(const ColorValue& other)
{
    // A mismatch in space or count is logged and leaves this value as it was. Together with
    // operator/= this can form a mean: 50 plus 52 is 102, and divided by 2 it is 51.
    if (m_colorSpace != other.m_colorSpace) {
        KCCT_ERROR(QStringLiteral("ColorValue::operator+=(): colorspace mismatch (%1, %2).")
                       .arg(m_colorSpace)
                       .arg(other.m_colorSpace));
    } else if (m_coordinates.size() != other.m_coordinates.size()) {
        KCCT_ERROR(QStringLiteral("ColorValue::operator+=(): coordinate length mismatch (%1, %2).")
                       .arg(m_coordinates.size())
                       .arg(other.m_coordinates.size()));
    } else {
        for (int i = 0; i < m_coordinates.size(); ++i)
            m_coordinates[i] += other.m_coordinates[i];
    }
    return *this;
}

ColorValue& ColorValue::operator/=(double divisor)
{
    // Divisors within 0.0001 of zero, negative ones included, are refused and the coordinates
    // stay.
    if (std::fabs(divisor) < 0.0001) {
        KCCT_ERROR(QStringLiteral("ColorValue::operator/=(): Attempted to divide by zero."));
        return *this;
    }
    for (double& value : m_coordinates)
        value /= divisor;
    return *this;
}

const QColor& ColorValue::displayRGB(int screen)
{
    // -1 asks for the current screen. It is resolved before the lookup, so the cache holds real
    // screen numbers only.
    if (screen == -1)
        screen = currentScreen();
    const auto found = m_displayColors.constFind(screen);
    if (found != m_displayColors.constEnd())
        return found.value();
    // Opaque black is what remains when the conversion fails. It is cached like a real result, so
    // the failure is not repeated until the cache is cleared.
    QColor colour = QColor::fromRgba(0xff000000);
    if (!setDisplayRGB(screen, colour))
        KCCT_ERROR(
            QStringLiteral("ColorValue::displayRGB(): setDisplayRGB() failed. ColorSpace=%1, Display=%2")
                .arg(m_colorSpace)
                .arg(screen));
    // The reference points into the cache and must not be used after the cached colours are
    // cleared.
    return m_displayColors.insert(screen, colour).value();
}

void ColorValue::clearDisplayRGB()
{
    m_displayColors.clear();
}

const PatchLocation& ColorValue::location() const
{
    // Static, so that a reference can be returned for a value without an owner.
    static const PatchLocation unset;
    return m_owner ? m_owner->location() : unset;
}

double ColorValue::coordinate(int index) const
{
    // An index outside the coordinates gives the marker value instead of a bad read, so named
    // accessors also work on an empty value.
    return index >= 0 && index < m_coordinates.size() ? m_coordinates[index] : kMissingCoordinate;
}

void ColorValue::setCoordinate(int index, double value)
{
    if (index >= 0 && index < m_coordinates.size())
        m_coordinates[index] = value;
}

// Stores without the check that setCoordinates() makes, so the caller answers for count and range.
void ColorValue::storeCoordinates(const QVector<double>& coordinates)
{
    m_coordinates = coordinates;
    m_displayColors.clear();
}

void ColorValue::setColorSpace(int colorSpace)
{
    m_colorSpace = colorSpace;
    // The cached colours were computed for the old space and would no longer fit.
    m_displayColors.clear();
}

int ColorValue::currentScreen()
{
    // QScreen needs a GUI application; without one the answer is screen 0.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Active windows exist only in a widget application. Without one, or without an active window,
    // the primary screen stands.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        if (QWidget* window = QApplication::activeWindow(); window && window->screen())
            screen = window->screen();
    }
    // indexOf() gives -1 for a screen not in the list, which becomes 0.
    return std::max(0, int(screens.indexOf(screen)));
}

int ColorValue::screenCount()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 1;
    // At least 1, so loops over the screens also reach screen 0, the one currentScreen() falls
    // back to.
    return std::max(1, int(QGuiApplication::screens().size()));
}

// Drops only the shared transforms. Colours already cached in the values stay until
// clearDisplayRGB() is called on them.
void ColorValue::clearDisplayTransforms(const QList<int>& colorSpaces)
{
    for (int colorSpace : colorSpaces) {
        for (int screen = 0; screen < screenCount(); ++screen)
            dropDisplayTransform(colorSpace + 1000 * screen);
    }
}

// For one screen, drops the transforms of the five spaces listed here; those of device spaces such
// as CMYK stay cached.
void ColorValue::clearScreenTransforms(int screen)
{
    for (int colorSpace :
         {kKcColorSpaceLab, kKcColorSpaceLCh, kKcColorSpaceSpectral, kKcColorSpaceXYZ, kKcColorSpaceYxy})
        dropDisplayTransform(1000 * screen + colorSpace);
}

KcTransformRef ColorValue::createTransformFromTwoProfiles(const QString& sourcePath,
                                                          const QString& destinationPath, int& status)
{
    status = 0;
    // Kept in named variables because the engine is given pointers into them, which must stay
    // valid during the call.
    const std::wstring source = sourcePath.toStdWString();
    const std::wstring destination = destinationPath.toStdWString();
    // Every two-profile transform of the program is absolute colorimetric.
    return KcTransformCreateHandleFromTwoProfiles(source.c_str(), destination.c_str(), 3, &status);
}

} // namespace KcCT
