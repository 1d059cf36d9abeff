#pragma once

#include <array>
#include <cmath>
#include <utility>

namespace quarzel::maths {

// Solves the first n x n of an augmented system in place by Gauss-Jordan
// elimination with partial pivoting: column n then holds the solution. False
// when the system is singular.
template <int N> bool solveLinear(std::array<std::array<double, N + 1>, N>& m, int n = N)
{
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int row = col + 1; row < n; ++row) {
            if (std::fabs(m[row][col]) > std::fabs(m[pivot][col])) {
                pivot = row;
            }
        }
        if (std::fabs(m[pivot][col]) < 1e-14) {
            return false;
        }
        std::swap(m[col], m[pivot]);
        for (int row = 0; row < n; ++row) {
            if (row == col) {
                continue;
            }
            const double f = m[row][col] / m[col][col];
            for (int k = col; k <= n; ++k) {
                m[row][k] -= f * m[col][k];
            }
        }
    }
    for (int row = 0; row < n; ++row) {
        m[row][n] /= m[row][row];
    }
    return true;
}

} // namespace quarzel::maths
