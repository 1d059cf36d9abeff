// The printer measuring page driven end to end by the simulated chart table over a chart printed
// from its own page images: the three corners recorded with the arm (one badly, then again after
// Retry), the rows read, the next page, completion; a run over the wrong sheet asks once about the
// colour difference and, declined, clears that page only; Cancel in the corner box starts over; the
// second generation tells the table its reading mode once the chart is located.
#include "CorvaneSim.h"
#include "colour/ReferenceProfiles.h"
#include "devices/DeviceCenter.h"
#include "devices/TablixDeviceController.h"
#include "engine/TestChartWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/IOIndicatorItem.h"
#include "printer/measurepages/MeasurementViewBase.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/tablix/TablixMeasurementView.h"
#include "printer/measurepages/tablix/TablixPatchGridScene.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "services/WorkflowSettings.h"
#include "support/LeavingListener.h"
#include "support/MeasuringPageRun.h"
#include "support/PrintedDialChart.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowModel.h"

#include <QGraphicsRectItem>
#include <QLabel>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using CorvaneDevice::TablixDeviceController;
using CorvaneSim::TablixUnit;
using CorvaneSim::World;
using MeasuringPageRun::keepPicture;
using MeasuringPageRun::settle;
using MeasuringPageRun::StepEnvironment;

namespace {

// Instrument ids that printChart() stores in the chart as its measurement device and then uses to
// look up the view the page must show.
constexpr int kTablix = 2;
constexpr int kTablix2 = 3;
// Index of the 650 nm band in spectra that start at 380 nm and step by 10 nm: (650 - 380) / 10 =
// 27, within the 36 values the spectra of this test have.
constexpr int kRed = (650 - 380) / 10;
// Where the sheet's first patch corner lies on the table.
const QPointF kSheetOffset(40, 30);

// Installed by initTestCase() as the edition for the whole run, so it is a member of the test
// object and not a local there.
class WithChartTable : public TintorraCustomization
{
public:
    bool supportsTablix() const override { return true; }
};

// Looked up by name on each call, so no test holds a controller pointer across unplugging. The
// cast yields null for a controller of another type, and callers use the result without checking
// it.
TablixDeviceController* controller()
{
    return dynamic_cast<TablixDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName("Tablix"));
}

// Counts only the colour question: the corner warning and the info box of the same run are
// recorded by the same answerer, and only the start of the text tells them apart.
int colourQuestions(const os::RecordingMessageBoxAnswerer& answerer)
{
    int asked = 0;
    for (const os::MessageBoxRequest& request : answerer.requests())
        asked +=
            request.text.startsWith(QStringLiteral("The test chart colors differ significantly")) ? 1 : 0;
    return asked;
}

// Tells only whether a reading is stored for condition 0. The value pointer is there because the
// call needs somewhere to put it.
bool measured(const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* value = nullptr;
    return patch.measuredColor(0u, value);
}

} // namespace

// A table run goes in a fixed order: printChart() builds chart, sheet and page, plug() brings the
// table online, placePage() lays the sheet down, Measure is clicked, and recordCorners() answers
// the three corner requests. QVERIFY and QCOMPARE inside a helper return from that helper alone,
// so tests ask currentTestFailed() after printChart() before they touch the page.
class TestMeasurePagesTablix : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cornersRowsAndPages();
    void helpersShareTheirPictures();
    void wrongSheetAskedOnce_data();
    void wrongSheetAskedOnce();
    void cornerBoxCancelStartsOver();
    void leftWhileReadingStopsTheTable_data();
    void leftWhileReadingStopsTheTable();
    void secondGenerationReadingMode_data();
    void secondGenerationReadingMode();
    void modeControlsReachTheChart_data();
    void modeControlsReachTheChart();
    void secondGenerationModesFollowTheWorkflow_data();
    void secondGenerationModesFollowTheWorkflow();

