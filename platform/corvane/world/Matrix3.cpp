/*
 * Inverts 3 x 3 matrices by their cofactors and multiplies a matrix by a column vector, without
 * keeping any state.
 */
#include "Matrix3.h"

#include <cmath>

namespace CorvaneSim::matrix3 {

// On false, out is left unwritten. The two arguments must be different arrays, since m is still
// read after the first elements of out are stored.
bool invert(const Matrix m, Matrix out)
{
    double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                 m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // The limit is absolute, so scale counts: a diagonal of 1e-5 has the determinant 1e-15 and is
    // refused.
    if (std::fabs(det) < 1e-12)
        return false;
    out[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det;
    out[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / det;
    out[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / det;
    out[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / det;
    out[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / det;
    out[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / det;
    out[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det;
    out[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / det;
    out[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / det;
    return true;
}

std::array<double, 3> apply(const Matrix m, const std::array<double, 3>& v)
{
    std::array<double, 3> out{};
    for (int r = 0; r < 3; ++r)
        out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    return out;
}

} // namespace CorvaneSim::matrix3
