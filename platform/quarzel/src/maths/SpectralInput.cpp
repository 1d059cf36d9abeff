/*
 * Turns raw numbers, arrays, names and colours into the grids, spectra and enum values that the
 * spectral calculations take. Each check either yields a usable value or leaves through
 * core::fail, so callers need no second test of the result. Array lengths are judged by
 * defaultGrid and illuminant names by illuminantFromShortName.
 */
#include "maths/SpectralInput.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"

#include <cmath>
#include <string>

namespace quarzel::maths {

SpectralGrid gridOfRange(int start, int end, int interval)
{
    // The interval is tested first, so the remainder is never taken by zero.
    if (interval <= 0 || end < start || (end - start) % interval != 0) {
        core::fail(PR_WRONG_NUM_SPECTRALS, "the range " + std::to_string(start) + "-" + std::to_string(end) +
                                               " nm in steps of " + std::to_string(interval) +
                                               " nm is not a whole number of samples");
    }
    // Both ends count as samples: 380 to 730 in steps of 10 gives 350 / 10 + 1 = 36.
    return {double(start), double(interval), (end - start) / interval + 1};
}

SpectralGrid gridOf(const Spectrum& spectrum) noexcept
{
    return {spectrum.start, spectrum.interval, spectrum.count()};
}

Spectrum spectrumOfArray(const double* values, int count)
{
    // Throws for a count without a default range, before any value is read.
    const SpectralGrid grid = defaultGrid(count);
    return {grid.start, grid.interval, std::vector<double>(values, values + count)};
}

Spectrum spectrumOf(const core::Color& colour)
{
    if (colour.space() != kKcColorSpaceSpectral) {
        core::fail(PR_COLORSPACE_MISMATCH,
                   "a spectral colour is needed, not colour space " + std::to_string(colour.space()));
    }
    return {colour.spectralStart(), colour.spectralInterval(), colour.coordinates()};
}

Observer observerFromDegrees(int degrees)
{
    if (degrees == 2) {
        return Observer::Cie1931;
    }
    if (degrees == 10) {
        return Observer::Cie1964;
    }
    core::fail(PR_BAD_PARAMETER, "the observer is 2 or 10 degrees, not " + std::to_string(degrees));
}

StandardIlluminant lightFromName(const char* name)
{
    // A string_view must not be built from a null pointer, so this comes before the lookup.
    if (!name) {
        core::fail(PR_WRONG_ILLUMINANT, "no illuminant named");
    }
    if (const auto light = illuminantFromShortName(name)) {
        return *light;
    }
    core::fail(PR_WRONG_ILLUMINANT, std::string("unknown illuminant \"") + name + "\"");
}

void requirePositiveFactors(double a, double b, double c)
{
    // Written as negated comparisons so that NaN is refused too.
    if (!(a > 0.0) || !(b > 0.0) || !(c > 0.0)) {
        core::fail(PR_BAD_PARAMETER, "weighting factors must be positive");
    }
}

} // namespace quarzel::maths
