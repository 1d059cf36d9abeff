// Calibration runs against the simulated monitor behind the bridge.
#include "CalibraneTestKit.h"
#include "CalibrationState.h"
#include "DisplayColorSpace.h"
#include "Logger.h"
#include "LoopbackConnection.h"
#include "Pause.h"
#include "SimDisplayController.h"
#include "TI3410DisplayConnection.h"

#include <QtTest>

#include <memory>

using namespace calibrane;

// The controller calibrates on its own thread, while the observer answers and reports completions
// through this thread's event loop. Tests that expect an answer must keep that loop turning while
// they wait, which the QTRY macros do.
class TestCalibraneRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullCalibrationReachesTheTarget();
    void luminanceBisectionVisitsLevels_data();
    void luminanceBisectionVisitsLevels();
    void contrastSearchVisitsLevels();
    void cancelDuringMeasurementReportsOnce();
    void watchdogCancelsASilentRun();
    void endingTheControllerStopsItsRunFirst();
    void runWithoutObserverOrOperation_data();
    void runWithoutObserverOrOperation();
    void sendCalibrationRestoresTheStoredState();
    void verifiedSendsCompareTheSentValue();
    void presetRefreshSendsTheOtherSlotFirst();
    void loopbackShowsCommands();
    void bridgeScanAndMissingLibrary();
    void facadeForwardsToTheCurrentDisplay();

private:
    // Starts the given operation directly on the calibration thread and tells whether it ended in
    // time.
    bool runToEnd(int operation);

    std::unique_ptr<SimDisplayController, DisplayController::Deleter> m_controller;
    std::unique_ptr<ScriptedObserver> m_observer;
    MessageRecorder m_log;
};

void TestCalibraneRun::initTestCase()
{
    // Scales the pauses between display commands down to nothing, since the simulated monitor
    // needs no time to settle.
    Pause::setScale(0);
    Logger::instance()->attach(&m_log);
}

void TestCalibraneRun::init()
{
    // The simulated monitor is shared by all tests, so its controls and panel go back to their
    // defaults before a controller is opened on it.
    vorqsim::ddcMonitor().setControls({});
    vorqsim::ddcMonitor().setPanel({});
    m_log.lines.clear();
    m_log.statuses.clear();
    m_controller.reset(new SimDisplayController(BRIDGE_DIR));
    QVERIFY(m_controller->openDisplay(0));
    m_observer = std::make_unique<ScriptedObserver>();
    QVERIFY(m_controller->attachMeasureObserver(m_observer.get()));
}

void TestCalibraneRun::cleanup()
{
    // The test that destroys its controller itself leaves a null pointer here.
    if (m_controller) {
        // The thread may still be using the observer, so it must have ended before the observer is
        // detached.
        m_controller->thread().wait();
        m_controller->detachMeasureObserver();
    }
    // The controller goes before the observer it was attached to. The members' own order of
    // destruction would be the reverse.
    m_controller.reset();
    m_observer.reset();
}

bool TestCalibraneRun::runToEnd(int operation)
{
    m_controller->thread().setOperation(operation);
    m_controller->thread().start();
    // wait() blocks this thread, so nothing it should answer is delivered meanwhile. That suits
    // runs which end by themselves. A run that asks for measurements would sit here until the
    // limit.
    const bool ended = m_controller->thread().wait(120000);
    // Delivers what the ended run had queued for this thread, so that its completion can be seen
    // by the caller.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    return ended;
}

