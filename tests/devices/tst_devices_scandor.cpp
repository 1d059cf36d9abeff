// The strip-reader controller driven by the simulated reader: paper, the chart layout (barcode or
// native), prescan, single and dual passes over a sheet read from a measurement file, cancel, and
// faults reported at once or after the reader is set back to barcode charts.
#include "CorvaneSim.h"
#include "devices/ScandorDeviceController.h"
#include "devices/ScandorDeviceControllerListener.h"
#include "support/MeasurementFileSheet.h"
#include "support/RecordingListener.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvaneDevice;
using CorvaneSim::ScandorUnit;
using CorvaneSim::World;

namespace {

class Listener : public RecordingListener<ScandorDeviceControllerListener>
{
public:
    void deviceControllerDidPrescan(DeviceController*) override { events << QStringLiteral("prescan"); }
};

// A page that gives the sheet up once it has heard so many readings, and goes at once.
class LeavingPage : public Listener
{
public:
    LeavingPage(ScandorDeviceController* controller, int readings)
        : m_controller(controller), m_left(readings)
    {
    }
    void deviceControllerDidReceiveMeasurement(DeviceController* controller,
                                               const std::vector<Measurement>& list) override
    {
        Listener::deviceControllerDidReceiveMeasurement(controller, list);
        if (--m_left != 0)
            return;
        m_controller->abandonRun();
        m_controller->removeListener(this);
    }

private:
    ScandorDeviceController* m_controller;
    int m_left;
};

void settle()
{
    World::instance().settle();
}

CorvaneSim::PrintedSheet sheet()
{
    return *MeasurementFileSheet::read(QStringLiteral(TINTORRA_FIXTURES "/devices/sheet_4x6.txt"));
}

ScandorChartSettings nativeChart(int rows, int columns, float width)
{
    ScandorChartSettings settings;
    settings.layout.NumberOfRows = rows;
    settings.layout.NumberOfColumns = columns;
    settings.layout.ChartSizeX = width;
    settings.layout.PatchSizeX = 6.5f;
    return settings;
}

} // namespace

class TestDevicesScandor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dualScanEndToEnd();
    void passesBySupportedConditions_data();
    void passesBySupportedConditions();
    void nativeLayoutSent();
    void prescanFailureReportedAfterReset();
    void failedMeasurementReportedAtOnce_data();
    void failedMeasurementReportedAtOnce();
    void cancelAfterTheCurrentPair();
    void sheetLeftUnheardStopsAndComesBackReady();
    void pageShownWhileCancellingMeetsTheCancel();
    void cancelDuringThePrescanAnsweredAfterIt();
    void measureWithoutRowsRefused();
    void paperBeforeTheStart();
    void paperFedToAReaderPluggedAfterAnother();
    void numberTexts();

private:
    ScandorUnit* plug(bool m1);
    void prepareSheet(ScandorUnit* unit, const ScandorChartSettings& settings, const std::string& mode);
    ScandorDeviceController* m_controller = nullptr;
    Listener m_listener;
    QTemporaryDir m_home;
};

void TestDevicesScandor::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    World::instance().setTimeScale(0);
    World::instance().reset(17);
    DeviceCenter::distributedCenter();
}

void TestDevicesScandor::init()
{
    World::instance().reset(17);
    m_controller = new ScandorDeviceController;
    m_controller->registerObservers();
    m_listener = Listener();
}

void TestDevicesScandor::cleanup()
{
    delete m_controller;
    m_controller = nullptr;
}

ScandorUnit* TestDevicesScandor::plug(bool m1)
{
    auto* unit = static_cast<ScandorUnit*>(World::instance().plug(QStringLiteral("NqScandor")));
    unit->setModel(false, m1);
    settle();
    m_controller->addListener(&m_listener);
    return unit;
}

