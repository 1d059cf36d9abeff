/*
 * Plays both ends of a monitor: receive() decodes bus packets into controls, tables and matrix,
 * and measure() turns a painted colour into light through that same state. A signal passes the
 * tables and matrix (once applied), then gains and contrast, then the panel's gamma, primaries and
 * backlight. Public methods that touch the state take the mutex, and the private ones rely on it
 * being held; it is not recursive, so a private method must not call a public one that locks.
 * Table and matrix uploads gather in a staged copy between Open and Apply.
 */
#include "vorq_ddcsim.h"

#include <algorithm>
#include <cmath>

namespace vorqsim {

namespace {

using Vec3 = std::array<double, 3>;

std::vector<std::uint16_t> identityTable()
{
    std::vector<std::uint16_t> table(DdcMonitor::kTableSize);
    for (int i = 0; i < DdcMonitor::kTableSize; ++i) {
        // Spreads 0..65535 evenly over the 1024 entries, so entry 1 is 64 and entry 1023 is
        // exactly 65535; the unused pipeline then passes a signal on almost unchanged.
        table[std::size_t(i)] = std::uint16_t(std::lround(65535.0 * i / (DdcMonitor::kTableSize - 1)));
    }
    return table;
}

double lookup(const std::vector<std::uint16_t>& table, double value)
{
    const double position = std::clamp(value, 0.0, 1.0) * double(table.size() - 1);
    // Stops at the last but one entry so that index + 1 exists: a value of 1.0 gives position
    // 1023, index 1022 and t = 1. A value of 0.5 falls halfway between entries 511 and 512.
    const std::size_t index = std::min(table.size() - 2, std::size_t(position));
    const double t = position - double(index);
    return (table[index] * (1 - t) + table[index + 1] * t) / 65535.0;
}

// Turns chromaticity and luminance into XYZ. The y coordinate is a divisor and must not be zero;
// the default white at luminance 1 gives about 0.946, 1, 1.057.
Vec3 fromXy(const std::array<double, 2>& xy, double luminance)
{
    return {xy[0] / xy[1] * luminance, luminance, (1 - xy[0] - xy[1]) / xy[1] * luminance};
}

// Channel columns scaled so that full drive gives the white of luminance 1.
std::array<Vec3, 3> channelColumns(const DdcPanel& panel)
{
    // Column c holds the XYZ of primary c at luminance 1. The primaries must span a triangle,
    // since det is zero when they lie on one line.
    double m[3][3];
    for (int c = 0; c < 3; ++c) {
        const Vec3 p = fromXy(panel.primaries[std::size_t(c)], 1.0);
        for (int r = 0; r < 3; ++r) {
            m[r][c] = p[std::size_t(r)];
        }
    }
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    const Vec3 w = fromXy(panel.white, 1.0);
    // Cramer's rule for the channel scales.
    Vec3 scale{};
    // Putting the white in place of column c and dividing the determinants gives that channel's
    // share of the white. The Y row is all ones, so the three shares add up to 1.
    for (int c = 0; c < 3; ++c) {
        double a[3][3];
        for (int r = 0; r < 3; ++r) {
            for (int k = 0; k < 3; ++k) {
                a[r][k] = k == c ? w[std::size_t(r)] : m[r][k];
            }
        }
        scale[std::size_t(c)] = (a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                                 a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                                 a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0])) /
                                det;
    }
    std::array<Vec3, 3> columns{};
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            columns[std::size_t(c)][std::size_t(r)] = m[r][c] * scale[std::size_t(c)];
        }
    }
    return columns;
}

} // namespace

// Starts live and staged tables as identities of full size, because tableBlock() writes entries by
// index and does not resize.
DdcMonitor::DdcMonitor()
{
    for (int i = 0; i < 6; ++i) {
        m_tables[std::size_t(i)] = identityTable();
    }
    m_staged = m_tables;
}

std::uint8_t DdcMonitor::checksum(const std::uint8_t* bytes, std::size_t count)
{
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum ^= bytes[i];
    }
    return sum;
}

// Hands out a copy of the last reply built. A refused request leaves the earlier reply in place,
// so the result of receive() has to be checked first.
std::vector<std::uint8_t> DdcMonitor::reply() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reply;
}

DdcControls DdcMonitor::controls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_controls;
}

// Stores the values as given, without the range checks and the contrast floor that setVcp()
// applies.
void DdcMonitor::setControls(const DdcControls& controls)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_controls = controls;
}

