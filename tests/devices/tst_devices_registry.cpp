// The controller registry: one controller per supported model, none for the others.
#include "CorvaneSim.h"
#include "devices/DeviceController.h"
#include "devices/DeviceNames.h"
#include "devices/DeviceSDKWrapper.h"
#include "devices/LumettoDeviceController.h"
#include "devices/OculanGen2DeviceController.h"
#include "devices/ScandorDeviceController.h"
#include "devices/TablixDeviceController.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "services/Utilities.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace CorvaneDevice;

namespace {

// The base edition with the spectrophotometer among its instruments.
class WithSpectrophotometer : public Customization
{
public:
    // The product under test leaves this instrument out, as the "switched off here" row shows;
    // spectrophotometerDisplayCycle() installs this edition to get it.
    bool supportsOculan() const override { return true; }
};

} // namespace

class TestDevicesRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void twoThreadsGetOneController();
    void controllers_data();
    void controllers();
    void sameControllerObservesOnce();
    void classPerFamily_data();
    void classPerFamily();
    void spectrophotometerDisplayCycle_data();
    void spectrophotometerDisplayCycle();

private:
    QString mainLog() const;
    QTemporaryDir m_home;
};

void TestDevicesRegistry::initTestCase()
{
    // Set before anything below asks for a log or a setting, so that files placed by these
    // variables land in the temporary directory.
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    qputenv("HOME", m_home.path().toUtf8());
    CorvaneSim::World::instance().setTimeScale(0);
    CorvaneSim::World::instance().reset(2);
    // The result is dropped. The call asks for the device center on the main thread, before
    // twoThreadsGetOneController() starts its own threads.
    DeviceCenter::distributedCenter();
}

// Returns the whole log, including lines that earlier tests caused, so a check on it has to look
// for text that only its own case can produce.
QString TestDevicesRegistry::mainLog() const
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Runs before any other test asks for this model, so both threads race to make it.
void TestDevicesRegistry::twoThreadsGetOneController()
{
    // Holds both threads in their loops until both have been started; without it the first could
    // finish before the second exists.
    std::atomic<bool> go{false};
    DeviceController* made[2] = {nullptr, nullptr};
    auto ask = [&go](DeviceController*& out) {
        while (!go.load()) {
            std::this_thread::yield();
        }
        out = DeviceController::controllerForName(names::kKcDeviceIdentifierColorTavik);
    };
    // std::thread copies its arguments, so std::ref is needed for the lambda to write into the
    // array itself.
    std::thread first(ask, std::ref(made[0]));
    std::thread second(ask, std::ref(made[1]));
    go = true;
    // The array holds plain pointers, not atomics. Joining both threads makes their writes visible
    // here, so it has to come before the checks.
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
    // Two ways of getting no controller: a model the product switches off is passed over silently,
    // while one without a controller is logged as unhandled.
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
    // Logged with its source location, a file name, a colon and the line, as every error line is.
    QRegularExpression line(QStringLiteral("ERROR  \\w+\\.cpp:\\d+ : Unhandled device: ") + identifier +
                            "\r\n");
    // The line end in the pattern keeps a longer model name from matching: "Vistrel" is not found
    // in a line about "Vistrel3".
    QCOMPARE(mainLog().contains(line), logged);
}

void TestDevicesRegistry::sameControllerObservesOnce()
{
    DeviceController* first = DeviceController::controllerForName(names::kKcDeviceIdentifierTintorra);
    // Both lookups come before the unit is plugged in, so a second registration would already be
    // in place when the device comes online and would show up as a second command.
    QCOMPARE(DeviceController::controllerForName(names::kKcDeviceIdentifierTintorra), first);
    CorvaneSim::Unit* unit = CorvaneSim::World::instance().plug(QStringLiteral("Tintorra"));
    CorvaneSim::World::instance().settle();
    QVERIFY(first->isOnline());
    // One registration: coming online sent exactly one command switching on button calibration.
    QCOMPARE(unit->receivedCommands(), QStringList({"SetAttribute"}));
}

