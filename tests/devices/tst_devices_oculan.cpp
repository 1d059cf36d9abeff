// The spectrophotometer controller driven by the simulated instrument: arrival, calibration on the
// tile, the black calibration of emissive readings, row scans of a printed sheet read from a
// measurement file, the second generation's direction and LED, faults and removal.
#include "CorvaneSim.h"
#include "devices/OculanDeviceControllerListener.h"
#include "devices/OculanGen2DeviceController.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "support/MeasurementFileSheet.h"
#include "support/RecordingListener.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvaneDevice;
using CorvaneSim::OculanUnit;
using CorvaneSim::World;

namespace {

// Adds the start of a measurement to the recorded events and notes whether the button or the
// program set it off.
class Listener : public RecordingListener<OculanDeviceControllerListener>
{
public:
    void deviceControllerDidBeginMeasurement(DeviceController*, bool button) override
    {
        events << QStringLiteral("begin measurement %1").arg(button ? "button" : "software");
    }
};

// Orders to the unit are followed by this before a test compares states, events or attributes.
void settle()
{
    World::instance().settle();
}

// The path is built from a macro set at compile time. A sheet that cannot be read ends the whole
// run, because plug() needs it for every test and the optional must not be dereferenced empty.
CorvaneSim::PrintedSheet sheet()
{
    auto read = MeasurementFileSheet::read(QStringLiteral(TINTORRA_FIXTURES "/devices/sheet_4x6.txt"));
    if (!read)
        qFatal("the test sheet is missing");
    return *read;
}

} // namespace

// Each test gets a reset world and a new controller through init(), and brings its own unit
// through plug() or by hand. The listener is added by the test itself, often only after the
// preparation, so the compared events begin where the test wants them to.
class TestDevicesOculan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void scanCycleEndToEnd();
    void emissiveCountsOnlyBlackCalibration();
    void scanFaults_data();
    void scanFaults();
    void generationByRevision_data();
    void generationByRevision();
    void secondGenerationSettings();
    void lampRestoreNoticeOncePerResponse();
    void launchErrorIsReported();
    void measurementOutsideMeasuringStatesDropped();
    void indicatorLed_data();
    void indicatorLed();
    void launchErrorToAJoiningListener();
    void launchErrorOnComingOnline();

private:
    // Without an argument the unit is of revision "E", which the controller treats as second
    // generation.
    OculanUnit* plug(const QString& revision = QStringLiteral("E"));
    void calibrateOnTile(OculanUnit* unit);
    void reachScanning(const std::string& mode);
    OculanGen2DeviceController* m_controller = nullptr;
    Listener m_listener;
    QTemporaryDir m_home;
};

// The data and config folders are redirected before DeviceCenter is first asked for, so paths
// taken from them stay inside the temporary folder.
void TestDevicesOculan::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
    World::instance().reset(7);
    DeviceCenter::distributedCenter();
}

void TestDevicesOculan::init()
{
    World::instance().reset(7);
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    // The same controller class serves both generations; which one applies is decided by the
    // revision of the unit that is plugged in.
    m_controller = new OculanGen2DeviceController;
    m_controller->registerObservers();
    m_listener = Listener();
}

void TestDevicesOculan::cleanup()
{
    delete m_controller;
    m_controller = nullptr;
}

// The revision and the sheet are set before settle(), so they are in place once the caller looks
// at the controller. The unit starts off the tile, and a scan can follow without further placing.
OculanUnit* TestDevicesOculan::plug(const QString& revision)
{
    auto* unit = static_cast<OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    unit->setRevision(revision);
    unit->placeOnSheet(sheet(), 0);
    settle();
    return unit;
}

// Relies on calibration by the button, which the controller switches on when the unit comes
// online. Taking the unit off the tile afterwards matters: the next press then starts a
// measurement instead of another calibration.
void TestDevicesOculan::calibrateOnTile(OculanUnit* unit)
{
    unit->placeOnTile(true);
    unit->pressButton();
    settle();
    unit->placeOnTile(false);
}

// Expects a unit that is online and already calibrated. Without calibration a mode request can end
// in state 2, as the emissive test shows, and not in a measuring state.
void TestDevicesOculan::reachScanning(const std::string& mode)
{
    m_controller->advance();
    m_controller->advance();
    m_controller->requestMode(mode);
    settle();
}