DdcPanel DdcMonitor::panel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_panel;
}

void DdcMonitor::setPanel(const DdcPanel& panel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_panel = panel;
}

void DdcMonitor::setChannelEnabled(bool enabled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_enabled = enabled;
}

bool DdcMonitor::receive(const std::uint8_t* bytes, std::size_t count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Five bytes are the least a packet can have: address, source, length, one payload byte and
    // checksum. With the length test below, this ensures payload[0] exists.
    if (!m_enabled || count < 5 || bytes[0] != kAddress || bytes[1] != kHost) {
        return false;
    }
    const std::size_t length = bytes[2] & 0x7F;
    if ((bytes[2] & 0x80) == 0 || count != length + 4 || checksum(bytes, count - 1) != bytes[count - 1]) {
        return false;
    }
    const std::uint8_t* payload = bytes + 3;
    switch (payload[0]) {
    case kVcpSet:
        return length == 4 && setVcp(payload[1], payload[2] << 8 | payload[3]);
    case kVcpGet:
        return length == 2 && getVcp(payload[1]);
    case kTableBlock:
        return tableBlock(payload + 1, length - 1);
    case kPipeline:
        return pipeline(payload + 1, length - 1);
    default:
        return false;
    }
}

bool DdcMonitor::setVcp(std::uint8_t code, int value)
{
    switch (code) {
    case kBrightness:
        if (value > 100) {
            return false;
        }
        m_controls.brightness = value;
        return true;
    case kContrast:
        if (value > 100) {
            return false;
        }
        // The panel's electronics do not go below 25.
        m_controls.contrast = std::max(value, 25);
        return true;
    // Choosing a preset, even the current one, takes the pipeline out of the signal path. The
    // tables stay stored, but only another Open and Apply brings them back.
    case kPreset:
        m_controls.preset = value;
        m_controls.pipelineApplied = false;
        return true;
    case kRedGain:
    case kGreenGain:
    case kBlueGain:
        if (!m_panel.rgbGains || value > 100) {
            return false;
        }
        // The gain codes lie two apart, so 0x16, 0x18 and 0x1A map to 0, 1 and 2.
        m_controls.gains[std::size_t((code - kRedGain) / 2)] = value;
        return true;
    case kOsd:
        m_controls.osdLocked = value == 1;
        return value == 1 || value == 2;
    default:
        return false;
    }
}

bool DdcMonitor::getVcp(std::uint8_t code)
{
    int value = 0;
    switch (code) {
    case kBrightness:
        value = m_controls.brightness;
        break;
    case kContrast:
        value = m_controls.contrast;
        break;
    case kPreset:
        value = m_controls.preset;
        break;
    case kRedGain:
    case kGreenGain:
    case kBlueGain:
        if (!m_panel.rgbGains) {
            return false;
        }
        value = m_controls.gains[std::size_t((code - kRedGain) / 2)];
        break;
    default:
        return false;
    }
    // 0x88 is 0x80 plus the eight payload bytes that follow it. The maximum is reported as 100
    // whichever code was asked for, and the value goes high byte first.
    m_reply = {kAddress,
               0x88,
               0x02,
               0x00,
               code,
               0x00,
               0x00,
               100,
               std::uint8_t(value >> 8),
               std::uint8_t(value & 0xFF)};
    m_reply.push_back(checksum(m_reply.data(), m_reply.size()));
    return true;
}

bool DdcMonitor::tableBlock(const std::uint8_t* payload, std::size_t count)
{
    // Table id, block index, then kBlockEntries big-endian entries.
    if (!m_staging || count != 2 + 2 * kBlockEntries || payload[0] > 5) {
        return false;
    }
    // The 1024 entries make 64 blocks, so index 63 starts at entry 1008 and is the last accepted;
    // index 64 would run past the table.
    const std::size_t first = std::size_t(payload[1]) * kBlockEntries;
    if (first + kBlockEntries > std::size_t(kTableSize)) {
        return false;
    }
    for (int i = 0; i < kBlockEntries; ++i) {
        m_staged[payload[0]][first + std::size_t(i)] =
            std::uint16_t(payload[2 + 2 * i] << 8 | payload[3 + 2 * i]);
    }
    return true;
}

