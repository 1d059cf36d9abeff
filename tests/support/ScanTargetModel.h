#pragma once

#include <array>
#include <cmath>
#include <vector>

// A scanner of known response for tests and benches: per-channel power-law
// encoding of linear RGB, whose primaries (the D50-adapted sRGB set with a
// little channel crosstalk) map equal channels to neutral greys. The target
// it scans is an IT8-style field of 12 x 22 colours followed by a 24-step
// grey ramp from white to black; every patch's reference Lab is what the
// model says the scanned RGB stands for.
namespace scanmodel {

struct Patch
{
    std::array<double, 3> rgb; // 0 to 255
    std::array<double, 3> lab; // D50
};

inline std::array<double, 3> labOf(const std::array<double, 3>& rgb)
{
    static constexpr double gamma[3] = {1.95, 2.0, 2.05};
    static constexpr double m[3][3] = {{0.4260747, 0.3950649, 0.1430804},
                                       {0.2225045, 0.7068786, 0.0706169},
                                       {0.0239322, 0.0871045, 0.7141733}};
    double linear[3];
    for (int c = 0; c < 3; ++c)
        linear[c] = std::pow(rgb[std::size_t(c)] / 255.0, gamma[c]);
    double xyz[3];
    for (int r = 0; r < 3; ++r)
        xyz[r] = m[r][0] * linear[0] + m[r][1] * linear[1] + m[r][2] * linear[2];
    static constexpr double white[3] = {0.9642, 1.0, 0.8249};
    auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    const double fx = f(xyz[0] / white[0]);
    const double fy = f(xyz[1] / white[1]);
    const double fz = f(xyz[2] / white[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// The drawn colour of field patch (row, column): a low-discrepancy spread over
// the scanner's range, kept off the clipping ends.
inline std::array<double, 3> fieldRgb(int row, int column)
{
    const int index = row * 22 + column + 1;
    const double phi[3] = {0.6180339887, 0.7548776662, 0.5698402910};
    std::array<double, 3> rgb{};
    for (int c = 0; c < 3; ++c) {
        const double t = std::fmod(index * phi[c], 1.0);
        rgb[std::size_t(c)] = std::round(8.0 + t * 240.0);
    }
    return rgb;
}

inline double rampLevel(int step)
{
    return std::round(250.0 - step * (244.0 / 23.0));
}

// 288 patches: the field in row order, then the ramp.
inline std::vector<Patch> it8Target()
{
    std::vector<Patch> patches;
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 22; ++column) {
            const auto rgb = fieldRgb(row, column);
            patches.push_back({rgb, labOf(rgb)});
        }
    for (int step = 0; step < 24; ++step) {
        const double v = rampLevel(step);
        patches.push_back({{v, v, v}, labOf({v, v, v})});
    }
    return patches;
}

} // namespace scanmodel
