#pragma once

#include "maths/Matrix3.h"

#include <array>

namespace quarzel::maths {

using Vec2 = std::array<double, 2>;

// The ICC profile connection space white (ICC.1:2010), Y = 100.
constexpr Vec3 kIccD50White = {96.42, 100.0, 82.49};
// The sRGB white of IEC 61966-2-1, Y = 100.
constexpr Vec3 kSrgbD65White = {95.047, 100.0, 108.883};

// CIE 1976 L*a*b* (CIE 15:2004 §8.2.1) against a white on the same scale.
Vec3 xyzToLab(const Vec3& xyz, const Vec3& white) noexcept;
Vec3 labToXyz(const Vec3& lab, const Vec3& white) noexcept;
// LCh with h in degrees, 0 to 360.
Vec3 labToLch(const Vec3& lab) noexcept;
Vec3 lchToLab(const Vec3& lch) noexcept;

// Yxy in the order Y, x, y. Black keeps the chromaticity of `blackXy`.
Vec3 xyzToYxy(const Vec3& xyz, const Vec2& blackXy = {kIccD50White[0] / 279.91, 100.0 / 279.91}) noexcept;
Vec3 yxyToXyz(const Vec3& yxy) noexcept;

// CIE 1976 UCS (ISO/CIE 11664-5) and CIE 1960 UCS chromaticities.
Vec2 xyzToUvPrime(const Vec3& xyz) noexcept;
Vec2 xyToUvPrime(const Vec2& xy) noexcept;
Vec2 uvPrimeToXy(const Vec2& uv) noexcept;
Vec2 xyToUv1960(const Vec2& xy) noexcept;
Vec2 xyzToUv1960(const Vec3& xyz) noexcept;

// IEC 61966-2-1 sRGB: D65-relative XYZ with Y = 100 to and from 0-255
// values, not clamped.
Vec3 xyzToSrgb(const Vec3& xyzD65) noexcept;
Vec3 srgbToXyz(const Vec3& rgb255) noexcept;

} // namespace quarzel::maths
