// The profiling patch loop with its page and the display controller behind them: a reading taken
// while the controller sets the display's luminance goes to the controller, the end of a run lets
// the controller finish its calibration, and the colorimeter's light flashes once when the patches
// are all read and the profile is being verified.
#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayMeasureTestPatchesView.h"
#include "display/pages/DisplayPageClock.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/DeviceReading.h"
#include "support/OneDisplayProvider.h"
#include "support/SettleWorld.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "colour/MeasuredColorValue.h"
#include "colour/XYZColorValue.h"
#include "colour/YxyColorValue.h"
#include "devices/DeviceCenter.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/LumettoDeviceController.h"
#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/TintorraCustomization.h"
#include "workflow/WorkflowModel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using CorvaneSim::LumettoUnit;
using CorvaneSim::World;

namespace {

class ColorimeterEdition : public TintorraCustomization
{
public:
    bool supportsVistrel3() const override { return true; }
};

// One display without a controller of its own; what the pages hand the controller is recorded.
class RecordingDisplays : public OneDisplayProvider
{
public:
    void deliverLuminanceReading(BaseDisplayController*, KcCT::YxyColorValue* reading) override
    {
        readings << (reading ? reading->coordinates() : QVector<double>());
    }
    void finishCalibration(BaseDisplayController*) override { ++finished; }

    QList<QVector<double>> readings;
    int finished = 0;
};

// A display of sRGB primaries, gamma 2.2 and a white of 120 cd/m2, read as XYZ.
QVector<double> displayXyz(const QColor& drive)
{
    const auto linear = [](int value) { return std::pow(value / 255.0, 2.2); };
    const double r = linear(drive.red());
    const double g = linear(drive.green());
    const double b = linear(drive.blue());
    return {120.0 * (0.4124 * r + 0.3576 * g + 0.1805 * b) + 0.1,
            120.0 * (0.2126 * r + 0.7152 * g + 0.0722 * b) + 0.1,
            120.0 * (0.0193 * r + 0.1192 * g + 0.9505 * b) + 0.1};
}

void deliver(DisplayMeasureTestPatchesView& page, CorvaneDevice::DeviceController* controller,
             const QVector<double>& xyz)
{
    Reading reading("SpotEmission");
    reading.add("XYZ", xyz);
    page.deviceControllerDidReceiveMeasurement(controller, {reading.measurement()});
}

// The profile-creation thread has reported for this run; the loop then takes white and black.
void markProfilingReported(DisplayMeasureTestPatchesModel& model)
{
    QVERIFY(
        QMetaObject::invokeMethod(&model, "onProfilingThreadFinished", Q_ARG(bool, false), Q_ARG(int, 5)));
}

int count(const QStringList& commands, const QString& name)
{
    return int(commands.count(name));
}

int displayLogCount(const QByteArray& line)
{
    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    file.open(QIODevice::ReadOnly);
    return int(file.readAll().count(line));
}

// The page's white and black point run on the plugged colorimeter, begun: it waits for the white.
struct WhiteAndBlackRun
{
    WhiteAndBlackRun()
    {
        markProfilingReported(model);
        page.startWhiteAndBlackPoint();
    }

    DisplayMeasurementInfo measurements;
    DisplayProfileOptionsInfo options;
    DisplayMeasureTestPatchesModel model{&options, &measurements};
    DisplayMeasureTestPatchesView page{&model, nullptr, "Vistrel3"};
    QSignalSpy done{&page, &DisplayMeasureTestPatchesView::sgMeasurementsDone};
};

// A profile run of the smallest patch set, as the colorimeter's page measures it.
struct ProfileRun
{
    ProfileRun()
    {
        options.setProfileType(1);
        options.setPatchSetSize(0);
    }

    DisplayMeasurementInfo measurements;
    DisplayProfileOptionsInfo options;
    DisplayMeasureTestPatchesModel model{&options, &measurements};
};

} // namespace

class TestDisplayPatchLoop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void luminanceReadingGoesToTheController_data();
    void luminanceReadingGoesToTheController();
    void finishedRunLetsTheControllerFinish();
    void verifyingFlashesTheColorimeterOnce();
    void uniformityPassEndsWithTheMonitorScalingOff();
    void readingWithoutATargetIsRefused();
    void stoppedRunSaysWhy_data();
    void stoppedRunSaysWhy();

private:
    LumettoUnit* plug();

    TemporaryHome m_home;
    RecordingDisplays m_displays;
    os::RecordingMessageBoxAnswerer m_answerer;
    LumettoUnit* m_unit = nullptr;
};

