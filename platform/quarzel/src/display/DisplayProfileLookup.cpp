/*
 * Answers which ICC profile file stands for an attached display, and records a new one for it. A
 * lookup checks the index, asks the system for the recorded path and, when that is empty, turns to
 * an sRGB profile in the temporary folder. An empty path carries failure between these steps until
 * displayProfilePath raises it as an error.
 */
#include "display/DisplayProfileLookup.h"
#include "display/AttachedDisplay.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "icc/ProfileFile.h"
#include "os/DisplayProfiles.h"
#include "os/KnownFolders.h"

#include <QFile>

#include <lcms2.h>

namespace quarzel::display {

namespace {

QString defaultProfilePath()
{
    const QString folder = os::KnownFolders::processTempPath();
    if (folder.isEmpty()) {
        return QString();
    }
    // The fixed name lets later calls reuse the file an earlier one saved, so the profile is
    // created only while no such file exists.
    const QString path = folder + QStringLiteral("/sRGB-Profile.icc");
    if (QFile::exists(path)) {
        return path;
    }
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    const bool saved = icc::saveProfile(srgb, path) == icc::SaveResult::Saved;
    cmsCloseProfile(srgb);
    return saved ? path : QString();
}

} // namespace

QString displayProfilePath(int monitorIndex, bool* assigned)
{
    // Only an attached display has a profile or the sRGB stand-in; any other
    // index is the caller's mistake, not a display without a profile.
    requireAttached(monitorIndex);
    const QString recorded = os::DisplayProfiles::profilePath(monitorIndex);
    *assigned = !recorded.isEmpty();
    const QString path = *assigned ? recorded : defaultProfilePath();
    if (path.isEmpty()) {
        core::fail(PR_ERROR_GETTING_DISPLAY_PROFILE,
                   "no profile for display " + std::to_string(monitorIndex));
    }
    return path;
}

void installDisplayProfile(const QString& profilePath, int displayId)
{
    if (!os::DisplayProfiles::install(displayId, profilePath)) {
        core::fail(PR_ERROR_INSTALL_PROFILE, "cannot install " + profilePath.toStdString());
    }
}

} // namespace quarzel::display
