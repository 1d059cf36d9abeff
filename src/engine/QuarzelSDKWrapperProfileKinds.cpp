// The wrapper's small profile questions: the kind of a profile file and its
// ICC version.
#include "engine/EngineText.h"
#include "engine/QuarzelSDKWrapper.h"

#include "KcProfile.h"
#include "KcUniString.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Returns a profile the caller must release, or null once the failure has been logged, so callers
// need not report it again.
KcProfileRef openProfile(const QString& profilePath)
{
    KcUniStringRef path = toEngineStringFromPath(profilePath);
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(path, &status);
    // Released before the result is tested, so that both outcomes free the path.
    KcUniStringRelease(path);
    if (!profile || status != 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to open profile: %1; error: %2").arg(profilePath).arg(status));
        // A profile may come back together with an error status. It is given up here, so callers
        // have only null to test for.
        KcProfileRelease(profile);
        return nullptr;
    }
    return profile;
}

// The results are separate powers of two and do not collide with the 1 and 256 used for the other
// profile classes. Colour spaces not listed give 0.
int printerKind(int colorSpace)
{
    switch (colorSpace) {
    case 5:
        return 4;
    case 9:
        return 8;
    case 13:
        return 16;
    case 14:
        return 32;
    case 15:
        return 64;
    case 16:
        return 128;
    default:
        return 0;
    }
}

} // namespace

// The answer 0 covers several cases: the file did not open, a query failed, or the class or colour
// space is not one handled here.
int QuarzelSDKWrapper::getProfileClassAndColorSpace(const QString& profilePath)
{
    KcProfileRef profile = openProfile(profilePath);
    if (!profile) {
        return 0;
    }
    int status = 0;
    KcUniStringRef deviceClass = KcProfileGetDeviceClass(profile, &status);
    int kind = 0;
    if (status != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to get device class from profile: %1; error: %2")
                             .arg(profilePath)
                             .arg(status));
    } else {
        const QString code = fromEngineString(deviceClass);
        if (code == QLatin1String("prtr")) {
            // Only a printer profile needs this second question. Class prtr with colour space 9
            // gives 8; if the query fails, the kind is 0 and nothing is logged.
            const int space = KcProfileGetColorSpace(profile, &status);
            kind = status == 0 ? printerKind(space) : 0;
        } else if (code == QLatin1String("mntr")) {
            kind = 1;
        } else if (code == QLatin1String("link")) {
            kind = 256;
        }
    }
    // Both releases sit after the branches, so they also run when the device class could not be
    // read.
    KcUniStringRelease(deviceClass);
    KcProfileRelease(profile);
    return kind;
}

// Writes the number in hexadecimal without padding, so 1056 becomes 0x420. A profile that cannot
// be opened gives 0x0, not an empty string.
QString QuarzelSDKWrapper::getProfileVersionString(const QString& profilePath)
{
    unsigned version = 0;
    if (KcProfileRef profile = openProfile(profilePath)) {
        int status = 0;
        version = KcProfileGetVersion(profile, &status);
        if (status != 0) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Failed to get the version of profile: %1; error: %2")
                                 .arg(profilePath)
                                 .arg(status));
        }
        KcProfileRelease(profile);
    }
    return QStringLiteral("0x") + QString::number(version, 16);
}
