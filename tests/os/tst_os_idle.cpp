/*
 * Holds and releases idle inhibits against a private D-Bus daemon, where two fake services record
 * what they are asked. The set-up starts the daemon, points both bus addresses at it and exports
 * the fakes from a thread of their own; the tests then read the records under each fake's lock.
 * The fakes live for the whole run and their records pile up, so the first test can compare whole
 * lists while later ones look at the last entry or a count taken before.
 */
#include "os/IdleInhibitor.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Stands in for the desktop's screen saver on the private bus.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

public slots:
    uint Inhibit(const QString& application, const QString& reason)
    {
        // Slots run on the service thread while the tests read the records from theirs, hence the
        // lock. The counter is raised before it is returned, so lastCookie is the cookie handed
        // out last: 41 after the first call.
        QMutexLocker locker(&lock);
        inhibits.append(application + " | " + reason);
        return ++lastCookie;
    }
    void UnInhibit(uint cookie)
    {
        QMutexLocker locker(&lock);
        released.append(cookie);
    }

public:
    QMutex lock;
    QStringList inhibits;
    QList<uint> released;
    uint lastCookie = 40;
};

// Stands in for the login manager: each block is the write end of a pipe,
// so the test sees the block end when the reader gets end of file.
class FakeLoginManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode)
    {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            return QDBusUnixFileDescriptor();
        }
        QMutexLocker locker(&lock);
        requests.append(QStringList{what, who, why, mode}.join(" | "));
        // The read end stays here for the test and is made non-blocking, so that reading it while
        // the block lasts returns at once.
        readEnds.append(ends[0]);
        ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
        // QDBusUnixFileDescriptor duplicates the descriptor it is given. The original must be
        // closed here, or this process would keep a write end open and the pipe would never reach
        // end of file.
        QDBusUnixFileDescriptor block(ends[1]);
        ::close(ends[1]);
        return block;
    }

public:
    QMutex lock;
    QStringList requests;
    QList<int> readEnds;
};

// True when every copy of the block's write end has been closed.
bool blockEnded(int readEnd)
{
    // Nothing is ever written to the pipe, so read() gives -1 while a write end is open and 0
    // after the last one closes.
    char byte;
    return ::read(readEnd, &byte, 1) == 0;
}

} // namespace

class TestIdleInhibitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void holdsBothInhibitsOnceAndReleasesThem();
    void destructionReleasesWhatIsHeld();
    void onlyAskedKindsAreTaken();
    void missingServiceFallsBackPlainly();

private:
    QProcess m_daemon;
    QThread m_serviceThread;
    FakeScreenSaver* m_screenSaver = nullptr;
    FakeLoginManager* m_login = nullptr;
};

void TestIdleInhibitor::initTestCase()
{
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty()) {
        QSKIP("dbus-daemon is not installed; the idle inhibitor is not tested against a bus.");
    }
    m_daemon.start(daemon, {"--session", "--nofork", "--print-address=1"});
    QVERIFY(m_daemon.waitForStarted());
    QVERIFY(m_daemon.waitForReadyRead(5000));
    const QByteArray address = m_daemon.readLine().trimmed();
    QVERIFY(address.startsWith("unix:"));
    // One private bus serves as both session and system bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // Both addresses are set before the first use of the session or system bus, because Qt
    // connects to each once and keeps that connection.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    QCoreApplication::setApplicationName("TestApp");

    QDBusConnection services = QDBusConnection::connectToBus(QString::fromUtf8(address), "services");
    QVERIFY(services.isConnected());
    m_screenSaver = new FakeScreenSaver;
    m_login = new FakeLoginManager;
    // The fakes answer on another thread, so a test thread waiting for a reply does not hold up
    // the slot that has to give it.
    m_screenSaver->moveToThread(&m_serviceThread);
    m_login->moveToThread(&m_serviceThread);
    m_serviceThread.start();
    QVERIFY(services.registerObject("/org/freedesktop/ScreenSaver", m_screenSaver,
                                    QDBusConnection::ExportAllSlots));
    QVERIFY(services.registerObject("/org/freedesktop/login1", m_login, QDBusConnection::ExportAllSlots));
    QVERIFY(services.registerService("org.freedesktop.ScreenSaver"));
    QVERIFY(services.registerService("org.freedesktop.login1"));
}

