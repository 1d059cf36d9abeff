/*
 * Converts single colours between XYZ, L*a*b*, LCh, Yxy, the 1960 and 1976 uv diagrams and sRGB.
 * The functions share constants but no mutable state, and report nothing: degenerate input such as
 * a zero sum gets a fixed answer where a branch below provides one. Negative and out-of-gamut
 * values are carried through instead of being clamped, so that a conversion can be undone by its
 * counterpart up to rounding.
 */
#include "maths/Conversions.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace quarzel::maths {

namespace {

// These are the exact fractions (6/29)³ and (29/3)³. Their product is 8, the L* at which the
// cube-root and straight branches meet; rounded decimals would leave a small step there.
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

// The cube root of a t above kEpsilon, within 1e-14 of std::cbrt's
// (relative) at a fifth of its cost: L*a*b* conversions of single colours
// are dominated by it. A first guess from the exponent bits (within 4 %)
// and two Halley steps, each cubing the error; anything unusual (infinity,
// NaN) goes to std::cbrt. Inline, as is labF: xyzToLab's three roots then
// run side by side, without a call each.
[[gnu::always_inline]] inline double cubeRoot(double t) noexcept
{
    // The negated test also catches NaN, and the bound keeps the sums of cubes below from
    // overflowing.
    if (!(t <= 1e300))
        return std::cbrt(t);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &t, sizeof bits);
    // Dividing the whole pattern by three divides the exponent by three, and the constant puts
    // back the part of the exponent's bias lost that way. This holds for positive t only, which
    // labF's threshold ensures.
    bits = bits / 3 + 0x2A9F7893782DA1CEull;
    double y = 0.0;
    std::memcpy(&y, &bits, sizeof y);
    for (int step = 0; step < 2; ++step) {
        const double cube = y * y * y;
        // For t = 8 and a guess of 2.1 the cube is 9.261, the factor 25.261 / 26.522, and y
        // becomes about 2.0002.
        y *= (cube + 2.0 * t) / (2.0 * cube + t);
    }
    return y;
}

// Zero and negative ratios take the straight branch; t = 0 gives 16/116, which makes L* exactly
// the 0 of black up to rounding.
[[gnu::always_inline]] inline double labF(double t) noexcept
{
    return t > kEpsilon ? cubeRoot(t) : (kKappa * t + 16.0) / 116.0;
}

// The threshold is tested on the cube, that is on the ratio itself, so the branch matches the one
// labF took.
double labFInverse(double f) noexcept
{
    const double cube = f * f * f;
    return cube > kEpsilon ? cube : (116.0 * f - 16.0) / kKappa;
}

constexpr Mat3 kXyzToLinearSrgb = {
    {{3.2406, -1.5372, -0.4986}, {-0.9689, 1.8758, 0.0415}, {0.0557, -0.2040, 1.0570}}};
// The rows sum to the white: 255, 255, 255 comes out as XYZ 95.05, 100, 108.9.
constexpr Mat3 kLinearSrgbToXyz = {
    {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}}};

double srgbEncode(double linear) noexcept
{
    // The curve is applied to the magnitude and the sign restored, since std::pow of a negative
    // base with a fractional exponent is NaN. A linear 0.5 encodes to about 0.735, or 187.5 of
    // 255.
    const double magnitude = std::fabs(linear);
    const double encoded =
        magnitude <= 0.0031308 ? 12.92 * magnitude : 1.055 * std::pow(magnitude, 1.0 / 2.4) - 0.055;
    return std::copysign(encoded, linear);
}

double srgbDecode(double encoded) noexcept
{
    const double magnitude = std::fabs(encoded);
    const double linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, encoded);
}

// The 1976 u'v' and the 1960 uv diagrams share u and the denominator; only
// the factor of v differs.
constexpr double kVPrimeFactor = 9.0;
constexpr double kV1960Factor = 6.0;

Vec2 uvFromXyz(const Vec3& xyz, double vFactor) noexcept
{
    const double d = xyz[0] + 15.0 * xyz[1] + 3.0 * xyz[2];
    if (d == 0.0) {
        return {0.0, 0.0};
    }
    return {4.0 * xyz[0] / d, vFactor * xyz[1] / d};
}

