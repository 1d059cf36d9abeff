/*
 * Implements the RGB colour on top of the base class's coordinates, which run from 0 to 255. The
 * constructors hand the numbers to the base and then run the range check. Conversion to sRGB is a
 * plain copy, since the values already stand for sRGB and use its reference profile.
 */
#include "colour/RgbColorValue.h"

#include "colour/ColourLog.h"
#include "colour/ReferenceProfiles.h"

#include <cmath>

namespace KcCT {

RgbColorValue::RgbColorValue() : DeviceDependentColorValue(kKcColorSpaceRGB) {}

RgbColorValue::RgbColorValue(const QVector<double>& coordinates)
    : DeviceDependentColorValue(kKcColorSpaceRGB, coordinates)
{
    // The qualified name says which check runs: a virtual call in a constructor would not reach a
    // derived class anyway. The result is dropped, so a refused value does not stop construction.
    RgbColorValue::checkCoordinates(coordinates);
}

RgbColorValue::RgbColorValue(double r, double g, double b) : RgbColorValue(QVector<double>{r, g, b}) {}

RgbColorValue::RgbColorValue(const double* coordinates, int count)
    : DeviceDependentColorValue(kKcColorSpaceRGB, coordinates, count)
{
    RgbColorValue::checkCoordinates(this->coordinates());
}

RgbColorValue::RgbColorValue(const QColor& color)
    : DeviceDependentColorValue(kKcColorSpaceRGB, QVector<double>{double(color.red()), double(color.green()),
                                                                  double(color.blue())}),
      m_color(color)
{
    RgbColorValue::checkCoordinates(coordinates());
}

RgbColorValue::RgbColorValue(const RgbColorValue& other)
    : DeviceDependentColorValue(other), m_color(other.m_color)
{
}

RgbColorValue& RgbColorValue::operator=(const RgbColorValue& other)
{
    DeviceDependentColorValue::operator=(other);
    m_color = other.m_color;
    return *this;
}

QColor RgbColorValue::toQColor()
{
    // Channels go from 0 to 255 down to 0 to 1, so 51 becomes 0.2. Alpha is set to 1, replacing
    // that of a QColor given at construction.
    m_color.setRgbF(R() / 255.0, G() / 255.0, B() / 255.0, 1.0);
    return m_color;
}

bool RgbColorValue::isWhite() const
{
    for (double value : coordinates()) {
        // Compares to two decimals, cut and not rounded: 255.004 counts as white, 254.999 gives
        // 25499 and does not.
        if (std::trunc(value * 100.0) != 25500.0)
            return false;
    }
    return true;
}

bool RgbColorValue::convertToSrgb(ColorValue& out)
{
    // An RGB target also takes over m_color; another type gets just the ColorValue part.
    if (auto* rgb = dynamic_cast<RgbColorValue*>(&out))
        *rgb = *this;
    else
        out.ColorValue::operator=(*this);
    return true;
}

QString RgbColorValue::profilePath() const
{
    return ReferenceProfiles::srgbProfilePath();
}

bool RgbColorValue::checkColorSpace(int colorSpace) const
{
    return colorSpace == kKcColorSpaceRGB || refuseColorSpace("RgbColorValue", "RGB", colorSpace);
}

bool RgbColorValue::checkCoordinates(const QVector<double>& coordinates) const
{
    return checkThreeCoordinates("RgbColorValue", coordinates, [](double r, double g, double b) {
        const auto inRange = [](double value) { return value >= 0.0 && value <= 255.0; };
        return inRange(r) && inRange(g) && inRange(b);
    });
}

} // namespace KcCT
