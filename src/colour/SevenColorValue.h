#pragma once

#include "colour/CmykColorValue.h"
#include "colour/PlusColorNamer.h"

namespace KcCT {

// CMYK with 3 extra inks, 0 to 100 per ink; the ink names are not copied.
class SevenColorValue : public CmykColorValue, public PlusColorNamer
{
public:
    SevenColorValue();
    explicit SevenColorValue(const QVector<double>& coordinates);
    SevenColorValue(const double* coordinates, int count);
    explicit SevenColorValue(KcColorRef colour);
    SevenColorValue(const SevenColorValue& other);
    SevenColorValue& operator=(const SevenColorValue& other);

    double plus1() const { return coordinate(4); }
    double plus2() const { return coordinate(5); }
    double plus3() const { return coordinate(6); }

protected:
    int ownColorSpace() const override { return kKcColorSpaceCMYKPlus3; }
};

} // namespace KcCT
