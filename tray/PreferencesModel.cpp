/*
 * Holds one display's reminder in memory and moves it to and from that display's group in
 * QSettings. setDisplay selects the display and loads its value; without a name no group is read
 * or written. Reading signals a change, while reprofileReminderChanged writes without signalling.
 */
#include "PreferencesModel.h"

#include "TraySettings.h"

#include <QSettings>

PreferencesModel::PreferencesModel(TrayPlatform*) {}

bool PreferencesModel::launchTrayAtStartup()
{
    return TraySettings::launchTrayAtStartup();
}

void PreferencesModel::setLaunchTrayAtStartup(bool launch)
{
    QSettings().setValue(QLatin1String(TraySettings::kLaunchTrayKey), launch);
}

void PreferencesModel::setDisplay(const QString& title, int engineId)
{
    m_displayName = title;
    m_displayId = engineId;
    // An empty title leaves the previous reminder values in place.
    if (!m_displayName.isEmpty())
        readReminder();
}

void PreferencesModel::readReminder()
{
    if (m_displayName.isEmpty())
        return;
    QSettings settings;
    TraySettings::enterDisplays(settings);
    settings.beginGroup(m_displayName);
    bool enabled = false;
    DisplayProfileReminderPeriod period = OneWeek;
    DisplayProfileReminderPeriodMapper::fromStoredDays(TraySettings::reminderDays(settings), &enabled,
                                                       &period);
    // Signals only on a real difference, so repeated reads do not refresh listeners needlessly.
    if (enabled == m_reminderEnabled && period == m_reminderPeriod)
        return;
    m_reminderEnabled = enabled;
    m_reminderPeriod = period;
    emit sgSettingsChanged();
}

void PreferencesModel::reprofileReminderChanged(bool enabled, DisplayProfileReminderPeriod interval)
{
    m_reminderEnabled = enabled;
    m_reminderPeriod = interval;
    if (m_displayName.isEmpty())
        return;
    QSettings settings;
    TraySettings::enterDisplays(settings);
    settings.beginGroup(m_displayName);
    // Off is stored as -1 and drops the period: FourWeeks switched off is read back as OneWeek.
    settings.setValue(QLatin1String(TraySettings::kReminderKey),
                      DisplayProfileReminderPeriodMapper::storedDays(enabled, interval));
}