Vec2 uvFromXy(const Vec2& xy, double vFactor) noexcept
{
    // This is X + 15Y + 3Z divided by X + Y + Z, with z replaced by 1 - x - y.
    const double d = -2.0 * xy[0] + 12.0 * xy[1] + 3.0;
    return {4.0 * xy[0] / d, vFactor * xy[1] / d};
}

} // namespace

Vec3 xyzToLab(const Vec3& xyz, const Vec3& white) noexcept
{
    const double fx = labF(xyz[0] / white[0]);
    const double fy = labF(xyz[1] / white[1]);
    const double fz = labF(xyz[2] / white[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Vec3 labToXyz(const Vec3& lab, const Vec3& white) noexcept
{
    const double fy = (lab[0] + 16.0) / 116.0;
    const double fx = fy + lab[1] / 500.0;
    const double fz = fy - lab[2] / 200.0;
    // L* = 50 gives fy = 0.569 and y = 0.184; at 8 and below the straight branch divides by kKappa
    // instead.
    const double y = lab[0] > kKappa * kEpsilon ? fy * fy * fy : lab[0] / kKappa;
    return {labFInverse(fx) * white[0], y * white[1], labFInverse(fz) * white[2]};
}

Vec3 labToLch(const Vec3& lab) noexcept
{
    double hue = std::atan2(lab[2], lab[1]) * kDegrees;
    // atan2 answers from -180 to 180 degrees, so a hue of -45 becomes 315. A neutral colour, with
    // a and b both zero, gets hue 0.
    if (hue < 0.0) {
        hue += 360.0;
    }
    return {lab[0], std::hypot(lab[1], lab[2]), hue};
}

Vec3 lchToLab(const Vec3& lch) noexcept
{
    const double radians = lch[2] / kDegrees;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

Vec3 xyzToYxy(const Vec3& xyz, const Vec2& blackXy) noexcept
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    // Chromaticity is undefined for a zero sum, so the caller's stand-by value is returned beside
    // the unchanged Y.
    if (sum == 0.0) {
        return {xyz[1], blackXy[0], blackXy[1]};
    }
    return {xyz[1], xyz[0] / sum, xyz[1] / sum};
}

Vec3 yxyToXyz(const Vec3& yxy) noexcept
{
    // With y = 0 no finite X and Z can be recovered, so the result is black whatever Y says.
    if (yxy[2] == 0.0) {
        return {0.0, 0.0, 0.0};
    }
    const double factor = yxy[0] / yxy[2];
    return {yxy[1] * factor, yxy[0], (1.0 - yxy[1] - yxy[2]) * factor};
}

Vec2 xyzToUvPrime(const Vec3& xyz) noexcept
{
    return uvFromXyz(xyz, kVPrimeFactor);
}

Vec2 xyToUvPrime(const Vec2& xy) noexcept
{
    return uvFromXy(xy, kVPrimeFactor);
}

Vec2 uvPrimeToXy(const Vec2& uv) noexcept
{
    // For u'v' = (0.1978, 0.4683) d is 5.694, which leads back to x = 0.3127 and y = 0.3290.
    const double d = 6.0 * uv[0] - 16.0 * uv[1] + 12.0;
    return {9.0 * uv[0] / d, 4.0 * uv[1] / d};
}

Vec2 xyToUv1960(const Vec2& xy) noexcept
{
    return uvFromXy(xy, kV1960Factor);
}

Vec2 xyzToUv1960(const Vec3& xyz) noexcept
{
    return uvFromXyz(xyz, kV1960Factor);
}

Vec3 xyzToSrgb(const Vec3& xyzD65) noexcept
{
    const Vec3 linear = kXyzToLinearSrgb * scaled(xyzD65, 0.01);
    return {255.0 * srgbEncode(linear[0]), 255.0 * srgbEncode(linear[1]), 255.0 * srgbEncode(linear[2])};
}

Vec3 srgbToXyz(const Vec3& rgb255) noexcept
{
    const Vec3 linear = {srgbDecode(rgb255[0] / 255.0), srgbDecode(rgb255[1] / 255.0),
                         srgbDecode(rgb255[2] / 255.0)};
    return scaled(kLinearSrgbToXyz * linear, 100.0);
}

} // namespace quarzel::maths
