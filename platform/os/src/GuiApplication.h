#pragma once

#include <QString>

// The base of this layer links no GUI library: it asks the running
// application, through Qt's object model, whether it is a GUI one and on
// which windowing system it shows.
namespace os {

bool guiApplicationRunning();
// Empty without a GUI application ("xcb", "wayland", "offscreen" ...).
QString guiPlatformName();

} // namespace os
