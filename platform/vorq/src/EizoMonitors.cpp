/*
 * Simulates EIZO monitors behind the Cvorq_EizoIF_base interface. One mutex-guarded map holds a
 * MonitorState per display, filled from the environment and replaced by setEizoDisplays(). Library
 * calls change the state in that map, and monitorStage(), which linkToWorld() installs in the
 * simulated displays, reads it, so a changed table, gain or brightness acts on the signal from
 * then on. The mutex is not recursive: nothing that measures or otherwise reaches monitorStage()
 * may run while it is held.
 */
#include "vorq_EizoIF.h"

#include "EizoAdjustment.h"

#include "CorvaneSim.h"
#include "os/DisplayList.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtEndian>

#include <cstring>
#include <map>

namespace {

constexpr char kMagic[4] = {'K', 'c', 'E', 'Z'};
constexpr quint16 kVersion = 1;
constexpr int kHeaderBytes = 32;
constexpr int kChecksumAt = 28;
// Three channels of 256 entries in a row: red from 0, green from 256, blue from 512. With the
// header a record takes 32 + 2 * 768 = 1568 bytes, which Kc_EIZO_SETTINGS must hold.
constexpr int kEntries = 768;

std::array<std::uint16_t, kEntries> identity()
{
    std::array<std::uint16_t, kEntries> table{};
    for (int i = 0; i < kEntries; ++i) {
        // Multiplying by 257 spreads 0-255 over the full 16 bits: 255 becomes 65535, and index 256
        // starts the next channel at 0 again.
        table[std::size_t(i)] = std::uint16_t((i % 256) * 257);
    }
    return table;
}

vorqsim::MonitorState freshMonitor()
{
    vorqsim::MonitorState state;
    state.table = identity();
    state.staged = identity();
    return state;
}

struct Monitors
{
    QMutex lock;
    std::map<int, vorqsim::MonitorState> states;

