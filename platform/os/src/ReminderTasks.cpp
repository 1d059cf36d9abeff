/*
 * Keeps scheduled tasks as groups of settings entries and decides when the tray reminder is due.
 * applyProfilingStatus() and setReminderInterval() turn a number of weeks into a stored task, and
 * isReminderDue() later reads back the start and day count that writeTask() recorded. Clock,
 * waiting and process control go through a Host, so a caller can supply its own. Settings are
 * reopened for each step, so the order of writes matters.
 */
#include "os/ReminderTasks.h"

#include "os/ProcessList.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <csignal>

namespace os {

namespace {

const QString kTasksGroup = QStringLiteral("ScheduledTasks");

// The reminder's own store, opened afresh for every step so that it always sees what others wrote.
class Store : public QSettings
{
public:
    Store() : QSettings(NativeFormat, UserScope, QStringLiteral("Corvane"), QStringLiteral("Vendrel")) {}
};

// Builds keys such as "ScheduledTasks/Vendrel Tray/Days". The shared group prefix lets a whole
// task be removed at once.
QString taskKey(const QString& name, const QString& key)
{
    return kTasksGroup + QLatin1Char('/') + name + QLatin1Char('/') + key;
}

ReminderTasks::Host& systemHost()
{
    static ReminderTasks::Host host;
    return host;
}

} // namespace

const QString ReminderTasks::kReminderTask = QStringLiteral("Vendrel Tray");
const QString ReminderTasks::kOobeTask = QStringLiteral("Vendrel Tray OOBE");
const QString ReminderTasks::kStartupTask = QStringLiteral("Vendrel Tray Start up");
const QString ReminderTasks::kReminderIntervalKey = QStringLiteral("ReminderInterval");
const QString ReminderTasks::kProfilingStatusKey = QStringLiteral("ProfilingStatus");
const QString ReminderTasks::kLastProfilingKey = QStringLiteral("LastProfilingDateTime");
const QString ReminderTasks::kTrayProgram = QStringLiteral("VendrelTray.exe");

QDateTime ReminderTasks::Host::now() const
{
    return QDateTime::currentDateTime();
}

void ReminderTasks::Host::wait(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

QList<qint64> ReminderTasks::Host::processIdsNamed(const QString& name) const
{
    return ProcessList().processIdsNamed(name);
}

// SIGTERM only asks the process to end. True means the signal was sent, not that the process is
// gone.
bool ReminderTasks::Host::terminate(qint64 processId)
{
    return ::kill(static_cast<pid_t>(processId), SIGTERM) == 0;
}

// Only the address of a given host is kept, so it must outlive this object.
ReminderTasks::ReminderTasks(Host* host) : m_host(host ? host : &systemHost()) {}

// Status 0 changes nothing, status 1 applies the stored interval, and any other status forces -1,
// which removes the reminder. With status 1 and interval 2 the tray is ended, a 14-day task is
// written, the profiling time is stored and the OOBE task is dropped. An interval of 0 removes the
// reminder without touching the profiling time.
void ReminderTasks::applyProfilingStatus()
{
    const QDateTime now = m_host->now();
    int interval = Store().value(kReminderIntervalKey, 1).toInt();
    const int status = Store().value(kProfilingStatusKey, 0).toInt();
    if (status == 0)
        return;
    if (status == 1) {
        terminateProcessByName(kTrayProgram.toUtf8());
        deleteReminderTask();
        // Terminating does not wait for the program to exit, so this leaves it a second before a
        // new task is written.
        m_host->wait(1000);
    } else {
        interval = -1;
    }
    if (interval == -1) {
        Store().setValue(kLastProfilingKey, now);
        deleteReminderTask();
    } else if (interval == 0) {
        deleteReminderTask();
    } else if (interval > 0) {
        if (createReminderTask(7 * interval)) {
            Store().setValue(kLastProfilingKey, now);
            deleteOobeTask();
        } else {
            // The stored -1 makes a later run with status 1 take the branch without a reminder,
            // rather than try to create the task again.
            Store().setValue(kReminderIntervalKey, -1);
        }
    }
}

void ReminderTasks::setReminderInterval(int weeks)
{
    // 9 becomes 4, giving a 28-day task; a negative number becomes 0, which only deletes.
    weeks = std::clamp(weeks, 0, 4);
    Store().setValue(kReminderIntervalKey, weeks);
    qDebug() << (deleteReminderTask() ? "Deleted the reminder task" : "Failed to Delete the reminder task");
    if (weeks > 0)
        createReminderTask(7 * weeks);
}

bool ReminderTasks::endReminderTask()
{
    // Ending the task ends the reminder program it started, when one runs.
    qDebug() << "end task" << kReminderTask;
    // The stored task stays, so it can still come due. The result is true even when no program was
    // running.
    terminateProcessByName(kTrayProgram.toUtf8());
    return true;
}

bool ReminderTasks::deleteReminderTask()
{
    return deleteTask(kReminderTask);
}

bool ReminderTasks::deleteStartupTask()
{
    return deleteTask(kStartupTask);
}

bool ReminderTasks::deleteOobeTask()
{
    return deleteTask(kOobeTask);
}

// Zero or fewer days are refused because isReminderDue() reads a day count of 0 as no task.
bool ReminderTasks::createReminderTask(int days)
{
    return days > 0 && writeTask(kReminderTask, QStringLiteral("daily"), days, QString());
}

// The end date must be a real calendar day in the given format; a thirtieth of February or an
// empty text writes nothing.
bool ReminderTasks::createOobeTask(const QString& endDate)
{
    return QDate::fromString(endDate, QStringLiteral("yyyy-MM-dd")).isValid() &&
           writeTask(kOobeTask, QStringLiteral("daily"), 3, endDate);
}

bool ReminderTasks::createStartupTask()
{
    return writeTask(kStartupTask, QStringLiteral("onlogon"), 0, QString());
}

// Signals just the first match. True means that a match was found, whatever terminate() answered.
bool ReminderTasks::terminateProcessByName(const QByteArray& name)
{
    const QList<qint64> ids = m_host->processIdsNamed(QString::fromUtf8(name));
    if (ids.isEmpty())
        return false;
    m_host->terminate(ids.first());
    return true;
}

bool ReminderTasks::isProcessRunning(const QByteArray& name) const
{
    return !m_host->processIdsNamed(QString::fromUtf8(name)).isEmpty();
}

int ReminderTasks::taskDays(const QString& task) const
{
    return Store().value(taskKey(task, QStringLiteral("Days")), 0).toInt();
}

bool ReminderTasks::isReminderDue(const QDateTime& now) const
{
    const int days = taskDays(kReminderTask);
    const QDateTime start = Store().value(taskKey(kReminderTask, QStringLiteral("Start"))).toDateTime();
    // The comparison is strict: a 7-day task started on Monday at noon is not due the next Monday
    // at noon, but is a moment later. A missing task has 0 days and is never due.
    return days > 0 && start.isValid() && start.addDays(days) < now;
}

bool ReminderTasks::writeTask(const QString& name, const QString& schedule, int days, const QString& endDate)
{
    qDebug() << "create task" << name << schedule << days << endDate << programPath();
    Store settings;
    // Clearing the group first keeps an EndDate of an earlier task from surviving in one that has
    // none.
    settings.remove(kTasksGroup + QLatin1Char('/') + name);
    settings.setValue(taskKey(name, QStringLiteral("Schedule")), schedule);
    settings.setValue(taskKey(name, QStringLiteral("Days")), days);
    // Writing a task again restarts its count of days.
    settings.setValue(taskKey(name, QStringLiteral("Start")), m_host->now());
    settings.setValue(taskKey(name, QStringLiteral("Program")), programPath());
    if (!endDate.isEmpty())
        settings.setValue(taskKey(name, QStringLiteral("EndDate")), endDate);
    // Writes are buffered, so status() can report a failed save only after the sync.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// Deleting a task that does not exist succeeds too, since only storage errors count.
bool ReminderTasks::deleteTask(const QString& name)
{
    qDebug() << "delete task" << name;
    Store settings;
    settings.remove(kTasksGroup + QLatin1Char('/') + name);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// The quotes keep a folder name with spaces within one argument.
QString ReminderTasks::programPath()
{
    return QLatin1Char('"') + QCoreApplication::applicationDirPath() + QLatin1Char('/') + kTrayProgram +
           QLatin1Char('"');
}

} // namespace os
