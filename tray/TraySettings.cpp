/*
 * Holds the key names and reads single values of a display record. enterDisplays() goes first; the
 * caller then opens one display's group, and the readers work relative to it.
 */
#include "TraySettings.h"

#include <QSettings>

namespace TraySettings {

const char* const kDevicesGroup = "Devices";
const char* const kDisplaysGroup = "Displays";
const char* const kConnectedKey = "DisplayConnected";
const char* const kTypeKey = "DisplayType";
const char* const kProfileDateKey = "ProfileCreatedDate";
const char* const kReminderKey = "Reminder";
const char* const kShowMessageKey = "MenuIconShowReProfilingMessage";
const char* const kShowDelayKey = "MenuIconShowDelay";
// The spelling is part of the stored key; with another one, existing values would no longer be
// found.
const char* const kCheckIntervalKey = "MenuCheckIntervall";
const char* const kLaunchTrayKey = "LaunchTrayAtStartup";

namespace {

// Displays whose own hardware keeps them calibrated need no reminder.
const char* const kSelfCalibratingType = "LCD_HALDOR";

} // namespace

// Leaves two groups open, so that childGroups() then lists the display names.
void enterDisplays(QSettings& settings)
{
    settings.beginGroup(QLatin1String(kDevicesGroup));
    settings.beginGroup(QLatin1String(kDisplaysGroup));
}

bool isCounted(const QSettings& settings)
{
    return settings.value(QLatin1String(kConnectedKey), false).toBool() &&
           settings.value(QLatin1String(kTypeKey)).toString() != QLatin1String(kSelfCalibratingType);
}

// Only a missing or unreadable number gives 28 days. A stored 0 is returned as it is, and
// reminderStatus() takes it as reminders switched off.
int reminderDays(const QSettings& settings)
{
    bool ok = false;
    const int days = settings.value(QLatin1String(kReminderKey)).toInt(&ok);
    return ok ? days : kDefaultReminderDays;
}

// A missing or unreadable date gives an invalid QDateTime, which reminderStatus() counts as due.
QDateTime profileDate(const QSettings& settings)
{
    const QString text = settings.value(QLatin1String(kProfileDateKey)).toString();
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODate);
}

bool launchTrayAtStartup()
{
    return QSettings().value(QLatin1String(kLaunchTrayKey), false).toBool();
}

} // namespace TraySettings
