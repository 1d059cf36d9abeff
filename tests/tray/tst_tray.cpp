/*
 * Drives the tray through stored settings and a platform whose clock and display list are set by
 * the test, then compares status, texts, balloons, exit codes and written settings. store() puts
 * display records into QSettings and the same names into the platform; makeTray() then starts a
 * tray on them, so records have to be stored first. Checks are triggered by invoking the tray's
 * slots by name, without waiting for timers. init() empties the stores and resets the platform
 * state the tests depend on before each function and data row. The dialog, popup and button tests
 * work on real widgets with simulated clicks and keys.
 */
#include "DisplayProfileReminderPeriod.h"
#include "Notification.h"
#include "PreferencesModel.h"
#include "PreferencesView.h"
#include "TrayApp.h"
#include "TrayMain.h"
#include "TrayTestPlatform.h"
#include "WideWrapLabel.h"
#include "WrapCheckBox.h"
#include "WrapRadioButton.h"

#include "os/ReminderTasks.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// One display record as the main program leaves it; age in seconds before the clock, -1 for none.
struct Record
{
    QString name;
    bool connected = true;
    // Left empty, no DisplayType key is written for the display.
    QString type;
    // Any negative age leaves the date out; -2 also tells statusFromRecords() to write an
    // unreadable date afterwards.
    qint64 ageSeconds = -1;
    // An invalid QVariant leaves the Reminder key out, which is a different case from a stored 0
    // or -1.
    QVariant reminder;
};

constexpr qint64 kDay = 24 * 3600;

// Collects the reminder balloons instead of showing them, so a test can count them and compare
// their wording.
class RecordingTray : public TrayApp
{
public:
    using TrayApp::TrayApp;
    QStringList balloons;

protected:
    void showReminderBalloon() override
    {
        // Title and message are joined by a bar, so that one string comparison covers both.
        balloons.append(balloonTitle() + QLatin1Char('|') + reminderMessage());
    }
};

QStringList entryTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts.append(action->text());
    return texts;
}

// One day old against a 28-day period: far from due.
Record current(const QString& name)
{
    return {name, true, QString(), kDay, 28};
}

// Forty days old against a 28-day period: due by twelve days.
Record due(const QString& name)
{
    return {name, true, QString(), 40 * kDay, 28};
}

} // namespace

// Needed for a record list to serve as a test data column; the macro specialises a Qt template and
// so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Record>)

class TrayTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots through the meta-object: initTestCase() runs once, init() before
    // each function or row, and a slot ending in _data supplies the rows for its namesake.
    void initTestCase();
    void init();
    void statusFromRecords_data();
    void statusFromRecords();
    void reminderScheduleMakesProfilesDue_data();
    void reminderScheduleMakesProfilesDue();
    void balloonAtMostOncePerInterval();
    void noBalloonWhileSwitchedOff();
    void launchTraySettingEndsTheTray();
    void secondTrayFindsTheFirstRunning();
    void programExitCodes();
    void storedReminderForm_data();
    void storedReminderForm();
    void dialogShowsAndStoresTheReminder();
    void refreshWritesNothing();
    void startupSwitchIsWrittenOnAcceptOnly();
    void unsavedEditsSurviveAModelChange();
    void notificationPopup();
    void wrapButtonsToggleFromTheirParts_data();
    void wrapButtonsToggleFromTheirParts();

private:
    void store(const QList<Record>& records);
    std::unique_ptr<RecordingTray> makeTray();

    QTemporaryDir m_settingsDir;
    QTemporaryDir m_runtimeDir;
    // Trays keep working with this object through the pointer from makeTray(); being a member, it
    // outlives the trays, which are local to the test functions.
    TrayTestPlatform m_platform;
};

void TrayTest::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    // The tray's single-instance lock lives in the user's runtime folder; the test has its own.
    QVERIFY(m_runtimeDir.isValid());
    qputenv("XDG_RUNTIME_DIR", m_runtimeDir.path().toLocal8Bit());
    // Comes before the first QSettings object, since a path set later does not reach objects that
    // already exist. The two names below then choose the file that a plain QSettings() opens.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Tintorra"));
}

