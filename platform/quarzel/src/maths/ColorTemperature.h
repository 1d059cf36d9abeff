#pragma once

#include "maths/Conversions.h"

namespace quarzel::maths {

struct CorrelatedTemperature
{
    double kelvin = 0.0;
    // Signed distance from the Planckian locus in CIE 1960 (u, v).
    double duv = 0.0;
};

// Robertson's method with isotemperature lines the engine derives from the
// Planckian locus (CIE 1931 observer, c2 = 1.4388e-2 m·K) at every mired
// from 1000 K to 100 000 K. Throws PR_OUT_OF_RANGE outside those lines or
// more than 0.05 from the locus.
CorrelatedTemperature correlatedTemperatureFromUv(const Vec2& uv1960);
CorrelatedTemperature correlatedTemperatureFromXy(const Vec2& xy);

// CIE 1960 (u, v) of a Planckian radiator.
Vec2 planckianUv(double kelvin) noexcept;

// McCamy's cubic approximation (1992), a cross-check near the locus.
double mcCamyTemperature(const Vec2& xy) noexcept;

} // namespace quarzel::maths
