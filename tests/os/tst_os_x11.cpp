/*
 * Checks the display list, video-card tables, profiles, compositor hint and screen-saver hold
 * against a virtual X server. main starts the server, then the application that connects to it,
 * and hands the result to the test class, whose init() skips every test when there is no server.
 * All tests share that one server, so a test that changes the tables or the display list has to
 * put them back before it ends.
 */
#include "os/Compositor.h"
#include "os/DisplayList.h"
#include "os/DisplayProfiles.h"
#include "os/GammaTables.h"
#include "os/IdleInhibitor.h"
#include "support/XvfbServer.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

// Xlib last: its macros clash with Qt names.
#include "support/X11Properties.h"

#include <cmath>

namespace {

// Gives each channel a different course, so that swapped channels would show up in a comparison.
// The division by 255 fits a ramp of 256 entries: the first entry is 0, 0, 65535 and the last
// 65535, 32767, 0 for red, green and blue.
os::GammaRamp curve(double exponent)
{
    os::GammaRamp ramp = os::GammaRamp::identity();
    for (int i = 0; i < ramp.size(); ++i) {
        ramp.red[i] = quint16(std::lround(65535.0 * std::pow(i / 255.0, exponent)));
        ramp.green[i] = quint16(ramp.red[i] / 2);
        ramp.blue[i] = quint16(65535 - ramp.red[i]);
    }
    return ramp;
}

} // namespace

// Runs only when main could start Xvfb and connect the application to it.
class TestOsX11 : public QObject
{
    Q_OBJECT

public:
    explicit TestOsX11(bool haveServer) : m_haveServer(haveServer) {}

private slots:
    void init();
    void outputsOfTheServerAreTheDisplays();
    void tablesReadBackAndRestore();
    void simulatedListKeepsTablesInMemory();
    void installedProfileIsAnnouncedOnTheDisplay();
    void patchWindowsBypassTheCompositor();
    void screenSaverWithoutServiceIsHeldByTheServer();

private:
    bool m_haveServer;
};

void TestOsX11::init()
{
    if (!m_haveServer) {
        // A skip inside init() also skips the test function that would follow.
        QSKIP("Xvfb is not available; the X server backend is not tested.");
    }
}

void TestOsX11::outputsOfTheServerAreTheDisplays()
{
    const QVector<os::DisplayRecord> displays = os::DisplayList::displays();
    QCOMPARE(displays.size(), 1);
    QCOMPARE(displays[0].id, 0);
    QVERIFY(!displays[0].name.isEmpty());
    // X uses 0 for "no CRTC", so a real output must have another number.
    QVERIFY(displays[0].crtc != 0);
    QCOMPARE(displays[0].geometry, QRect(0, 0, 1024, 768));
}

void TestOsX11::tablesReadBackAndRestore()
{
    const os::GammaRamp found = os::GammaTables::current(0);
    QCOMPARE(found.size(), 256);
    QVERIFY(os::GammaTables::load(0, curve(2.2)));
    QCOMPARE(os::GammaTables::current(0), curve(2.2));
    // Loading a second curve before restoring shows that the restore goes back to the tables found
    // at the start, not to those before the latest load.
    QVERIFY(os::GammaTables::load(0, curve(0.8)));
    QCOMPARE(os::GammaTables::current(0), curve(0.8));
    QVERIFY(os::GammaTables::restoreStartingTables());
    QCOMPARE(os::GammaTables::current(0), found);

    // Has to be announced before the call that warns. The server has one display, number 0, so
    // display 4 cannot take a table.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not take the video-card table of display 4"));
    QVERIFY(!os::GammaTables::load(4, curve(2.2)));
}

void TestOsX11::simulatedListKeepsTablesInMemory()
{
    const os::GammaRamp onServer = os::GammaTables::current(0);
    os::DisplayRecord simulated;
    simulated.id = 0;
    simulated.name = "SIM-1";
    // The simulated display takes number 0, the same as the real one. The load below would change
    // the server's table if the simulated list were not looked at first.
    os::DisplayList::setSimulatedDisplays({simulated});
    QVERIFY(os::GammaTables::load(0, curve(1.8)));
    QCOMPARE(os::GammaTables::current(0), curve(1.8));
    os::DisplayList::clearSimulatedDisplays();
    QCOMPARE(os::GammaTables::current(0), onServer);
}

void TestOsX11::installedProfileIsAnnouncedOnTheDisplay()
{
    QTemporaryDir home;
    // Set before install(), so that data and configuration found through these variables land in
    // the temporary folder.
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    const QByteArray profile("acspAPPL display profile bytes");
    QFile source(home.filePath("Desk.icc"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write(profile);
    // Closing writes the buffered bytes to disk before install() reads the file.
    source.close();

    QString installed;
    QVERIFY(os::DisplayProfiles::install(0, source.fileName(), &installed));
    int format = 0;
    QCOMPARE(readProperty(0, "_ICC_PROFILE", &format), profile);
    // Format 8 means that the property is a row of single bytes.
    QCOMPARE(format, 8);
    QCOMPARE(os::DisplayProfiles::profilePath(0), installed);

    // Without the remembered file the display's own announcement answers.
    QVERIFY(QFile::remove(installed));
    const QString announced = os::DisplayProfiles::profilePath(0);
    QVERIFY(!announced.isEmpty());
    QFile copy(announced);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), profile);
}

void TestOsX11::patchWindowsBypassTheCompositor()
{
    QVERIFY(!os::Compositor::isCompositionEnabled());
    QWindow window;
    // A QWindow has no native window before create(), so there is nothing yet to set the property
    // on.
    QVERIFY(!os::Compositor::bypassFor(&window));
    window.create();
    QVERIFY(os::Compositor::bypassFor(&window));
    int format = 0;
    const QByteArray value = readProperty(window.winId(), "_NET_WM_BYPASS_COMPOSITOR", &format);
    QCOMPARE(format, 32);
    // Xlib hands out items of format 32 as long, which takes 8 bytes on 64-bit Linux. Size and
    // value are therefore checked as long and not as a 32-bit integer.
    QCOMPARE(value.size(), int(sizeof(long)));
    QCOMPARE(*reinterpret_cast<const long*>(value.constData()), 1L);
}

void TestOsX11::screenSaverWithoutServiceIsHeldByTheServer()
{
    // This test's environment has no session bus, so only the X route is left.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    os::IdleInhibitor inhibitor(os::IdleInhibitor::ScreenSaver | os::IdleInhibitor::Sleep);
    QVERIFY(inhibitor.hold("Measuring"));
    // hold() succeeds although only one of the two kinds asked for could be held; heldKinds()
    // tells which one it was.
    QCOMPARE(inhibitor.heldKinds(), os::IdleInhibitor::Kinds(os::IdleInhibitor::ScreenSaver));
    inhibitor.release();
    QVERIFY(!inhibitor.isHeld());
}

int main(int argc, char** argv)
{
    // Declared before the application, so that the server runs when QApplication connects and is
    // destroyed only after the application is gone.
    const XvfbServer server;
    QApplication app(argc, argv);
    TestOsX11 test(server.isRunning());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_os_x11.moc"
