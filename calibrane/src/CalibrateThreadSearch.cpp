// The luminance and contrast searches of the calibration thread.
#include "CalibrateThread.h"

#include "DisplayController.h"
#include "Logger.h"

#include <cmath>
#include <cstdlib>

namespace calibrane {

namespace {

Logger* log()
{
    return Logger::instance();
}

QString general(double value)
{
    return QString::number(value, 'g');
}

constexpr int kLuminanceAttempts = 15;
// The distance allowed on either side of the target, limit included, in the unit of the measured
// Y.
constexpr double kLuminanceTolerance = 1.0;
// Attempts are counted from 1, and measureInitialContrast() is the first. The loop in
// findMaxContrast() starts at 2 and so tries at most 13 further levels.
constexpr int kLastContrastAttempt = 14;

} // namespace

// Loads the target from the controller into m_desiredLuminance even when luminance calibration is
// switched off. In that case it returns true without measuring, so the caller carries on as after
// a success.
bool CalibrateThread::setDesiredLuminance(IMeasureObserver* observer)
{
    if (!m_controller->luminance(m_desiredLuminance)) {
        log()->message("[LUMINANCE] Error getting colorspace luminance.");
        return false;
    }
    if (!m_controller->isLuminanceCalibrationEnabled()) {
        log()->message("[LUMINANCE] *** ignoring setDesiredLuminance() ***");
        return true;
    }
    return calibrateLuminance(observer);
}

// Halves the brightness range between lower and upper until the measured white is close enough to
// the target. If every level is too bright, the sequence is 100, 50, 25, 13, 7, 4, 2, 1, 1, so the
// repeated level ends the search at the ninth measurement, well before the attempt limit.
bool CalibrateThread::calibrateLuminance(IMeasureObserver* observer)
{
    emit sgEnableMonitor(true);
    status(IMessageObserver::CAL_SET_LUMINANCE);
    log()->message(QString("[LUMINANCE] Target luminance = %1.").arg(general(m_desiredLuminance)));
    m_luminanceValid = true;
    // The search starts at full brightness, so a target beyond the monitor's reach shows up in the
    // first measurement. Starting previous at 0 keeps the first step from being zero.
    unsigned b = 100, previous = 0, lower = 0, upper = 100;
    CVAL::CalibrationPatch patch;
    patch.setTargetColor(255, 255, 255);
    for (int attempt = 0; attempt < kLuminanceAttempts; ++attempt) {
        m_controller->setBacklight(double(b));
        if (!measurePatch(observer, patch)) {
            log()->message("[LUMINANCE] Error measuring luminance.");
            emit sgEnableMonitor(false);
            return false;
        }
        m_achievedLuminance = patch.measuredColor()->Y();
        const double difference = m_achievedLuminance - m_desiredLuminance;
        // The subtraction wraps around when the brightness went down, for example from 100 to 50.
        // That does no harm, as the step is only compared with zero.
        const unsigned step = b - previous;
        log()->message(QString("[LUMINANCE] Brightness %1: Luminance = %2 (Difference from Target = %3).")
                           .arg(b)
                           .arg(general(m_achievedLuminance), general(difference)));
        // Tested before the zero step, so a repeated level that now measures within tolerance
        // still counts as a hit.
        if (std::fabs(difference) <= kLuminanceTolerance) {
            status(IMessageObserver::CAL_EMPTY);
            log()->message("[LUMINANCE] Luminance achieved is within tolerance.");
            m_controller->stateSetBrightness(double(b));
            emit sgEnableMonitor(false);
            return true;
        }
        // The range has shrunk so far that the halving no longer moves b. The closest level found
        // is accepted with a warning, and the method returns true.
        if (step == 0) {
            status(IMessageObserver::CAL_WARN_LUMINANCE_ACCURACY);
            log()->message("[LUMINANCE] Warning: Target luminance was not achieved with desired accuracy.");
            pause(2000);
            emit sgEnableMonitor(false);
            return true;
        }
        previous = b;
        if (difference > 0) {
            if (b == lower) {
                status(IMessageObserver::CAL_EMPTY);
                log()->error(CAL_LOCATION,
                             "[LUMINANCE] Minimum brightness could not achieve desired luminance.");
                emit sgEnableMonitor(false);
                return false;
            }
            upper = b;
            // Integer halving towards the lower bound: with b at 25 and lower at 0 the next level
            // is 25 - 12 = 13.
            b = b - (b - lower) / 2;
        } else {
            // Only the starting level of 100 can equal upper here, since later midpoints lie below
            // it or end as a zero step. Being too dark at that level means the target is out of
            // reach.
            if (b == upper) {
                status(IMessageObserver::CAL_EMPTY);
                log()->error(CAL_LOCATION,
                             "[LUMINANCE] Maximum brightness could not achieve desired luminance.");
                emit sgEnableMonitor(false);
                return false;
            }
            lower = b;
            b = b + (upper - b) / 2;
        }
    }
    log()->error(CAL_LOCATION,
                 QString("[LUMINANCE] Could not set luminance after %1 attempts.").arg(kLuminanceAttempts));
    emit sgEnableMonitor(false);
    return false;
}

// Finds the highest contrast that does not clip for white, red, green and blue and sets the lowest
// of the four, so that none of them clips.
bool CalibrateThread::calibrateContrast(IMeasureObserver* observer, int* code)
{
    int start = 100;
    emit sgEnableMonitor(true);
    status(IMessageObserver::CAL_SET_CONTRAST);
    const double colours[4][3] = {{255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    int levels[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        // start is passed by reference and comes back as the level just found, so the next colour
        // begins there and not at 100. Levels above it would not matter, since the minimum
        // decides.
        if (!findMaxContrast(observer, colours[i][0], colours[i][1], colours[i][2], start, levels[i],
                             *code)) {
            log()->error(CAL_LOCATION,
                         QString("[CONTRAST] findMaxContrast() failed, result = %1.").arg(*code));
            return false;
        }
    }
    const int optimum = std::min(std::min(levels[0], levels[1]), std::min(levels[2], levels[3]));
    if (optimum < 0) {
        log()->error(CAL_LOCATION, QString("[CONTRAST] Contrast value %1 is out-of-range.").arg(optimum));
        return false;
    }
    log()->message(QString("[CONTRAST] Contrast results: w=%1, r=%2, g=%3, b=%4. Setting contrast=%5.")
                       .arg(levels[0])
                       .arg(levels[1])
                       .arg(levels[2])
                       .arg(levels[3])
                       .arg(optimum));
    // The monitor is still at the last level the search tried, so the optimum has to be set
    // explicitly. It is stored in the state only if the monitor accepted it.
    if (m_controller->setContrast(optimum) && m_controller->stateSetContrast(optimum)) {
        status(IMessageObserver::CAL_EMPTY);
        emit sgEnableMonitor(false);
        return true;
    }
    *code = 10;
    log()->error(CAL_LOCATION, "[CONTRAST] Failed to set optimum contrast level.");
    return false;
}

// Returns the luminance difference in whole thousandths, without sign and with the rest cut off: a
// difference of 0.0625 gives 62. The controller's contrast threshold is compared on this scale.
unsigned CalibrateThread::deltaY(CVAL::CalibrationPatch& test, CVAL::CalibrationPatch& reference)
{
    return static_cast<unsigned>(
        std::fabs((test.measuredColor()->Y() - reference.measuredColor()->Y()) * 1000.0));
}

// Searches for the highest level whose luminance differs clearly from that at contrast 100; a
// level that looks the same counts as clipped. start holds the lowest clipped level and lower the
// highest usable one. If 75 clips and 73 does not, a search from 100 tries 49, 75, 61, 69, 73, 75
// and 73, and accepts 73.
bool CalibrateThread::findMaxContrast(IMeasureObserver* observer, double red, double green, double blue,
                                      int& start, int& level, int& code)
{
    code = 10;
    level = start;
    int lower = 0;
    bool lastClipped = true;
    CVAL::CalibrationPatch reference, test;
    const auto r = static_cast<unsigned short>(red), g = static_cast<unsigned short>(green),
               b = static_cast<unsigned short>(blue);
    reference.setTargetColor(r, g, b);
    test.setTargetColor(r, g, b);
    observer->setTargetCount(1);
    observer->setTargetNumber(1);
    if (measureInitialContrast(observer, reference, test, start)) {
        log()->message(QString("[CONTRAST] Optimum contrast = %1.").arg(level));
        code = 1;
        return true;
    }
    for (int i = 2; i <= kLastContrastAttempt; ++i) {
        // The bounds have crossed: a level below one that passed earlier has clipped. The
        // measurements contradict each other, so the search gives up with its own code.
        if (start < lower) {
            code = 11;
            return false;
        }
        if (lastClipped) {
            start = level;
            // Goes to the middle and one further down, so the level changes even when the halving
            // yields 0. From 100 with lower at 0 this gives 100 - 50 - 1 = 49.
            level = level - (level - lower) / 2 - 1;
        } else {
            lower = level;
            // The mirror case going up: from 49 with start at 100 the next level is 49 + 25 + 1 =
            // 75.
            level = level + (start - level) / 2 + 1;
        }
        // Reached when even level 1 clips, as 1 - 0 - 1 gives 0. The search then ends in the error
        // below the loop.
        if (level < 1) {
            break;
        }
        log()->message(QString("[CONTRAST] [%1] Set contrast = %2.").arg(i).arg(level));
        if (!m_controller->setContrast(level)) {
            code = 10;
            return false;
        }
        if (!measurePatch(observer, test)) {
            log()->error(CAL_LOCATION, "[CONTRAST] Error measuring contrast level.");
            code = 10;
            return false;
        }
        const CVAL::YxyColorValue* measured = test.measuredColor();
        log()->message(QString("[CONTRAST] [%1] Target RGB, Measurement Yxy = %2\t %3\t%4\t\t %5\t %6\t %7")
                           .arg(i)
                           .arg(general(red), general(green), general(blue), general(measured->Y()),
                                general(measured->x()), general(measured->y())));
        const unsigned dY = deltaY(test, reference);
        log()->message(QString("[CONTRAST] DeltaY = %1 (%2 - %3). ---------------------")
                           .arg(dY)
                           .arg(general(measured->Y()), general(reference.measuredColor()->Y())));
        if (dY < m_controller->contrastThreshold()) {
            lastClipped = true;
        } else if (std::abs(level - lower) <= 1) {
            start = level;
            log()->message(QString("[CONTRAST] [%1] Optimum contrast = %2.").arg(i).arg(level));
            return true;
        } else {
            lastClipped = false;
        }
    }
    log()->error(CAL_LOCATION, "[CONTRAST] All contrast levels appear to clip the colors.");
    code = 10;
    return false;
}

// Measures the reference at contrast 100, which findMaxContrast() keeps for all its later
// comparisons, and then the starting level. True means the starting level does not clip and can be
// taken at once. With start at 100 both readings are taken at the same setting, so the difference
// is normally close to zero and the search goes on.
bool CalibrateThread::measureInitialContrast(IMeasureObserver* observer, CVAL::CalibrationPatch& reference,
                                             CVAL::CalibrationPatch& test, int start)
{
    if (!m_controller->setContrast(100.0)) {
        return false;
    }
    if (!measurePatch(observer, reference)) {
        log()->error(CAL_LOCATION, "[CONTRAST] Error measuring contrast level.");
        return false;
    }
    if (!m_controller->setContrast(start)) {
        return false;
    }
    if (!measurePatch(observer, test)) {
        log()->error(CAL_LOCATION, "[CONTRAST] Error measuring contrast level.");
        return false;
    }
    const unsigned dY = deltaY(test, reference);
    log()->message(QString("[CONTRAST] [0] [1] Initial contrast level = %1. DeltaY = %2 (%3 - %4). "
                           "---------------------")
                       .arg(start)
                       .arg(dY)
                       .arg(general(test.measuredColor()->Y()), general(reference.measuredColor()->Y())));
    return dY >= m_controller->contrastThreshold();
}

} // namespace calibrane
