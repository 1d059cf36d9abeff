// The printer measuring page driven end to end by the simulated strip reader: a sheet whose
// barcode names another saved chart loads that chart and jumps to the barcode's page, read in the
// dual-scan passes; a sheet read against the chart's own layout; Cancel and a paper jam leave the
// other pages' readings alone.
#include "CorvaneSim.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "devices/DeviceCenter.h"
#include "devices/ScandorDeviceController.h"
#include "engine/TestChartWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/PixmapItem.h"
#include "printer/measurepages/scandor/NqScandorMeasurementView.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "support/ChartInView.h"
#include "support/LeavingListener.h"
#include "support/MeasuringPageRun.h"
#include "support/PrintedDialChart.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowModel.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using CorvaneDevice::ScandorDeviceController;
using CorvaneSim::ScandorUnit;
using CorvaneSim::World;
using MeasuringPageRun::keepPicture;
using MeasuringPageRun::settle;
using MeasuringPageRun::StepEnvironment;

namespace {

constexpr int kScandor2 = 7;
constexpr int kRed = (650 - 380) / 10;

class WithStripReader : public TintorraCustomization
{
public:
    bool supportsNqScandor() const override { return true; }
};

// The page in a scroll area of the size of the main window's page area, handed back to the test's
// keeping however the test ends.
class InPageArea
{
public:
    InPageArea(QWidget* page, QSize size)
    {
        m_area.setFrameShape(QFrame::NoFrame);
        m_area.setWidgetResizable(true);
        m_area.setWidget(page);
        m_area.resize(size);
        m_area.show();
    }
    ~InPageArea() { m_area.takeWidget()->setParent(nullptr); }
    const QScrollArea& area() const { return m_area; }

private:
    QScrollArea m_area;
};

ScandorDeviceController* controller()
{
    return dynamic_cast<ScandorDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName("NqScandor"));
}

double storedAt(const KcCT::Patch& patch, int condition)
{
    KcCT::MeasuredColorValue* value = nullptr;
    KcCT::ColorValue* spectral = nullptr;
    if (!patch.measuredColor(condition, value) || !value->getColorValue(kKcColorSpaceSpectral, spectral))
        return -1;
    return spectral->coordinates().at(kRed);
}

} // namespace

class TestMeasurePagesScandor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void barcodeLoadsAnotherChart();
    void nativeLayoutCancelAndJam();
    void anUnreadChartShowsNoEarlierOutcome();
    void cancelBeforeTheFirstRowsStopsTheReader_data();
    void cancelBeforeTheFirstRowsStopsTheReader();
    void leftWhileReadingStopsTheReader_data();
    void leftWhileReadingStopsTheReader();
    void barcodeTexts_data();
    void barcodeTexts();
    void barcodeBoxSetsTheModel();
    void measureInViewOfThePageArea_data();
    void measureInViewOfThePageArea();
    void previewFitsItsViewThroughARun_data();
    void previewFitsItsViewThroughARun();

private:
    void generate(TestChartWrapper& wrapper, TestChartInfo& chart, int patches);
    void showHost();
    void showSingleScanChart(std::optional<CorvaneSim::PrintedSheet>& sheet);
    NqScandorMeasurementView* view() const;
    QString message() const;

    TemporaryHome m_home;
    StepEnvironment m_environment;
    WithStripReader m_edition;
    QTemporaryDir m_pages;
    std::unique_ptr<TestChartWrapper> m_wrapper;
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<MeasurementModel> m_model;
    std::unique_ptr<MeasurementWidgetForm> m_host;
    std::unique_ptr<os::RecordingMessageBoxAnswerer> m_answerer;
    ScandorUnit* m_unit = nullptr;
};

