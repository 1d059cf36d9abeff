/*
 * Builds the eight-ink value by handing the CMYK+4 colour space, or an engine colour, to
 * CmykColorValue.
 */
#include "colour/EightColorValue.h"

namespace KcCT {

EightColorValue::EightColorValue() : CmykColorValue(kKcColorSpaceCMYKPlus4) {}

EightColorValue::EightColorValue(const QVector<double>& coordinates)
    : CmykColorValue(kKcColorSpaceCMYKPlus4, coordinates)
{
}

EightColorValue::EightColorValue(const double* coordinates, int count)
    : CmykColorValue(kKcColorSpaceCMYKPlus4, coordinates, count)
{
}

EightColorValue::EightColorValue(KcColorRef colour) : CmykColorValue(colour) {}

EightColorValue::EightColorValue(const EightColorValue& other) : CmykColorValue(other), PlusColorNamer() {}

EightColorValue& EightColorValue::operator=(const EightColorValue& other)
{
    // Only the CMYK part is assigned, so the target keeps the ink names it had.
    CmykColorValue::operator=(other);
    return *this;
}

} // namespace KcCT
