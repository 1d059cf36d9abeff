// Automatic display control in a display profile run with the simulated dial instrument and the
// simulated monitor behind display 0: the monitor is adjusted over its control channel to the
// target white and luminance, and the run then measures its patches; a target out of reach, a
// failing monitor and an instrument pulled out during the adjustment.
#include "display/calibration/DisplayProfileUtil.h"
#include "display/controller/AdcPageSource.h"
#include "display/controller/DisplayDDCPageModel.h"
#include "display/controller/DisplayDDCPageView.h"
#include "display/controller/WinDisplayController.h"
#include "display/pages/DisplayInstructionPageView.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/precal/DisplayContrastClipTestModel.h"
#include "display/precal/DisplayContrastClipTestView.h"
#include "display/precal/PreCalPageSource.h"
#include "display/steps/DisplayDeviceFactory.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "display/steps/FullScreenStackedWidget.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "support/DisplayRunSetup.h"

#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "os/GammaTables.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"
#include "services/DeviceSettings.h"
#include "vorq_ddc.h"
#include "vorq_ddcsim.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

// Three minutes is the limit for a single wait, not for a whole test; the QTRY macros return as
// soon as their condition holds.
constexpr int kRunTimeoutMs = 180000;

QPoint screenCentre()
{
    return QGuiApplication::primaryScreen()->geometry().center();
}

// The white the monitor now gives, read where the dial sits through linear video-card tables.
CorvaneSim::Xyz monitorWhite()
{
    // The source answers white for every point asked, so the reading does not depend on the page
    // then on the screen.
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::white); });
    const CorvaneSim::Xyz white = World::instance().measureScreenAt(0, screenCentre(), true).xyz;
    // Without this reset the constant white would stay in place for the readings that follow.
    World::instance().setScreenSource(nullptr);
    return white;
}

} // namespace

// The slots share one built run and one dial; init() puts the monitor, the tables and the
// measurements back before each test and each data row, so the tests do not build on each other's
// results.
class TestDisplayAdcRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void adjustsTheMonitorThenProfiles_data();
    void adjustsTheMonitorThenProfiles();
    void failingMonitorFallsBackToTheManualChain();
    void unpluggedInstrumentCancelsTheAdjustment();

private:
    // Its QVERIFY macros leave startRun() alone and not the caller, so each test checks
    // currentTestFailed() after calling it.
    void startRun();
    DisplayInstructionPageView* instructionPage() const;

    DisplayRunSetup m_run;
    // Not owned here; the pointer is replaced when a dial is plugged in again after the unplugging
    // test.
    DialUnit* m_dial = nullptr;
    // Lives as long as the test object and gathers requests over all tests, so a test compares the
    // count with the one it took before.
    os::RecordingMessageBoxAnswerer m_answerer;
};

void TestDisplayAdcRun::initTestCase()
{
    DisplayRunSetup::prepareProgram();
    World::instance().reset(11);
    os::GammaTables::reset();
    m_run.build();
    m_dial = DisplayRunSetup::plugCalibratedDial();
}

// The monitor starts with its gains off the target white and too bright.
void TestDisplayAdcRun::init()
{
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayMeasurement);
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    // The later checks on complete measurements must not be met by patches of an earlier test.
    m_run.measurements.deleteAllMeasurements();
    vorqsim::DdcControls controls;
    controls.brightness = 100;
    controls.contrast = 70;
    controls.gains = {100, 86, 93};
    vorqsim::ddcMonitor().setControls(controls);
    // A default panel clears the faults that the failing-monitor test sets.
    vorqsim::ddcMonitor().setPanel({});
    vorqsim::ddcMonitor().setChannelEnabled(true);
    // Calling show() on a visible widget does nothing, so the step is hidden first to make it go
    // through being shown again for this test.
    m_run.step->hide();
    m_run.step->show();
}

void TestDisplayAdcRun::cleanupTestCase()
{
    m_run.tearDown();
}

// Gives null while a page of another type, or none, is current; callers that poll must test the
// pointer before using it.
DisplayInstructionPageView* TestDisplayAdcRun::instructionPage() const
{
    return qobject_cast<DisplayInstructionPageView*>(m_run.pages->deviceFactory()->currentPage());
}

