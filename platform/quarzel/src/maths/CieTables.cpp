/*
 * Holds the spectral data as constant arrays filled from include files and hands each out as a
 * shared table. An accessor wraps its array on the first call and returns the same object from
 * then on. Lookups between rows are interpolated linearly, and those outside the table give zero.
 */
#include "QuarzelCieTables.h"

#include <algorithm>
#include <cmath>

namespace quarzel::cie {

namespace {

constexpr double kObserver1931[][4] = {
#include "cie1931_2deg.inc"
};
constexpr double kObserver1964[][4] = {
#include "cie1964_10deg.inc"
};
constexpr double kDaylightBasis[][4] = {
#include "daylight_basis.inc"
};
constexpr double kIlluminantC[][2] = {
#include "illuminant_c.inc"
};
constexpr double kFluorescent[][13] = {
#include "fluorescent_f1_f12.inc"
};
constexpr double kTestColourSamples[][15] = {
#include "test_colour_samples.inc"
};
constexpr double kIsoDensities[][16] = {
#include "iso5_3_densities.inc"
};

template <std::size_t Rows, std::size_t Width> SpectralTable tableOf(const double (&rows)[Rows][Width])
{
    // The first number of a row is not counted as a value column: rows of 15 numbers make a table
    // of 14 columns.
    return SpectralTable(&rows[0][0], int(Rows), int(Width) - 1);
}

} // namespace

double SpectralTable::at(double nanometres, int column) const noexcept
{
    const double position = (nanometres - firstWavelength()) / interval();
    // The tolerance keeps a wavelength that rounding puts a hair outside the first or last row
    // from reading as zero.
    if (position < -1e-9 || position > rowCount_ - 1 + 1e-9) {
        return 0.0;
    }
    const int below = std::min(int(std::floor(position + 1e-9)), rowCount_ - 1);
    const double fraction = position - below;
    // The last row has no successor to blend with, so it must return here.
    if (below == rowCount_ - 1 || fraction < 1e-9) {
        return value(below, column);
    }
    // With rows every 5 nm from 380, 383 nm lies at position 0.6 and takes 0.4 of the first row
    // and 0.6 of the second.
    return value(below, column) * (1.0 - fraction) + value(below + 1, column) * fraction;
}

const SpectralTable& observer1931()
{
    static const SpectralTable table = tableOf(kObserver1931);
    return table;
}

const SpectralTable& observer1964()
{
    static const SpectralTable table = tableOf(kObserver1964);
    return table;
}

const SpectralTable& daylightBasis()
{
    static const SpectralTable table = tableOf(kDaylightBasis);
    return table;
}

const SpectralTable& illuminantC()
{
    static const SpectralTable table = tableOf(kIlluminantC);
    return table;
}

const SpectralTable& fluorescentIlluminants()
{
    static const SpectralTable table = tableOf(kFluorescent);
    return table;
}

const SpectralTable& testColourSamples()
{
    static const SpectralTable table = tableOf(kTestColourSamples);
    return table;
}

const SpectralTable& isoDensityWeights()
{
    static const SpectralTable table = tableOf(kIsoDensities);
    return table;
}

} // namespace quarzel::cie
