// The printer measuring page driven end to end by the simulated dial instrument on a 100-patch
// chart printed from its own page images: calibration by the instrument's button at the white tile,
// the dial to the substrate, every column scanned (one upwards, one failing with a strip read error
// and scanned again), page turns, the step turned green. Also the refusals: a strip of the wrong
// length, another column's strip, and a strip read with no column selected.
#include "CorvaneSim.h"
#include "colour/ReferenceProfiles.h"
#include "devices/DeviceCenter.h"
#include "devices/TavikCalibration.h"
#include "devices/TintorraDeviceController.h"
#include "engine/TestChartWrapper.h"
#include "os/Beeper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/TavikMeasurementView.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "support/PrintedDialChart.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowModel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

class StepEnvironment : public ChartEnvironment
{
public:
    int workflowStep() const override { return 8; }
};

// The longest a strip's beeps may take to sound; the test waits for the beeps themselves.
constexpr int kBeepLimit = 30000;

void settle()
{
    World::instance().settle();
}

// A picture of the page for the documentation, when a folder is named for it.
void keepPicture(QWidget* widget, const char* name)
{
    const QString folder = qEnvironmentVariable("TINTORRA_SCREENSHOTS");
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
}

} // namespace

class TestMeasurePagesRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wholeChartWithTheDial();
    void pagesTurnUntilTheChartIsDone();
    void dialGuidesTheCalibration();
    void refusedStrips_data();
    void refusedStrips();

private:
    void printChart(int patches);
    DialUnit* plugCalibrateAndTurn();
    void scanCurrentColumn(const QString& direction = QStringLiteral("down"));
    TavikMeasurementView* view() const;
    QString message() const;

    TemporaryHome m_home;
    StepEnvironment m_environment;
    QTemporaryDir m_pages;
    std::unique_ptr<TestChartWrapper> m_wrapper;
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<MeasurementModel> m_model;
    std::unique_ptr<MeasurementWidgetForm> m_host;
    std::optional<CorvaneSim::PrintedSheet> m_sheet;
    DialUnit* m_dial = nullptr;
    os::RecordingMessageBoxAnswerer m_answerer;
};

void TestMeasurePagesRun::initTestCase()
{
    ChartEnvironment::setCurrent(&m_environment);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    World::instance().setTimeScale(0);
    PatchGridScene::setMarkerGlideMilliseconds(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, TestChartColorSpace(1));
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    // Pictures for the documentation show the product's style.
    Q_INIT_RESOURCE(tintorra_style);
    QFile style(Customization::instance()->styleSheetResource());
    if (!qEnvironmentVariableIsEmpty("TINTORRA_SCREENSHOTS") && style.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromLatin1(style.readAll()));
    // A tolerance that refuses strips of other columns (the default lets every order pass).
    WorkflowSettings::instance()->setMeasurementTolerance(0.5);
}

void TestMeasurePagesRun::cleanupTestCase()
{
    ChartEnvironment::setCurrent(nullptr);
}

void TestMeasurePagesRun::init()
{
    World::instance().reset(7);
    m_wrapper = std::make_unique<TestChartWrapper>();
    m_chart = std::make_unique<TestChartInfo>();
    m_model = std::make_unique<MeasurementModel>(m_wrapper.get(), m_chart.get());
}

// The instrument leaves with its notice, so that the controllers, which live for the process, start
// the next case offline.
void TestMeasurePagesRun::cleanup()
{
    if (m_dial)
        m_dial->unplug();
    settle();
    m_host.reset();
    m_model.reset();
    m_chart.reset();
    m_wrapper.reset();
    m_dial = nullptr;
}

// The chart for the product's own instrument, its pages saved as images and read back as the
// printed sheet the instrument slides over.
void TestMeasurePagesRun::printChart(int patches)
{
    m_sheet = PrintedDialChart::print(*m_wrapper, *m_chart, *m_model, patches, m_pages.path());
    QVERIFY(m_sheet);
    m_host = std::make_unique<MeasurementWidgetForm>(m_model.get());
    m_host->setChartIndex(1);
    m_host->resize(1400, 900);
    m_host->show();
    QCOMPARE(m_host->currentView(), m_host->registry()->view(PrintedDialChart::kOwnInstrument));
}

TavikMeasurementView* TestMeasurePagesRun::view() const
{
    return static_cast<TavikMeasurementView*>(m_host->currentView());
}

QString TestMeasurePagesRun::message() const
{
    return view()->form()._messageLabel->text();
}

DialUnit* TestMeasurePagesRun::plugCalibrateAndTurn()
{
    DialUnit* dial = PrintedDialChart::plugCalibrateAndTurn(*m_sheet);
    const Ui::MeasurementForm& form = view()->form();
    [&] { QCOMPARE(form.stackedWidget->currentWidget(), form.measurementPage); }();
    return dial;
}

void TestMeasurePagesRun::scanCurrentColumn(const QString& direction)
{
    m_dial->scanColumn(view()->scene()->currentColumn() - 1, direction);
    settle();
}

