#pragma once

#include <vector>

namespace quarzel::chart {

// One device value per patch: CMYK (and extra inks) in percent, RGB 0-255.
using DeviceValues = std::vector<std::vector<double>>;

// A fixed set of KcChartCreate (0-12); the generated sets hold inkLimit
// (percent of total coverage). Throws 27 for an unknown type.
DeviceValues fixedPatchSet(int type, int inkLimit);

// Device values through the inverse of measured per-channel curves: each
// curve is a list of (device percent, normalised response 0-1) points, rising.
using ChannelCurve = std::vector<std::pair<double, double>>;

// A variable set: channels 3 (RGB) or 4 + extra inks, patchCount patches; the
// curves, when given, shape every value before the ink limit is checked.
DeviceValues variablePatchSet(int channels, bool rgb, int inkLimit, int darkLight, int patchCount,
                              const std::vector<ChannelCurve>& curves = {});

// Paper white, then per channel steps - 1 values up to 100 %.
DeviceValues linearizationRamps(int channels, bool rgb, int steps);

// The device value whose measured response is percent / 100.
double inverseCurve(const ChannelCurve& curve, double percent);

} // namespace quarzel::chart