private:
    void printChart(int kind, int patches);
    void plug(const QString& revision);
    void placePage(int sheetPage);
    void recordCorners(double firstCornerError = 0);
    TablixMeasurementView* view() const;
    QString message() const;

    TemporaryHome m_home;
    StepEnvironment m_environment;
    WithChartTable m_edition;
    QTemporaryDir m_pages;
    // The model is built on raw pointers to the wrapper and the chart, and the page on a raw
    // pointer to the model. Whatever is destroyed early must therefore go in the order page,
    // model, chart, wrapper.
    std::unique_ptr<TestChartWrapper> m_wrapper;
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<MeasurementModel> m_model;
    std::unique_ptr<MeasurementWidgetForm> m_host;
    // Empty until printChart() has saved the page images; placePage() dereferences it.
    std::optional<CorvaneSim::PrintedSheet> m_sheet;
    // Not owned here: the simulated world hands it out in plug(). It is null in tests that never
    // plug a table in.
    TablixUnit* m_unit = nullptr;
    // Error boxes open from timers after a callback; every box of the run is answered and recorded.
    std::unique_ptr<os::RecordingMessageBoxAnswerer> m_answerer;
};

void TestMeasurePagesTablix::initTestCase()
{
    // The environment and the edition are passed by address and stay in use after this returns, so
    // both are members that live as long as the test object.
    ChartEnvironment::setCurrent(&m_environment);
    Customization::setInstance(&m_edition);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    World::instance().setTimeScale(0);
    // The marker has no glide time, so a run does not wait for its animation between rows.
    PatchGridScene::setMarkerGlideMilliseconds(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    MeasuringPageRun::useStyleForPictures();
}

void TestMeasurePagesTablix::init()
{
    World::instance().reset(5);
    m_answerer = std::make_unique<os::RecordingMessageBoxAnswerer>();
    // Set for each test and data row, because secondGenerationModesFollowTheWorkflow() leaves its
    // own workflow type behind.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    m_wrapper = std::make_unique<TestChartWrapper>();
    m_chart = std::make_unique<TestChartInfo>();
    m_model = std::make_unique<MeasurementModel>(m_wrapper.get(), m_chart.get());
}

void TestMeasurePagesTablix::cleanup()
{
    // The table goes while the page still exists, and settle() then lets the page handle the
    // departure before it is destroyed.
    if (m_unit && m_unit->plugged())
        m_unit->unplug();
    settle();
    // Users go before what they point to: the page uses the model, and the model uses the chart
    // and the wrapper.
    m_host.reset();
    m_model.reset();
    m_chart.reset();
    m_wrapper.reset();
    m_unit = nullptr;
    // Boxes still due from timers are answered before the recorder goes.
    MeasuringPageRun::letTimersFire(60);
    m_answerer.reset();
}

// Generates the patches, lays them out for the given instrument, saves the page images as the
// printed sheet and shows the measuring page. Anything that influences how the page first appears,
// such as the chart's scanning mode, has to be set before this call.
void TestMeasurePagesTablix::printChart(int kind, int patches)
{
    m_chart->setColorSpace(1);
    m_chart->setTestChartType(PrintedDialChart::kCmykVariable);
    m_chart->setInkLimit(300);
    QVERIFY(m_wrapper->generatePatchSet(PrintedDialChart::kCmykVariable, 50, patches, *m_chart) > 0);
    // The instrument is set before the layout, and the page count is read after it, since the
    // pages come from laying out the chart.
    m_chart->setMeasurementDevice(kind);
    m_model->layoutChart();
    m_chart->setNumberPatchPages(m_wrapper->numberOfPages());
    // The patch size the chart page would give the printed chart, in millimetres.
    m_chart->setPatchSizeWidthValue(6);
    m_chart->setPatchSizeHeightValue(6);
    // Saved only after the layout, so the sheet has the same pages, rows and columns as the chart
    // the page shows.
    m_sheet = PrintedDialChart::savedSheet(*m_wrapper, m_pages.path(), QStringLiteral("tablix"));
    QVERIFY(m_sheet);
    m_host = std::make_unique<MeasurementWidgetForm>(m_model.get());
    m_host->setChartIndex(1);
    m_host->resize(1400, 900);
    m_host->show();
    // view() casts without a check and relies on this comparison having passed.
    QCOMPARE(m_host->currentView(), m_host->registry()->view(kind));
}

// Valid only after printChart() has succeeded: the static_cast trusts that the current view is the
// table's.
TablixMeasurementView* TestMeasurePagesTablix::view() const
{
    return static_cast<TablixMeasurementView*>(m_host->currentView());
}

QString TestMeasurePagesTablix::message() const
{
    return view()->form()._messageLabel->text();
}

// The revision is given before settle() processes events, so that it is in place when the arrival
// is handled.
void TestMeasurePagesTablix::plug(const QString& revision)
{
    m_unit = static_cast<TablixUnit*>(World::instance().plug(QStringLiteral("Tablix")));
    m_unit->setRevision(revision);
    settle();
    // A box the arrival may have left on a timer (due within 30 ms) opens before the run's answers are
    // planned.
    MeasuringPageRun::letTimersFire(60);
}

// The page lies on the table at the chart's patch pitch: the patch and the gap between patches.
void TestMeasurePagesTablix::placePage(int sheetPage)
{
    // With 6 mm patches the step is 7 mm across and 6 mm down, as the gap is added to the width
    // only. The sheet page counts from 0, whereas the page shown counts from 1.
    m_unit->placeSheet(*m_sheet, sheetPage, kSheetOffset, 0, m_chart->patchSizeWidthValue() + 1,
                       m_chart->patchSizeHeightValue());
}

// The arm on the top-left, bottom-left and bottom-right patches of the page shown, the button
// pressed at each.
void TestMeasurePagesTablix::recordCorners(double firstCornerError)
{
    // Rows are asked for the page shown, because the last page may hold fewer than the others; the
    // bottom corners would otherwise miss the patches. Rows and columns count from 0, so a page of
    // 20 rows has its bottom corners in row 19.
    const int rows = m_model->rowsOnPage(view()->currentPage());
    const int last = m_chart->numberPatchColumns() - 1;
    QCOMPARE(controller()->state(), int(TablixDeviceController::TopLeftCorner));
    QVERIFY(message().startsWith(QStringLiteral("Set position 1: ")));
    QVERIFY(view()->tablixScene()->veil()->isVisible());
    m_unit->moveArmToPatch(0, 0, firstCornerError);
    m_unit->pressArmButton();
    settle();
    QVERIFY(message().startsWith(QStringLiteral("Set position 2: ")));
    // The callout moves on with the request: the one for the corner just recorded is hidden when
    // the next one appears.
    QVERIFY(view()->tablixScene()->bottomLeftHelper()->isVisible());
    QVERIFY(!view()->tablixScene()->topLeftHelper()->isVisible());
    m_unit->moveArmToPatch(rows - 1, 0);
    m_unit->pressArmButton();
    settle();
    QVERIFY(message().startsWith(QStringLiteral("Set position 3: ")));
    m_unit->moveArmToPatch(rows - 1, last);
    m_unit->pressArmButton();
    settle();
}

// Reads a chart of several pages from start to end, placing the matching sheet page before each
// Measure, and then compares what was stored with the printed spectra.
void TestMeasurePagesTablix::cornersRowsAndPages()
{
    printChart(kTablix, 1400);
    if (QTest::currentTestFailed())
        return;
    // Created before the first reading, so that the count of one at the end also proves that
    // finishing an earlier page does not complete the step.
    QSignalSpy green(m_host.get(), &MeasurementWidgetForm::sgWorkflowStepSetGreen);
    plug(QStringLiteral("C"));
    QCOMPARE(message(), QStringLiteral("Press \"Measure\" to begin measuring. The Tablix will calibrate "
                                       "automatically."));
    const int pages = view()->pageCount();
    QVERIFY(pages >= 2);
    for (int page = 1; page <= pages; ++page) {
        placePage(page - 1);
        view()->form().measureButton->click();
        settle();
        if (page == 1) {
            // The top-left corner recorded off by three patches: the corners form no right angle.
            m_answerer->planAnswer(QMessageBox::Retry);
            // Three steps of 6 + 1 mm put the first corner 21 mm off.
            recordCorners(3 * (m_chart->patchSizeWidthValue() + 1));
            QCOMPARE(m_answerer->captions().count(QStringLiteral("Warning")), 1);
            keepPicture(m_host.get(), "printer-measurement-tablix.png");
        }
        // On page 1 this is the second attempt. Its opening check, that the table waits for the
        // top-left corner, also proves that Retry went back to the first corner.
        recordCorners();
        // The count runs over all pages so far. The rejected attempt on page 1 brought a warning
        // and no info box, so the count still equals the page number.
        QCOMPARE(m_answerer->captions().count(QStringLiteral("Tablix info")), page);
        // The controller reports Finished after each page, not just the last; only the message
        // tells whether another page is due.
        QCOMPARE(controller()->state(), int(TablixDeviceController::Finished));
        if (page < pages)
            QCOMPARE(message(),
                     QStringLiteral("Please place page %1 on the Tablix table and press \"Measure\" to "
                                    "continue...")
                         .arg(page + 1));
    }
    QCOMPARE(green.size(), 1);
    QCOMPARE(message(),
             QStringLiteral("Measurement completed successfully. Double Click to view Patch Data."));
    QVERIFY(m_model->hasAllMeasurements());
    // The engine's estimate of how the targets print may differ from this printer: asked once at most.
    QVERIFY(colourQuestions(*m_answerer) <= 1);
    for (KcCT::Patch& patch : m_model->patchesInMeasuringOrder()) {
        const KcCT::PatchLocation& at = patch.location();
        KcCT::MeasuredColorValue* value = nullptr;
        KcCT::ColorValue* spectral = nullptr;
        // The second call runs only if the first found a reading, so value is set before it is
        // used, and a failure leaves the test before spectral is read.
        QVERIFY(patch.measuredColor(0u, value) && value->getColorValue(kKcColorSpaceSpectral, spectral));
        QVERIFY2(
            qAbs(spectral->coordinates().at(kRed) -
                 m_sheet->patch(at.page() - 1, at.row(), at.column())->at(kRed)) < 0.02,
            qPrintable(
                QStringLiteral("page %1 row %2 column %3").arg(at.page()).arg(at.row()).arg(at.column())));
    }
}

// Every table scene shows the one decoded copy of each callout (4 MB apiece), even when the pixmap
// cache has let it go between two scenes: each view of the table has a scene of its own, and every
// page drawn makes the callouts anew.
void TestMeasurePagesTablix::helpersShareTheirPictures()
{
    // No table is plugged in here, as the callouts are made when the page is drawn.
    printChart(kTablix, 200);
    if (QTest::currentTestFailed())
        return;
    TablixPatchGridScene* shown = view()->tablixScene();
    QVERIFY(shown->topLeftHelper());
    const QList<QPixmap> first = {shown->topLeftHelper()->picture(), shown->bottomLeftHelper()->picture(),
                                  shown->bottomRightHelper()->picture()};
    // With the cache emptied, the second scene can show the same pixmaps only if something other
    // than the cache still holds them.
    QPixmapCache::clear();
    // A scene that belongs to no view, so its callouts are made by this drawPage() alone.
    TablixPatchGridScene other;
    other.drawPage(m_model.get(), 1);
    const QList<QPixmap> second = {other.topLeftHelper()->picture(), other.bottomLeftHelper()->picture(),
                                   other.bottomRightHelper()->picture()};
    for (int helper = 0; helper < first.size(); ++helper) {
        // Checked first because null pixmaps share the cache key 0 and would pass the comparison
        // below.
        QVERIFY(!second.at(helper).isNull());
        // Copies of a QPixmap that share their data have the same key, while a picture decoded
        // again would get a new one.
        QCOMPARE(second.at(helper).cacheKey(), first.at(helper).cacheKey());
    }
}

void TestMeasurePagesTablix::wrongSheetAskedOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("read on") << int(QMessageBox::Ok);
    QTest::newRow("declined") << int(QMessageBox::Cancel);
}

