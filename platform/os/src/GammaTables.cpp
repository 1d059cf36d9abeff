#include "os/GammaTables.h"

#include "OsLog.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace os {

namespace {

struct State
{
    QMutex lock;
    QMap<int, GammaRamp> tables;
    QVector<GammaLoad> loads;
};

State& state()
{
    static State shared;
    return shared;
}

} // namespace

bool GammaTables::load(int displayId, const GammaRamp& ramp)
{
    if (displayId < 0 || !ramp.isValid()) {
        qCWarning(lcOs) << "Refused a video-card table for display" << displayId;
        return false;
    }
    QMutexLocker locker(&state().lock);
    state().tables.insert(displayId, ramp);
    state().loads.append({displayId, ramp});
    return true;
}

GammaRamp GammaTables::current(int displayId)
{
    QMutexLocker locker(&state().lock);
    return state().tables.value(displayId, GammaRamp::identity());
}

QVector<GammaLoad> GammaTables::history()
{
    QMutexLocker locker(&state().lock);
    return state().loads;
}

void GammaTables::reset()
{
    QMutexLocker locker(&state().lock);
    state().tables.clear();
    state().loads.clear();
}

} // namespace os