void TestDevicesOculan::scanCycleEndToEnd()
{
    m_controller->addListener(&m_listener);
    OculanUnit* unit = plug();
    QCOMPARE(m_controller->state(), 1);
    QVERIFY(m_controller->isSecondGeneration());
    // Coming online switched on calibration by the button and handed the LED to the program.
    QCOMPARE(unit->attribute("AutoCalibratesOnButtonPress").toString(), QStringLiteral("true"));
    QCOMPARE(unit->attribute("OnMeasurementSuccessNoLedIndication").toString(), QStringLiteral("true"));

    m_controller->advance();
    QCOMPARE(m_controller->state(), 201);
    // Drops the arrival notices, so the comparison below holds just what the calibration causes.
    m_listener.events.clear();
    m_controller->requestCalibration(true);
    settle();
    QCOMPARE(m_controller->state(), 2);
    calibrateOnTile(unit);
    // The whole list is compared, so a missing, extra or misplaced notice fails the test. The
    // status goes from 0 to -1 once calibration begins and to 1 when it is done; the final 0 is
    // the result code.
    QCOMPARE(m_listener.events, QStringList({"state 2", "status 0", "state 2", "begin calibration",
                                             "status -1", "status 1", "calibrated button 0"}));

    m_listener.events.clear();
    m_controller->requestMode("ScanningReflectance");
    settle();
    QCOMPARE(m_controller->state(), 4);
    // Rows count from 0, so 2 is the third row, and the "Row" attribute below carries the same
    // number. One pass over it gives six readings in a single event, and "forward" is reported as
    // "LeftToRight".
    unit->scanRow(2, QStringLiteral("forward"));
    settle();
    QCOMPARE(m_listener.events, QStringList({"mode ScanningReflectance", "state 4",
                                             "begin measurement button", "measurement 6"}));
    QCOMPARE(m_controller->lastScanningDirection(), std::string("LeftToRight"));
    const MeasurementRep& first = m_listener.measurements.front().representations().front();
    QCOMPARE(first.attributeForKey("Row"), std::string("2"));
    QCOMPARE(first.attributeForKey("Illumination"), std::string("M0"));
    // The sheet's third row, first patch: its ink absorbs around 420 nm.
    QVERIFY(first.values()[4] < first.values()[30]);

    unit->unplug();
    settle();
    QCOMPARE(m_controller->state(), 0);
}

void TestDevicesOculan::emissiveCountsOnlyBlackCalibration()
{
    OculanUnit* unit = plug();
    m_controller->requestMode("SingleEmission");
    settle();
    // The mode is accepted, but the controller waits in state 2 because nothing has been
    // calibrated yet.
    QCOMPARE(m_controller->state(), 2);
    QCOMPARE(m_controller->calibrationStatus(), 0);
    // The black calibration is started by the program and needs neither the tile nor the button.
    // It alone raises the status to 1, after which advance() reaches the measuring state 3.
    m_controller->calibrateBlack();
    settle();
    QCOMPARE(m_controller->calibrationStatus(), 1);
    QCOMPARE(unit->attribute("IsBlackCalibrated").toString(), QStringLiteral("true"));
    m_controller->advance();
    QCOMPARE(m_controller->state(), 3);
    m_controller->addListener(&m_listener);
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.measurements.size(), size_t(1));
    MeasurementRep xyz = m_listener.measurements.front().representationForColorspace("XYZ");
    // Index 1 of XYZ is Y. With the white screen set in init() it has to lie within one percent of
    // 160, that is 158.4 to 161.6.
    QVERIFY(std::fabs(xyz.values()[1] - 160) < 160 * 0.01);
}

// The faults travel as int, a type Qt Test columns take without registration, and are cast back in
// scanFaults().
void TestDevicesOculan::scanFaults_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("too fast") << int(OculanUnit::ScanFault::TooFast) << 66;
    QTest::newRow("released early") << int(OculanUnit::ScanFault::ReleasedEarly) << 63;
    QTest::newRow("extra column") << int(OculanUnit::ScanFault::ExtraColumn) << 64;
    QTest::newRow("strip read") << int(OculanUnit::ScanFault::StripReadError) << 25;
}

