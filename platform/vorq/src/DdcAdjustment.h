#pragma once

#include <array>

class CGenericCalibrator;

namespace vorqsim {

class DdcChannel;

// One automatic adjustment of a monitor over its control channel: the RGB
// gains until the white is within 0.003 of the target xy, then brightness
// (and contrast once brightness is at its end) until the luminance is within
// 2 % of the target. Each control change is given 200 ms of the simulated
// world's clock to settle before the next reading.
class DdcAdjustment
{
public:
    explicit DdcAdjustment(DdcChannel& channel);

    // The error bits of the run; DDC_FAIL when a reading was refused or the
    // channel stopped answering.
    unsigned int run(CGenericCalibrator& calibrator, double targetLuminance, double whiteX, double whiteY);
    int readings() const { return m_readings; }

private:
    enum class Step
    {
        Done,
        Changed,
        Stuck
    };

    bool measure(CGenericCalibrator& calibrator);
    bool change(unsigned char code, int value);
    Step correctWhite(double whiteX, double whiteY);
    Step correctLuminance(double target, unsigned int& bits);
    Step stepContrast(double target, unsigned int& bits);
    bool whiteWithin(double whiteX, double whiteY) const;
    void undoClippingContrast();

    DdcChannel& m_channel;
    std::array<double, 3> m_yxy{};
    int m_readings = 0;
    bool m_failed = false;
    // The contrast before its last change and the reading there; -1 when the
    // last change was not the contrast's.
    int m_lastContrast = -1;
    std::array<double, 3> m_beforeContrast{};
    int m_wantedContrast = 0;
    bool m_clipped = false;
};

} // namespace vorqsim
