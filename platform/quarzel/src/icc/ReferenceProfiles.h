#pragma once

#include <QString>
#include <QStringList>

namespace quarzel::icc {

// Writes the program's reference profiles into a folder: "XYZ-Profile.icc",
// "Lab-Profile.icm", "sRGB-Profile.icc" (the standard XYZ, D50 Lab v4 and sRGB
// profiles) and "CMYK-Profile.icc", "CMYK_1-Profile.icc" to "CMYK_4-Profile.icc"
// (output profiles of the reference printer with 4 to 8 inks), and
// "Corvane_LinearProfile.icc" (a display with sRGB primaries and linear
// curves). Each file is
// written whole or not at all. Answers false with a reason on the first failure.
bool writeReferenceProfiles(const QString& folder, QString* error);

QStringList referenceProfileNames();

// Saves one of the program's own profiles whole or not at all; false with a
// reason otherwise.
bool saveReferenceProfile(void* profile, const QString& path, QString* error);

} // namespace quarzel::icc
