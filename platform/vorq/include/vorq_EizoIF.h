#pragma once

#include <array>
#include <cstdint>

// The monitor's settings as the library saves them: a 32-byte header
// (magic "KcEZ", version, monitor index, brightness, contrast, three gains,
// preset, checksum) followed by the 3 x 256 entries of its own tables.
// Callers reserve the record and never read inside it.
struct Kc_EIZO_SETTINGS
{
    unsigned char bytes[1568];
};

// Bits of the last run.
enum eEIZOIF_ERROR : unsigned int
{
    EIZOIF_NO_ERROR = 0,
    EIZOIF_FAIL = 1u << 0,
    EIZOIF_NOT_INITIALISED = 1u << 1,
    EIZOIF_NO_MONITOR = 1u << 2,
    EIZOIF_BAD_SETTINGS = 1u << 3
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
// false leaves none.
void setEizoDisplays(const std::array<bool, 8>& displays);
MonitorState monitorState(int display);
void setMonitorState(int display, const MonitorState& state);

} // namespace vorqsim