// Another print lies on the table, a saturated green all over: far from the targets.
void TestMeasurePagesTablix::wrongSheetAskedOnce()
{
    QFETCH(int, answer);
    printChart(kTablix, 1400);
    if (QTest::currentTestFailed())
        return;
    plug(QStringLiteral("C"));
    // A flat 0.04 in all 36 bands, raised to 0.8 from band (500 - 380) / 10 = 12 to band (570 -
    // 380) / 10 = 19.
    QVector<double> green(36, 0.04);
    for (int band = (500 - 380) / 10; band <= (570 - 380) / 10; ++band)
        green[band] = 0.8;
    // The sheet has the chart's full grid of rows and columns, so the corners can be recorded as
    // usual and only the colours are wrong.
    const CorvaneSim::PrintedSheet::Page page(
        m_chart->numberPatchRows(),
        QVector<CorvaneSim::PrintedSheet::Patch>(m_chart->numberPatchColumns(), green));
    // Placed directly, as placePage() lays down only the chart's own print. The pitch is the same,
    // and the sheet has one page, hence index 0.
    m_unit->placeSheet(CorvaneSim::PrintedSheet::fromSpectra({page}), 0, kSheetOffset, 0,
                       m_chart->patchSizeWidthValue() + 1, m_chart->patchSizeHeightValue());
    view()->form().measureButton->click();
    settle();
    // Answers are used in the order planned: Ok for the box after the corners, then this row's
    // answer for the colour question.
    m_answerer->planAnswer(QMessageBox::Ok);
    m_answerer->planAnswer(QMessageBox::StandardButton(answer));
    recordCorners();
    QCOMPARE(colourQuestions(*m_answerer), 1);
    int stored = 0;
    // Only the first page is read, so after Ok the stored readings must equal the patches of that
    // page, not of the whole chart.
    int onFirstPage = 0;
    for (const KcCT::Patch& patch : m_model->patchesInMeasuringOrder()) {
        stored += measured(patch) ? 1 : 0;
        onFirstPage += patch.location().page() == 1 ? 1 : 0;
    }
    if (answer == QMessageBox::Ok) {
        QCOMPARE(controller()->state(), int(TablixDeviceController::Finished));
        QCOMPARE(stored, onFirstPage);
    } else {
        // Declining takes the controller back to Ready instead of Finished and drops the rows
        // already read.
        QCOMPARE(controller()->state(), int(TablixDeviceController::Ready));
        QCOMPARE(stored, 0);
        QCOMPARE(message(), QStringLiteral("Press \"Measure\" to begin measuring. The Tablix will calibrate "
                                           "automatically."));
    }
}

