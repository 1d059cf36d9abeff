#pragma once

#include <QDateTime>
#include <QString>

class QSettings;

// The keys the tray shares with the main program, and the one default of a
// display's re-profiling period that every part of the tray uses.
namespace TraySettings {

extern const char* const kDevicesGroup;
extern const char* const kDisplaysGroup;
extern const char* const kConnectedKey;
extern const char* const kTypeKey;
extern const char* const kProfileDateKey;
extern const char* const kReminderKey;
extern const char* const kShowMessageKey;
extern const char* const kShowDelayKey;
extern const char* const kCheckIntervalKey;
extern const char* const kLaunchTrayKey;

constexpr int kDefaultReminderDays = 28;
constexpr int kDefaultShowDelaySeconds = 60;
constexpr int kDefaultCheckIntervalSeconds = 14400;

// Opens the group of every display record.
void enterDisplays(QSettings& settings);
// Whether the display group the settings are in takes part in the checks.
bool isCounted(const QSettings& settings);
int reminderDays(const QSettings& settings);
QDateTime profileDate(const QSettings& settings);
bool launchTrayAtStartup();

} // namespace TraySettings