    Monitors()
    {
        // A comma-separated list of display numbers. Entries that are negative or not a number are
        // skipped, so "0, 2,x" gives displays 0 and 2.
        for (const QString& id : qEnvironmentVariable("VORQ_SIM_EIZO").split(',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int display = id.trimmed().toInt(&ok);
            if (ok && display >= 0) {
                states[display] = freshMonitor();
            }
        }
    }
};

void linkToWorld(const std::map<int, vorqsim::MonitorState>& before,
                 const std::map<int, vorqsim::MonitorState>& now);

Monitors& monitors()
{
    // The map is complete before linkToWorld() gets it. linkToWorld() works on its arguments and
    // must not call monitors() itself, which would re-enter the initialisation of linked.
    static Monitors shared;
    // Monitors the environment names stand in front of their displays
    // from the start.
    static const bool linked = (linkToWorld({}, shared.states), true);
    Q_UNUSED(linked)
    return shared;
}

// The monitor's electronics between the video card and the panel: its own
// table (interpolated between the 256 entries), the RGB gains and the
// backlight.
CorvaneSim::Display::MonitorStage monitorStage(int display, const std::array<double, 3>& signal)
{
    QMutexLocker locker(&monitors().lock);
    auto found = monitors().states.find(display);
    // A display without an entry passes its signal on unchanged, with a backlight factor of 1.
    if (found == monitors().states.end())
        return {signal, 1.0};
    const vorqsim::MonitorState& state = found->second;
    std::array<double, 3> drive{};
    for (std::size_t c = 0; c < 3; ++c) {
        const double at = std::clamp(signal[c], 0.0, 1.0) * 255.0;
        // Stopping at 254 keeps i + 1 inside the channel: a signal of 1.0 gives at = 255, i = 254
        // and t = 1, which picks entry 255 exactly.
        const std::size_t i = std::min<std::size_t>(254, std::size_t(at));
        const double t = at - double(i);
        const double value =
            (state.table[256 * c + i] * (1.0 - t) + state.table[256 * c + i + 1] * t) / 65535.0;
        drive[c] = value * state.gains[c] / 100.0;
    }
    return {drive, vorqsim::backlightAt(state.brightness)};
}

// Puts each monitor in front of its display of the simulated world, and
// takes the electronics of displays no longer EIZO monitors away.
void linkToWorld(const std::map<int, vorqsim::MonitorState>& before,
                 const std::map<int, vorqsim::MonitorState>& now)
{
    CorvaneSim::World& world = CorvaneSim::World::instance();
    for (const auto& entry : before) {
        if (!now.count(entry.first))
            world.display(entry.first).setMonitorElectronics(nullptr);
    }
    for (const auto& entry : now) {
        const int display = entry.first;
        world.display(display).setMonitorElectronics(
            [display](const std::array<double, 3>& signal) { return monitorStage(display, signal); });
    }
}

// FNV-1a over the record without its checksum field.
quint32 checksum(const unsigned char* bytes)
{
    quint32 hash = 2166136261u;
    for (int i = 0; i < int(sizeof(Kc_EIZO_SETTINGS)); ++i) {
        // Leaving these four bytes out lets decode() hash a record whose checksum is already
        // filled in and get the value encode() got.
        if (i >= kChecksumAt && i < kChecksumAt + 4) {
            continue;
        }
        hash = (hash ^ bytes[i]) * 16777619u;
    }
    return hash;
}

void encode(short index, const vorqsim::MonitorState& state, Kc_EIZO_SETTINGS* record)
{
    unsigned char* b = record->bytes;
    // Clearing first leaves the unused header bytes 14 to 27 at zero, so the same state and index
    // give the same record and checksum.
    std::memset(b, 0, sizeof(record->bytes));
    std::memcpy(b, kMagic, 4);
    qToBigEndian(kVersion, b + 4);
    // The index ties the record to its monitor: decode() refuses it for any other.
    qToBigEndian(qint16(index), b + 6);
    b[8] = uchar(state.brightness);
    b[9] = uchar(state.contrast);
    for (int c = 0; c < 3; ++c) {
        b[10 + c] = uchar(state.gains[std::size_t(c)]);
    }
    b[13] = uchar(state.preset);
    for (int i = 0; i < kEntries; ++i) {
        qToBigEndian(state.table[std::size_t(i)], b + kHeaderBytes + 2 * i);
    }
    // The checksum covers all other bytes, so it has to be written last.
    qToBigEndian(checksum(b), b + kChecksumAt);
}

bool decode(short index, const Kc_EIZO_SETTINGS* record, vorqsim::MonitorState* state)
{
    const unsigned char* b = record->bytes;
    // All checks come before the first write, so a refused record leaves *state as it was.
    if (std::memcmp(b, kMagic, 4) != 0 || qFromBigEndian<quint16>(b + 4) != kVersion ||
        qFromBigEndian<qint16>(b + 6) != index || qFromBigEndian<quint32>(b + kChecksumAt) != checksum(b)) {
        return false;
    }
    state->brightness = b[8];
    state->contrast = b[9];
    for (int c = 0; c < 3; ++c) {
        state->gains[std::size_t(c)] = b[10 + c];
    }
    state->preset = b[13];
    for (int i = 0; i < kEntries; ++i) {
        state->table[std::size_t(i)] = qFromBigEndian<quint16>(b + kHeaderBytes + 2 * i);
    }
    // The record carries only the active table. Staging the same one means a CommitSettings()
    // right after a restore changes nothing.
    state->staged = state->table;
    return true;
}

class SimulatedEizoInterface : public Cvorq_EizoIF_base
{
public:
    bool EizoIF_Init() override
    {
        QMutexLocker locker(&monitors().lock);
        m_initialised = !monitors().states.empty();
        m_error = m_initialised ? EIZOIF_NO_ERROR : EIZOIF_NO_MONITOR;
        return m_initialised;
    }

    void EizoIF_CleanUp() override { m_initialised = false; }

    // The index stays -1 for a point outside all displays or on a display without an EIZO monitor.
    void GetDisplayIndex(short* index, int x, int y) override
    {
        if (!index) {
            return;
        }
        *index = -1;
        for (const os::DisplayRecord& display : os::DisplayList::displays()) {
            QMutexLocker locker(&monitors().lock);
            if (display.geometry.contains(x, y) && monitors().states.count(display.id)) {
                *index = short(display.id);
                return;
            }
        }
    }

    bool PreCalibrate(CGenericCalibrator* calibrator, short index, double targetLuminance, double whiteX,
                      double whiteY) override
    {
        if (!m_initialised || !calibrator) {
            m_error = eEIZOIF_ERROR(EIZOIF_FAIL | (m_initialised ? 0u : unsigned(EIZOIF_NOT_INITIALISED)));
            return false;
        }
        // Only asks whether the monitor exists. The lock is released again before the adjustment
        // runs, because its measurements can reach monitorStage(), which takes the same mutex.
        if (!withMonitor(index, [](vorqsim::MonitorState&) { return true; })) {
            m_error = eEIZOIF_ERROR(EIZOIF_FAIL | EIZOIF_NO_MONITOR);
            return false;
        }
        // The monitor is read and set between measurements only: the
        // program's instruments read it while a measurement is taken.
        vorqsim::EizoAdjustment adjustment(
            [index] { return vorqsim::monitorState(index); },
            [index](const vorqsim::MonitorState& state) { vorqsim::setMonitorState(index, state); });
        m_error = eEIZOIF_ERROR(adjustment.run(*calibrator, targetLuminance, whiteX, whiteY));
        // Only the EIZOIF_FAIL bit makes the call fail. Bits about luminance limits or a run that
        // did not settle are left for GetError().
        return (m_error & EIZOIF_FAIL) == 0;
    }

