// 3 x 3 matrices of the simulated world's colour models, row-major.
#pragma once

#include <array>

namespace CorvaneSim::matrix3 {

using Matrix = double[3][3];

bool invert(const Matrix m, Matrix out);
std::array<double, 3> apply(const Matrix m, const std::array<double, 3>& v);

} // namespace CorvaneSim::matrix3