void TrayTest::init()
{
    QSettings().clear();
    // A second store of the same organisation is emptied as well, so that nothing left in either
    // one carries over into the next row.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Corvane", "Vendrel").clear();
    // With this switch off the tray asks to exit while it is being set up, so the other tests need
    // it on.
    QSettings().setValue(QStringLiteral("LaunchTrayAtStartup"), true);
    m_platform.engineDisplays.clear();
    m_platform.exitCodes.clear();
    m_platform.baseName = QStringLiteral("TintorraTray");
    m_platform.systemTray = true;
    m_platform.noTrayMessages = 0;
    m_platform.eventLoops = 0;
    // A fixed noon makes the ages and intervals independent of the day the test runs; tests that
    // move the clock get it back here.
    m_platform.clock = QDateTime(QDate(2026, 6, 1), QTime(12, 0));
}

// Turns the records into the settings layout the tray reads, one group per display. Ages are
// counted back from the platform clock, so a test that wants another clock has to set it before
// this call.
void TrayTest::store(const QList<Record>& records)
{
    QSettings settings;
    for (const Record& record : records) {
        settings.beginGroup(QStringLiteral("Devices/Displays/") + record.name);
        settings.setValue(QStringLiteral("DisplayConnected"), record.connected ? "1" : "0");
        if (!record.type.isEmpty())
            settings.setValue(QStringLiteral("DisplayType"), record.type);
        // Forty days before the set clock is stored as 2026-04-22T12:00:00. The ISO form keeps
        // whole seconds, which the row one second past the period depends on.
        if (record.ageSeconds >= 0)
            settings.setValue(QStringLiteral("ProfileCreatedDate"),
                              m_platform.clock.addSecs(-record.ageSeconds).toString(Qt::ISODate));
        if (record.reminder.isValid())
            settings.setValue(QStringLiteral("Reminder"), record.reminder);
        settings.endGroup();
        // The size before the append is the display's number, so records become displays 0, 1, 2
        // in order. Disconnected ones are listed too; only their stored flag tells them apart.
        m_platform.engineDisplays.append({m_platform.engineDisplays.size(), record.name});
    }
}

// Returns a tray that is initialised but has not checked anything: its status stays 0 until a test
// invokes onInitialCheck. Destroying the returned object also releases the single-instance lock.
std::unique_ptr<RecordingTray> TrayTest::makeTray()
{
    auto tray = std::make_unique<RecordingTray>(&m_platform);
    tray->init();
    return tray;
}

