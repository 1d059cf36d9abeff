#pragma once

#include <vector>

namespace quarzel::maths {

// Equally spaced samples of a spectral quantity, from `start` nm in steps of
// `interval` nm.
struct Spectrum
{
    double start = 380.0;
    double interval = 10.0;
    std::vector<double> values;

    int count() const noexcept { return int(values.size()); }
    double wavelength(int i) const noexcept { return start + i * interval; }
    double end() const noexcept { return wavelength(count() - 1); }
    // Linear interpolation between samples; 0 outside the samples, since a
    // missing end is never extrapolated.
    double at(double nanometres) const noexcept;
    // What an instrument of triangular bandpass `halfWidth` either side
    // reads at `nanometres`: a weighted mean of the samples in reach, so a
    // line between two coarse wavelengths is shared by both, not lost.
    double bandAverage(double nanometres, double halfWidth) const noexcept;
};

// The wavelengths a spectral sum runs over: the data's own samples.
struct SpectralGrid
{
    double start = 380.0;
    double interval = 10.0;
    int count = 36;

    double wavelength(int i) const noexcept { return start + i * interval; }
    bool operator==(const SpectralGrid& o) const noexcept
    {
        return start == o.start && interval == o.interval && count == o.count;
    }
};

// 36 values cover 380-730 nm and 31 values 400-700 nm, both at 10 nm; any
// other count needs its range. Throws PR_WRONG_NUM_SPECTRALS.
SpectralGrid defaultGrid(int count);

} // namespace quarzel::maths
