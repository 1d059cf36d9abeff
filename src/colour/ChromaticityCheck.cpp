/*
 * Tests a coordinate pair for its count first and its range second, as the range test reads both
 * elements.
 */
#include "colour/ChromaticityCheck.h"

#include "colour/ColourLog.h"

namespace KcCT {

bool checkChromaticity(const QVector<double>& coordinates, double firstMax, double secondMax)
{
    if (coordinates.size() != 2) {
        KCCT_ERROR(QStringLiteral("Expected 2 coordinates, got %1.").arg(coordinates.size()));
        return false;
    }
    const double first = coordinates[0], second = coordinates[1];
    // Both limits are allowed. Written as a negated "inside" test, it also refuses NaN, for which
    // these comparisons are false.
    if (!(first >= 0.0 && first <= firstMax && second >= 0.0 && second <= secondMax)) {
        KCCT_ERROR(QStringLiteral("Bad coordinate value(s) = (%1, %2).")
                       .arg(first, 0, 'g', 6)
                       .arg(second, 0, 'g', 6));
        return false;
    }
    return true;
}

} // namespace KcCT
