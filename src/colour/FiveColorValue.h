#pragma once

#include "colour/CmykColorValue.h"
#include "colour/PlusColorNamer.h"

namespace KcCT {

// CMYK with 1 extra ink, 0 to 100 per ink; the ink names are not copied.
class FiveColorValue : public CmykColorValue, public PlusColorNamer
{
public:
    FiveColorValue();
    explicit FiveColorValue(const QVector<double>& coordinates);
    FiveColorValue(const double* coordinates, int count);
    explicit FiveColorValue(KcColorRef colour);
    FiveColorValue(const FiveColorValue& other);
    FiveColorValue& operator=(const FiveColorValue& other);

    double plus1() const { return coordinate(4); }

protected:
    int ownColorSpace() const override { return kKcColorSpaceCMYKPlus1; }
};

} // namespace KcCT
