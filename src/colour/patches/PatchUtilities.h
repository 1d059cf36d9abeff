#pragma once

#include "colour/Patch.h"

#include <QString>

namespace KcCT {
class DensityColorValue;
}

// The page helpers of the utilities that work on patches: the paper-white
// patch of a list, a patch's density and the patch dump of the measurement
// log. They sit apart from the utilities because the colour values build on
// the services, not the other way round.
class PatchUtilities
{
public:
    // The first target-white patch, else the patch measured lightest.
    static bool findWhitePatch(const KcCT::PatchList_t& patches, KcCT::Patch& white);
    // The density, of the kind of the density's own colour space, of the
    // patch's spectrum measured under the condition.
    static bool measuredDensity(const KcCT::Patch& patch, int condition, KcCT::DensityColorValue& density);
    // Writes patchDataText as one INFO entry to the log file of the name.
    static void logPatchData(const KcCT::PatchList_t& patches, int colorMode, const QString& logFileName);
    static QString patchDataText(const KcCT::PatchList_t& patches, int colorMode);
};
