#pragma once

#include "maths/Conversions.h"
#include "maths/Matrix3.h"

#include <cmath>
#include <cstddef>

namespace enginetest {

// Media-relative L*a*b* of a CMYK print (inks 0..1) whose inks multiply the
// paper's reflectance above a surface reflection: `surface` 0.012 lets
// heavy overprints reach L* 10, 0.12 stops them near L* 43 as on newsprint
// whose black stays light, and that print saturates well before the solids.
// `dirt` raises each coloured ink's absorptions outside its own band (cyan's
// red, magenta's green, yellow's blue) by that share: its overprints of two
// inks print darker and duller.
inline quarzel::maths::Vec3 modelPrint(const double* ink, double surface, double dirt = 0.0)
{
    static const double density[4][3] = {
        {0.9, 0.5, 0.2}, {0.4, 1.1, 0.3}, {0.05, 0.15, 1.0}, {1.2, 1.2, 1.2}};
    quarzel::maths::Vec3 relative{};
    for (std::size_t band = 0; band < 3; ++band) {
        double d = 0.0;
        for (std::size_t c = 0; c < 4; ++c)
            d += density[c][band] * ink[c] * (c < 3 && c != band ? 1.0 + dirt : 1.0);
        relative[band] = surface + (1.0 - surface) * std::pow(10.0, -d);
    }
    return quarzel::maths::xyzToLab(relative, {1.0, 1.0, 1.0});
}

} // namespace enginetest
