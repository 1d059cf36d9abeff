/*
 * Extracts a profile's gamut boundary once and tests colours against it, so many colours can be
 * checked without reading the profile again.
 */
#include "engine/GamutChecker.h"

#include "KcUniString.h"
#include "logging/Logger.h"
#include "services/Customization.h"

namespace {

constexpr int kAbsoluteColorimetric = 3;
constexpr int kInGamutTest = 0;
const char* const kOperation = "GamutChecker::isOutOfGamut()";

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

GamutChecker::~GamutChecker()
{
    releaseBoundary();
    KcUniStringRelease(profilePath_);
}

void GamutChecker::releaseBoundary()
{
    KcGamutBoundary3DRelease(boundary_);
    boundary_ = nullptr;
    active_ = false;
}

bool GamutChecker::setActiveProfile(const QString& profilePath)
{
    // Clears active_ first, so the old profile's boundary can no longer answer.
    releaseBoundary();
    KcUniStringRelease(profilePath_);
    const std::wstring wide = profilePath.toStdWString();
    profilePath_ = KcUniStringCreateFromWide(wide.c_str());
    int status = 0;
    boundary_ =
        KcExtractGamutBoundary3DFromProfile(profilePath_, kAbsoluteColorimetric, kInGamutTest, &status);
    // Only status 0 activates the checker; after a failure isOutOfGamut logs and answers false
    // until another profile succeeds.
    active_ = status == 0;
    return active_;
}

bool GamutChecker::isOutOfGamut(KcColorRef colour)
{
    if (!active_) {
        mainLog()->info(QStringLiteral("%1: No active profile.").arg(QLatin1String(kOperation)));
        return false;
    }
    // The engine answers "in gamut", hence the negation.
    return !KcColorInGamut(boundary_, colour);
}
