#pragma once

#include "colour/ColorValue.h"

namespace KcCT {

// CIE 1976 u', v' chromaticity.
class UVPrimeColorValue : public ColorValue
{
    Q_OBJECT

public:
    UVPrimeColorValue();
    explicit UVPrimeColorValue(const QVector<double>& coordinates);
    UVPrimeColorValue(const UVPrimeColorValue& other);
    UVPrimeColorValue& operator=(const UVPrimeColorValue& other) = default;

    double u() const { return coordinate(0); }
    double v() const { return coordinate(1); }
    bool toXy(double& x, double& y) const;
    bool setFromXy(double x, double y);
    // The u', v' of an x, y chromaticity; false (outputs untouched) where it has none.
    static bool xyToUv(double x, double y, double& u, double& v);

    QString profilePath() const override;
    bool checkColorSpace(int colorSpace) const override;
    bool checkCoordinates(const QVector<double>& coordinates) const override;
};

} // namespace KcCT
