/*
 * Builds the five-ink value by handing the CMYK+1 colour space, or an engine colour, to
 * CmykColorValue.
 */
#include "colour/FiveColorValue.h"

namespace KcCT {

FiveColorValue::FiveColorValue() : CmykColorValue(kKcColorSpaceCMYKPlus1) {}

FiveColorValue::FiveColorValue(const QVector<double>& coordinates)
    : CmykColorValue(kKcColorSpaceCMYKPlus1, coordinates)
{
}

FiveColorValue::FiveColorValue(const double* coordinates, int count)
    : CmykColorValue(kKcColorSpaceCMYKPlus1, coordinates, count)
{
}

FiveColorValue::FiveColorValue(KcColorRef colour) : CmykColorValue(colour) {}

// The namer base is default-constructed, so a copy starts without the other value's ink names.
FiveColorValue::FiveColorValue(const FiveColorValue& other) : CmykColorValue(other), PlusColorNamer() {}

FiveColorValue& FiveColorValue::operator=(const FiveColorValue& other)
{
    CmykColorValue::operator=(other);
    return *this;
}

} // namespace KcCT
