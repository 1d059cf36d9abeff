#pragma once

#include <array>

namespace vorqsim {

// The RGB gains (0-100) that move a measured white (x, y) toward a target
// white. The libraries know that a channel's light follows its gain to the
// panel's power, but not the panel's primaries, which they take as those of
// sRGB and correct by measuring again. The channel most in deficit stays at
// full gain, so the monitor keeps as much light as the target allows.
std::array<int, 3> gainsToward(const std::array<int, 3>& gains, double x, double y, double whiteX,
                               double whiteY);

} // namespace vorqsim
