/*
 * Gives a ColorValue named access to two coordinates, index 0 as x and index 1 as y. The values
 * stay in the base class, and the overrides supply the checks for this space.
 */
#pragma once

#include "colour/ColorValue.h"

namespace KcCT {

// CIE chromaticity x, y.
class xyColorValue : public ColorValue
{
public:
    xyColorValue();
    explicit xyColorValue(const QVector<double>& coordinates);
    xyColorValue(const xyColorValue& other) = default;
    xyColorValue& operator=(const xyColorValue& other) = default;

    double x() const { return coordinate(0); }
    double y() const { return coordinate(1); }
    void setx(double value) { setCoordinate(0, value); }
    void sety(double value) { setCoordinate(1, value); }
    // Replaces both coordinates in one call.
    void setXy(double x, double y) { storeCoordinates({x, y}); }

    QString profilePath() const override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;
};

} // namespace KcCT
