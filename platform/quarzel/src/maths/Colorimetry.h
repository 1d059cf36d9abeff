#pragma once

#include "maths/IlluminantSpectra.h"
#include "maths/Matrix3.h"
#include "maths/Spectrum.h"

#include <memory>
#include <vector>

namespace quarzel::maths {

// Maximum luminous efficacy, lm/W.
constexpr double kLuminousEfficacy = 683.0;

// Per-sample weights of a reflective sum: XYZ = Σ weight_i · R_i, with the
// illuminant and observer sampled at the data's wavelengths and normalised
// by k = 100 / Σ S ȳ, so that R ≡ 1 gives the white with Y = 100 exactly.
class TristimulusWeights
{
public:
    TristimulusWeights(const Spectrum& illuminant, Observer observer, const SpectralGrid& grid);

    const SpectralGrid& grid() const noexcept { return grid_; }
    const Vec3& white() const noexcept { return white_; }
    // values holds grid().count reflectances.
    Vec3 apply(const double* values) const noexcept;

private:
    SpectralGrid grid_;
    std::vector<Vec3> weights_;
    Vec3 white_{};
};

// The weights for D50 and the 2° observer on the default grid of 31 or 36
// values, made once per process (the hot path of the C interface).
const TristimulusWeights& d50Weights(int count);

// Weights of a standard light on any grid, made once per combination and
// shared between threads.
std::shared_ptr<const TristimulusWeights> standardWeights(StandardIlluminant illuminant, Observer observer,
                                                          const SpectralGrid& grid);

// Absolute tristimulus values of an emission spectrum (W·sr⁻¹·m⁻²·nm⁻¹ give
// cd/m², W·m⁻²·nm⁻¹ give lux in Y): 683 Σ L x̄ Δλ.
Vec3 emissiveXyz(const double* values, const SpectralGrid& grid, Observer observer) noexcept;

// The white of an illuminant with Y = 100, summed over the observer's whole
// table where the illuminant has data.
Vec3 illuminantWhite(const Spectrum& illuminant, Observer observer);

} // namespace quarzel::maths
