#pragma once

#include "support/ScanTargetModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

// A harder scanner of known response than scanmodel's: its channels also
// leak into each other after the tone curves (so no matrix and three curves
// describe it exactly), and every reading carries a little noise. A patch's
// reference L*a*b* is what its noise-free reading stands for; the reading a
// profile sees is the noisy one. Deterministic: the same seed gives the same
// patches.
namespace noisyscan {

// Encoded-domain crosstalk: reading = kLeak * encoded (rows sum to 1, so
// greys stay grey).
constexpr double kLeak[3][3] = {{0.90, 0.07, 0.03}, {0.05, 0.90, 0.05}, {0.02, 0.10, 0.88}};
// Standard deviation of a reading, in 0..255 units.
constexpr double kNoise = 0.35;

class Random
{
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    double uniform()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return double(state_ >> 8) / double(1u << 24);
    }
    // Box-Muller.
    double normal()
    {
        const double u = std::max(1e-12, uniform());
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * uniform());
    }

private:
    std::uint32_t state_;
};

// The noise-free reading's L*a*b*: crosstalk undone, then scanmodel's response.
inline std::array<double, 3> labOf(const std::array<double, 3>& reading)
{
    // Inverse of kLeak, computed once.
    static const std::array<std::array<double, 3>, 3> undo = [] {
        const auto& m = kLeak;
        const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        std::array<std::array<double, 3>, 3> inv{};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
                inv[std::size_t(r)][std::size_t(c)] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
            }
        return inv;
    }();
    std::array<double, 3> encoded{};
    for (int r = 0; r < 3; ++r) {
        double v = 0.0;
        for (int c = 0; c < 3; ++c)
            v += undo[std::size_t(r)][std::size_t(c)] * reading[std::size_t(c)];
        encoded[std::size_t(r)] = std::clamp(v, 0.0, 255.0);
    }
    return scanmodel::labOf(encoded);
}

inline scanmodel::Patch patchOf(const std::array<double, 3>& reading, Random& random)
{
    scanmodel::Patch p{reading, labOf(reading)};
    for (double& v : p.rgb)
        v = std::clamp(v + kNoise * random.normal(), 0.0, 255.0);
    return p;
}

// The IT8-style training target: 264 field colours, then a 24-step grey ramp.
inline std::vector<scanmodel::Patch> trainingTarget(std::uint32_t seed = 61)
{
    Random random(seed);
    std::vector<scanmodel::Patch> patches;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 22; ++column)
            patches.push_back(patchOf(scanmodel::fieldRgb(row, column), random));
    for (int step = 0; step < 24; ++step) {
        const double v = scanmodel::rampLevel(step);
        patches.push_back(patchOf({v, v, v}, random));
    }
    return patches;
}

// Colours the profile never saw, spread at random over the same range.
inline std::vector<scanmodel::Patch> heldOut(int count, std::uint32_t seed = 1000)
{
    Random random(seed);
    std::vector<scanmodel::Patch> patches;
    for (int i = 0; i < count; ++i) {
        std::array<double, 3> reading{};
        for (double& v : reading)
            v = 8.0 + 240.0 * random.uniform();
        patches.push_back(patchOf(reading, random));
    }
    return patches;
}

} // namespace noisyscan
