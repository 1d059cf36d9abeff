#pragma once

#include "CorvaneSim.h"
#include "os/GammaTables.h"

#include <QColor>

#include <lcms2.h>

#include <array>
#include <random>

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

// The mean CIEDE2000 between what a display profile predicts (relative
// colorimetric, D50) and what the display shows for `count` seeded random
// drive values, the readings taken relative to the shown white and adapted
// to D50 by Bradford.
inline double meanPredictionError(cmsHPROFILE profile, int display, const std::array<double, 3>& white,
                                  int count, unsigned seed)
{
    cmsHPROFILE lab = cmsCreateLab4Profile(cmsD50_xyY());
    cmsHTRANSFORM transform =
        cmsCreateTransform(profile, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsCloseProfile(lab);
    if (!transform) {
        return 1e9;
    }
    const cmsCIEXYZ whiteXyz{white[0] / white[1], 1.0, white[2] / white[1]};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> drive(0, 255);
    double total = 0.0;
    for (int i = 0; i < count; ++i) {
        const std::array<double, 3> rgb = {double(drive(random)), double(drive(random)),
                                           double(drive(random))};
        const double in[3] = {rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0};
        cmsCIELab predicted;
        cmsDoTransform(transform, in, &predicted, 1);
        const std::array<double, 3> xyz = simulatedScreenXyz(display, rgb);
        const cmsCIEXYZ source{xyz[0] / white[1], xyz[1] / white[1], xyz[2] / white[1]};
        cmsCIEXYZ adapted;
        cmsAdaptToIlluminant(&adapted, &whiteXyz, cmsD50_XYZ(), &source);
        cmsCIELab seen;
        cmsXYZ2Lab(cmsD50_XYZ(), &seen, &adapted);
        total += cmsCIE2000DeltaE(&predicted, &seen, 1.0, 1.0, 1.0);
    }
    cmsDeleteTransform(transform);
    return total / count;
}
