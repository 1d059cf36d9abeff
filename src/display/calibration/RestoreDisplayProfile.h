#pragma once

#include <QString>

// Puts a display back into a known state: restores the monitor settings
// saved before the run (original) or after it, then installs and activates
// the profile and loads its video-card table. True when no error text was
// gathered; the texts are appended as they come.
bool restoreOriginalDisplayProfile(const QString& profilePath, int displayIndex, bool original,
                                   QString& errorText);
