#pragma once

#include "os/GammaRamp.h"

#include <QMap>
#include <QVector>

namespace os {

// One table load (or restore), as recorded for whoever checks what was sent to a display.
struct GammaLoad
{
    int displayId = -1;
    GammaRamp ramp;
};

// The video-card tables of the displays. On an X display they are the
// server's own tables (RandR, resampled to each CRTC's size); otherwise, and
// always for a simulated display list, they are kept in memory per display id,
// starting at identity. Every load is recorded. The engine loads tables here
// and the simulated world reads the current table of the display it measures,
// so both work on the same state.
class GammaTables
{
public:
    // False, with nothing changed, for a negative id or an invalid ramp.
    static bool load(int displayId, const GammaRamp& ramp);
    static GammaRamp current(int displayId);
    static QVector<GammaLoad> history();
    // Loads back the table each display had before this process first
    // changed it, so a run leaves the displays as it found them; at its end,
    // after a failure and at quit.
    static bool restoreStartingTables();
    // Back to identity everywhere with no history, for a fresh test; the
    // in-memory tables given stand for what another program loaded before.
    static void reset(const QMap<int, GammaRamp>& shownTables = {});
};

} // namespace os
