/*
 * Passes the CMYK+3 colour space and the values on to the CMYK base, which does the work.
 */
#include "colour/SevenColorValue.h"

namespace KcCT {

SevenColorValue::SevenColorValue() : CmykColorValue(kKcColorSpaceCMYKPlus3) {}

SevenColorValue::SevenColorValue(const QVector<double>& coordinates)
    : CmykColorValue(kKcColorSpaceCMYKPlus3, coordinates)
{
}

SevenColorValue::SevenColorValue(const double* coordinates, int count)
    : CmykColorValue(kKcColorSpaceCMYKPlus3, coordinates, count)
{
}

SevenColorValue::SevenColorValue(KcColorRef colour) : CmykColorValue(colour) {}

// PlusColorNamer is a QObject and cannot be copied, so the copy starts without ink names.
SevenColorValue::SevenColorValue(const SevenColorValue& other) : CmykColorValue(other), PlusColorNamer() {}

SevenColorValue& SevenColorValue::operator=(const SevenColorValue& other)
{
    CmykColorValue::operator=(other);
    return *this;
}

} // namespace KcCT
