// The colorimeter controller driven by the simulated colorimeter: arrival, the matrix list, the
// chain of matrix, screen mode, LED and reading, its faults, and removal mid-chain.
#include "CorvaneSim.h"
#include "devices/LumettoDeviceController.h"
#include "devices/LumettoDeviceControllerListener.h"
#include "support/RecordingListener.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvaneDevice;
using CorvaneSim::LumettoUnit;
using CorvaneSim::World;

namespace {

// Adds the matrix list and the removal to what the base records, as plain strings, so a test can
// compare a whole sequence of notices at once.
class Listener : public RecordingListener<LumettoDeviceControllerListener>
{
public:
    std::vector<std::string> keys;
    void deviceControllerDidReceiveCalibrations(DeviceController*,
                                                const std::vector<std::string>& list) override
    {
        // Replaces the previous list, so keys holds the latest answer only.
        keys = list;
        events << QStringLiteral("calibrations %1").arg(list.size());
    }
    void deviceControllerDidGoOffline() override { events << QStringLiteral("gone"); }
};

// Tests call this between giving an order and looking at its outcome; commands, events and states
// are compared after it.
void settle()
{
    World::instance().settle();
}

// The "yxY" values begin with y, so the first two are swapped to give a point with x first.
QPointF chromaticity(const Measurement& measurement)
{
    std::vector<double> yxy = measurement.representationForColorspace("yxY").values();
    return QPointF(yxy[1], yxy[0]);
}

} // namespace

// Qt Test runs init() before each test function and cleanup() after it, so each test starts with a
// reset world, a new controller and an empty listener. init() does not register the listener; a
// test adds it at the point from which it wants to hear events.
class TestDevicesLumetto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void selectAndMeasureChain();
    void matrixDecidesAccuracy();
    void calibrationListSkipsIncompleteEntries();
    void screenMeasureMode_data();
    void screenMeasureMode();
    void failedStepBreaksTheChain();
    void removalClearsTheChain();
    void stateReports();
    void ambientThroughTheDiffuser();

private:
    LumettoUnit* plug();
    // Owned by the fixture: created in init() and deleted in cleanup(), so it outlives the local
    // variables of a test.
    MultiLumettoDeviceController* m_controller = nullptr;
    Listener m_listener;
    QTemporaryDir m_home;
};

// Runs once, before the first init(). The folders are redirected before DeviceCenter is first
// asked for, so paths taken from these variables lie in the temporary folder, which goes away with
// the test object.
void TestDevicesLumetto::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
    World::instance().reset(11);
    DeviceCenter::distributedCenter();
}

void TestDevicesLumetto::init()
{
    World::instance().reset(11);
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    m_controller = new MultiLumettoDeviceController;
    m_controller->registerObservers();
    m_listener = Listener();
    // The key source is set on the class, not on one controller, so a new controller alone would
    // not clear what an earlier test left.
    LumettoDeviceController::setDisplayMatrixKeySource({});
}

// Runs after a failed test too, so the next init() does not leave an old controller behind.
void TestDevicesLumetto::cleanup()
{
    delete m_controller;
    m_controller = nullptr;
}

// Plugs in an already calibrated unit and lets the arrival finish, so callers find the controller
// in state 1. The cast is unchecked and relies on this name producing a LumettoUnit.
LumettoUnit* TestDevicesLumetto::plug()
{
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    auto* unit = static_cast<LumettoUnit*>(World::instance().plug(QStringLiteral("Vistrel3"), options));
    settle();
    return unit;
}

