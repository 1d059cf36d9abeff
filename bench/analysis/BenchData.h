#pragma once

// The compared data of the analysis benches: 1617 patches with CMYK targets, a place on one chart
// page and a 36-value spectrum, dimmed by shift; and the median of the runs.
#include "colour/CmykColorValue.h"
#include "colour/Patch.h"
#include "colour/SpectralColorValue.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

constexpr int kPatches = 1617;
constexpr int kRuns = 5;

inline KcCT::PatchList_t dataSet(double shift)
{
    KcCT::PatchList_t list;
    list.reserve(kPatches);
    for (int i = 0; i < kPatches; ++i) {
        KcCT::Patch patch;
        patch.setTargetColor(KcCT::CmykColorValue(QVector<double>{
            double(i % 11) * 10, double(i / 11 % 11) * 10, double(i / 121 % 11) * 10, double(i % 4) * 20}));
        patch.location().setPage(1);
        patch.location().setRow(i / 49);
        patch.location().setColumn(i % 49);
        QVector<double> spectrum;
        for (int w = 0; w < 36; ++w)
            spectrum.append(0.05 + 0.85 * (0.5 + 0.5 * std::sin(0.17 * w + 0.31 * i)) * (1.0 - shift));
        patch.addMeasurement(KcCT::kIlluminationM2, new KcCT::SpectralColorValue(spectrum, 1));
        list.append(patch);
    }
    return list;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace bench
