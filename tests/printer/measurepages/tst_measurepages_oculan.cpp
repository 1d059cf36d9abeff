// The printer measuring page driven end to end by the simulated hand-held spectrophotometer over a
// chart printed from its own page images. First generation: calibration on the white tile, rows
// scanned (one backwards, one starting on the paper), page turns, completion, the unit removed
// mid-row and plugged again. Second generation: dual scans forward then backward with the LED
// guidance, an early backward pass refused, M0/M1/M2 stored, brightened against plain paper.
#include "CorvaneSim.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceNames.h"
#include "devices/OculanGen2DeviceController.h"
#include "engine/TestChartWrapper.h"
#include "os/Beeper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementFixtures.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/oculan/OculanBaseMeasurementView.h"
#include "printer/measurepages/oculan/OculanCalibration.h"
#include "printer/measurepages/oculan/OculanGen2MeasurementView.h"
#include "printer/measurepages/oculan/OculanInstructions.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "services/WorkflowSettings.h"
#include "support/KeepStandard.h"
#include "support/MeasuringPageRun.h"
#include "support/PrintedDialChart.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

using CorvaneSim::OculanUnit;
using CorvaneSim::World;
using MeasuringPageRun::keepPicture;
using MeasuringPageRun::settle;
using MeasuringPageRun::StepEnvironment;

namespace {

constexpr int kOculan = 0;
constexpr int kOculan2 = 1;
constexpr int kTablix = 2;
constexpr int kRed = (650 - 380) / 10;
constexpr int kBlue = (450 - 380) / 10;

// The product's edition with the spectrophotometer among its instruments.
class WithSpectrophotometer : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
};

double spectralAt(const KcCT::Patch& patch, int condition, int band)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* spectral = nullptr;
    if (!patch.measuredColor(condition, measured) ||
        !measured->getColorValue(kKcColorSpaceSpectral, spectral))
        return -1;
    return spectral->coordinates().at(band);
}

} // namespace

class TestMeasurePagesOculan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstGenerationWholeChart();
    void unitRemovedMidRowAndBack();
    void dualScanWithLedGuidance();
    void droppedFileSetsPatchesPerLineAtOnce();
    void dualScanOnPaper_data();
    void dualScanOnPaper();
    void modeChangeBetweenARowsPasses_data();
    void modeChangeBetweenARowsPasses();
    void instrumentErrors_data();
    void instrumentErrors();
    void hardwareFaultBoxedOnce();
    void columnLabels_data();
    void columnLabels();
    void panelsBeforeAnyInstrument();
    void aMissingInstrumentIsTracedToTheChart_data();
    void aMissingInstrumentIsTracedToTheChart();
    void modeButtonsSayWhyTheyWaitDuringCalibration();
    void leftWhileCalibratingGivesTheCursorBack();
    void readingInterruptedReleasesTheWindow_data();
    void readingInterruptedReleasesTheWindow();

private:
    void printChart(int kind, int patches, double brightener = 0.05);
    // A revision B unit plugged in; its controller, null where none came.
    CorvaneDevice::DeviceController* plugRevisionB();
    OculanUnit* plugAndCalibrate(const QString& revision);
    bool readyForSingleScans();
    void scanRow(int row, const QString& direction = QStringLiteral("forward"));
    void dualScanRow(int row);
    OculanBaseMeasurementView* view() const;
    QString message() const;
    void verifyStoredSpectra(int condition);

    TemporaryHome m_home;
    StepEnvironment m_environment;
    WithSpectrophotometer m_edition;
    QTemporaryDir m_pages;
    std::unique_ptr<TestChartWrapper> m_wrapper;
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<MeasurementModel> m_model;
    std::unique_ptr<MeasurementWidgetForm> m_host;
    std::optional<CorvaneSim::PrintedSheet> m_sheet;
    OculanUnit* m_unit = nullptr;
    int m_page = 0;
};

void TestMeasurePagesOculan::initTestCase()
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
    // A tolerance that refuses rows of other rows (the default lets every order pass).
    WorkflowSettings::instance()->setMeasurementTolerance(0.5);
}

