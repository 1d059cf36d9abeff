// The program started with a home folder it cannot write (a plain file stands where its parent folder
// should be, which stops root too) and without a runtime folder of the session: one box, before the
// main window, says what cannot be saved and where, and that a second instance cannot be kept out;
// then the main window comes and the program works as far as it can, and what fails to save later is
// not asked again. Every box is answered only after its event loop has turned, as a user's answer
// comes, so a box asked while a lock is held would meet whatever runs in that loop and asks for the
// same lock.
#include "ReadingUser.h"
#include "logging/Logger.h"
#include "os/KnownFolders.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "os/SettingsStore.h"
#include "services/SettingsSaveCheck.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestUnwritableHome : public QObject
{
    Q_OBJECT

public:
    TestUnwritableHome(const ReadingUser& boxes, const QList<os::MessageBoxRequest>& beforeWindow,
                       const MainFrame& window)
        : m_boxes(boxes), m_beforeWindow(beforeWindow), m_window(window)
    {
    }

private slots:
    void oneBoxComesBeforeTheMainWindow()
    {
        QCOMPARE(m_beforeWindow.size(), 1);
        QVERIFY(m_window.isVisible());
    }

    void theBoxSaysWhatCannotBeSavedAndWhere_data()
    {
        QTest::addColumn<QString>("said");
        QTest::newRow("workspace and logs")
            << QDir::toNativeSeparators(QDir::cleanPath(os::KnownFolders::userDataPath()));
        QTest::newRow("settings") << QDir::toNativeSeparators(
            QFileInfo(os::SettingsStore::filePath()).path());
        QTest::newRow("single instance") << "cannot make sure that it runs only once";
    }

    void theBoxSaysWhatCannotBeSavedAndWhere()
    {
        QFETCH(QString, said);
        QVERIFY(!m_beforeWindow.isEmpty());
        QVERIFY2(m_beforeWindow.first().text.contains(said), qPrintable(m_beforeWindow.first().text));
    }

    // Settings and log files in the folders told fail as before, and are not asked about again.
    void laterFailuresInTheFoldersToldAskNothing()
    {
        QSettings settings(os::SettingsStore::filePath(), QSettings::NativeFormat);
        settings.setValue(QStringLiteral("probe"), 1);
        QVERIFY(!SettingsSaveCheck::save(settings));
        QSettings workspace(os::KnownFolders::workspaceRoot() + QStringLiteral("probe.ini"),
                            QSettings::IniFormat);
        workspace.setValue(QStringLiteral("probe"), 1);
        QVERIFY(!SettingsSaveCheck::save(workspace));
        QVERIFY(loggerForFile(QStringLiteral("ProbeLogger.txt"))->filePath().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(m_boxes.requests().size(), m_beforeWindow.size());
    }

private:
    const ReadingUser& m_boxes;
    const QList<os::MessageBoxRequest> m_beforeWindow;
    const MainFrame& m_window;
};

int main(int argc, char** argv)
{
    QTemporaryDir root;
    QFile blocker(root.filePath("blocker"));
    if (!root.isValid() || !blocker.open(QIODevice::WriteOnly))
        return 1;
    blocker.close();
    const QByteArray home = QFile::encodeName(blocker.fileName() + "/home");
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home);
    qunsetenv("XDG_RUNTIME_DIR");
    // Whatever falls back to the temporary folder stays in the test's own.
    QDir(root.path()).mkdir("tmp");
    qputenv("TMPDIR", QFile::encodeName(root.filePath("tmp")));
    ReadingUser boxes;
    int result = 1;
    Program::Options options;
    options.onShown = [&](MainFrame& window) {
        const QList<os::MessageBoxRequest> beforeWindow = boxes.requests();
        QTimer::singleShot(0, &window, [&, beforeWindow] {
            TestUnwritableHome tests(boxes, beforeWindow, window);
            result = QTest::qExec(&tests, argc, argv);
            window.close();
        });
    };
    const int started = Program::run(argc, argv, options);
    return started == 0 ? result : started;
}

#include "tst_unwritable_home.moc"
