#pragma once

#include "os/DisplayRecord.h"
#include "os/GammaRamp.h"

#include <QMutex>
#include <QVector>

// The layer's own connection to the X server: the display list and the
// video-card tables through RandR, and the properties that tell other
// programs about display profiles and full-screen windows. Opened once, when the application runs on
// xcb and the server answers with RandR 1.2 or later; Xlib calls are
// serialised by one lock, so any thread may use it.
class X11Connection
{
public:
    // Null when there is no usable X server.
    static X11Connection* shared();

    // Connected outputs with an active CRTC, numbered from 0 in the server's order.
    QVector<os::DisplayRecord> outputs();
    // The ramp is resampled to the CRTC's table size.
    bool setGamma(int displayId, const os::GammaRamp& ramp);
    os::GammaRamp gamma(int displayId);

    // Byte properties (CARDINAL, format 8) of the root window and of an
    // output; an empty value deletes the property.
    bool setRootBytes(const QByteArray& name, const QByteArray& value);
    QByteArray rootBytes(const QByteArray& name);
    bool setOutputBytes(int displayId, const QByteArray& name, const QByteArray& value);
    // A 32-bit CARDINAL property of any window, such as a full-screen patch window.
    bool setWindowCardinal(unsigned long window, const QByteArray& name, quint32 value);
    // Restarts the server's idle count, as user input would.
    void resetScreenSaver();

private:
    explicit X11Connection(void* display);
    os::DisplayRecord recordOf(int displayId);

    void* m_display;
    QMutex m_lock;
};
