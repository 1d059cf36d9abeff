/*
 * Runs a calibration on its own thread: it prepares the monitor, has patches shown and measured,
 * builds the transform from them and loads the resulting tables and matrix, or sends a stored
 * calibration again without measuring. The program's answers arrive through wake() and cancel(),
 * which set flags under m_answerMutex and release the wait in measurePatch(). Steps fail by
 * throwing: MeasureException carries a result code, CalException marks a cancel noticed between
 * steps. m_result starts at 1 for success, and a run ends with one report, from finish() normally
 * or from canceled() after a cancel.
 */
#include "CalibrateThread.h"

#include "CalException.h"
#include "DisplayController.h"
#include "Logger.h"
#include "Pause.h"

#include "KcDisplayMatching.h"

#include <QMutexLocker>

namespace calibrane {

namespace {

Logger* log()
{
    return Logger::instance();
}

// Copied into local vectors at each use, so the shared zeros stay as they are whatever the
// receiver does with its arguments.
const std::vector<double> kZeros{0.0, 0.0, 0.0};

} // namespace

CalibrateThread::CalibrateThread() = default;

CalibrateThread::~CalibrateThread()
{
    // The run uses the matching objects, so it has to end before they are released. The wait has
    // no time limit: a run still waiting for a measurement needs wake() or cancel() first.
    wait();
    releaseMatching();
}

void CalibrateThread::pause(int milliseconds)
{
    Pause::sleep(milliseconds);
}

void CalibrateThread::status(int code)
{
    log()->statusMessage(code);
}

// Stores the code before it raises m_canceled, so a step that sees the flag finds the code in
// place. It also counts as an answer: the loop in measurePatch() tests m_answered, and without it
// the woken thread would go back to waiting.
void CalibrateThread::cancel(int code)
{
    QMutexLocker lock(&m_answerMutex);
    m_cancelReported = false;
    m_result = code;
    m_canceled = true;
    m_answered = true;
    m_measured.wakeAll();
}

bool CalibrateThread::wake()
{
    QMutexLocker lock(&m_answerMutex);
    m_answered = true;
    m_measured.wakeAll();
    return true;
}

// More than a query: the first call after a cancel also sends the final report, with the code
// given to cancel(). Calls made while nothing is cancelled just log and return false.
bool CalibrateThread::canceled()
{
    log()->message("Entering CalibrateThread::canceled()");
    if (!m_canceled) {
        log()->message("Thread not canceled");
        return false;
    }
    // Later steps ask again on their way out; the program hears the cancel once.
    if (!m_cancelReported.exchange(true)) {
        complete(m_result);
        log()->message("Thread Canceled.");
        status(IMessageObserver::CAL_EMPTY);
    }
    return true;
}

// Leaves the argument untouched when it returns false. One flag covers both the desired and the
// achieved luminance, so the two become available together.
bool CalibrateThread::desiredLuminance(double& luminance)
{
    if (m_luminanceValid) {
        luminance = m_desiredLuminance;
    }
    return m_luminanceValid;
}

bool CalibrateThread::achievedLuminance(double& luminance)
{
    if (m_luminanceValid) {
        luminance = m_achievedLuminance;
    }
    return m_luminanceValid;
}

void CalibrateThread::complete(int code)
{
    // Unlocks the monitor's own controls before the program hears of the end, whichever way the
    // run ended. This also covers the case where finishCalibration() skipped the unlocking because
    // closing the colour space failed.
    m_controller->sendEnableOsdControls();
    emit sgComplete(code);
}

void CalibrateThread::finish(int code)
{
    // After a cancel the report belongs to canceled(); a second one from here would tell the
    // program twice that the run is over.
    if (m_canceled) {
        return;
    }
    status(IMessageObserver::CAL_EMPTY);
    complete(code);
}

void CalibrateThread::reset()
{
    m_result = 1;
    m_canceled = false;
}

// Reads the flag directly and does not report. The catch block that receives the exception calls
// canceled(), which does.
void CalibrateThread::raiseWhenCanceled(const char* text)
{
    if (m_canceled) {
        throw CalException(text);
    }
}

void CalibrateThread::run()
{
    QMutexLocker lock(&m_mutex);
    IMeasureObserver* observer = nullptr;
    if (!m_controller->measureObserver(observer)) {
        log()->error(CAL_LOCATION, "No measurement observers.");
        // Leaves before calibrationThreadStarting(), so calibrationThreadFinished() is not due
        // either; the two calls stay paired.
        finish(2);
        return;
    }
    m_controller->calibrationThreadStarting(true);
    observer->setThread(this);
    int code = 1;
    switch (m_operation) {
    case FullCalibration:
        calibrate(observer);
        break;
    case LuminanceCalibration:
        calibrateLuminance(observer);
        break;
    case ContrastCalibration:
        calibrateContrast(observer, &code);
        break;
    case SendCalibration:
        sendCalibration(observer);
        break;
    default:
        log()->error(CAL_LOCATION, QString("Undefined thread operation %1.").arg(m_operation));
        m_result = 28;
    }
    finish(m_result);
    m_controller->calibrationThreadFinished();
}

bool CalibrateThread::measurePatch(IMeasureObserver* observer, CVAL::CalibrationPatch& patch)
{
    observer->setTarget(patch.targetColor());
    observer->setMeasurement(patch.measuredColor());
    {
        // Cleared before the signals go out. Otherwise the answer to the previous patch would
        // still be set and would end this wait at once, with nothing measured.
        QMutexLocker lock(&m_answerMutex);
        m_answered = false;
    }
    emit sgDisplay();
    // Gives the colour a second on the screen before the measurement is asked for. A cancel made
    // meanwhile is noticed right after the pause, so no measurement is requested for it.
    pause(1000);
    if (canceled()) {
        return false;
    }
    emit sgMeasure();
    {
        QMutexLocker lock(&m_answerMutex);
        // The loop covers both a wake-up without an answer and an answer that came before the wait
        // began, in which case it does not wait at all.
        while (!m_answered) {
            m_measured.wait(&m_answerMutex);
        }
    }
    // A cancel ends the wait just as a measurement does, so the flag has to be checked before the
    // patch counts as measured.
    return !canceled();
}

// Each step is preceded by a cancel check and, from the second on, by its status code. A missing
// hybrid mode is merely logged, while the other steps end the run with 26, 3 or 30.
void CalibrateThread::prepareCalibration()
{
    raiseWhenCanceled("Canceled before preset.");
    if (!m_controller->checkHybridModeOn()) {
        log()->message("Hybrid Mode Not Supported");
    }
    raiseWhenCanceled("Canceled before disable.");
    status(IMessageObserver::CAL_DISABLE_OSD);
    // A failed step ends the run: its code is the run's one final report.
    if (!m_controller->sendDisableOsdControls()) {
        throw MeasureException(26);
    }
    raiseWhenCanceled("Canceled before init pipeline.");
    status(IMessageObserver::CAL_INIT_PIPELINE);
    if (!m_controller->testInitColorSpace()) {
        throw MeasureException(3);
    }
    raiseWhenCanceled("Canceled before uniformity.");
    status(IMessageObserver::CAL_SET_UNIFORMITY);
    if (!m_controller->testSendUniformity()) {
        throw MeasureException(30);
    }
}

void CalibrateThread::finishCalibration()
{
    // A failure here replaces a success as the run's final report; an
    // earlier failure stays the one reported.
    int failure = 0;
    // Example: a run that failed with 12 while measuring keeps 12 even if closing fails too,
    // whereas a run still at 1 ends with 6. The controls are unlocked here just when closing
    // succeeded or was not needed.
    if (m_controller->isColorSpaceOpen() && !m_controller->testCloseColorSpace()) {
        failure = 6;
    } else if (!m_controller->sendEnableOsdControls()) {
        failure = 27;
    }
    if (failure && m_result == 1) {
        m_result = failure;
    }
}

bool CalibrateThread::calibrate(IMeasureObserver* observer)
{
    reset();
    bool done = true;
    try {
        prepareCalibration();
        calibrateSteps(observer);
    } catch (const MeasureException& e) {
        log()->message(QString("Calibration exception, IMeasureObserver code = %1.").arg(e.code()));
        // The failure is the run's one final report; a cancel has already
        // reported its own code.
        if (!m_canceled) {
            m_result = e.code();
        }
        done = false;
    } catch (const CalException& e) {
        log()->message(e.message());
        // raiseWhenCanceled() threw without reporting, so the report is sent here.
        canceled();
        done = false;
    }
    // Runs after success, failure and cancel alike, because preparation may already have locked
    // the controls and opened the colour space.
    finishCalibration();
    return done;
}

void CalibrateThread::backlightStep(bool factoryDefault)
{
    emit sgEnableMonitor(true);
    const bool set =
        factoryDefault ? m_controller->setFactoryDefaultBacklight() : m_controller->setMaxBacklight();
    if (!set) {
        emit sgEnableMonitor(false);
        throw MeasureException(factoryDefault ? 7 : 8);
    }
    if (canceled()) {
        throw MeasureException(35);
    }
    emit sgEnableMonitor(false);
}

// The order matters: contrast is adjusted at the factory backlight, after two seconds to settle,
// and the backlight for the measurements is set afterwards. With constant brightness neither
// backlight step takes place.
void CalibrateThread::calibrateSteps(IMeasureObserver* observer)
{
    if (!initColorMatching()) {
        throw MeasureException(4);
    }
    if (m_controller->isConstantBrightness()) {
        log()->message("Default: Calibrating with constant luminance.");
    } else {
        log()->message("Setting Factory Default Luminance.");
        backlightStep(true);
    }
    pause(2000);
    if (m_controller->isUsingContrastAdjustment()) {
        int code = 1;
        if (!calibrateContrast(observer, &code)) {
            throw MeasureException(code);
        }
        if (canceled()) {
            throw MeasureException(36);
        }
    }
    if (m_controller->isConstantBrightness()) {
        log()->message("Max: Calibrating with constant luminance.");
    } else if (m_controller->luminanceAffectsCalibration()) {
        log()->message(
            "Setting desired luminance before calibration since luminance affects calibration in this "
            "display");
        if (!setDesiredLuminance(observer)) {
            throw MeasureException(9);
        }
    } else {
        log()->message("Setting Max Luminance.");
        backlightStep(false);
    }
    measurePasses(observer);
    status(IMessageObserver::CAL_BUILD_COLOR_TRANSFORM);
    if (!buildColorTransform()) {
        throw MeasureException(14);
    }
    loadTables();
    // The check gets a plain int that starts with the current result, so the result stands if the
    // check writes nothing to it.
    int result = m_result;
    m_controller->verifyCalibration(observer, &result);
    m_result = result;
}

void CalibrateThread::measurePasses(IMeasureObserver* observer)
{
    QList<CVAL::CalibrationPatch> patches;
    // Demo patches take the place of both measuring passes: they are set once and the program is
    // not asked for a measurement.
    if (m_controller->demoPatches(patches)) {
        if (!setPatches(patches)) {
            log()->error(CAL_LOCATION, "Error setting demo patches on");
            throw MeasureException(13);
        }
        return;
    }
    for (int pass = 0; pass < 2; ++pass) {
        // Asked for anew in each pass, after the first pass's measurements have been set. The
        // second list may differ in length, which is why the count is passed on again.
        if (!getNextTargets(patches)) {
            log()->error(CAL_LOCATION, "Error getting target colors to measure.");
            throw MeasureException(24);
        }
        observer->setTargetCount(unsigned(patches.size()));
        log()->message(Logger::EngineData, QString("Iteration %1 of %2.").arg(pass + 1).arg(2));
        log()->message(Logger::EngineData,
                       QString("Measuring %1 calibration patches...").arg(observer->targetCount()));
        emit sgEnableMonitor(true);
        for (int i = 0; i < patches.size(); ++i) {
            observer->setTargetNumber(unsigned(i + 1));
            status(pass == 0 ? IMessageObserver::CAL_MEASURE_PATCHES_1
                             : IMessageObserver::CAL_MEASURE_PATCHES_2);
            if (!measurePatch(observer, patches[i])) {
                log()->error(CAL_LOCATION, "Error measuring primary.");
                throw MeasureException(12);
            }
        }
        emit sgEnableMonitor(false);
        if (!setPatches(patches)) {
            log()->error(CAL_LOCATION, QString("Error setting patches on iteration %1.").arg(pass));
            throw MeasureException(13);
        }
    }
}

void CalibrateThread::loadTables()
{
    std::vector<unsigned short> tables[3];
    if (!getTables(true, tables[0], tables[1], tables[2])) {
        throw MeasureException(15);
    }
    status(IMessageObserver::CAL_LOAD_PRELUT_DATA);
    if (!m_controller->sendRedPreLut(tables[0]) || !m_controller->sendGreenPreLut(tables[1]) ||
        !m_controller->sendBluePreLut(tables[2])) {
        throw MeasureException(16);
    }
    // The tables are recorded in the state after the monitor has accepted all three. Slots 0 to 2
    // hold the tables before the matrix and slots 3 to 5 those after it, in the order red, green,
    // blue; sendSteps() reads them back by the same numbers.
    for (int c = 0; c < 3; ++c) {
        if (!m_controller->stateSetLut(c, tables[c])) {
            throw MeasureException(31);
        }
    }
    std::vector<double> matrix;
    if (!getMatrix(matrix)) {
        throw MeasureException(17);
    }
    status(IMessageObserver::CAL_LOAD_COLOR_MATRIX);
    std::vector<double> first = kZeros, second = kZeros;
    if (!m_controller->testSendColorMatrix(matrix, first, second)) {
        throw MeasureException(18);
    }
    if (!m_controller->stateSetColorMatrix(matrix)) {
        throw MeasureException(33);
    }
    status(IMessageObserver::CAL_LOAD_POSTLUT_DATA);
    if (!getTables(false, tables[0], tables[1], tables[2])) {
        throw MeasureException(19);
    }
    if (!m_controller->sendRedPostLut(tables[0]) || !m_controller->sendGreenPostLut(tables[1]) ||
        !m_controller->sendBluePostLut(tables[2])) {
        throw MeasureException(20);
    }
    for (int c = 0; c < 3; ++c) {
        if (!m_controller->stateSetLut(3 + c, tables[c])) {
            throw MeasureException(32);
        }
    }
}

bool CalibrateThread::sendCalibration(IMeasureObserver*)
{
    reset();
    bool done = true;
    try {
        prepareCalibration();
        sendSteps();
    } catch (const MeasureException& e) {
        log()->message(QString("sendCalibration exception, IMeasureObserver code = %1.").arg(e.code()));
        done = false;
        // Closes before the preset is refreshed. finishCalibration() still runs afterwards, and
        // its isColorSpaceOpen() test decides whether anything is left to close.
        m_controller->testCloseColorSpace();
        m_controller->refreshCurrentPreset();
        if (!m_canceled) {
            m_result = e.code();
        }
        // Does nothing but log after an ordinary failure; after a cancel it sends the report if no
        // step has done so yet.
        canceled();
    } catch (const CalException& e) {
        log()->message(QString("sendCalibration: %1.").arg(e.message()));
        done = false;
        m_controller->testCloseColorSpace();
        m_controller->refreshCurrentPreset();
        canceled();
    }
    finishCalibration();
    return done;
}

void CalibrateThread::sendSteps()
{
    raiseWhenCanceled("Canceled after open.");
    status(IMessageObserver::CAL_SET_LUMINANCE);
    pause(1000);
    double brightness = 0.0;
    // The stored value is read first, and the backlight is left alone if that fails; either
    // failure gives 9. The contrast, matrix and table steps below follow the same pattern.
    if (!m_controller->stateBrightness(brightness) || !m_controller->setBacklight(brightness)) {
        throw MeasureException(9);
    }
    raiseWhenCanceled("Canceled after brightness.");
    status(IMessageObserver::CAL_SET_CONTRAST);
    pause(1000);
    double contrast = 0.0;
    if (!m_controller->stateContrast(contrast) || !m_controller->setContrast(contrast)) {
        throw MeasureException(10);
    }
    raiseWhenCanceled("Canceled after contrast.");
    status(IMessageObserver::CAL_LOAD_COLOR_MATRIX);
    pause(1000);
    std::vector<double> matrix;
    std::vector<double> first = kZeros, second = kZeros;
    if (!m_controller->stateColorMatrix(matrix) ||
        !m_controller->testSendColorMatrix(matrix, first, second)) {
        throw MeasureException(18);
    }
    raiseWhenCanceled("Canceled after matrix.");
    status(IMessageObserver::CAL_LOAD_PRELUT_DATA);
    pause(1000);
    sendStateTables(0, 31, 16);
    status(IMessageObserver::CAL_LOAD_POSTLUT_DATA);
    pause(1000);
    sendStateTables(3, 32, 20);
    status(IMessageObserver::CAL_UPDATE_PIPELINE);
    // Comes last, once the matrix and both groups of tables have been sent.
    if (!m_controller->testApplyColorSpace()) {
        throw MeasureException(5);
    }
}

// Reads all three tables before sending the first, so an unreadable one leaves the whole group
// unsent. With first = 3 it reads slots 3, 4 and 5 and sends them as the tables after the matrix;
// a failed read throws 32, a failed send 20. It returns true or throws.
bool CalibrateThread::sendStateTables(int first, int readCode, int sendCode)
{
    std::vector<unsigned short> tables[3];
    for (int c = 0; c < 3; ++c) {
        if (!m_controller->stateLut(first + c, tables[c])) {
            throw MeasureException(readCode);
        }
    }
    const bool sent =
        first == 0 ? m_controller->sendRedPreLut(tables[0]) && m_controller->sendGreenPreLut(tables[1]) &&
                         m_controller->sendBluePreLut(tables[2])
                   : m_controller->sendRedPostLut(tables[0]) && m_controller->sendGreenPostLut(tables[1]) &&
                         m_controller->sendBluePostLut(tables[2]);
    if (!sent) {
        throw MeasureException(sendCode);
    }
    return true;
}

} // namespace calibrane
