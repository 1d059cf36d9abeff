/*
 * Lists the displays from the first source that applies: a simulated list, then the X connection,
 * then the running application's screens through the desktop part. Lookup by id goes through the
 * same choice, and one mutex guards the simulated list.
 */
#include "os/DisplayList.h"

#include "DesktopPart.h"
#include "GuiApplication.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>

#ifdef TINTORRA_OS_HAS_XRANDR
#include "X11Connection.h"
#endif

namespace os {

namespace {

QMutex& lock()
{
    static QMutex mutex;
    return mutex;
}

// An unset optional means no simulation; a simulated list without displays still counts and hides
// the real ones.
std::optional<QVector<DisplayRecord>>& simulated()
{
    static std::optional<QVector<DisplayRecord>> displays;
    return displays;
}

using ApplicationScreens = void (*)(QVector<DisplayRecord>*);

QVector<DisplayRecord> applicationScreens()
{
    QVector<DisplayRecord> displays;
    // Asked before the static below, so a call without a GUI application does not load the desktop
    // part.
    if (!guiApplicationRunning()) {
        return displays;
    }
    static const auto screens =
        reinterpret_cast<ApplicationScreens>(desktopFunction("tintorraOsApplicationScreens"));
    if (screens) {
        screens(&displays);
    }
    return displays;
}

} // namespace

QVector<DisplayRecord> DisplayList::displays()
{
    {
        // Held for the simulated list only, and released before the X server is asked.
        QMutexLocker locker(&lock());
        if (simulated()) {
            return *simulated();
        }
    }
#ifdef TINTORRA_OS_HAS_XRANDR
    if (X11Connection* x = X11Connection::shared()) {
        return x->outputs();
    }
#endif
    return applicationScreens();
}

bool DisplayList::find(int id, DisplayRecord* record)
{
    for (const DisplayRecord& display : displays()) {
        if (display.id == id) {
            if (record) {
                *record = display;
            }
            return true;
        }
    }
    return false;
}

void DisplayList::setSimulatedDisplays(const QVector<DisplayRecord>& displays)
{
    QMutexLocker locker(&lock());
    simulated() = displays;
}

void DisplayList::clearSimulatedDisplays()
{
    QMutexLocker locker(&lock());
    simulated().reset();
}

bool DisplayList::isSimulated()
{
    QMutexLocker locker(&lock());
    return simulated().has_value();
}

} // namespace os