void TestMeasurePagesOculan::init()
{
    World::instance().reset(11);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    m_wrapper = std::make_unique<TestChartWrapper>();
    m_chart = std::make_unique<TestChartInfo>();
    m_model = std::make_unique<MeasurementModel>(m_wrapper.get(), m_chart.get());
    m_page = 0;
}

void TestMeasurePagesOculan::cleanup()
{
    if (m_unit && m_unit->plugged())
        m_unit->unplug();
    settle();
    m_host.reset();
    m_model.reset();
    m_chart.reset();
    m_wrapper.reset();
    m_unit = nullptr;
}

// The chart for the spectrophotometer, its pages saved as images and printed on a paper with the
// given brightener.
void TestMeasurePagesOculan::printChart(int kind, int patches, double brightener)
{
    m_chart->setColorSpace(1);
    m_chart->setTestChartType(PrintedDialChart::kCmykVariable);
    m_chart->setInkLimit(300);
    QVERIFY(m_wrapper->generatePatchSet(PrintedDialChart::kCmykVariable, 50, patches, *m_chart) > 0);
    m_chart->setMeasurementDevice(kind);
    m_model->layoutChart();
    m_chart->setNumberPatchPages(m_wrapper->numberOfPages());
    const int pages = m_wrapper->numberOfPages();
    const QString base = QDir(m_pages.path()).filePath(QStringLiteral("oculan"));
    QCOMPARE(m_wrapper->saveBitmapFiles(base, 0), pages);
    QStringList files;
    for (int page = 1; page <= pages; ++page)
        files << (pages == 1 ? base + QStringLiteral(".tif")
                             : QStringLiteral("%1_%2_%3.tif").arg(base).arg(page).arg(pages));
    CorvaneSim::PrinterModel printer;
    printer.brightener = brightener;
    QString error;
    m_sheet = CorvaneSim::PrintedSheet::fromPages(files, ChartSheet::patchMap(*m_wrapper), printer, error);
    QVERIFY2(m_sheet, qPrintable(error));
    m_host = std::make_unique<MeasurementWidgetForm>(m_model.get());
    m_host->setChartIndex(1);
    m_host->resize(1400, 900);
    m_host->show();
    QCOMPARE(m_host->currentView(), m_host->registry()->view(kind));
}

OculanBaseMeasurementView* TestMeasurePagesOculan::view() const
{
    return static_cast<OculanBaseMeasurementView*>(m_host->currentView());
}

QString TestMeasurePagesOculan::message() const
{
    return view()->form()._messageLabel->text();
}

OculanUnit* TestMeasurePagesOculan::plugAndCalibrate(const QString& revision)
{
    auto* unit = static_cast<OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    unit->setRevision(revision);
    settle();
    const Ui::MeasurementForm& form = view()->form();
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName("Oculan");
    [&] { QCOMPARE(controller->state(), int(CorvaneDevice::OculanDeviceController::CalibrationRequired)); }();
    unit->placeOnTile();
    form.calibrateBtn->click();
    settle();
    unit->placeOnTile(false);
    unit->placeOnSheet(*m_sheet, 0);
    [&] { QCOMPARE(controller->state(), int(CorvaneDevice::OculanDeviceController::ReadyScanning)); }();
    return unit;
}

// A printed 60-patch chart on the page, a calibrated unit plugged in and
// single scans chosen; false where the chart could not be printed.
bool TestMeasurePagesOculan::readyForSingleScans()
{
    printChart(kOculan2, 60);
    if (QTest::currentTestFailed())
        return false;
    m_unit = plugAndCalibrate(QStringLiteral("E"));
    view()->form().singleScan->click();
    settle();
    return true;
}

void TestMeasurePagesOculan::scanRow(int row, const QString& direction)
{
    m_unit->scanRow(row, direction);
    settle();
}

void TestMeasurePagesOculan::dualScanRow(int row)
{
    scanRow(row, QStringLiteral("forward"));
    scanRow(row, QStringLiteral("backward"));
}

