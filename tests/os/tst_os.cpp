/*
 * Checks the operating-system layer: folders and settings, links, message boxes, displays and
 * their profiles, locks between holders, video-card tables and the memory allocator. The outside
 * world is replaced through environment variables, simulated displays, link handlers, box
 * answerers and message handlers. These belong to the whole process, so a test that changes one
 * puts it back for the slots after it. initTestCase must run first, because the expected paths
 * rest on its temporary home, private runtime folder and application names.
 */
#include "os/Automation.h"
#include "os/Beeper.h"
#include "os/DisplayList.h"
#include "os/DisplayProfiles.h"
#include "os/EdidInfo.h"
#include "os/GammaTables.h"
#include "os/KnownFolders.h"
#include "os/NativeMessageBox.h"
#include "os/OsVersion.h"
#include "os/PowerStatus.h"
#include "os/PrintDialogs.h"
#include "os/ProcessList.h"
#include "os/ProcessMemory.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "os/ScreenLocator.h"
#include "os/SettingsStore.h"
#include "os/ShellOpener.h"
#include "os/SystemLocale.h"
#include "os/TrayAutostart.h"
#include "os/UserLockFile.h"
#include "support/ModalDialogAnswer.h"
#include "support/PatientWait.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// QDesktopServices calls its handler by method name, so this has to be a QObject with handle as a
// slot. While it is registered, links are recorded instead of opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public slots:
    void handle(const QUrl& url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

// True only when the whole content was written; empty content counts as success, since 0 bytes
// written equals its size. The file is closed on return, so it can be read at once.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Outside any class because keepWarning is a plain function with no object to write to. A test
// clears it before installing the handler.
QStringList warnings;

// Other message types are dropped while this is installed, so tests keep the stretch between
// installing and restoring short.
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

// The geometry and the other fields keep their defaults; the profile tests need just the id and
// the name.
os::DisplayRecord display(int id, const QString& name)
{
    os::DisplayRecord record;
    record.id = id;
    record.name = name;
    return record;
}

} // namespace

// Clang says so through __has_feature, GCC through __SANITIZE_ADDRESS__.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZED 1
#endif
#endif

class TestOs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void knownFoldersFollowTheUserFolders();
    void processTempFolderIsPrivate();
    void groupNamesSurviveTheSettingsStore_data();
    void groupNamesSurviveTheSettingsStore();
    void linksOpenThroughTheDesktop_data();
    void linksOpenThroughTheDesktop();
    void injectedVersionAndLocaleWinUntilCleared();
    void automationSwitch_data();
    void automationSwitch();
    void powerStatusFromSupplies_data();
    void powerStatusFromSupplies();
    void processesCountByExactName();
    void answererRecordsAndAnswers();
    void boxAskedOffTheGuiThreadGetsTheDefault();
    void pageSetupAnswersAsTheUserChose_data();
    void pageSetupAnswersAsTheUserChose();
    void beepsAreSpacedWithoutBlocking();
    void screensAnswerWithThePrimaryAsFallback();
    void simulatedDisplaysReplaceTheScreens();
    void displayProfilesInstallRegularFilesOnly_data();
    void displayProfilesInstallRegularFilesOnly();
    void displayProfileFollowsTheDisplayName();
    void userLockExcludesOtherHolders();
    void userLockWithoutRuntimeFolderIsQuiet();
    void userLockRefusesAFolderOpenToOthers_data();
    void userLockRefusesAFolderOpenToOthers();
    void aRuntimeFolderNotTheUsersOwnIsReplaced_data();
    void aRuntimeFolderNotTheUsersOwnIsReplaced();
    void trayAutostartEntryQuotesTheProgram_data();
    void trayAutostartEntryQuotesTheProgram();
    void edidNamesTheDisplay_data();
    void edidNamesTheDisplay();
    void gammaTablesStartAtIdentityAndRecordLoads();
    void gammaRampResamples_data();
    void gammaRampResamples();
    void largeBlocksGoBackWhenFreed();
    void threadsShareFewHeaps();
    void residentDataIsPartOfTheWhole();

private:
    QTemporaryDir m_home;
};

// The names end up in the expected paths: TestOrg/TestApp below the data folder and
// TestOrg/TestApp.conf below the configuration folder.
void TestOs::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
    QVERIFY(QDir().mkpath(m_home.path() + "/runtime"));
    // A new folder's permissions depend on the umask. They are narrowed to the owner because a
    // runtime folder open to others is replaced, and the lock tests expect their files in this
    // one.
    QVERIFY(QFile::setPermissions(m_home.path() + "/runtime",
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", (m_home.path() + "/runtime").toUtf8());
    QCoreApplication::setOrganizationName("TestOrg");
    QCoreApplication::setApplicationName("TestApp");
}

void TestOs::knownFoldersFollowTheUserFolders()
{
    QCOMPARE(os::KnownFolders::userDataPath(), m_home.path() + "/data/TestOrg/TestApp/");
    QCOMPARE(os::KnownFolders::workspaceRoot(), m_home.path() + "/data/TestOrg/TestApp/Workspace/");
    QCOMPARE(os::SettingsStore::filePath(), m_home.path() + "/config/TestOrg/TestApp.conf");
    // With no organization name that level drops out of the path. The name is set again right
    // after, as later paths contain it.
    QCoreApplication::setOrganizationName(QString());
    QCOMPARE(os::KnownFolders::userDataPath(), m_home.path() + "/data/TestApp/");
    QCoreApplication::setOrganizationName("TestOrg");

    const QString deep = m_home.path() + "/data/a/b/c";
    QVERIFY(os::KnownFolders::ensureFolderExists(deep));
    // The second call finds the folder there and must still succeed.
    QVERIFY(os::KnownFolders::ensureFolderExists(deep));
    QVERIFY(QFileInfo(deep).isDir());
    // A plain file as the parent makes the folder impossible whatever the user's rights are.
    QVERIFY(writeFile(m_home.path() + "/plain", "x"));
    QVERIFY(!os::KnownFolders::ensureFolderExists(m_home.path() + "/plain/sub"));
}

void TestOs::processTempFolderIsPrivate()
{
    const QString folder = os::KnownFolders::processTempPath();
    QVERIFY(!folder.isEmpty());
    // Asking twice gives the same folder, so parts of the program can share files in it.
    QCOMPARE(os::KnownFolders::processTempPath(), folder);
    const QFileInfo info(folder);
    QVERIFY(info.isDir());
    // Masks out the owner's bits: whatever the owner may do, group and others must have nothing.
    QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                   QFile::WriteOther | QFile::ExeOther),
             QFile::Permissions());
}

