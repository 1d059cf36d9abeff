/*
 * Computes optical densities by averaging a reflectance spectrum under a filter's weights and
 * taking the negative logarithm. The status selects a starting column in the ISO weight table, and
 * each channel is then summed independently from its own column.
 */
#include "maths/Density.h"

#include "KcStatus.h"
#include "QuarzelCieTables.h"
#include "core/Error.h"

#include <cmath>
#include <limits>

namespace quarzel::maths {

namespace {

// First column of the status in the weight table (blue, green, red follow).
int firstColumn(DensityStatus status)
{
    // The mapping is spelled out because the table's columns are not in the order of the
    // enumerators: E comes directly after A here.
    switch (status) {
    case DensityStatus::StatusA:
        return 0;
    case DensityStatus::StatusE:
        return 3;
    case DensityStatus::StatusM:
        return 6;
    case DensityStatus::StatusT:
        return 9;
    case DensityStatus::Type1:
        return 12;
    case DensityStatus::Type2:
        return 13;
    case DensityStatus::Visual:
        return 14;
    case DensityStatus::StatusI:
        break;
    }
    core::fail(PR_NOT_IMPLEMENTED,
               "status I densities are not available: the engine holds no status I table");
}

double channelDensity(const cie::SpectralTable& weights, int column, const Spectrum& reflectance)
{
    double weighted = 0.0;
    double total = 0.0;
    for (int i = 0; i < reflectance.count(); ++i) {
        // The spectrum's spacing is common to both sums and cancels in their ratio.
        const double pi = weights.at(reflectance.wavelength(i), column);
        weighted += pi * reflectance.values[i];
        total += pi;
    }
    if (!(total > 0.0)) {
        core::fail(PR_COLOR_CALCULATION_ERROR, "the spectrum's range lies outside the density filter");
    }
    // Zero or negative light has no usable logarithm.
    if (!(weighted > 0.0)) {
        return std::numeric_limits<double>::infinity();
    }
    // A weighted mean reflectance of 0.1 gives density 1, and 0.5 gives about 0.301.
    return -std::log10(weighted / total);
}

} // namespace

Vec3 density(DensityStatus status, const Spectrum& reflectance)
{
    const cie::SpectralTable& weights = cie::isoDensityWeights();
    const int column = firstColumn(status);
    // These have one column each, so stepping on to column + 1 would read another filter: after
    // type 1 comes type 2.
    const bool single =
        status == DensityStatus::Visual || status == DensityStatus::Type1 || status == DensityStatus::Type2;
    if (single) {
        const double d = channelDensity(weights, column, reflectance);
        return {d, d, d};
    }
    return {channelDensity(weights, column, reflectance), channelDensity(weights, column + 1, reflectance),
            channelDensity(weights, column + 2, reflectance)};
}

} // namespace quarzel::maths