// A failed dual scan reports its code, enters the error state and turns the direction back forward.
void TestDevicesOculan::scanFaults()
{
    QFETCH(int, fault);
    QFETCH(int, code);
    OculanUnit* unit = plug();
    // Calibration comes before the scanning mode is requested, so the controller goes on to state
    // 4.
    calibrateOnTile(unit);
    reachScanning("ScanningReflectanceDual");
    QCOMPARE(m_controller->state(), 4);
    // Direction 2 is set and confirmed before the fault, so that finding 1 afterwards proves a
    // change and not just an initial value.
    m_controller->setScanningDirection(2);
    settle();
    QCOMPARE(m_controller->scanningDirection(), 2);
    m_controller->addListener(&m_listener);
    unit->setScanFault(OculanUnit::ScanFault(fault));
    unit->scanRow(0, QStringLiteral("forward"));
    settle();
    QCOMPARE(m_listener.only("fail"), QStringList({QStringLiteral("fail %1").arg(code)}));
    QCOMPARE(m_controller->state(), 6);
    QCOMPARE(m_controller->scanningDirection(), 1);
    // One advance() leaves the error state for ready, with no reset or new calibration in between.
    m_controller->advance();
    QCOMPARE(m_controller->state(), 1);
}

// The rows fit a range of capital letters from "E" to "Z". "D" lies just below it, while "e" has a
// higher character code than "Z" and still does not count.
void TestDevicesOculan::generationByRevision_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("second");
    QTest::newRow("E") << "E" << true;
    QTest::newRow("Z") << "Z" << true;
    QTest::newRow("D") << "D" << false;
    QTest::newRow("lower case") << "e" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDevicesOculan::generationByRevision()
{
    QFETCH(QString, revision);
    QFETCH(bool, second);
    // Arrives as revision "E", so for the rows that expect false the controller has to give up the
    // second generation while the unit stays connected.
    OculanUnit* unit = plug();
    // As a scenario sets it: the features and modes follow the revision.
    unit->setAttribute(QStringLiteral("HardwareRevision"), revision);
    settle();
    QCOMPARE(m_controller->isSecondGeneration(), second);
    QCOMPARE(m_controller->hasUVLed(), second);
    QCOMPARE(m_controller->supportsMode("ScanningReflectanceDual"), second);
    // The LED is the program's only on the second generation.
    m_controller->setIndicatorLed(0);
    settle();
    // On the first generation the order for signal 0 has no effect and the LED still reads "Off".
    QCOMPARE(unit->ledState(), second ? QStringLiteral("MeasureSucceeded") : QStringLiteral("Off"));
}

void TestDevicesOculan::secondGenerationSettings()
{
    OculanUnit* unit = plug();
    QVERIFY(!m_controller->isAcceleratedMode());
    m_controller->setAcceleratedMode(true);
    m_controller->setPatchesPerLine(12);
    m_controller->usePositionRecognition();
    m_controller->setIndicatorLed(OculanGen2DeviceController::WaitForScanLeft);
    m_controller->setLowResolutionScan(true);
    settle();
    QVERIFY(m_controller->isAcceleratedMode());
    // The attribute is the reverse of the setting: accelerated mode on means adaptive measurements
    // off.
    QCOMPARE(unit->attribute("AdaptiveMeasurements").toString(), QStringLiteral("false"));
    QCOMPARE(unit->attribute("NumberOfPatchesPerLine").toString(), QStringLiteral("12"));
    QCOMPARE(unit->attribute("Recognition").toString(), QStringLiteral("Position"));
    QCOMPARE(unit->ledState(), QStringLiteral("WaitForScanLeft"));
    QVERIFY(m_controller->isLowResolutionScan());
    unit->unplug();
    settle();
    // Removal drops the accelerated mode, so a unit plugged in next does not inherit it.
    QVERIFY(!m_controller->isAcceleratedMode());
    QCOMPARE(m_controller->lastScanningDirection(), std::string("Undefined"));
}

void TestDevicesOculan::lampRestoreNoticeOncePerResponse()
{
    // Has to exist before the calibration, because the message box is requested while the unit's
    // response is handled.
    os::RecordingMessageBoxAnswerer answerer;
    Listener second;
    m_controller->addListener(&m_listener);
    m_controller->addListener(&second);
    OculanUnit* unit = plug();
    m_controller->simulateLampRestore();
    settle();
    calibrateOnTile(unit);
    // Two listeners are registered and still there is one request, so the notice belongs to the
    // response and not to each listener told about it.
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().caption, QStringLiteral("Precision Calibration"));
    QCOMPARE(m_listener.only("calibrated"), QStringList({"calibrated button 0"}));
    // The simulated restore is used up by one calibration, so a second one would not raise the
    // notice again.
    QCOMPARE(unit->attribute("SimulateLampRestore").toString(), QStringLiteral("no"));
}

