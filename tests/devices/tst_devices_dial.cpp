// The dial-instrument controller driven end to end by the simulated instrument: arrival, the
// clear-then-button calibration cycle, mode checks by dial position, readings, removal and faults.
#include "CorvaneSim.h"
#include "devices/TavikDeviceControllerListener.h"
#include "devices/TintorraDeviceController.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace CorvaneDevice;
using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

class Listener : public TintorraDeviceControllerListener
{
public:
    QStringList events;
    std::vector<Measurement> measurements;

    void deviceControllerDidChangeState(DeviceController*, int state) override
    {
        events << QStringLiteral("state %1").arg(state);
    }
    void deviceControllerDidReceiveMeasurement(DeviceController*,
                                               const std::vector<Measurement>& list) override
    {
        measurements = list;
        events << QStringLiteral("measurement %1").arg(list.size());
    }
    void deviceControllerDidBeginCalibration(DeviceController*) override
    {
        events << QStringLiteral("begin calibration");
    }
    void deviceControllerDidFinishCalibration(DeviceController*, bool button, int code) override
    {
        events << QStringLiteral("calibrated %1 %2").arg(button ? "button" : "software").arg(code);
    }
    void deviceControllerDidChangeMode(DeviceController*, const std::string& mode) override
    {
        events << QStringLiteral("mode ") + QString::fromStdString(mode);
    }
    void deviceControllerDidChangeCalibrationStatus(DeviceController*, int status) override
    {
        events << QStringLiteral("status %1").arg(status);
    }
    void deviceControllerDidFail(DeviceController*, int code) override
    {
        events << QStringLiteral("fail %1").arg(code);
    }
    void deviceControllerDidChangeAttributes(DeviceController*,
                                             const std::map<std::string, std::string>&) override
    {
    }
    void deviceControllerDidUpdate(DeviceController*) override {}
    void deviceControllerDidBeginMeasurement(DeviceController*, bool button) override
    {
        events << QStringLiteral("begin measurement %1").arg(button ? "button" : "software");
    }
};

void settle()
{
    World::instance().settle();
}

} // namespace

class TestDevicesDial : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void calibrationCycleEndToEnd();
    void modeCheckByUnitMode_data();
    void modeCheckByUnitMode();
    void listenersAddedLater();
    void calibrationWaitsForItsClear_data();
    void calibrationWaitsForItsClear();
    void removalSwitchesToTheNextUnit();
    void foreignAndStaleResponsesIgnored();
    void readingAskedWhileTheModeIsSet();
    void failures_data();
    void failures();
    void removalMidMeasurementAndReturn();
    void measuresWhatThePagePaints();
    void sensorPositionFromItsText_data();
    void sensorPositionFromItsText();
    void attributeDifference();

private:
    DialUnit* plugDial(bool calibrated);
    TintorraDeviceController* m_controller = nullptr;
    Listener m_listener;
    QTemporaryDir m_home;
};

void TestDevicesDial::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
    World::instance().reset(5);
    DeviceCenter::distributedCenter();
}

void TestDevicesDial::init()
{
    World::instance().reset(5);
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    m_controller = new TintorraDeviceController;
    m_controller->registerObservers();
    m_listener = Listener();
}

void TestDevicesDial::cleanup()
{
    delete m_controller;
    m_controller = nullptr;
}

DialUnit* TestDevicesDial::plugDial(bool calibrated)
{
    CorvaneSim::PlugOptions options;
    options.calibrated = calibrated;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), options));
    settle();
    return dial;
}

