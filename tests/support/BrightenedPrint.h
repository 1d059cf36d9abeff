#pragma once

#include "colour/CmykColorValue.h"
#include "colour/Patch.h"
#include "colour/SpectralColorValue.h"

#include <QVector>

#include <cmath>

// Printed CMYK patches on a paper with optical brighteners, measured with UV
// (M0) and without (M2), for the tests of the brightener workflow.
namespace brightenedprint {

constexpr int kM0 = 0;
constexpr int kM2 = 2;
constexpr int kBands = 36; // 380 to 730 nm

inline double band(int i, double centre, double width)
{
    return std::exp(-std::pow((380.0 + 10.0 * i - centre) / width, 2.0));
}

// A printed patch as a spectrum: each ink absorbs its band in proportion to
// its amount, over a paper whose brightener glows at 440 nm under UV (M0
// only) where the inks leave it uncovered.
inline QVector<double> printedSpectrum(const QVector<double>& cmyk, bool uv)
{
    QVector<double> r(kBands);
    double cover = 1.0;
    for (double ink : cmyk)
        cover *= 1.0 - 0.9 * ink / 100.0;
    for (int i = 0; i < kBands; ++i) {
        double v = 0.85 + 0.03 * i / double(kBands);
        v *= 1.0 - 0.85 * cmyk[0] / 100.0 * band(i, 640.0, 60.0);
        v *= 1.0 - 0.85 * cmyk[1] / 100.0 * band(i, 540.0, 45.0);
        v *= 1.0 - 0.9 * cmyk[2] / 100.0 * band(i, 440.0, 50.0);
        v *= 1.0 - 0.92 * cmyk[3] / 100.0;
        if (uv)
            v += 0.12 * cover * band(i, 440.0, 15.0);
        r[i] = v;
    }
    return r;
}

inline KcCT::Patch spectralPatch(const QVector<double>& cmyk)
{
    KcCT::Patch patch;
    patch.addTargetColor(KcCT::CmykColorValue(cmyk));
    patch.addMeasurement(kM0, new KcCT::SpectralColorValue(printedSpectrum(cmyk, true), 1));
    patch.addMeasurement(kM2, new KcCT::SpectralColorValue(printedSpectrum(cmyk, false), 1));
    return patch;
}

// The 4-level CMYK grid, paper white first.
inline KcCT::PatchList_t gridPatches()
{
    KcCT::PatchList_t patches;
    for (int i = 0; i < 256; ++i)
        patches.append(spectralPatch(
            {100.0 / 3 * (i / 64), 100.0 / 3 * (i / 16 % 4), 100.0 / 3 * (i / 4 % 4), 100.0 / 3 * (i % 4)}));
    return patches;
}

} // namespace brightenedprint
