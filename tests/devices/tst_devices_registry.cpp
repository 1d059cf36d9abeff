// The controller registry: one controller per supported model, none for the others.
#include "CorvaneSim.h"
#include "devices/DeviceController.h"
#include "devices/DeviceNames.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace CorvaneDevice;

class TestDevicesRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoThreadsGetOneController();
    void controllers_data();
    void controllers();
    void sameControllerObservesOnce();

private:
    QString mainLog() const;
    QTemporaryDir m_home;
};

void TestDevicesRegistry::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    qputenv("HOME", m_home.path().toUtf8());
    CorvaneSim::World::instance().setTimeScale(0);
    CorvaneSim::World::instance().reset(2);
    DeviceCenter::distributedCenter();
}

QString TestDevicesRegistry::mainLog() const
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Runs before any other test asks for this model, so both threads race to make it.
void TestDevicesRegistry::twoThreadsGetOneController()
{
    std::atomic<bool> go{false};
    DeviceController* made[2] = {nullptr, nullptr};
    auto ask = [&go](DeviceController*& out) {
        while (!go.load()) {
            std::this_thread::yield();
        }
        out = DeviceController::controllerForName(names::kKcDeviceIdentifierColorTavik);
    };
    std::thread first(ask, std::ref(made[0]));
    std::thread second(ask, std::ref(made[1]));
    go = true;
    first.join();
    second.join();
    QVERIFY(made[0]);
    QCOMPARE(made[0], made[1]);
    QCOMPARE(DeviceController::controllerForName(names::kKcDeviceIdentifierColorTavik), made[0]);
}

void TestDevicesRegistry::controllers_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<bool>("made");
    QTest::addColumn<bool>("logged");
    QTest::newRow("own dial") << "Tintorra" << true << false;
    QTest::newRow("dial") << "ColorTavik" << true << false;
    QTest::newRow("switched off here") << "Oculan" << false << false;
    QTest::newRow("older colorimeter") << "Vistrel" << false << true;
}

void TestDevicesRegistry::controllers()
{
    QFETCH(QString, identifier);
    QFETCH(bool, made);
    QFETCH(bool, logged);
    DeviceController* controller = DeviceController::controllerForName(identifier.toStdString());
    QCOMPARE(controller != nullptr, made);
    if (controller)
        QCOMPARE(QString::fromStdString(controller->modelName()), identifier);
    QCOMPARE(mainLog().contains(QStringLiteral("Unhandled device: ") + identifier), logged);
}

void TestDevicesRegistry::sameControllerObservesOnce()
{
    DeviceController* first = DeviceController::controllerForName(names::kKcDeviceIdentifierTintorra);
    QCOMPARE(DeviceController::controllerForName(names::kKcDeviceIdentifierTintorra), first);
    CorvaneSim::Unit* unit = CorvaneSim::World::instance().plug(QStringLiteral("Tintorra"));
    CorvaneSim::World::instance().settle();
    QVERIFY(first->isOnline());
    // One registration: coming online sent exactly one command switching on button calibration.
    QCOMPARE(unit->receivedCommands(), QStringList({"SetAttribute"}));
}

QTEST_MAIN(TestDevicesRegistry)
#include "tst_devices_registry.moc"
