/*
 * Reduces spectra to XYZ by summing them against the colour-matching functions. For reflectances,
 * TristimulusWeights folds illuminant, observer and normalisation into one weight per sample, so
 * applying it is three dot products. Ready-made weights come from two process-wide stores: a fixed
 * D50 pair and a mutex-guarded list that hands out shared pointers. Emission spectra skip the
 * illuminant and keep their absolute scale.
 */
#include "maths/Colorimetry.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace quarzel::maths {

namespace {

Vec3 matching(const cie::SpectralTable& cmf, double nanometres) noexcept
{
    return {cmf.at(nanometres, 0), cmf.at(nanometres, 1), cmf.at(nanometres, 2)};
}

} // namespace

// The size is clamped at zero because members are initialised before the body checks the grid; a
// negative count cast to size_t would ask for an enormous vector.
TristimulusWeights::TristimulusWeights(const Spectrum& illuminant, Observer observer,
                                       const SpectralGrid& grid)
    : grid_(grid), weights_(std::size_t(std::max(grid.count, 0)))
{
    if (grid.count < 1 || !(grid.interval > 0.0)) {
        core::fail(PR_WRONG_NUM_SPECTRALS, "a spectral sum needs at least one value and a positive interval");
    }
    // The sum of CIE 15 (§7.2): illuminant and colour-matching functions
    // taken at the data's own wavelengths, each weight S(λᵢ)·x̄(λᵢ). At 5 nm
    // and coarser these are rows of the tables themselves; data at a finer
    // interval read the 5 nm tables interpolated linearly, as CIE 15 allows.
    const cie::SpectralTable& cmf = colourMatching(observer);
    for (int i = 0; i < grid.count; ++i) {
        const double lambda = grid.wavelength(i);
        weights_[std::size_t(i)] = scaled(matching(cmf, lambda), illuminant.at(lambda));
    }
    double ySum = 0.0;
    for (const Vec3& w : weights_) {
        ySum += w[1];
    }
    if (!(ySum > 0.0)) {
        core::fail(PR_COLOR_CALCULATION_ERROR,
                   "the illuminant has no visible power over the spectrum's range");
    }
    // The grid's interval would multiply both the sums and ySum, so it cancels and is left out. A
    // ySum of 2000, for example, gives k = 0.05.
    const double k = 100.0 / ySum;
    for (Vec3& w : weights_) {
        w = scaled(w, k);
        for (int c = 0; c < 3; ++c) {
            white_[c] += w[c];
        }
    }
}

// Reads exactly grid_.count values and has no length to check against, so the caller must match
// the array to the grid.
Vec3 TristimulusWeights::apply(const double* values) const noexcept
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    for (int i = 0; i < grid_.count; ++i) {
        x += weights_[i][0] * values[i];
        y += weights_[i][1] * values[i];
        z += weights_[i][2] * values[i];
    }
    return {x, y, z};
}

const TristimulusWeights& d50Weights(int count)
{
    // Both sets are built on the first call, whichever count it asks for; initialisation of
    // function statics is thread-safe.
    static const TristimulusWeights w36(standardSpectrum(StandardIlluminant::D50), Observer::Cie1931,
                                        defaultGrid(36));
    static const TristimulusWeights w31(standardSpectrum(StandardIlluminant::D50), Observer::Cie1931,
                                        defaultGrid(31));
    if (count == 36) {
        return w36;
    }
    if (count == 31) {
        return w31;
    }
    defaultGrid(count);
    return w36;
}

std::shared_ptr<const TristimulusWeights> standardWeights(StandardIlluminant illuminant, Observer observer,
                                                          const SpectralGrid& grid)
{
    struct Entry
    {
        StandardIlluminant illuminant;
        Observer observer;
        SpectralGrid grid;
        std::shared_ptr<const TristimulusWeights> weights;
    };
    // Callers use a handful of ranges; past this many the cache stops
    // growing and further combinations are computed each time.
    constexpr std::size_t kMaximumEntries = 64;
    static std::mutex mutex;
    static std::vector<Entry> cache;
    {
        // The lock covers only the search, so building a new set does not hold up other threads.
        std::lock_guard<std::mutex> lock(mutex);
        for (const Entry& e : cache) {
            if (e.illuminant == illuminant && e.observer == observer && e.grid == grid) {
                return e.weights;
            }
        }
    }
    auto made = std::make_shared<const TristimulusWeights>(standardSpectrum(illuminant), observer, grid);
    std::lock_guard<std::mutex> lock(mutex);
    // Two threads that missed the same combination may both add it; the entries hold equal weights
    // and the search returns the first. Entries are not removed, and a set left out of a full
    // cache lives as long as its callers hold it.
    if (cache.size() < kMaximumEntries) {
        cache.push_back({illuminant, observer, grid, made});
    }
    return made;
}

Vec3 emissiveXyz(const double* values, const SpectralGrid& grid, Observer observer) noexcept
{
    const cie::SpectralTable& cmf = colourMatching(observer);
    Vec3 xyz{};
    for (int i = 0; i < grid.count; ++i) {
        const Vec3 m = matching(cmf, grid.wavelength(i));
        for (int c = 0; c < 3; ++c) {
            xyz[c] += m[c] * values[i];
        }
    }
    // The interval stays in here because nothing normalises the sum: a 10 nm grid multiplies by
    // 6830, and the same values on a 5 nm grid by half that.
    return scaled(xyz, kLuminousEfficacy * grid.interval);
}

Vec3 illuminantWhite(const Spectrum& illuminant, Observer observer)
{
    const cie::SpectralTable& cmf = colourMatching(observer);
    // The finer of the two spacings is used so that neither table is sampled more coarsely than it
    // is stored.
    const double interval = std::min(cmf.interval(), illuminant.interval);
    // Rounding keeps the last point when the division lands just below a whole number; a range of
    // 470 nm at 5 nm gives 94 steps and 95 points.
    const int count = int(std::lround((cmf.lastWavelength() - cmf.firstWavelength()) / interval)) + 1;
    const SpectralGrid grid{cmf.firstWavelength(), interval, count};
    return TristimulusWeights(illuminant, observer, grid).white();
}

} // namespace quarzel::maths