// ADC ticked, no pre-calibration, a small patch set; the run waits on the instruction page.
void TestDisplayAdcRun::startRun()
{
    // The factory's result is owned here and deleted when startRun() returns, which is before the
    // patches are measured.
    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(m_run.models->createDisplayPatchSetModel()));
    patchSets->setPatchSetSize(0);
    QTRY_VERIFY(m_run.step->startButton()->isEnabled());
    m_run.step->preCalCheckBox()->setChecked(false);
    QVERIFY(m_run.step->ddcCheckBox()->isEnabled());
    m_run.step->ddcCheckBox()->setChecked(true);
    QTest::mouseClick(m_run.step->startButton(), Qt::LeftButton);
    // The page is swapped in by the event loop, so the call is repeated on each poll and its null
    // result is caught before isVisible().
    QTRY_VERIFY(instructionPage() && instructionPage()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(instructionPage()));
    // The tests click the buttons of this separate window, so it has to be exposed as well as the
    // page.
    QVERIFY(QTest::qWaitForWindowExposed(instructionPage()->indicatorWindow()));
}

void TestDisplayAdcRun::adjustsTheMonitorThenProfiles_data()
{
    QTest::addColumn<double>("luminance");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("target in reach") << 120.0 << true;
    QTest::newRow("target brighter than the monitor") << 400.0 << false;
}

