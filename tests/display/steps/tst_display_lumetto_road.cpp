// A display profile made end to end with the colorimeter as the default display instrument: the
// Measurement step's panel reports the unit ready, the instruction page waits for the diffuser to
// leave the lens, the run measures both passes, and the profile step builds and installs the profile.
#include "display/calibration/DisplayProfileUtil.h"
#include "display/pages/DisplayInstructionPageView.h"
#include "display/pages/DisplayPageClock.h"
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
#include "devices/LumettoDeviceController.h"
#include "os/DisplayProfiles.h"
#include "os/GammaTables.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/DeviceSettings.h"
#include "services/TintorraCustomization.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>

using CorvaneSim::LumettoUnit;
using CorvaneSim::World;

namespace {

// An upper limit and not a delay: the waits that use it end as soon as their condition holds.
constexpr int kRunTimeoutMs = 180000;

// Makes the colorimeter the default display instrument, so the pages choose it without any setting
// being changed. The settings know it as "Vistrel", while its controller and the simulated unit go
// by "Vistrel3".
class ColorimeterEdition : public TintorraCustomization
{
public:
    bool supportsVistrel3() const override { return true; }
    QString defaultDisplayDeviceName() const override { return QStringLiteral("Vistrel"); }
};

using DisplayRoadSupport::buildProfile;
using DisplayRoadSupport::settle;
using DisplayRoadSupport::startMeasuring;

} // namespace

class TestDisplayLumettoRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void profileWithTheColorimeter();

private:
    TemporaryHome m_home;
    os::RecordingMessageBoxAnswerer m_answerer;
};

void TestDisplayLumettoRoad::initTestCase()
{
    // The edition comes first, because the default instrument checked below is the one it names.
    Customization::setInstance(new ColorimeterEdition);
    World::instance().setTimeScale(0);
    DisplayPageClock::setScale(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    QCOMPARE(DeviceSettings::instance()->displayDeviceType(), int(DeviceSettings::VistrelKind));
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    DisplayPageSet::registerModels();
}

void TestDisplayLumettoRoad::profileWithTheColorimeter()
{
    // World, gamma tables and options outlive a single case, so each is put into a known state
    // before the pages are made.
    World::instance().reset(13);
    os::GammaTables::reset();
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayMeasurement);
    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    options->setProfileCreated(false);
    options->setProfileName(QStringLiteral("Colorimeter"));
    // Each object here gets pointers to the ones before it. Locals are destroyed in reverse order,
    // so the page set goes before the model factory, and the factory before the records.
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

    auto* unit = static_cast<LumettoUnit*>(World::instance().plug(QStringLiteral("Vistrel3")));
    // The plugged unit has to be noticed before its controller can be asked for by name.
    settle();
    // The cast gives null for no controller as well as for one of another class, and the check
    // below stops the case for both.
    auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName("Vistrel3"));
    QVERIFY(lumetto);
    // The diffuser starts over the lens: the instruction page will ask for it to be turned.
    unit->rotateDiffuser(true);
    settle();
    unit->placeOnScreen(0, QGuiApplication::primaryScreen()->geometry().center());

    // The factory hands over a new model, and the pointer deletes it when the case ends.
    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(models.createDisplayPatchSetModel()));
    patchSets->setPatchSetSize(0);
    // The spy exists before the run starts so that it cannot miss the signal. The signal is
    // overloaded, hence the explicit choice of the bool version.
    QSignalSpy done(pages.sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    DisplayInstructionPageView* instruction = nullptr;
    startMeasuring(pages, step, instruction);
    // A failed check inside the helper leaves only the helper. Without this test the case would go
    // on and use an instruction page that may still be null.
    if (QTest::currentTestFailed())
        return;
    // With the diffuser over the lens the page must not let the user go on. The lamp flashes while
    // it waits and pulses once the lens is free.
    QVERIFY(!instruction->indicatorWindow()->nextButton()->isEnabled());
    settle();
    QCOMPARE(unit->ledState().value(0), QStringLiteral("FLASH"));
    unit->rotateDiffuser(false);
    QTRY_VERIFY(instruction->indicatorWindow()->nextButton()->isEnabled());
    settle();
    QCOMPARE(unit->ledState().value(0), QStringLiteral("PULSE"));
    QTest::mouseClick(instruction->indicatorWindow()->nextButton(), Qt::LeftButton);
    // The run ends by sending the diffuser back over the lens.
    DisplayInstructionPageView* diffuser = nullptr;
    // Each poll fetches the current page again. The cast yields null for pages of another kind, so
    // the wait goes on until a second instruction page, different from the first, is visible.
    QTRY_VERIFY_WITH_TIMEOUT(
        (diffuser = qobject_cast<DisplayInstructionPageView*>(pages.deviceFactory()->currentPage())) &&
            diffuser != instruction && diffuser->isVisible(),
        kRunTimeoutMs);
    // Now the condition is reversed: the button waits until the diffuser covers the lens.
    QVERIFY(!diffuser->indicatorWindow()->nextButton()->isEnabled());
    unit->rotateDiffuser(true);
    QTRY_VERIFY(diffuser->indicatorWindow()->nextButton()->isEnabled());
    QTest::mouseClick(diffuser->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    QCOMPARE(done.first().first().toBool(), true);
    // The two indexes are the two passes of the run, and both have to be complete.
    QVERIFY(measurements.hasCompleteMeasurements(0) && measurements.hasCompleteMeasurements(1));

    QString built;
    buildProfile(pages, eWorkflowStep::IccDisplayProfile, kRunTimeoutMs, built);
    if (QTest::currentTestFailed())
        return;
    const QString installed = os::DisplayProfiles::profilePath(0);
    // The installed profile must be a real file inside the temporary home, which shows that the
    // run did not install it in the user's own folders.
    QVERIFY2(installed.startsWith(m_home.path()) && QFileInfo(installed).isFile(), qPrintable(installed));
    // The unit goes while the pages still exist, so they live through its removal before they are
    // destroyed.
    unit->unplug();
    settle();
}

QTEST_MAIN(TestDisplayLumettoRoad)
#include "tst_display_lumetto_road.moc"
