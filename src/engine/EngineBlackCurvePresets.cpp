/*
 * Fetches a preset black curve from the engine as a list of points, and offers itself as the
 * program's source of such curves.
 */
#include "engine/EngineBlackCurvePresets.h"

#include "KcBlackGeneration.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/profiles/BlackGenerationConversions.h"
#include "services/Customization.h"

#include <cstdlib>

BlackCoordinates EngineBlackCurvePresets::presetPoints(int preset, int blackStart, int maxBlack) const
{
    double* k = nullptr;
    double* l = nullptr;
    int count = 0;
    int status = 0;
    const int enginePreset = toEngineBlackGenerationPreset(preset);
    KcBlackGenerationGetPresetBlackCurve(double(blackStart), double(maxBlack), enginePreset, &k, &l, &count,
                                         &status);
    BlackCoordinates points;
    if (status == 0) {
        for (int i = 0; i < count; ++i) {
            points.append({k[i], l[i]});
        }
    }
    // The engine allocates both arrays and leaves them to the caller; they are freed on failure
    // too, where free accepts a null pointer.
    std::free(k);
    std::free(l);
    if (points.isEmpty()) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to obtain black curve points"));
    }
    return points;
}

void EngineBlackCurvePresets::install()
{
    // A function-local static lives until the program ends, so the pointer handed over stays
    // valid.
    static const EngineBlackCurvePresets presets;
    BlackCurvePresets::setCurrent(&presets);
}
