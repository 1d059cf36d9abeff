#pragma once

#include "maths/Matrix3.h"

#include <optional>

namespace quarzel::maths {

// Cone-response spaces of the linear von Kries adaptation transforms.
enum class AdaptationMethod
{
    Bradford,
    Cat02,
    Sharp,
    CmcCat2000
};

// The engine's numbers for the methods: 2 Bradford, 3 Sharp, 4 CMCCAT2000,
// 5 CAT02, -1 the default (Bradford).
std::optional<AdaptationMethod> adaptationMethodFromNumber(int number) noexcept;

// Full adaptation from one white to another, both on the same scale:
// M⁻¹ · diag(ρ_dst / ρ_src) · M, to be applied to column vectors.
Mat3 adaptationMatrix(AdaptationMethod method, const Vec3& sourceWhite,
                      const Vec3& destinationWhite) noexcept;

} // namespace quarzel::maths
