#pragma once

#include <QString>

namespace quarzel::display {

// The profile recorded for a display; for a display without one, an sRGB
// profile kept in the process's private temporary folder, with `assigned`
// false. Throws core::Error 76 when neither can be had.
QString displayProfilePath(int monitorIndex, bool* assigned);

// Copies the profile into the user's profile folder and records it as the
// display's profile. Throws 75 when it cannot.
void installDisplayProfile(const QString& profilePath, int displayId);

} // namespace quarzel::display