// Each patch holds what the instrument read at its place.
void TestMeasurePagesOculan::verifyStoredSpectra(int condition)
{
    for (KcCT::Patch& patch : m_model->patchesInMeasuringOrder()) {
        const KcCT::PatchLocation& at = patch.location();
        const double printed = m_sheet->patch(at.page() - 1, at.row(), at.column())->at(kRed);
        QVERIFY2(
            qAbs(spectralAt(patch, condition, kRed) - printed) < 0.02,
            qPrintable(
                QStringLiteral("page %1 row %2 column %3").arg(at.page()).arg(at.row()).arg(at.column())));
    }
}

void TestMeasurePagesOculan::firstGenerationWholeChart()
{
    printChart(kOculan, 800);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy green(m_host.get(), &MeasurementWidgetForm::sgWorkflowStepSetGreen);
    m_unit = plugAndCalibrate(QStringLiteral("B"));
    if (QTest::currentTestFailed())
        return;
    const Ui::MeasurementForm& form = view()->form();
    QCOMPARE(form.stackedWidget->currentWidget(), form.measurementPage);
    QCOMPARE(message(), QStringLiteral("Measuring row 1 on page 1"));
    QCOMPARE(form.singleScan->text(), QStringLiteral("Single scan (M0)"));
    QVERIFY(!form.dualScan->isVisible());
    const int pages = view()->pageCount();
    QVERIFY(pages >= 2);
    int rowsBefore = 0;
    for (int page = 1; page <= pages; ++page) {
        QCOMPARE(view()->currentPage(), page);
        m_unit->placeOnSheet(*m_sheet, page - 1);
        const int rows = m_model->rowsOnPage(page);
        for (int row = 0; row < rows; ++row) {
            QCOMPARE(view()->scene()->currentRow(), row + 1);
            QCOMPARE(view()->currentChartRow(), rowsBefore + row + 1);
            const int before = os::Beeper::beepsRequested();
            if (page == 1 && row == 1) {
                scanRow(row, QStringLiteral("backward"));
            } else if (page == 1 && row == 2) {
                m_unit->setScanFault(OculanUnit::ScanFault::ExtraLeadingPatch);
                scanRow(row);
            } else {
                scanRow(row);
            }
            QVERIFY2(os::Beeper::beepsRequested() > before, qPrintable(message()));
            if (page == 1 && row == 2)
                keepPicture(m_host.get(), "printer-measurement-oculan.png");
        }
        if (page < pages)
            QCOMPARE(message(), QStringLiteral("Page %1 of %2 completed. Continue with test chart page %3")
                                    .arg(page)
                                    .arg(pages)
                                    .arg(page + 1));
        rowsBefore += m_chart->numberPatchRows();
    }
    QCOMPARE(green.size(), 1);
    QCOMPARE(green[0][0].value<eWorkflowStep>(), eWorkflowStep::Measurement);
    QCOMPARE(message(),
             QStringLiteral("Measurement completed successfully. Double Click to view Patch Data."));
    QVERIFY(m_model->hasAllMeasurements());
    QCOMPARE(m_chart->measurementDeviceSerialNumber(), m_unit->serialNumber().toInt());
    verifyStoredSpectra(KcCT::kIlluminationM0);
}

// The removed unit takes the page back to its connection page; plugged and calibrated again, the
// rows already stored stay and measuring goes on.
void TestMeasurePagesOculan::unitRemovedMidRowAndBack()
{
    printChart(kOculan, 120);
    if (QTest::currentTestFailed())
        return;
    m_unit = plugAndCalibrate(QStringLiteral("C"));
    scanRow(0);
    QCOMPARE(view()->scene()->currentRow(), 2);
    m_unit->scanRow(1, QStringLiteral("forward"));
    m_unit->unplug();
    settle();
    const Ui::MeasurementForm& form = view()->form();
    QCOMPARE(CorvaneDevice::DeviceController::controllerForName("Oculan")->state(), 0);
    QVERIFY(!form.calibrateButton->isEnabled());
    QCOMPARE(message(), QStringLiteral("Device not connected"));
    QVERIFY(m_model->patchIndexAt(1, 1, 0) >= 0);
    QCOMPARE(spectralAt(m_model->patchesInMeasuringOrder()[m_model->patchIndexAt(1, 1, 0)], 0, kRed), -1.0);

    m_unit = plugAndCalibrate(QStringLiteral("C"));
    QCOMPARE(form.stackedWidget->currentWidget(), form.measurementPage);
    QVERIFY(spectralAt(m_model->patchesInMeasuringOrder()[m_model->patchIndexAt(1, 0, 0)], 0, kRed) > 0);
    const int row = view()->scene()->currentRow();
    scanRow(row - 1);
    QCOMPARE(view()->scene()->currentRow(), row + 1);
}

