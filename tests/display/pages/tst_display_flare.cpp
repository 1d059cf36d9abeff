// The flare run: five readings stored and a sixth that hands them to the engine with the room's
// illuminance; readings or hand-overs that fail keep the page open; and the spectrophotometer's
// flare page measuring the simulated screen from Next to the next page.
#include "display/pages/DisplayAmbientPageModel.h"
#include "display/pages/DisplayFlarePageModel.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "display/pages/OculanDisplayAmbientPageView.h"
#include "display/pages/OculanDisplayFlarePageView.h"
#include "display/pages/OculanDisplayMeasurementBase.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "support/DeviceReading.h"
#include "support/TemporaryHome.h"

#include "CorvaneSim.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/SpectralColorValue.h"
#include "colour/XYZColorValue.h"
#include "devices/DeviceCenter.h"
#include "devices/OculanDeviceController.h"
#include "logging/Logger.h"
#include "services/TintorraCustomization.h"
#include "workflow/WorkflowModel.h"

#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

using CorvaneSim::World;

namespace {

// Turns on support for the spectrophotometer, which the page tests at the end of this class work
// with.
class SpectrophotometerEdition : public TintorraCustomization
{
public:
    bool supportsOculan() const override { return true; }
};

// Alternates between simulator and Qt event queue, because work done on one side can queue more on
// the other. The six rounds are a fixed limit, not a test for idleness.
void settle()
{
    for (int i = 0; i < 6; ++i) {
        World::instance().settle();
        QCoreApplication::processEvents();
    }
}

// Counts over the whole log file, which may already hold the line from earlier. Callers therefore
// compare a count taken before with one taken after. A file that cannot be opened counts as 0.
int displayLogCount(const QByteArray& line)
{
    QFile file(loggerForFile(Customization::displayLogFileName())->filePath());
    file.open(QIODevice::ReadOnly);
    return int(file.readAll().count(line));
}

// Y is the given luminance, and X and Z follow in fixed proportion: 0.2 gives 0.19, 0.2 and 0.216.
// There is no spectrum, so such a reading cannot supply an illuminance.
KcCT::MeasuredColorValue xyzReading(double Y)
{
    KcCT::MeasuredColorValue value(5, nullptr);
    value.addColorValue(new KcCT::XYZColorValue(0.95 * Y, Y, 1.08 * Y));
    return value;
}

// A flat emission spectrum, scaled.
KcCT::MeasuredColorValue spectralReading(double level)
{
    KcCT::MeasuredColorValue value(5, nullptr);
    value.addColorValue(new KcCT::SpectralColorValue(QVector<double>(36, level), 0));
    return value;
}

// A calibrated spectrophotometer, plugged in, its black taken and ready to measure.
CorvaneSim::OculanUnit* plugReadyUnit(CorvaneDevice::OculanDeviceController* controller,
                                      const QString& revision)
{
    CorvaneSim::PlugOptions options;
    options.calibrated = true;
    // The cast relies on the name "Oculan" yielding an OculanUnit. The caller unplugs the returned
    // unit when done.
    auto* unit =
        static_cast<CorvaneSim::OculanUnit*>(World::instance().plug(QStringLiteral("Oculan"), options));
    // An empty revision leaves the unit with the one it was plugged in with.
    if (!revision.isEmpty())
        unit->setRevision(revision);
    // The plugging has to reach the controller before black can be calibrated, and the black
    // calibration has to finish before advance(); hence a settling after each.
    settle();
    controller->calibrateBlack();
    settle();
    controller->advance();
    controller->requestCalibration(false);
    settle();
    return unit;
}

} // namespace

class TestDisplayFlare : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void runStoresFiveAndHandsOverOnTheSixth();
    void sixthReadingGivesTheIlluminance();
    void readingWithoutColourKeepsTheRun_data();
    void readingWithoutColourKeepsTheRun();
    void refusedHandOverStartsTheRunAgain();
    void resetStartsFromZero();
    void oculanPageMeasuresTheScreen();
    void ambientPageKeepsTheRoomLight();