// From ready through paper, layout, prescan and mode to the measuring state.
void TestDevicesScandor::prepareSheet(ScandorUnit* unit, const ScandorChartSettings& settings,
                                      const std::string& mode)
{
    m_controller->advance();
    QCOMPARE(m_controller->state(), 301);
    unit->insertSheet(sheet(), 0, settings.isBarcodeChart ? QStringLiteral("1 Press check 4x6") : QString());
    settle();
    QCOMPARE(m_controller->state(), 302);
    m_controller->setChartInfo(settings);
    settle();
    QCOMPARE(m_controller->state(), 300);
    m_controller->prescan();
    settle();
    m_controller->advance();
    QCOMPARE(m_controller->state(), 303);
    m_controller->setMode(mode);
    settle();
    m_controller->advance();
    QCOMPARE(m_controller->state(), 4);
}

void TestDevicesScandor::dualScanEndToEnd()
{
    ScandorUnit* unit = plug(true);
    QCOMPARE(m_controller->state(), 1);
    ScandorChartSettings settings;
    settings.isBarcodeChart = true;
    settings.isDualScan = true;
    prepareSheet(unit, settings, "ScanningReflectanceDual");
    // The barcode told the layout.
    QCOMPARE(m_controller->rowCount(), 4);
    QCOMPARE(m_controller->chartSettings().layout.NumberOfColumns, 6);
    QCOMPARE(m_controller->chartSettings().layout.ChartSizeX, 210.0f);
    QCOMPARE(m_controller->barCodeText(), std::string("1 Press check 4x6"));
    m_listener.events.clear();
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.events,
             QStringList({"measurement 12", "measurement 12", "measurement 12", "measurement 12",
                          "measurement 12", "measurement 12", "state 305"}));
    QStringList conditions;
    for (size_t i = 0; i < m_listener.measurements.size(); i += 24)
        conditions << QString::fromStdString(
            m_listener.measurements[i].representations().front().attributeForKey("Illumination"));
    QCOMPARE(conditions, QStringList({"M0", "M1", "M2"}));
    QVERIFY(!m_controller->isChartInDevice());
    m_controller->advance();
    QCOMPARE(m_controller->state(), 1);
    unit->unplug();
    settle();
    QCOMPARE(m_controller->state(), 0);
}

void TestDevicesScandor::passesBySupportedConditions_data()
{
    QTest::addColumn<bool>("m1");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("responses");
    QTest::newRow("single pass") << false << false << 2;
    QTest::newRow("dual without M1") << false << true << 4;
    QTest::newRow("dual with M1") << true << true << 6;
}

void TestDevicesScandor::passesBySupportedConditions()
{
    QFETCH(bool, m1);
    QFETCH(bool, dual);
    QFETCH(int, responses);
    ScandorUnit* unit = plug(m1);
    QCOMPARE(m_controller->supportsM1(), m1);
    ScandorChartSettings settings;
    settings.isBarcodeChart = true;
    settings.isDualScan = dual;
    prepareSheet(unit, settings, dual ? "ScanningReflectanceDual" : "ScanningReflectance");
    m_listener.events.clear();
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.only("measurement").size(), responses);
    QCOMPARE(m_controller->state(), 305);
    QCOMPARE(m_controller->lastRow(), 3);
}

void TestDevicesScandor::nativeLayoutSent()
{
    ScandorUnit* unit = plug(false);
    m_controller->advance();
    unit->insertSheet(sheet(), 0, QString());
    settle();
    m_controller->setChartInfo(nativeChart(12, 21, 210));
    settle();
    QCOMPARE(unit->attribute("ChartType").toString(), QStringLiteral("Native"));
    QCOMPARE(unit->attribute("IlluminationMode").toString(), QStringLiteral("1"));
    QCOMPARE(unit->attribute("ChartNumberOfRows").toString(), QStringLiteral("12"));
    QCOMPARE(unit->attribute("ChartNumberOfColumns").toString(), QStringLiteral("21"));
    QCOMPARE(unit->attribute("ChartWidth").toString(), QStringLiteral("210"));
    QCOMPARE(unit->attribute("ChartPatchWidth").toString(), QStringLiteral("6.5"));
    QCOMPARE(m_controller->state(), 300);
}

