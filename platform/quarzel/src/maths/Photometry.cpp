/*
 * Reduces a spectrum to the Y of its emissive tristimulus sum, taken over the spectrum's own
 * samples.
 */
#include "maths/Photometry.h"

#include "maths/Colorimetry.h"

namespace quarzel::maths {

double photometricValue(const Spectrum& spectrum) noexcept
{
    const SpectralGrid grid{spectrum.start, spectrum.interval, spectrum.count()};
    return emissiveXyz(spectrum.values.data(), grid, Observer::Cie1931)[1];
}

} // namespace quarzel::maths