// In the status column 1 means that nothing is due, and 3 that a profile is due or that no display
// counts at all. An empty message stands for an empty tooltip and no balloon.
void TrayTest::statusFromRecords_data()
{
    QTest::addColumn<QList<Record>>("records");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("dueNames");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("submenu");

    const QString never = QStringLiteral("Your display has never been profiled by Corvane.  Launch the "
                                         "application and profile the display now.");
    const QString some =
        QStringLiteral("Some displays need to be re-profiled. Launch the application and re-profile now.");
    QTest::newRow("no records") << QList<Record>() << 3 << QStringList() << never
                                << QStringList{"No devices have profiles."};
    QTest::newRow("all current") << QList<Record>{current("A"), current("B")} << 1 << QStringList()
                                 << QString() << QStringList{"All devices have current profiles."};
    QTest::newRow("one due") << QList<Record>{current("A"), due("B")} << 3 << QStringList{"B"}
                             << "B needs to be re-profiled. Launch the application to re-profile now."
                             << QStringList{"B needs to be re-profiled."};
    // Four is the largest number of due displays these rows expect to be named in the message.
    QTest::newRow("four due")
        << QList<Record>{due("A"), due("B"), due("C"), due("D")} << 3 << QStringList{"A", "B", "C", "D"}
        << "A, B, C and D need to be re-profiled. Launch the application and re-profile now."
        << QStringList{"A needs to be re-profiled.", "B needs to be re-profiled.",
                       "C needs to be re-profiled.", "D needs to be re-profiled."};
    // With five due the message changes to the general text, while the submenu still names them
    // one by one.
    QTest::newRow("five due") << QList<Record>{due("A"), due("B"), due("C"), due("D"), due("E")} << 3
                              << QStringList{"A", "B", "C", "D", "E"} << some
                              << QStringList{"A needs to be re-profiled.", "B needs to be re-profiled.",
                                             "C needs to be re-profiled.", "D needs to be re-profiled.",
                                             "E needs to be re-profiled."};
    // The record is 40 days old and would be due by its date; only its type keeps it out of the
    // count.
    Record haldor = due("H");
    haldor.type = QStringLiteral("LCD_HALDOR");
    QTest::newRow("self-calibrating display ignored")
        << QList<Record>{haldor, current("A")} << 1 << QStringList() << QString()
        << QStringList{"All devices have current profiles."};
    // Once the ignored display is taken out nothing is left, so the result equals that of an empty
    // store, not that of a current one.
    QTest::newRow("only a self-calibrating display")
        << QList<Record>{haldor} << 3 << QStringList() << never << QStringList{"No devices have profiles."};
    Record disconnected = due("Off");
    disconnected.connected = false;
    QTest::newRow("disconnected display ignored")
        << QList<Record>{disconnected, current("A")} << 1 << QStringList() << QString()
        << QStringList{"All devices have current profiles."};
    // The limit itself still counts as current: 14 days are 1,209,600 seconds, and the profile
    // becomes due at 1,209,601, as the next row shows.
    QTest::newRow("exactly the period old")
        << QList<Record>{{"A", true, QString(), 14 * kDay, 14}} << 1 << QStringList() << QString()
        << QStringList{"All devices have current profiles."};
    QTest::newRow("one second past the period")
        << QList<Record>{{"A", true, QString(), 14 * kDay + 1, 14}} << 3 << QStringList{"A"}
        << "A needs to be re-profiled. Launch the application to re-profile now."
        << QStringList{"A needs to be re-profiled."};
    // Both -1 and 0 switch the reminder off, so even 400 days do not make these profiles due.
    QTest::newRow("reminder off keeps an old profile current")
        << QList<Record>{{"A", true, QString(), 400 * kDay, -1}, {"B", true, QString(), 400 * kDay, 0}} << 1
        << QStringList() << QString() << QStringList{"All devices have current profiles."};
    // A missing date outranks the switched-off reminder: without a profile the display is due
    // although its reminder is -1.
    QTest::newRow("never profiled is due whatever the reminder")
        << QList<Record>{{"A", true, QString(), -1, -1}} << 3 << QStringList{"A"}
        << "A needs to be re-profiled. Launch the application to re-profile now."
        << QStringList{"A needs to be re-profiled."};
    // The ages lie on either side of the 28-day default: A at 29 days is due, B at 27 days is not.
    QTest::newRow("missing reminder means four weeks everywhere")
        << QList<Record>{{"A", true, QString(), 29 * kDay, QVariant()},
                         {"B", true, QString(), 27 * kDay, QVariant()}}
        << 3 << QStringList{"A"} << "A needs to be re-profiled. Launch the application to re-profile now."
        << QStringList{"A needs to be re-profiled."};
    QTest::newRow("unreadable date counts as never profiled")
        << QList<Record>{{"A", true, QString(), -2, 28}} << 3 << QStringList{"A"}
        << "A needs to be re-profiled. Launch the application to re-profile now."
        << QStringList{"A needs to be re-profiled."};
}

void TrayTest::statusFromRecords()
{
    QFETCH(QList<Record>, records);
    QFETCH(int, status);
    QFETCH(QStringList, dueNames);
    QFETCH(QString, message);
    QFETCH(QStringList, submenu);
    store(records);
    // The bad date has to be written after store(), which leaves the date out for negative ages,
    // and before the tray is made.
    if (!records.isEmpty() && records.first().ageSeconds == -2)
        QSettings().setValue(QStringLiteral("Devices/Displays/A/ProfileCreatedDate"), "last tuesday");
    auto tray = makeTray();
    QCOMPARE(tray->status(), 0);
    // invokeMethod() looks the slot up by name at run time, so renaming the slot still compiles
    // but fails here.
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onInitialCheck"));
    QCOMPARE(tray->status(), status);
    QCOMPARE(tray->dueDisplays(), dueNames);
    QCOMPARE(tray->trayIcon()->toolTip(), message);
    QCOMPARE(entryTexts(tray->reminderMenu()), submenu);
    // An empty expected message also demands that no balloon was shown; otherwise exactly one has
    // to appear, with the tooltip's text.
    QCOMPARE(tray->balloons,
             message.isEmpty() ? QStringList() : QStringList{"Tintorra: Attention Required|" + message});
}