// The sheet has 4 rows, the layout says 12: the prescan fails, the reader is set back to barcode
// charts, and the failure's code is reported with that answer.
void TestDevicesScandor::prescanFailureReportedAfterReset()
{
    ScandorUnit* unit = plug(false);
    m_controller->advance();
    unit->insertSheet(sheet(), 0, QString());
    settle();
    m_controller->setChartInfo(nativeChart(12, 6, 210));
    settle();
    m_controller->prescan();
    settle();
    QCOMPARE(m_listener.only("fail"), QStringList({"fail 20"}));
    QCOMPARE(m_controller->state(), 6);
    QCOMPARE(unit->attribute("ChartType").toString(), QStringLiteral("BarcodeChartInfo"));
}

void TestDevicesScandor::failedMeasurementReportedAtOnce_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reported");
    QTest::newRow("paper jam") << 41 << "fail 41";
    QTest::newRow("empty reading") << 0 << "fail 6";
}

// The reader vanishes while it is set back: the failure is reported all the same, once.
void TestDevicesScandor::failedMeasurementReportedAtOnce()
{
    QFETCH(int, code);
    QFETCH(QString, reported);
    ScandorUnit* unit = plug(false);
    ScandorChartSettings settings;
    settings.isBarcodeChart = true;
    prepareSheet(unit, settings, "ScanningReflectance");
    if (code != 0)
        unit->failMeasure(code);
    else
        unit->scriptAnswer(QStringLiteral("Measure"), CorvaneSim::Answer());
    unit->removeDuring(QStringLiteral("SetAttribute"));
    m_listener.events.clear();
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.only("fail").first(), reported);
    QCOMPARE(m_listener.only("state").first(), QStringLiteral("state 6"));
}

void TestDevicesScandor::cancelAfterTheCurrentPair()
{
    ScandorUnit* unit = plug(false);
    ScandorChartSettings settings;
    settings.isBarcodeChart = true;
    prepareSheet(unit, settings, "ScanningReflectance");
    m_listener.events.clear();
    m_controller->measure();
    m_controller->cancelMeasurement();
    settle();
    QCOMPARE(m_listener.events, QStringList({"state 5", "state 304"}));
    m_controller->advance();
    QCOMPARE(m_controller->state(), 1);
}

// The page that drove the dual scan gives it up in the second pass and goes: the
// reader stops after the pair under way, its controller comes back to ready by itself, and the next
// sheet is read through both passes, the passes given up not counted for it.
void TestDevicesScandor::sheetLeftUnheardStopsAndComesBackReady()
{
    ScandorUnit* unit = plug(false);
    ScandorChartSettings settings;
    settings.isBarcodeChart = true;
    settings.isDualScan = true;
    // The page hears the first pass (two pairs) read through, then is left: it gives the sheet up and
    // goes while the second pass's first pair is read.
    LeavingPage leaving(m_controller, 2);
    m_controller->removeListener(&m_listener);
    m_controller->addListener(&leaving);
    prepareSheet(unit, settings, "ScanningReflectanceDual");
    m_controller->measure();
    settle();
    QCOMPARE(m_controller->state(), 1);
    QVERIFY(!unit->busy());
    QCOMPARE(unit->scannedParts(), 3);
    m_listener = Listener();
    m_controller->addListener(&m_listener);
    QCOMPARE(m_listener.events, QStringList({"state 1"}));
    // The user takes the sheet out and feeds it again.
    unit->removeSheet();
    settle();
    prepareSheet(unit, settings, "ScanningReflectanceDual");
    if (QTest::currentTestFailed())
        return;
    m_listener.events.clear();
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.only("measurement").size(), 4);
    QCOMPARE(m_controller->state(), 305);
}