void TestMeasurePagesScandor::initTestCase()
{
    ChartEnvironment::setCurrent(&m_environment);
    Customization::setInstance(&m_edition);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    World::instance().setTimeScale(0);
    PatchGridScene::setMarkerGlideMilliseconds(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    MeasuringPageRun::useStyleForPictures();
}

void TestMeasurePagesScandor::init()
{
    World::instance().reset(3);
    m_answerer = std::make_unique<os::RecordingMessageBoxAnswerer>();
    m_wrapper = std::make_unique<TestChartWrapper>();
    m_chart = std::make_unique<TestChartInfo>();
    m_model = std::make_unique<MeasurementModel>(m_wrapper.get(), m_chart.get());
}

void TestMeasurePagesScandor::cleanup()
{
    if (m_unit && m_unit->plugged())
        m_unit->unplug();
    settle();
    m_host.reset();
    m_model.reset();
    m_chart.reset();
    m_wrapper.reset();
    m_unit = nullptr;
    QTest::qWait(20);
    m_answerer.reset();
}

void TestMeasurePagesScandor::generate(TestChartWrapper& wrapper, TestChartInfo& chart, int patches)
{
    chart.setColorSpace(1);
    chart.setTestChartType(PrintedDialChart::kCmykVariable);
    chart.setInkLimit(300);
    QVERIFY(wrapper.generatePatchSet(PrintedDialChart::kCmykVariable, 50, patches, chart) > 0);
    chart.setMeasurementDevice(kScandor2);
}

void TestMeasurePagesScandor::showHost()
{
    m_model->layoutChart();
    m_chart->setNumberPatchPages(m_wrapper->numberOfPages());
    m_host = std::make_unique<MeasurementWidgetForm>(m_model.get());
    m_host->setChartIndex(1);
    m_host->resize(1400, 900);
    m_host->show();
    QCOMPARE(m_host->currentView(), m_host->registry()->view(kScandor2));
    m_unit = static_cast<ScandorUnit*>(World::instance().plug(QStringLiteral("NqScandor")));
    m_unit->setModel(false, true);
    settle();
    QCOMPARE(controller()->state(), int(ScandorDeviceController::Ready));
}

// A 60-patch chart read in one scan without barcodes, shown on the page, and its printed sheet.
void TestMeasurePagesScandor::showSingleScanChart(std::optional<CorvaneSim::PrintedSheet>& sheet)
{
    generate(*m_wrapper, *m_chart, 60);
    m_chart->setScanningMode(1);
    m_model->setUseBarcode(false);
    showHost();
    if (QTest::currentTestFailed())
        return;
    sheet = PrintedDialChart::savedSheet(*m_wrapper, m_pages.path());
    QVERIFY(sheet);
}

NqScandorMeasurementView* TestMeasurePagesScandor::view() const
{
    return static_cast<NqScandorMeasurementView*>(m_host->currentView());
}

QString TestMeasurePagesScandor::message() const
{
    return view()->form()._messageLabel->text();
}

// Another chart of several pages is saved in the chart folder; a sheet with the barcode naming it
// and its second page goes into the reader while a small chart is loaded.
void TestMeasurePagesScandor::barcodeLoadsAnotherChart()
{
    TestChartWrapper otherWrapper;
    TestChartInfo other;
    generate(otherWrapper, other, 1400);
    MeasurementModel otherModel(&otherWrapper, &other);
    otherModel.layoutChart();
    QVERIFY(otherWrapper.numberOfPages() >= 2);
    other.setNumberPatchPages(otherWrapper.numberOfPages());
    other.setScanningMode(1);
    other.setTitle(QStringLiteral("Barcode Chart"));
    const QString folder = WorkspaceUtilities::testChartsPath(1);
    QVERIFY(QDir().mkpath(folder));
    QFile saved(QDir(folder).filePath(QStringLiteral("Barcode Chart.txf")));
    QVERIFY(saved.open(QIODevice::WriteOnly));
    saved.write(CxfWrapper::instance()->serializeTestChartInfoToCxf(other, 2).toUtf8());
    saved.close();
    const std::optional<CorvaneSim::PrintedSheet> sheet =
        PrintedDialChart::savedSheet(otherWrapper, m_pages.path(), QStringLiteral("barcode"));
    QVERIFY(sheet);

    generate(*m_wrapper, *m_chart, 60);
    m_chart->setTitle(QStringLiteral("Small"));
    m_chart->setScanningMode(2);
    m_model->setUseBarcode(true);
    showHost();
    if (QTest::currentTestFailed())
        return;
    m_unit->insertSheet(*sheet, 1, QStringLiteral("2 Barcode Chart"));
    settle();
    view()->form().measureButton->click();
    settle();
    QCOMPARE(view()->barcodePage(), 2);
    QCOMPARE(view()->barcodeChartName(), QStringLiteral("Barcode Chart"));
    QCOMPARE(m_chart->title(), QStringLiteral("Barcode Chart"));
    // The saved layout, not one made again for another instrument.
    QCOMPARE(m_chart->measurementDevice(), kScandor2);
    QCOMPARE(m_chart->numberPatchRows(), other.numberPatchRows());
    QCOMPARE(m_chart->numberPatchColumns(), other.numberPatchColumns());
    QCOMPARE(m_model->pageCount(), otherWrapper.numberOfPages());
    // The user's dual scan stays although the saved chart was made for single scans.
    QCOMPARE(m_chart->scanningMode(), 2);
    // The sheet of the chart's last page was read in all three passes, which ends the run.
    QCOMPARE(message(),
             QStringLiteral("Measurement completed successfully. Double Click to view Patch Data."));
    keepPicture(m_host.get(), "printer-measurement-stripreader.png");
    QCOMPARE(m_chart->measurementDeviceSerialNumber(), m_unit->serialNumber().toInt());
    // Every condition is stored on the barcode's page, nothing on the others.
    int complete = 0;
    for (KcCT::Patch& patch : m_model->patchesInMeasuringOrder()) {
        const bool all = storedAt(patch, 0) > 0 && storedAt(patch, 1) > 0 && storedAt(patch, 2) > 0;
        if (patch.location().page() != 2)
            QCOMPARE(storedAt(patch, 0), -1.0);
        complete += all ? 1 : 0;
    }
    QVERIFY(complete > 0);
    const KcCT::Patch& first = m_model->patchesInMeasuringOrder()[m_model->patchIndexAt(2, 0, 0)];
    QVERIFY(qAbs(storedAt(first, 2) - sheet->patch(1, 0, 0)->at(kRed)) < 0.03);
}

// The chart's own layout is sent; Cancel stops at the next pair of rows and clears only that page;
// a paper jam ends the run with its text, kept when the reader is ready again.
void TestMeasurePagesScandor::nativeLayoutCancelAndJam()
{
    std::optional<CorvaneSim::PrintedSheet> sheet;
    showSingleScanChart(sheet);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy green(m_host.get(), &MeasurementWidgetForm::sgWorkflowStepSetGreen);

    view()->form().measureButton->click();
    settle();
    QCOMPARE(message(), QStringLiteral("Please insert test chart paper in device to start measurement"));
    m_unit->insertSheet(*sheet, 0, QString());
    settle();
    QVERIFY2(green.size() == 1, qPrintable(message()));
    QCOMPARE(message(),
             QStringLiteral("Measurement completed successfully. Double Click to view Patch Data."));
    QVERIFY(m_model->hasAllMeasurements());

    m_unit->insertSheet(*sheet, 0, QString());
    settle();
    view()->form().measureButton->click();
    view()->form().cancelButton->click();
    settle();
    QCOMPARE(controller()->state(), int(ScandorDeviceController::Ready));
    QCOMPARE(message(), QStringLiteral("Please press \"Measure\" to begin measuring"));
    QVERIFY(!m_model->hasMeasurements());

    m_unit->failNext(QStringLiteral("Measure"), 41);
    view()->form().measureButton->click();
    settle();
    const QString jam = message();
    QVERIFY(!jam.isEmpty() && jam != QStringLiteral("Please press \"Measure\" to begin measuring"));
    QVERIFY(view()->form().measureButton->isEnabled());
}

// The page shown again for a chart printed anew and not read says nothing of the run before it.
void TestMeasurePagesScandor::anUnreadChartShowsNoEarlierOutcome()
{
    std::optional<CorvaneSim::PrintedSheet> sheet;
    showSingleScanChart(sheet);
    if (QTest::currentTestFailed())
        return;
    view()->form().measureButton->click();
    settle();
    m_unit->insertSheet(*sheet, 0, QString());
    settle();
    QCOMPARE(message(),
             QStringLiteral("Measurement completed successfully. Double Click to view Patch Data."));
    m_host->hide();
    m_model->clearMeasurements();
    m_host->show();
    settle();
    QCOMPARE(message(), QStringLiteral("Please press \"Measure\" to begin measuring"));
}

void TestMeasurePagesScandor::cancelBeforeTheFirstRowsStopsTheReader_data()
{
    QTest::addColumn<bool>("sheetIn");
    QTest::newRow("waiting for the sheet") << false;
    QTest::newRow("sheet in, layout on its way") << true;
}

// Cancel can be pressed from the moment Measure was: the reader stops before its first rows, and the
// page is ready to measure again with nothing read.
void TestMeasurePagesScandor::cancelBeforeTheFirstRowsStopsTheReader()
{
    QFETCH(bool, sheetIn);
    std::optional<CorvaneSim::PrintedSheet> sheet;
    showSingleScanChart(sheet);
    if (QTest::currentTestFailed())
        return;
    if (sheetIn) {
        m_unit->insertSheet(*sheet, 0, QString());
        settle();
    }
    QPushButton* cancel = view()->form().cancelButton;
    view()->form().measureButton->click();
    if (!sheetIn) {
        settle();
        QCOMPARE(controller()->state(), int(ScandorDeviceController::WaitingForPaper));
    }
    QVERIFY(cancel->isEnabled());
    cancel->click();
    settle();
    QTRY_COMPARE(controller()->state(), int(ScandorDeviceController::Ready));
    QCOMPARE(message(), QStringLiteral("Please press \"Measure\" to begin measuring"));
    QVERIFY(view()->form().measureButton->isEnabled());
    QVERIFY(!cancel->isEnabled());
    QVERIFY(!m_model->hasMeasurements());
    // A sheet put in afterwards is not read by the cancelled run.
    if (!sheetIn) {
        m_unit->insertSheet(*sheet, 0, QString());
        settle();
        QCOMPARE(controller()->state(), int(ScandorDeviceController::Ready));
        QVERIFY(!m_model->hasMeasurements());
    }
}

void TestMeasurePagesScandor::leftWhileReadingStopsTheReader_data()
{
    QTest::addColumn<bool>("sheetIn");
    QTest::newRow("waiting for the sheet") << false;
    QTest::newRow("reading the sheet") << true;
}

// The page is left while the reader waits for the sheet or reads it in its dual-scan passes: the
// reader stops (after the rows under way), comes back to ready with nobody listening, and the page
// shown again reads the whole sheet with a new Measure.
void TestMeasurePagesScandor::leftWhileReadingStopsTheReader()
{
    QFETCH(bool, sheetIn);
    generate(*m_wrapper, *m_chart, 60);
    m_chart->setScanningMode(2);
    m_model->setUseBarcode(false);
    showHost();
    if (QTest::currentTestFailed())
        return;
    const std::optional<CorvaneSim::PrintedSheet> sheet =
        PrintedDialChart::savedSheet(*m_wrapper, m_pages.path());
    QVERIFY(sheet);
    // Two rows a part, in the M0, M1 and M2 passes.
    const int parts = 3 * ((m_model->rowsOnPage(1) + 1) / 2);
    LeavingListener leaving(m_host.get(), 1);
    controller()->addListener(&leaving);
    view()->form().measureButton->click();
    settle();
    if (sheetIn) {
        m_unit->insertSheet(*sheet, 0, QString());
    } else {
        QCOMPARE(controller()->state(), int(ScandorDeviceController::WaitingForPaper));
        m_host->hide();
    }
    settle();
    controller()->removeListener(&leaving);
    QVERIFY(!m_host->isVisible());
    QCOMPARE(controller()->state(), int(ScandorDeviceController::Ready));
    QVERIFY(!m_unit->busy());
    QVERIFY2(m_unit->scannedParts() < parts, qPrintable(QString::number(m_unit->scannedParts())));

    if (!sheetIn)
        m_unit->insertSheet(*sheet, 0, QString());
    m_host->show();
    settle();
    QVERIFY(view()->form().measureButton->isEnabled());
    const int before = m_unit->scannedParts();
    view()->form().measureButton->click();
    settle();
    QCOMPARE(message(),
             QStringLiteral("Measurement completed successfully. Double Click to view Patch Data."));
    QCOMPARE(m_unit->scannedParts() - before, parts);
    QVERIFY(m_model->hasAllMeasurements());
}

void TestMeasurePagesScandor::barcodeTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::newRow("page and name") << "3 My Chart" << 3 << "My Chart";
    QTest::newRow("no space") << "MyChart" << 0 << "MyChart";
    QTest::newRow("page only") << "2 " << 2 << "";
}

