/*
 * Keeps all eight inks in one coordinate list, the four CMYK inks at 0 to 3 and the extra inks at
 * 4 to 7, with their names in a separate base.
 */
#pragma once

#include "colour/CmykColorValue.h"
#include "colour/PlusColorNamer.h"

namespace KcCT {

// CMYK with 4 extra inks, 0 to 100 per ink; the ink names are not copied.
class EightColorValue : public CmykColorValue, public PlusColorNamer
{
public:
    EightColorValue();
    explicit EightColorValue(const QVector<double>& coordinates);
    EightColorValue(const double* coordinates, int count);
    explicit EightColorValue(KcColorRef colour);
    EightColorValue(const EightColorValue& other);
    EightColorValue& operator=(const EightColorValue& other);

    double plus1() const { return coordinate(4); }
    double plus2() const { return coordinate(5); }
    double plus3() const { return coordinate(6); }
    double plus4() const { return coordinate(7); }

protected:
    // Must name the same space as the coordinate constructors pass to the base.
    int ownColorSpace() const override { return kKcColorSpaceCMYKPlus4; }
};

} // namespace KcCT
