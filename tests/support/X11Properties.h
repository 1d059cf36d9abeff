/*
 * Reads a window property over a connection of its own, so only what has reached the X server is
 * seen; window 0 means the root window, and failure gives an empty array.
 */
#pragma once

#include <QByteArray>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// A property as another program on the display reads it.
inline QByteArray readProperty(unsigned long window, const char* name, int* format)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return QByteArray();
    }
    if (!window) {
        window = DefaultRootWindow(display);
    }
    Atom type = None;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False,
                           AnyPropertyType, &type, format, &count, &remaining, &data) == Success &&
        data) {
        // Xlib returns 32-bit items as C longs: on 64-bit Linux two items give 16 bytes.
        const int unit = *format == 32 ? int(sizeof(long)) : *format / 8;
        value = QByteArray(reinterpret_cast<const char*>(data), int(count) * unit);
    }
    if (data) {
        XFree(data);
    }
    XCloseDisplay(display);
    return value;
}
