/*
 * Holds red, green and blue as the base class's coordinates 0, 1 and 2, next to a QColor that
 * toQColor() rebuilds from them.
 */
#pragma once

#include "colour/DeviceDependentColorValue.h"

namespace KcCT {

// An RGB device colour, 0 to 255 per channel.
class RgbColorValue : public DeviceDependentColorValue
{
public:
    RgbColorValue();
    explicit RgbColorValue(const QVector<double>& coordinates);
    RgbColorValue(double r, double g, double b);
    RgbColorValue(const double* coordinates, int count);
    explicit RgbColorValue(const QColor& color);
    RgbColorValue(const RgbColorValue& other);
    RgbColorValue& operator=(const RgbColorValue& other);

    double R() const { return coordinate(0); }
    double G() const { return coordinate(1); }
    double B() const { return coordinate(2); }
    // Not const, because it rewrites m_color.
    QColor toQColor();

    bool isWhite() const override;
    bool convertToSrgb(ColorValue& out) override;
    QString profilePath() const override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;

private:
    // After construction from plain numbers this is an invalid QColor until toQColor() runs.
    QColor m_color;
};

} // namespace KcCT