private:
    TemporaryHome m_home;
    DisplayProfileOptionsInfo* m_options = nullptr;
    // Shared by all tests and emptied in init(), so that a flare stored by one test is not taken
    // for the result of the next.
    DisplayMeasurementInfo m_measurements;
};

void TestDisplayFlare::initTestCase()
{
    // QSignalSpy keeps arguments as QVariant, so the page action's type has to be registered
    // before sgChangePage is recorded.
    qRegisterMetaType<ePageAction>();
    // Installed ahead of the options and the device centre, so that both are first obtained with
    // this edition in place.
    Customization::setInstance(new SpectrophotometerEdition);
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    m_options = DisplayProfileOptionsInfo::getInstance();
    World::instance().setTimeScale(0);
    DisplayPageClock::setScale(0);
    CorvaneDevice::DeviceCenter::distributedCenter();
}

void TestDisplayFlare::init()
{
    m_measurements.deleteAllMeasurements();
    // Tests change this shared option: one sets it to -1, another replaces it by a measured value.
    // Starting from 250 gives the hand-over a known illuminance.
    m_options->setAmbient(250);
}

void TestDisplayFlare::runStoresFiveAndHandsOverOnTheSixth()
{
    DisplayFlarePageModel model(m_options, &m_measurements);
    QSignalSpy progress(&model, &DisplayFlarePageModel::sgMeasureInProgress);
    QSignalSpy completed(&model, &DisplayFlarePageModel::sgFlareMeasurementCompleted);
    for (int i = 0; i < 5; ++i) {
        KcCT::MeasuredColorValue value = xyzReading(0.2 + i * 0.01);
        QVERIFY(model.processMeasurement(&value));
        // The signal carries the zero-based index of the reading just taken and the total, so the
        // fifth reading reports 4 of 5.
        QCOMPARE(progress.last(), QVariantList({i, 5}));
    }
    // Up to here the five readings are held by the model alone; the measurement records receive
    // them at the hand-over.
    QVERIFY(m_measurements.flareMeasurements().isEmpty());
    // A luminance far from the others, so that it would be noticed if it were stored as a flare
    // reading.
    KcCT::MeasuredColorValue sixth = xyzReading(9.0);
    // False means that no further reading is wanted, after success as after failure; failed()
    // tells the two apart.
    QVERIFY(!model.processMeasurement(&sixth));
    QCOMPARE(completed.count(), 1);
    QVERIFY(completed.first().first().toBool());
    QVERIFY(!model.failed());
    QCOMPARE(model.count(), 0);
    const QVector<KcCT::MeasuredColorValue*>& stored = m_measurements.flareMeasurements();
    QCOMPARE(stored.size(), 5);
    // The sixth reading only closes the run.
    KcCT::ColorValue* xyz = nullptr;
    QVERIFY(stored.last()->getColorValue(0, xyz));
    // The fifth reading was made with 0.2 + 4 * 0.01 = 0.24. A last value of 9.0 would mean that
    // the closing reading had been stored.
    QCOMPARE(xyz->coordinates().value(1), 0.24);
}

void TestDisplayFlare::sixthReadingGivesTheIlluminance()
{
    DisplayFlarePageModel model(m_options, &m_measurements);
    for (int i = 0; i < 5; ++i) {
        KcCT::MeasuredColorValue value = spectralReading(0.001);
        QVERIFY(model.processMeasurement(&value));
    }
    // Its level differs from the 0.001 of the five stored readings, so that an illuminance taken
    // from one of those can be told from the right one.
    KcCT::MeasuredColorValue sixth = spectralReading(0.004);
    KcCT::ColorValue* spectrum = nullptr;
    QVERIFY(sixth.getColorValue(12, spectrum));
    const double lux = static_cast<KcCT::SpectralColorValue*>(spectrum)->lux();
    QVERIFY(lux > 0);
    QVERIFY(!model.processMeasurement(&sixth));
    // The 250 set by init() has given way to the illuminance of the closing spectrum.
    QCOMPARE(m_options->ambient(), lux);
    QCOMPARE(m_measurements.flareMeasurements().size(), 5);
}