void TrayTest::reminderScheduleMakesProfilesDue_data()
{
    QTest::addColumn<int>("daysSinceChoice");
    QTest::addColumn<QStringList>("dueNames");
    QTest::newRow("within the period") << 13 << QStringList();
    QTest::newRow("past the period") << 15 << QStringList{"A"};
}

// A profile page saved a two-week reminder some days ago; display A has a fresh profile by its own
// record, B asks for no reminders.
void TrayTest::reminderScheduleMakesProfilesDue()
{
    QFETCH(int, daysSinceChoice);
    QFETCH(QStringList, dueNames);
    struct ChoiceClock : os::ReminderTasks::Host
    {
        QDateTime when;
        QDateTime now() const override { return when; }
    } clock;
    // Dates the choice back from the platform clock: 13 days ago is still within the two weeks, 15
    // days ago is past them.
    clock.when = m_platform.clock.addDays(-daysSinceChoice);
    // The argument counts weeks.
    os::ReminderTasks(&clock).setReminderInterval(2);
    // By its own record A is one day into 28 days, so only the saved schedule can make it due. B
    // has its reminder off and must stay out of the list in both rows.
    store({current("A"), {"B", true, QString(), kDay, -1}});
    auto tray = makeTray();
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onInitialCheck"));
    QCOMPARE(tray->dueDisplays(), dueNames);
    QCOMPARE(tray->status(), dueNames.isEmpty() ? 1 : 3);
}

void TrayTest::balloonAtMostOncePerInterval()
{
    store({due("A")});
    // The interval is in seconds. The first balloon starts it at 0: a check at 599 stays silent,
    // one at 600 shows the second balloon, and another at the same moment shows none.
    QSettings().setValue(QStringLiteral("MenuCheckIntervall"), 600);
    auto tray = makeTray();
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onCheckDisplays"));
    QCOMPARE(tray->balloons.size(), 0); // nothing before the first check
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onInitialCheck"));
    QCOMPARE(tray->balloons.size(), 1);
    m_platform.clock = m_platform.clock.addSecs(599);
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onCheckDisplays"));
    QCOMPARE(tray->balloons.size(), 1);
    m_platform.clock = m_platform.clock.addSecs(1);
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onCheckDisplays"));
    QCOMPARE(tray->balloons.size(), 2);
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onCheckDisplays"));
    QCOMPARE(tray->balloons.size(), 2);
}

void TrayTest::noBalloonWhileSwitchedOff()
{
    store({due("A")});
    // The stored sense runs against the key's name: true holds the balloons back, false lets them
    // appear.
    QSettings().setValue(QStringLiteral("MenuIconShowReProfilingMessage"), true);
    auto tray = makeTray();
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onInitialCheck"));
    QCOMPARE(tray->balloons.size(), 0);
    // The menu's switch turns them on again and stores the choice.
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "reProfilingStatusAction"));
    QCOMPARE(QSettings().value(QStringLiteral("MenuIconShowReProfilingMessage")).toBool(), false);
    // The clock has not moved since the first check, so this balloon shows that a held-back one
    // does not use up the interval.
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onCheckDisplays"));
    QCOMPARE(tray->balloons.size(), 1);
}

void TrayTest::launchTraySettingEndsTheTray()
{
    store({current("A")});
    QSettings().setValue(QStringLiteral("LaunchTrayAtStartup"), false);
    auto tray = makeTray();
    // The platform only records the exit request, so the program goes on and the test can see that
    // no dialogs were created.
    QCOMPARE(m_platform.exitCodes, QList<int>{0});
    QVERIFY(tray->views().isEmpty());
}

void TrayTest::secondTrayFindsTheFirstRunning()
{
    store({current("A")});
    auto first = makeTray();
    QVERIFY(!first->isAlreadyRunning());
    auto second = makeTray();
    QVERIFY(second->isAlreadyRunning());
    // Ends the first tray while the second is still alive. The third then counts as the first one
    // running, so a tray that found another running does not hold the lock itself.
    first.reset();
    auto third = makeTray();
    QVERIFY(!third->isAlreadyRunning());
}

