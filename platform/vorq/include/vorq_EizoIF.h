#pragma once

#include <array>
#include <cstdint>

class CGenericCalibrator;

// The monitor's settings as the library saves them: a 32-byte header
// (magic "KcEZ", version, monitor index, brightness, contrast, three gains,
// preset, checksum) followed by the 3 x 256 entries of its own tables.
// Callers reserve the record and never read inside it.
struct Kc_EIZO_SETTINGS
{
    unsigned char bytes[1568];
};

// Bits of the last call: those the monitor-control libraries share, then
// this library's own reasons for a failure.
enum eEIZOIF_ERROR : unsigned int
{
    EIZOIF_NO_ERROR = 0,
    EIZOIF_MEASUREMENT_DID_NOT_SETTLE = 0x0001,
    EIZOIF_MAX_LUMINANCE_TOO_LOW = 0x0002,
    EIZOIF_MIN_LUMINANCE_TOO_HIGH = 0x0004,
    EIZOIF_DESIRED_LUMINANCE_LIMIT_NOT_REACHED = 0x0008,
    EIZOIF_NO_CAP_STRING = 0x0010,
    EIZOIF_NO_SELECT_COLOR_PRESET = 0x0020,
    EIZOIF_NO_USER_COLOR_PRESET = 0x0040,
    EIZOIF_NO_USER1_PRESET = 0x0080,
    EIZOIF_NO_RGB_GAINS = 0x0100,
    EIZOIF_RGB_CAL_BAD = 0x0200,
    EIZOIF_NO_CONTRAST_CONTROL = 0x0400,
    EIZOIF_NO_USER_PRESET1 = 0x0800,
    EIZOIF_RGB_CAL_NOT_ENOUGH_RESOLUTION = 0x1000,
    EIZOIF_SAT_NO_CONTROLS = 0x2000,
    EIZOIF_FAIL = 0x8000,
    EIZOIF_NOT_INITIALISED = 0x10000,
    EIZOIF_NO_MONITOR = 0x20000,
    EIZOIF_BAD_SETTINGS = 0x40000
};

// The control of EIZO monitors. Monitor indices are the display ids of the
// system's display list; -1 means no EIZO monitor.
class Cvorq_EizoIF_base
{
public:
    virtual ~Cvorq_EizoIF_base() = default;

    virtual bool EizoIF_Init() = 0;
    virtual void EizoIF_CleanUp() = 0;
    // The monitor showing the screen point, or -1 when none of them does.
    virtual void GetDisplayIndex(short* index, int x, int y) = 0;
    // The automatic adjustment of the monitor's brightness and RGB gains
    // toward the target luminance (cd/m2) and white (x, y; -1, -1 keeps the
    // native white), measuring the white the program shows through the
    // calibrator. Blocks until done; a false measureColor cancels the run.
    // Targets out of the monitor's reach end at its limit with their bit
    // set, and the run still succeeds.
    virtual bool PreCalibrate(CGenericCalibrator* calibrator, short index, double targetLuminance,
                              double whiteX, double whiteY) = 0;
    virtual eEIZOIF_ERROR GetError() = 0;

    virtual bool SaveSettings(short index, Kc_EIZO_SETTINGS* settings) = 0;
    // Refuses a record with a bad magic or checksum, or of another monitor.
    virtual bool RestoreSettings(short index, const Kc_EIZO_SETTINGS* settings) = 0;
    // Stages the monitor's own tables; CommitSettings makes them take effect.
    virtual bool SetInternalLUTs(short index, const unsigned short* red, const unsigned short* green,
                                 const unsigned short* blue) = 0;
    virtual bool CommitSettings(short index) = 0;
};

class Cvorq_EizoIF_win
{
public:
    // The process-wide library object; null when no display is an EIZO
    // monitor.
    static Cvorq_EizoIF_base* getInstance();
};

// The simulated monitors behind the library, for tests and for the
// environment variable VORQ_SIM_EIZO (display ids separated by commas).
namespace vorqsim {

struct MonitorState
{
    int brightness = 50;
    int contrast = 50;
    std::array<int, 3> gains{100, 100, 100};
    int preset = 1;
    // The tables in effect, and those staged for the next commit.
    std::array<std::uint16_t, 768> table{};
    std::array<std::uint16_t, 768> staged{};
};

// Makes the flagged display ids EIZO monitors with identity tables; all
// false leaves none. Each monitor's electronics (its own tables, RGB gains
// and backlight, brightness 50 giving the display's set luminance) stand
// in front of that display of the simulated world, so the instruments read
// what the settings make of it.
void setEizoDisplays(const std::array<bool, 8>& displays);
MonitorState monitorState(int display);
void setMonitorState(int display, const MonitorState& state);

} // namespace vorqsim
