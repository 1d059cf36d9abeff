// The program started with a home folder it cannot write (a plain file stands where its parent folder
// should be, which stops root too) and without a runtime folder of the session: it starts, says that
// its logs and settings cannot be kept and that it cannot keep a second instance out, and ends
// normally. Every box is answered only after its event loop has turned, as a user's answer comes, so a
// box asked while a lock is held would meet whatever runs in that loop and asks for the same lock.
#include "ReadingUser.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestUnwritableHome : public QObject
{
    Q_OBJECT

public:
    explicit TestUnwritableHome(const ReadingUser& boxes) : m_boxes(boxes) {}

private slots:
    void theUserIsToldWhatCannotBeKept_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("logs") << "Failed to create logger at";
        QTest::newRow("settings") << "Your settings could not be saved";
        QTest::newRow("single instance") << "cannot make sure that it runs only once";
    }

    void theUserIsToldWhatCannotBeKept()
    {
        QFETCH(QString, text);
        QTRY_VERIFY_WITH_TIMEOUT(m_boxes.asked(text) > 0, 120000);
    }

private:
    const ReadingUser& m_boxes;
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
        QTimer::singleShot(0, &window, [&] {
            TestUnwritableHome tests(boxes);
            result = QTest::qExec(&tests, argc, argv);
            window.close();
        });
    };
    const int started = Program::run(argc, argv, options);
    return started == 0 ? result : started;
}

#include "tst_unwritable_home.moc"
