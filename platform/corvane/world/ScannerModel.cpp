// The flatbed scanner of the simulated world.
#include "CorvaneSim.h"
#include "Matrix3.h"

#include <algorithm>
#include <cmath>

namespace CorvaneSim {

namespace {

// The scanner's own primaries, wider than any print, and the D50 white its equal channels stand for.
constexpr double primaries[3][2] = {{0.700, 0.290}, {0.160, 0.800}, {0.120, 0.040}};
constexpr double white[3] = {0.9642, 1.0, 0.8249};
// Each channel also sees a little of its neighbours' light; rows add up to 1, so greys stay grey.
constexpr double crosstalk[3][3] = {{0.90, 0.08, 0.02}, {0.05, 0.90, 0.05}, {0.01, 0.07, 0.92}};
constexpr double gammas[3] = {2.0, 2.2, 2.4};
constexpr double flare = 0.004;

struct Matrices
{
    double toXyz[3][3];
    double fromXyz[3][3];
    double crosstalkInverse[3][3];
};

// Linear RGB to XYZ: the primaries scaled so that equal channels give the white.
Matrices makeMatrices()
{
    Matrices m{};
    double chromaticities[3][3];
    for (int c = 0; c < 3; ++c) {
        const Xyz p = Xyz::fromChromaticity(QPointF(primaries[c][0], primaries[c][1]), 1.0);
        chromaticities[0][c] = p.x;
        chromaticities[1][c] = p.y;
        chromaticities[2][c] = p.z;
    }
    double inverse[3][3];
    matrix3::invert(chromaticities, inverse);
    const std::array<double, 3> scale = matrix3::apply(inverse, {white[0], white[1], white[2]});
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c)
            m.toXyz[row][c] = chromaticities[row][c] * scale[c];
    matrix3::invert(m.toXyz, m.fromXyz);
    matrix3::invert(crosstalk, m.crosstalkInverse);
    return m;
}

const Matrices& matrices()
{
    static const Matrices m = makeMatrices();
    return m;
}

} // namespace

std::array<double, 3> ScannerModel::sensed(const Xyz& d50) const
{
    return matrix3::apply(crosstalk, matrix3::apply(matrices().fromXyz, {d50.x, d50.y, d50.z}));
}

std::array<double, 3> ScannerModel::encoded(const std::array<double, 3>& signal) const
{
    std::array<double, 3> out{};
    for (int c = 0; c < 3; ++c)
        out[c] = std::pow(flare + (1.0 - flare) * std::max(0.0, signal[c]), 1.0 / gammas[c]);
    return out;
}

std::array<double, 3> ScannerModel::encode(const Xyz& d50) const
{
    return encoded(sensed(d50));
}

Xyz ScannerModel::decode(const std::array<double, 3>& channels) const
{
    std::array<double, 3> signal{};
    for (int c = 0; c < 3; ++c)
        signal[c] = (std::pow(channels[c], gammas[c]) - flare) / (1.0 - flare);
    const std::array<double, 3> xyz =
        matrix3::apply(matrices().toXyz, matrix3::apply(matrices().crosstalkInverse, signal));
    return {xyz[0], xyz[1], xyz[2]};
}

} // namespace CorvaneSim
