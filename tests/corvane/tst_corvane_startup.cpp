// The program's first device centre attaches one simulated instrument of the product's own, unless
// the user switched the simulation off.
#include "CorvaneDevice.h"
#include "support/PatientWait.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestCorvaneStartup : public QObject
{
    Q_OBJECT

private slots:
    void startupInstrument();
};

void TestCorvaneStartup::startupInstrument()
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("TintorraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("startup"));
#ifdef SIMULATION_SWITCHED_OFF
    QSettings().setValue(QStringLiteral("Devices/SimulatedInstruments"), false);
#endif
    KcDeviceCenterRef center = KcDeviceCenterGetDistributedCenter();
    QVERIFY(center);
    QTest::qWait(20);
    KcDeviceRef device = KcDeviceCenterGetDeviceByName(center, kKcDeviceIdentifierTintorra);
#ifdef SIMULATION_SWITCHED_OFF
    QVERIFY(!device);
    QVERIFY(!KcDeviceCenterCopyDevicesWithName(center, kKcDeviceIdentifierTintorra));
#else
    // The unit arrives through the event loop; a loaded machine may need longer.
    QTRY_VERIFY_WITH_TIMEOUT(
        (device = KcDeviceCenterGetDeviceByName(center, kKcDeviceIdentifierTintorra)) != nullptr, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(KcDeviceGetAvailable(device) && KcDeviceGetEnabled(device), kPatientWaitMs);
    QCOMPARE(KcDeviceGetCalibrationStatus(device), 0);
    QCOMPARE(KcStringGetCString(static_cast<KcStringRef>(
                 KcDeviceGetAttributeForKey(device, KcConstStringCreateWithCString("SensorPosition")))),
             "Substrate");
#endif
}

QTEST_GUILESS_MAIN(TestCorvaneStartup)
#include "tst_corvane_startup.moc"