// The percent sign is escaped too, which is what makes the escaping reversible. A name that
// already reads "a%2Fb" becomes "a%252Fb"; left alone, it would come back as "a/b".
void TestOs::groupNamesSurviveTheSettingsStore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("group");
    QTest::newRow("slash") << "DELL U2720Q/1"
                           << "DELL U2720Q%2F1";
    QTest::newRow("backslash") << "\\\\.\\DISPLAY1"
                               << "%5C%5C.%5CDISPLAY1";
    QTest::newRow("percent before slash") << "50%/x"
                                          << "50%25%2Fx";
    QTest::newRow("looks escaped") << "a%2Fb"
                                   << "a%252Fb";
    QTest::newRow("plain") << "Monitor 2"
                           << "Monitor 2";
}

// QSettings takes a slash in a group name as a step into a subgroup. Unescaped, "DELL U2720Q/1"
// would become a group "DELL U2720Q" holding a group "1", and the display's name could not be read
// back.
void TestOs::groupNamesSurviveTheSettingsStore()
{
    QFETCH(QString, name);
    QFETCH(QString, group);
    QCOMPARE(os::SettingsStore::escapeGroupName(name), group);

    QSettings store(m_home.path() + "/groups.ini", QSettings::IniFormat);
    // The rows share one file, so the group of the row before has to go for the count of one to
    // hold.
    store.clear();
    store.beginGroup(os::SettingsStore::escapeGroupName(name));
    store.setValue("Profile", "p.icc");
    store.endGroup();
    store.sync();
    QSettings reread(m_home.path() + "/groups.ini", QSettings::IniFormat);
    const QStringList groups = reread.childGroups();
    QCOMPARE(groups.size(), 1);
    QCOMPARE(os::SettingsStore::unescapeGroupName(groups.first()), name);
}

// A bare path becomes a file URL as a whole, spaces included. In the last row the semicolon and
// what follows are part of the file name and not a command.
void TestOs::linksOpenThroughTheDesktop_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QUrl>("expected");
    QTest::newRow("web address") << "https://example.com/help?id=3" << QUrl("https://example.com/help?id=3");
    QTest::newRow("mail") << "mailto:support@example.com" << QUrl("mailto:support@example.com");
    QTest::newRow("file path") << "/tmp/a report.pdf" << QUrl::fromLocalFile("/tmp/a report.pdf");
    QTest::newRow("file url") << "file:///tmp/b.pdf" << QUrl("file:///tmp/b.pdf");
    QTest::newRow("shell text stays a path")
        << "/tmp/x.pdf; rm -rf ~" << QUrl::fromLocalFile("/tmp/x.pdf; rm -rf ~");
}

void TestOs::linksOpenThroughTheDesktop()
{
    QFETCH(QString, link);
    QFETCH(QUrl, expected);
    UrlRecorder recorder;
    // These are the schemes that occur in the rows; one without a handler would go to the real
    // desktop.
    for (const char* scheme : {"https", "mailto", "file"}) {
        QDesktopServices::setUrlHandler(scheme, &recorder, "handle");
    }
    QVERIFY(os::ShellOpener::openLink(link));
    // The handlers are registered for the whole process and point at a local object, so they are
    // taken away before it is gone.
    for (const char* scheme : {"https", "mailto", "file"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
    // Comparing the whole list also shows that the link was opened once.
    QCOMPARE(recorder.urls, QList<QUrl>{expected});
}

// An override wins until it is cleared, and then the system's own answer returns. Clearing matters
// for later tests, as both overrides are held for the whole process.
void TestOs::injectedVersionAndLocaleWinUntilCleared()
{
    QCOMPARE(os::OsVersion::versionClass(), int(os::OsVersion::Modern));
    QVERIFY(os::OsVersion::isWindows7OrLater());
    os::OsVersion::setVersionClassOverride(os::OsVersion::Legacy);
    QCOMPARE(os::OsVersion::versionClass(), 0);
    QVERIFY(!os::OsVersion::isWindows7OrLater());
    os::OsVersion::clearVersionClassOverride();
    QVERIFY(os::OsVersion::isWindows7OrLater());

    os::SystemLocale::setOverride(
        QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::HongKong));
    // QLocale::name gives language and territory and leaves out the script, hence "zh_HK".
    QCOMPARE(os::SystemLocale::system().name(), QString("zh_HK"));
    os::SystemLocale::clearOverride();
    QCOMPARE(os::SystemLocale::system(), QLocale::system());
}

// Just "1" switches automation on; a word such as "true" leaves it off.
void TestOs::automationSwitch_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("one") << QByteArray("1") << true;
    QTest::newRow("zero") << QByteArray("0") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("word") << QByteArray("true") << false;
}

void TestOs::automationSwitch()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, enabled);
    qputenv("TINTORRA_AUTOMATION", value);
    QCOMPARE(os::Automation::isEnabled(), enabled);
    qunsetenv("TINTORRA_AUTOMATION");
}

