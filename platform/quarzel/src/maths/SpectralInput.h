#pragma once

#include "core/Color.h"
#include "maths/IlluminantSpectra.h"
#include "maths/Spectrum.h"

namespace quarzel::maths {

// Checks of the arguments the C interface receives with spectra, each
// throwing the status that call answers.

// start to end nm in steps of interval; PR_WRONG_NUM_SPECTRALS when they do
// not make a whole number of samples.
SpectralGrid gridOfRange(int start, int end, int interval);
SpectralGrid gridOf(const Spectrum& spectrum) noexcept;
// A spectrum of count values on its default range (31 or 36).
Spectrum spectrumOfArray(const double* values, int count);
// The samples and range of a spectral colour; PR_COLORSPACE_MISMATCH for any
// other colour.
Spectrum spectrumOf(const core::Color& colour);
// 2 or 10; PR_BAD_PARAMETER otherwise.
Observer observerFromDegrees(int degrees);
// PR_WRONG_ILLUMINANT for a null or unknown name.
StandardIlluminant lightFromName(const char* name);
// PR_BAD_PARAMETER for a weighting factor that is not positive.
void requirePositiveFactors(double a, double b, double c);

} // namespace quarzel::maths
