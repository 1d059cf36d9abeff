#pragma once

#include "QuarzelCieTables.h"
#include "maths/Spectrum.h"

#include <array>
#include <optional>
#include <string_view>

namespace quarzel::maths {

enum class Observer
{
    Cie1931 = 0,
    Cie1964 = 1
};

const cie::SpectralTable& colourMatching(Observer observer) noexcept;

// The tabulated and defined lights the engine knows by name.
enum class StandardIlluminant
{
    D50,
    D55,
    D65,
    D75,
    A,
    C,
    E,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12
};

// Nominal temperatures of the D-series (the pre-1968 c2, hence 6504 K for D65).
constexpr double kD50Kelvin = 5003.0;
constexpr double kD55Kelvin = 5503.0;
constexpr double kD65Kelvin = 6504.0;
constexpr double kD75Kelvin = 7504.0;
constexpr double kIlluminantAKelvin = 2856.0;
// c2 of Planck's law as CIE 15:2004 fixes it, in m·K.
constexpr double kPlanckC2 = 1.4388e-2;

constexpr double kDaylightMinKelvin = 4000.0;
constexpr double kDaylightMaxKelvin = 25000.0;

// Chromaticity of CIE daylight by the two published cubics. Throws
// PR_OUT_OF_RANGE outside 4000-25000 K.
std::array<double, 2> daylightChromaticity(double kelvin);
// CIE daylight S0 + M1 S1 + M2 S2, 300-830 nm at 5 nm, S(560) = 100.
Spectrum daylight(double kelvin);
// Planck's radiator, 300-830 nm at 5 nm, normalised to 100 at 560 nm.
// Throws PR_OUT_OF_RANGE for a temperature that is not positive.
Spectrum planckian(double kelvin);
Spectrum standardSpectrum(StandardIlluminant illuminant);

// "D50", "D65", "Tungsten" (= A), "A", "E", "F1", "F2", "F3", "F7" to "F12":
// the names the spectral conversions accept.
std::optional<StandardIlluminant> illuminantFromShortName(std::string_view name) noexcept;

} // namespace quarzel::maths