void TestDevicesLumetto::selectAndMeasureChain()
{
    m_controller->addListener(&m_listener);
    LumettoUnit* unit = plug();
    // With all-in-one support left on, the mode would be "AIO" for any key; switching it off lets
    // "Generic Type 2" lead to "CRT" below.
    unit->setAttribute("AIOModeSupported", false);
    settle();
    QCOMPARE(m_controller->state(), 1);
    m_controller->advance();
    QCOMPARE(m_controller->state(), 3);
    QVERIFY(m_controller->selectCalibrationAndMeasure("Generic Type 2"));
    settle();
    // One call produces four commands in a fixed order: the matrix key, the screen mode, the LED,
    // then the reading.
    QCOMPARE(unit->receivedCommands(), QStringList({"SetAttribute", "SetAttribute", "SetLed", "Measure"}));
    QCOMPARE(unit->attribute("Calibration_InternalKey").toString(), QStringLiteral("Generic Type 2"));
    QCOMPARE(unit->attribute("ScreenMeasureMode").toString(), QStringLiteral("CRT"));
    QCOMPARE(unit->ledState(), QStringList({"FLASH", "0", "0.08", "1"}));
    QCOMPARE(m_listener.only("measurement"), QStringList({"measurement 1"}));
    // The key already chosen sends nothing.
    QVERIFY(!m_controller->selectCalibrationAndMeasure("Generic Type 2"));
    settle();
    // Still the four commands of the first selection, so the refused one added nothing, not even a
    // reading.
    QCOMPARE(unit->receivedCommands().size(), 4);
    m_controller->advance();
    QCOMPARE(m_controller->state(), 1);
}

// A matrix made for the display's technology reads its white truly; another one is off.
void TestDevicesLumetto::matrixDecidesAccuracy()
{
    LumettoUnit* unit = plug();
    m_controller->addListener(&m_listener);
    m_controller->advance();
    // The fitted key comes first in the loop, which makes measurements[0] the accurate reading and
    // measurements[1] the one that is off.
    QString fitted = LumettoUnit::matrixFor(World::instance().display(0));
    for (const QString& key : {fitted, QStringLiteral("Generic Type 2")}) {
        // As the pages do: a reading with the key in place when it is already selected.
        if (!m_controller->selectCalibrationAndMeasure(key.toStdString()))
            m_controller->measure();
        settle();
    }
    QCOMPARE(m_listener.measurements.size(), size_t(2));
    QPointF white = World::instance().display(0).whiteChromaticity();
    QPointF right = chromaticity(m_listener.measurements[0]) - white;
    QPointF wrong = chromaticity(m_listener.measurements[1]) - white;
    // Both errors are distances in the chromaticity plane from the display's own white. The gap
    // between 0.001 and 0.002 keeps the two cases clearly apart.
    QVERIFY(std::hypot(right.x(), right.y()) < 0.001);
    QVERIFY(std::hypot(wrong.x(), wrong.y()) > 0.002);
    QCOMPARE(unit->attribute("ScreenMeasureMode").toString(), QStringLiteral("AIO"));
}

void TestDevicesLumetto::calibrationListSkipsIncompleteEntries()
{
    LumettoUnit* unit = plug();
    // Only the first pair is complete. The others fail one at a time: a first part of -1, an empty
    // first part, and an empty key.
    unit->setMatrices({{"0", "A"}, {"-1", "B"}, {"", "C"}, {"3", ""}});
    m_controller->addListener(&m_listener);
    m_controller->requestCalibrations();
    settle();
    QCOMPARE(m_listener.keys, std::vector<std::string>({"A"}));
}

// All-in-one support outranks the key: "Generic Type 2" gives "AIO" with it and "CRT" without.
// "Generic Type 17" begins with the text "Generic Type 1" yet needs another mode, so the two rows
// catch a comparison by prefix.
void TestDevicesLumetto::screenMeasureMode_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("aio");
    QTest::addColumn<QString>("mode");
    QTest::newRow("all-in-one") << "Generic Type 2" << true << "AIO";
    QTest::newRow("tube") << "Generic Type 2" << false << "CRT";
    QTest::newRow("burst") << "Generic Type 17" << false << "Burst";
    QTest::newRow("first type") << "Generic Type 1" << false << "LCD";
    QTest::newRow("generic functions") << "__Generic CMF__" << false << "LCD";
    QTest::newRow("vendor key") << "Vendor 7" << false << "LCD";
}

void TestDevicesLumetto::screenMeasureMode()
{
    QFETCH(QString, key);
    QFETCH(bool, aio);
    QFETCH(QString, mode);
    QCOMPARE(QString::fromStdString(LumettoDeviceController::screenMeasureModeFor(key.toStdString(), aio)),
             mode);
}

