#pragma once

#include "core/Color.h"
#include "core/Ref.h"

#include <QString>

#include <vector>

namespace quarzel::printer {

// Device colours that refine a printer profile where its colorimetric
// forward table is least well determined: a dense device grid mapped to
// L*a*b*, thinned by farthest-point sampling weighted by how much the table
// bends, starting from paper white and the solids. Same input, same output.
class OptimizedTarget
{
public:
    // Largest target the sampling takes on.
    static constexpr int kMaximumCount = 5000;
    // Chroma at or below which a colour counts as neutral.
    static constexpr double kNeutralChroma = 5.0;

    // `count` new colours in the profile's device space (RGB 0-255, inks
    // 0-100). With neutralPercent >= 0, at least that share of them lies
    // within kNeutralChroma of the neutral axis as the profile predicts.
    // Throws core::Error: the profile errors of opening it, 19 for a profile
    // without a device space of 3 to 8 channels, 27 or 48 for a bad count
    // or share.
    static std::vector<core::Ref<core::Color>> fromProfile(const QString& path, int count,
                                                           double neutralPercent = -1.0);

    // How far each node's L*a*b* (3 values per node of a grid of `steps` per
    // channel, the first channel fastest) lies from the middle of its two
    // neighbours along each channel: where the table bends, interpolating
    // between measured nodes is least trustworthy. Answers 1 plus the bend
    // relative to the mean bend, at most 3; all 1 for a table without bends.
    static std::vector<double> bendWeights(const std::vector<double>& lab, int channels, int steps);

    // The colorimetric forward table sampled on a device grid of 9 steps per
    // channel for 3 and 4 channels, 5 for more, each channel's steps where
    // the table's input curve reaches even steps of its grid (evenly spread
    // without such curves): device colours and their L*a*b*, pair by pair.
    static void sampleForwardTable(const QString& path, std::vector<core::Ref<core::Color>>& targets,
                                   std::vector<core::Ref<core::Color>>& measured);
};

} // namespace quarzel::printer
