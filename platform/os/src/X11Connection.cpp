/*
 * Reads and changes display state over one X connection that the whole process shares. outputs()
 * lists the active monitors through RandR; calls that take a display id look it up afresh with
 * recordOf() and then use the output or CRTC handle of that record. One lock serializes the
 * requests. Calls that change something end in XSync or XFlush, because Xlib otherwise may keep
 * requests in its buffer.
 */
#include "X11Connection.h"

#include "GuiApplication.h"
#include "OsLog.h"
#include "os/EdidInfo.h"

#include <QMutexLocker>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <memory>

namespace {

Display* asDisplay(void* display)
{
    return static_cast<Display*>(display);
}

// These deleters pair each RandR structure with its own free function. unique_ptr skips them for
// null, so a failed query frees nothing.
struct ResourcesDeleter
{
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
struct OutputDeleter
{
    void operator()(XRROutputInfo* output) const { XRRFreeOutputInfo(output); }
};
struct CrtcDeleter
{
    void operator()(XRRCrtcInfo* crtc) const { XRRFreeCrtcInfo(crtc); }
};
struct GammaDeleter
{
    void operator()(XRRCrtcGamma* gamma) const { XRRFreeGamma(gamma); }
};

// A property read hands its bytes over in memory of X's own: they are copied
// out when the read gave 8-bit data whole, and the memory is freed either way.
// Bytes left unread mean the property was longer than asked for; a cut-off
// EDID or profile is worse than none, so it counts as missing.
QByteArray takeByteProperty(int status, int format, unsigned char* data, unsigned long count,
                            unsigned long remaining)
{
    QByteArray bytes;
    // Data of another format is dropped as well, since Xlib hands over 16-bit and 32-bit items as
    // shorts and longs, and count would then not be a number of bytes.
    if (status == Success && format == 8 && data && remaining == 0) {
        bytes = QByteArray(reinterpret_cast<const char*>(data), int(count));
    }
    if (data) {
        XFree(data);
    }
    return bytes;
}

QByteArray readEdid(Display* display, RROutput output)
{
    // True means the atom is not created. If the server does not know the name, no output can
    // carry the property.
    const Atom edidAtom = XInternAtom(display, RR_PROPERTY_RANDR_EDID, True);
    if (edidAtom == None) {
        return QByteArray();
    }
    unsigned char* data = nullptr;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    Atom type = None;
    // Lengths are in 32-bit units: room for a base block and 255 extensions.
    const int status = XRRGetOutputProperty(display, output, edidAtom, 0, 8192, False, False, AnyPropertyType,
                                            &type, &format, &count, &remaining, &data);
    return takeByteProperty(status, format, data, count, remaining);
}

// The refresh rate is the pixel clock divided by the pixels of a full frame, blanking included:
// 148500000 / (2200 * 1125) gives 60 Hz. An unknown mode or zero totals give 0.0.
double refreshOf(const XRRScreenResources* resources, RRMode mode)
{
    for (int i = 0; i < resources->nmode; ++i) {
        const XRRModeInfo& info = resources->modes[i];
        if (info.id == mode && info.hTotal != 0 && info.vTotal != 0) {
            return double(info.dotClock) / (double(info.hTotal) * double(info.vTotal));
        }
    }
    return 0.0;
}

} // namespace

// The first call decides for the rest of the process, a null result included, so it must not come
// before the GUI platform is known. Callers must handle null.
X11Connection* X11Connection::shared()
{
    // Never closed: at process exit the server may be gone already (logout,
    // a test's own server), and Xlib ends the process on a dead connection.
    static X11Connection* const connection = []() -> X11Connection* {
        if (os::guiPlatformName() != QLatin1String("xcb")) {
            return nullptr;
        }
        Display* display = XOpenDisplay(nullptr);
        if (!display) {
            return nullptr;
        }
        int major = 0;
        int minor = 0;
        // Version 1.2 counts as 102 and 2.0 as 200, so this compares major and minor together. The
        // output and CRTC requests used below need at least 1.2.
        if (!XRRQueryVersion(display, &major, &minor) || major * 100 + minor < 102) {
            qCInfo(lcOs) << "The X server has no RandR 1.2; video-card tables stay in memory.";
            XCloseDisplay(display);
            return nullptr;
        }
        return new X11Connection(display);
    }();
    return connection;
}

X11Connection::X11Connection(void* display) : m_display(display) {}

QVector<os::DisplayRecord> X11Connection::outputs()
{
    QMutexLocker locker(&m_lock);
    Display* display = asDisplay(m_display);
    QVector<os::DisplayRecord> displays;
    // The "Current" request returns the configuration the server already holds, without the slow
    // probing of the hardware.
    const std::unique_ptr<XRRScreenResources, ResourcesDeleter> resources(
        XRRGetScreenResourcesCurrent(display, DefaultRootWindow(display)));
    if (!resources) {
        return displays;
    }
    for (int i = 0; i < resources->noutput; ++i) {
        const std::unique_ptr<XRROutputInfo, OutputDeleter> output(
            XRRGetOutputInfo(display, resources.get(), resources->outputs[i]));
        // An output without a CRTC is connected but switched off, so it shows nothing and has no
        // gamma table.
        if (!output || output->connection != RR_Connected || output->crtc == 0) {
            continue;
        }
        const std::unique_ptr<XRRCrtcInfo, CrtcDeleter> crtc(
            XRRGetCrtcInfo(display, resources.get(), output->crtc));
        os::DisplayRecord record;
        // Ids count the listed outputs only: if the first of three is unplugged, the others get 0
        // and 1. An id can therefore mean another monitor after a change of setup.
        record.id = displays.size();
        record.name = QString::fromUtf8(output->name, output->nameLen);
        record.crtc = quint64(output->crtc);
        record.output = quint64(resources->outputs[i]);
        record.edid = readEdid(display, resources->outputs[i]);
        os::EdidInfo info;
        // Without a readable EDID the display is still listed, with serial "0" and no maker or
        // model taken from it.
        if (os::EdidInfo::parse(record.edid, &info)) {
            record.manufacturer = info.manufacturer;
            record.productCode = info.productCode;
            record.serial = info.serial;
            record.model = info.model;
        } else {
            record.serial = QStringLiteral("0");
        }
        // If the CRTC query fails, the record keeps its handles but gets no geometry or refresh
        // rate.
        if (crtc) {
            record.geometry = QRect(crtc->x, crtc->y, int(crtc->width), int(crtc->height));
            record.refreshRate = refreshOf(resources.get(), crtc->mode);
        }
        displays.append(record);
    }
    return displays;
}

// A record without CRTC or output when no display has the id.
os::DisplayRecord X11Connection::recordOf(int displayId)
{
    for (const os::DisplayRecord& record : outputs()) {
        if (record.id == displayId) {
            return record;
        }
    }
    return os::DisplayRecord();
}

// An empty value removes the property instead of storing an empty one. The atom is created when
// the server does not know the name yet.
bool X11Connection::setRootBytes(const QByteArray& name, const QByteArray& value)
{
    QMutexLocker locker(&m_lock);
    Display* display = asDisplay(m_display);
    const Atom atom = XInternAtom(display, name.constData(), False);
    if (value.isEmpty()) {
        XDeleteProperty(display, DefaultRootWindow(display), atom);
    } else {
        XChangeProperty(display, DefaultRootWindow(display), atom, XA_CARDINAL, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(value.constData()), value.size());
    }
    // Waits until the server has handled the request. A refusal reaches Xlib's error handler, not
    // the return value.
    XSync(display, False);
    return true;
}

// Gives an empty array when the property is missing, too long or not of type CARDINAL. For a wrong
// type the server returns no data but reports the length as remaining, which takeByteProperty()
// rejects.
QByteArray X11Connection::rootBytes(const QByteArray& name)
{
    QMutexLocker locker(&m_lock);
    Display* display = asDisplay(m_display);
    const Atom atom = XInternAtom(display, name.constData(), True);
    if (atom == None) {
        return QByteArray();
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Lengths are in 32-bit units; a profile of up to 64 MiB is read whole.
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), atom, 0, 16 * 1024 * 1024,
                                          False, XA_CARDINAL, &type, &format, &count, &remaining, &data);
    return takeByteProperty(status, format, data, count, remaining);
}

