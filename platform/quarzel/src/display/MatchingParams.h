#pragma once

#include "core/Object.h"

namespace quarzel::display {

// The target of matching a display to a standard RGB colour space: which
// space (0 sRGB, 1 Adobe RGB, 2 Rec. 709, 3 Rec. 601, 4 SMPTE-C, 5 DCI-P3,
// 6 the display's native space).
class MatchingParams : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("dmpa");
    static constexpr int kNativeSpace = 6;

    MatchingParams() : Object(kKind) {}

    int rgbColorSpace() const noexcept { return space_; }
    // Throws core::Error 48 outside 0 to 6.
    void setRgbColorSpace(int space);

private:
    int space_ = 0;
};

} // namespace quarzel::display
