#pragma once

#include "vorq_EizoIF.h"

#include <functional>

namespace vorqsim {

// The automatic adjustment of one EIZO monitor: brightness and RGB gains
// moved toward a target white and luminance by measuring the white the
// program shows. The library knows its own electronics (gains scale the
// panel's drive, brightness its backlight) but not the panel, whose
// primaries it takes as those of sRGB and corrects by measuring again.
class EizoAdjustment
{
public:
    using Reader = std::function<MonitorState()>;
    using Writer = std::function<void(const MonitorState&)>;

    EizoAdjustment(Reader read, Writer write);

    // The error bits of the run; EIZOIF_FAIL when a measurement was refused.
    unsigned int run(CGenericCalibrator& calibrator, double targetLuminance, double whiteX, double whiteY);

private:
    bool measure(CGenericCalibrator& calibrator, double (&yxy)[3]);
    void correctGains(MonitorState& state, const double (&yxy)[3], double whiteX, double whiteY) const;
    unsigned int correctBrightness(MonitorState& state, double luminance, double target) const;

    Reader m_read;
    Writer m_write;
};

// The backlight's share of the display's set luminance at a brightness:
// 1 at the factory's 50.
double backlightAt(int brightness);

} // namespace vorqsim
