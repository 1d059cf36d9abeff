// Spectra of the simulated world: 36 samples from 380 to 730 nm in 10 nm steps, the range and
// spacing the instruments report. Colorimetry uses the engine's CIE 1931 observer.
#pragma once

#include "CorvaneSim.h"

#include <array>

namespace CorvaneSim::spectra {

constexpr int first = 380;
constexpr int step = 10;
constexpr int count = 36;
using Spectrum = std::array<double, count>;

// XYZ of an emissive spectrum in W/(sr m2 nm): Y in cd/m2 (683 lm/W), or of an irradiance: Y in lx.
Xyz integrate(const Spectrum& spectrum);
Spectrum gaussian(double centre, double width);
// CIE daylight of that chromaticity from the S0, S1, S2 basis; relative, S(560 nm) near 100.
Spectrum daylight(QPointF xy);
Spectrum scaled(const Spectrum& spectrum, double factor);
Spectrum added(const Spectrum& a, const Spectrum& b);
QVector<double> toVector(const Spectrum& spectrum);

} // namespace CorvaneSim::spectra
