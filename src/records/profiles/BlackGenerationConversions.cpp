/*
 * Range-checks black-generation numbers before passing or mirroring them.
 */
#include "records/profiles/BlackGenerationConversions.h"

namespace {

bool isPreset(int value)
{
    return value >= 0 && value <= 8;
}

// The separation methods run 0..2 on both sides, mirrored.
bool isSeparationMethod(int value)
{
    return value >= 0 && value <= 2;
}

} // namespace

int toEngineBlackGenerationPreset(int preset)
{
    return isPreset(preset) ? preset : -1;
}

int fromEngineBlackCurveType(int engineType)
{
    return isPreset(engineType) ? engineType : -1;
}

int fromEngineBlackType(int engineType)
{
    // Subtracting from 2 is its own inverse: 0 becomes 2, 1 stays 1, 2 becomes 0.
    return isSeparationMethod(engineType) ? 2 - engineType : -1;
}

int toEnginePreviewBlackType(int blackType)
{
    // 3 lies outside the mirrored range 0 to 2, so it cannot be mistaken for a method.
    return isSeparationMethod(blackType) ? 2 - blackType : 3;
}
