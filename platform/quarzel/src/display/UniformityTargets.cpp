/*
 * Turns a step and a count into descending greys.
 */
#include "display/UniformityTargets.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <cmath>

namespace quarzel::display {

std::vector<maths::Vec3> uniformityTargets(int stepPercent, int levels)
{
    // White takes no step, so 5 levels of 25 % are accepted, giving 255, 191, 128, 64 and 0, while
    // 6 are refused.
    if (stepPercent < 1 || stepPercent > 100 || levels < 1 || (levels - 1) * stepPercent > 100) {
        core::fail(PR_BAD_PARAMETER, "the uniformity steps must stay between white and black");
    }
    std::vector<maths::Vec3> greys;
    for (int k = 0; k < levels; ++k) {
        const double level = std::round(255.0 * (100 - k * stepPercent) / 100.0);
        greys.push_back({level, level, level});
    }
    return greys;
}

} // namespace quarzel::display