void TestMeasurePagesScandor::barcodeTexts()
{
    QFETCH(QString, text);
    QFETCH(int, page);
    QFETCH(QString, name);
    int readPage = -1;
    QString readName;
    NqScandorMeasurementView::splitBarcode(text, readPage, readName);
    QCOMPARE(readPage, page);
    QCOMPARE(readName, name);
}

// The barcode box is the model's barcode flag, and shows it.
void TestMeasurePagesScandor::barcodeBoxSetsTheModel()
{
    generate(*m_wrapper, *m_chart, 60);
    m_model->setUseBarcode(false);
    showHost();
    if (QTest::currentTestFailed())
        return;
    QAbstractButton* box = view()->form().barcodeCheckBox;
    box->click();
    QVERIFY(m_model->useBarcode());
    QVERIFY(box->isChecked());
    box->click();
    QVERIFY(!m_model->useBarcode());
    QVERIFY(!box->isChecked());
}

void TestMeasurePagesScandor::measureInViewOfThePageArea_data()
{
    QTest::addColumn<int>("workflow");
    QTest::addColumn<QSize>("pageArea");
    // The page areas of the base product's first window and of its smallest.
    for (const QSize& pageArea : {QSize(921, 461), QSize(795, 346)}) {
        const QString size = QStringLiteral(" %1x%2").arg(pageArea.width()).arg(pageArea.height());
        QTest::newRow(qPrintable(QStringLiteral("OBC") + size))
            << int(eWorkflowType::PrinterProfileOBC) << pageArea;
        QTest::newRow(qPrintable(QStringLiteral("advanced") + size))
            << int(eWorkflowType::PrinterProfilePro) << pageArea;
    }
}

