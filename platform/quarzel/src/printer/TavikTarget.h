#pragma once

#include "core/Color.h"
#include "core/Ref.h"
#include "printer/BlackGeneration.h"

#include <vector>

namespace quarzel::printer {

// The second chart of the two-chart printer workflows. The first chart is
// small, so instead of sampling a profile the chart itself is fitted and the
// fit inverted at fixed colour aims spread over the colour space: the second
// chart then lands where this printer actually reaches.
class TavikTarget
{
public:
    static constexpr int kCorrectionCount = 300;
    static constexpr int kMinimumPatches = 20;

    // The aims as D50 L*a*b*, ordered so that every leading part spreads.
    static std::vector<core::Ref<core::Color>> correctionValues();

    // Device colours (CMYK 0-100 or RGB 0-255 like the targets) for the first
    // targets.size() aims. Throws core::Error (27 bad counts, 13 bad kind, 19
    // a chart whose colour space does not fit the kind, the measured-chart
    // statuses of the printer build).
    static std::vector<core::Ref<core::Color>> create(int kind, const std::vector<core::Color*>& aims,
                                                      const std::vector<core::Color*>& targets,
                                                      const std::vector<core::Color*>& measurements,
                                                      BlackGeneration* blackGeneration);
};

} // namespace quarzel::printer
