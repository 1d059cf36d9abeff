/*
 * Loads video-card tables and puts the earlier ones back, working on the X server for real
 * displays and on a map in memory otherwise. The first load for a display records the table it
 * replaces, and restoring writes those records back. One mutex guards the shared state; the public
 * methods take it, and the read and write helpers rely on their caller holding it.
 */
#include "os/GammaTables.h"

#include "GuiApplication.h"
#include "OsLog.h"
#include "os/DisplayList.h"

#ifdef TINTORRA_OS_HAS_XRANDR
#include "X11Connection.h"
#endif

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace os {

namespace {

struct State
{
    QMutex lock;
    QMap<int, GammaRamp> tables;
    QMap<int, GammaRamp> startingTables;
    // Successful loads in order, with the tables written by a restore appended as well.
    QVector<GammaLoad> loads;
};

State& state()
{
    static State shared;
    return shared;
}

#ifdef TINTORRA_OS_HAS_XRANDR
// The X server's tables when the program shows on a real X display; a
// simulated display list always keeps its tables in memory.
X11Connection* realTables()
{
    return DisplayList::isSimulated() ? nullptr : X11Connection::shared();
}
#endif

bool isWayland()
{
    return guiPlatformName().startsWith(QLatin1String("wayland"));
}

GammaRamp readTable(int displayId)
{
#ifdef TINTORRA_OS_HAS_XRANDR
    if (X11Connection* x = realTables()) {
        return x->gamma(displayId);
    }
#endif
    // A display without a table in memory reads as the identity ramp.
    return state().tables.value(displayId, GammaRamp::identity());
}

bool writeTable(int displayId, const GammaRamp& ramp)
{
#ifdef TINTORRA_OS_HAS_XRANDR
    if (X11Connection* x = realTables()) {
        return x->setGamma(displayId, ramp);
    }
#endif
    state().tables.insert(displayId, ramp);
    return true;
}

} // namespace

bool GammaTables::load(int displayId, const GammaRamp& ramp)
{
    if (displayId < 0 || !ramp.isValid()) {
        qCWarning(lcOs) << "Refused a video-card table for display" << displayId;
        return false;
    }
    if (isWayland()) {
        qCWarning(lcOs) << "Wayland gives programs no access to video-card tables; display" << displayId
                        << "keeps its table.";
        return false;
    }
    QMutexLocker locker(&state().lock);
    // Must come before the write. Only the first load records, so after loading A and then B a
    // restore brings back what stood before A.
    if (!state().startingTables.contains(displayId)) {
        state().startingTables.insert(displayId, readTable(displayId));
    }
    if (!writeTable(displayId, ramp)) {
        qCWarning(lcOs) << "The X server did not take the video-card table of display" << displayId;
        return false;
    }
    state().loads.append({displayId, ramp});
    return true;
}

GammaRamp GammaTables::current(int displayId)
{
    QMutexLocker locker(&state().lock);
    return readTable(displayId);
}

bool GammaTables::restoreStartingTables()
{
    QMutexLocker locker(&state().lock);
    bool restored = true;
    for (auto table = state().startingTables.cbegin(); table != state().startingTables.cend(); ++table) {
        // The write stands left of &&, so a failure on one display does not keep the rest from
        // being written.
        restored = writeTable(table.key(), table.value()) && restored;
        state().loads.append({table.key(), table.value()});
    }
    // The next load then records a new starting table.
    state().startingTables.clear();
    return restored;
}

QVector<GammaLoad> GammaTables::history()
{
    QMutexLocker locker(&state().lock);
    return state().loads;
}

// Replaces the tables in memory and forgets records and history; nothing is written to the X
// server.
void GammaTables::reset(const QMap<int, GammaRamp>& shownTables)
{
    QMutexLocker locker(&state().lock);
    state().tables = shownTables;
    state().startingTables.clear();
    state().loads.clear();
}

} // namespace os
