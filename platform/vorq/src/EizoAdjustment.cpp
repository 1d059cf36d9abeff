/*
 * Closes the loop between a measured white and a monitor's settings. Each round of run() measures,
 * reads the monitor's state through m_read, derives new gains and brightness from that one
 * measurement and hands them to m_write, so the next round sees their effect. It ends when both
 * targets are met, when a round changes nothing, or after kRounds.
 */
#include "EizoAdjustment.h"

#include "GainCorrection.h"
#include "vorq_GenericCalibrator.h"

#include <algorithm>
#include <cmath>

namespace vorqsim {

namespace {

constexpr int kRounds = 12;
constexpr double kWhiteTolerance = 0.0015;
constexpr double kLuminanceTolerance = 0.005;

} // namespace

double backlightAt(int brightness)
{
    // Brightness 0 still gives a third of the light at 50 (0.2 / 0.6), and 100 gives 1.67 times as
    // much.
    return (0.2 + 0.8 * std::clamp(brightness, 0, 100) / 100.0) / 0.6;
}

EizoAdjustment::EizoAdjustment(Reader read, Writer write) : m_read(std::move(read)), m_write(std::move(write))
{
}

bool EizoAdjustment::measure(CGenericCalibrator& calibrator, double (&yxy)[3])
{
    yxy[0] = yxy[1] = yxy[2] = 0.0;
    return calibrator.measureColor(yxy, 0) && yxy[0] > 0.0 && yxy[2] > 0.0;
}

unsigned int EizoAdjustment::run(CGenericCalibrator& calibrator, double targetLuminance, double whiteX,
                                 double whiteY)
{
    // A negative x, or a y of zero or less, leaves the gains alone.
    const bool nativeWhite = whiteX < 0.0 || whiteY <= 0.0;
    unsigned int limits = 0;
    for (int round = 0; round < kRounds; ++round) {
        double yxy[3];
        if (!measure(calibrator, yxy))
            return EIZOIF_FAIL;
        const bool whiteDone = nativeWhite || (std::abs(yxy[1] - whiteX) < kWhiteTolerance &&
                                               std::abs(yxy[2] - whiteY) < kWhiteTolerance);
        const bool luminanceDone = std::abs(yxy[0] - targetLuminance) < kLuminanceTolerance * targetLuminance;
        MonitorState state = m_read();
        const MonitorState before = state;
        if (!whiteDone)
            correctGains(state, yxy, whiteX, whiteY);
        limits = correctBrightness(state, yxy[0], targetLuminance);
        // Unchanged integer settings would only repeat the same reading, so the run stops here
        // even off target, with this round's limit bits.
        if ((whiteDone && luminanceDone) ||
            (state.brightness == before.brightness && state.gains == before.gains))
            return limits;
        m_write(state);
    }
    return limits | EIZOIF_MEASUREMENT_DID_NOT_SETTLE;
}

void EizoAdjustment::correctGains(MonitorState& state, const double (&yxy)[3], double whiteX,
                                  double whiteY) const
{
    state.gains = gainsToward(state.gains, yxy[1], yxy[2], whiteX, whiteY);
}

unsigned int EizoAdjustment::correctBrightness(MonitorState& state, double luminance, double target) const
{
    const double wanted = backlightAt(state.brightness) * target / luminance;
    // Inverts backlightAt(): at brightness 50 with 100 measured and a target of 120, wanted is 1.2
    // and level is (0.72 - 0.2) / 0.8 * 100 = 65.
    const double level = (wanted * 0.6 - 0.2) / 0.8 * 100.0;
    state.brightness = std::clamp(int(std::lround(level)), 0, 100);
    if (level > 100.0)
        return EIZOIF_MAX_LUMINANCE_TOO_LOW;
    if (level < 0.0)
        return EIZOIF_MIN_LUMINANCE_TOO_HIGH;
    return EIZOIF_NO_ERROR;
}

} // namespace vorqsim
