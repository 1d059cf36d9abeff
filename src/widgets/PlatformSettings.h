#pragma once

#include <QSettings>
#include <memory>

// The per-user settings store that the program shares with its tray program, named by the application's
// organisation and application names.
namespace PlatformSettings {

std::unique_ptr<QSettings> open();

} // namespace PlatformSettings