// The forward pass is checked and kept back; the blue light then asks for the backward pass, which
// stores the row with all three conditions. A backward pass started too early brings only M0 and is
// refused; the row is read again from the forward pass.
void TestMeasurePagesOculan::dualScanWithLedGuidance()
{
    printChart(kOculan2, 120);
    if (QTest::currentTestFailed())
        return;
    m_unit = plugAndCalibrate(QStringLiteral("E"));
    auto* gen2 = static_cast<OculanGen2MeasurementView*>(view());
    const Ui::MeasurementForm& form = view()->form();
    QVERIFY(form.dualScan->isChecked());
    QCOMPARE(QString::fromStdString(CorvaneDevice::DeviceController::controllerForName("Oculan")->mode()),
             QStringLiteral("ScanningReflectanceDual"));
    QCOMPARE(m_unit->attribute(QStringLiteral("NumberOfPatchesPerLine")).toInt(),
             m_chart->numberPatchColumns());

    scanRow(0, QStringLiteral("forward"));
    QCOMPARE(message(), QStringLiteral("Forward scan complete: Please scan the row again in the opposite "
                                       "direction to complete the measurement"));
    QCOMPARE(view()->scene()->currentRow(), 1);
    QCOMPARE(m_unit->attribute(QStringLiteral("ScanningDirection")).toString(), QStringLiteral("2"));
    QCOMPARE(m_unit->ledState(), QStringLiteral("WaitForScanLeft"));
    QVERIFY(!gen2->awaitingBackwardScan());
    const int first = m_model->patchIndexAt(1, 0, 0);
    QCOMPARE(spectralAt(m_model->patchesInMeasuringOrder()[first], 0, kRed), -1.0);
    keepPicture(m_host.get(), "printer-measurement-oculan2.png");

    scanRow(0, QStringLiteral("backward"));
    QCOMPARE(view()->scene()->currentRow(), 2);
    QCOMPARE(m_unit->attribute(QStringLiteral("ScanningDirection")).toString(), QStringLiteral("1"));
    for (int condition : {0, 1, 2})
        QVERIFY(spectralAt(m_model->patchesInMeasuringOrder()[first], condition, kRed) > 0);

    scanRow(1, QStringLiteral("forward"));
    m_unit->setScanFault(OculanUnit::ScanFault::BackwardTooEarly);
    scanRow(1, QStringLiteral("backward"));
    QCOMPARE(message(),
             QStringLiteral("Error: Incomplete dual measurement. Wait until the blue light on the "
                            "device is flashing before starting backward scanning. Please scan row "
                            "2 again."));
    QCOMPARE(view()->scene()->currentRow(), 2);
    QCOMPARE(m_unit->attribute(QStringLiteral("ScanningDirection")).toString(), QStringLiteral("1"));
    dualScanRow(1);
    QCOMPARE(view()->scene()->currentRow(), 3);
}

