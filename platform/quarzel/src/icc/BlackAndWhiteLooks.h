#pragma once

#include <QString>

namespace quarzel::icc {

// The looks a black-and-white print can take: abstract L*a*b* profiles that
// drop the colour of the image and give its grey a tone of their own.
// "Standard BW.icc" keeps lightness and leaves the grey neutral, "Sepia
// Tone.icc" warms it, "Cold Tone.icc" cools it, "High Contrast.icc" steepens
// the lightness curve around the mid tones. Writes the four looks into a
// folder, each file whole or not at all; answers false with a reason on the
// first failure.
bool writeBlackAndWhiteLooks(const QString& folder, QString* error);

} // namespace quarzel::icc
