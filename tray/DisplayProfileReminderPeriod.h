#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// How often a display's profile should be renewed.
enum DisplayProfileReminderPeriod
{
    OneWeek = 0,
    TwoWeeks = 1,
    ThreeWeeks = 2,
    FourWeeks = 3
};

// The period names and the stored form of a reminder: days in the display's
// "Reminder" value, -1 for off.
class DisplayProfileReminderPeriodMapper : public QObject
{
    Q_OBJECT

public:
    // Built on first use and kept for the process, in period order.
    static const QMap<int, QString>& names();
    static int storedDays(bool enabled, DisplayProfileReminderPeriod period);
    // Anything but 7, 14, 21 and 28 reads as off with the first period.
    static void fromStoredDays(int days, bool* enabled, DisplayProfileReminderPeriod* period);
};

Q_DECLARE_METATYPE(DisplayProfileReminderPeriod)