// Both rows expect the target chromaticity and a completed profile; the rows differ in what is
// asked of the luminance.
void TestDisplayAdcRun::adjustsTheMonitorThenProfiles()
{
    QFETCH(double, luminance);
    QFETCH(bool, reachable);
    m_run.options->setLuminanceSourceType(LuminanceCustom);
    m_run.options->setLuminance(luminance);
    QCOMPARE(m_run.options->targetLuminance(), luminance);
    // Three values, of which the second and third are compared below with the measured x and y.
    const QList<double> target = m_run.options->whitePointValues();
    QCOMPARE(target.size(), 3);
    QSignalSpy done(m_run.pages->sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    startRun();
    if (QTest::currentTestFailed()) {
        return;
    }
    CorvaneSim::Xyz white;
    QList<QVariantList> results;
    // Context object for the connection: declared after white and results, it is destroyed before
    // them, so the lambda cannot run on dead references after an early return.
    QObject watching;
    connect(m_run.pages->adcPages()->model(), &DisplayDDCPageModel::sgCalibrationDone, &watching,
            [&](eCalibrationResult result, int status) {
                results << QVariantList{int(result), status};
                // Measured at the moment the adjustment reports its end, because the checks below
                // are about the state it left and not about the monitor after the patches.
                white = monitorWhite();
            });
    QTest::mouseClick(instructionPage()->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    QCOMPARE(results.size(), 1);
    // Result 1 with status 0 is expected in both rows, so a luminance out of reach does not count
    // as a failed adjustment.
    QCOMPARE(results.first(), (QVariantList{1, 0}));
    QVERIFY(!m_run.options->ddcCalibrationFailed());
    const QPointF xy = white.chromaticity();
    QVERIFY2(std::abs(xy.x() - target.at(1)) <= 0.003 && std::abs(xy.y() - target.at(2)) <= 0.003,
             qPrintable(QStringLiteral("%1 %2").arg(xy.x()).arg(xy.y())));
    if (reachable) {
        // Two percent either way: for the target of 120 the white may lie between 117.6 and 122.4.
        QVERIFY2(std::abs(white.y / luminance - 1.0) <= 0.02, qPrintable(QString::number(white.y)));
    } else {
        // With 400 asked for, brightness has to end at 100, the value init() set, and the white
        // stays below the target.
        QCOMPARE(vorqsim::ddcMonitor().controls().brightness, 100);
        QVERIFY(white.y < luminance);
    }
    // Then the patches were measured as on any run.
    QCOMPARE(done.first().first().toBool(), true);
    QVERIFY(m_run.measurements.hasCompleteMeasurements(0) && m_run.measurements.hasCompleteMeasurements(1));
    auto* controller =
        qobject_cast<WinDisplayController*>(Customization::instance()->currentDisplayController());
    QVERIFY(controller && !controller->isRunning());
}

// A monitor whose library fails: the page reports the failed run, the monitor keeps its settings,
// and the run goes on to the manual pre-calibration chain.
void TestDisplayAdcRun::failingMonitorFallsBackToTheManualChain()
{
    vorqsim::DdcPanel panel;
    panel.faults = DDC_FAIL;
    vorqsim::ddcMonitor().setPanel(panel);
    // A copy taken before the run, so later changes to the monitor do not alter it.
    const vorqsim::DdcControls before = vorqsim::ddcMonitor().controls();
    QSignalSpy done(m_run.pages->sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    QSignalSpy clipTest(m_run.pages->preCalPages()->clipTestModel(),
                        &DisplayContrastClipTestModel::sgClipTestComplete);
    startRun();
    if (QTest::currentTestFailed()) {
        return;
    }
    QList<QVariantList> results;
    QObject watching;
    connect(m_run.pages->adcPages()->model(), &DisplayDDCPageModel::sgCalibrationDone, &watching,
            [&](eCalibrationResult result, int status) {
                results << QVariantList{int(result), status};
            });
    QTest::mouseClick(instructionPage()->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, kRunTimeoutMs);
    // Result 4 is the failed run, against 1 for the adjustment that succeeds in the test above.
    QCOMPARE(results.first(), (QVariantList{4, 0}));
    QVERIFY(m_run.options->ddcCalibrationFailed());
    QCOMPARE(vorqsim::ddcMonitor().controls().gains, before.gains);
    QCOMPARE(vorqsim::ddcMonitor().controls().brightness, before.brightness);
    // The run goes on with the manual chain: the clip test runs, and the user leaves the chain's
    // next page with Previous.
    QTRY_COMPARE_WITH_TIMEOUT(clipTest.count(), 1, kRunTimeoutMs);
    PreCalPageView* chainPage = nullptr;
    // The page is looked up anew on each poll. The clip test view is itself a page of this chain
    // and may still be current, so it is ruled out explicitly.
    QTRY_VERIFY_WITH_TIMEOUT(
        (chainPage = qobject_cast<PreCalPageView*>(m_run.pages->deviceFactory()->currentPage())) &&
            chainPage->isVisible() && !qobject_cast<DisplayContrastClipTestView*>(chainPage),
        kRunTimeoutMs);
    QTest::mouseClick(chainPage->indicatorWindow()->previousButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    // Leaving the chain with Previous ends the whole sequence, reported as not successful.
    QCOMPARE(done.first().first().toBool(), false);
}

// The dial pulled out during the adjustment: the run ends with failure, the worker is gone and the
// monitor is as it was; with the dial back, the next run adjusts the monitor.
void TestDisplayAdcRun::unpluggedInstrumentCancelsTheAdjustment()
{
    const vorqsim::DdcControls before = vorqsim::ddcMonitor().controls();
    QSignalSpy done(m_run.pages->sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    startRun();
    if (QTest::currentTestFailed()) {
        return;
    }
    // A guarded pointer, so the check after the run can tell a deleted controller from a stopped
    // one.
    QPointer<WinDisplayController> controller =
        qobject_cast<WinDisplayController*>(Customization::instance()->currentDisplayController());
    QVERIFY(controller);
    // The dial goes after its second reading for the monitor's adjustment, while the worker waits.
    QObject watching;
    int readings = 0;
    // The counting source is installed when this signal arrives, so readings taken before it do
    // not count towards the two.
    connect(m_run.pages->adcPages()->model(), &DisplayDDCPageModel::sgIsAppleDisplay, &watching, [&] {
        World::instance().setScreenSource([&](int, QPoint) {
            if (++readings == 2) {
                // Queued and not called directly, so that the dial is not unplugged from inside
                // the reading that is still being answered.
                QTimer::singleShot(0, [dial = m_dial] { dial->unplug(); });
            }
            return QColor(Qt::white);
        });
    });
    const int warningsBefore = m_answerer.requests().size();
    QTest::mouseClick(instructionPage()->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    // If the connection stayed, the second run would install the white source again and its
    // patches would all be read as white.
    disconnect(m_run.pages->adcPages()->model(), nullptr, &watching, nullptr);
    // The source refers to the local counter and must be gone before this function returns.
    World::instance().setScreenSource(nullptr);
    // Exactly two: no further reading was taken once the dial was gone.
    QCOMPARE(readings, 2);
    QCOMPARE(done.first().first().toBool(), false);
    QCOMPARE(m_answerer.requests().size(), warningsBefore + 1);
    QVERIFY(controller && !controller->isRunning());
    QCOMPARE(vorqsim::ddcMonitor().controls().gains, before.gains);
    QCOMPARE(vorqsim::ddcMonitor().controls().brightness, before.brightness);
    QVERIFY(!m_run.measurements.hasCompleteMeasurements(0));

    // The old pointer belongs to the unplugged dial, so the member takes the new one, which later
    // tests use too.
    m_dial = DisplayRunSetup::plugCalibratedDial();
    m_run.step->hide();
    m_run.step->show();
    // Emptied so that the wait below counts the second run's signal and not the first one's.
    done.clear();
    startRun();
    if (QTest::currentTestFailed()) {
        return;
    }
    QTest::mouseClick(instructionPage()->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    QCOMPARE(done.first().first().toBool(), true);
    QVERIFY(!m_run.options->ddcCalibrationFailed());
}

// Supplies main() with a QApplication, which the widgets need; the moc file is included below
// because the class is declared in this source file.
QTEST_MAIN(TestDisplayAdcRun)
#include "tst_display_adc_run.moc"