void TestIdleInhibitor::cleanupTestCase()
{
    // The connection goes first so that no further calls arrive, and the thread has ended before
    // the objects living in it are deleted. If the set-up stopped early, the pointers are still
    // null and deleting them does nothing.
    QDBusConnection::disconnectFromBus("services");
    m_serviceThread.quit();
    m_serviceThread.wait();
    delete m_screenSaver;
    delete m_login;
    m_daemon.kill();
    m_daemon.waitForFinished();
}

void TestIdleInhibitor::holdsBothInhibitsOnceAndReleasesThem()
{
    os::IdleInhibitor inhibitor(os::IdleInhibitor::ScreenSaver | os::IdleInhibitor::Sleep);
    QVERIFY(inhibitor.hold("Measuring the display"));
    QCOMPARE(inhibitor.heldKinds(), os::IdleInhibitor::ScreenSaver | os::IdleInhibitor::Sleep);
    // A second hold must add nothing: the exact lists below have room for one request each.
    QVERIFY(inhibitor.hold("Measuring the display"));

    QMutexLocker screenLock(&m_screenSaver->lock);
    QMutexLocker loginLock(&m_login->lock);
    QCOMPARE(m_screenSaver->inhibits, QStringList{"TestApp | Measuring the display"});
    QCOMPARE(m_login->requests, QStringList{"sleep:idle | TestApp | Measuring the display | block"});
    const uint cookie = m_screenSaver->lastCookie;
    const int readEnd = m_login->readEnds.last();
    // UnInhibit() takes the screen saver's lock on the service thread, so release() must not be
    // called while this thread still holds it.
    screenLock.unlock();
    loginLock.unlock();
    QVERIFY(!blockEnded(readEnd));

    inhibitor.release();
    QVERIFY(!inhibitor.isHeld());
    QVERIFY(blockEnded(readEnd));
    QMutexLocker again(&m_screenSaver->lock);
    QCOMPARE(m_screenSaver->released, QList<uint>{cookie});
}

void TestIdleInhibitor::destructionReleasesWhatIsHeld()
{
    int readEnd = -1;
    uint cookie = 0;
    {
        os::IdleInhibitor inhibitor(os::IdleInhibitor::ScreenSaver | os::IdleInhibitor::Sleep);
        QVERIFY(inhibitor.hold("Quality check"));
        // These lockers are declared after the inhibitor and so are destroyed before it. Its
        // destructor can then have UnInhibit() called without meeting a lock held here.
        QMutexLocker screenLock(&m_screenSaver->lock);
        QMutexLocker loginLock(&m_login->lock);
        cookie = m_screenSaver->lastCookie;
        readEnd = m_login->readEnds.last();
    }
    QVERIFY(blockEnded(readEnd));
    QMutexLocker screenLock(&m_screenSaver->lock);
    QCOMPARE(m_screenSaver->released.last(), cookie);
}

void TestIdleInhibitor::onlyAskedKindsAreTaken()
{
    m_screenSaver->lock.lock();
    const int inhibitsBefore = m_screenSaver->inhibits.size();
    m_screenSaver->lock.unlock();
    os::IdleInhibitor inhibitor(os::IdleInhibitor::Sleep);
    QVERIFY(inhibitor.hold("Long chart"));
    QCOMPARE(inhibitor.heldKinds(), os::IdleInhibitor::Kinds(os::IdleInhibitor::Sleep));
    QMutexLocker screenLock(&m_screenSaver->lock);
    QCOMPARE(m_screenSaver->inhibits.size(), inhibitsBefore);
}

void TestIdleInhibitor::missingServiceFallsBackPlainly()
{
    // connectToBus() with a name already in use returns that same connection, the one that owns
    // the service name and can therefore give it up. The name is registered again at the end,
    // leaving the bus as it was found.
    QDBusConnection services =
        QDBusConnection::connectToBus(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), "services");
    QVERIFY(services.unregisterService("org.freedesktop.ScreenSaver"));
    os::IdleInhibitor inhibitor(os::IdleInhibitor::ScreenSaver);
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("No idle inhibit service answers"));
    QVERIFY(!inhibitor.hold("Measuring the display"));
    QVERIFY(!inhibitor.isHeld());
    inhibitor.release();
    QVERIFY(services.registerService("org.freedesktop.ScreenSaver"));
}

QTEST_GUILESS_MAIN(TestIdleInhibitor)
#include "tst_os_idle.moc"
