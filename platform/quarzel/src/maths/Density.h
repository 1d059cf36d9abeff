#pragma once

#include "maths/Matrix3.h"
#include "maths/Spectrum.h"

namespace quarzel::maths {

// The ISO 5-3 densities, in the order of their colour-space ids 21 to 28.
enum class DensityStatus
{
    Visual,
    Type1,
    Type2,
    StatusA,
    StatusM,
    StatusT,
    StatusE,
    StatusI
};

// D = −log10(Σ Π R / Σ Π) at the spectrum's own wavelengths, in the order
// blue, green, red; a visual, type 1 or type 2 density fills all three.
// A channel that sees no light of the spectrum is +∞. Throws
// PR_NOT_IMPLEMENTED for status I, whose spectral products the engine does
// not hold, and PR_COLOR_CALCULATION_ERROR when the spectrum lies wholly
// outside a filter.
Vec3 density(DensityStatus status, const Spectrum& reflectance);

} // namespace quarzel::maths
