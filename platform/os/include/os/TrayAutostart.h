#pragma once

#include <QString>

namespace os {

// Starting the tray program when the user logs on: a desktop entry in the
// user's autostart folder (~/.config/autostart/TintorraTray.desktop), which
// every freedesktop session reads.
class TrayAutostart
{
public:
    static QString entryPath();
    // Writes the entry for the program (whole or not at all) or removes it.
    static bool setEnabled(bool enabled, const QString& trayProgram);
    static bool isEnabled();
};

} // namespace os
