/*
 * Sets a window's compositor bypass hint over the shared X11 connection.
 */
#include "os/Compositor.h"

#include <QWindow>

#ifdef TINTORRA_OS_HAS_XRANDR
#include "X11Connection.h"
#endif

namespace os {

bool Compositor::bypassFor(QWindow* window)
{
#ifdef TINTORRA_OS_HAS_XRANDR
    X11Connection* x = X11Connection::shared();
    // winId() would create a missing native window, so handle() is tested first.
    if (x && window && window->handle()) {
        return x->setWindowCardinal(window->winId(), "_NET_WM_BYPASS_COMPOSITOR", 1);
    }
#endif
    return false;
}

} // namespace os