void TestMeasurePagesRun::wholeChartWithTheDial()
{
    printChart(100);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy green(m_host.get(), &MeasurementWidgetForm::sgWorkflowStepSetGreen);
    QSignalSpy glow(m_host.get(), &MeasurementWidgetForm::sgGlowNext);
    m_dial = plugCalibrateAndTurn();
    auto* controller = dynamic_cast<CorvaneDevice::TavikDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName("Tintorra"));
    QVERIFY(controller);
    QCOMPARE(controller->state(), 4);
    QCOMPARE(view()->form().stackedWidget->currentWidget(), view()->form().measurementPage);
    QCOMPARE(message(), QStringLiteral("Measuring column 1 on page 1"));

    const int pages = view()->pageCount();
    int scans = 0;
    bool failedOnce = false;
    for (int page = 1; page <= pages; ++page) {
        QCOMPARE(view()->currentPage(), page);
        m_dial->placeOnSheet(*m_sheet, page - 1);
        for (int column = 1; column <= m_chart->columnsOnPage(page); ++column) {
            QCOMPARE(view()->scene()->currentColumn(), column);
            if (page == 1 && column == 2) {
                // Three beeps for the strip read error and the button's acknowledgement; the
                // instrument comes back to scanning on the same column.
                const int before = os::Beeper::beepsRequested();
                m_dial->setScanFault(DialUnit::ScanFault::StripReadError);
                scanCurrentColumn();
                QTRY_COMPARE_WITH_TIMEOUT(os::Beeper::beepsRequested() - before, 4, kBeepLimit);
                QCOMPARE(view()->scene()->currentColumn(), 2);
                QCOMPARE(controller->state(), 4);
                failedOnce = true;
            }
            // One beep for the stored strip and one for the button's acknowledgement, which waits on
            // the event loop (the time the reading's handling takes is bench_measurepages_column's).
            // Both are awaited, so that none is left over for the next strip.
            const int before = os::Beeper::beepsRequested();
            scanCurrentColumn(page == 1 && column == 3 ? QStringLiteral("up") : QStringLiteral("down"));
            QTRY_COMPARE_WITH_TIMEOUT(os::Beeper::beepsRequested() - before, 2, kBeepLimit);
            ++scans;
            if (page == 1 && column == 4)
                keepPicture(m_host.get(), "printer-measurement-step.png");
        }
    }
    QVERIFY(failedOnce);
    QVERIFY(scans >= 2);
    QVERIFY(m_model->hasAllMeasurements());
    QCOMPARE(green.size(), 1);
    QCOMPARE(green[0][0].value<eWorkflowStep>(), eWorkflowStep::Measurement);
    QCOMPARE(green[0][1].toBool(), true);
    QCOMPARE(glow.size(), 1);
    QCOMPARE(
        message(),
        QStringLiteral("Measurement of 1st set completed successfully. Click on Next button to continue."));
    // Each patch holds what the instrument read at its place, the upward strip included.
    const int red = (650 - 380) / 10;
    for (KcCT::Patch& patch : m_model->patchesInMeasuringOrder()) {
        const KcCT::PatchLocation& at = patch.location();
        KcCT::MeasuredColorValue* measured = nullptr;
        QVERIFY(patch.measuredColor(int(KcCT::kIlluminationM2), measured));
        KcCT::ColorValue* spectral = nullptr;
        QVERIFY(measured->getColorValue(kKcColorSpaceSpectral, spectral));
        const double printed = m_sheet->patch(at.page() - 1, at.row(), at.column())->at(red);
        QVERIFY2(
            qAbs(spectral->coordinates().at(red) - printed) < 0.02,
            qPrintable(
                QStringLiteral("page %1 row %2 column %3").arg(at.page()).arg(at.row()).arg(at.column())));
    }
}

// A chart of several pages: each page's last strip turns the page; the strips fill the columns across
// the pages, so the last page's last column holds no patch and the chart ends before it; the second
// chart of the workflow ends with its own message and step.
void TestMeasurePagesRun::pagesTurnUntilTheChartIsDone()
{
    m_host = nullptr;
    m_sheet = PrintedDialChart::print(*m_wrapper, *m_chart, *m_model, 300, m_pages.path());
    QVERIFY(m_sheet);
    m_host = std::make_unique<MeasurementWidgetForm>(m_model.get());
    m_host->setChartIndex(2);
    m_host->show();
    QSignalSpy green(m_host.get(), &MeasurementWidgetForm::sgWorkflowStepSetGreen);
    m_dial = plugCalibrateAndTurn();
    const int pages = view()->pageCount();
    QVERIFY(pages >= 2);
    const int columns = m_chart->columnsOnPage(pages);
    QCOMPARE(m_chart->patchesInLastRow(pages, columns - 1), 0);
    for (int page = 1; page <= pages; ++page) {
        QCOMPARE(view()->currentPage(), page);
        QCOMPARE(view()->form()._pageLabel->text(), QStringLiteral("Page %1/%2").arg(page).arg(pages));
        m_dial->placeOnSheet(*m_sheet, page - 1);
        for (int column = 1; column <= m_chart->columnsOnPage(page); ++column) {
            if (m_chart->patchesInLastRow(page, column - 1) > 0)
                scanCurrentColumn();
        }
        if (page < pages)
            QCOMPARE(message(), QStringLiteral("Page %1 of %2 completed. Continue with test chart page %3")
                                    .arg(page)
                                    .arg(pages)
                                    .arg(page + 1));
    }
    QVERIFY(m_model->hasAllMeasurements());
    QCOMPARE(green.size(), 1);
    QCOMPARE(green[0][0].value<eWorkflowStep>(), eWorkflowStep::SecondChartMeasurement);
    QCOMPARE(
        message(),
        QStringLiteral("Measurement of 2nd set completed successfully. Click on Next button to continue."));
    QVERIFY(!view()->scene()->hasSelection());
}

