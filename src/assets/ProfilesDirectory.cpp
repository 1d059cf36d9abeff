/*
 * Holds the paths of the standard colour profiles and looks up the profile of a display. The
 * constructor only collects paths and copies nothing. The four extra-ink paths point into the
 * workspace, and their accessors have ensureWorkspaceProfile() copy the shipped file there when it
 * is missing. displayProfilePath() is independent of these members and asks the engine on each
 * call.
 */
#include "assets/ProfilesDirectory.h"

#include "assets/FileUtilities.h"
#include "colour/ReferenceProfiles.h"
#include "engine/EngineString.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include "KcDisplay.h"
#include "KcUniString.h"
#include "os/CheckedFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kEngineSuccess = 0;
// A display without a profile of its own is given the sRGB profile.
constexpr int kEngineDefaultProfile = 110;

QString cmykPlusName(int inks)
{
    return QStringLiteral("CMYK_%1-Profile.icc").arg(inks);
}
} // namespace

// The object is created on the first call; as the static is a plain pointer, the destructor does
// not run at exit.
ProfilesDirectory* ProfilesDirectory::getInstance()
{
    static ProfilesDirectory* directory = new ProfilesDirectory;
    return directory;
}

ProfilesDirectory::ProfilesDirectory()
{
    const QString app = applicationProfilesFolder();
    const QString workspace = workspaceProfilesFolder();
    KcCT::ReferenceProfiles::setExtraInkFolder(workspace);
    m_labProfile = KcCT::ReferenceProfiles::labProfilePath();
    m_srgbProfile = KcCT::ReferenceProfiles::srgbProfilePath();
    m_cmykProfile = KcCT::ReferenceProfiles::cmykProfilePath();
    m_cmyk1Profile = workspace + cmykPlusName(1);
    m_cmyk2Profile = workspace + cmykPlusName(2);
    m_cmyk3Profile = workspace + cmykPlusName(3);
    m_cmyk4Profile = workspace + cmykPlusName(4);
    m_xyzProfile = KcCT::ReferenceProfiles::xyzProfilePath();
    m_labPreviewProfile = KcCT::ReferenceProfiles::labPreviewProfilePath();
    m_linearProfile = app + QStringLiteral("Corvane_LinearProfile.icc");
}

ProfilesDirectory::~ProfilesDirectory() = default;

// The folder the colour values use for their reference profiles, so that both
// always name the same files.
QString ProfilesDirectory::applicationProfilesFolder()
{
    // absolutePath() ends without a slash, so one is added for callers that append a file name
    // directly.
    return QDir::toNativeSeparators(QDir(KcCT::ReferenceProfiles::folder()).absolutePath()) +
           QLatin1Char('/');
}

QString ProfilesDirectory::workspaceProfilesFolder()
{
    return FileUtilities::instance()->workspaceRootPath() + QStringLiteral("Profiles/");
}

QString ProfilesDirectory::ensureWorkspaceProfile(const QString& storedPath, const QString& fileName) const
{
    // An existing copy ends the work at once. The path comes back in every case, so its file may
    // be absent when the folder could not be made or the copy failed.
    if (QFileInfo::exists(storedPath) || !QDir().mkpath(workspaceProfilesFolder())) {
        return storedPath;
    }
    os::CheckedFileWriter::copyFile(applicationProfilesFolder() + fileName, storedPath);
    return storedPath;
}

// clang-format off
QString ProfilesDirectory::cmyk1ProfilePath() { return ensureWorkspaceProfile(m_cmyk1Profile, cmykPlusName(1)); }
QString ProfilesDirectory::cmyk2ProfilePath() { return ensureWorkspaceProfile(m_cmyk2Profile, cmykPlusName(2)); }
QString ProfilesDirectory::cmyk3ProfilePath() { return ensureWorkspaceProfile(m_cmyk3Profile, cmykPlusName(3)); }
QString ProfilesDirectory::cmyk4ProfilePath() { return ensureWorkspaceProfile(m_cmyk4Profile, cmykPlusName(4)); }
// clang-format on

QString ProfilesDirectory::displayProfilePath(int monitorIndex) const
{
    int status = 0;
    KcUniStringRef handle = KcDisplayProfileGetPathWithMonitorIndex(monitorIndex, &status);
    // Status 110 also comes with a usable path, that of the sRGB profile, so it counts as success.
    // A null handle is a failure whatever the status says.
    if (handle && (status == kEngineSuccess || status == kEngineDefaultProfile)) {
        const QString path = EngineString(handle).text();
        KcUniStringRelease(handle);
        return path;
    }
    // A failing status may still come with a handle, which has to be released here as well.
    if (handle) {
        KcUniStringRelease(handle);
    }
    loggerForFile(Customization::displayLogFileName())
        ->error(TINTORRA_LOG_LOCATION,
                QStringLiteral("Unable to get default profile for DisplayIndex [%1] with "
                               "error code [%2]")
                    .arg(monitorIndex)
                    .arg(status));
    return QString();
}