// A measurement file dropped on the page may bring a chart of another layout: the instrument is told
// the file's patches per line at once, before it is ready for another scan.
void TestMeasurePagesOculan::droppedFileSetsPatchesPerLineAtOnce()
{
    if (!readyForSingleScans())
        return;
    const int printedColumns = m_chart->numberPatchColumns();
    QCOMPARE(m_unit->attribute(QStringLiteral("NumberOfPatchesPerLine")).toInt(), printedColumns);
    // The file brings the chart laid out on a landscape page: its rows hold other patches.
    TestChartInfo landscape(*m_chart);
    landscape.setPaperOrientation(1);
    MeasurementFixtures::measureAll(landscape, {0, 1, 2}, 1);
    MeasurementModel writer(nullptr, &landscape);
    const QString path = m_pages.filePath(QStringLiteral("landscape.mxf"));
    QVERIFY(writer.saveAsCxf(path));

    // The file readers report through the current workflow.
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    os::RecordingMessageBoxAnswerer boxes;
    // Not copied to the assets: the question is the only box.
    boxes.planAnswer(QMessageBox::No);
    KeepStandard keep;
    CalibrationQuestion* previous = CxfWrapper::setCalibrationQuestion(&keep);
    view()->onMeasurementDropped(path);
    CxfWrapper::setCalibrationQuestion(previous);
    QVERIFY2(boxes.requests().size() == 1, qPrintable(boxes.requests().last().text));
    QVERIFY(m_chart->numberPatchColumns() != printedColumns);
    QTRY_COMPARE(m_unit->attribute(QStringLiteral("NumberOfPatchesPerLine")).toInt(),
                 m_chart->numberPatchColumns());
}

void TestMeasurePagesOculan::dualScanOnPaper_data()
{
    QTest::addColumn<double>("brightener");
    QTest::addColumn<bool>("noBrightenerBox");
    QTest::newRow("brightened paper") << 0.08 << false;
    QTest::newRow("plain paper") << 0.0 << true;
}

// The brightener workflow reads the whole chart in dual scans; M0 and M2 part exactly where the
// paper glows, and plain paper is told to need no compensation.
void TestMeasurePagesOculan::dualScanOnPaper()
{
    QFETCH(double, brightener);
    QFETCH(bool, noBrightenerBox);
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOBC, TestChartColorSpace(1));
    printChart(kOculan2, 60, brightener);
    if (QTest::currentTestFailed())
        return;
    os::RecordingMessageBoxAnswerer answerer;
    QSignalSpy green(m_host.get(), &MeasurementWidgetForm::sgWorkflowStepSetGreen);
    m_unit = plugAndCalibrate(QStringLiteral("F"));
    QVERIFY(!view()->form().singleScan->isVisible());
    for (int page = 1; page <= view()->pageCount(); ++page) {
        m_unit->placeOnSheet(*m_sheet, page - 1);
        for (int row = 0; row < m_model->rowsOnPage(page); ++row)
            dualScanRow(row);
    }
    QCOMPARE(green.size(), 1);
    verifyStoredSpectra(KcCT::kIlluminationM2);
    QCOMPARE(answerer.captions().contains(QStringLiteral("No optical brighteners detected")),
             noBrightenerBox);
    QCOMPARE(m_model->isOpticalBrightenerPresent(), !noBrightenerBox);
    const KcCT::Patch& paper = m_model->patchesInMeasuringOrder().first();
    const double lift =
        spectralAt(paper, KcCT::kIlluminationM0, kBlue) - spectralAt(paper, KcCT::kIlluminationM2, kBlue);
    QCOMPARE(lift > 0.01, !noBrightenerBox);
}

void TestMeasurePagesOculan::modeChangeBetweenARowsPasses_data()
{
    QTest::addColumn<bool>("rowStoredBefore");
    QTest::addColumn<int>("answer");
    QTest::newRow("first row, nothing stored") << false << int(QMessageBox::NoButton);
    QTest::newRow("second row, the change confirmed") << true << int(QMessageBox::Yes);
    QTest::newRow("second row, the change declined") << true << int(QMessageBox::No);
}

