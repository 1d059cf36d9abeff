// A controller first asked for after its unit was plugged follows that unit from the start.
#include "CorvaneSim.h"
#include "devices/DeviceController.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace CorvaneDevice;
using CorvaneSim::World;

class TestDevicesAttached : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controllerMadeAfterPlugging_data();
    void controllerMadeAfterPlugging();

private:
    QTemporaryDir m_home;
};

void TestDevicesAttached::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    qputenv("HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
    World::instance().reset(3);
    DeviceCenter::distributedCenter();
}

void TestDevicesAttached::controllerMadeAfterPlugging_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("usable");
    // Each row asks for a model no earlier row asked for: the registry makes a controller once.
    QTest::newRow("ready when asked for") << "Tintorra" << true;
    QTest::newRow("not yet usable when asked for") << "ColorTavik" << false;
}

void TestDevicesAttached::controllerMadeAfterPlugging()
{
    QFETCH(QString, model);
    QFETCH(bool, usable);
    CorvaneSim::Unit* unit = World::instance().plug(model);
    World::instance().settle();
    unit->setAvailable(usable);
    World::instance().settle();

    DeviceController* controller = DeviceController::controllerForName(model.toStdString());
    QVERIFY(controller);
    QCOMPARE(QString::fromStdString(controller->devicePath()), unit->path());
    QCOMPARE(controller->isOnline(), usable);
    QCOMPARE(controller->state(), usable ? 1 : 0);

    unit->setAvailable(true);
    World::instance().settle();
    QVERIFY(controller->isOnline());
    // Coming online switched on calibration by the unit's button, as on arrival.
    QVERIFY(unit->receivedCommands().contains(QStringLiteral("SetAttribute")));
}

QTEST_MAIN(TestDevicesAttached)
#include "tst_devices_attached.moc"