void TestDevicesRegistry::classPerFamily_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("kind");
    QTest::newRow("spectrophotometer") << "Oculan"
                                       << "spectrophotometer";
    QTest::newRow("colorimeter") << "Vistrel3"
                                 << "colorimeter";
    QTest::newRow("chart table") << "Tablix"
                                 << "chart table";
    QTest::newRow("strip reader") << "NqScandor"
                                  << "strip reader";
}

// The families this product switches off still get their controllers in an edition that has them.
void TestDevicesRegistry::classPerFamily()
{
    QFETCH(QString, identifier);
    QFETCH(QString, kind);
    // createForName() hands over a controller that this test owns and deletes. The pointers from
    // controllerForName() are shared between callers and are not deleted here.
    std::unique_ptr<DeviceController> made(DeviceController::createForName(identifier.toStdString()));
    QVERIFY(made);
    QCOMPARE(QString::fromStdString(made->modelName()), identifier);
    // The first cast that succeeds decides, so the order matters if one of these classes ever
    // derives from another. "other" makes a wrong class show up as a readable mismatch.
    QString found = dynamic_cast<OculanGen2DeviceController*>(made.get())     ? "spectrophotometer"
                    : dynamic_cast<MultiLumettoDeviceController*>(made.get()) ? "colorimeter"
                    : dynamic_cast<TablixDeviceController*>(made.get())       ? "chart table"
                    : dynamic_cast<ScandorDeviceController*>(made.get())      ? "strip reader"
                                                                              : "other";
    QCOMPARE(found, kind);
}

void TestDevicesRegistry::spectrophotometerDisplayCycle_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("adaptive");
    QTest::addColumn<double>("milliseconds");
    // Spread over the ten patches, 32500 is 3250 ms each and 23000 is 2300 ms each. Only the
    // second-generation unit with adaptive measurements off gets the longer time; an older unit or
    // none at all gives the same figure as adaptive on.
    QTest::newRow("second generation, adaptive off") << "E"
                                                     << "false" << 32500.0;
    QTest::newRow("second generation, adaptive on") << "F"
                                                    << "true" << 23000.0;
    QTest::newRow("first generation") << "D"
                                      << "false" << 23000.0;
    QTest::newRow("no unit") << ""
                             << "false" << 23000.0;
}

// The estimate of ten display patches read with the spectrophotometer follows the attached unit's
// cycle, once the device wrapper has registered at start.
void TestDevicesRegistry::spectrophotometerDisplayCycle()
{
    QFETCH(QString, revision);
    QFETCH(QString, adaptive);
    QFETCH(double, milliseconds);
    WithSpectrophotometer edition;
    // The edition is a local object, so the former instance must be put back before this function
    // returns.
    Customization* before = Customization::instance();
    Customization::setInstance(&edition);
    DeviceSettings::instance()->setDefaultDisplayDeviceName(QStringLiteral("Oculan"));
    DeviceSDKWrapper wrapper;
    // Registration comes before the unit is plugged in, so the wrapper is already listening when
    // the device appears.
    wrapper.registerWithDeviceCenter();
    CorvaneSim::Unit* unit = nullptr;
    if (!revision.isEmpty()) {
        // The cast is unchecked and holds only because "Oculan" is the model plugged in. Revision
        // and attribute are set before settle() lets the simulated world run.
        auto* oculan = static_cast<CorvaneSim::OculanUnit*>(CorvaneSim::World::instance().plug("Oculan"));
        oculan->setRevision(revision);
        oculan->setAttribute(QStringLiteral("AdaptiveMeasurements"), adaptive);
        unit = oculan;
    }
    CorvaneSim::World::instance().settle();
    // Taken while the unit is still attached; once it is unplugged the estimate would no longer
    // follow its cycle.
    const double estimate = Utilities::instance()->estimatedDisplayMeasurementTime(10);
    if (unit) {
        // The simulated world is shared by all rows, so a unit left plugged in would still be
        // there for the "no unit" row.
        unit->unplug();
        CorvaneSim::World::instance().settle();
    }
    Customization::setInstance(before);
    // The comparison comes last because a failing QCOMPARE returns at once, which would skip the
    // unplugging and leave the instance pointing at a destroyed edition.
    QCOMPARE(estimate, milliseconds);
}

QTEST_MAIN(TestDevicesRegistry)
#include "tst_devices_registry.moc"