// Single scan chosen between a row's forward and backward passes: a change that goes ahead drops the
// forward pass and asks for the row again, which is then read whole in single scan; a declined change
// keeps the forward pass, and the backward pass completes the row.
void TestMeasurePagesOculan::modeChangeBetweenARowsPasses()
{
    QFETCH(bool, rowStoredBefore);
    QFETCH(int, answer);
    printChart(kOculan2, 120);
    if (QTest::currentTestFailed())
        return;
    m_unit = plugAndCalibrate(QStringLiteral("E"));
    os::RecordingMessageBoxAnswerer answerer;
    if (answer != QMessageBox::NoButton)
        answerer.planAnswer(QMessageBox::StandardButton(answer));
    if (rowStoredBefore)
        dualScanRow(0);
    const int row = rowStoredBefore ? 1 : 0;
    scanRow(row, QStringLiteral("forward"));
    QCOMPARE(m_unit->attribute(QStringLiteral("ScanningDirection")).toString(), QStringLiteral("2"));
    const Ui::MeasurementForm& form = view()->form();
    const QString askedBefore = view()->awaitedStrip();
    form.singleScan->click();
    settle();
    QCOMPARE(answerer.captions().contains(QStringLiteral("Clear measured data")), rowStoredBefore);
    const int patch = m_model->patchIndexAt(1, row, 0);
    if (answer == QMessageBox::No) {
        QVERIFY(form.dualScan->isChecked());
        QCOMPARE(m_unit->attribute(QStringLiteral("ScanningDirection")).toString(), QStringLiteral("2"));
        scanRow(row, QStringLiteral("backward"));
        QCOMPARE(view()->scene()->currentRow(), row + 2);
        for (int condition : {0, 1, 2})
            QVERIFY(spectralAt(m_model->patchesInMeasuringOrder()[patch], condition, kRed) > 0);
        return;
    }
    // The row asked again is the first one once the confirmed change cleared the chart.
    const int asked = answer == QMessageBox::Yes ? 0 : row;
    QVERIFY(form.singleScan->isChecked());
    QCOMPARE(m_unit->attribute(QStringLiteral("ScanningDirection")).toString(), QStringLiteral("1"));
    QCOMPARE(view()->scene()->currentRow(), asked + 1);
    // Asked again: the person at the instrument reads the row from its start.
    const QString askedAgain = view()->awaitedStrip();
    QVERIFY2(askedAgain.startsWith(QStringLiteral("Oculan|0|%1|").arg(asked)) && askedAgain != askedBefore,
             qPrintable(askedAgain));
    scanRow(asked, QStringLiteral("forward"));
    QCOMPARE(view()->scene()->currentRow(), asked + 2);
    // Read whole in single scan, with nothing of the dual scan's conditions beside it.
    const KcCT::Patch& read = m_model->patchesInMeasuringOrder()[m_model->patchIndexAt(1, asked, 0)];
    QCOMPARE(spectralAt(read, KcCT::kIlluminationM1, kRed), -1.0);
    QVERIFY(spectralAt(read, KcCT::kIlluminationM0, kRed) > 0 ||
            spectralAt(read, KcCT::kIlluminationM2, kRed) > 0);
}

void TestMeasurePagesOculan::instrumentErrors_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("text");
    QTest::newRow("released early")
        << int(OculanUnit::ScanFault::ReleasedEarly)
        << "Error: Incomplete measurement. Do not release the scan button until the "
           "entire row is read. Please scan row 1 again.";
    QTest::newRow("extra column")
        << int(OculanUnit::ScanFault::ExtraColumn)
        << "Error: Incomplete measurement. Do not release the scan button until the "
           "entire row is read. Please scan row 1 again.";
    QTest::newRow("too fast") << int(OculanUnit::ScanFault::TooFast)
                              << "Error: Incomplete measurement. Please rescan row 1 at a slower speed.";
    QTest::newRow("strip read") << int(OculanUnit::ScanFault::StripReadError)
                                << "Error reading strip. Make sure the printed target matches the number of "
                                   "columns expected to be measured. Please rescan row 1 again.";
}

// Reading errors name the row, sound three beeps and leave the row selected; the next good scan of
// the row is taken.
void TestMeasurePagesOculan::instrumentErrors()
{
    QFETCH(int, fault);
    QFETCH(QString, text);
    if (!readyForSingleScans())
        return;
    const int before = os::Beeper::beepsRequested();
    m_unit->setScanFault(OculanUnit::ScanFault(fault));
    scanRow(0);
    QCOMPARE(message(), text);
    QTRY_VERIFY(os::Beeper::beepsRequested() - before >= 3);
    QCOMPARE(view()->scene()->currentRow(), 1);
    scanRow(0);
    QCOMPARE(view()->scene()->currentRow(), 2);
}