// Walks through the program's results in one go: 1 without a system tray, 0 for a normal run or a
// second tray, 2 for an unknown program name. The event loop counter tells a normal run from a
// second tray, which both return 0.
void TrayTest::programExitCodes()
{
    store({current("A")});
    m_platform.systemTray = false;
    QCOMPARE(TrayMain::run(m_platform), 1);
    QCOMPARE(m_platform.noTrayMessages, 1);
    QCOMPARE(m_platform.eventLoops, 0);

    m_platform.systemTray = true;
    // The test platform's event loop returns at once, so run() comes back here and leaves a count
    // of 1.
    QCOMPARE(TrayMain::run(m_platform), 0);
    QCOMPARE(m_platform.eventLoops, 1);

    // A second tray of the product ends with 0 before its event loop.
    auto first = makeTray();
    QVERIFY(!first->isAlreadyRunning());
    QCOMPARE(TrayMain::run(m_platform), 0);
    QCOMPARE(m_platform.eventLoops, 1);
    // The lock has to be free again, or the next run would end as a second tray before the setting
    // is looked at.
    first.reset();

    QSettings().setValue(QStringLiteral("LaunchTrayAtStartup"), false);
    // Cleared so that the comparison sees only the request made by the run below.
    m_platform.exitCodes.clear();
    TrayMain::run(m_platform);
    QCOMPARE(m_platform.exitCodes, QList<int>{0});

    // The Linux program's name has no ".exe"; only a name of neither product fails the set-up.
    m_platform.baseName = QStringLiteral("SomeTray");
    QCOMPARE(TrayMain::run(m_platform), 2);
    // The failed set-up leaves the application name alone, and with it the store that a plain
    // QSettings() opens.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tintorra"));
}

// The period is the position in the dialog's list, so a stored value is 7 * (period + 1): position
// 2 is 21 days. Other values, such as 10 or 35, read as off with position 0 and are written back
// as -1.
void TrayTest::storedReminderForm_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("written");
    QTest::newRow("off") << -1 << false << 0 << -1;
    QTest::newRow("one week") << 7 << true << 0 << 7;
    QTest::newRow("two weeks") << 14 << true << 1 << 14;
    QTest::newRow("three weeks") << 21 << true << 2 << 21;
    QTest::newRow("four weeks") << 28 << true << 3 << 28;
    QTest::newRow("no reminder from the main program") << 0 << false << 0 << -1;
    QTest::newRow("a period the dialog does not offer") << 10 << false << 0 << -1;
    QTest::newRow("five weeks") << 35 << false << 0 << -1;
}

void TrayTest::storedReminderForm()
{
    QFETCH(int, days);
    QFETCH(bool, enabled);
    QFETCH(int, period);
    QFETCH(int, written);
    // Both variables start opposite to what the rows with the reminder off expect, so those rows
    // also prove that the mapper sets both.
    bool readEnabled = true;
    DisplayProfileReminderPeriod readPeriod = FourWeeks;
    DisplayProfileReminderPeriodMapper::fromStoredDays(days, &readEnabled, &readPeriod);
    QCOMPARE(readEnabled, enabled);
    QCOMPARE(int(readPeriod), period);
    QCOMPARE(DisplayProfileReminderPeriodMapper::storedDays(readEnabled, readPeriod), written);
}

void TrayTest::dialogShowsAndStoresTheReminder()
{
    store({{"A", true, QString(), kDay, 14}, {"B", true, QString(), kDay, 7}});
    auto tray = makeTray();
    // One dialog is made per display, in the order of the records.
    QCOMPARE(tray->views().size(), 2);
    PreferencesView* first = tray->views().at(0);
    PreferencesView* second = tray->views().at(1);
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "launchPreferences"));
    auto* box = first->findChild<QCheckBox*>(QStringLiteral("profileSaveReminderChkBox"));
    auto* combo = first->findChild<QComboBox*>(QStringLiteral("cbProfileReminder"));
    QVERIFY(box->isChecked());
    QCOMPARE(combo->currentText(), QStringLiteral("2 weeks"));
    // Only the first dialog offers an OK button; it stands for the whole set.
    QVERIFY(second->findChild<QPushButton*>(QStringLiteral("okButton"))->isHidden());
    // Escape on the second dialog does nothing; the second dialog's choice is stored by the first's OK.
    QTest::keyClick(second, Qt::Key_Escape);
    QVERIFY(second->isVisible());
    // Position 3 is four weeks, so B's stored 7 becomes 28, while A was not touched and keeps 14.
    second->findChild<QComboBox*>(QStringLiteral("cbProfileReminder"))->setCurrentIndex(3);
    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    QVERIFY(!first->isVisible());
    QVERIFY(!second->isVisible());
    QCOMPARE(QSettings().value(QStringLiteral("Devices/Displays/A/Reminder")).toInt(), 14);
    QCOMPARE(QSettings().value(QStringLiteral("Devices/Displays/B/Reminder")).toInt(), 28);
}

