#include "os/DisplayList.h"

#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>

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

std::optional<QVector<DisplayRecord>>& simulated()
{
    static std::optional<QVector<DisplayRecord>> displays;
    return displays;
}

QVector<DisplayRecord> applicationScreens()
{
    QVector<DisplayRecord> displays;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return displays;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int index = 0; index < screens.size(); ++index) {
        const QScreen* screen = screens[index];
        DisplayRecord record;
        record.id = index;
        record.name = screen->name();
        record.manufacturer = screen->manufacturer();
        record.model = screen->model();
        record.serial = screen->serialNumber().isEmpty() ? QStringLiteral("0") : screen->serialNumber();
        record.geometry = screen->geometry();
        record.refreshRate = screen->refreshRate();
        displays.append(record);
    }
    return displays;
}

} // namespace

QVector<DisplayRecord> DisplayList::displays()
{
    {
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
