#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

// A simulated monitor with a DDC/CI control channel: brightness, contrast
// and preset controls, an internal pipeline of pre-tables, matrix and
// post-tables, and a panel whose light the simulated instruments read.
namespace vorqsim {

struct DdcPanel
{
    std::array<std::array<double, 2>, 3> primaries{{{0.655, 0.330}, {0.290, 0.615}, {0.150, 0.055}}};
    std::array<double, 2> white{0.3150, 0.3330};
    double peakLuminance = 220.0;  // cd/m2 at brightness 100, contrast up to the clip level
    double blackFraction = 0.0015; // black luminance relative to white
    std::array<double, 3> gamma{2.3, 2.2, 2.1};
    int clipContrast = 70; // contrast levels above it drive the panel into clipping
    bool rgbGains = true;  // a monitor without gain controls refuses their codes
    // Capability faults the control-channel library reports for this monitor
    // (bits of eDDC_ERROR); its FAIL bit makes every run fail.
    unsigned int faults = 0;
};

struct DdcControls
{
    int brightness = 50;
    int contrast = 50;
    int preset = 1;
    std::array<int, 3> gains{100, 100, 100};
    bool osdLocked = false;
    bool pipelineApplied = false;
};

class DdcMonitor
{
public:
    // The control channel's codes: monitor bus address, the host's source
    // address, the table and pipeline commands of this monitor.
    static constexpr std::uint8_t kAddress = 0x6E;
    static constexpr std::uint8_t kHost = 0x51;
    static constexpr std::uint8_t kVcpSet = 0x03;
    static constexpr std::uint8_t kVcpGet = 0x01;
    static constexpr std::uint8_t kBrightness = 0x10;
    static constexpr std::uint8_t kContrast = 0x12;
    static constexpr std::uint8_t kPreset = 0x14;
    static constexpr std::uint8_t kRedGain = 0x16;
    static constexpr std::uint8_t kGreenGain = 0x18;
    static constexpr std::uint8_t kBlueGain = 0x1A;
    static constexpr std::uint8_t kOsd = 0xCA;
    static constexpr std::uint8_t kTableBlock = 0xF0;
    static constexpr std::uint8_t kPipeline = 0xF1;
    static constexpr int kTableSize = 1024;
    static constexpr int kBlockEntries = 16;
    // Pipeline operations after kPipeline: open (stage), apply, close, matrix.
    enum PipelineOp : std::uint8_t
    {
        Open = 1,
        Apply = 2,
        Close = 3,
        Matrix = 4
    };

    DdcMonitor();

    // One packet as the bus carries it: address byte, source, length byte
    // (0x80 + payload length), payload, XOR checksum. False for a packet the
    // monitor does not accept (bad frame, checksum, value, locked tables).
    bool receive(const std::uint8_t* bytes, std::size_t count);
    // The reply to the last Get VCP request, framed the same way.
    std::vector<std::uint8_t> reply() const;
    static std::uint8_t checksum(const std::uint8_t* bytes, std::size_t count);

    // The light of a painted colour (0-255) as Y (cd/m2), x, y, from the
    // monitor's own panel model.
    std::array<double, 3> measure(double red, double green, double blue) const;
    // The monitor's electronics alone: a signal (0..1 per channel) through
    // the internal pipeline and the contrast to the panel's drive, and the
    // backlight's share of full luminance.
    std::array<double, 3> panelDrive(const std::array<double, 3>& signal) const;
    double backlightFactor() const;
    // Puts the electronics in front of a display of the simulated world, so
    // the simulated instruments read what the controls and tables make of it.
    void attachToWorldDisplay(int display);

    DdcControls controls() const;
    void setControls(const DdcControls& controls);
    DdcPanel panel() const;
    void setPanel(const DdcPanel& panel);
    // A fault: the monitor ignores every packet while switched off.
    void setChannelEnabled(bool enabled);

private:
    bool setVcp(std::uint8_t code, int value);
    bool getVcp(std::uint8_t code);
    bool tableBlock(const std::uint8_t* payload, std::size_t count);
    bool pipeline(const std::uint8_t* payload, std::size_t count);
    std::array<double, 3> drive(const std::array<double, 3>& signal) const;
    std::array<double, 3> gained(const std::array<double, 3>& signal) const;
    double backlight() const;

    // The bus (the calibration's thread) and the instruments (the program's)
    // reach the monitor at once.
    mutable std::mutex m_mutex;
    DdcPanel m_panel;
    DdcControls m_controls;
    bool m_enabled = true;
    bool m_staging = false;
    std::vector<std::uint8_t> m_reply;
    // 0-2 pre-tables, 3-5 post-tables, 0..65535; the matrix row-major.
    std::array<std::vector<std::uint16_t>, 6> m_tables, m_staged;
    std::array<double, 9> m_matrix{1, 0, 0, 0, 1, 0, 0, 0, 1}, m_stagedMatrix = m_matrix;
};

// The process-wide monitor behind the simulated bridge.
DdcMonitor& ddcMonitor();

} // namespace vorqsim
