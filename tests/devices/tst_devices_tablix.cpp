// The chart-table controller driven by the simulated table: calibration, mode, the start position,
// three corners recorded with the arm, the corner check, the row scan of a sheet read from a
// measurement file, cancel, the firmware check and faults.
#include "CorvaneSim.h"
#include "devices/TablixDeviceController.h"
#include "support/MeasurementFileSheet.h"
#include "support/RecordingListener.h"
#include "widgets/ModalAnswerer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvaneDevice;
using CorvaneSim::TablixUnit;
using CorvaneSim::World;

namespace {

using Listener = RecordingListener<IDeviceControllerListener>;

// Answers every modal box at once and keeps its text.
class BoxRecorder : public ModalAnswerer
{
public:
    QStringList texts;
    BoxRecorder() { ModalAnswerer::install(this); }
    ~BoxRecorder() override { ModalAnswerer::install(nullptr); }
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            texts << box->text() + box->informativeText();
        return QMessageBox::Ok;
    }
};

void settle()
{
    World::instance().settle();
}

CorvaneSim::PrintedSheet sheet()
{
    return *MeasurementFileSheet::read(QStringLiteral(TINTORRA_FIXTURES "/devices/sheet_4x6.txt"));
}

constexpr double patchWidth = 10;
constexpr double rowHeight = 12;

} // namespace

class TestDevicesTablix : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void chartEndToEnd();
    void cornerCheck_data();
    void cornerCheck();
    void cancelAfterTheCurrentRow();
    void runLeftUnheardStopsAndComesBackReady();
    void pageShownWhileCancellingMeetsTheCancel();
    void rowByRowWithSpotAveraging();
    void obstructedTileKeepsTheState();
    void firmwareMessageOnceForOldTables();
    void failedFirmwareQueryIsHarmless();

private:
    TablixUnit* plug();
    // Plugged in and heard by the listener, its chart located and four rows of six to read.
    TablixUnit* plugReadyForFourRows();
    void locateChart(TablixUnit* unit, int bottomRightRow = 3);
    TablixDeviceController* m_controller = nullptr;
    Listener m_listener;
    QTemporaryDir m_home;
};

void TestDevicesTablix::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
    World::instance().reset(13);
    DeviceCenter::distributedCenter();
}

void TestDevicesTablix::init()
{
    World::instance().reset(13);
    m_controller = new TablixDeviceController;
    m_controller->registerObservers();
    m_listener = Listener();
}

void TestDevicesTablix::cleanup()
{
    delete m_controller;
    m_controller = nullptr;
}

TablixUnit* TestDevicesTablix::plug()
{
    auto* unit = static_cast<TablixUnit*>(World::instance().plug(QStringLiteral("Tablix")));
    unit->placeSheet(sheet(), 0, QPointF(80, 60), 1.5, patchWidth, rowHeight);
    settle();
    return unit;
}

TablixUnit* TestDevicesTablix::plugReadyForFourRows()
{
    m_controller->addListener(&m_listener);
    TablixUnit* unit = plug();
    locateChart(unit);
    m_controller->prepareChartMeasurement(4, 6, false, 0, 6);
    settle();
    return unit;
}

// From ready through calibration and the mode change, where the table still needs them, and the start
// position to the located chart.
void TestDevicesTablix::locateChart(TablixUnit* unit, int bottomRightRow)
{
    m_controller->advance();
    if (m_controller->state() != 104) {
        QCOMPARE(m_controller->state(), 2);
        m_controller->calibrate();
        settle();
        m_controller->advance();
        QCOMPARE(m_controller->state(), 100);
        m_controller->setMode("SingleReflectance");
        settle();
        m_controller->advance();
    }
    QCOMPARE(m_controller->state(), 104);
    settle();
    QCOMPARE(unit->armPosition(), QPointF(283.299988, 137.199997));
    m_controller->advance();
    QCOMPARE(m_controller->state(), 101);
    settle();
    QCOMPARE(unit->attribute("EnableElectrostaticFoil").toString(), QStringLiteral("yes"));
    const int corners[3][2] = {{0, 0}, {3, 0}, {bottomRightRow, 5}};
    for (auto& corner : corners) {
        unit->moveArmToPatch(corner[0], corner[1]);
        unit->pressArmButton();
        settle();
    }
    QCOMPARE(m_controller->state(), 105);
}

