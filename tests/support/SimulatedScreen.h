#pragma once

#include "CorvaneSim.h"
#include "os/GammaTables.h"

#include <QColor>

#include <array>

// What the simulated world's display shows for a drive value (0-255 per
// channel) through the video-card table loaded for it now, at the centre
// of the screen, without noise: XYZ in cd/m².
inline std::array<double, 3> simulatedScreenXyz(int display, const std::array<double, 3>& rgb)
{
    const os::GammaRamp ramp = os::GammaTables::current(display);
    CorvaneSim::Display::Table table;
    const QVector<quint16>* channels[3] = {&ramp.red, &ramp.green, &ramp.blue};
    for (int c = 0; c < 3; ++c) {
        for (quint16 level : *channels[c]) {
            table[c].append(level / 65535.0);
        }
    }
    const QColor painted = QColor::fromRgb(int(rgb[0]), int(rgb[1]), int(rgb[2]));
    const CorvaneSim::Xyz xyz =
        CorvaneSim::World::instance().display(display).emitted(painted, QPointF(0.5, 0.5), table, {}).xyz;
    return {xyz.x, xyz.y, xyz.z};
}
