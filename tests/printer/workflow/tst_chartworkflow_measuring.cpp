// The Measurement step of the chart-measuring workflows on the program's one measuring page, which is
// made over the shared printer chart and may have shown it already: the simulated spectrophotometer
// reads a printed grid, and the readings land in the workflow's own model, the shared chart staying
// untouched.
#include "CorvaneSim.h"
#include "colour/ReferenceProfiles.h"
#include "devices/DeviceCenter.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/NoTestChartMeasurementModel.h"
#include "printer/measurepages/MeasurementViewBase.h"
#include "printer/measurepages/MeasurementViewRegistry.h"
#include "printer/measurepages/MeasurementWidgetForm.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/workflow/MeasurePrintChartWorkflow.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "support/MeasuringPageRun.h"
#include "support/OculanOnSheet.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QtTest>

using CorvaneSim::OculanUnit;
using CorvaneSim::PrintedSheet;
using CorvaneSim::World;
using MeasuringPageRun::settle;

namespace {

constexpr int kOculan = 0;
constexpr int kRows = 3;
constexpr int kColumns = 6;
// Index of the 650 nm band in a spectrum that starts at 380 nm and goes up in steps of 10: 270 /
// 10 = 27.
constexpr int kRed = (650 - 380) / 10;

class WithSpectrophotometer : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
};

// Gives the M0 reading of the patch in the red band. A patch without a measurement or without
// spectral data gives -1, which is too far from any reflectance to pass the 0.02 tolerance of the
// comparison.
double redAt(const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::ColorValue* spectral = nullptr;
    if (!patch.measuredColor(KcCT::kIlluminationM0, measured) ||
        !measured->getColorValue(kKcColorSpaceSpectral, spectral))
        return -1;
    return spectral->coordinates().at(kRed);
}

// A one-page grid of a printer's CMYK ramps, every patch different.
PrintedSheet printedGrid()
{
    CorvaneSim::PrinterModel printer;
    PrintedSheet::Page page;
    // The first ink rises along the columns from 0 to 5/6 and the second down the rows from 0 to
    // 2/3. A reading stored under the wrong row or column therefore meets a different colour.
    for (int row = 0; row < kRows; ++row) {
        QVector<PrintedSheet::Patch> patches;
        for (int column = 0; column < kColumns; ++column)
            patches << printer.cmyk(column / double(kColumns), row / double(kRows), 0.2, 0);
        page << patches;
    }
    return PrintedSheet::fromSpectra({page});
}

} // namespace

class TestChartWorkflowMeasuring : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void readingsLandInTheWorkflowModel();

private:
    TemporaryHome m_home;
    MeasuringPageRun::StepEnvironment m_environment;
    // Handed to Customization by address, so it is a member and lives as long as the tests run.
    WithSpectrophotometer m_edition;
    OculanUnit* m_unit = nullptr;
};

void TestChartWorkflowMeasuring::initTestCase()
{
    ChartEnvironment::setCurrent(&m_environment);
    Customization::setInstance(&m_edition);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    WorkflowEnvironment::registerWithServices();
    MeasurePrintChartWorkflow::registerMaker();
    World::instance().setTimeScale(0);
    World::instance().reset(5);
    PatchGridScene::setMarkerGlideMilliseconds(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
}

// Runs after the test function even when a check ended it early, so the unit may still be null or
// already unplugged. Pending work is settled before the workflow is switched away.
void TestChartWorkflowMeasuring::cleanup()
{
    if (m_unit && m_unit->plugged())
        m_unit->unplug();
    settle();
    WorkFlow::switchTo(eWorkflowType::Unknown);
}

// Shows the page first with the shared model and then again for the chart workflow, so the view
// has to change models between the two, although the instrument stays the same.
void TestChartWorkflowMeasuring::readingsLandInTheWorkflowModel()
{
    os::RecordingMessageBoxAnswerer answerer;
    // The page as the main window makes it: over the shared chart, before any chart workflow.
    TestChartInfo shared;
    // Chart, model and page are declared in this order because each is built on the one before;
    // they are destroyed in reverse, so the page goes first.
    shared.setMeasurementDevice(kOculan);
    MeasurementModel sharedModel(nullptr, &shared);
    MeasurementWidgetForm host(&sharedModel);
    host.resize(1400, 900);
    // A printer workflow measured on the page before, with the same instrument.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    host.show();
    QCOMPARE(host.currentView()->model(), &sharedModel);
    // Hidden here so that the later show is a real one, made after the workflow and its grid are
    // ready.
    host.hide();

    WorkflowModel::setWorkflowType(eWorkflowType::MeasureChart, ColorSpaceCMYK);
    // The step is set before the switch, so the workflow is entered with Measurement already
    // current.
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    WorkFlow::switchTo(eWorkflowType::MeasureChart);
    MeasurePrintChartWorkflow* workflow = MeasurePrintChartWorkflow::current();
    QVERIFY(workflow);
    workflow->setNumberOfRows(kRows);
    workflow->setNumberOfColumns(kColumns);
    workflow->rebuildPatches();
    workflow->chart().setMeasurementDevice(kOculan);
    workflow->model()->layoutChart();
    host.show();
    MeasurementViewBase* view = host.currentView();
    // The view is still the one registered for this instrument; only its model must now be the
    // workflow's.
    QCOMPARE(view, host.registry()->view(kOculan));
    QCOMPARE(view->model(), workflow->model());

    const PrintedSheet sheet = printedGrid();
    m_unit = OculanOnSheet::calibrated(view, sheet);
    QVERIFY(m_unit);
    OculanOnSheet::scanRows(m_unit, kRows);
    // On failure the page's own message is printed, which tells how far the measuring got.
    QVERIFY2(workflow->model()->hasAllMeasurements(), qPrintable(view->form()._messageLabel->text()));
    // Each patch is looked up on the sheet by its own location, so the check does not depend on
    // the measuring order. The sheet counts its pages from 0.
    for (KcCT::Patch& patch : workflow->model()->patchesInMeasuringOrder()) {
        const KcCT::PatchLocation& at = patch.location();
        QVERIFY(qAbs(redAt(patch) - sheet.patch(0, at.row(), at.column())->at(kRed)) < 0.02);
    }
    QVERIFY(!sharedModel.hasMeasurements());
    QVERIFY(shared.currentPatches().isEmpty());
}

QTEST_MAIN(TestChartWorkflowMeasuring)
#include "tst_chartworkflow_measuring.moc"