void TestDisplayPatchLoop::initTestCase()
{
    Customization::setInstance(new ColorimeterEdition);
    Customization::instance()->setDisplayControllerProvider(&m_displays);
    World::instance().setTimeScale(0);
    DisplayPageClock::setScale(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
}

void TestDisplayPatchLoop::init()
{
    m_displays.readings.clear();
    m_displays.finished = 0;
    World::instance().reset(5);
    settleWorld();
}

void TestDisplayPatchLoop::cleanup()
{
    if (m_unit) {
        m_unit->unplug();
        m_unit = nullptr;
        settleWorld();
    }
}

void TestDisplayPatchLoop::stoppedRunSaysWhy_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("told");
    QTest::newRow("Cancel") << true << "The measurement was cancelled.";
    QTest::newRow("instrument error") << false << CorvaneDevice::deviceErrorText(1);
}

// A run stopped before its last reading ends as a failure and says why.
void TestDisplayPatchLoop::stoppedRunSaysWhy()
{
    QFETCH(bool, cancelled);
    QFETCH(QString, told);
    plug();
    CorvaneDevice::DeviceController* lumetto = CorvaneDevice::DeviceController::controllerForName("Vistrel3");
    QVERIFY(lumetto);
    WhiteAndBlackRun run;
    QTRY_COMPARE(run.model.state(), int(DisplayMeasureTestPatchesModel::PreCalStatus_MeasureWhite));
    const int before = m_answerer.requests().size();
    QPushButton* cancel = nullptr;
    for (QPushButton* button : run.page.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Cancel"))
            cancel = button;
    QVERIFY(cancel);
    if (cancelled)
        cancel->click();
    else
        run.page.deviceControllerDidFail(lumetto, 1);
    QCOMPARE(run.done.size(), 1);
    QCOMPARE(run.done.first().first().toBool(), false);
    QCOMPARE(m_answerer.requests().size(), before + 1);
    QCOMPARE(m_answerer.requests().last().text, told);
    settleWorld();
}

LumettoUnit* TestDisplayPatchLoop::plug()
{
    m_unit = static_cast<LumettoUnit*>(World::instance().plug(QStringLiteral("Vistrel3")));
    settleWorld();
    m_unit->rotateDiffuser(false);
    settleWorld();
    return m_unit;
}

void TestDisplayPatchLoop::luminanceReadingGoesToTheController_data()
{
    QTest::addColumn<bool>("spectral");
    QTest::newRow("colorimeter XYZ") << false;
    QTest::newRow("spectrum only") << true;
}

void TestDisplayPatchLoop::luminanceReadingGoesToTheController()
{
    QFETCH(bool, spectral);
    DisplayMeasurementInfo measurements;
    DisplayProfileOptionsInfo options;
    DisplayMeasureTestPatchesModel model(&options, &measurements);
    markProfilingReported(model);
    model.setState(DisplayMeasureTestPatchesModel::PreCalStatus_UniformitySetLuminance);
    KcCT::MeasuredColorValue value(KcCT::kIlluminationEmissive, nullptr);
    if (spectral) {
        Reading reading("SpotEmission");
        reading.add("Spectral", QVector<double>(36, 0.5), nullptr, "380", "730");
        QVERIFY(value.setFromMeasurement(reading.measurement()));
    } else {
        value.addColorValue(new KcCT::XYZColorValue(30.0, 40.0, 50.0));
    }
    QCOMPARE(model.processMeasurement(value),
             int(DisplayMeasureTestPatchesModel::PreCalStatus_UniformitySetLuminance));
    QCOMPARE(m_displays.readings.size(), 1);
    const QVector<double> yxy = m_displays.readings.first();
    QCOMPARE(yxy.size(), 3);
    if (spectral) {
        // A flat spectrum of emitted light lies near the equal-energy point.
        QVERIFY(yxy.at(0) > 0.0);
        QVERIFY2(std::abs(yxy.at(1) - 1.0 / 3.0) < 0.01 && std::abs(yxy.at(2) - 1.0 / 3.0) < 0.01,
                 qPrintable(QStringLiteral("%1 %2").arg(yxy.at(1)).arg(yxy.at(2))));
    } else {
        QCOMPARE(yxy.at(0), 40.0);
        QVERIFY(std::abs(yxy.at(1) - 0.25) < 1e-9);
        QVERIFY(std::abs(yxy.at(2) - 40.0 / 120.0) < 1e-9);
    }
}

void TestDisplayPatchLoop::finishedRunLetsTheControllerFinish()
{
    plug();
    CorvaneDevice::DeviceController* lumetto = CorvaneDevice::DeviceController::controllerForName("Vistrel3");
    QVERIFY(lumetto);
    WhiteAndBlackRun run;
    QTRY_COMPARE(run.model.state(), int(DisplayMeasureTestPatchesModel::PreCalStatus_MeasureWhite));
    deliver(run.page, lumetto, {114.0, 120.0, 130.0});
    QCOMPARE(run.model.state(), int(DisplayMeasureTestPatchesModel::PreCalStatus_MeasureBlack));
    QCOMPARE(m_displays.finished, 0);
    deliver(run.page, lumetto, {0.2, 0.2, 0.3});
    QCOMPARE(run.done.size(), 1);
    QCOMPARE(run.done.first().first().toBool(), true);
    QCOMPARE(m_displays.finished, 1);
    settleWorld();
}

void TestDisplayPatchLoop::verifyingFlashesTheColorimeterOnce()
{
    LumettoUnit* unit = plug();
    CorvaneDevice::DeviceController* lumetto = CorvaneDevice::DeviceController::controllerForName("Vistrel3");
    QVERIFY(lumetto);
    ProfileRun run;
    DisplayMeasureTestPatchesModel& model = run.model;
    DisplayMeasureTestPatchesView page(&model, nullptr, "Vistrel3");
    page.startPage();
    QStringList before;
    for (int guard = 0; guard < 2000 && !model.profileThread(); ++guard) {
        settleWorld();
        before = unit->receivedCommands();
        deliver(page, lumetto, displayXyz(model.currentTargetColor()));
    }
    QVERIFY(model.profileThread());
    settleWorld();
    const QStringList after = unit->receivedCommands().mid(before.size());
    // Every reading is preceded by one flash; the verification adds one without a reading.
    QVERIFY2(count(after, QStringLiteral("SetLed")) == count(after, QStringLiteral("Measure")) + 1,
             qPrintable(after.join(QLatin1Char(' '))));
    QTRY_VERIFY_WITH_TIMEOUT(model.profilingFinished(), 120000);
    settleWorld();
}

// The uniformity colours are shown through the monitor's own scaling; when the last one is read the
// monitor is asked to switch that scaling off again (without a monitor behind the calibration library
// the request fails and says so in the log).
void TestDisplayPatchLoop::uniformityPassEndsWithTheMonitorScalingOff()
{
    plug();
    CorvaneDevice::DeviceController* lumetto = CorvaneDevice::DeviceController::controllerForName("Vistrel3");
    QVERIFY(lumetto);
    ProfileRun run;
    DisplayMeasureTestPatchesModel& model = run.model;
    model.setMeasureUniformity(true);
    DisplayMeasureTestPatchesView page(&model, nullptr, "Vistrel3");
    QSignalSpy uniformityDone(&page, &DisplayMeasureTestPatchesView::sgGetUniformityMeasurements);
    const QByteArray switchedOff("setUniformity(0) failed.");
    const int before = displayLogCount(switchedOff);
    page.startPage();
    for (int guard = 0; guard < 4000 && uniformityDone.isEmpty(); ++guard) {
        settleWorld();
        deliver(page, lumetto, displayXyz(model.currentTargetColor()));
    }
    QCOMPARE(uniformityDone.size(), 1);
    QCOMPARE(model.uniformityPhase(), 2);
    QCOMPARE(displayLogCount(switchedOff), before + 1);
    QTRY_VERIFY_WITH_TIMEOUT(model.profilingFinished(), 120000);
    settleWorld();
}

// A reading that arrives while the loop has no patch to give it to is refused, not stored.
void TestDisplayPatchLoop::readingWithoutATargetIsRefused()
{
    DisplayMeasurementInfo measurements;
    DisplayProfileOptionsInfo options;
    DisplayMeasureTestPatchesModel model(&options, &measurements);
    model.setState(DisplayMeasureTestPatchesModel::PreCalStatus_MeasurePatch);
    KcCT::MeasuredColorValue value(KcCT::kIlluminationEmissive, nullptr);
    value.addColorValue(new KcCT::XYZColorValue(30.0, 40.0, 50.0));
    QCOMPARE(model.processMeasurement(value),
             int(DisplayMeasureTestPatchesModel::PreCalStatus_SetTargetError));
    QVERIFY(model.currentPatches().isEmpty());
}

QTEST_MAIN(TestDisplayPatchLoop)
#include "tst_display_patch_loop.moc"
