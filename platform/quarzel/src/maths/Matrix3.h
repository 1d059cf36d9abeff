/*
 * Supplies three-component vector and 3x3 matrix arithmetic on plain std::array aliases. Because
 * the aliases belong to std, argument-dependent lookup does not find these operators: code outside
 * this namespace has to bring them in with a using declaration.
 */
#pragma once

#include <array>

namespace quarzel::maths {

using Vec3 = std::array<double, 3>;
// Row-major: m[row][column].
using Mat3 = std::array<Vec3, 3>;

// Treats v as a column, so in (a * b) * v the matrix b acts first and a second.
constexpr Vec3 operator*(const Mat3& m, const Vec3& v) noexcept
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

constexpr Mat3 operator*(const Mat3& a, const Mat3& b) noexcept
{
    // The braces matter: before C++20 a constexpr function may not define an uninitialised
    // variable.
    Mat3 product{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            product[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
        }
    }
    return product;
}

constexpr Mat3 diagonal(const Vec3& d) noexcept
{
    return {{{d[0], 0.0, 0.0}, {0.0, d[1], 0.0}, {0.0, 0.0, d[2]}}};
}

// The inverse of an invertible matrix (the engine only inverts fixed,
// well-conditioned cone-response and primaries matrices).
Mat3 inverse(const Mat3& m) noexcept;

constexpr Vec3 scaled(const Vec3& v, double factor) noexcept
{
    return {v[0] * factor, v[1] * factor, v[2] * factor};
}

} // namespace quarzel::maths