bool X11Connection::setOutputBytes(int displayId, const QByteArray& name, const QByteArray& value)
{
    // The lookup takes m_lock inside outputs(), so it has to finish before this method locks; a
    // non-recursive mutex would otherwise block on itself. An unknown id gives output 0.
    const RROutput output = static_cast<RROutput>(recordOf(displayId).output);
    if (!output) {
        return false;
    }
    QMutexLocker locker(&m_lock);
    Display* display = asDisplay(m_display);
    const Atom atom = XInternAtom(display, name.constData(), False);
    if (value.isEmpty()) {
        XRRDeleteOutputProperty(display, output, atom);
    } else {
        XRRChangeOutputProperty(display, output, atom, XA_CARDINAL, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(value.constData()), value.size());
    }
    XSync(display, False);
    return true;
}

bool X11Connection::setWindowCardinal(unsigned long window, const QByteArray& name, quint32 value)
{
    if (!window) {
        return false;
    }
    QMutexLocker locker(&m_lock);
    Display* display = asDisplay(m_display);
    const Atom atom = XInternAtom(display, name.constData(), False);
    // Format 32 properties travel as longs in Xlib.
    const long data = long(value);
    XChangeProperty(display, window, atom, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&data), 1);
    XSync(display, False);
    return true;
}

