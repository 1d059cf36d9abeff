#pragma once

#include "core/Object.h"

namespace quarzel::printer {

// The highest total ink coverage a separation may put down, in percent of one
// solid ink, for a device colour space.
class InkLimit : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("ilim");

    // Throws 19 for a colour space without inks, 48 for a limit outside 100
    // to 100 times the channel count.
    InkLimit(int colorSpace, int percent);

    int colorSpace() const { return colorSpace_; }
    int percent() const { return percent_; }

    // Device channels of an engine colour space; 0 when it has no inks.
    static int channelCount(int colorSpace);

private:
    int colorSpace_;
    int percent_;
};

} // namespace quarzel::printer
