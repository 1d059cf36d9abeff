// The application's screens as display records, for the display list in the
// base library, which loads this library only when a GUI application runs.
#include "os/DisplayRecord.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVector>

extern "C" void tintorraOsApplicationScreens(QVector<os::DisplayRecord>* displays)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int index = 0; index < screens.size(); ++index) {
        const QScreen* screen = screens[index];
        os::DisplayRecord record;
        record.id = index;
        record.name = screen->name();
        record.manufacturer = screen->manufacturer();
        record.model = screen->model();
        record.serial = screen->serialNumber().isEmpty() ? QStringLiteral("0") : screen->serialNumber();
        record.geometry = screen->geometry();
        record.refreshRate = screen->refreshRate();
        displays->append(record);
    }
}
