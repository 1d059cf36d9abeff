#pragma once

class QWindow;

namespace os {

// The desktop compositor around display measurements. There is no global
// switch on this system: a full-screen patch window asks the compositor to
// leave it alone (_NET_WM_BYPASS_COMPOSITOR), so patches reach the display
// unchanged, and the program never waits for a compositor to turn off.
class Compositor
{
public:
    static bool isCompositionEnabled() { return false; }
    // True when the hint was set; false away from X or for a window that is
    // not created yet.
    static bool bypassFor(QWindow* window);
};

} // namespace os
