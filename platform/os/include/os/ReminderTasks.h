#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace os {

// The scheduled tasks that bring up the re-profiling reminder: a daily reminder task, a task at
// log-on and a first-use task. The reminder interval, the profiling status and the date of the last
// profiling live in the platform store of organisation "Corvane", application "Vendrel"; the tasks
// themselves are kept in the same store, where the reminder tray reads them, so no shell and no
// command line is ever involved.
class ReminderTasks
{
public:
    // What the tasks ask of the system: the clock, a pause, the user's processes. Tests replace it.
    class Host
    {
    public:
        virtual ~Host() = default;
        virtual QDateTime now() const;
        virtual void wait(int milliseconds);
        virtual QList<qint64> processIdsNamed(const QString& name) const;
        virtual bool terminate(qint64 processId);
    };

    static const QString kReminderTask;
    static const QString kOobeTask;
    static const QString kStartupTask;
    static const QString kReminderIntervalKey;
    static const QString kProfilingStatusKey;
    static const QString kLastProfilingKey;
    static const QString kTrayProgram;

    explicit ReminderTasks(Host* host = nullptr);

    void applyProfilingStatus();
    // Keeps weeks (clamped to 0 ... 4) and restarts the reminder task with that period.
    void setReminderInterval(int weeks);

    bool endReminderTask();
    bool deleteReminderTask();
    bool deleteStartupTask();
    bool deleteOobeTask();
    bool createReminderTask(int days);
    // Every three days until the end date (ISO form, yyyy-MM-dd); refused for any other text.
    bool createOobeTask(const QString& endDate);
    bool createStartupTask();

    // Names compare exactly: another program whose name merely contains the name is never ended.
    bool terminateProcessByName(const QByteArray& name);
    bool isProcessRunning(const QByteArray& name) const;

    // The days between two runs of the named task, 0 when there is no such task.
    int taskDays(const QString& task) const;
    // True once a whole period of the daily reminder task has passed since it was started; the
    // instant the period ends still counts as within it.
    bool isReminderDue(const QDateTime& now) const;

private:
    bool writeTask(const QString& name, const QString& schedule, int days, const QString& endDate);
    bool deleteTask(const QString& name);
    static QString programPath();

    Host* m_host;
};

} // namespace os
