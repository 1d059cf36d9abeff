#pragma once

#include "maths/Matrix3.h"

namespace quarzel::maths {

// All take L*a*b* values. CIE94 and CMC weight by the first (reference)
// colour and are asymmetric on purpose.
double deltaE76(const Vec3& lab1, const Vec3& lab2) noexcept;
// CIE 116-1995.
double deltaE94(const Vec3& reference, const Vec3& sample, double kL, double kC, double kH) noexcept;
// ISO 105-J03, CMC(l:c).
double deltaECmc(const Vec3& reference, const Vec3& sample, double l, double c) noexcept;
// CIE 142-2001 with the implementation notes of Sharma, Wu and Dalal (2005).
double deltaE2000(const Vec3& lab1, const Vec3& lab2, double kL = 1.0, double kC = 1.0,
                  double kH = 1.0) noexcept;
// CIEDE2000's local metric at lab: Q with deltaE2000(lab, lab + d)^2 close
// to d'Q d for small moves d (its lightness, chroma and hue weights at lab,
// the rotation term coupling chroma and hue). Solves that weigh colour
// differences as the formula does use it in place of L*a*b*'s identity.
Mat3 deltaE2000Metric(const Vec3& lab) noexcept;

} // namespace quarzel::maths