void TestCalibraneRun::fullCalibrationReachesTheTarget()
{
    DisplayController& c = *m_controller;
    QVERIFY(c.setColorSpace(ZevedOreibrator::CS_SRGB));
    QVERIFY(c.setWhitePointIlluminant(ZevedOreibrator::ILLUMINANT_D65));
    QVERIFY(c.setGammaSrgb());
    c.setLuminanceAffectsCalibration(true);
    QVERIFY(c.start());
    // Both conditions are needed: the completion can arrive while the thread is still finishing,
    // and the thread can finish before the completion is delivered.
    QTRY_VERIFY_WITH_TIMEOUT(m_observer->completions.size() == 1 && c.thread().isFinished(), 120000);
    QCoreApplication::processEvents();

    QCOMPARE(m_observer->completions, QVector<int>{1});
    // The calibration steps in the order in which they were reported. Adding, removing or moving a
    // step in a full run changes this list.
    const QVector<int> expected{12, 13, 14, 1, 0, 2, 0, 3, 4, 5, 6, 7, 8, 0};
    QCOMPARE(m_log.steps(), expected);
    QVERIFY(!c.isMonitorEnabled());

    // Measured on the monitor itself and not read from the stored state, so it proves that the
    // correction was sent and applied. The goal is the sRGB default of 120 cd/m2.
    const std::array<double, 3> white = vorqsim::ddcMonitor().measure(255, 255, 255);
    QVERIFY2(std::fabs(white[0] - 120.0) < 6.0, qPrintable(QString::number(white[0])));
    QVERIFY2(std::fabs(white[1] - 0.3127) < 0.004, qPrintable(QString::number(white[1])));
    QVERIFY2(std::fabs(white[2] - 0.3290) < 0.004, qPrintable(QString::number(white[2])));
    // The tone curve follows sRGB: mid grey gives about a fifth of white.
    const std::array<double, 3> grey = vorqsim::ddcMonitor().measure(128, 128, 128);
    // From the sRGB formula: 128 / 255 = 0.502, and ((0.502 + 0.055) / 1.055) ^ 2.4 is about
    // 0.2158. Dividing by white takes the reached luminance out of the check.
    QVERIFY2(std::fabs(grey[0] / white[0] - 0.2158) < 0.02, qPrintable(QString::number(grey[0] / white[0])));

    std::vector<double> matrix;
    QVERIFY(c.stateColorMatrix(matrix));
    Lut_t lut;
    QVERIFY(c.stateLut(5, lut));
    QCOMPARE(int(lut.size()), 1024);
    // The contrast found lies just below the level where the panel clips.
    double contrast = 0;
    QVERIFY(c.stateContrast(contrast));
    // The stored contrast and the one set on the monitor must agree, or a later restore would
    // bring back another picture.
    QCOMPARE(int(contrast), vorqsim::ddcMonitor().controls().contrast);
    QVERIFY(contrast >= 60 && contrast < 70);
    // The run locks the on-screen controls while it works and must release them at its end.
    QVERIFY(!vorqsim::ddcMonitor().controls().osdLocked);
}

// At brightness 1 the monitor still gives 220 * 0.208 = 45.8 cd/m2, so a target of 10 can't be
// met. The search halves and rounds up, 25 to 13 and 13 to 7, until 1 comes a second time and ends
// it.
void TestCalibraneRun::luminanceBisectionVisitsLevels_data()
{
    QTest::addColumn<double>("target");
    QTest::addColumn<QVector<int>>("levels");
    QTest::addColumn<QString>("outcome");
    // The monitor's white: 220 * (0.2 + 0.8 b / 100) cd/m2 at the clip contrast.
    QTest::newRow("too bright at every level")
        << 10.0 << QVector<int>{100, 50, 25, 13, 7, 4, 2, 1, 1}
        << "[LUMINANCE] Warning: Target luminance was not achieved with desired accuracy.";
    // Full brightness gives 220 cd/m2. When that is too little, no lower level can help, so the
    // search stops after one measurement.
    QTest::newRow("too dim at full brightness")
        << 400.0 << QVector<int>{100}
        << "[LUMINANCE] Maximum brightness could not achieve desired luminance.";
    // 220 is within tolerance of 219.5, so the first level is accepted.
    QTest::newRow("reached at full brightness")
        << 219.5 << QVector<int>{100} << "[LUMINANCE] Luminance achieved is within tolerance.";
}

