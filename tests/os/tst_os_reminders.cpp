// The re-profiling reminder tasks on a clock and a process table of the test's own.
#include "os/ReminderTasks.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Stands in for the system under ReminderTasks. Time stays at clock, wait() returns at once and
// only adds up the milliseconds, and terminate() records the id and reports success. It does not
// remove the id from processes, so an ended program still shows up as running here.
class TestHost : public os::ReminderTasks::Host
{
public:
    QDateTime clock = QDateTime(QDate(2026, 3, 2), QTime(9, 30));
    QMap<QString, QList<qint64>> processes;
    QList<qint64> terminated;
    int waited = 0;

    QDateTime now() const override { return clock; }
    void wait(int milliseconds) override { waited += milliseconds; }
    QList<qint64> processIdsNamed(const QString& name) const override { return processes.value(name); }
    bool terminate(qint64 id) override
    {
        terminated.append(id);
        return true;
    }
};

} // namespace

class TestOsReminders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void intervalIsClampedAndRestartsTheTask_data();
    void intervalIsClampedAndRestartsTheTask();
    void profilingStatus_data();
    void profilingStatus();
    void reminderDueAfterAWholePeriod_data();
    void reminderDueAfterAWholePeriod();
    void firstUseTaskNeedsADate_data();
    void firstUseTaskNeedsADate();
    void onlyTheExactProgramIsEnded();

private:
    QTemporaryDir m_settings;
    TestHost m_host;
};

void TestOsReminders::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // Has to run before the first QSettings object is created, because a changed path does not
    // affect objects that already exist.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestOsReminders::init()
{
    // Runs before each data row as well, so no row sees an interval, status or date that an
    // earlier row stored. The fresh host also drops the process table and the recorded ids.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Corvane", "Vendrel");
    store.clear();
    m_host = TestHost();
}

void TestOsReminders::intervalIsClampedAndRestartsTheTask_data()
{
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("taskDays");
    // Seven weeks lies above the upper limit: 4 is stored, and the task runs every 4 * 7 = 28
    // days.
    QTest::newRow("seven weeks") << 7 << 4 << 28;
    QTest::newRow("two weeks") << 2 << 2 << 14;
    QTest::newRow("none") << 0 << 0 << 0;
    // A negative number is raised to 0, which stands for no reminder, so the task is gone and
    // reports 0 days.
    QTest::newRow("negative") << -3 << 0 << 0;
}

void TestOsReminders::intervalIsClampedAndRestartsTheTask()
{
    QFETCH(int, weeks);
    QFETCH(int, stored);
    QFETCH(int, taskDays);
    os::ReminderTasks tasks(&m_host);
    // A task of 7 days exists beforehand. A result of 28 or 14 therefore shows that the period was
    // replaced, and a result of 0 that an existing task was removed.
    QVERIFY(tasks.createReminderTask(7));
    tasks.setReminderInterval(weeks);
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Corvane", "Vendrel");
    QCOMPARE(store.value("ReminderInterval").toInt(), stored);
    QCOMPARE(tasks.taskDays(os::ReminderTasks::kReminderTask), taskDays);
}

void TestOsReminders::profilingStatus_data()
{
    QTest::addColumn<QVariant>("interval");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("taskDays");
    QTest::addColumn<int>("intervalAfter");
    QTest::addColumn<bool>("dateWritten");
    QTest::addColumn<bool>("trayEnded");
    // Status 0 changes nothing: the 7-day task from the test's own setup stays, although two weeks
    // are stored.
    QTest::newRow("nothing to do") << QVariant(2) << 0 << 7 << 2 << false << false;
    // Status 1 starts the reminder with the stored interval, 3 * 7 = 21 days, writes the date and
    // ends the tray program.
    QTest::newRow("profile made, three weeks") << QVariant(3) << 1 << 21 << 3 << true << true;
    // The invalid QVariant leaves the key out of the store. A missing interval counts as one week,
    // hence 7 days.
    QTest::newRow("profile made, interval unset") << QVariant() << 1 << 7 << 1 << true << true;
    // With interval 0 the old task is removed and no date is written, yet the tray program is
    // still ended.
    QTest::newRow("profile made, no reminder") << QVariant(0) << 1 << 0 << 0 << false << true;
    // Here -1 stays in the store as it is, unlike in setReminderInterval(), which turns a negative
    // number into 0. The task is removed, but the date is written.
    QTest::newRow("profile made, reminder switched off") << QVariant(-1) << 1 << 0 << -1 << true << true;
    // Status 2 removes the task and writes the date, but leaves the interval and the tray program
    // alone.
    QTest::newRow("other status stops the reminder") << QVariant(3) << 2 << 0 << 3 << true << false;
}

