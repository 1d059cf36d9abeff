/*
 * Ties an ink limit to its colour space at construction, refusing a space without device channels
 * or a percentage its channels cannot reach.
 */
#include "printer/InkLimit.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/ColorSpaces.h"
#include "core/Error.h"

#include <string>

namespace quarzel::printer {

InkLimit::InkLimit(int colorSpace, int percent)
    : core::Object(kKind), colorSpace_(colorSpace), percent_(percent)
{
    const int channels = channelCount(colorSpace);
    if (channels == 0) {
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "an ink limit needs a device colour space");
    }
    // Both ends are allowed: four channels take 100 to 400, one channel only 100.
    if (percent < 100 || percent > 100 * channels) {
        core::fail(PR_OUT_OF_RANGE, "ink limit must lie in 100 to " + std::to_string(100 * channels));
    }
}

int InkLimit::channelCount(int colorSpace)
{
    return core::colorspaces::deviceChannelCount(colorSpace);
}

} // namespace quarzel::printer