// Cancel in the box after the third corner ends the run before a row is read: the veil goes,
// Measure can be pressed again and nothing is stored.
void TestMeasurePagesTablix::cornerBoxCancelStartsOver()
{
    printChart(kTablix, 120);
    if (QTest::currentTestFailed())
        return;
    plug(QStringLiteral("C"));
    placePage(0);
    view()->form().measureButton->click();
    settle();
    m_answerer->planAnswer(QMessageBox::Cancel);
    recordCorners();
    QCOMPARE(controller()->state(), int(TablixDeviceController::Ready));
    QVERIFY(!view()->tablixScene()->veil()->isVisible());
    QVERIFY(view()->form().measureButton->isEnabled());
    QVERIFY(!m_model->hasMeasurements());
}

void TestMeasurePagesTablix::leftWhileReadingStopsTheTable_data()
{
    QTest::addColumn<bool>("duringRows");
    QTest::newRow("waiting for the first corner") << false;
    QTest::newRow("reading the rows") << true;
}

// The page is left while the table waits for its corners or reads the rows: the table stops (after
// the row under way), comes back to ready with nobody listening, and the page shown again reads the
// whole page with a new Measure.
void TestMeasurePagesTablix::leftWhileReadingStopsTheTable()
{
    QFETCH(bool, duringRows);
    printChart(kTablix, 1400);
    if (QTest::currentTestFailed())
        return;
    plug(QStringLiteral("C"));
    placePage(0);
    // The upper limit for the interrupted run: the table counts a row as one part, so a run that
    // stopped early has scanned fewer parts than the page has rows.
    const int rows = m_model->rowsOnPage(1);
    LeavingListener leaving(m_host.get(), 1);
    // Listens only in the row that leaves during reading; there it is what hides the page, since
    // the test itself does so only in the other case.
    if (duringRows)
        controller()->addListener(&leaving);
    view()->form().measureButton->click();
    settle();
    if (duringRows) {
        recordCorners();
    } else {
        QCOMPARE(controller()->state(), int(TablixDeviceController::TopLeftCorner));
        m_host->hide();
    }
    settle();
    // Taken off before the page is shown again, so that it cannot hide the page during the second
    // run, and before it goes out of scope.
    controller()->removeListener(&leaving);
    QVERIFY(!m_host->isVisible());
    QCOMPARE(controller()->state(), int(TablixDeviceController::Ready));
    QVERIFY(!m_unit->busy());
    // Strictly fewer, which shows that the table did not read on to the end of the page after it
    // was left.
    QVERIFY2(m_unit->scannedParts() < rows, qPrintable(QString::number(m_unit->scannedParts())));
    QCOMPARE(m_unit->attribute(QStringLiteral("EnableElectrostaticFoil")).toString(), QStringLiteral("no"));

    m_host->show();
    settle();
    QVERIFY(view()->form().measureButton->isEnabled());
    view()->form().measureButton->click();
    settle();
    // The sheet has not moved, yet the corners are asked for again from the first: nothing located
    // in the interrupted run is reused.
    recordCorners();
    QCOMPARE(controller()->state(), int(TablixDeviceController::Finished));
    for (const KcCT::Patch& patch : m_model->patchesInMeasuringOrder())
        QVERIFY(patch.location().page() != 1 || measured(patch));
}

