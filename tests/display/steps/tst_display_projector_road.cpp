// A projector profile made end to end with the product's dial instrument at its projector position
// in front of a simulated projector: the angle finder accepts the aim, the run measures both
// passes, and the profile step builds a profile of the projector.
#include "display/calibration/DisplayProfileUtil.h"
#include "display/pages/DisplayInstructionPageView.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/DisplayProjectorAngleFinderPageView.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/profile/DisplayIccProfileModel.h"
#include "display/profile/DisplayIccProfileView.h"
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
#include "support/DisplayRoadSupport.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "devices/DeviceCenter.h"
#include "os/GammaTables.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using CorvaneSim::DialUnit;
using CorvaneSim::World;

namespace {

// Milliseconds, so three minutes; the measuring run and the profile build each get this limit.
constexpr int kRunTimeoutMs = 180000;

using DisplayRoadSupport::buildProfile;
using DisplayRoadSupport::settle;
using DisplayRoadSupport::startMeasuring;

} // namespace

class TestDisplayProjectorRoad : public QObject
{
    Q_OBJECT

private slots:
    void projectorProfileFromTheAimToTheProfile();

private:
    // Lives as long as the test object, so it is in place before the slot runs and after its local
    // pages and models are gone.
    TemporaryHome m_home;
    os::RecordingMessageBoxAnswerer m_answerer;
};

void TestDisplayProjectorRoad::projectorProfileFromTheAimToTheProfile()
{
    // Qt must know the type by name before it can carry it through a queued connection or store it
    // in a signal spy.
    qRegisterMetaType<ePageAction>();
    // The simulated devices and the pages keep separate clocks, so both scales are set to 0,
    // before any page exists or the unit is plugged in.
    World::instance().setTimeScale(0);
    World::instance().reset(17);
    World::instance().display(0).setProjector(true);
    DisplayPageClock::setScale(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowType(eWorkflowType(2), TestChartColorSpace(0));
    WorkflowModel::setWorkflowStep(eWorkflowStep::ProjectorMeasurement);
    DisplayPageSet::registerModels();
    os::GammaTables::reset();
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    // The options are one shared instance, so the values this run depends on are set explicitly.
    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    options->setProfileCreated(false);
    options->setProfileName(QStringLiteral("Beamer"));
    // The factory holds pointers to these records and the page set one to the factory. Locals are
    // destroyed in reverse, so the records must stay declared first.
    DisplayMeasurementInfo measurements;
    DisplayQAReferenceInfo qaReference;
    DisplayUniformityInfo uniformity;
    DisplayModelFactory models(options, &measurements, &qaReference, &uniformity);
    DisplayPageSet pages(&models);
    QWidget window;
    window.resize(1000, 700);
    auto* step = static_cast<DisplayMeasurementView*>(pages.makeMeasurementPage(&window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    CorvaneSim::PlugOptions plug;
    // The unit arrives uncalibrated, which is why the dial goes to the white tile and its button
    // is pressed before it turns to the projector position. Each settle lets the pages take in one
    // change before the next.
    plug.calibrated = false;
    auto* dial = static_cast<DialUnit*>(World::instance().plug(QStringLiteral("Tintorra"), plug));
    settle();
    dial->turnDial(QStringLiteral("WhiteTile"));
    settle();
    dial->pressButton();
    settle();
    dial->turnDial(QStringLiteral("Projector"));
    settle();
    dial->placeOnScreen(0, QGuiApplication::primaryScreen()->geometry().center());

    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(models.createDisplayPatchSetModel()));
    patchSets->setPatchSetSize(0);
    // Listening starts before the run does, so an early end is counted too.
    QSignalSpy done(pages.sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    DisplayInstructionPageView* instruction = nullptr;
    startMeasuring(pages, step, instruction);
    // A failed check inside the helper only leaves the helper; without this return the null
    // instruction pointer could be used below.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(QTest::qWaitForWindowExposed(instruction->indicatorWindow()));
    QTRY_VERIFY(instruction->indicatorWindow()->nextButton()->isEnabled());
    QTest::mouseClick(instruction->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    // A stopped run also emits this signal, with false, so the count alone does not prove success.
    QCOMPARE(done.first().first().toBool(), true);
    // Index 0 is the first pass and index 1 the second.
    QVERIFY(measurements.hasCompleteMeasurements(0) && measurements.hasCompleteMeasurements(1));
    // The aim was accepted on the way: a refused one would have ended the run.
    auto* aim =
        qobject_cast<DisplayProjectorAngleFinderPageView*>(pages.deviceFactory()->projectorAngleFinderView());
    // The cast gives null for another page type, so the pointer is tested before it is used.
    QVERIFY(aim && !aim->isVisible() && !aim->advicePanel()->isVisible());

    QString built;
    buildProfile(pages, eWorkflowStep::IccProjectorProfile, kRunTimeoutMs, built);
    if (QTest::currentTestFailed())
        return;
    // On failure the path is printed.
    QVERIFY2(QFileInfo(built).isFile(), qPrintable(built));
    // Unplugged while the pages still exist, so they handle the removal before they are destroyed.
    dial->unplug();
    settle();
}

QTEST_MAIN(TestDisplayProjectorRoad)
#include "tst_display_projector_road.moc"
