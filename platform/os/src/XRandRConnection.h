#pragma once

#include "os/DisplayRecord.h"
#include "os/GammaRamp.h"

#include <QMutex>
#include <QVector>

// The layer's own connection to the X server, for the display list and the
// video-card tables through RandR. Opened once, when the application runs on
// xcb and the server answers with RandR 1.2 or later; Xlib calls are
// serialised by one lock, so any thread may use it.
class XRandRConnection
{
public:
    // Null when there is no usable X server.
    static XRandRConnection* shared();

    // Connected outputs with an active CRTC, numbered from 0 in the server's order.
    QVector<os::DisplayRecord> outputs();
    // The ramp is resampled to the CRTC's table size.
    bool setGamma(int displayId, const os::GammaRamp& ramp);
    os::GammaRamp gamma(int displayId);

private:
    explicit XRandRConnection(void* display);
    unsigned long crtcOf(int displayId);

    void* m_display;
    QMutex m_lock;
};