void TestCalibraneRun::luminanceBisectionVisitsLevels()
{
    QFETCH(double, target);
    QFETCH(QVector<int>, levels);
    QFETCH(QString, outcome);
    vorqsim::DdcControls controls;
    // The luminance formula of the rows holds at this contrast, so it is set before the run
    // measures anything.
    controls.contrast = 70;
    vorqsim::ddcMonitor().setControls(controls);
    QVERIFY(m_controller->setColorSpace(ZevedOreibrator::CS_SRGB));
    QVERIFY(m_controller->startLuminanceCalibration(target));
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->thread().isFinished() && !m_observer->completions.isEmpty(),
                             60000);
    QCOMPARE(m_observer->brightness, levels);
    QVERIFY2(m_log.contains(outcome), qPrintable(m_log.lines.join('\n')));
    double achieved = 0;
    // The luminance reached is available even when the target was missed.
    QVERIFY(m_controller->thread().achievedLuminance(achieved));
    double stored = -1;
    QVERIFY(m_controller->stateBrightness(stored));
    // Brightness is stored only by a search that met its target. After the other two outcomes the
    // state still holds 0.
    QCOMPARE(stored, outcome.contains("within tolerance") ? 100.0 : 0.0);
}

void TestCalibraneRun::contrastSearchVisitsLevels()
{
    // A white that dims below level 70 and stays clipped above it.
    m_observer->answer = [](const CVAL::RgbColorValue&) {
        // The answer depends on the contrast set on the monitor and ignores the colour asked for,
        // so white, red, green and blue must all lead to the same level.
        const int level = vorqsim::ddcMonitor().controls().contrast;
        const double factor = level >= 70 ? 1.0 : std::pow(level / 70.0, 2);
        return std::array<double, 3>{100.0 * factor, 0.3127, 0.329};
    };
    QVERIFY(m_controller->contrastCalibration());
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->thread().isFinished() && !m_observer->completions.isEmpty(),
                             60000);
    // Starting from 100, the search narrows in on the edge: 69 still dims, at 69 squared over 70
    // squared = 0.97, while 70 is already clipped. The result is the level below the clipped one,
    // 69. Three pairs of 100 and 69 follow, matching the three channel results.
    const QVector<int> expected{100, 100, 49, 75, 61, 69, 73, 70, 69, 100, 69, 100, 69, 100, 69};
    QCOMPARE(m_observer->contrast, expected);
    QVERIFY(m_log.contains("[CONTRAST] Contrast results: w=69, r=69, g=69, b=69. Setting contrast=69."));
    double stored = 0;
    QVERIFY(m_controller->stateContrast(stored));
    QCOMPARE(stored, 69.0);
    QCOMPARE(m_observer->completions, QVector<int>{1});
}

void TestCalibraneRun::cancelDuringMeasurementReportsOnce()
{
    DisplayController& c = *m_controller;
    QVERIFY(c.setColorSpace(ZevedOreibrator::CS_SRGB));
    QVERIFY(c.setWhitePointNative());
    QVERIFY(c.setGammaSrgb());
    // Leaves brightness and contrast as they are, so the measurements begin with the ones whose
    // failure is checked below.
    c.setConstantBrightness(true);
    c.setUsingContrastAdjustment(false);
    // Requests are counted from 0, so cancelling at 3 happens on the fourth one, and the count
    // ends at 4.
    m_observer->cancelAt = 3;
    m_observer->cancelCode = 77;
    QVERIFY(c.start());
    QTRY_VERIFY_WITH_TIMEOUT(c.thread().isFinished() && !m_observer->completions.isEmpty(), 60000);
    // Leaves time for a second completion to arrive, which the exact comparison below would then
    // catch.
    QTest::qWait(20);
    // The code given by the one who cancelled is what gets reported. The failure it causes inside
    // the run, code 12, is merely logged.
    QCOMPARE(m_observer->completions, QVector<int>{77});
    QCOMPARE(m_log.count("Thread Canceled."), 1);
    QVERIFY(m_log.contains("Error measuring primary."));
    QCOMPARE(m_log.count("Calibration exception, IMeasureObserver code = 12."), 1);
    QCOMPARE(m_observer->requests, 4);
    // A cancelled run must also give the on-screen controls back.
    QVERIFY(!vorqsim::ddcMonitor().controls().osdLocked);
}

