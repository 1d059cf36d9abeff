#pragma once

#include <QString>

namespace quarzel::icc {

// Converts an image file from its embedded profile to a destination profile
// and writes it in its own format with that profile embedded. Throws
// core::Error: the errors of ImageFile, 100 for an image without an embedded
// profile, 19 when the destination's colour space does not fit the format.
void transformImage(const QString& imagePath, const QString& profilePath, const QString& outputPath);
// The same on `workers` threads (0: one per core).
void transformImageOn(const QString& imagePath, const QString& profilePath, const QString& outputPath,
                      int workers);

// Writes the embedded profile whole or not at all; throws 100 without one.
void extractProfile(const QString& imagePath, const QString& profilePath);

} // namespace quarzel::icc
