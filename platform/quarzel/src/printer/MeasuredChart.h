#pragma once

#include "core/Color.h"
#include "maths/Matrix3.h"
#include "params/PrinterParams.h"

#include <vector>

namespace quarzel::printer {

// A measured printer chart made ready for fitting: device values 0..1 per
// channel (ink amounts; RGB as given, white 1), the media-relative D50 PCS
// L*a*b* of each patch (paper maps to L* 100), and the paper's absolute D50
// XYZ (Y 1) for the media white tag. Replicated device values are averaged.
struct MeasuredChart
{
    int colorSpace = 9;
    int channels = 4;
    std::vector<std::vector<double>> device;
    std::vector<maths::Vec3> lab;
    maths::Vec3 paperXYZ{0.9642, 1.0, 0.8249};
    // The adaptation from the white the patches were measured under to D50
    // (the 'chad' tag): identity for L*a*b* data and D50 light.
    maths::Mat3 adaptation{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

    // The device value of bare paper: no ink, or RGB white.
    std::vector<double> paper() const;
    bool isRgb() const { return colorSpace == 5; }
};

// The patches as read, before replicates are merged: each patch's device
// values 0..1 (channels per patch, one flat table) and its absolute D50 XYZ
// (Y 1), with the adaptation of the last spectrum. A build that keeps its
// patches until later holds these rather than the colours.
struct ChartSamples
{
    int colorSpace = 9;
    int channels = 4;
    std::vector<double> device;
    std::vector<maths::Vec3> xyz;
    maths::Mat3 adaptation{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
};

// Reads the patches, throwing 27 for too few and 19 for a target of another
// colour space. Spectra are taken under the parameters' viewing light (D50
// when none) and adapted to D50 by their adaptation method.
ChartSamples sampleChart(const std::vector<core::Color*>& targets,
                         const std::vector<core::Color*>& measurements, const params::PrinterParams& params);

// Merges and checks read patches, throwing the build statuses: 129 no paper
// patch, 130 and 131 paper darker than other patches, 127 replicates more
// than dE00 5 apart, 128 a degenerate gamut.
MeasuredChart measureChart(const ChartSamples& samples);

// Both steps at once.
MeasuredChart measureChart(const std::vector<core::Color*>& targets,
                           const std::vector<core::Color*>& measurements,
                           const params::PrinterParams& params);

} // namespace quarzel::printer