// Builds model and view without a tray, so the only possible writers are the two objects under
// test and the test itself. Showing or refreshing the dialog must not be taken for a choice by the
// user.
void TrayTest::refreshWritesNothing()
{
    store({{"A", true, QString(), kDay, 14}});
    // With the key gone, a write of the startup switch during display would show up as a new key.
    QSettings().remove(QStringLiteral("LaunchTrayAtStartup"));
    PreferencesModel model;
    model.setDisplay(QStringLiteral("A"), 0);
    PreferencesView view(&model);
    connect(&model, &PreferencesModel::sgSettingsChanged, &view, &PreferencesView::onModelChanged);
    view.setPosition(0);
    const QStringList before = QSettings().allKeys();
    view.showView();
    // Going from 14 through off to 21 makes the check box and the list change twice from the
    // model's side, which is when an unwanted write could happen.
    QSettings().setValue(QStringLiteral("Devices/Displays/A/Reminder"), -1);
    model.readReminder();
    QSettings().setValue(QStringLiteral("Devices/Displays/A/Reminder"), 21);
    model.readReminder();
    QCOMPARE(view.findChild<QComboBox*>(QStringLiteral("cbProfileReminder"))->currentText(),
             QStringLiteral("3 weeks"));
    QVERIFY(view.findChild<QCheckBox*>(QStringLiteral("profileSaveReminderChkBox"))->isChecked());
    // Compares the names of the keys, not their values; the test changed the reminder itself in
    // between.
    QCOMPARE(QSettings().allKeys(), before);
    QVERIFY(!QSettings().contains(QStringLiteral("LaunchTrayAtStartup")));
}

void TrayTest::startupSwitchIsWrittenOnAcceptOnly()
{
    store({{"A", true, QString(), kDay, 14}});
    auto tray = makeTray();
    PreferencesView* view = tray->views().at(0);
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "launchPreferences"));
    auto* startup = view->findChild<QCheckBox*>(QStringLiteral("launchTrayAtStartupChkBox"));
    auto* box = view->findChild<QCheckBox*>(QStringLiteral("profileSaveReminderChkBox"));
    QVERIFY(startup->isChecked());
    startup->setChecked(false);
    // Switching the tray's start off also clears the reminder and disables its list, yet the two
    // comparisons below still find the old values in the store.
    QVERIFY(!box->isChecked());
    QVERIFY(!view->findChild<QComboBox*>(QStringLiteral("cbProfileReminder"))->isEnabled());
    QCOMPARE(QSettings().value(QStringLiteral("LaunchTrayAtStartup")).toBool(), true);
    QCOMPARE(QSettings().value(QStringLiteral("Devices/Displays/A/Reminder")).toInt(), 14);
    // Enter accepts the dialog, and only now are both values written: false, and -1 for the
    // cleared reminder.
    QTest::keyClick(view, Qt::Key_Enter);
    QCOMPARE(QSettings().value(QStringLiteral("LaunchTrayAtStartup")).toBool(), false);
    QCOMPARE(QSettings().value(QStringLiteral("Devices/Displays/A/Reminder")).toInt(), -1);
}