// A hardware fault is boxed once while the page stays shown and locks the page's navigation and
// calibration until the instrument comes back.
void TestMeasurePagesOculan::hardwareFaultBoxedOnce()
{
    printChart(kOculan2, 60);
    if (QTest::currentTestFailed())
        return;
    os::RecordingMessageBoxAnswerer answerer;
    m_unit = plugAndCalibrate(QStringLiteral("E"));
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName("Oculan");
    view()->deviceControllerDidFail(controller, 28);
    view()->deviceControllerDidFail(controller, 28);
    QCOMPARE(answerer.captions(), QStringList{QStringLiteral("Hardware Error")});
    QVERIFY(!view()->form().calibrateButton->isEnabled());
    QVERIFY(!view()->form()._pageForwardButton->isEnabled());
}

void TestMeasurePagesOculan::columnLabels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("label");
    QTest::newRow("first") << 0 << "A";
    QTest::newRow("last letter") << 25 << "Z";
    QTest::newRow("second round") << 26 << "2A";
    QTest::newRow("end of second round") << 51 << "2Z";
    QTest::newRow("third round") << 52 << "3A";
}

void TestMeasurePagesOculan::columnLabels()
{
    QFETCH(int, index);
    QFETCH(QString, label);
    QCOMPARE(OculanBaseMeasurementView::columnLabel(index), label);
}

// Without an instrument the panels show the general pictures; a page too small for them keeps the
// pictures at the size for 350 x 200.
void TestMeasurePagesOculan::panelsBeforeAnyInstrument()
{
    OculanCalibration calibration;
    OculanInstructions instructions;
    for (QWidget* panel : {static_cast<QWidget*>(&calibration), static_cast<QWidget*>(&instructions)}) {
        panel->resize(120, 90);
        panel->show();
    }
    QTRY_VERIFY(!calibration.shownPicture().isNull() && !instructions.shownPicture().isNull());
    const QSize box(350, 200);
    const QImage general = QPixmap(QStringLiteral(":/deviceimages/Oculan_Calibrating_sm.png"))
                               .scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                               .toImage();
    QCOMPARE(calibration.shownPicture().toImage(), general);
    const QSize shown = instructions.shownPicture().size();
    QVERIFY(shown.width() == 350 || shown.height() == 200);
    QVERIFY(shown.width() <= 350 && shown.height() <= 200);
}

void TestMeasurePagesOculan::aMissingInstrumentIsTracedToTheChart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("second generation") << kOculan2 << QStringLiteral("Oculan 2");
    QTest::newRow("first generation") << kOculan << QStringLiteral("Oculan");
}

// Only the dial is attached: the page keeps its not-found panel and says that the chart's device setup
// chose the spectrophotometer and where to choose another; once the spectrophotometer comes, it says no
// more of it.
void TestMeasurePagesOculan::aMissingInstrumentIsTracedToTheChart()
{
    QFETCH(int, kind);
    QFETCH(QString, chosen);
    auto* dial = World::instance().plug(QStringLiteral("Tintorra"));
    settle();
    printChart(kind, 60);
    if (QTest::currentTestFailed())
        return;
    const QString traced = QStringLiteral("The chart's device setup chose %1. To measure with another "
                                          "instrument, choose it under Device setup on the Test Chart step "
                                          "and print the chart again.")
                               .arg(chosen);
    QCOMPARE(message(), traced);
    QStringList panel;
    for (const QLabel* label : view()->findChildren<QLabel*>())
        panel << label->text();
    QVERIFY2(panel.join(QLatin1Char('\n')).contains(chosen + QStringLiteral(" not found")) ||
                 panel.join(QLatin1Char('\n'))
                     .contains(QStringLiteral("please connect your measurement instrument")),
             qPrintable(panel.join(QLatin1Char('\n'))));
    m_unit = plugAndCalibrate(kind == kOculan2 ? QStringLiteral("E") : QStringLiteral("B"));
    QVERIFY(!message().contains(QStringLiteral("device setup chose")));
    dial->unplug();
    settle();
}

CorvaneDevice::DeviceController* TestMeasurePagesOculan::plugRevisionB()
{
    m_unit = static_cast<OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    m_unit->setRevision(QStringLiteral("B"));
    settle();
    return CorvaneDevice::DeviceController::controllerForName("Oculan");
}