void TestOs::powerStatusFromSupplies_data()
{
    // Each supply: name, type and online value ("-" for no online file).
    QTest::addColumn<QStringList>("supplies");
    QTest::addColumn<int>("status");
    QTest::newRow("nothing listed") << QStringList() << int(os::PowerStatus::Unknown);
    QTest::newRow("laptop on mains") << QStringList{"BAT0 Battery -", "AC Mains 1"}
                                     << int(os::PowerStatus::Online);
    QTest::newRow("laptop on battery")
        << QStringList{"BAT0 Battery -", "AC Mains 0"} << int(os::PowerStatus::Offline);
    // With a battery and nothing that could supply power, the machine is taken to run on the
    // battery.
    QTest::newRow("battery only") << QStringList{"BAT1 Battery -"} << int(os::PowerStatus::Offline);
    QTest::newRow("usb charger") << QStringList{"BAT0 Battery -", "ucsi USB 1"}
                                 << int(os::PowerStatus::Online);
    // A battery alone does not decide the status: a supply that is online outweighs it, whichever
    // is listed first.
    QTest::newRow("peripheral battery with mains")
        << QStringList{"hid Battery -", "ADP1 Mains 1"} << int(os::PowerStatus::Online);
}

// Builds a small copy of the Linux power supply tree. "AC Mains 1" becomes a folder AC with
// "Mains" in type and "1" in online, each ending in a line break as the system writes them; a
// battery marked "-" gets no online file.
void TestOs::powerStatusFromSupplies()
{
    QFETCH(QStringList, supplies);
    QFETCH(int, status);
    QTemporaryDir root;
    for (const QString& supply : supplies) {
        const QStringList parts = supply.split(' ');
        const QString folder = root.filePath(parts[0]);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + "/type", parts[1].toUtf8() + "\n"));
        if (parts[2] != "-") {
            QVERIFY(writeFile(folder + "/online", parts[2].toUtf8() + "\n"));
        }
    }
    const os::PowerStatus power(root.path());
    QCOMPARE(int(power.acLineStatus()), status);
    // Unknown counts as mains power, so a desktop machine that lists no supplies is not treated as
    // running on a battery.
    QCOMPARE(power.isOnAcPower(), status != os::PowerStatus::Offline);
}

void TestOs::processesCountByExactName()
{
    const QString ownName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const os::ProcessList processes;
    QVERIFY(processes.processIdsNamed(ownName).contains(QCoreApplication::applicationPid()));
    // The name less its last letter must not find this process, which rules out matching by
    // prefix.
    QVERIFY(!processes.processIdsNamed(ownName.left(ownName.size() - 1))
                 .contains(QCoreApplication::applicationPid()));
    QCOMPARE(processes.countNamed(QString()), 0);

    // A copy of sleep under a name of this run's own, so that no other program on the machine, starting
    // or ending meanwhile, changes the count.
    const QString system = QFileInfo(QStandardPaths::findExecutable("sleep")).canonicalFilePath();
    QVERIFY(!system.isEmpty());
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The process id in the name keeps two runs of this test at the same time from counting each
    // other's child.
    const QString sleeperName = QString("sleeper%1").arg(QCoreApplication::applicationPid());
    const QString sleeper = folder.filePath(sleeperName);
    QVERIFY(QFile::copy(system, sleeper));
    const int before = processes.countNamed(sleeperName);
    QCOMPARE(before, 0);
    QProcess child;
    // The child ends by itself after 30 seconds, should a failing check return before the kill
    // below.
    child.start(sleeper, {"30"});
    QVERIFY(child.waitForStarted());
    QVERIFY(processes.processIdsNamed(sleeperName).contains(child.processId()));
    QCOMPARE(processes.countNamed(sleeperName), before + 1);
    child.kill();
    // Waiting collects the ended child, so it does not stay in the process list.
    child.waitForFinished();
}

// With no answerer installed the system's page setup is shown, and its answer is the user's: a setup
// taken applies the paper chosen, a cancelled one leaves the print where it was.
void TestOs::pageSetupAnswersAsTheUserChose_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("taken") << true;
    QTest::newRow("cancelled") << false;
}

void TestOs::pageSetupAnswersAsTheUserChose()
{
    QFETCH(bool, accept);
    QPrinter printer;
    bool shown = false;
    // Arranged before the dialog is opened, because runPageSetupDialog does not return until
    // somebody answers it.
    answerModalDialog([&](QDialog* dialog) {
        shown = true;
        accept ? dialog->accept() : dialog->reject();
    });
    QCOMPARE(os::PrintDialogs::runPageSetupDialog(printer, nullptr), accept);
    // Without this the cancelled row would also pass if no dialog had come up at all.
    QVERIFY(shown);
}

