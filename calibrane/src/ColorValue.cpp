// The library's own colour values and their engine handles.
#include "Calibrane.h"
#include "Logger.h"

#include "KcColor.h"
#include "KcIlluminant.h"

using calibrane::Logger;

namespace CVAL {

const int ColorValue::DEFAULT_DISPLAY = -1;
// coordinate() returns this for an index outside the stored values.
const double ColorValue::NOT_A_COORDINATE = -10000.0;
// Divisors below this are refused by the conversions between XYZ and Yxy, so near-black values
// cannot blow up.
const double ColorValue::ZERO_THRESHOLD = 0.001;

namespace {

void logError(const char* location, const QString& text)
{
    Logger::instance()->error(location, text);
}

} // namespace

ColorValue::ColorValue(int colorSpace) : m_colorSpace(colorSpace) {}

ColorValue::ColorValue(int colorSpace, const std::vector<double>& coordinates)
    : m_coordinates(coordinates), m_colorSpace(colorSpace)
{
}

// The engine handle is left out: the destructor releases it, so a shared handle would be released
// twice. The copy makes its own when it is converted.
ColorValue::ColorValue(const ColorValue& other)
    : m_coordinates(other.m_coordinates), m_colorSpace(other.m_colorSpace)
{
}

ColorValue::~ColorValue()
{
    kcRelease();
}

ColorValue& ColorValue::operator=(const ColorValue& other)
{
    if (this != &other) {
        // The handle was made from the old coordinates, so it is dropped along with them.
        kcRelease();
        m_colorSpace = other.m_colorSpace;
        m_coordinates = other.m_coordinates;
    }
    return *this;
}

// Copies the coordinates out of an engine colour and leaves ownership of that colour with the
// caller. Errors are logged, not returned. A null colour, or one from another space, leaves the
// present coordinates alone; a copy assignment, by contrast, takes over the other object's space.
ColorValue& ColorValue::operator=(_KcColor* const& colour)
{
    if (!colour) {
        logError(CAL_LOCATION, "NULL KcColorRef.");
        return *this;
    }
    int status = 0;
    const int space = KcColorGetColorSpace(colour, &status);
    if (status != 0) {
        logError(CAL_LOCATION, QString("KcColorGetColorSpace() failed. Error = %1.").arg(status));
        return *this;
    }
    if (space != m_colorSpace) {
        logError(CAL_LOCATION, QString("Attempt to assign color from colorspace %1 to colorspace %2.")
                                   .arg(space)
                                   .arg(m_colorSpace));
        return *this;
    }
    const int count = KcColorGetNumberOfCoordinates(colour, &status);
    if (status != 0) {
        logError(CAL_LOCATION, QString("KcColorGetNumberOfCoordinates() failed. Error = %1.").arg(status));
        return *this;
    }
    // A negative count is raised to 0 first, as the conversion to size_t would turn it into a huge
    // length.
    m_coordinates.assign(std::size_t(std::max(count, 0)), 0.0);
    KcColorGetCoordinates(colour, m_coordinates.data(), &status);
    if (status != 0) {
        logError(CAL_LOCATION, QString("KcColorGetCoordinates() failed. Error = %1.").arg(status));
    }
    return *this;
}

ColorValue::operator _KcColor*()
{
    return kcUpdate();
}

// Builds a fresh handle from the current coordinates at each conversion, so changes made through
// setCoordinate() reach the engine. The object keeps ownership: the receiver must not release the
// pointer, and the next conversion, a copy assignment or the destructor drops it. Returns null
// when the engine refuses.
_KcColor* ColorValue::kcUpdate()
{
    kcRelease();
    int status = 0;
    KcColorRef colour =
        KcColorCreate(m_coordinates.data(), int(m_coordinates.size()), m_colorSpace, nullptr, &status);
    if (status != 0) {
        logError(CAL_LOCATION,
                 QString("ColorValue::kcUpdate(): KcColorCreate() failed. Error=%1.").arg(status));
        return nullptr;
    }
    m_handle = colour;
    return m_handle;
}

void ColorValue::kcRelease()
{
    if (m_handle) {
        KcColorRelease(m_handle);
        // Cleared so that a later call, such as the one in the destructor, does nothing.
        m_handle = nullptr;
    }
}

double ColorValue::coordinate(std::size_t index) const
{
    return index < m_coordinates.size() ? m_coordinates[index] : NOT_A_COORDINATE;
}

void ColorValue::setCoordinate(std::size_t index, double value)
{
    // An index past the end is ignored; the list does not grow.
    if (index < m_coordinates.size()) {
        m_coordinates[index] = value;
    }
}

XYZColorValue::XYZColorValue() : ColorValue(kKcColorSpaceXYZ, {0.0, 0.0, 0.0}) {}
XYZColorValue::XYZColorValue(const std::vector<double>& c) : ColorValue(kKcColorSpaceXYZ, c) {}

XYZColorValue& XYZColorValue::operator=(_KcColor* const& colour)
{
    // The base holds the space check, so this type takes an XYZ colour and refuses one in Yxy.
    ColorValue::operator=(colour);
    return *this;
}

void XYZColorValue::setValue(double X, double Y, double Z)
{
    replace({X, Y, Z});
}

bool XYZColorValue::convertTo(YxyColorValue& target)
{
    const double sum = X() + Y() + Z();
    // Catches negative sums as well, and leaves the target untouched on refusal.
    if (sum < ZERO_THRESHOLD) {
        logError(CAL_LOCATION, "Cannot convert XYZ to Yxy when X+Y+Z == 0.");
        return false;
    }
    target.setY(Y());
    // X 30, Y 40 and Z 30 sum to 100, which gives x 0.3 and y 0.4 while Y stays 40.
    target.setx(X() / sum);
    target.sety(Y() / sum);
    return true;
}

YxyColorValue::YxyColorValue() : ColorValue(kKcColorSpaceYxy, {0.0, 0.0, 0.0}) {}
YxyColorValue::YxyColorValue(const std::vector<double>& c) : ColorValue(kKcColorSpaceYxy, c) {}

YxyColorValue& YxyColorValue::operator=(_KcColor* const& colour)
{
    ColorValue::operator=(colour);
    return *this;
}

void YxyColorValue::setValue(double Y, double x, double y)
{
    replace({Y, x, y});
}

bool YxyColorValue::convertTo(XYZColorValue& target) const
{
    if (y() < ZERO_THRESHOLD) {
        logError(CAL_LOCATION, "Cannot convert Yxy to XYZ when y == 0.");
        return false;
    }
    // Reverses the XYZ to Yxy conversion: Y 40, x 0.3 and y 0.4 give X = 0.3 * 40 / 0.4 = 30 and Z
    // = 40 * 0.3 / 0.4 = 30.
    target.setX(x() * Y() / y());
    target.setY(Y());
    target.setZ(Y() * (1 - x() - y()) / y());
    return true;
}

bool YxyColorValue::fromTemperature(double kelvin, bool tungsten)
{
    int status = 0;
    KcIlluminantRef illuminant = tungsten ? KcIlluminantCreateForTungsten(kelvin, &status)
                                          : KcIlluminantCreateForDaylight(kelvin, &status);
    if (status != 0) {
        logError(CAL_LOCATION,
                 QString("Could not create an illuminant from temperature, error=%1.").arg(status));
        return false;
    }
    KcColorRef colour = KcComputeIlluminantYxy(illuminant, &status);
    // Released before the status test, so that the early return below does not leak it.
    KcIlluminantRelease(illuminant);
    if (status != 0) {
        logError(CAL_LOCATION,
                 QString("Could not compute equivalent color from illuminant, error=%1.").arg(status));
        return false;
    }
    *this = colour;
    // The assignment has copied the coordinates, so this reference is no longer needed.
    KcColorRelease(colour);
    return true;
}

xyColorValue::xyColorValue() : ColorValue(kKcColorSpaceXy, {0.0, 0.0}) {}
xyColorValue::xyColorValue(const std::vector<double>& c) : ColorValue(kKcColorSpaceXy, c) {}

xyColorValue& xyColorValue::operator=(_KcColor* const& colour)
{
    ColorValue::operator=(colour);
    return *this;
}

void xyColorValue::setValue(double x, double y)
{
    replace({x, y});
}

// Starts without coordinates, where the other types start with zeros, so coordinate() yields
// NOT_A_COORDINATE until values are assigned.
RgbColorValue::RgbColorValue() : ColorValue(kKcColorSpaceRGB) {}
RgbColorValue::RgbColorValue(const std::vector<double>& c) : ColorValue(kKcColorSpaceRGB, c) {}

RgbColorValue::RgbColorValue(const QColor& colour) : ColorValue(kKcColorSpaceRGB)
{
    *this = colour;
}

RgbColorValue::RgbColorValue(const RgbColorValue& other) : ColorValue(other), m_colour(other.m_colour) {}

RgbColorValue& RgbColorValue::operator=(const RgbColorValue& other)
{
    ColorValue::operator=(other);
    copy(other);
    return *this;
}

RgbColorValue& RgbColorValue::operator=(const QColor& colour)
{
    replace({double(colour.red()), double(colour.green()), double(colour.blue())});
    m_colour = colour;
    return *this;
}

RgbColorValue& RgbColorValue::operator=(_KcColor* const& colour)
{
    // Updates the coordinates but not m_colour, which catches up at the next conversion to QColor.
    ColorValue::operator=(colour);
    return *this;
}

bool RgbColorValue::setValue(double R, double G, double B)
{
    replace({R, G, B});
    return true;
}

RgbColorValue::operator QColor()
{
    // Recomputed from the coordinates at each conversion and scaled from 0..255 to 0..1, so 51
    // becomes 0.2. Alpha is set to 1.0, whatever alpha an assigned QColor had.
    m_colour.setRgbF(R() / 255.0, G() / 255.0, B() / 255.0, 1.0);
    return m_colour;
}

void CalibrationPatch::setTargetColor(unsigned short R, unsigned short G, unsigned short B)
{
    // The values are widened to double without scaling or a range check.
    m_target.setValue(R, G, B);
}

void CalibrationPatch::setTargetColor(_KcColor* colour)
{
    m_target = colour;
}

void CalibrationPatch::setMeasuredColor(YxyColorValue* measured)
{
    // measured is read at once and must not be null; its values are copied, so the patch keeps no
    // pointer to it.
    m_measured.setY(measured->Y());
    m_measured.setx(measured->x());
    m_measured.sety(measured->y());
}

} // namespace CVAL
