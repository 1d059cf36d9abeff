#pragma once

#include <QMap>
#include <QMetaType>
#include <QString>

// The intervals between two checks of the ambient light, as the program
// stores them; 5 minutes is known to the tray program but not offered.
enum AmbientMonitorIntervals
{
    FiveMinutes = 1,
    TenMinutes = 2,
    ThirtyMinutes = 3,
    SixtyMinutes = 4
};
Q_DECLARE_METATYPE(AmbientMonitorIntervals)

// The ambient light monitoring choices by the number kept and stored, each
// translated once, when first asked for.
QMap<int, QString> ambientMonitorModeNames();
QMap<int, QString> ambientMonitorIntervalNames();
