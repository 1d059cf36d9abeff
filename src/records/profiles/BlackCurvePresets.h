#pragma once

#include "records/profiles/BlackCoordinate.h"

// Where the preset black-generation curves come from: the colour-engine layer
// installs its source; without one a preset has no points.
class BlackCurvePresets
{
public:
    virtual ~BlackCurvePresets();

    virtual BlackCoordinates presetPoints(int preset, int blackStart, int maxBlack) const;

    static const BlackCurvePresets* current();
    // Installs a source (not owned); null goes back to the built-in one.
    static void setCurrent(const BlackCurvePresets* presets);
};
