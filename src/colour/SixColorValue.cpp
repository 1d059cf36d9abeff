/*
 * Hands construction and assignment to the CMYK base, naming CMYK+2 as the colour space.
 */
#include "colour/SixColorValue.h"

namespace KcCT {

SixColorValue::SixColorValue() : CmykColorValue(kKcColorSpaceCMYKPlus2) {}

SixColorValue::SixColorValue(const QVector<double>& coordinates)
    : CmykColorValue(kKcColorSpaceCMYKPlus2, coordinates)
{
}

SixColorValue::SixColorValue(const double* coordinates, int count)
    : CmykColorValue(kKcColorSpaceCMYKPlus2, coordinates, count)
{
}

SixColorValue::SixColorValue(KcColorRef colour) : CmykColorValue(colour) {}

// The QObject base has no copy constructor, so it is built afresh with an empty name map.
SixColorValue::SixColorValue(const SixColorValue& other) : CmykColorValue(other), PlusColorNamer() {}

SixColorValue& SixColorValue::operator=(const SixColorValue& other)
{
    // The target keeps the ink names it had.
    CmykColorValue::operator=(other);
    return *this;
}

} // namespace KcCT