void TestMeasurePagesTablix::secondGenerationReadingMode_data()
{
    // The chart's mode numbers are 1 for single scan, 2 for dual scan, 3 for spot and 4 for dual
    // spot; spot has no row here.
    QTest::addColumn<int>("scanMode");
    QTest::addColumn<QString>("deviceMode");
    QTest::newRow("single scan") << 1 << "ScanningReflectance";
    QTest::newRow("dual scan") << 2 << "ScanningReflectanceDual";
    QTest::newRow("dual spot") << 4 << "SingleReflectanceDual";
}

void TestMeasurePagesTablix::secondGenerationReadingMode()
{
    QFETCH(int, scanMode);
    QFETCH(QString, deviceMode);
    // Set on the chart first, so that the page is already built with this mode.
    m_chart->setScanningMode(scanMode);
    printChart(kTablix2, 60);
    if (QTest::currentTestFailed())
        return;
    // Set again through the model, with the view refreshed, so that the run uses this row's mode
    // even if the page settled on another while it was being shown.
    m_model->setScanningMode(scanMode);
    view()->onUpdateView();
    QSignalSpy green(m_host.get(), &MeasurementWidgetForm::sgWorkflowStepSetGreen);
    plug(QStringLiteral("E"));
    placePage(0);
    view()->form().measureButton->click();
    settle();
    recordCorners();
    // Compared only after the corners, as the table is told its mode once the chart is located.
    QCOMPARE(QString::fromStdString(controller()->mode()), deviceMode);
    QCOMPARE(green.size(), 1);
    const KcCT::Patch& first = m_model->patchesInMeasuringOrder().first();
    KcCT::MeasuredColorValue* value = nullptr;
    // A reading for M1 exists only after the dual modes 2 and 4; single scan must leave that
    // condition empty.
    QCOMPARE(first.measuredColor(int(KcCT::kIlluminationM1), value), scanMode != 1);
}

