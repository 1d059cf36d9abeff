#pragma once

#include "colour/ColorValue.h"

namespace KcCT {

// CIE luminance Y with chromaticity x, y, in the order Y, x, y.
class YxyColorValue : public ColorValue
{
public:
    YxyColorValue();
    explicit YxyColorValue(const QVector<double>& coordinates);
    YxyColorValue(double Y, double x, double y);
    YxyColorValue(const double* coordinates, int count);
    YxyColorValue(const YxyColorValue& other) = default;
    YxyColorValue& operator=(const YxyColorValue& other) = default;

    double Y() const { return coordinate(0); }
    double x() const { return coordinate(1); }
    double y() const { return coordinate(2); }
    bool setY(double value);
    bool setx(double value);
    bool sety(double value);

    // The device library reports this space as "yxY", in the order y, x, Y.
    void setCoordinates(const CorvaneDevice::MeasurementRep& representation) override;
    using ColorValue::setCoordinates;
    bool convertTo(XYZColorValue& out) const;
    bool convertTo(LabColorValue& out, int illuminant, int observer);

    QString profilePath() const override;
    bool setDisplayRGB(int screen, QColor& out) override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;

private:
    bool setAndCheck(int index, double value);
};

} // namespace KcCT
