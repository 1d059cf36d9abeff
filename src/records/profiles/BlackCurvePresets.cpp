/*
 * Hands out the installed preset source, or a built-in one without points while none is installed;
 * a source that is destroyed uninstalls itself, so gInstalled does not outlive it.
 */
#include "records/profiles/BlackCurvePresets.h"

namespace {
const BlackCurvePresets* gInstalled = nullptr;
} // namespace

BlackCurvePresets::~BlackCurvePresets()
{
    if (gInstalled == this)
        gInstalled = nullptr;
}

BlackCoordinates BlackCurvePresets::presetPoints(int, int, int) const
{
    return {};
}

const BlackCurvePresets* BlackCurvePresets::current()
{
    static const BlackCurvePresets builtIn;
    return gInstalled ? gInstalled : &builtIn;
}

void BlackCurvePresets::setCurrent(const BlackCurvePresets* presets)
{
    gInstalled = presets;
}