void TestCalibraneRun::watchdogCancelsASilentRun()
{
    // Shortened before the start, so that the missing answer is noticed after 50 ms.
    m_controller->monitorTimer()->setInterval(50);
    // The very first request gets no answer, and nothing but the timer can end the run.
    m_observer->silentAt = 0;
    QVERIFY(m_controller->contrastCalibration());
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->thread().isFinished() && !m_observer->completions.isEmpty(),
                             10000);
    QTest::qWait(100);
    QVERIFY2(m_observer->completions == QVector<int>{34}, qPrintable(m_log.lines.join('\n')));
    QCOMPARE(m_log.count("Thread Canceled."), 1);
    QVERIFY(m_log.contains("DisplayController::onMonitorTimeout()"));
    // The watch is off again once the run is over, or it would fire on an idle controller.
    QVERIFY(!m_controller->isMonitorEnabled());
}

// The run waits for a measurement that never comes when its controller ends:
// the run is stopped and finishes through the whole controller.
void TestCalibraneRun::endingTheControllerStopsItsRunFirst()
{
    // Lives outside the controller, because it is read after the controller has been destroyed.
    int finishedRuns = 0;
    m_controller->finishedRuns = &finishedRuns;
    // Ten minutes, far beyond this test, so the watchdog can't be what ends the run.
    m_controller->monitorTimer()->setInterval(600000);
    m_observer->silentAt = 1;
    QVERIFY(m_controller->contrastCalibration());
    // The second request, number 1, is the one left unanswered. Seeing it means that the run is
    // waiting at the moment the controller goes.
    QTRY_COMPARE_WITH_TIMEOUT(m_observer->requests, 2, 10000);
    m_controller.reset();
    // The hook is virtual. Were the thread stopped as late as the base class destructor, the call
    // would no longer reach the SimDisplayController version and the count would stay 0.
    QCOMPARE(finishedRuns, 1);
}

void TestCalibraneRun::runWithoutObserverOrOperation_data()
{
    QTest::addColumn<bool>("observer");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("line");
    QTest::newRow("no observer") << false << 1 << 2 << "No measurement observers.";
    QTest::newRow("operation 5") << true << 5 << 28 << "Undefined thread operation 5.";
}

void TestCalibraneRun::runWithoutObserverOrOperation()
{
    QFETCH(bool, observer);
    QFETCH(int, operation);
    QFETCH(int, code);
    QFETCH(QString, line);
    QVector<int> codes;
    // Listens to the thread directly, since one of the rows has no observer that could record the
    // completion.
    connect(&m_controller->thread(), &CalibrateThread::sgComplete, this, [&](int c) { codes << c; });
    if (!observer) {
        m_controller->detachMeasureObserver();
    }
    QVERIFY(runToEnd(operation));
    QTRY_COMPARE(codes, QVector<int>{code});
    QVERIFY(m_log.contains(line));
}