// Answerers nest: the newest one gets the questions, and its end hands them back to the one
// before. A planned answer is used first; after that the default button decides, and without a
// default the first one offered.
void TestOs::answererRecordsAndAnswers()
{
    os::RecordingMessageBoxAnswerer outer;
    {
        os::RecordingMessageBoxAnswerer inner;
        inner.planAnswer(QMessageBox::No);
        QCOMPARE(os::NativeMessageBox::question(nullptr, "Caption", "Replace?"), QMessageBox::No);
        // With nothing planned: the default button, else the first button offered.
        QCOMPARE(os::NativeMessageBox::question(nullptr, "Caption", "Again?",
                                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
                 QMessageBox::No);
        // Cancel is written first, yet Ok is the answer: combined flags keep no order of writing,
        // and Ok has the lower value.
        QCOMPARE(os::NativeMessageBox::warning(nullptr, "Caption", "Careful",
                                               QMessageBox::Cancel | QMessageBox::Ok),
                 QMessageBox::Ok);
        QCOMPARE(inner.requests().size(), 3);
        QCOMPARE(inner.requests()[0].icon, QMessageBox::Question);
        QCOMPARE(inner.requests()[0].text, QString("Replace?"));
        QCOMPARE(inner.requests()[2].icon, QMessageBox::Warning);
    }
    // The inner answerer gave the process back to the outer one.
    QCOMPARE(os::NativeMessageBox::answerer(), &outer);
    os::NativeMessageBox::critical(nullptr, "Caption", "Broken");
    // One request: the three questions asked while the inner answerer lived did not reach this
    // one.
    QCOMPARE(outer.requests().size(), 1);
    QCOMPARE(outer.requests()[0].caption, QString("Caption"));
}

// A message box may be shown only on the GUI thread. Asked elsewhere, the question is answered
// with its default button and its text goes out as a warning, so the worker neither blocks nor
// loses the message.
void TestOs::boxAskedOffTheGuiThreadGetsTheDefault()
{
    // Announced beforehand; the test fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("off the GUI thread.*Disk full"));
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    std::thread worker([&answer] {
        answer = os::NativeMessageBox::question(nullptr, "Caption", "Disk full",
                                                QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Abort);
    });
    // The join comes before answer is read, so the two threads need no lock for it.
    worker.join();
    QCOMPARE(answer, QMessageBox::Abort);
}

void TestOs::beepsAreSpacedWithoutBlocking()
{
    // The count runs for the whole process, so the test compares with its value at the start.
    const int before = os::Beeper::beepsRequested();
    os::Beeper::beepThreeTimes();
    // Unchanged straight after the call: even the first beep waits for the event loop, which the
    // next line keeps running until all three have been counted.
    QCOMPARE(os::Beeper::beepsRequested(), before);
    QTRY_COMPARE_WITH_TIMEOUT(os::Beeper::beepsRequested(), before + 3, kPatientWaitMs);
}

void TestOs::screensAnswerWithThePrimaryAsFallback()
{
    QScreen* primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    QCOMPARE(os::ScreenLocator::screenAt(primary->geometry().center()), primary);
    // A point far from any screen gives the primary one instead of null, and so do a widget not
    // yet shown and no widget at all.
    QCOMPARE(os::ScreenLocator::screenAt(QPoint(-100000, -100000)), primary);
    QWidget hidden;
    QCOMPARE(os::ScreenLocator::screenOf(&hidden), primary);
    QCOMPARE(os::ScreenLocator::screenOf(nullptr), primary);
    QWidget shown;
    // Showing the widget creates its window handle, which the comparison below reads.
    shown.show();
    QCOMPARE(os::ScreenLocator::screenOf(&shown), shown.windowHandle()->screen());
}

// While simulated displays are set, lookups by id see those and not the machine's screens.
// Clearing them must bring back as many displays as there were before.
void TestOs::simulatedDisplaysReplaceTheScreens()
{
    const QVector<os::DisplayRecord> screens = os::DisplayList::displays();
    QCOMPARE(screens.size(), QGuiApplication::screens().size());
    QVERIFY(!os::DisplayList::isSimulated());

    os::DisplayRecord left;
    left.id = 0;
    left.name = "DP-1";
    os::DisplayRecord right;
    right.id = 1;
    right.name = "HDMI-1";
    right.geometry = QRect(1920, 0, 2560, 1440);
    os::DisplayList::setSimulatedDisplays({left, right});
    os::DisplayRecord found;
    QVERIFY(os::DisplayList::find(1, &found));
    QCOMPARE(found.name, QString("HDMI-1"));
    QCOMPARE(found.geometry, right.geometry);
    // The ids are 0 and 1, so 2 finds nothing and the call answers false.
    QVERIFY(!os::DisplayList::find(2, &found));
    os::DisplayList::clearSimulatedDisplays();
    QCOMPARE(os::DisplayList::displays().size(), screens.size());
}

// An empty installedName means that the install must be refused. Backslashes are dropped from the
// installed name, so "a\b.icc" arrives as "ab.icc".
void TestOs::displayProfilesInstallRegularFilesOnly_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("installedName");
    QTest::newRow("profile file") << "in/Office.icc"
                                  << "Office.icc";
    QTest::newRow("backslashes in the name") << "in/a\\b.icc"
                                             << "ab.icc";
    QTest::newRow("symbolic link") << "in/link.icc"
                                   << "";
    QTest::newRow("folder") << "in/folder.icc"
                            << "";
    QTest::newRow("missing") << "in/none.icc"
                             << "";
    QTest::newRow("empty file") << "in/empty.icc"
                                << "";
}

void TestOs::displayProfilesInstallRegularFilesOnly()
{
    QFETCH(QString, source);
    QFETCH(QString, installedName);
    QTemporaryDir work;
    QVERIFY(QDir(work.path()).mkpath("in/folder.icc"));
    const QByteArray profile("acspAPPL fake profile bytes");
    QVERIFY(writeFile(work.filePath("in/Office.icc"), profile));
    QVERIFY(writeFile(work.filePath("in/a\\b.icc"), profile));
    QVERIFY(writeFile(work.filePath("in/empty.icc"), ""));
    // The link points at a file that installs well by itself, so it can be refused only for being
    // a link.
    QVERIFY(QFile::link(work.filePath("in/Office.icc"), work.filePath("in/link.icc")));
    // The install below is for display 7, which exists only in this simulated list.
    os::DisplayList::setSimulatedDisplays({display(7, "DP-7")});

    const QString icc = m_home.path() + "/data/icc/";
    QFile::remove(icc + installedName);
    QString installed;
    if (installedName.isEmpty()) {
        // Announced for the refused rows alone, as an announced message that does not come fails
        // the test.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not a profile file that can be installed"));
    }
    const bool done = os::DisplayProfiles::install(7, work.filePath(source), &installed);
    // Cleared before the comparisons, so that a failing one does not leave display 7 to the tests
    // that follow.
    os::DisplayList::clearSimulatedDisplays();
    QCOMPARE(done, !installedName.isEmpty());
    if (done) {
        QCOMPARE(installed, icc + installedName);
        QFile copy(installed);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), profile);
    }
}

