/*
 * Builds the ambient monitoring name tables on first use and hands out copies; the texts keep the
 * language active at that first call.
 */
#include "records/display/options/AmbientMonitorTables.h"

#include <QObject>

QMap<int, QString> ambientMonitorModeNames()
{
    static QMap<int, QString> names;
    if (names.isEmpty()) {
        names = {{0, QObject::tr("Off")},
                 {1, QObject::tr("On (automatic)")},
                 {2, QObject::tr("On (user notify)")}};
    }
    return names;
}

QMap<int, QString> ambientMonitorIntervalNames()
{
    static QMap<int, QString> names;
    if (names.isEmpty()) {
        // Registration happens along with the first fill, not at program start.
        qRegisterMetaType<AmbientMonitorIntervals>("AmbientMonitorIntervals");
        names = {{TenMinutes, QObject::tr("10 minutes")},
                 {ThirtyMinutes, QObject::tr("30 minutes")},
                 {SixtyMinutes, QObject::tr("60 minutes")}};
    }
    return names;
}
