/*
 * Holds the target colour space; a number out of range throws before the stored one is changed.
 */
#include "display/MatchingParams.h"

#include "KcStatus.h"
#include "core/Error.h"

namespace quarzel::display {

void MatchingParams::setRgbColorSpace(int space)
{
    if (space < 0 || space > kNativeSpace) {
        core::fail(PR_OUT_OF_RANGE, "RGB colour spaces of display matching are 0 to 6");
    }
    space_ = space;
}

} // namespace quarzel::display