void TestOsReminders::profilingStatus()
{
    QFETCH(QVariant, interval);
    QFETCH(int, status);
    QFETCH(int, taskDays);
    QFETCH(int, intervalAfter);
    QFETCH(bool, dateWritten);
    QFETCH(bool, trayEnded);
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Corvane", "Vendrel");
    if (interval.isValid())
        store.setValue("ReminderInterval", interval);
    store.setValue("ProfilingStatus", status);
    // Writes the values out before the tasks object reads them. The second sync() further down
    // takes in what it changed.
    store.sync();
    m_host.processes.insert("VendrelTray.exe", {4711});
    os::ReminderTasks tasks(&m_host);
    QVERIFY(tasks.createReminderTask(7));
    // This task reports 3 days while it exists. The last check expects 0 for the two rows that
    // start a reminder (three weeks, and interval unset) and 3 for the others.
    QVERIFY(tasks.createOobeTask("2026-04-01"));
    tasks.applyProfilingStatus();
    store.sync();
    QCOMPARE(tasks.taskDays(os::ReminderTasks::kReminderTask), taskDays);
    QCOMPARE(store.value("ReminderInterval", 1).toInt(), intervalAfter);
    // A missing key converts to a null QDateTime, which is what the rows without a written date
    // expect.
    QCOMPARE(store.value("LastProfilingDateTime").toDateTime(), dateWritten ? m_host.clock : QDateTime());
    QCOMPARE(m_host.terminated, trayEnded ? QList<qint64>{4711} : QList<qint64>());
    // A started reminder replaces the first-use reminder.
    QCOMPARE(tasks.taskDays(os::ReminderTasks::kOobeTask), status == 1 && taskDays > 0 ? 0 : 3);
}

void TestOsReminders::reminderDueAfterAWholePeriod_data()
{
    QTest::addColumn<int>("weeks");
    QTest::addColumn<qint64>("secondsLater");
    QTest::addColumn<bool>("due");
    // The type matters: QTest wants each value to have exactly its column's type, so products with
    // week are qint64 and the one-day row converts by hand. Two weeks are 1209600 seconds; at that
    // second nothing is due, at 1209601 the reminder is.
    const qint64 week = 7 * 24 * 3600;
    QTest::newRow("a day after") << 2 << qint64(24 * 3600) << false;
    QTest::newRow("exactly the period") << 2 << 2 * week << false;
    QTest::newRow("one second past the period") << 2 << 2 * week + 1 << true;
    QTest::newRow("long past") << 1 << 10 * week << true;
    QTest::newRow("no reminder") << 0 << 10 * week << false;
}

void TestOsReminders::reminderDueAfterAWholePeriod()
{
    QFETCH(int, weeks);
    QFETCH(qint64, secondsLater);
    QFETCH(bool, due);
    os::ReminderTasks tasks(&m_host);
    // Nothing is due while no interval has been set, even ten weeks on. The period then counts
    // from the host's clock at the moment setReminderInterval() is called.
    QVERIFY(!tasks.isReminderDue(m_host.clock.addSecs(secondsLater)));
    tasks.setReminderInterval(weeks);
    QCOMPARE(tasks.isReminderDue(m_host.clock.addSecs(secondsLater)), due);
}

void TestOsReminders::firstUseTaskNeedsADate_data()
{
    QTest::addColumn<QString>("endDate");
    QTest::addColumn<bool>("created");
    QTest::newRow("ISO date") << "2026-04-01" << true;
    QTest::newRow("no date") << "" << false;
    // The text must be a date and nothing else; a valid date with more behind it is refused as a
    // whole and leaves no task.
    QTest::newRow("switch smuggled in") << "2026-04-01 /ru SYSTEM" << false;
}

void TestOsReminders::firstUseTaskNeedsADate()
{
    QFETCH(QString, endDate);
    QFETCH(bool, created);
    os::ReminderTasks tasks(&m_host);
    QCOMPARE(tasks.createOobeTask(endDate), created);
    QCOMPARE(tasks.taskDays(os::ReminderTasks::kOobeTask), created ? 3 : 0);
}

void TestOsReminders::onlyTheExactProgramIsEnded()
{
    // Two processes share the name. Ending by name stops at the first one, so 12 is recorded and
    // 13 is not.
    m_host.processes.insert("VendrelTray.exe", {12, 13});
    os::ReminderTasks tasks(&m_host);
    // Neither the name without its extension nor a fragment of it may match; otherwise an
    // unrelated program could be ended.
    QVERIFY(!tasks.isProcessRunning("VendrelTray"));
    QVERIFY(!tasks.terminateProcessByName("Tray"));
    QVERIFY(tasks.isProcessRunning("VendrelTray.exe"));
    QVERIFY(tasks.terminateProcessByName("VendrelTray.exe"));
    QCOMPARE(m_host.terminated, QList<qint64>{12});
}

QTEST_MAIN(TestOsReminders)
#include "tst_os_reminders.moc"
