#pragma once

namespace KcCT {

// Wavelengths of a spectrum: count points from start in steps of interval.
struct SpectralRange
{
    SpectralRange() = default;
    SpectralRange(int count, double start, double interval)
        : count(count), start(start), interval(interval), end((count - 1) * interval + start)
    {
    }

    double count = 36.0;
    double start = 380.0;
    double interval = 10.0;
    double end = 730.0;
};

} // namespace KcCT