// Offline, then the calibration page until the instrument is calibrated on the white tile and its
// dial stands on the substrate.
void TestMeasurePagesRun::dialGuidesTheCalibration()
{
    printChart(100);
    if (QTest::currentTestFailed())
        return;
    const Ui::MeasurementForm& form = view()->form();
    QVERIFY(m_model->isGuidedWorkflow());
    QCOMPARE(form.stackedWidget->currentWidget(), form.connectionPage);
    QVERIFY(!form.calibrateButton->isEnabled());
    m_dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra")));
    settle();
    m_dial->turnDial(QStringLiteral("WhiteTile"));
    settle();
    QCOMPARE(form.stackedWidget->currentWidget(), form.calibrationPage);
    QVERIFY(form.calibrateBtn->isEnabled());
    QCOMPARE(view()->calibrationPanel()->composition().target, 0);
    // Calibrated by the page's button, the dial still on the tile: wait for the turn.
    form.calibrateBtn->click();
    settle();
    QCOMPARE(form.stackedWidget->currentWidget(), form.calibrationPage);
    QVERIFY(!form.calibrateBtn->isVisible());
    QCOMPARE(view()->calibrationPanel()->lblInstructions->text(),
             QStringLiteral(
                 "Device is calibrated, but not ready to measure. Turn the device dial to the indicated "
                 "measure position to proceed."));
    QCOMPARE(view()->calibrationPanel()->composition().target, 1);
    m_dial->turnDial(QStringLiteral("Substrate"));
    settle();
    QCOMPARE(form.stackedWidget->currentWidget(), form.measurementPage);
    QCOMPARE(message(), QStringLiteral("Measuring column 1 on page 1"));
}

void TestMeasurePagesRun::refusedStrips_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("received");
    QTest::newRow("extra patch") << int(DialUnit::ScanFault::ExtraPatch) << 1;
    QTest::newRow("missing patch") << int(DialUnit::ScanFault::MissingPatch) << -1;
    QTest::newRow("another column") << -1 << 0;
    QTest::newRow("no patch at a reading's place") << -2 << 0;
}

void TestMeasurePagesRun::refusedStrips()
{
    QFETCH(int, fault);
    QFETCH(int, received);
    printChart(100);
    if (QTest::currentTestFailed())
        return;
    m_dial = plugCalibrateAndTurn();
    const int rows = m_chart->patchesInLastRow(1, 0);
    if (fault >= 0) {
        m_dial->setScanFault(DialUnit::ScanFault(fault));
        scanCurrentColumn();
        QCOMPARE(message(),
                 QStringLiteral("Invalid measurement: Expected to find %1 patches but got %2. Please try "
                                "scanning column number 1 again.")
                     .arg(rows)
                     .arg(rows + received));
    } else {
        // A full strip of another column: its colours do not follow the targets of column 1.
        m_dial->scanColumn(2, QStringLiteral("down"));
        settle();
        QCOMPARE(message(),
                 QStringLiteral("Invalid measurement: Reference colors do not match measure values. "
                                "Please check you are scanning column 1 and try again."));
    }
    QCOMPARE(view()->scene()->markerColor(), QColor(Qt::red));
    QCOMPARE(view()->scene()->currentColumn(), 1);
    QCOMPARE(m_model->patchIndexAt(1, 0, 0) >= 0, true);
    KcCT::MeasuredColorValue* measured = nullptr;
    QVERIFY(
        !m_model->patchesInMeasuringOrder()[m_model->patchIndexAt(1, 0, 0)].findMeasurementWithColorSpaces(
            KcCT::ColorValue::reflectiveColorSpaces(), measured));
    // The next good strip turns the marker yellow again and is taken.
    scanCurrentColumn();
    QCOMPARE(view()->scene()->markerColor(), QColor(Qt::yellow));
    QCOMPARE(view()->scene()->currentColumn(), 2);
    QCOMPARE(message(), QStringLiteral("Measuring column 2 on page 1"));

    // Without a selected column a strip stores nothing.
    view()->scene()->clearSelection();
    m_dial->scanColumn(1, QStringLiteral("down"));
    settle();
    QCOMPARE(message(), QStringLiteral("No column was selected.  Select a column before scanning."));
}

QTEST_MAIN(TestMeasurePagesRun)
#include "tst_measurepages_run.moc"