// Resets the idle time once, so holding the screen saver off takes repeated calls. A flush is
// enough because no reply is needed.
void X11Connection::resetScreenSaver()
{
    QMutexLocker locker(&m_lock);
    XResetScreenSaver(asDisplay(m_display));
    XFlush(asDisplay(m_display));
}

bool X11Connection::setGamma(int displayId, const os::GammaRamp& ramp)
{
    const RRCrtc crtc = static_cast<RRCrtc>(recordOf(displayId).crtc);
    QMutexLocker locker(&m_lock);
    Display* display = asDisplay(m_display);
    // The server fixes the table size for each CRTC, and 0 means it has no gamma table to set.
    const int size = crtc ? XRRGetCrtcGammaSize(display, crtc) : 0;
    if (size <= 0 || !ramp.isValid()) {
        return false;
    }
    // Fits the ramp to the hardware, for example 256 entries to 1024. The copies below rely on
    // each channel then having exactly size entries, the room allocated for it.
    const os::GammaRamp sized = ramp.resampled(size);
    const std::unique_ptr<XRRCrtcGamma, GammaDeleter> gamma(XRRAllocGamma(size));
    std::copy(sized.red.begin(), sized.red.end(), gamma->red);
    std::copy(sized.green.begin(), sized.green.end(), gamma->green);
    std::copy(sized.blue.begin(), sized.blue.end(), gamma->blue);
    XRRSetCrtcGamma(display, crtc, gamma.get());
    XSync(display, False);
    return true;
}

// Returns an empty ramp when the display is unknown or its table cannot be read.
os::GammaRamp X11Connection::gamma(int displayId)
{
    const RRCrtc crtc = static_cast<RRCrtc>(recordOf(displayId).crtc);
    QMutexLocker locker(&m_lock);
    os::GammaRamp ramp;
    if (!crtc) {
        return ramp;
    }
    const std::unique_ptr<XRRCrtcGamma, GammaDeleter> gamma(XRRGetCrtcGamma(asDisplay(m_display), crtc));
    if (!gamma || gamma->size <= 0) {
        return ramp;
    }
    // The channels are copied, because the X structure is freed on return.
    ramp.red = QVector<quint16>(gamma->red, gamma->red + gamma->size);
    ramp.green = QVector<quint16>(gamma->green, gamma->green + gamma->size);
    ramp.blue = QVector<quint16>(gamma->blue, gamma->blue + gamma->size);
    return ramp;
}