    eEIZOIF_ERROR GetError() override { return m_error; }

    bool SaveSettings(short index, Kc_EIZO_SETTINGS* settings) override
    {
        return withMonitor(index, [&](vorqsim::MonitorState& state) {
            if (!settings) {
                return false;
            }
            encode(index, state, settings);
            return true;
        });
    }

    bool RestoreSettings(short index, const Kc_EIZO_SETTINGS* settings) override
    {
        return withMonitor(index, [&](vorqsim::MonitorState& state) {
            // Decoding into a local state keeps the monitor's settings when the record is refused.
            vorqsim::MonitorState restored;
            if (!settings || !decode(index, settings, &restored)) {
                // withMonitor() keeps this code: it puts in EIZOIF_FAIL only where m_error is
                // still EIZOIF_NO_ERROR.
                m_error = EIZOIF_BAD_SETTINGS;
                return false;
            }
            state = restored;
            return true;
        });
    }

    bool SetInternalLUTs(short index, const unsigned short* red, const unsigned short* green,
                         const unsigned short* blue) override
    {
        return withMonitor(index, [&](vorqsim::MonitorState& state) {
            if (!red || !green || !blue) {
                return false;
            }
            const unsigned short* channels[3] = {red, green, blue};
            for (int c = 0; c < 3; ++c) {
                // Only the staged table changes. monitorStage() reads the active one, so the
                // picture stays the same until CommitSettings() copies it over.
                std::copy(channels[c], channels[c] + 256, state.staged.begin() + 256 * c);
            }
            return true;
        });
    }

    bool CommitSettings(short index) override
    {
        return withMonitor(index, [](vorqsim::MonitorState& state) {
            state.table = state.staged;
            return true;
        });
    }

private:
    // Looks the monitor up and runs the action on it in place, under the lock. The action must
    // therefore not call monitorState(), setMonitorState() or anything else that takes the mutex.
    // An unknown index gives EIZOIF_NO_MONITOR without running the action.
    template <typename Action> bool withMonitor(short index, Action action)
    {
        QMutexLocker locker(&monitors().lock);
        auto found = monitors().states.find(index);
        if (found == monitors().states.end()) {
            m_error = EIZOIF_NO_MONITOR;
            return false;
        }
        const bool done = action(found->second);
        m_error = done ? EIZOIF_NO_ERROR : (m_error == EIZOIF_NO_ERROR ? EIZOIF_FAIL : m_error);
        return done;
    }

    bool m_initialised = false;
    eEIZOIF_ERROR m_error = EIZOIF_NO_ERROR;
};

} // namespace

Cvorq_EizoIF_base* Cvorq_EizoIF_win::getInstance()
{
    static SimulatedEizoInterface instance;
    QMutexLocker locker(&monitors().lock);
    // The answer follows the current map: after setEizoDisplays() with no display set, callers get
    // null, while the instance itself lives on.
    return monitors().states.empty() ? nullptr : &instance;
}

namespace vorqsim {

// Replaces the whole set of monitors. Each listed display starts from a fresh state, even if it
// had a monitor before, so earlier tables, gains and brightness are lost.
void setEizoDisplays(const std::array<bool, 8>& displays)
{
    std::map<int, MonitorState> before;
    std::map<int, MonitorState> now;
    {
        QMutexLocker locker(&monitors().lock);
        before = monitors().states;
        monitors().states.clear();
        for (int id = 0; id < int(displays.size()); ++id) {
            if (displays[std::size_t(id)]) {
                monitors().states[id] = freshMonitor();
            }
        }
        now = monitors().states;
    }
    // Works on copies after the lock is gone, so the world may run a stage, which takes the mutex,
    // while it is being linked.
    linkToWorld(before, now);
}

MonitorState monitorState(int display)
{
    QMutexLocker locker(&monitors().lock);
    auto found = monitors().states.find(display);
    // A display without a monitor yields a default-constructed state, not the identity tables of
    // freshMonitor().
    return found == monitors().states.end() ? MonitorState() : found->second;
}

void setMonitorState(int display, const MonitorState& state)
{
    QMutexLocker locker(&monitors().lock);
    monitors().states[display] = state;
}

} // namespace vorqsim
