// A client-printer calibration road with the edition on: a chart laid out for
// the simulated dial instrument, printed into the simulated world, measured
// column by column through the measuring page, and its calibration download
// received by a local printer port.
#include "ClientPrinterFixtures.h"
#include "CorvaneSim.h"
#include "LocalPrinter.h"
#include "assets/FileUtilities.h"
#include "clientprinter/PrintSender.h"
#include "clientprinter/StraleCalTestChartModel.h"
#include "clientprinter/StraleCalTestChartView.h"
#include "clientprinter/TavikMeasurementModel.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "devices/DeviceCenter.h"
#include "devices/MeasurementDevice.h"
#include "engine/TestChartWrapper.h"
#include "os/PrinterList.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/TavikMeasurementView.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "services/WorkflowSettings.h"
#include "support/PrintedDialChart.h"
#include "support/TemporaryHome.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowModel.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Takes a simulated dial instrument through two tests that share one local printer and the
// process-wide edition and chart environment installed before the first of them. One test prints a
// chart, scans it into a measurement model and lets that model send its calibration to the
// printer's port. The other shows a chart page, plugs the dial in and waits for the page to choose
// it. Each test resets the simulated world first and unplugs its dial last. The environment
// declared here fixes the workflow step at 8.
class StepEnvironment : public ChartEnvironment
{
public:
    int workflowStep() const override { return 8; }
};

} // namespace

class TestClientPrinterDial : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void measuredChartReachesThePrinter();
    void connectedDialIsChosenOnTheChartPage();

private:
    TemporaryHome home;
    // Installed by address, as is the environment below, so both have to live as long as the tests
    // run; cleanupTestCase() takes the pointers back out.
    ClientPrinterEdition edition;
    StepEnvironment environment;
    LocalPrinter printer;
};

void TestClientPrinterDial::initTestCase()
{
    Customization::setInstance(&edition);
    ChartEnvironment::setCurrent(&environment);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    CorvaneSim::World::instance().setTimeScale(0);
    PatchGridScene::setMarkerGlideMilliseconds(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowType(eWorkflowType::StralePrinterCalibration, TestChartColorSpace(1));
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    // The queue's address is this machine, so a job sent by the printer name "Hall" can end at the
    // local printer. An address alone names no port, which is why the sender is given the
    // printer's own port next.
    os::PrinterList::injectPrinters({clientPrinterQueue("Hall", "127.0.0.1")});
    QVERIFY(sendToLocalPrinter(printer.port()));
    printer.replyPieces = {"true\n"};
}

void TestClientPrinterDial::cleanupTestCase()
{
    ChartEnvironment::setCurrent(nullptr);
    Customization::setInstance(nullptr);
}

void TestClientPrinterDial::measuredChartReachesThePrinter()
{
    CorvaneSim::World::instance().reset(7);
    QTemporaryDir pages;
    TestChartWrapper wrapper;
    TestChartInfo chart;
    TavikMeasurementModel model(&wrapper, &chart);
    // The result is dereferenced further down, so the check after it has to come before any use of
    // the sheet.
    const auto sheet = PrintedDialChart::print(wrapper, chart, model, 50, pages.path());
    QVERIFY(sheet);
    chart.setPrinterName("Hall");
    MeasurementWidgetForm host(&model);
    host.setChartIndex(1);
    host.resize(1400, 900);
    host.show();
    // An unchecked cast: it relies on chart index 1 having made this view the current one.
    auto* view = static_cast<TavikMeasurementView*>(host.currentView());
    CorvaneSim::DialUnit* dial = PrintedDialChart::plugCalibrateAndTurn(*sheet);
    for (int page = 1; page <= view->pageCount(); ++page) {
        // The view counts pages from 1, the sheet from 0.
        dial->placeOnSheet(*sheet, page - 1);
        for (int column = 1; column <= chart.columnsOnPage(page); ++column) {
            // Columns count from 1 here and from 0 in this call; a column without patches gives
            // nothing to scan.
            if (chart.patchesInLastRow(page, column - 1) == 0)
                continue;
            // The column comes from the scene, not from the loop, so the dial reads the one the
            // page is waiting for. The loop only sets how many scans are made.
            dial->scanColumn(view->scene()->currentColumn() - 1, QStringLiteral("down"));
            CorvaneSim::World::instance().settle();
        }
    }
    QVERIFY(model.hasAllMeasurements());

    os::RecordingMessageBoxAnswerer boxes;
    QVERIFY(model.sendPrinterCalibration());
    // Index 1 is the second job, so this waits until the calibration and the job after it have
    // both arrived.
    QTRY_VERIFY(printer.hasWholeJob(1));
    const QList<QByteArray> lines = printer.jobs.first().split('\n');
    // Splitting at the line feed leaves the carriage return of each CRLF on the line.
    QCOMPARE(lines.first(), QByteArray("%!\r"));
    // A row such as "[ 255.000 0.000 127.500 0.000 ] [ 50.0 10.0 -5.0 ]" holds this separator
    // once, between inks and measurement, so the count equals the number of patches sent.
    QCOMPARE(printer.jobs.first().count("] [ "), chart.currentPatches().size());
    QVERIFY(printer.jobs.first().contains("] /StraleCal /StraleMatch findresource exec ==\r\n"));
    QTRY_COMPARE(boxes.requests().size(), 1);
    dial->unplug();
    CorvaneSim::World::instance().settle();
}

void TestClientPrinterDial::connectedDialIsChosenOnTheChartPage()
{
    CorvaneSim::World::instance().reset(7);
    TestChartWrapper wrapper;
    TavikChartPageSet::registerModels();
    ModelFactory factory(&wrapper, CxfWrapper::instance());
    TavikChartPageSet set(&factory);
    StraleCalTestChartModel model(&wrapper, CxfWrapper::instance(), set.chartModel()->info());
    StraleCalTestChartView page(set.patchSetModel(), &model);
    QSignalSpy green(&page, &StraleCalTestChartView::sgWorkflowStepSetGreen);
    page.show();
    auto* devices = page.findChild<QComboBox*>("cbMeasurementDevices");
    const QString ownInstrument = currentMeasurementDeviceNames().value(MeasurementDevice(11));
    // Without this check the later comparison could pass on a box that had shown the instrument
    // from the start.
    QVERIFY(devices->currentText() != ownInstrument);
    auto* dial = CorvaneSim::World::instance().plug(QStringLiteral("Tintorra"));
    CorvaneSim::World::instance().settle();
    QTRY_COMPARE(devices->currentText(), ownInstrument);
    QCOMPARE(model.measurementDevice(), 11);
    // The signal may come several times and for other steps, so one emission with this step and
    // true is enough.
    QVERIFY(std::any_of(green.cbegin(), green.cend(), [](const QList<QVariant>& arguments) {
        return arguments.at(0).value<eWorkflowStep>() == eWorkflowStep::EasyModePrinterSelect &&
               arguments.at(1).toBool();
    }));
    dial->unplug();
    CorvaneSim::World::instance().settle();
}

QTEST_MAIN(TestClientPrinterDial)
#include "tst_client_printer_dial.moc"
