// The program started with a workspace folder it cannot write (a plain file stands where the folder
// should be, which stops root too) in an otherwise writable home: the settings kept in the workspace
// cannot be saved, and the user is told so in one box at the first failure, not once for every save.
#include "ReadingUser.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/WorkflowSettings.h"
#include "shell/MainFrame.h"
#include "shell/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

const QString kSettingsBox = QStringLiteral("Your settings could not be saved");

} // namespace

class TestUnwritableWorkspace : public QObject
{
    Q_OBJECT

public:
    TestUnwritableWorkspace(const ReadingUser& boxes, const QString& workspace)
        : m_boxes(boxes), m_workspace(workspace)
    {
    }

private slots:
    // The box names the workspace's file and comes once, however many saves fail after it.
    void oneBoxSaysTheSettingsCannotBeSaved()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_boxes.asked(kSettingsBox) > 0, 120000);
        // Later changes fail to save as well; they are logged, not asked again.
        for (const double tolerance : {1.0, 2.0, 3.0}) {
            WorkflowSettings::instance()->setMeasurementTolerance(tolerance);
            QCoreApplication::processEvents();
        }
        QCOMPARE(m_boxes.asked(kSettingsBox), 1);
        for (const os::MessageBoxRequest& request : m_boxes.requests()) {
            if (request.text.contains(kSettingsBox))
                QVERIFY2(request.text.contains(QDir::toNativeSeparators(m_workspace)),
                         qPrintable(request.text));
        }
    }

private:
    const ReadingUser& m_boxes;
    QString m_workspace;
};

int main(int argc, char** argv)
{
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        const QString folder = root.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        qputenv(name, QFile::encodeName(folder));
    }
    const QString data = root.filePath(QStringLiteral("XDG_DATA_HOME/Corvane/Tintorra"));
    QDir().mkpath(data);
    QFile blocker(data + QStringLiteral("/Workspace"));
    if (!blocker.open(QIODevice::WriteOnly))
        return 1;
    blocker.close();
    QDir(root.path()).mkdir("tmp");
    qputenv("TMPDIR", QFile::encodeName(root.filePath("tmp")));
    ReadingUser boxes;
    int result = 1;
    Program::Options options;
    options.onShown = [&](MainFrame& window) {
        QTimer::singleShot(0, &window, [&] {
            TestUnwritableWorkspace tests(boxes, blocker.fileName());
            result = QTest::qExec(&tests, argc, argv);
            window.close();
        });
    };
    const int started = Program::run(argc, argv, options);
    return started == 0 ? result : started;
}

#include "tst_unwritable_workspace.moc"