void TestDevicesTablix::chartEndToEnd()
{
    m_controller->addListener(&m_listener);
    TablixUnit* unit = plug();
    QCOMPARE(m_controller->state(), 1);
    locateChart(unit);
    QPointF offCentre = m_controller->bottomLeft() - unit->patchCentre(3, 0);
    QVERIFY(offCentre.manhattanLength() < 1e-4);
    int failure = -1;
    QVERIFY(m_controller->checkChartCorners(float(patchWidth), float(rowHeight), 0, failure));
    m_listener.events.clear();
    m_listener.measurements.clear();
    m_controller->prepareChartMeasurement(4, 6, false, 0, 6);
    settle();
    QCOMPARE(m_controller->state(), 4);
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.events, QStringList({"state 4", "measurement 6", "measurement 6", "measurement 6",
                                             "measurement 6", "state 107"}));
    QCOMPARE(unit->attribute("EnableElectrostaticFoil").toString(), QStringLiteral("no"));
    // With every row read, another measure sends nothing.
    const int sent = unit->receivedCommands().count(QStringLiteral("Measure"));
    m_controller->measure();
    settle();
    QCOMPARE(unit->receivedCommands().count(QStringLiteral("Measure")), sent);
    // Every patch read is the sheet's patch at that row and column.
    CorvaneSim::PrintedSheet printed = sheet();
    for (const Measurement& measurement : m_listener.measurements) {
        const MeasurementRep& colour = measurement.representations().front();
        int row = std::stoi(colour.attributeForKey("Row"));
        int column = std::stoi(colour.attributeForKey("Column"));
        const auto& patch = *printed.patch(0, row, column);
        QVERIFY(std::fabs(colour.values()[20] - patch[20]) < 0.01);
    }
    m_controller->advance();
    QCOMPARE(m_controller->state(), 1);
    unit->unplug();
    settle();
    QCOMPARE(m_controller->state(), 0);
}

void TestDevicesTablix::cornerCheck_data()
{
    QTest::addColumn<int>("bottomRightRow");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("workflow");
    QTest::addColumn<bool>("passes");
    QTest::addColumn<int>("failure");
    QTest::newRow("located") << 3 << 4 << 0 << true << -1;
    QTest::newRow("not a right angle") << 0 << 4 << 0 << false << 0;
    QTest::newRow("wrong size") << 3 << 9 << 0 << false << 1;
    QTest::newRow("size not checked for measuring printed charts") << 3 << 9 << 18 << true << -1;
}

void TestDevicesTablix::cornerCheck()
{
    QFETCH(int, bottomRightRow);
    QFETCH(int, rows);
    QFETCH(int, workflow);
    QFETCH(bool, passes);
    QFETCH(int, failure);
    TablixUnit* unit = plug();
    locateChart(unit, bottomRightRow);
    m_controller->prepareChartMeasurement(rows, 6, false, 0, 6);
    int kind = -1;
    QCOMPARE(m_controller->checkChartCorners(float(patchWidth), float(rowHeight), workflow, kind), passes);
    QCOMPARE(kind, failure);
    if (!passes)
        QCOMPARE(m_controller->state(), 104);
}

void TestDevicesTablix::cancelAfterTheCurrentRow()
{
    TablixUnit* unit = plugReadyForFourRows();
    m_listener.events.clear();
    m_controller->measure();
    m_controller->requestCancel();
    settle();
    QCOMPARE(m_listener.events, QStringList({"measurement 6", "state 5", "state 106"}));
    QCOMPARE(unit->attribute("EnableElectrostaticFoil").toString(), QStringLiteral("no"));
}

