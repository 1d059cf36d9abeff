/*
 * Reads values out of sampled spectra, by interpolation or by a triangular band, and assigns the
 * default grid to a bare sample count. Both readings answer 0 where no sample applies.
 */
#include "maths/Spectrum.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quarzel::maths {

double Spectrum::at(double nanometres) const noexcept
{
    if (values.empty() || interval <= 0.0) {
        return 0.0;
    }
    const double position = (nanometres - start) / interval;
    const int last = count() - 1;
    // The tolerance, in steps, keeps a wavelength on an end sample from being lost to rounding.
    if (position < -1e-9 || position > last + 1e-9) {
        return 0.0;
    }
    const int below = std::clamp(int(std::floor(position + 1e-9)), 0, last);
    const double fraction = position - below;
    // Returning at the last sample also keeps below + 1 inside the vector. Otherwise 384 nm on a
    // 380 nm, 10 nm grid gives 0.6 of sample 0 plus 0.4 of sample 1.
    if (below == last || fraction < 1e-9) {
        return values[below];
    }
    return values[below] * (1.0 - fraction) + values[below + 1] * fraction;
}

double Spectrum::bandAverage(double nanometres, double halfWidth) const noexcept
{
    double weighted = 0.0;
    double total = 0.0;
    for (int i = 0; i < count(); ++i) {
        // With halfWidth 10 at 546 nm, the samples at 540 and 550 weigh 0.4 and 0.6.
        const double w = 1.0 - std::fabs(wavelength(i) - nanometres) / halfWidth;
        if (w > 0.0) {
            weighted += w * values[i];
            total += w;
        }
    }
    return total > 0.0 ? weighted / total : 0.0;
}

SpectralGrid defaultGrid(int count)
{
    if (count == 36) {
        return {380.0, 10.0, 36};
    }
    if (count == 31) {
        return {400.0, 10.0, 31};
    }
    core::fail(PR_WRONG_NUM_SPECTRALS,
               "a spectrum of " + std::to_string(count) +
                   " values needs its wavelength range (31 and 36 values have theirs)");
}

} // namespace quarzel::maths
