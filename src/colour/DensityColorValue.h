#pragma once

#include "colour/ColorValue.h"

namespace KcCT {

// Three optical densities (blue, green, red) under one density standard: the
// colour space 21 to 28 (ISO visual, type 1, type 2, status A, M, T, E, I).
class DensityColorValue : public ColorValue
{
public:
    explicit DensityColorValue(int colorSpace);
    DensityColorValue(double blue, double green, double red, int colorSpace);
    DensityColorValue(const QVector<double>& coordinates, int colorSpace);
    DensityColorValue(const double* coordinates, int count, int colorSpace);
    DensityColorValue(const DensityColorValue& other) = default;
    DensityColorValue& operator=(const DensityColorValue& other) = default;

    double value0() const { return coordinate(0); }
    double value1() const { return coordinate(1); }
    double value2() const { return coordinate(2); }
    void setValue0(double value) { setCoordinate(0, value); }
    void setValue1(double value) { setCoordinate(1, value); }
    void setValue2(double value) { setCoordinate(2, value); }

    QString toString() const override;
    QString profilePath() const override;
    bool transform(KcTransformRef transform, ColorValue& out) override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;
    void setKcColorChecked(KcColorRef colour) override;

private:
    // The density standard chosen at construction; an engine colour must match it.
    int m_standard;
};

} // namespace KcCT
