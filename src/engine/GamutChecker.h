#pragma once

#include "KcGamut.h"
#include "KcTypes.h"

#include <QString>

// Answers whether colours lie outside the gamut of one profile, the boundary
// taken once when the profile is set.
class GamutChecker
{
public:
    GamutChecker() = default;
    ~GamutChecker();
    GamutChecker(const GamutChecker&) = delete;
    GamutChecker& operator=(const GamutChecker&) = delete;

    // Replaces the boundary by that of the profile; false, and every colour
    // then counts as in gamut, when the profile cannot be read.
    bool setActiveProfile(const QString& profilePath);
    // An L*a*b* engine colour; false while no profile is active.
    bool isOutOfGamut(KcColorRef colour);

private:
    void releaseBoundary();

    KcGamutBoundary3D boundary_ = nullptr;
    bool active_ = false;
    KcUniStringRef profilePath_ = nullptr;
};