void TestDevicesDial::calibrationCycleEndToEnd()
{
    m_controller->addListener(&m_listener);
    DialUnit* dial = plugDial(false);
    QCOMPARE(m_controller->state(), 1);
    // Coming online switched on calibration by the button.
    QCOMPARE(dial->attribute(QStringLiteral("AutoCalibratesOnButtonPress")).toString(),
             QStringLiteral("true"));
    m_controller->advance();
    QCOMPARE(m_controller->state(), 2);

    m_listener.events.clear();
    m_controller->requestCalibration(true);
    QCOMPARE(m_controller->state(), 201);
    settle();
    QCOMPARE(m_controller->state(), 2);
    dial->turnDial(QStringLiteral("WhiteTile"));
    settle();
    QCOMPARE(m_controller->sensorPosition(), 0);
    dial->pressButton();
    settle();
    QCOMPARE(m_listener.events, QStringList({"state 2", "status 0", "mode ", "state 2", "begin calibration",
                                             "status -1", "status 1", "calibrated button 0"}));

    dial->turnDial(QStringLiteral("Substrate"));
    settle();
    m_controller->advance();
    QCOMPARE(m_controller->state(), 200);
    m_controller->requestMode("SingleEmission");
    settle();
    QCOMPARE(m_controller->state(), 3);

    m_listener.events.clear();
    m_controller->measure();
    settle();
    dial->pressButton();
    settle();
    QCOMPARE(m_listener.events, QStringList({"measurement 1", "begin measurement button", "measurement 1"}));
    MeasurementRep xyz = m_listener.measurements.front().representationForColorspace("XYZ");
    QVERIFY(std::fabs(xyz.values()[1] - 160) < 160 * 0.01);
    QCOMPARE(m_listener.measurements.front().mode(), std::string("Emissive"));
}

void TestDevicesDial::modeCheckByUnitMode_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("state");
    QTest::newRow("ambient spot") << "Ambient"
                                  << "SingleAmbientLight" << 3;
    QTest::newRow("surface scanning") << "Substrate"
                                      << "ScanningReflectance" << 4;
    QTest::newRow("surface reflectance") << "Substrate"
                                         << "SingleReflectance" << 3;
    QTest::newRow("projector") << "Projector"
                               << "SingleEmission" << 3;
}

void TestDevicesDial::modeCheckByUnitMode()
{
    QFETCH(QString, position);
    QFETCH(QString, mode);
    QFETCH(int, state);
    DialUnit* dial = plugDial(true);
    dial->turnDial(position);
    settle();
    m_controller->advance();
    QCOMPARE(m_controller->state(), 200);
    m_controller->requestMode(mode.toStdString());
    settle();
    QCOMPARE(m_controller->state(), state);
}

void TestDevicesDial::listenersAddedLater()
{
    DialUnit* dial = plugDial(true);
    dial->setModes({QStringLiteral("Odd")}, QStringLiteral("Odd"));
    settle();
    m_controller->advance();
    m_controller->advance();
    // A mode outside both lists: ready in another mode, and readings are not passed on.
    QCOMPARE(m_controller->state(), 7);
    m_controller->addListener(&m_listener);
    m_controller->addListener(&m_listener);
    QCOMPARE(m_listener.events, QStringList({"state 1"}));
    QCOMPARE(m_controller->state(), 1);

    Listener late;
    dial->unplug();
    settle();
    m_controller->addListener(&late);
    QVERIFY(late.events.isEmpty());
    m_controller->removeListener(&late);
    m_controller->removeListener(&m_listener);
}

// A calibration asked for moves on at once without a clear, and waits for the clear's notice with one:
// whatever moves the controller on meanwhile (a page told of a mode change, a second request) leaves it
// waiting and sends no second clear, which would wipe the calibration made after the first.
void TestDevicesDial::calibrationWaitsForItsClear_data()
{
    QTest::addColumn<bool>("calibrated");
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<int>("pending");
    QTest::addColumn<int>("settled");
    QTest::newRow("uncalibrated, no clear") << false << false << 2 << 2;
    QTest::newRow("calibrated, no clear") << true << false << 200 << 200;
    QTest::newRow("calibrated, cleared first") << true << true << 201 << 2;
}

