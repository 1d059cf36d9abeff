#pragma once

#include "colour/Patch.h"

#include <QString>

// The standard CMYK+N profiles of the extra-ink patch sets: the solids'
// count (6 to 9) chooses which of the workspace's CMYK+1 to CMYK+4 profiles
// is made anew from them.
class CmykPlusNProfile
{
public:
    static bool create(const KcCT::PatchList_t& solids, QString* errorMessage);
    // The workspace profile for that count; empty for any other.
    static QString pathFor(int solidCount);
};
