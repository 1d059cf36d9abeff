#pragma once

#include "os/GammaRamp.h"

#include <QVector>

namespace os {

// One table load, as recorded for whoever checks what was sent to a display.
struct GammaLoad
{
    int displayId = -1;
    GammaRamp ramp;
};

// The video-card tables of the displays, kept in memory per display id: every
// display starts with the identity table, and every load is recorded. The
// engine loads tables here and the simulated world reads the current table of
// the display it measures, so both work on the same state.
class GammaTables
{
public:
    // False, with nothing changed, for a negative id or an invalid ramp.
    static bool load(int displayId, const GammaRamp& ramp);
    static GammaRamp current(int displayId);
    static QVector<GammaLoad> history();
    // Back to identity everywhere with no history, for a fresh test.
    static void reset();
};

} // namespace os
