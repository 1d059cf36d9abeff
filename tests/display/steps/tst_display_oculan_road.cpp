// A display profile made end to end with the spectrophotometer of either generation as the default
// display instrument: the Measurement step's panel walks from the unit's arrival through its
// calibration, the instruction page switches it to spot emission, the run measures both passes,
// and the profile step builds and installs the profile.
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
#include "devices/OculanGen2DeviceController.h"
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
#include <QScrollArea>
#include <QScreen>
#include <QtTest>

#include <memory>

using CorvaneSim::OculanUnit;
using CorvaneSim::World;

namespace {

constexpr int kRunTimeoutMs = 180000;

class SpectrophotometerEdition : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
    QString defaultDisplayDeviceName() const override { return QStringLiteral("Oculan"); }
};

using DisplayRoadSupport::buildProfile;
using DisplayRoadSupport::settle;
using DisplayRoadSupport::startMeasuring;

// The panel asks for the calibration; the operator places the unit on its tile and clicks, then puts
// it on the screen.
void calibrateOnTile(DisplayMeasurementView* step, OculanUnit* unit)
{
    QPushButton* calibrate = nullptr;
    QTRY_VERIFY((calibrate = step->findChild<QPushButton*>(QStringLiteral("calibrateButton"))) &&
                calibrate->isVisible() && calibrate->isEnabled());
    unit->placeOnTile(true);
    QTest::mouseClick(calibrate, Qt::LeftButton);
    settle();
    unit->placeOnTile(false);
    unit->placeOnScreen(0, QGuiApplication::primaryScreen()->geometry().center());
}

// Once the page has seen the unit go, it is plugged in again and calibrated anew.
void plugAgainAndCalibrate(DisplayMeasurementView* step, OculanUnit*& unit)
{
    QTRY_VERIFY(!step->startButton()->isEnabled());
    unit = static_cast<OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    settle();
    calibrateOnTile(step, unit);
}

} // namespace

class TestDisplayOculanRoad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void profileWithTheSpectrophotometer_data();
    void profileWithTheSpectrophotometer();
    void startIsInViewOnceCalibratedAndStartsAfterReplugging();

private:
    TemporaryHome m_home;
    os::RecordingMessageBoxAnswerer m_answerer;
};

void TestDisplayOculanRoad::initTestCase()
{
    Customization::setInstance(new SpectrophotometerEdition);
    World::instance().setTimeScale(0);
    DisplayPageClock::setScale(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    QCOMPARE(DeviceSettings::instance()->displayDeviceType(), int(DeviceSettings::OculanKind));
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    DisplayPageSet::registerModels();
}

void TestDisplayOculanRoad::profileWithTheSpectrophotometer_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("accelerated");
    QTest::newRow("first generation") << "B" << false;
    QTest::newRow("second generation, accelerated") << "E" << true;
    QTest::newRow("second generation, adaptive") << "E" << false;
}