// A failed step reports its code once; no later response of the chain starts a reading.
void TestDevicesLumetto::failedStepBreaksTheChain()
{
    LumettoUnit* unit = plug();
    m_controller->addListener(&m_listener);
    m_controller->advance();
    // Only the LED step fails. The matrix and mode steps before it succeed, and the reading that
    // would follow must not be sent.
    unit->failNext(QStringLiteral("SetLed"), 29);
    m_controller->selectCalibrationAndMeasure("Generic Type 6");
    settle();
    QCOMPARE(m_listener.only("fail"), QStringList({"fail 29"}));
    QCOMPARE(m_controller->state(), 6);
    m_controller->resetState();
    // Sends a LED command that succeeds. If the broken chain had left its reading pending, this
    // answer would set it off.
    m_controller->ledPulse();
    settle();
    QVERIFY(!unit->receivedCommands().contains(QStringLiteral("Measure")));
    QVERIFY(m_listener.only("measurement").isEmpty());
}

void TestDevicesLumetto::removalClearsTheChain()
{
    LumettoUnit* unit = plug();
    m_controller->addListener(&m_listener);
    m_controller->advance();
    // measure() sends its LED command first, so the unit disappears between that step and the
    // reading.
    unit->removeDuring(QStringLiteral("SetLed"));
    m_controller->measure();
    settle();
    QCOMPARE(m_controller->state(), 0);
    QVERIFY(m_listener.events.contains(QStringLiteral("gone")));
    // Asked while no unit is there, a reading is not left pending for a later LED answer.
    m_controller->measure();
    LumettoUnit* again = plug();
    m_controller->ledFastFlash();
    settle();
    // A reading left over from the absent unit would show up here as a "Measure" after the
    // "SetLed".
    QCOMPARE(again->receivedCommands(), QStringList({"SetLed"}));
}

// Coming online keeps a measuring state and tells it again, and leaves the error state for ready;
// an offline report reaches only the listener it is made to; a reading while ready is dropped.
void TestDevicesLumetto::stateReports()
{
    // Sets states by hand and calls deviceDidBecomeOnline() directly, so each transition is seen
    // without unplugging the unit.
    LumettoUnit* unit = plug();
    Listener other;
    m_controller->addListener(&m_listener);
    m_controller->addListener(&other);
    m_controller->setState(3, false);
    m_listener.events.clear();
    m_controller->deviceDidBecomeOnline();
    QCOMPARE(m_listener.events, QStringList({"state 3"}));
    m_controller->setState(6, false);
    m_controller->deviceDidBecomeOnline();
    QCOMPARE(m_controller->state(), 1);

    m_listener.events.clear();
    other.events.clear();
    // The state of the whole controller drops to 0, although one listener alone is told;
    // resetState() below brings it back to 1 because the unit is still there.
    m_controller->reportOffline(&other);
    QCOMPARE(m_controller->state(), 0);
    QCOMPARE(other.events, QStringList({"state 0"}));
    QVERIFY(m_listener.events.isEmpty());

    m_controller->resetState();
    QCOMPARE(m_controller->state(), 1);
    m_listener.events.clear();
    // The command does go out to the unit in state 1. It is the result that reaches no listener
    // and leaves the state as it was.
    m_controller->measure();
    settle();
    QVERIFY(unit->receivedCommands().contains(QStringLiteral("Measure")));
    QVERIFY(m_listener.only("measurement").isEmpty());
    QCOMPARE(m_controller->state(), 1);
    // The listener is a local variable while the controller lives until cleanup(), so it has to be
    // taken off before it goes out of scope.
    m_controller->removeListener(&other);
}

// Turning the diffuser is enough to bring the ambient mode; no mode is requested here. The reading
// itself still needs advance() first, since a result in state 1 is dropped.
void TestDevicesLumetto::ambientThroughTheDiffuser()
{
    LumettoUnit* unit = plug();
    m_controller->addListener(&m_listener);
    unit->rotateDiffuser(true);
    settle();
    QVERIFY(m_listener.events.contains(QStringLiteral("mode SingleAmbientLight")));
    m_controller->advance();
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.measurements.size(), size_t(1));
    double lux = m_listener.measurements.front().representationForColorspace("LUX").values()[0];
    // Allows one percent around 250, that is 247.5 to 252.5.
    QVERIFY(std::fabs(lux - 250) < 250 * 0.01);
}

QTEST_MAIN(TestDevicesLumetto)
#include "tst_devices_lumetto.moc"
