/*
 * Closes a loop between the instrument and the monitor's controls: take a reading, correct white
 * or luminance, wait, read again. run() tries white first and touches luminance only in a round
 * where the gains needed no change or had none left to give. The steps share the latest reading in
 * m_yxy and report through Step, while m_failed tells a broken channel or refused reading apart
 * from a control at its end. A contrast change is judged one reading later by
 * undoClippingContrast().
 */
#include "DdcAdjustment.h"

#include "DdcChannel.h"
#include "GainCorrection.h"
#include "vorq_ddc.h"
#include "vorq_ddcsim.h"

#include "CorvaneSim.h"

#include <QThread>

#include <algorithm>
#include <cmath>

namespace vorqsim {

namespace {

constexpr double kWhiteTolerance = 0.003;
constexpr double kLuminanceTolerance = 0.02;
constexpr int kSettleMs = 200;
// An assumed exponent for estimating the next contrast and the light it should bring; the
// following reading shows the error, so it need not match the panel exactly.
constexpr double kPanelGamma = 2.2;
constexpr int kMaxContrastStep = 20;

// The backlight's share of full luminance at a brightness, as the monitor's electronics make it.
double backlight(int brightness)
{
    // Has to stay equal to DdcMonitor::backlight(), since correctLuminance() inverts it:
    // brightness 0 still gives 0.2 of full light, 50 gives 0.6.
    return 0.2 + 0.8 * brightness / 100.0;
}

} // namespace

DdcAdjustment::DdcAdjustment(DdcChannel& channel) : m_channel(channel) {}

bool DdcAdjustment::measure(CGenericCalibrator& calibrator)
{
    // False with m_failed unset means the readings ran out, which run() reports without DDC_FAIL.
    if (m_readings >= Cvorq_ddc_win::kMaxReadings) {
        return false;
    }
    ++m_readings;
    double yxy[3] = {0.0, 0.0, 0.0};
    // Later steps divide by this luminance; the negated comparisons also turn away NaN.
    if (!calibrator.measureColor(yxy, 0) || !(yxy[0] > 0.0) || !(yxy[2] > 0.0)) {
        m_failed = true;
        return false;
    }
    m_yxy = {yxy[0], yxy[1], yxy[2]};
    return true;
}

bool DdcAdjustment::change(unsigned char code, int value)
{
    if (!m_channel.set(code, value)) {
        m_failed = true;
        return false;
    }
    QThread::msleep(unsigned(CorvaneSim::World::instance().scaled(kSettleMs)));
    return true;
}

bool DdcAdjustment::whiteWithin(double whiteX, double whiteY) const
{
    return std::abs(m_yxy[1] - whiteX) <= kWhiteTolerance && std::abs(m_yxy[2] - whiteY) <= kWhiteTolerance;
}

unsigned int DdcAdjustment::run(CGenericCalibrator& calibrator, double targetLuminance, double whiteX,
                                double whiteY)
{
    m_readings = 0;
    m_failed = false;
    m_lastContrast = -1;
    m_clipped = false;
    unsigned int bits = 0;
    int value = 0;
    if (!m_channel.get(DdcMonitor::kBrightness, value) || !(targetLuminance > 0.0)) {
        return DDC_FAIL;
    }
    bool adjustWhite = whiteX > 0.0 && whiteY > 0.0;
    if (adjustWhite && !m_channel.get(DdcMonitor::kRedGain, value)) {
        bits |= DDC_NO_RGB_GAINS;
        adjustWhite = false;
    }
    if (!measure(calibrator)) {
        return DDC_FAIL;
    }
    for (;;) {
        Step step = Step::Done;
        if (adjustWhite && !whiteWithin(whiteX, whiteY)) {
            step = correctWhite(whiteX, whiteY);
            if (step == Step::Stuck) {
                bits |= DDC_RGB_CAL_NOT_ENOUGH_RESOLUTION;
                adjustWhite = false;
            }
        }
        if (step != Step::Changed) {
            step = correctLuminance(targetLuminance, bits);
        }
        // Stuck covers both a control at its end and a broken channel, so the flag is looked at
        // before the step.
        if (m_failed) {
            return bits | DDC_FAIL;
        }
        if (step != Step::Changed) {
            return bits;
        }
        if (!measure(calibrator)) {
            if (m_failed) {
                return bits | DDC_FAIL;
            }
            // m_yxy still holds the reading from before the latest change. If that was near the
            // target luminance, the change was to the gains, so the run ended unsettled rather
            // than short of luminance.
            const bool luminanceNear =
                std::abs(m_yxy[0] - targetLuminance) <= kLuminanceTolerance * targetLuminance;
            return bits |
                   (luminanceNear ? DDC_MEASUREMENT_DID_NOT_SETTLE : DDC_DESIRED_LUMINANCE_LIMIT_NOT_REACHED);
        }
        undoClippingContrast();
    }
}

void DdcAdjustment::undoClippingContrast()
{
    if (m_lastContrast < 0) {
        return;
    }
    // Past the panel's clip level more contrast brings little light and bends the white: the
    // library goes back to the last level that still paid and keeps the reading it had there.
    const double expected = std::pow(double(m_wantedContrast) / m_lastContrast, kPanelGamma);
    const double actual = m_yxy[0] / m_beforeContrast[0];
    const bool drifted = std::abs(m_yxy[1] - m_beforeContrast[1]) > kWhiteTolerance ||
                         std::abs(m_yxy[2] - m_beforeContrast[2]) > kWhiteTolerance;
    const int previous = m_lastContrast;
    m_lastContrast = -1;
    // A step from 50 to 55 should bring 1.1^2.2 = 1.23 times the light; below about 1.12, less
    // than half the expected gain, or with a shifted white, it is undone.
    if (std::abs(actual - 1.0) >= 0.5 * std::abs(expected - 1.0) && !drifted) {
        return;
    }
    if (change(DdcMonitor::kContrast, previous)) {
        // Reusing the old reading saves one of the 40; m_clipped then keeps stepContrast() from
        // trying again in this run.
        m_yxy = m_beforeContrast;
    }
    m_clipped = true;
}

DdcAdjustment::Step DdcAdjustment::correctWhite(double whiteX, double whiteY)
{
    std::array<int, 3> gains{};
    const unsigned char codes[3] = {DdcMonitor::kRedGain, DdcMonitor::kGreenGain, DdcMonitor::kBlueGain};
    for (std::size_t c = 0; c < 3; ++c) {
        if (!m_channel.get(codes[c], gains[c])) {
            m_failed = true;
            return Step::Stuck;
        }
    }
    const std::array<int, 3> wanted = gainsToward(gains, m_yxy[1], m_yxy[2], whiteX, whiteY);
    // With whole-number gains there may be no step left toward the target; run() then gives up on
    // white and goes on to luminance.
    if (wanted == gains) {
        return Step::Stuck;
    }
    for (std::size_t c = 0; c < 3; ++c) {
        if (wanted[c] != gains[c] && !change(codes[c], wanted[c])) {
            return Step::Stuck;
        }
    }
    return Step::Changed;
}

DdcAdjustment::Step DdcAdjustment::correctLuminance(double target, unsigned int& bits)
{
    const double luminance = m_yxy[0];
    if (std::abs(luminance - target) <= kLuminanceTolerance * target) {
        return Step::Done;
    }
    int brightness = 0;
    if (!m_channel.get(DdcMonitor::kBrightness, brightness)) {
        m_failed = true;
        return Step::Stuck;
    }
    // Scales the backlight share and solves for brightness: at 50, reading 100 with 120 wanted
    // gives 0.6 * 1.2 = 0.72, so 65. Kept unclamped so that a value outside 0..100 shows
    // brightness alone cannot get there.
    const double level = (backlight(brightness) * target / luminance - 0.2) / 0.8 * 100.0;
    const int wanted = std::clamp(int(std::lround(level)), 0, 100);
    if (wanted != brightness) {
        return change(DdcMonitor::kBrightness, wanted) ? Step::Changed : Step::Stuck;
    }
    if (level > 100.0 || level < 0.0) {
        return stepContrast(target, bits);
    }
    bits |= DDC_DESIRED_LUMINANCE_LIMIT_NOT_REACHED;
    return Step::Stuck;
}

DdcAdjustment::Step DdcAdjustment::stepContrast(double target, unsigned int& bits)
{
    const bool up = m_yxy[0] < target;
    const unsigned int limitBit = up ? DDC_MAX_LUMINANCE_TOO_LOW : DDC_MIN_LUMINANCE_TOO_HIGH;
    int contrast = 0;
    if (m_clipped || !m_channel.get(DdcMonitor::kContrast, contrast)) {
        bits |= limitBit;
        return Step::Stuck;
    }
    const double estimate = contrast * std::pow(target / m_yxy[0], 1.0 / kPanelGamma);
    int wanted =
        std::clamp(int(std::lround(estimate)), contrast - kMaxContrastStep, contrast + kMaxContrastStep);
    // An estimate that rounds to the current level still moves by one, or the run would stop short
    // of the target.
    wanted = std::clamp(wanted == contrast ? contrast + (up ? 1 : -1) : wanted, 0, 100);
    int reached = contrast;
    // Read back because the monitor accepts a contrast under 25 but holds 25, so an accepted write
    // may change nothing.
    if (wanted == contrast || !change(DdcMonitor::kContrast, wanted) ||
        !m_channel.get(DdcMonitor::kContrast, reached) || reached == contrast) {
        // At the end of the control, or the monitor's electronics refuse to go further.
        bits |= limitBit;
        return Step::Stuck;
    }
    m_lastContrast = contrast;
    m_wantedContrast = reached;
    m_beforeContrast = m_yxy;
    return Step::Changed;
}

} // namespace vorqsim
