/*
 * Works out RGB gains from two chromaticities. Both whites are turned into linear RGB at luminance
 * 1, each gain is scaled by its channel's ratio through the inverse panel gamma, and the result is
 * normalised to a largest gain of 100.
 */
#include "GainCorrection.h"

#include <algorithm>
#include <cmath>

namespace vorqsim {

namespace {

constexpr double kPanelGamma = 2.2;

// sRGB primaries with a D65 white (IEC 61966-2-1), XYZ to linear RGB.
constexpr double kXyzToRgb[3][3] = {
    {3.2406, -1.5372, -0.4986}, {-0.9689, 1.8758, 0.0415}, {0.0557, -0.2040, 1.0570}};

std::array<double, 3> linearRgb(double x, double y)
{
    const double xyz[3] = {x / y, 1.0, (1.0 - x - y) / y};
    std::array<double, 3> rgb{};
    for (int r = 0; r < 3; ++r)
        rgb[std::size_t(r)] = kXyzToRgb[r][0] * xyz[0] + kXyzToRgb[r][1] * xyz[1] + kXyzToRgb[r][2] * xyz[2];
    return rgb;
}

} // namespace

std::array<int, 3> gainsToward(const std::array<int, 3>& gains, double x, double y, double whiteX,
                               double whiteY)
{
    const std::array<double, 3> measured = linearRgb(x, y);
    const std::array<double, 3> wanted = linearRgb(whiteX, whiteY);
    std::array<double, 3> gain{};
    for (std::size_t c = 0; c < 3; ++c) {
        // A channel that is not positive, as with a white outside the sRGB gamut, keeps its gain.
        const double ratio = measured[c] > 0.0 && wanted[c] > 0.0 ? wanted[c] / measured[c] : 1.0;
        // A ratio of 0.8 turns gain 100 into about 90. The floor of 1 lets a gain of 0 grow again.
        gain[c] = std::max(1.0, double(gains[c])) * std::pow(ratio, 1.0 / kPanelGamma);
    }
    const double top = *std::max_element(gain.begin(), gain.end());
    std::array<int, 3> result{};
    for (std::size_t c = 0; c < 3; ++c)
        result[c] = std::clamp(int(std::lround(100.0 * gain[c] / top)), 0, 100);
    return result;
}

} // namespace vorqsim
