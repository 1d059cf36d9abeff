/*
 * Inverts a 3x3 matrix as its adjugate, the transposed cofactors, times the reciprocal of the
 * determinant.
 */
#include "maths/Matrix3.h"

namespace quarzel::maths {

Mat3 inverse(const Mat3& m) noexcept
{
    // Signed cofactors of the first row, used twice: for the determinant and as the first column
    // of the result.
    const double c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const double c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const double c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const double determinant = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    const double f = 1.0 / determinant;
    return {
        {{c00 * f, (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * f, (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * f},
         {c01 * f, (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * f, (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * f},
         {c02 * f, (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * f,
          (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * f}}};
}

} // namespace quarzel::maths
