#pragma once

#include <optional>

namespace quarzel::core {

// Coordinate counts of the colour spaces an engine colour can hold.
namespace colorspaces {

// The usual count of a space (36 for spectra), or none for a space the engine
// does not hold.
std::optional<int> coordinateCount(int space);

bool isSpectral(int space);

// Channels of a device colour space (grey, RGB, CMY, CMYK and CMYK with one
// to four extra inks); 0 for every other space.
int deviceChannelCount(int space);

// Throws PR_COLORSPACE_NOTSUPPORTED for an unknown space and
// PR_NUM_COORDS_MISMATCH for a count that does not fit it.
void checkCoordinateCount(int space, int count);

// Where a spectrum of count values starts when nobody said: 400 nm for the
// 31-value form, else 380 nm; always in 10 nm steps.
double defaultSpectralStart(int count);
constexpr double kDefaultSpectralInterval = 10.0;

} // namespace colorspaces
} // namespace quarzel::core