void TestDisplayFlare::readingWithoutColourKeepsTheRun_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("first reading") << 0;
    QTest::newRow("third reading") << 2;
    // With five readings held, the unusable one arrives where the hand-over would take place. It
    // must neither trigger that nor cost the five.
    QTest::newRow("closing reading") << 5;
}

// A reading with neither XYZ nor a spectrum is no flare; the run waits for a usable one.
void TestDisplayFlare::readingWithoutColourKeepsTheRun()
{
    QFETCH(int, stored);
    DisplayFlarePageModel model(m_options, &m_measurements);
    for (int i = 0; i < stored; ++i) {
        KcCT::MeasuredColorValue value = xyzReading(0.3);
        QVERIFY(model.processMeasurement(&value));
    }
    KcCT::MeasuredColorValue lab(5, nullptr);
    lab.addColorValue(new KcCT::LabColorValue(50, 0, 0));
    QSignalSpy completed(&model, &DisplayFlarePageModel::sgFlareMeasurementCompleted);
    QVERIFY(!model.processMeasurement(&lab));
    QVERIFY(model.failed());
    QVERIFY(!model.errorText().isEmpty());
    // The count is unchanged, so the next usable reading continues the run from here.
    QCOMPARE(model.count(), stored);
    QCOMPARE(completed.count(), 0);
    QVERIFY(m_measurements.flareMeasurements().isEmpty());
}

// Without a known room illuminance the engine takes no flare; nothing is stored as if it had.
void TestDisplayFlare::refusedHandOverStartsTheRunAgain()
{
    // The readings below carry XYZ and no spectrum, so the sixth cannot replace this -1 as it does
    // in sixthReadingGivesTheIlluminance().
    m_options->setAmbient(-1);
    DisplayFlarePageModel model(m_options, &m_measurements);
    for (int i = 0; i < 5; ++i) {
        KcCT::MeasuredColorValue value = xyzReading(0.3);
        QVERIFY(model.processMeasurement(&value));
    }
    QSignalSpy completed(&model, &DisplayFlarePageModel::sgFlareMeasurementCompleted);
    KcCT::MeasuredColorValue sixth = xyzReading(0.3);
    QVERIFY(!model.processMeasurement(&sixth));
    QCOMPARE(completed.count(), 1);
    // The run did end, so completion is signalled, but with false.
    QVERIFY(!completed.first().first().toBool());
    QVERIFY(model.failed());
    // Unlike an unusable reading, which keeps the count, a refused hand-over discards the five,
    // and measuring starts over.
    QCOMPARE(model.count(), 0);
    QVERIFY(m_measurements.flareMeasurements().isEmpty());
}

void TestDisplayFlare::resetStartsFromZero()
{
    DisplayFlarePageModel model(m_options, &m_measurements);
    for (int i = 0; i < 3; ++i) {
        KcCT::MeasuredColorValue value = xyzReading(0.3);
        model.processMeasurement(&value);
    }
    model.reset();
    QCOMPARE(model.count(), 0);
    QSignalSpy progress(&model, &DisplayFlarePageModel::sgMeasureInProgress);
    KcCT::MeasuredColorValue value = xyzReading(0.3);
    QVERIFY(model.processMeasurement(&value));
    // The index is 0 again; without the reset this fourth reading would have reported 3.
    QCOMPARE(progress.first(), QVariantList({0, 5}));
}