void TrayTest::unsavedEditsSurviveAModelChange()
{
    store({{"A", true, QString(), kDay, 14}});
    auto tray = makeTray();
    PreferencesView* view = tray->views().at(0);
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "launchPreferences"));
    auto* combo = view->findChild<QComboBox*>(QStringLiteral("cbProfileReminder"));
    // Position 0 is one week, shown as "week" without a number.
    combo->setCurrentIndex(0);
    // Stands for another program changing the reminder while the dialog is open; the check that
    // follows brings the model up to date, but the user's pending choice has to stay on screen.
    QSettings().setValue(QStringLiteral("Devices/Displays/A/Reminder"), 21);
    QVERIFY(QMetaObject::invokeMethod(tray.get(), "onCheckDisplays"));
    QCOMPARE(combo->currentText(), QStringLiteral("week"));
    // Rejecting drops the edit and shows what the store holds.
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(combo->currentText(), QStringLiteral("3 weeks"));
    QCOMPARE(QSettings().value(QStringLiteral("Devices/Displays/A/Reminder")).toInt(), 21);
}

// A press on the popup's text hides it and asks for the main program; the
// close button only hides it.
void TrayTest::notificationPopup()
{
    Notification popup;
    QSignalSpy clicked(&popup, &Notification::sgNotificationClicked);
    popup.showMessage(QStringLiteral("Profile Reminder"), QStringLiteral("Display 1 is due."));
    QVERIFY(popup.isVisible());
    QCOMPARE(popup.size(), QSize(325, 130));
    // One byte turns 0.75 into 191 / 255, about 0.749, hence the tolerance instead of an exact
    // comparison.
    QVERIFY(qAbs(popup.windowOpacity() - 0.75) < 0.01); // kept as one byte by the platform
    QCOMPARE(popup.geometry().top(), 25);

    QLabel* message = nullptr;
    // The label is found by its text, because the popup holds other labels and the press has to
    // land on the message.
    for (QLabel* label : popup.findChildren<QLabel*>())
        if (label->text() == QLatin1String("Display 1 is due."))
            message = label;
    QVERIFY(message);
    QTest::mouseClick(message, Qt::LeftButton);
    QVERIFY(!popup.isVisible());
    QCOMPARE(clicked.count(), 1);

    // The same popup is shown again after being hidden, with new texts.
    popup.showMessage(QStringLiteral("Second"), QStringLiteral("Text"));
    auto* close = popup.findChild<QPushButton*>();
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!popup.isVisible());
    // Still the one signal from the press on the text: the spy was not cleared, so a signal from
    // the close button would make it two.
    QCOMPARE(clicked.count(), 1);
}

void TrayTest::wrapButtonsToggleFromTheirParts_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checkedAfter");
    QTest::newRow("check box") << false << true << true;
    QTest::newRow("check box disabled") << false << false << false;
    QTest::newRow("radio button") << true << true << true;
    QTest::newRow("radio button disabled") << true << false << false;
}

// The indicator and the wrapping label are children: a click on the label
// toggles the button, reaches its indicator and says "released"; a disabled
// button ignores it.
void TrayTest::wrapButtonsToggleFromTheirParts()
{
    QFETCH(bool, radio);
    QFETCH(bool, enabled);
    QFETCH(bool, checkedAfter);
    QWidget window;
    // Held as the common base class, so that the checks below serve both kinds of button.
    QAbstractButton* button = nullptr;
    if (radio) {
        // QAbstractButton::setText() is not virtual, so the text is set through the concrete type
        // before the pointer goes into the base one.
        auto* wrap = new WrapRadioButton(&window);
        wrap->setText(QStringLiteral("Measure the room light now and then, a long text that wraps"));
        button = wrap;
    } else {
        auto* wrap = new WrapCheckBox(&window);
        wrap->setText(QStringLiteral("Measure the room light now and then, a long text that wraps"));
        button = wrap;
    }
    button->setEnabled(enabled);
    window.show();
    // The click is aimed at the label's place on screen, so the window has to be shown and laid
    // out first.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy released(button, &QAbstractButton::released);
    auto* label = button->findChild<WideWrapLabel*>();
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(button->isChecked(), checkedAfter);
    // The signal has to come exactly once for a click that toggles, and not at all from a disabled
    // button.
    QCOMPARE(released.count(), checkedAfter ? 1 : 0);
    // The search covers children only, so it finds the indicator and not the button itself.
    auto* indicator = button->findChild<QAbstractButton*>();
    QVERIFY(indicator);
    QCOMPARE(indicator->isChecked(), checkedAfter);
}

// Creates the application object the widgets need and runs the private slots. The moc file is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TrayTest)
#include "tst_tray.moc"