void TestDisplayOculanRoad::profileWithTheSpectrophotometer()
{
    QFETCH(QString, revision);
    QFETCH(bool, accelerated);
    World::instance().reset(13);
    os::GammaTables::reset();
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayMeasurement);
    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    options->setProfileCreated(false);
    options->setProfileName(QStringLiteral("Oculan %1 %2").arg(revision).arg(accelerated));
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

    auto* unit = static_cast<OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    unit->setRevision(revision);
    settle();
    auto* oculan = dynamic_cast<CorvaneDevice::OculanGen2DeviceController*>(
        CorvaneDevice::DeviceController::controllerForName("Oculan"));
    QVERIFY(oculan);
    QCOMPARE(oculan->isSecondGeneration(), revision == QLatin1String("E"));
    calibrateOnTile(step, unit);
    if (QTest::currentTestFailed())
        return;
    if (oculan->isSecondGeneration()) {
        oculan->setAcceleratedMode(accelerated);
        settle();
        QCOMPARE(oculan->isAcceleratedMode(), accelerated);
    }

    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(models.createDisplayPatchSetModel()));
    patchSets->setPatchSetSize(0);
    QSignalSpy done(pages.sequence(), qOverload<bool>(&FullScreenStackedWidget::sgMeasurementsDone));
    DisplayInstructionPageView* instruction = nullptr;
    startMeasuring(pages, step, instruction);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(instruction->indicatorWindow()->nextButton()->isEnabled());
    QCOMPARE(oculan->mode(), std::string("SingleEmission"));
    QTest::mouseClick(instruction->indicatorWindow()->nextButton(), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, kRunTimeoutMs);
    QCOMPARE(done.first().first().toBool(), true);
    QVERIFY(measurements.hasCompleteMeasurements(0) && measurements.hasCompleteMeasurements(1));

    QString built;
    buildProfile(pages, eWorkflowStep::IccDisplayProfile, kRunTimeoutMs, built);
    if (QTest::currentTestFailed())
        return;
    const QString installed = os::DisplayProfiles::profilePath(0);
    QVERIFY2(installed.startsWith(m_home.path()) && QFileInfo(installed).isFile(), qPrintable(installed));
    unit->unplug();
    settle();
}

namespace {

// The button lies wholly inside the part of the page the area shows.
bool inView(const QScrollArea& area, const QWidget* button)
{
    const QRect shown(button->mapTo(area.viewport(), QPoint(0, 0)), button->size());
    return button->isVisible() && area.viewport()->rect().contains(shown);
}

} // namespace

// Advanced display profiling in a page area lower than the page: once the instrument is calibrated,
// Start comes into view as the next thing to do. After the instrument was unplugged and plugged in
// again and calibrated anew, the first press of Start starts the run.
void TestDisplayOculanRoad::startIsInViewOnceCalibratedAndStartsAfterReplugging()
{
    World::instance().reset(17);
    os::GammaTables::reset();
    QVERIFY(DisplayProfileUtil::setLinearLuts(0));
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayMeasurement);
    DisplayProfileOptionsInfo* options = DisplayProfileOptionsInfo::getInstance();
    options->setProfileCreated(false);
    DisplayMeasurementInfo measurements;
    DisplayQAReferenceInfo qaReference;
    DisplayUniformityInfo uniformity;
    DisplayModelFactory models(options, &measurements, &qaReference, &uniformity);
    DisplayPageSet pages(&models);
    QScrollArea area;
    area.setWidgetResizable(true);
    area.resize(900, 420);
    auto* step = static_cast<DisplayMeasurementView*>(pages.makeMeasurementPage(&area));
    area.setWidget(step);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    auto* unit = static_cast<OculanUnit*>(World::instance().plug(QStringLiteral("Oculan")));
    settle();
    QVERIFY(!inView(area, step->startButton()));
    calibrateOnTile(step, unit);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY(step->startButton()->isEnabled());
    QTRY_VERIFY2(inView(area, step->startButton()), "Start lies outside the page area's view");

    unit->unplug();
    settle();
    plugAgainAndCalibrate(step, unit);
    if (QTest::currentTestFailed())
        return;
    auto patchSets = std::unique_ptr<DisplayPatchSetModel>(
        static_cast<DisplayPatchSetModel*>(models.createDisplayPatchSetModel()));
    patchSets->setPatchSetSize(0);
    DisplayInstructionPageView* instruction = nullptr;
    startMeasuring(pages, step, instruction);
    if (QTest::currentTestFailed())
        return;
    // Unplugged during the run, the run ends and the panel is back on the step: the first Start
    // after the unit is plugged again and calibrated starts the next run.
    unit->unplug();
    settle();
    QTRY_VERIFY(!instruction->isVisible() && step->isVisible());
    plugAgainAndCalibrate(step, unit);
    if (QTest::currentTestFailed())
        return;
    startMeasuring(pages, step, instruction);
}

QTEST_MAIN(TestDisplayOculanRoad)
#include "tst_display_oculan_road.moc"