void TestCalibraneRun::sendCalibrationRestoresTheStoredState()
{
    DisplayController& c = *m_controller;
    QVERIFY(c.setColorSpace(ZevedOreibrator::CS_SRGB));
    QVERIFY(c.stateSetBrightness(40));
    QVERIFY(c.stateSetContrast(60));
    std::vector<double> matrix{0.9, 0.05, 0, 0, 1, 0, 0, 0.1, 0.8};
    QVERIFY(c.stateSetColorMatrix(matrix));
    Lut_t ramp(1024);
    for (int i = 0; i < 1024; ++i) {
        // Entries climb by 64 up to 1023 * 64 = 65472, which still fits without wrapping.
        ramp[std::size_t(i)] = static_cast<unsigned short>(i * 64);
    }
    for (int which = 0; which < 6; ++which) {
        QVERIFY(c.stateSetLut(which, ramp));
    }
    QVERIFY(c.startSendCalibration());
    QTRY_VERIFY_WITH_TIMEOUT(c.thread().isFinished() && !m_observer->completions.isEmpty(), 60000);
    QCOMPARE(m_observer->completions, QVector<int>{1});
    const vorqsim::DdcControls controls = vorqsim::ddcMonitor().controls();
    // Brightness and contrast must reach the monitor exactly as stored. Nothing is searched for in
    // this kind of run.
    QCOMPARE(controls.brightness, 40);
    QCOMPARE(controls.contrast, 60);
    QVERIFY(controls.pipelineApplied);
    QCOMPARE(m_log.steps(), (QVector<int>{12, 13, 14, 2, 1, 7, 6, 8, 15, 0}));

    // A state whose matrix was never stored fails at the matrix, once.
    m_observer->completions.clear();
    // Replaces the state by a new one that has a colour space but no matrix. Reading a matrix that
    // was not stored fails, and the run ends with that error.
    c.deleteCalibrationState();
    QVERIFY(c.createCalibrationState());
    QVERIFY(c.setColorSpace(ZevedOreibrator::CS_SRGB));
    QVERIFY(c.startSendCalibration());
    QTRY_VERIFY_WITH_TIMEOUT(c.thread().isFinished() && !m_observer->completions.isEmpty(), 60000);
    QTest::qWait(20);
    QCOMPARE(m_observer->completions, QVector<int>{18});
}

void TestCalibraneRun::verifiedSendsCompareTheSentValue()
{
    // A fractional level goes to the monitor whole; its answer is checked against what was sent.
    QVERIFY(m_controller->setBacklight(62.7));
    // The fraction is cut off, 62.7 to 62. Checking the answer against 62.7 would fail each time.
    QCOMPARE(vorqsim::ddcMonitor().controls().brightness, 62);
    double read = 0;
    QVERIFY(m_controller->getBacklight(read));
    QCOMPARE(read, 62.0);
    // The monitor answers 25 for lower contrasts.
    QVERIFY(m_controller->setContrast(20));
    // The call still succeeds although 25 comes back for 20, so the check has to allow for the
    // monitor's lower limit.
    QCOMPARE(vorqsim::ddcMonitor().controls().contrast, 25);
    // A monitor that refuses every packet: seven attempts, then false.
    vorqsim::ddcMonitor().setChannelEnabled(false);
    m_log.lines.clear();
    QVERIFY(!m_controller->setBacklight(30));
    // The first attempt logs no retry, so seven attempts leave six of these lines.
    QCOMPARE(m_log.count("sendBrightnessAndVerify(30) retry --------------"), 6);
    // With the channel working again, the refusal below can come only from the contrast switch.
    vorqsim::ddcMonitor().setChannelEnabled(true);
    m_controller->setUsingContrastAdjustment(false);
    QVERIFY(!m_controller->setContrast(40));
    QVERIFY(m_log.contains("Error Setting Contrast - Contrast setting not supported by this display"));
}

void TestCalibraneRun::presetRefreshSendsTheOtherSlotFirst()
{
    m_controller->setCurrentPreset(static_cast<ZevedOreibrator::eDisplayPreset>(5));
    QVERIFY(m_controller->refreshCurrentPreset());
    QCOMPARE(vorqsim::ddcMonitor().controls().preset, 5);
    QCOMPARE(m_controller->currentPreset(), 5);
    float fraction = -1;
    // No table has been sent yet, so there is no progress to tell: the call fails and the -1 is
    // left untouched.
    QVERIFY(!m_controller->lutProgress(fraction));
    QCOMPARE(fraction, -1.0f);
}

