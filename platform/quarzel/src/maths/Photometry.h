#pragma once

#include "maths/Spectrum.h"

namespace quarzel::maths {

// 683 lm/W × Σ E(λ) ȳ(λ) Δλ: lux for spectral irradiance in W·m⁻²·nm⁻¹,
// cd/m² for spectral radiance in W·sr⁻¹·m⁻²·nm⁻¹.
double photometricValue(const Spectrum& spectrum) noexcept;

} // namespace quarzel::maths
