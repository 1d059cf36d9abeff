#pragma once

#include "colour/CmykColorValue.h"
#include "colour/PlusColorNamer.h"

namespace KcCT {

// CMYK with 2 extra inks, 0 to 100 per ink; the ink names are not copied.
class SixColorValue : public CmykColorValue, public PlusColorNamer
{
public:
    SixColorValue();
    explicit SixColorValue(const QVector<double>& coordinates);
    SixColorValue(const double* coordinates, int count);
    explicit SixColorValue(KcColorRef colour);
    SixColorValue(const SixColorValue& other);
    SixColorValue& operator=(const SixColorValue& other);

    double plus1() const { return coordinate(4); }
    double plus2() const { return coordinate(5); }

protected:
    int ownColorSpace() const override { return kKcColorSpaceCMYKPlus2; }
};

} // namespace KcCT
