#include "os/UserLockFile.h"

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <X11/Xlib.h>

// The tray program itself, on an X server of the test's own whose notification area is a window
// of this test: the ways it ends before its event loop.
class TrayProgramTest : public QObject
{
    Q_OBJECT

public:
    explicit TrayProgramTest(bool haveServer) : m_haveServer(haveServer) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchedOffTrayEndsAtOnce();
    void secondTrayEndsAtOnce();

private:
    int runTray();
    void setLaunchTray(bool launch);

    bool m_haveServer;
    Display* m_display = nullptr;
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
};

void TrayProgramTest::initTestCase()
{
    if (!m_haveServer)
        QSKIP("Xvfb is not available; the tray program is not started.");
    m_display = XOpenDisplay(nullptr);
    QVERIFY(m_display);
    const Window area = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(m_display, XInternAtom(m_display, "_NET_SYSTEM_TRAY_S0", False), area, CurrentTime);
    XSync(m_display, False);
    QVERIFY(m_config.isValid() && m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
}

void TrayProgramTest::cleanupTestCase()
{
    if (m_display)
        XCloseDisplay(m_display);
}

void TrayProgramTest::setLaunchTray(bool launch)
{
    QSettings settings(m_config.path() + QStringLiteral("/Corvane/Tintorra.conf"), QSettings::IniFormat);
    settings.setValue(QStringLiteral("LaunchTrayAtStartup"), launch);
}

// The program's exit code, or -1 when it was still running after its time and had to be ended.
int TrayProgramTest::runTray()
{
    QProcess tray;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_config.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    tray.setProcessEnvironment(environment);
    tray.start(QStringLiteral(TINTORRA_BIN_DIR "/TintorraTray"), QStringList());
    if (!tray.waitForStarted(10000))
        return -2;
    if (!tray.waitForFinished(20000)) {
        tray.kill();
        tray.waitForFinished();
        return -1;
    }
    return tray.exitStatus() == QProcess::NormalExit ? tray.exitCode() : -3;
}

void TrayProgramTest::switchedOffTrayEndsAtOnce()
{
    setLaunchTray(false);
    QCOMPARE(runTray(), 0);
}

void TrayProgramTest::secondTrayEndsAtOnce()
{
    setLaunchTray(true);
    os::UserLockFile running(QStringLiteral("Corvane"), QStringLiteral("TintorraTray Tintorra"));
    QVERIFY(running.tryLock());
    QCOMPARE(runTray(), 0);
}

int main(int argc, char** argv)
{
    QProcess server;
    bool haveServer = false;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (!xvfb.isEmpty()) {
        server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (server.waitForStarted() && server.waitForReadyRead(10000)) {
            const QByteArray number = server.readLine().trimmed();
            qputenv("DISPLAY", ":" + number);
            haveServer = !number.isEmpty();
        }
    }
    int result = 0;
    {
        QCoreApplication application(argc, argv);
        TrayProgramTest test(haveServer);
        result = QTest::qExec(&test, argc, argv);
    }
    server.kill();
    server.waitForFinished();
    return result;
}

#include "tst_tray_program.moc"