// A profile is remembered under the display's name and not its id, as ids can change between runs.
// The names contain a slash and a backslash, so they must also survive being stored.
void TestOs::displayProfileFollowsTheDisplayName()
{
    QTemporaryDir work;
    QVERIFY(writeFile(work.filePath("Left.icc"), "left profile"));
    QVERIFY(writeFile(work.filePath("Right.icc"), "right profile"));
    os::DisplayRecord left = display(0, "DP/1");
    os::DisplayRecord right = display(1, "DP\\2");
    os::DisplayList::setSimulatedDisplays({left, right});
    QVERIFY(os::DisplayProfiles::install(0, work.filePath("Left.icc")));
    QVERIFY(os::DisplayProfiles::install(1, work.filePath("Right.icc")));
    QVERIFY(os::DisplayProfiles::profilePath(2).isEmpty());

    // The system lists the displays the other way round in the next run.
    left.id = 1;
    right.id = 0;
    // Id 0 now belongs to "DP\2", so it must answer Right.icc although Left.icc was installed for
    // id 0.
    os::DisplayList::setSimulatedDisplays({right, left});
    QCOMPARE(os::DisplayProfiles::profilePath(0), m_home.path() + "/data/icc/Right.icc");
    QCOMPARE(os::DisplayProfiles::profilePath(1), m_home.path() + "/data/icc/Left.icc");

    // A remembered profile whose file is gone is no answer.
    QVERIFY(QFile::remove(m_home.path() + "/data/icc/Left.icc"));
    QVERIFY(os::DisplayProfiles::profilePath(1).isEmpty());
    os::DisplayList::clearSimulatedDisplays();
}

// Two objects with the same folder and name exclude each other even within one process, while
// another name is free. The locks are files in a folder below the runtime folder.
void TestOs::userLockExcludesOtherHolders()
{
    os::UserLockFile first("locks", "Global\\Doravo device 1");
    os::UserLockFile second("locks", "Global\\Doravo device 1");
    os::UserLockFile other("locks", "Global\\Doravo device 2");
    QVERIFY(first.tryLock());
    QVERIFY(!second.tryLock());
    QVERIFY(other.tryLock());
    QVERIFY(first.filePath().startsWith(m_home.path() + "/runtime/locks/"));
    // The given name contains backslashes and spaces and must not appear in the file's path.
    QVERIFY(!first.filePath().contains("Doravo"));

    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(m_home.path() + "/runtime/locks").constData(), &info), 0);
    // The mask removes the file type bits, leaving the permissions: the folder is open to its
    // owner alone, and the file is readable and writable by the owner alone.
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(::stat(QFile::encodeName(first.filePath()).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0600);

    // A waiting holder gets the lock once the first lets go.
    std::thread releaser([&first] {
        // The pause gives the main thread time to be waiting in lock when the release comes.
        QThread::msleep(50);
        first.unlock();
    });
    QVERIFY(second.lock(kPatientWaitMs));
    releaser.join();
    // The first object has let go and the second holds the lock, so now the first is refused, and
    // its wait ends with false after 30 milliseconds.
    QVERIFY(!first.tryLock());
    QVERIFY(!first.lock(30));
}

// A session without $XDG_RUNTIME_DIR (a virtual X server started by hand): the lock still excludes a
// second holder, in a folder of this user's alone in the user's cache folder, and nothing is said on
// the terminal. A folder another user made first in the shared temporary folder changes nothing.
void TestOs::userLockWithoutRuntimeFolderIsQuiet()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    QTemporaryDir sharedTemp;
    // The folder laid in the way carries this user's id in its name and is open to everybody. The
    // lock must pass it by and go to the cache folder.
    const QString planted = sharedTemp.filePath(QStringLiteral("tintorra-%1").arg(::geteuid()));
    QVERIFY(QDir().mkdir(planted));
    // Set separately, because mkdir's permissions are narrowed by the umask.
    QVERIFY(::chmod(QFile::encodeName(planted).constData(), 0777) == 0);
    const QByteArray temp = qgetenv("TMPDIR");
    qputenv("TMPDIR", sharedTemp.path().toUtf8());
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    os::UserLockFile first("locks", "Global\\Doravo device 1");
    os::UserLockFile second("locks", "Global\\Doravo device 1");
    // The results are kept and checked only after the handler and the variables are back, since a
    // failing check returns from the slot.
    const bool taken = first.tryLock();
    const bool shared = second.tryLock();
    qInstallMessageHandler(previous);
    qputenv("XDG_RUNTIME_DIR", runtime);
    qputenv("TMPDIR", temp);
    QVERIFY(taken);
    QVERIFY(!shared);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    // Two steps up: from the lock file to "locks", and from there to the private runtime folder.
    const QString folder = QFileInfo(QFileInfo(first.filePath()).path()).path();
    QCOMPARE(folder,
             QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tintorra-runtime");
    struct stat info;
    // lstat looks at the entry itself, so a link to a private folder would not pass for the
    // folder.
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(info.st_uid, ::geteuid());

    // Named for the application before it starts, the same folder is Qt's own answer, given quietly.
    qunsetenv("XDG_RUNTIME_DIR");
    // Sets the variable to the private folder. Qt then finds a folder it accepts and has nothing
    // to warn about.
    os::KnownFolders::provideRuntimeFolder();
    const QString provided = qEnvironmentVariable("XDG_RUNTIME_DIR");
    qInstallMessageHandler(keepWarning);
    const QString asked = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(previous);
    qputenv("XDG_RUNTIME_DIR", runtime);
    QCOMPARE(provided, folder);
    QCOMPARE(asked, folder);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestOs::userLockRefusesAFolderOpenToOthers_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("folder open to the group") << "open";
    QTest::newRow("folder is a link") << "link";
    // The name used for this row is "..", which would put the lock file outside the runtime
    // folder.
    QTest::newRow("folder name climbs out") << "climb";
}

