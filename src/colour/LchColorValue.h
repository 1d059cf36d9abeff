/*
 * Declares a colour value that keeps lightness, chroma and hue as coordinates 0, 1 and 2 of its
 * base class and converts to Lab.
 */
#pragma once

#include "colour/ColorValue.h"

namespace KcCT {

// CIE L*, C*, h (degrees), with the viewing condition of the L*a*b* it came from.
class LchColorValue : public ColorValue
{
public:
    LchColorValue();
    explicit LchColorValue(const QVector<double>& coordinates);
    LchColorValue(double L, double C, double h, int illuminant, int observer);
    LchColorValue(const double* coordinates, int count);
    LchColorValue(const LchColorValue& other) = default;
    LchColorValue& operator=(const LchColorValue& other) = default;

    double L() const { return coordinate(0); }
    double C() const { return coordinate(1); }
    double h() const { return coordinate(2); }

    bool convertTo(LabColorValue& out) const;

    QString profilePath() const override;
    bool transform(KcTransformRef transform, ColorValue& out) override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;

private:
    // Set by the constructor that takes an illuminant and an observer; values built from
    // coordinates alone keep 1 and 0, the same pair MeasuredColorValue::labValue() passes to its
    // conversions.
    int m_illuminant = 1;
    int m_observer = 0;
};

} // namespace KcCT
