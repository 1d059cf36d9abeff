/*
 * Follows a colorimeter plug-in through its life in a process of its own: it is plugged in,
 * appears in the device centre, measures, ignores a kill command and ends when unplugged. The test
 * starts the plug-in host once and then acts as a client, sending through DeviceSDKWrapper and
 * collecting answers in a ResponseRecorder. Results come from another process, so they are awaited
 * with a time limit while the event loop keeps running.
 */
#include "CorvaneSim.h"
#include "ResponseRecorder.h"
#include "devices/DeviceSDKWrapper.h"

#include <QtTest>

#include <signal.h>

using namespace CorvaneSim;

namespace {

// In milliseconds. The waiting macros return as soon as their condition holds, so the full time
// passes only on a failure.
constexpr int kStartTimeout = 20000;

KcStringRef text(const QString& value)
{
    return KcConstStringCreateWithCString(value.toUtf8().constData());
}

// Luminance is Y, the second of the XYZ values. The -1 stays if no values are written, which puts
// the result outside the expected range. The answer must carry a measurement set, so its code is
// checked first.
double luminance(const Received& answer)
{
    KcMeasurementColorRef xyz = KcMeasurementGetColorForColorSpace(
        KcMeasurementSetGetMeasurementAtIndex(answer.measurements, 0), KcConstStringCreateWithCString("XYZ"));
    double values[3] = {-1, -1, -1};
    KcMeasurementColorGetDoubleValues(xyz, values, 3);
    return values[1];
}

} // namespace

// The plug-ins as the program runs them: one process each, started through the host for an
// instrument on the simulated USB bus.
class PluginProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void colorimeterRunsInItsOwnProcess();

private:
    QTemporaryDir m_home;
};

void PluginProcessTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before the host starts, since child processes inherit the environment they find at that
    // moment.
    qputenv("XDG_RUNTIME_DIR", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    World& world = World::instance();
    world.reset(3);
    world.setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    world.display(0).setWhite(QPointF(0.3127, 0.3290), 150);
    // In a dark room only the display's own 150 cd/m2 reach the instrument.
    world.room().setIlluminance(0);
    QVERIFY(world.startPluginHost(QStringLiteral(TINTORRA_BIN_DIR "/plugins"),
                                  QStringLiteral(TINTORRA_BIN_DIR "/corvane-plugin-host")));
}

void PluginProcessTest::cleanupTestCase()
{
    World::stopPluginHost();
}

void PluginProcessTest::colorimeterRunsInItsOwnProcess()
{
    World& world = World::instance();
    UsbDevice* usb = world.plugUsb(0x0971, 0x2003, QStringLiteral("HID"), QStringLiteral("777"));
    QVERIFY(usb);
    // Kept as a copy, because the path is still needed after the instrument has been unplugged.
    const QString path = usb->path;
    DeviceSDKWrapper wrapper;
    wrapper.registerWithDeviceCenter();
    // getDevice() can give null until the plug-in has announced itself, so it is checked before
    // the device is asked anything.
    QTRY_VERIFY_WITH_TIMEOUT(wrapper.getDevice(eVistrel) && KcDeviceGetAvailable(wrapper.getDevice(eVistrel)),
                             kStartTimeout);
    KcDeviceRef device = wrapper.getDevice(eVistrel);
    QCOMPARE(QString::fromUtf8(KcStringGetCString(KcDeviceGetPath(device))), path);
    const qint64 pid =
        QString::fromUtf8(KcStringGetCString(static_cast<KcStringRef>(KcDeviceGetAttributeForKey(
                              device, KcConstStringCreateWithCString("DeviceProcessPID")))))
            .toLongLong();
    // Text that is not a number converts to 0, which this check turns down too.
    QVERIFY(pid > 0 && pid != QCoreApplication::applicationPid());
    // Signal 0 delivers nothing; kill() only reports whether the process exists.
    QVERIFY(::kill(pid_t(pid), 0) == 0);

    ResponseRecorder client;
    QVERIFY(wrapper.measure(eVistrel));
    QTRY_VERIFY_WITH_TIMEOUT(!client.answers.isEmpty(), kStartTimeout);
    // An answer with an error code may have no measurements, so this comes before the luminance
    // check, which allows 7.5, or 5 % of 150.
    QCOMPARE(client.answers.at(0).code, 0);
    // The simulated display's white, as the instrument in the other process saw it.
    QVERIFY2(qAbs(luminance(client.answers.at(0)) - 150) < 7.5,
             qPrintable(QString::number(luminance(client.answers.at(0)))));

    // A client's kill command is refused; the plug-in goes on answering.
    KcDeviceCommandRef kill = KcDeviceCommandCreate(text(QStringLiteral("DieAQuickDeath")));
    KcRelease(KcDeviceSendCommand(device, kill));
    KcRelease(kill);
    // A refused kill command gives no answer to wait for, so a plug-in that did obey gets this
    // time to end. The total of two answers below also shows that the command was never answered.
    QTest::qWait(300);
    QVERIFY(::kill(pid_t(pid), 0) == 0);
    QVERIFY(wrapper.measure(eVistrel));
    QTRY_COMPARE_WITH_TIMEOUT(client.answers.size(), 2, kStartTimeout);

    // Unplugged, the plug-in ends by itself with its exit code, and its device goes.
    world.unplugUsb(path);
    QTRY_COMPARE_WITH_TIMEOUT(World::pluginExitStatus(path), 0, kStartTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(!KcDeviceCenterGetDeviceByPath(KcDeviceCenterGetDistributedCenter(), text(path)),
                             kStartTimeout);
}

QTEST_MAIN(PluginProcessTest)
#include "tst_plugin_processes.moc"