// Next asks the unit for spot emission first; once there, one press takes the whole run.
void TestDisplayFlare::oculanPageMeasuresTheScreen()
{
    World::instance().reset(3);
    // The simulated screen is black at every point, whatever the page displays.
    World::instance().setScreenSource([](int, QPoint) { return QColor(Qt::black); });
    CorvaneDevice::OculanDeviceController* controller = OculanDisplayMeasurementBase::oculanController();
    QVERIFY(controller);
    CorvaneSim::OculanUnit* unit = plugReadyUnit(controller, QStringLiteral("E"));

    DisplayFlarePageModel model(m_options, &m_measurements);
    OculanDisplayFlarePageView page(&model, nullptr, "Oculan");
    // The page lives on this test's stack, so it has to be removed from the listeners before the
    // test returns.
    controller->addListener(&page);
    settle();
    QSignalSpy changes(&page, &BaseDeviceView::sgChangePage);
    page.startPage();
    settle();
    // The mode is already there after startPage() and settling, before Next is pressed.
    QCOMPARE(controller->mode(), std::string("SingleEmission"));

    emit page.indicatorWindow()->sgNextPageClicked();
    // Keeps the event loop running while the run proceeds, for at most 20 seconds. No second press
    // is sent, so the page has to request the remaining readings itself.
    QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 1, 20000);
    QCOMPARE(changes.first().first().value<ePageAction>(), NextPage);
    QCOMPARE(m_measurements.flareMeasurements().size(), 5);
    QCOMPARE(page.progressBar()->value(), 5);
    controller->removeListener(&page);
    unit->unplug();
    settle();
}

// The ambient-light page: the unit is asked for its ambient head, Next stays off until it is there,
// and one reading puts the room's illuminance into the options; a reading without one keeps the
// earlier value.
void TestDisplayFlare::ambientPageKeepsTheRoomLight()
{
    DisplayAmbientPageModel model(m_options);
    // XYZ alone says nothing about the room's illuminance, so the model refuses the reading and
    // the 250 from init() stays.
    KcCT::MeasuredColorValue dark = xyzReading(0.2);
    QVERIFY(!model.processMeasurement(&dark));
    QCOMPARE(m_options->ambient(), 250.0);

    World::instance().reset(3);
    World::instance().room().setIlluminance(400);
    CorvaneDevice::OculanDeviceController* controller = OculanDisplayMeasurementBase::oculanController();
    QVERIFY(controller);
    CorvaneSim::OculanUnit* unit = plugReadyUnit(controller, QString());
    OculanDisplayAmbientPageView page(&model, "Oculan");
    controller->addListener(&page);
    QSignalSpy changes(&page, &BaseDeviceView::sgChangePage);
    page.startPage();
    settle();
    QCOMPARE(controller->mode(), std::string(KcStringGetCString(kKcDeviceModeSpotAmbientLight)));
    emit page.indicatorWindow()->sgNextPageClicked();
    QTRY_COMPARE_WITH_TIMEOUT(changes.count(), 1, 20000);
    QCOMPARE(changes.first().first().value<ePageAction>(), NextPage);
    // The result is a simulated measurement, so it may lie up to 10 percent from the 400 set for
    // the room. It is also well away from the earlier 250.
    QVERIFY(qAbs(m_options->ambient() - 400) < 40);

    // A reading with neither an illuminance nor a spectrum leaves the room light as it was, says so
    // in the log, and keeps the page.
    const double kept = m_options->ambient();
    // Has to match the logged text letter for letter, odd wording included.
    const QByteArray noLux("Data measurement data not contain any LUX data");
    const int logged = displayLogCount(noLux);
    // The page has already gone on to the next one, so it is started again before Next can begin
    // another measurement.
    page.startPage();
    emit page.indicatorWindow()->sgNextPageClicked();
    Reading colorimeter("SpotAmbientLight");
    colorimeter.add("XYZ", {30, 32, 35});
    // Handed straight to the page before settle() runs, so the checks below see the effect of this
    // reading.
    page.deviceControllerDidReceiveMeasurement(controller, {colorimeter.measurement()});
    // Still the single change from the successful measurement above.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(m_options->ambient(), kept);
    QCOMPARE(displayLogCount(noLux), logged + 1);
    settle();
    // Removed while the page still exists, so that the unplugging below is not reported to it.
    controller->removeListener(&page);
    page.hidePage();
    unit->unplug();
    settle();
}

QTEST_MAIN(TestDisplayFlare)
#include "tst_display_flare.moc"