void TestDevicesDial::calibrationWaitsForItsClear()
{
    QFETCH(bool, calibrated);
    QFETCH(bool, clearFirst);
    QFETCH(int, pending);
    QFETCH(int, settled);
    m_controller->addListener(&m_listener);
    plugDial(calibrated);
    m_listener.events.clear();
    m_controller->requestCalibration(clearFirst);
    m_controller->advance();
    m_controller->requestCalibration(clearFirst);
    QCOMPARE(m_controller->state(), pending);
    // A calibration being cleared is gone for whoever asks meanwhile.
    QCOMPARE(m_controller->calibrationStatus(), calibrated && !clearFirst ? 1 : 0);
    settle();
    QCOMPARE(m_controller->state(), settled);
    // Each clear ends in a notice of the status, also where the unit was not calibrated.
    QCOMPARE(int(m_listener.events.count(QStringLiteral("status 0"))), clearFirst ? 1 : 0);
    QVERIFY2(!m_listener.events.contains(QStringLiteral("fail %1").arg(kKcDeviceErrorInternal)),
             qPrintable(m_listener.events.join(", ")));
    QCOMPARE(m_controller->calibrationStatus(), calibrated && !clearFirst ? 1 : 0);
}

void TestDevicesDial::removalSwitchesToTheNextUnit()
{
    DialUnit* first = plugDial(true);
    DialUnit* second = plugDial(true);
    QCOMPARE(QString::fromStdString(m_controller->devicePath()), first->path());
    first->unplug();
    settle();
    QCOMPARE(QString::fromStdString(m_controller->devicePath()), second->path());
    QVERIFY(m_controller->isOnline());
    second->unplug();
    settle();
    QVERIFY(m_controller->devicePath().empty());
    QVERIFY(!m_controller->isOnline());
}

void TestDevicesDial::foreignAndStaleResponsesIgnored()
{
    // Added first: a listener added later resets the reported state to ready.
    m_controller->addListener(&m_listener);
    DialUnit* followed = plugDial(true);
    DialUnit* other = plugDial(true);
    followed->turnDial(QStringLiteral("Ambient"));
    other->turnDial(QStringLiteral("Ambient"));
    settle();
    m_controller->advance();
    m_controller->requestMode("SingleAmbientLight");
    settle();
    QCOMPARE(m_controller->state(), 3);
    m_listener.events.clear();
    // The other unit's button reading and the followed unit's reading that the controller did not
    // ask for while it awaits its own are both left out.
    other->pressButton();
    m_controller->measure();
    followed->pressButton();
    settle();
    QCOMPARE(m_listener.events, QStringList({"measurement 1"}));
    m_controller->removeListener(&m_listener);
}

// A page may ask for a reading while the mode the panel asked for is still being set. Both answers are
// the controller's own: the mode's answer readies the controller, so the reading reaches the page, which
// would otherwise wait for it for good.
void TestDevicesDial::readingAskedWhileTheModeIsSet()
{
    m_controller->addListener(&m_listener);
    DialUnit* dial = plugDial(true);
    dial->turnDial(QStringLiteral("Substrate"));
    settle();
    m_controller->advance();
    m_listener.events.clear();
    m_controller->requestMode("SingleEmission");
    m_controller->measure();
    settle();
    QCOMPARE(m_controller->state(), 3);
    QCOMPARE(m_listener.events, QStringList({"mode SingleEmission", "state 3", "measurement 1"}));
    // The button's reading while nothing is awaited reaches the page as well.
    m_listener.events.clear();
    dial->pressButton();
    settle();
    QCOMPARE(m_listener.events, QStringList({"begin measurement button", "measurement 1"}));
    m_controller->removeListener(&m_listener);
}

void TestDevicesDial::failures_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("hardware fault") << 28;
    QTest::newRow("too little light") << 10;
}

void TestDevicesDial::failures()
{
    QFETCH(int, code);
    m_controller->addListener(&m_listener);
    DialUnit* dial = plugDial(true);
    dial->turnDial(QStringLiteral("Ambient"));
    settle();
    m_controller->advance();
    m_controller->requestMode("SingleAmbientLight");
    settle();
    QCOMPARE(m_controller->state(), 3);
    m_listener.events.clear();
    dial->failMeasure(code);
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.events, QStringList({QStringLiteral("fail %1").arg(code), "state 6"}));
    m_controller->advance();
    QCOMPARE(m_controller->state(), 1);

    // A launch error takes the unit offline, and advancing only reports it again.
    m_listener.events.clear();
    dial->setLaunchError(-1021);
    settle();
    QCOMPARE(m_listener.events, QStringList({"state 0", "fail -1021"}));
    m_listener.events.clear();
    m_controller->advance();
    QCOMPARE(m_controller->state(), 0);
    QCOMPARE(m_listener.events, QStringList({"fail -1021"}));
    m_controller->removeListener(&m_listener);
}