// A page shown while the cancel of a sheet given up is still on its way finds the reader cancelling,
// not ready, and hears nothing of that sheet but its end.
void TestDevicesScandor::pageShownWhileCancellingMeetsTheCancel()
{
    ScandorUnit* unit = plug(false);
    ScandorChartSettings settings;
    settings.isBarcodeChart = true;
    prepareSheet(unit, settings, "ScanningReflectance");
    m_controller->measure();
    m_controller->removeListener(&m_listener);
    m_controller->abandonRun();
    Listener shown;
    m_controller->addListener(&shown);
    settle();
    // This page does not take the cancelled reader on: it comes back to ready by itself.
    QCOMPARE(shown.events, QStringList({"state 5", "state 304", "state 1"}));
    QVERIFY(!unit->busy());
}

// A cancel sent while the reader prescans is answered once the prescan has ended, and the prescan's
// answer no longer moves the run on.
void TestDevicesScandor::cancelDuringThePrescanAnsweredAfterIt()
{
    ScandorUnit* unit = plug(false);
    ScandorChartSettings settings;
    settings.isBarcodeChart = true;
    m_controller->advance();
    unit->insertSheet(sheet(), 0, QStringLiteral("1 Press check 4x6"));
    settle();
    m_controller->setChartInfo(settings);
    settle();
    QCOMPARE(m_controller->state(), 300);
    m_listener.events.clear();
    // The reader's own pace, so that the cancel comes while the prescan is under way.
    World::instance().setTimeScale(1);
    m_controller->prescan();
    QTRY_VERIFY(unit->receivedCommands().contains(QStringLiteral("Prescan")));
    m_controller->cancelMeasurement();
    settle();
    World::instance().setTimeScale(0);
    QCOMPARE(m_listener.events, QStringList({"state 5", "state 304"}));
    QVERIFY(!unit->busy());
}

void TestDevicesScandor::measureWithoutRowsRefused()
{
    ScandorUnit* unit = plug(false);
    m_controller->measure();
    settle();
    QCOMPARE(m_listener.only("fail"), QStringList({"fail -1"}));
    QCOMPARE(m_controller->state(), 6);
    QVERIFY(!unit->receivedCommands().contains(QStringLiteral("Measure")));
}

// Paper fed while the reader is merely ready is no step of its own: the next advance finds it.
void TestDevicesScandor::paperBeforeTheStart()
{
    ScandorUnit* unit = plug(false);
    unit->insertSheet(sheet(), 0, QString());
    settle();
    QCOMPARE(m_controller->state(), 1);
    m_controller->advance();
    QCOMPARE(m_controller->state(), 302);
}

// A reader unplugged with a chart in it and another plugged in its place: the paper fed to the new
// one is news, whatever the first held when it went.
void TestDevicesScandor::paperFedToAReaderPluggedAfterAnother()
{
    ScandorUnit* first = plug(false);
    m_controller->advance();
    first->insertSheet(sheet(), 0, QString());
    settle();
    QCOMPARE(m_controller->state(), 302);
    first->unplug();
    settle();
    QCOMPARE(m_controller->state(), 0);
    ScandorUnit* second = plug(false);
    QCOMPARE(m_controller->state(), 1);
    m_controller->advance();
    QCOMPARE(m_controller->state(), 301);
    second->insertSheet(sheet(), 0, QString());
    settle();
    QCOMPARE(m_controller->state(), 302);
}

void TestDevicesScandor::numberTexts()
{
    QCOMPARE(ScandorDeviceController::numberText(210.0f), std::string("210"));
    QCOMPARE(ScandorDeviceController::numberText(6.25f), std::string("6.25"));
    QCOMPARE(ScandorDeviceController::numberText(1234567.0f), std::string("1.23457e+06"));
    QCOMPARE(ScandorDeviceController::numberText(0.1f), std::string("0.1"));
}

QTEST_MAIN(TestDevicesScandor)
#include "tst_devices_scandor.moc"