bool DdcMonitor::pipeline(const std::uint8_t* payload, std::size_t count)
{
    if (count < 1) {
        return false;
    }
    switch (payload[0]) {
    // Staging begins from the live tables and matrix, so an upload may replace just some of them
    // and Apply keeps the rest.
    case Open:
        m_staging = true;
        m_staged = m_tables;
        m_stagedMatrix = m_matrix;
        return count == 1;
    case Apply:
        if (!m_staging) {
            return false;
        }
        // The swap happens under the lock taken in receive(), so a reading sees either the old
        // pipeline or the new one, not a mixture. Further blocks need a new Open.
        m_tables = m_staged;
        m_matrix = m_stagedMatrix;
        m_controls.pipelineApplied = true;
        m_staging = false;
        return true;
    // Ends staging without touching the live tables; whatever was uploaded but not applied is
    // dropped at the next Open.
    case Close:
        m_staging = false;
        return true;
    case Matrix:
        // Nine entries, two's complement with 13 fraction bits.
        if (!m_staging || count != 1 + 18) {
            return false;
        }
        for (std::size_t i = 0; i < 9; ++i) {
            // The int16 cast restores the sign: 0x2000 is 8192 and gives 1.0, 0xE000 gives -1.0.
            // The range runs from -4 to just under 4.
            const auto code = std::int16_t(std::uint16_t(payload[1 + 2 * i] << 8 | payload[2 + 2 * i]));
            m_stagedMatrix[i] = code / 8192.0;
        }
        return true;
    default:
        return false;
    }
}

Vec3 DdcMonitor::drive(const Vec3& signal) const
{
    if (!m_controls.pipelineApplied) {
        return signal;
    }
    Vec3 linear{};
    for (std::size_t c = 0; c < 3; ++c) {
        linear[c] = lookup(m_tables[c], signal[c]);
    }
    Vec3 driven{};
    for (std::size_t r = 0; r < 3; ++r) {
        const double mixed =
            m_matrix[r * 3] * linear[0] + m_matrix[r * 3 + 1] * linear[1] + m_matrix[r * 3 + 2] * linear[2];
        // The matrix can push a channel below 0 or above 1; lookup() clamps it before the
        // post-table is read.
        driven[r] = lookup(m_tables[3 + r], mixed);
    }
    return driven;
}

std::array<double, 3> DdcMonitor::panelDrive(const std::array<double, 3>& signal) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return gained(signal);
}

std::array<double, 3> DdcMonitor::gained(const std::array<double, 3>& signal) const
{
    const Vec3 d = drive(signal);
    const double contrast = double(m_controls.contrast) / m_panel.clipContrast;
    Vec3 driven{};
    for (std::size_t c = 0; c < 3; ++c) {
        // With the clip level at 70, contrast 50 drives full white to 0.71 and 70 to 1.0. Above
        // that the clamp bites: at contrast 90 a gain of 80 also reaches 1.0, so the balance set
        // by the gains is lost and the white shifts.
        driven[c] = std::clamp(d[c] * m_controls.gains[c] / 100.0 * contrast, 0.0, 1.0);
    }
    return driven;
}

double DdcMonitor::backlightFactor() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return backlight();
}

double DdcMonitor::backlight() const
{
    return 0.2 + 0.8 * m_controls.brightness / 100.0;
}

std::array<double, 3> DdcMonitor::measure(double red, double green, double blue) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Vec3 d = gained({red / 255.0, green / 255.0, blue / 255.0});
    const double white = m_panel.peakLuminance * backlight();
    const std::array<Vec3, 3> columns = channelColumns(m_panel);
    // The black level is added under the channels' light with the white's chromaticity, and it
    // scales with the backlight: at brightness 50 the default panel gives 132 cd/m2 of white and
    // 0.198 of black.
    Vec3 xyz = fromXy(m_panel.white, white * m_panel.blackFraction);
    for (std::size_t c = 0; c < 3; ++c) {
        // The exponents differ by channel, so equal drives below 1 are not neutral: at 0.71 red
        // yields about 0.46 and blue 0.49, which the gains have to make up for.
        const double level = std::pow(d[c], m_panel.gamma[c]);
        for (std::size_t r = 0; r < 3; ++r) {
            xyz[r] += columns[c][r] * level * white;
        }
    }
    const double sum = xyz[0] + xyz[1] + xyz[2];
    return {xyz[1], xyz[0] / sum, xyz[1] / sum};
}

DdcMonitor& ddcMonitor()
{
    // Built on the first call and shared by all callers from then on; the language makes that
    // construction happen once even with several threads.
    static DdcMonitor monitor;
    return monitor;
}

} // namespace vorqsim