void TestCalibraneRun::loopbackShowsCommands()
{
    MessageRecorder shown;
    QVERIFY(m_controller->attachLoopback(&shown));
    QVERIFY(m_controller->sendLiteral({0x6E, 0x51, 0x82, 0x01, 0x10, 0xAC}));
    // Filled with a known value to show that a loopback read fetches nothing and leaves the buffer
    // alone.
    ByteVector_t reply(11, 7);
    LoopbackConnection loopback(0);
    loopback.attach(&shown);
    QVERIFY(loopback.read(0x6F, reply, "get", false));
    QCOMPARE(reply, ByteVector_t(11, 7));
    // The last byte of a command is shown as a label. Here it was 0xAC, the XOR of the five bytes
    // before it.
    QCOMPARE(shown.lines, (QStringList{"0x6e 0x51 0x82 0x1 0x10 <cksum>", "<read 11 bytes from display>"}));
    QVERIFY(m_controller->detachLoopback(&shown));
    int ms = 0;
    QVERIFY(m_controller->commandDelay(ZevedOreibrator::DELAY_READ_BACK, ms));
    QCOMPARE(ms, 800);
    // A negative delay is accepted as a call but not stored as such: the delay then reads 250 ms.
    QVERIFY(m_controller->setCommandDelay(ZevedOreibrator::DELAY_SHORT, -5));
    QVERIFY(m_controller->commandDelay(ZevedOreibrator::DELAY_SHORT, ms));
    QCOMPARE(ms, 250);
    QVERIFY(!m_controller->setCommandDelay(static_cast<ZevedOreibrator::eDelayTime>(4), 10));
    QVERIFY(m_log.contains("Setting delay 4 is not currently supported."));
}

void TestCalibraneRun::bridgeScanAndMissingLibrary()
{
    m_controller.reset(); // frees the bridge device it held
    TI3410DisplayConnection bridge(BRIDGE_DIR);
    std::vector<unsigned short> indexes;
    QVERIFY(bridge.scan(indexes));
    QCOMPARE(indexes, (std::vector<unsigned short>{0, 1}));
    unsigned short opened = 0;
    // The scan found indexes 0 and 1. Opening 2 fails and sets the output to kNoMonitor, so an old
    // index can't linger there.
    QVERIFY(!bridge.open(2, opened));
    QCOMPARE(opened, TI3410DisplayConnection::kNoMonitor);
    QVERIFY(bridge.open(1, opened));
    m_log.lines.clear();
    // The XOR of the first seven bytes is 0x98, so the closing 0x00 is a wrong checksum and the
    // monitor does not respond. The log counts 7 bytes because the address 0x6E is named
    // separately.
    QVERIFY(bridge.write({0x6E, 0x51, 0x84, 0x03, 0x10, 0x00, 0x30, 0x00}, "brightness", true) == false);
    QVERIFY(m_log.contains("TI3410 _fnWriteI2C(0x6e) - brightness: 7 bytes."));
    QVERIFY(m_log.contains("failed, err = I2C_NO_RESPONSE_ERROR."));
    QVERIFY(bridge.close());
    // Closing a connection that is already closed reports false.
    QVERIFY(!bridge.close());

    TI3410DisplayConnection missing(QDir::tempPath() + "/no-bridge-here");
    QVERIFY(!missing.scan(indexes));
    QVERIFY(m_log.contains("Could not initialize RealTek display connection."));
    m_controller.reset(new SimDisplayController(BRIDGE_DIR));
}