// Each row must end with the lock refused, whatever is already in place. The link leads to an
// empty folder that has to stay empty, so the refusal must come before any file is made.
void TestOs::userLockRefusesAFolderOpenToOthers()
{
    QFETCH(QString, setup);
    const QString runtime = m_home.path() + "/runtime/";
    QTemporaryDir elsewhere;
    QString folder = setup;
    if (setup == "open") {
        QVERIFY(QDir().mkpath(runtime + folder));
        // mkpath leaves the permissions to the umask, so the group's rights are given explicitly.
        QVERIFY(::chmod(QFile::encodeName(runtime + folder).constData(), 0770) == 0);
    } else if (setup == "link") {
        QVERIFY(QFile::link(elsewhere.path(), runtime + folder));
    } else {
        folder = "..";
    }
    // The climbing name is refused without this message, so it is not announced for that row.
    if (setup != "climb") {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not private to this user"));
    }
    os::UserLockFile lock(folder, "name");
    QVERIFY(!lock.tryLock());
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

void TestOs::aRuntimeFolderNotTheUsersOwnIsReplaced_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("another user's folder") << "other";
    QTest::newRow("folder open to others") << "open";
    QTest::newRow("link to a private folder") << "link";
    QTest::newRow("plain file") << "file";
}

// A session runtime folder this user cannot call his own is replaced, before Qt asks, by the private
// folder in the user's cache folder, and Qt then answers that folder too instead of one in the shared
// temporary folder.
void TestOs::aRuntimeFolderNotTheUsersOwnIsReplaced()
{
    QFETCH(QString, setup);
    // Changing a folder's owner needs root, so for an ordinary user this row is skipped.
    if (setup == "other" && ::geteuid() != 0)
        QSKIP("Only root can give a folder to another user");
    QTemporaryDir session;
    const QString named = session.filePath("runtime");
    const QByteArray path = QFile::encodeName(named);
    // The target is private and belongs to the user, so it is the link itself that makes the
    // folder unacceptable.
    if (setup == "link") {
        QVERIFY(::mkdir(QFile::encodeName(session.filePath("private")).constData(), 0700) == 0);
        QVERIFY(QFile::link(session.filePath("private"), named));
    } else if (setup == "file") {
        QFile plain(named);
        QVERIFY(plain.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(::mkdir(path.constData(), 0700) == 0);
        // The folder starts out private, and each row spoils one thing: "open" lets others read
        // it, and "other" changes the owner but keeps the permissions.
        QVERIFY(setup == "open" ? ::chmod(path.constData(), 0755) == 0
                                : ::chown(path.constData(), 65534, 65534) == 0);
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", path);
    // Asked while the variable still names the unacceptable folder; provideRuntimeFolder then
    // changes the variable itself.
    const QString answered = os::KnownFolders::runtimePath();
    os::KnownFolders::provideRuntimeFolder();
    const QString provided = qEnvironmentVariable("XDG_RUNTIME_DIR");
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
    // Qt warns when the runtime folder has the wrong owner or permissions. The silence checked
    // below shows that it was given the replaced one.
    const QString asked = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(previous);
    qputenv("XDG_RUNTIME_DIR", runtime);
    const QString own =
        QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/tintorra-runtime";
    QCOMPARE(answered, own);
    QCOMPARE(provided, own);
    QCOMPARE(asked, own);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

// Two layers of escaping are stacked. Quoting puts a backslash before a quote, dollar or
// backslash, and the entry's string rule then doubles each backslash: a dollar ends up behind two,
// and a single backslash becomes four. A percent sign is doubled, as it would otherwise begin a
// field code.
void TestOs::trayAutostartEntryQuotesTheProgram_data()
{
    // Expected Exec values follow the desktop entry format's quoting rules.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/opt/tintorra/TintorraTray"
                           << "Exec=\"/opt/tintorra/TintorraTray\"";
    QTest::newRow("spaces and quotes") << "/opt/My Apps/\"Pro\"/TintorraTray"
                                       << "Exec=\"/opt/My Apps/\\\\\"Pro\\\\\"/TintorraTray\"";
    QTest::newRow("dollar and percent") << "/opt/$HOME/100%/TintorraTray"
                                        << "Exec=\"/opt/\\\\$HOME/100%%/TintorraTray\"";
    QTest::newRow("backslash") << "/opt/a\\b/TintorraTray"
                               << "Exec=\"/opt/a\\\\\\\\b/TintorraTray\"";
}

void TestOs::trayAutostartEntryQuotesTheProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(os::TrayAutostart::entryPath(), m_home.path() + "/config/autostart/TintorraTray.desktop");
    // Enabling writes the entry file. Disabling removes it, and doing so again with nothing there
    // still succeeds.
    QVERIFY(os::TrayAutostart::setEnabled(true, program));
    QVERIFY(os::TrayAutostart::isEnabled());
    QFile entry(os::TrayAutostart::entryPath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split('\n');
    QCOMPARE(lines.first(), QString("[Desktop Entry]"));
    QVERIFY2(lines.contains(exec), qPrintable(lines.join(" | ")));
    // The entry is read line by line, so a line break in the program's path would begin a second
    // Exec key. Such a path is refused.
    QVERIFY(!os::TrayAutostart::setEnabled(true, program + "\nExec=/bin/evil"));
    QVERIFY(os::TrayAutostart::setEnabled(false, program));
    QVERIFY(!os::TrayAutostart::isEnabled());
    QVERIFY(os::TrayAutostart::setEnabled(false, program));
}

namespace {

// A base EDID block with the given identity bytes and display descriptors.
QByteArray edidBlock(const QByteArray& identityHex, const QList<QPair<quint8, QByteArray>>& descriptors)
{
    // Bytes that are not filled in below stay zero, the checksum at the end included, and parse
    // accepts the block that way.
    QByteArray edid(128, '\0');
    edid.replace(0, 8, QByteArray::fromHex("00ffffffffffff00"));
    edid.replace(8, 8, QByteArray::fromHex(identityHex));
    // The first descriptor starts at byte 54 and each takes 18, so four fit before byte 126.
    int offset = 54;
    for (const auto& descriptor : descriptors) {
        QByteArray text = descriptor.second + "\n";
        // Three zero bytes, the tag, another zero and 13 bytes of text make 18. "DELL U2720Q" and
        // its line break take 12, so one space is added. Text over 12 characters would make the
        // piece longer and push the rest of the block along.
        text = text.leftJustified(13, ' ');
        edid.replace(offset, 18, QByteArray::fromHex("000000") + char(descriptor.first) + '\0' + text);
        offset += 18;
    }
    return edid;
}

} // namespace

// The manufacturer is three letters of five bits each, with A as 1: 10ac splits into 4, 5 and 12,
// which is DEL. The product code's bytes 4c a0 read as 0xa04c. A serial given as text (tag ff)
// wins over the number; tag fc carries the model.
void TestOs::edidNamesTheDisplay_data()
{
    QTest::addColumn<QByteArray>("edid");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<int>("productCode");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("model");
    // Bytes 8 to 15: PNP id, product code and serial, both little-endian.
    QTest::newRow("DEL with descriptors")
        << edidBlock("10ac4ca053344c30", {{0xff, "CN0ABC123"}, {0xfc, "DELL U2720Q"}}) << true << "DEL"
        << 0xa04c << "CN0ABC123"
        << "DELL U2720Q";
    // With no descriptors the serial is the number, 01000000 read as 1, and the model stays empty.
    QTest::newRow("SAM numeric serial") << edidBlock("4c2d0f0701000000", {}) << true << "SAM" << 0x070f << "1"
                                        << "";
    QTest::newRow("APP") << edidBlock("0610ae9c00000000", {{0xfc, "Color LCD"}}) << true << "APP" << 0x9cae
                         << "0"
                         << "Color LCD";
    // The header and the maker are right, but ten bytes are no full block, so nothing is taken
    // from it.
    QTest::newRow("short block") << QByteArray::fromHex("00ffffffffffff0010ac") << false << "" << 0 << ""
                                 << "";
    QTest::newRow("wrong header") << edidBlock("10ac4ca053344c30", {}).replace(0, 1, "\x01") << false << ""
                                  << 0 << ""
                                  << "";
}

void TestOs::edidNamesTheDisplay()
{
    QFETCH(QByteArray, edid);
    QFETCH(bool, valid);
    os::EdidInfo info;
    QCOMPARE(os::EdidInfo::parse(edid, &info), valid);
    // The fields are compared for refused blocks too: they must stay empty, or 0 for the product
    // code.
    QTEST(info.manufacturer, "manufacturer");
    QTEST(info.productCode, "productCode");
    QTEST(info.serial, "serial");
    QTEST(info.model, "model");
}

void TestOs::gammaTablesStartAtIdentityAndRecordLoads()
{
    // The tables and their history are shared by the process, so the test starts from a clean
    // state and leaves one behind.
    os::GammaTables::reset();
    QCOMPARE(os::GammaTables::current(3), os::GammaRamp::identity());
    QCOMPARE(os::GammaTables::current(3).red[255], quint16(65535));
    // Entry i of the identity is i times 257, which spreads 0 to 255 over the full 16 bits: 128
    // gives 32896 and 255 gives 65535.
    QCOMPARE(os::GammaTables::current(3).red[128], quint16(32896));

    os::GammaRamp dim = os::GammaRamp::identity();
    for (quint16& level : dim.blue) {
        level /= 2;
    }
    QVERIFY(os::GammaTables::load(1, dim));
    QVERIFY(os::GammaTables::load(1, os::GammaRamp::identity()));
    QVERIFY(os::GammaTables::load(0, dim));
    os::GammaRamp broken = dim;
    // Green is now one entry shorter than the other two channels, which makes the table unusable.
    broken.green.removeLast();
    QTest::ignoreMessage(QtWarningMsg, "Refused a video-card table for display 0");
    QTest::ignoreMessage(QtWarningMsg, "Refused a video-card table for display -1");
    QVERIFY(!os::GammaTables::load(0, broken));
    QVERIFY(!os::GammaTables::load(-1, dim));

    QCOMPARE(os::GammaTables::current(0), dim);
    QCOMPARE(os::GammaTables::current(1), os::GammaRamp::identity());
    const QVector<os::GammaLoad> loads = os::GammaTables::history();
    // Refused tables leave no trace: three accepted loads, listed in the order they were made.
    QCOMPARE(loads.size(), 3);
    QCOMPARE(loads[0].displayId, 1);
    QCOMPARE(loads[0].ramp, dim);
    QCOMPARE(loads[2].displayId, 0);

    // Restoring brings back what each display had before the first load.
    QVERIFY(os::GammaTables::restoreStartingTables());
    QCOMPARE(os::GammaTables::current(0), os::GammaRamp::identity());
    QCOMPARE(os::GammaTables::current(1), os::GammaRamp::identity());
    // Restoring loads one table for each of the two displays touched, not one for each earlier
    // load, so three becomes five.
    QCOMPARE(os::GammaTables::history().size(), 5);
    os::GammaTables::reset();
    QVERIFY(os::GammaTables::history().isEmpty());
}

void TestOs::gammaRampResamples_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("longer table") << 1024;
    QTest::newRow("shorter table") << 17;
    QTest::newRow("same size") << 256;
}

// Resampling keeps the first and last entries exactly and a rising curve rising, whether the table
// grows, shrinks or stays the same size.
void TestOs::gammaRampResamples()
{
    QFETCH(int, size);
    // An identity table stays an identity at any size; a curve keeps its ends.
    QCOMPARE(os::GammaRamp::identity().resampled(size), os::GammaRamp::identity(size));
    os::GammaRamp curve = os::GammaRamp::identity();
    for (int i = 0; i < 256; ++i) {
        // An uneven curve, since on a straight line a mistake in choosing the positions could go
        // unnoticed.
        curve.red[i] = quint16(65535.0 * std::pow(i / 255.0, 2.2));
    }
    const os::GammaRamp resampled = curve.resampled(size);
    QCOMPARE(resampled.size(), size);
    QCOMPARE(resampled.red.first(), curve.red.first());
    QCOMPARE(resampled.red.last(), curve.red.last());
    QVERIFY(std::is_sorted(resampled.red.begin(), resampled.red.end()));
    // There is nothing to resample in an empty ramp, so the result stays invalid at any size.
    QVERIFY(!os::GammaRamp().resampled(size).isValid());
}

// The allocator would serve a megabyte from its heap once an 8 MB block had gone back: the heap then
// keeps what such blocks took. Held apart, each large block is a mapping of its own, gone when freed.
void TestOs::largeBlocksGoBackWhenFreed()
{
#if defined(__SANITIZE_ADDRESS__) || defined(ADDRESS_SANITIZED)
    QSKIP("the address sanitizer has an allocator of its own");
#elif defined(__GLIBC__)
    // Called before the blocks are allocated, since it decides how they will be served.
    os::ProcessMemory::returnLargeBlocksWhenFreed();
    // Kept where the compiler must assume it is read, so that no block is optimised away.
    static char* volatile seen = nullptr;
    // Writing to the whole block makes the system really provide its pages.
    const auto touched = [](std::size_t size) {
        auto* block = static_cast<char*>(std::malloc(size));
        std::memset(block, 1, size);
        seen = block;
        return seen;
    };
    char* large = touched(8 * 1024 * 1024);
    QVERIFY(large);
    // It is this free that would raise glibc's limit for separate mappings and send the next
    // megabyte to the heap.
    std::free(large);
    // hblks counts the blocks that are mappings of their own, and arena is the size of the heap in
    // bytes.
    const struct mallinfo2 before = mallinfo2();
    char* next = touched(1024 * 1024);
    QVERIFY(next);
    const struct mallinfo2 taken = mallinfo2();
    // The block is a mapping of its own, or room the heap already had free: the heap does not grow for
    // it, whatever the tests before this one left free in it.
    const bool mapped = taken.hblks == before.hblks + 1;
    QVERIFY2(mapped || taken.arena <= before.arena,
             qPrintable(QStringLiteral("the heap grew from %1 to %2 bytes").arg(before.arena).arg(taken.arena)));
    std::free(next);
    // Holds only for a mapped block: freeing it must bring the number of mappings back to what it
    // was.
    if (mapped)
        QCOMPARE(mallinfo2().hblks, before.hblks);
#else
    QSKIP("the allocator is not glibc's");
#endif
}

// Eight threads allocating at once: the allocator would give each a heap of its own, which keeps its
// own freed blocks. Shared, they make no heap beyond two.
void TestOs::threadsShareFewHeaps()
{
#if defined(__SANITIZE_ADDRESS__) || defined(ADDRESS_SANITIZED)
    QSKIP("the address sanitizer has an allocator of its own");
#elif defined(__GLIBC__)
    // Counts the heaps in the XML report that malloc_info writes. The text is complete only once
    // the stream is closed, and the buffer then belongs to the caller, who frees it.
    const auto heaps = [] {
        char* text = nullptr;
        std::size_t size = 0;
        FILE* out = open_memstream(&text, &size);
        malloc_info(0, out);
        std::fclose(out);
        const int count = QByteArray(text, int(size)).count("<heap nr=");
        std::free(text);
        return count;
    };
    // Comes before the threads start, as a thread is given its heap when it first allocates.
    os::ProcessMemory::shareFewHeaps();
    const int before = heaps();
    constexpr int threads = 8;
    // Works as a gate: each thread takes one off and waits for zero, so all eight hold a block at
    // the same moment and none can take over the heap of one that has finished.
    std::atomic<int> waiting{threads};
    std::vector<std::thread> running;
    for (int i = 0; i < threads; ++i)
        running.emplace_back([&waiting] {
            // Each thread allocates while all the others hold blocks too.
            static char* volatile seen = nullptr;
            auto* block = static_cast<char*>(std::malloc(4096));
            std::memset(block, 1, 4096);
            seen = block;
            --waiting;
            while (waiting > 0)
                std::this_thread::yield();
            std::free(block);
        });
    for (std::thread& thread : running)
        thread.join();
    // Heaps that already existed are not given back, so the count before the threads is allowed
    // even if it is above two.
    QVERIFY2(heaps() <= std::max(before, 2),
             qPrintable(QStringLiteral("%1 heaps, %2 before").arg(heaps()).arg(before)));
#else
    QSKIP("the allocator is not glibc's");
#endif
}

void TestOs::residentDataIsPartOfTheWhole()
{
    const qint64 data = os::ProcessMemory::residentDataBytes();
    QVERIFY(data > 0);
    // The whole also includes pages of program and library code, so the data must be strictly
    // less.
    QVERIFY(data < os::ProcessMemory::residentBytes());
}

// The full application is needed here, as the tests show widgets and dialogs and ask for screens.
QTEST_MAIN(TestOs)
#include "tst_os.moc"
