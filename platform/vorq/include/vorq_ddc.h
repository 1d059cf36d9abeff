#pragma once

#include "vorq_GenericCalibrator.h"

// Bits of the last run of the control-channel library; the first fifteen
// are shared with the library of EIZO monitors.
enum eDDC_ERROR : unsigned int
{
    DDC_NO_ERROR = 0,
    DDC_MEASUREMENT_DID_NOT_SETTLE = 0x0001,
    DDC_MAX_LUMINANCE_TOO_LOW = 0x0002,
    DDC_MIN_LUMINANCE_TOO_HIGH = 0x0004,
    DDC_DESIRED_LUMINANCE_LIMIT_NOT_REACHED = 0x0008,
    DDC_NO_CAP_STRING = 0x0010,
    DDC_NO_SELECT_COLOR_PRESET = 0x0020,
    DDC_NO_USER_COLOR_PRESET = 0x0040,
    DDC_NO_USER1_PRESET = 0x0080,
    DDC_NO_RGB_GAINS = 0x0100,
    DDC_RGB_CAL_BAD = 0x0200,
    DDC_NO_CONTRAST_CONTROL = 0x0400,
    DDC_NO_USER_PRESET1 = 0x0800,
    DDC_RGB_CAL_NOT_ENOUGH_RESOLUTION = 0x1000,
    DDC_SAT_NO_CONTROLS = 0x2000,
    DDC_FAIL = 0x8000
};

// The control of a monitor over its control channel (DDC/CI): brightness,
// contrast and RGB gains, adjusted automatically toward a target white and
// luminance by measuring the white the program shows.
class Cvorq_ddc_win
{
public:
    static constexpr int kMaxReadings = 40;

    Cvorq_ddc_win() = default;
    ~Cvorq_ddc_win() = default;
    Cvorq_ddc_win(const Cvorq_ddc_win&) = delete;
    Cvorq_ddc_win& operator=(const Cvorq_ddc_win&) = delete;

    // True when a monitor answers on its control channel.
    bool ddc_Init();
    void ddc_CleanUp();
    // The display id whose screen holds the point when its monitor answers
    // on the channel; the index is left as it was otherwise.
    void GetDisplayIndex(short* index, int x, int y);
    // Gains to the target white (-1, -1 keeps the native white), then
    // brightness and, once brightness is at its end, contrast toward the
    // target luminance (cd/m2); at most 40 readings, each control change
    // given 200 ms to settle. Blocks until done; a false measureColor
    // cancels the run with DDC_FAIL. A target out of reach ends at the
    // nearest value with its bit set, and the run still succeeds.
    bool PreCalibrate(CGenericCalibrator* calibrator, short displayIndex, double targetLuminance,
                      double whiteX, double whiteY);
    eDDC_ERROR GetError() const { return m_error; }

private:
    bool m_initialised = false;
    eDDC_ERROR m_error = DDC_NO_ERROR;
};
