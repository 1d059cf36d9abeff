#pragma once

#include <QString>

namespace os {

// Installs display profiles and finds the profile of a display. An installed
// profile is copied into the user's colour-profile folder and remembered for
// its display in the settings store; on an X display it is also announced
// the way colour-aware programs look for it: the root window's _ICC_PROFILE
// (_ICC_PROFILE_n for display n > 0) and the output's _ICC_PROFILE property,
// each holding the profile's bytes.
class DisplayProfiles
{
public:
    // Copies a regular file (never through a symbolic link) under its own
    // file name, written whole or not at all. False, with nothing changed,
    // when the source is not a readable regular file or the copy fails.
    static bool install(int displayId, const QString& profilePath, QString* installedPath = nullptr);
    // The remembered profile of the display while its file exists, else the
    // profile announced on the X display (saved to the private temporary
    // folder), else empty.
    static QString profilePath(int displayId);

private:
    static QString settingsKey(int displayId);
};

} // namespace os
