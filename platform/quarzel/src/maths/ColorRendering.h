#pragma once

#include "maths/Spectrum.h"

#include <array>

namespace quarzel::maths {

struct ColourRendering
{
    double kelvin = 0.0;
    // R_a, the mean of R1 to R8.
    double general = 0.0;
    // R1 to R14.
    std::array<double, 14> special{};
};

// CIE 13.3-1995 for an emission spectrum of any scale: the reference is a
// Planckian radiator below 5000 K and CIE daylight from there up, both of
// the source's correlated colour temperature; the 14 test-colour samples are
// compared in CIE 1964 U*V*W* after von Kries adaptation in (c, d). Throws
// PR_OUT_OF_RANGE when the source has no usable temperature.
ColourRendering colourRendering(const Spectrum& source);

} // namespace quarzel::maths
