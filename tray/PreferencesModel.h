/*
 * Keeps the selected display's name and reminder as a cached copy of the store, so the getters
 * answer from memory and are current only as of the last read or change.
 */
#pragma once

#include "DisplayProfileReminderPeriod.h"

#include <QObject>
#include <QString>

class TrayPlatform;

// The re-profiling reminder of one display as the shared settings store keeps
// it in the display's record.
class PreferencesModel : public QObject
{
    Q_OBJECT

public:
    // The platform argument is ignored; the model keeps no pointer to it.
    explicit PreferencesModel(TrayPlatform* platform = nullptr);

    static bool launchTrayAtStartup();
    static void setLaunchTrayAtStartup(bool launch);

    void setDisplay(const QString& title, int engineId);
    QString displayName() const { return m_displayName; }
    int displayId() const { return m_displayId; }
    bool reminderEnabled() const { return m_reminderEnabled; }
    DisplayProfileReminderPeriod reminderPeriod() const { return m_reminderPeriod; }

    virtual void readReminder();

public slots:
    virtual void reprofileReminderChanged(bool enabled, DisplayProfileReminderPeriod interval);

signals:
    void sgSettingsChanged();

private:
    // Also the name of the settings group; empty means no display is selected.
    QString m_displayName;
    int m_displayId = 0;
    bool m_reminderEnabled = false;
    DisplayProfileReminderPeriod m_reminderPeriod = OneWeek;
};