void TestCalibraneRun::facadeForwardsToTheCurrentDisplay()
{
    ZevedOreibrator* calibrator = ZevedOreibrator::getInstance();
    // Puts the test's controller behind the facade directly, without a scan. The test still owns
    // it, so the pointer has to be cleared at the end.
    ZevedOreibrator::_currentController = m_controller.get();
    QVERIFY(calibrator->setColorSpace(ZevedOreibrator::CS_SRGB));
    QVERIFY(calibrator->setWhitePointIlluminant(ZevedOreibrator::ILLUMINANT_D65));
    QVERIFY(calibrator->setGammaSrgb());
    QVERIFY(calibrator->setConstantBrightness(true));
    QVERIFY(calibrator->setUsingContrastAdjustment(false));
    QString serial = "stale";
    QVERIFY(calibrator->getSerialNumber(serial));
    QCOMPARE(serial, QString("SIM-0001"));
    QVERIFY(calibrator->enableLuminanceCalibration(false));
    // Constant brightness was switched on above. Turning luminance calibration off fits that,
    // turning it on does not and is refused.
    QVERIFY(!calibrator->enableLuminanceCalibration(true));

    // The calibration folder is kept trimmed and ending in the separator.
    QVERIFY(calibrator->stateSetCalibrationPath(QStringLiteral("  /cal/files \t")));
    QString path;
    QVERIFY(calibrator->stateCalibrationPath(path));
    QCOMPARE(path, QStringLiteral("/cal/files") + QDir::separator());
    // A path that already ends in the separator gets no second one.
    QVERIFY(calibrator->stateSetCalibrationPath(QStringLiteral("/cal/")));
    QVERIFY(calibrator->stateCalibrationPath(path));
    QCOMPARE(path, QStringLiteral("/cal/"));

    // Diagnostic ramps go to the monitor while its pipeline is open.
    QVERIFY(calibrator->testInitColorSpace());
    QVERIFY(calibrator->testSetPreLUT());
    QVERIFY(calibrator->testSetPostLUT(5));
    // Mask 5 halves red (1) and blue (4); green keeps its full ramp.
    QCOMPARE(int(m_controller->sentTables.at(3).back()), 32767);
    // The halved tables end at 65535 / 2 = 32767 in whole numbers, and the untouched green one at
    // the full 65535.
    QCOMPARE(int(m_controller->sentTables.at(4).back()), 65535);
    QCOMPARE(int(m_controller->sentTables.at(5).back()), 32767);
    QCOMPARE(int(m_controller->sentTables.at(3).front()), 0);
    float fraction = 0;
    QVERIFY(calibrator->lutProgress(fraction));
    QCOMPARE(fraction, 1.0f);
    QVERIFY(calibrator->testCloseColorSpace());

    // Demo measurements taken beforehand: the run measures nothing itself.
    QList<CVAL::CalibrationPatch> demo;
    for (int k = 0; k <= 8; ++k) {
        // Nine evenly spaced levels rounded to whole codes: k = 1 gives 31.875, so 32, and k = 4
        // gives 127.5, so 128. With grey, red, green and blue at each level this makes 36 patches.
        const auto level = static_cast<unsigned short>(std::lround(255.0 * k / 8));
        const unsigned short rgb[4][3] = {{level, level, level}, {level, 0, 0}, {0, level, 0}, {0, 0, level}};
        for (const auto& target : rgb) {
            CVAL::CalibrationPatch patch;
            patch.setTargetColor(target[0], target[1], target[2]);
            // Taken from the monitor before the run starts, in the same state the run would have
            // measured it in.
            const std::array<double, 3> yxy = vorqsim::ddcMonitor().measure(target[0], target[1], target[2]);
            CVAL::YxyColorValue measured;
            measured.setValue(yxy[0], yxy[1], yxy[2]);
            patch.setMeasuredColor(&measured);
            demo << patch;
        }
    }
    QVERIFY(calibrator->setDemoData(demo));
    QVERIFY(calibrator->attach(m_observer.get()));
    QVERIFY(calibrator->start());
    QTRY_VERIFY_WITH_TIMEOUT(m_controller->thread().isFinished() && !m_observer->completions.isEmpty(),
                             60000);
    QCOMPARE(m_observer->completions, QVector<int>{1});
    // The observer is attached to receive the completion, but with demo data it must not be asked
    // for a single measurement.
    QCOMPARE(m_observer->requests, 0);
    const std::array<double, 3> white = vorqsim::ddcMonitor().measure(255, 255, 255);
    QVERIFY(std::fabs(white[1] - 0.3127) < 0.004 && std::fabs(white[2] - 0.3290) < 0.004);
    // cleanup() destroys the controller next. The static pointer would otherwise keep pointing at
    // it.
    ZevedOreibrator::_currentController = nullptr;
}

// A QCoreApplication is enough here, but it is needed: its event loop carries the signals from the
// calibration thread.
QTEST_GUILESS_MAIN(TestCalibraneRun)
#include "tst_calibrane_run.moc"
