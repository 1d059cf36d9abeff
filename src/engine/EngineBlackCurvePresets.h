#pragma once

#include "records/profiles/BlackCurvePresets.h"

// The preset black-generation curves as the colour engine defines them, for
// the settings record's defaults and the settings page.
class EngineBlackCurvePresets : public BlackCurvePresets
{
public:
    // Points (K, L) in the engine's order; empty, with the failure logged,
    // when the engine has no such preset.
    BlackCoordinates presetPoints(int preset, int blackStart, int maxBlack) const override;

    // Makes the engine's presets the current source; called once at start-up.
    static void install();
};
