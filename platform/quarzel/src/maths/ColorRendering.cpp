/*
 * Rates how faithfully a light source renders colours, by comparing test samples under it with the
 * same samples under a reference light of equal correlated colour temperature. The source's white
 * gives the temperature, which picks the reference; both lights then go through the same sample
 * calculation. The samples under the source are adapted to the reference white before the
 * differences are turned into indices.
 */
#include "maths/ColorRendering.h"

#include "KcStatus.h"
#include "QuarzelCieTables.h"
#include "core/Error.h"
#include "maths/ColorTemperature.h"
#include "maths/Colorimetry.h"
#include "maths/IlluminantSpectra.h"

#include <cmath>
#include <vector>

namespace quarzel::maths {

namespace {

// Also the column index limit for the sample table, whose rows hold 14 values after their first
// number.
constexpr int kSampleCount = 14;
constexpr int kGeneralSampleCount = 8;
constexpr double kDaylightReferenceKelvin = 5000.0;

struct Lit
{
    Vec3 xyz;
    Vec2 uv;
};

// XYZ (white at Y = 100) of every test sample lit by `light`.
std::array<Lit, kSampleCount> litSamples(const TristimulusWeights& weights)
{
    const cie::SpectralTable& samples = cie::testColourSamples();
    const SpectralGrid& grid = weights.grid();
    std::array<Lit, kSampleCount> lit;
    std::vector<double> reflectance(grid.count);
    for (int s = 0; s < kSampleCount; ++s) {
        for (int i = 0; i < grid.count; ++i) {
            // Resampled to the light's own grid; wavelengths the sample table does not cover count
            // as zero reflectance.
            reflectance[i] = samples.at(grid.wavelength(i), s);
        }
        const Vec3 xyz = weights.apply(reflectance.data());
        lit[s] = {xyz, xyzToUv1960(xyz)};
    }
    return lit;
}

double cOf(const Vec2& uv) noexcept
{
    return (4.0 - uv[0] - 10.0 * uv[1]) / uv[1];
}

double dOf(const Vec2& uv) noexcept
{
    return (1.708 * uv[1] + 0.404 - 1.481 * uv[0]) / uv[1];
}

Vec3 uvw(double y, const Vec2& uv, const Vec2& whiteUv) noexcept
{
    // Expects y on the scale where white is 100, which gives w of about 99.04.
    const double w = 25.0 * std::cbrt(y) - 17.0;
    return {13.0 * w * (uv[0] - whiteUv[0]), 13.0 * w * (uv[1] - whiteUv[1]), w};
}

} // namespace

ColourRendering colourRendering(const Spectrum& source)
{
    const SpectralGrid grid{source.start, source.interval, source.count()};
    // The source as a "reflectance" of 1 under itself gives its own white.
    const TristimulusWeights testWeights(source, Observer::Cie1931, grid);
    const Vec2 testUv = xyzToUv1960(testWeights.white());
    ColourRendering result;
    result.kelvin = correlatedTemperatureFromUv(testUv).kelvin;
    // A source at exactly 5000 K is already compared with daylight.
    const Spectrum reference =
        result.kelvin < kDaylightReferenceKelvin ? planckian(result.kelvin) : daylight(result.kelvin);
    const TristimulusWeights referenceWeights(reference, Observer::Cie1931, grid);
    const Vec2 referenceUv = xyzToUv1960(referenceWeights.white());

    const auto underTest = litSamples(testWeights);
    const auto underReference = litSamples(referenceWeights);
    // These ratios move the source's own white onto referenceUv, which is why both sets of samples
    // below are measured from that one white.
    const double cRatio = cOf(referenceUv) / cOf(testUv);
    const double dRatio = dOf(referenceUv) / dOf(testUv);
    double generalSum = 0.0;
    for (int s = 0; s < kSampleCount; ++s) {
        const double c = cRatio * cOf(underTest[s].uv);
        const double d = dRatio * dOf(underTest[s].uv);
        const double denominator = 16.518 + 1.481 * c - d;
        const Vec2 adapted = {(10.872 + 0.404 * c - 4.0 * d) / denominator, 5.520 / denominator};
        const Vec3 a = uvw(underTest[s].xyz[1], adapted, referenceUv);
        const Vec3 b = uvw(underReference[s].xyz[1], underReference[s].uv, referenceUv);
        const double difference = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                            (a[2] - b[2]) * (a[2] - b[2]));
        // A difference of 5 gives 77; nothing clamps the index, so it turns negative once the
        // difference passes about 21.7.
        result.special[s] = 100.0 - 4.6 * difference;
        // The remaining six samples are reported singly and do not enter the mean.
        if (s < kGeneralSampleCount) {
            generalSum += result.special[s];
        }
    }
    result.general = generalSum / kGeneralSampleCount;
    return result;
}

} // namespace quarzel::maths