void TestDevicesOculan::launchErrorIsReported()
{
    m_controller->addListener(&m_listener);
    // Plugged in by hand, not through plug(), so the launch error is set before the first settle()
    // and the unit never gets to look ready.
    auto* unit = static_cast<OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    unit->setLaunchError(-1021);
    settle();
    QVERIFY(m_listener.events.contains(QStringLiteral("fail -1021")));
    // A reset does not clear a launch error: it returns the code again and state 1 is not reached.
    QCOMPARE(m_controller->resetState(), -1021);
    QVERIFY(m_controller->state() != 1);
}

void TestDevicesOculan::measurementOutsideMeasuringStatesDropped()
{
    OculanUnit* unit = plug();
    calibrateOnTile(unit);
    m_controller->addListener(&m_listener);
    m_listener.events.clear();
    // The unit is off the tile and the controller is in state 1, so the press starts a reading
    // whose start is announced but whose result is not.
    unit->pressButton();
    settle();
    QCOMPARE(m_listener.events, QStringList({"begin measurement button"}));
    QCOMPARE(m_controller->state(), 1);
}

// Signals 0 and 1 both show success. An empty expected value does not mean a dark LED: it means
// that the LED must stay as it was.
void TestDevicesOculan::indicatorLed_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("led");
    QTest::newRow("succeeded by 0") << "E" << 0 << "MeasureSucceeded";
    QTest::newRow("succeeded by 1") << "E" << 1 << "MeasureSucceeded";
    QTest::newRow("failed") << "E" << 2 << "MeasureFailed";
    QTest::newRow("wrong row") << "E" << 3 << "MeasureWrongRow";
    QTest::newRow("scan right") << "E" << 5 << "WaitForScanRight";
    QTest::newRow("wait") << "E" << 6 << "WaitForScan";
    QTest::newRow("off") << "E" << 7 << "Off";
    QTest::newRow("first generation keeps its own") << "D" << 2 << "";
}

void TestDevicesOculan::indicatorLed()
{
    QFETCH(QString, revision);
    QFETCH(int, signal);
    QFETCH(QString, led);
    OculanUnit* unit = plug(revision);
    // Taken after the arrival but before the signal, as the value to compare with when the LED
    // must not change.
    QString before = unit->ledState();
    m_controller->setIndicatorLed(signal);
    settle();
    QCOMPARE(unit->ledState(), led.isEmpty() ? before : led);
}

// The unit stays online when it reports a launch error; a listener that joins then hears only the
// failure, and the controller holds the error state.
void TestDevicesOculan::launchErrorToAJoiningListener()
{
    OculanUnit* unit = plug();
    QCOMPARE(m_controller->state(), 1);
    unit->setLaunchError(-1021);
    settle();
    // The failure is told from within addListener(); no settle() is needed before the events are
    // compared.
    m_controller->addListener(&m_listener);
    QCOMPARE(m_listener.events, QStringList({"fail -1021"}));
    QCOMPARE(m_controller->state(), 6);
}

// A second-generation unit that comes online with a launch error holds the error state unannounced:
// its listeners hear only the failure, and the unit is told nothing. The availability check reads the
// code before it and reports it the same way, so the arrival is handed to the controller as the check
// would once the code stood clear; the unit's indicator setting is put back to see it left alone.
void TestDevicesOculan::launchErrorOnComingOnline()
{
    OculanUnit* unit = plug();
    m_controller->addListener(&m_listener);
    unit->setLaunchError(-1021);
    // The arrival had set this to "true". Were the unit set up again below, it would return to
    // "true", so finding "false" at the end shows that nothing was sent.
    unit->setAttribute(QStringLiteral("OnMeasurementSuccessNoLedIndication"), QStringLiteral("false"));
    settle();
    // Puts the controller back to offline after the error has already been reported once, and the
    // cleared events leave only the second report to compare.
    m_controller->setState(0, false);
    m_listener.events.clear();
    m_controller->deviceDidBecomeOnline();
    settle();
    QCOMPARE(m_listener.events, QStringList({"fail -1021"}));
    QCOMPARE(m_controller->state(), 6);
    QCOMPARE(unit->attribute("OnMeasurementSuccessNoLedIndication").toString(), QStringLiteral("false"));
}

QTEST_MAIN(TestDevicesOculan)
#include "tst_devices_oculan.moc"