// The page that drove the run has gone (no listener) when it gives the run up: the table stops
// after the row under way, its controller comes back to ready by itself, and the next page's run reads
// the whole chart.
void TestDevicesTablix::runLeftUnheardStopsAndComesBackReady()
{
    TablixUnit* unit = plugReadyForFourRows();
    m_controller->measure();
    m_controller->removeListener(&m_listener);
    m_controller->abandonRun();
    settle();
    QCOMPARE(m_controller->state(), 1);
    QVERIFY(!unit->busy());
    // The cancel came as the first row was read: that row is the last.
    QCOMPARE(unit->scannedParts(), 1);
    QCOMPARE(unit->attribute("EnableElectrostaticFoil").toString(), QStringLiteral("no"));
    m_listener = Listener();
    m_controller->addListener(&m_listener);
    QCOMPARE(m_listener.events, QStringList({"state 1"}));
    locateChart(unit);
    m_controller->prepareChartMeasurement(4, 6, false, 0, 6);
    settle();
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.only("measurement").size(), 4);
    QCOMPARE(m_controller->state(), 107);
}

// A page shown while the cancel of a run given up is still on its way finds the table cancelling, not
// ready, and hears nothing of that run but its end.
void TestDevicesTablix::pageShownWhileCancellingMeetsTheCancel()
{
    TablixUnit* unit = plugReadyForFourRows();
    m_controller->measure();
    m_controller->removeListener(&m_listener);
    m_controller->abandonRun();
    Listener shown;
    m_controller->addListener(&shown);
    settle();
    // This page does not take the cancelled table on: it comes back to ready by itself.
    QCOMPARE(shown.events, QStringList({"state 5", "state 106", "state 1"}));
    QVERIFY(!unit->busy());
}

void TestDevicesTablix::rowByRowWithSpotAveraging()
{
    m_controller->addListener(&m_listener);
    TablixUnit* unit = plug();
    locateChart(unit);
    m_controller->prepareChartMeasurement(4, 6, true, 3, 4);
    settle();
    m_listener.events.clear();
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.only("measurement"),
             QStringList({"measurement 6", "measurement 6", "measurement 6", "measurement 4"}));
    QCOMPARE(unit->receivedCommands().count(QStringLiteral("Measure")), 4);
    QCOMPARE(m_controller->state(), 107);
    QCOMPARE(unit->attribute("LowResolutionScan").toString(), QStringLiteral("yes"));
}

void TestDevicesTablix::obstructedTileKeepsTheState()
{
    TablixUnit* unit = plug();
    m_controller->addListener(&m_listener);
    m_controller->advance();
    unit->obstructTile(true);
    m_controller->calibrate();
    settle();
    QCOMPARE(m_listener.only("fail"), QStringList({"fail 27"}));
    QCOMPARE(m_controller->state(), 2);
}

void TestDevicesTablix::firmwareMessageOnceForOldTables()
{
    BoxRecorder boxes;
    auto* unit = static_cast<TablixUnit*>(World::instance().plug(QStringLiteral("Tablix")));
    unit->setFirmware(262);
    settle();
    m_controller->addListener(&m_listener);
    settle();
    QCOMPARE(unit->receivedCommands().count(QStringLiteral("GetOption")), 2);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts.first().startsWith(QStringLiteral("Your Tablix table runs firmware version 1.06\n")));
    QCOMPARE(TablixDeviceController::firmwareVersion("263"), 263);
    QCOMPARE(TablixDeviceController::firmwareVersion("26"), 0);
    QCOMPARE(TablixDeviceController::firmwareVersion(std::string(128, '2')), 0);
}

void TestDevicesTablix::failedFirmwareQueryIsHarmless()
{
    TablixUnit* unit = plug();
    unit->failNext(QStringLiteral("GetOption"), 9);
    m_controller->addListener(&m_listener);
    settle();
    QCOMPARE(unit->receivedCommands().count(QStringLiteral("GetOption")), 2);
    QCOMPARE(m_controller->state(), 1);
    QCOMPARE(m_listener.events, QStringList({"state 1"}));
}

QTEST_MAIN(TestDevicesTablix)
#include "tst_devices_tablix.moc"