void TestMeasurePagesTablix::modeControlsReachTheChart_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("scanMode");
    QTest::addColumn<int>("perPatch");
    // Choosing spot raises the readings per patch to at least 1, while single scan leaves the
    // count at 0.
    QTest::newRow("spot reads each patch at least once") << "spotMode" << 3 << 1;
    QTest::newRow("single scan") << "singleScan" << 1 << 0;
}

// The page's spot and scan buttons, the readings-per-patch slider and the low-resolution box set the chart.
void TestMeasurePagesTablix::modeControlsReachTheChart()
{
    QFETCH(QString, button);
    QFETCH(int, scanMode);
    QFETCH(int, perPatch);
    printChart(kTablix, 60);
    if (QTest::currentTestFailed())
        return;
    // The mode buttons take clicks once the table is online.
    plug(QStringLiteral("D"));
    Ui::MeasurementForm& form = view()->form();
    QAbstractButton* modeButton = view()->findChild<QAbstractButton*>(button);
    QVERIFY(modeButton);
    modeButton->click();
    QCOMPARE(m_model->scanningMode(), scanMode);
    QCOMPARE(m_model->measurementsPerPatch(), perPatch);
    // The signal is sent as the slider would send it. The fraction is cut off, not rounded: 3.7
    // gives 3.
    emit form.numberOfMeasurementPerPatch->dataChanged(3.7f);
    QCOMPARE(m_model->measurementsPerPatch(), 3);
    // Toggled from the current value, so the check works whichever way the chart starts.
    const bool lowResolution = m_model->lowResolutionChart();
    form.lowResolutionTestChartCheckBox->setChecked(!lowResolution);
    QCOMPARE(m_model->lowResolutionChart(), !lowResolution);
}