// While the instrument calibrates the mode buttons cannot be used; the page says why, and says no more
// once the calibration has finished.
void TestMeasurePagesOculan::modeButtonsSayWhyTheyWaitDuringCalibration()
{
    printChart(kOculan, 200);
    if (QTest::currentTestFailed())
        return;
    CorvaneDevice::DeviceController* controller = plugRevisionB();
    QVERIFY(controller);
    const Ui::MeasurementForm& form = view()->form();
    view()->deviceControllerDidBeginCalibration(controller);
    QVERIFY(!form.singleScan->isEnabled());
    QVERIFY2(message().contains(
                 QStringLiteral("measurement mode can be changed when the calibration has finished")),
             qPrintable(message()));
    QCOMPARE(form.MModeWidget->toolTip(), message());
    view()->deviceControllerDidFinishCalibration(controller, false, 0);
    settle();
    QVERIFY(form.singleScan->isEnabled());
    QVERIFY(!message().contains(QStringLiteral("calibrat")));
    QVERIFY(form.MModeWidget->toolTip().isEmpty());
}

// The page left while the instrument calibrates no longer hears the calibration end: the wait cursor
// the calibration set does not stay over the program.
void TestMeasurePagesOculan::leftWhileCalibratingGivesTheCursorBack()
{
    printChart(kOculan, 200);
    if (QTest::currentTestFailed())
        return;
    CorvaneDevice::DeviceController* controller = plugRevisionB();
    QVERIFY(controller);
    QVERIFY(!QApplication::overrideCursor());
    view()->deviceControllerDidBeginCalibration(controller);
    QVERIFY(QApplication::overrideCursor());
    m_host->hide();
    const bool cursorLeft = QApplication::overrideCursor() != nullptr;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QVERIFY(!cursorLeft);
}

namespace {

// What happens between the instrument's start of a row and its reading.
enum class Interruption
{
    PageLeft,
    ViewReplaced,
    CalibrationLost,
    Unplugged,
    ModeChanged
};

} // namespace

Q_DECLARE_METATYPE(Interruption)

void TestMeasurePagesOculan::readingInterruptedReleasesTheWindow_data()
{
    QTest::addColumn<Interruption>("interruption");
    QTest::newRow("page left, as at Home") << Interruption::PageLeft;
    QTest::newRow("view replaced by another instrument's") << Interruption::ViewReplaced;
    QTest::newRow("calibration lost, reading dropped") << Interruption::CalibrationLost;
    QTest::newRow("unit unplugged") << Interruption::Unplugged;
    QTest::newRow("mode changed on the page") << Interruption::ModeChanged;
}

// The window is locked from the instrument's start of a row; however the row ends, the lock ends with
// it, and a reading the page cannot take is not dropped without a word.
void TestMeasurePagesOculan::readingInterruptedReleasesTheWindow()
{
    QFETCH(Interruption, interruption);
    if (!readyForSingleScans())
        return;
    QSignalSpy locks(m_host.get(), &MeasurementWidgetForm::sgMeasurementInProgress);
    bool interrupted = false;
    connect(m_host.get(), &MeasurementWidgetForm::sgMeasurementInProgress, this, [&](bool locked) {
        if (!locked || interrupted)
            return;
        interrupted = true;
        switch (interruption) {
        case Interruption::PageLeft:
            m_host->hide();
            break;
        case Interruption::ViewReplaced:
            m_chart->setMeasurementDevice(kTablix);
            m_host->onUpdateDeviceView();
            break;
        case Interruption::CalibrationLost:
            m_unit->expireCalibration();
            break;
        case Interruption::Unplugged:
            m_unit->unplug();
            break;
        case Interruption::ModeChanged:
            view()->form().spotMode->click();
            break;
        }
    });
    scanRow(0);
    QVERIFY(interrupted);
    QVERIFY(!locks.isEmpty());
    QCOMPARE(locks.last().at(0).toBool(), false);
    if (interruption == Interruption::CalibrationLost)
        QVERIFY2(message().contains(QStringLiteral("not taken")), qPrintable(message()));
}

QTEST_MAIN(TestMeasurePagesOculan)
#include "tst_measurepages_oculan.moc"
