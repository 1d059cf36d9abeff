#pragma once

#include <QString>

#include <array>
#include <vector>

namespace quarzel::icc {

// The `count` dominant colours of an image file as D50 L*a*b*, the most
// frequent first: the pixels of a thumbnail of at most 256 pixels on its
// long side go to L*a*b* through the embedded profile (sRGB without one),
// median cut (Heckbert 1982) seeds k-means (Lloyd) with k = count, and the
// clusters are ordered by size. Deterministic. Throws the errors of
// ImageFile and 27 for a count below 1.
std::vector<std::array<double, 3>> dominantColors(const QString& imagePath, int count);

// The count the next extraction on this thread uses when the caller gives none.
void setMaximumColorCount(int count);
int maximumColorCount();

} // namespace quarzel::icc