// With the reader online and its status panel whole, the page's message asks for Measure: the
// button stands in what the main window's page area shows without scrolling, however tall the
// instrument's column has grown.
void TestMeasurePagesScandor::measureInViewOfThePageArea()
{
    QFETCH(int, workflow);
    QFETCH(QSize, pageArea);
    WorkflowModel::setWorkflowType(eWorkflowType(workflow), TestChartColorSpace(1));
    generate(*m_wrapper, *m_chart, 60);
    m_chart->setScanningMode(2);
    showHost();
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    if (QTest::currentTestFailed())
        return;
    const InPageArea inArea(m_host.get(), pageArea);
    const QScrollArea& area = inArea.area();
    settle();
    QCOMPARE(message(), QStringLiteral("Please press \"Measure\" to begin measuring"));
    const QPushButton* measure = view()->form().measureButton;
    const QRect shown(measure->mapTo(area.viewport(), QPoint(0, 0)), measure->size());
    QVERIFY2(measure->isVisible(), "Measure is hidden");
    QVERIFY2(area.viewport()->rect().contains(shown),
             qPrintable(QStringLiteral("Measure at %1,%2 in a view of %3x%4; the page needs %5 high")
                            .arg(shown.x())
                            .arg(shown.y())
                            .arg(area.viewport()->width())
                            .arg(area.viewport()->height())
                            .arg(m_host->minimumSizeHint().height())));
    // The column scrolls up and down by itself and is never narrowed below its controls.
    const QWidget* column = view()->form()._controlWidget;
    QVERIFY2(column->width() >= column->minimumSizeHint().width(),
             qPrintable(QString::number(column->width())));
}