// The unit is pulled out while it measures: the listener hears of the failure
// and of the controller going offline, and a unit plugged back in is measured
// through the same controller.
void TestDevicesDial::removalMidMeasurementAndReturn()
{
    m_controller->addListener(&m_listener);
    DialUnit* dial = plugDial(true);
    dial->turnDial(QStringLiteral("Ambient"));
    settle();
    m_controller->advance();
    m_controller->requestMode("SingleAmbientLight");
    settle();
    QCOMPARE(m_controller->state(), 3);
    m_listener.events.clear();
    dial->removeDuring(QStringLiteral("Measure"));
    m_controller->measure();
    settle();
    QVERIFY2(m_listener.events.contains(QStringLiteral("fail %1").arg(kKcDeviceErrorRemoved)),
             qPrintable(m_listener.events.join(", ")));
    QCOMPARE(m_controller->state(), 0);
    QVERIFY(m_listener.measurements.empty());

    DialUnit* again = plugDial(true);
    again->turnDial(QStringLiteral("Ambient"));
    settle();
    QCOMPARE(m_controller->state(), 1);
    m_controller->advance();
    m_controller->requestMode("SingleAmbientLight");
    settle();
    QCOMPARE(m_controller->state(), 3);
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.measurements.size(), std::size_t(1));
    m_controller->removeListener(&m_listener);
}

namespace {

class Patch : public QWidget
{
public:
    explicit Patch(QColor colour) : m_colour(colour) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }

private:
    QColor m_colour;
};

} // namespace

// A page paints a full-screen patch and reads it through the controller: the reading is the display
// model's light for that colour (sRGB green of a 160 cd/m2 panel, black level included).
void TestDevicesDial::measuresWhatThePagePaints()
{
    World::instance().setScreenSource(nullptr);
    m_controller->addListener(&m_listener);
    DialUnit* dial = plugDial(true);
    m_controller->advance();
    m_controller->requestMode("SingleEmission");
    settle();
    QCOMPARE(m_controller->state(), 3);
    Patch patch(QColor(0, 255, 0));
    patch.setWindowFlags(Qt::WindowStaysOnTopHint);
    patch.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&patch));
    dial->placeOnScreen(0, QGuiApplication::primaryScreen()->geometry().center());
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.measurements.size(), size_t(1));
    std::vector<double> xyz = m_listener.measurements.front().representationForColorspace("XYZ").values();
    double expectedY = 0.7152 * (160 - 0.16) + 0.16;
    QVERIFY(std::fabs(xyz[1] - expectedY) < expectedY * 0.01);
    QVERIFY(std::fabs(xyz[0] / (xyz[0] + xyz[1] + xyz[2]) - 0.30) < 0.01);
    m_controller->removeListener(&m_listener);
}

void TestDevicesDial::sensorPositionFromItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("white tile") << "WhiteTile" << 0;
    QTest::newRow("substrate") << "Substrate" << 1;
    QTest::newRow("projector") << "Projector" << 2;
    QTest::newRow("ambient") << "Ambient" << 3;
    QTest::newRow("another text") << "Elsewhere" << -1;
}

void TestDevicesDial::sensorPositionFromItsText()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    DialUnit* dial = plugDial(true);
    dial->setAttribute(QStringLiteral("SensorPosition"), text);
    settle();
    QCOMPARE(m_controller->sensorPosition(), position);
}

// A key the unit no longer has shows with an empty value.
void TestDevicesDial::attributeDifference()
{
    using Attributes = std::map<std::string, std::string>;
    Attributes before{{"gone", "1"}, {"kept", "2"}, {"moved", "3"}};
    Attributes after{{"kept", "2"}, {"moved", "4"}, {"new", "5"}};
    QCOMPARE(DeviceController::changedAttributes(before, after),
             (Attributes{{"gone", ""}, {"moved", "4"}, {"new", "5"}}));
}

QTEST_MAIN(TestDevicesDial)
#include "tst_devices_dial.moc"