void TestMeasurePagesTablix::secondGenerationModesFollowTheWorkflow_data()
{
    // The columns give the workflow, the wedge the QA source reports (-1 in the rows of other
    // workflows), the mode stored before the page is shown, the buttons then offered, the mode the
    // chart ends with and the button checked. The offered names must follow the order in which the
    // test walks the buttons.
    QTest::addColumn<eWorkflowType>("type");
    QTest::addColumn<int>("wedge");
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("checked");
    const eWorkflowType qa = eWorkflowType::PrinterQA;
    // The stored single scan, 1, is not among the modes offered, so the chart is moved to dual
    // spot, 4.
    QTest::newRow("brightener: the two dual modes, dual spot")
        << eWorkflowType::PrinterProfileOBC << -1 << 1 << "dualSpotMode dualScan" << 4 << "dualSpotMode";
    // Dual scan is offered here, and still a stored 2 becomes 1: this workflow chooses single scan
    // itself.
    QTest::newRow("linearization: all four, single scan")
        << eWorkflowType::PrinterProfileLinearization << -1 << 2
        << "spotMode singleScan dualSpotMode dualScan" << 1 << "singleScan";
    QTest::newRow("print QA, chart-table wedge: dual scan becomes single scan")
        << qa << 13 << 2 << "spotMode singleScan dualSpotMode" << 1 << "singleScan";
    QTest::newRow("print QA, chart-table wedge: dual spot stays")
        << qa << 13 << 4 << "spotMode singleScan dualSpotMode" << 4 << "dualSpotMode";
    QTest::newRow("print QA, another wedge: dual scan stays")
        << qa << 5 << 2 << "spotMode singleScan dualSpotMode dualScan" << 2 << "dualScan";
    // The chart keeps 0, its mark for no mode; only the button shows dual scan.
    QTest::newRow("print QA, a chart without a mode: the table's dual scan")
        << qa << 5 << 0 << "spotMode singleScan dualSpotMode dualScan" << 0 << "dualScan";
    QTest::newRow("profile: the chart's mode")
        << eWorkflowType::PrinterProfilePro << -1 << 3 << "spotMode singleScan dualSpotMode dualScan" << 3
        << "spotMode";
}

// The second-generation table offers its modes by workflow when its page is shown; the chart keeps
// the mode shown, and unticking dual spot changes nothing.
void TestMeasurePagesTablix::secondGenerationModesFollowTheWorkflow()
{
    QFETCH(eWorkflowType, type);
    QFETCH(int, wedge);
    QFETCH(int, storedMode);
    QFETCH(QString, shown);
    QFETCH(int, mode);
    QFETCH(QString, checked);
    // Workflow, wedge source and stored mode are all set before printChart(), because the page
    // settles its modes while it is being shown there.
    WorkflowModel::setWorkflowType(type, TestChartColorSpace(1));
    MeasurementViewBase::setQAWedgeTypeSource([wedge] { return wedge; });
    m_chart->setScanningMode(storedMode);
    printChart(kTablix2, 60);
    // Taken back before the failure check, so that a failed helper does not leave this row's wedge
    // in place for the next one.
    MeasurementViewBase::setQAWedgeTypeSource(nullptr);
    if (QTest::currentTestFailed())
        return;
    QStringList visible;
    for (const char* name : {"spotMode", "singleScan", "dualSpotMode", "dualScan"}) {
        // isHidden() reads the button's own state, so the result does not depend on whether the
        // widgets around it are on screen.
        if (!view()->findChild<QAbstractButton*>(QLatin1String(name))->isHidden())
            visible << QLatin1String(name);
    }
    QCOMPARE(visible.join(QLatin1Char(' ')), shown);
    QCOMPARE(m_model->scanningMode(), mode);
    QVERIFY(view()->findChild<QAbstractButton*>(checked)->isChecked());
    // Sent directly, since clicking the button could also change its checked state; the handler
    // must ignore a false and leave the mode as it was.
    emit view()->form().dualSpotMode->clicked(false);
    QCOMPARE(m_model->scanningMode(), mode);
}

QTEST_MAIN(TestMeasurePagesTablix)
#include "tst_measurepages_tablix.moc"