void TestMeasurePagesScandor::previewFitsItsViewThroughARun_data()
{
    QTest::addColumn<QSize>("pageArea");
    // The base product's first window, and smaller ones where the page's message takes more lines
    // after a reading and the instrument's column needs its scroll bar once the page is shown.
    QTest::newRow("921x461") << QSize(921, 461);
    QTest::newRow("795x400") << QSize(795, 400);
    QTest::newRow("795x640") << QSize(795, 640);
}

// The chart preview and the frame on the rows read next stay inside the preview, fitted to it as it
// is now, when the view changes size inside a page that keeps its own: when Measure asks for the
// sheet, after the reading and after a Cancel.
void TestMeasurePagesScandor::previewFitsItsViewThroughARun()
{
    QFETCH(QSize, pageArea);
    std::optional<CorvaneSim::PrintedSheet> sheet;
    showSingleScanChart(sheet);
    if (QTest::currentTestFailed())
        return;
    const InPageArea inArea(m_host.get(), pageArea);
    settle();
    const QGraphicsView* preview = view()->form()._colorChartView;
    // What runs past the preview or leaves it unfilled, with the moment and the page's message.
    const auto misfitWhen = [&](const char* when) {
        const QString misfit = ChartInView::misfit(preview);
        return misfit.isEmpty() ? misfit
                                : QStringLiteral("%1: %2 (%3)").arg(QLatin1String(when), misfit, message());
    };
    QString misfit = misfitWhen("shown");
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    view()->form().measureButton->click();
    settle();
    QVERIFY(view()->scene()->currentMarker()->isVisible());
    misfit = misfitWhen("the sheet asked for");
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    m_unit->insertSheet(*sheet, 0, QString());
    settle();
    QVERIFY(m_model->hasAllMeasurements());
    misfit = misfitWhen("read");
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
    m_unit->insertSheet(*sheet, 0, QString());
    settle();
    view()->form().measureButton->click();
    view()->form().cancelButton->click();
    settle();
    QCOMPARE(message(), QStringLiteral("Please press \"Measure\" to begin measuring"));
    misfit = misfitWhen("cancelled");
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
}

QTEST_MAIN(TestMeasurePagesScandor)
#include "tst_measurepages_scandor.moc"
