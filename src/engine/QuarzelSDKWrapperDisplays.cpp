// The wrapper's display operations: the display list and the facts of
// display profiles.
#include "devices/DeviceMatrixSelector.h"
#include "devices/DeviceProfileRecordManager.h"
#include "engine/EngineString.h"
#include "engine/EngineText.h"
#include "engine/QuarzelSDKWrapper.h"

#include "KcDisplay.h"
#include "KcProfile.h"
#include "KcUniString.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "os/DisplayProfiles.h"
#include "services/Customization.h"

#include <QFile>

#include <memory>
#include <vector>

namespace {

// ICC tag signatures are four ASCII letters packed high byte first: 0x6c 'l', 0x75 'u', 0x6d 'm',
// 0x69 'i'.
constexpr uint32_t kLuminanceTag = 0x6c756d69;           // 'lumi'
constexpr uint32_t kChromaticAdaptationTag = 0x63686164; // 'chad'
// The one nonzero status with which getDisplayList() still uses the list it was given.
constexpr int kCloneModeStatus = 105;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

// The text of a string the display information lends out.
QString copiedText(KcUniStringRef text)
{
    // fromUtf16() makes its own copy of the characters, so the engine's buffer can be released
    // before the result is returned. Without a buffer the result is a null QString.
    KcUniChar* copy = KcUniStringCopyCStringData(text);
    const QString result = copy ? QString::fromUtf16(copy) : QString();
    KcUniCStringRelease(copy);
    return result;
}

// Lets unique_ptr release engine strings, so the early returns below need no cleanup of their own.
// unique_ptr does not call it for a null pointer.
struct UniStringRelease
{
    void operator()(_KcUniString* s) const { KcUniStringRelease(s); }
};
using OwnedString = std::unique_ptr<_KcUniString, UniStringRelease>;

} // namespace

// Replaces the reported hardware id of the iMacs the engine singles out, so that the matrix
// selector sees one id for all of them.
const QString QuarzelSDKWrapper::kIMac4kHardwareId = QStringLiteral("iMac 4k");

DeviceMatrixSelector* QuarzelSDKWrapper::createMatrixSelector()
{
    return Customization::instance()->createDeviceMatrixSelector();
}

// Defined here, where DeviceMatrixSelector.h is included, because delete needs the complete type
// to run the destructor.
void QuarzelSDKWrapper::MatrixSelectorDeleter::operator()(DeviceMatrixSelector* selector) const
{
    delete selector;
}

// The number advances only for an empty name: after a reset, the names "A", "" and "" give "A",
// "Display 1" and "Display 2".
QString QuarzelSDKWrapper::displayNameOrDefault(const QString& name)
{
    if (!name.isEmpty()) {
        return name;
    }
    ++displayCounter_;
    return tr("Display %1").arg(displayCounter_);
}

QList<DisplayInfo> QuarzelSDKWrapper::getDisplayList()
{
    // Restarts the numbering, so that repeated calls do not count on from the last list.
    displayCounter_ = 0;
    int count = 0;
    int status = 0;
    KcDisplayInfoRef* list = KcGetDisplayList(&count, &status, 1);
    // Must come before the general status test, which would otherwise drop the list. Status 105
    // with two displays is logged and the displays are read; status 105 with none falls to the
    // next branch and gives an empty list.
    if (status == kCloneModeStatus && count > 0 && list) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("PR_CLONE_MODE_ERROR while getting display list: %1").arg(status));
    } else if (status != 0 || count < 1 || !list) {
        KcDisplayInfoListRelease(list, count);
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Error in getting display list: %1").arg(status));
        return {};
    }
    QList<DisplayInfo> displays;
    for (int i = 0; i < count; ++i) {
        KcDisplayInfoRef info = list[i];
        DisplayInfo display;
        display.displayName = displayNameOrDefault(copiedText(KcDisplayInfoGetDisplayName(info, &status)));
        display.deviceName = displayNameOrDefault(copiedText(KcDisplayInfoGetDeviceName(info, &status)));
        display.hardwareId = copiedText(KcDisplayInfoGetDisplayHardwareId(info, &status));
        display.displayId = KcDisplayInfoGetDisplayId(info, &status);
        display.primary = KcDisplayInfoGetIsPrimary(info, &status) != 0;
        display.appleDisplay = KcDisplayInfoGetIsAppleDisplay(info, &status) != 0;
        // The record is looked up by display name, so the name, including a numbered default, has
        // to be settled first.
        const DeviceProfileRecord record = DeviceProfileRecordManager::instance()->profileRecord(
            DeviceProfileRecordManager::Display, display.displayName);
        // Must precede the matrix selector, which takes the hardware id as input.
        if (KcDisplayInfoGetIsiMac4kOrAbove(info, &status) != 0) {
            display.hardwareId = kIMac4kHardwareId;
        }
        if (matrixSelector_) {
            display.technologyType = matrixSelector_->technologyType(record, display.hardwareId);
            displayLog()->info(
                QStringLiteral("Display technology type (from calibration matrix) for display name: [%1] "
                               "Technology Type: [%2]")
                    .arg(display.displayName, display.technologyType));
        }
        display.manufacturerId = EngineString(KcDisplayInfoGetManufacturerId(info, &status)).text();
        // The serial number is handed out as a copy that belongs to the caller, unlike the other
        // strings here, so it is released once its text is taken.
        KcUniStringRef serial = KcDisplayInfoGetSerialNumberCopy(info, &status);
        display.serialNumber = EngineString(serial).text();
        KcUniStringRelease(serial);
        display.refreshRate = KcDisplayInfoGetFrequency(info, &status);
        displayLog()->info(QStringLiteral("Display refresh rate for display name: [%1] Refresh Rate: [%2]")
                               .arg(display.displayName)
                               .arg(display.refreshRate));
        displays.append(display);
    }
    // The list can go now, because the entries keep the texts as QStrings of their own.
    KcDisplayInfoListRelease(list, count);
    return displays;
}

// Builds the whole list each time, with its logging and the restart of the display numbering. An
// error gives 0.
int QuarzelSDKWrapper::displayCount()
{
    return getDisplayList().size();
}

// The caller's list is replaced only on success, by three values in the order X, Y, Z; on false it
// is unchanged.
bool QuarzelSDKWrapper::readLuminanceTag(const QString& profilePath, QList<double>& xyz)
{
    OwnedString path(toEngineStringFromPath(profilePath));
    if (!path) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to create KcUniString from QString - %1").arg(profilePath));
        return false;
    }
    int status = 0;
    const KcXYZ lumi = KcProfileGetWhiteXYZ(path.get(), &status);
    if (status != 0) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to read the Lumi tag from profile - %1. Got error code - %2")
                .arg(profilePath)
                .arg(status));
        return false;
    }
    xyz = {lumi.X, lumi.Y, lumi.Z};
    return true;
}

// On success the list holds exactly nine values, in the order the engine delivers them. On false
// it is unchanged.
bool QuarzelSDKWrapper::readChromaticAdaptationMatrix(const QString& profilePath, QList<double>& matrix)
{
    OwnedString path(toEngineStringFromPath(profilePath));
    if (!path) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Failed to create KcUniStringRef from %1").arg(profilePath));
        return false;
    }
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(path.get(), &status);
    if (!profile) {
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Failed to create KcProfileRef from %1").arg(profilePath));
        return false;
    }
    double values[9] = {};
    KcProfileGetChromaticAdaptation(profile, values, &status);
    // Released before the status is judged, so the failure return needs no release of its own.
    KcProfileRelease(profile);
    if (status != 0) {
        displayLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to read Chromatic Adaptation Matrix from %1").arg(profilePath));
        return false;
    }
    matrix = QList<double>(std::begin(values), std::end(values));
    return true;
}

// A path that cannot be converted answers false, just as a missing tag does, and nothing is
// logged.
bool QuarzelSDKWrapper::hasLuminanceTag(const QString& profilePath)
{
    OwnedString path(toEngineStringFromPath(profilePath));
    return path && KcIsTagInProfile(path.get(), kLuminanceTag) != 0;
}

bool QuarzelSDKWrapper::hasChromaticAdaptationTag(const QString& profilePath)
{
    OwnedString path(toEngineStringFromPath(profilePath));
    return path && KcIsTagInProfile(path.get(), kChromaticAdaptationTag) != 0;
}

bool QuarzelSDKWrapper::getContrastRatio(const QString& profilePath, double& ratio)
{
    OwnedString path(toEngineStringFromPath(profilePath));
    int status = 0;
    double value = 0.0;
    // This engine call reports success by a nonzero return value, the reverse of the status
    // convention. If the path could not be converted, the call is skipped and the log below shows
    // status 0.
    if (path && KcProfileGetContrastRatio(path.get(), &value, &status) != 0) {
        ratio = value;
        return true;
    }
    displayLog()->error(TINTORRA_LOG_LOCATION,
                        QStringLiteral("Error getting contrast ration from profile [%1]. Error code [%2]")
                            .arg(profilePath)
                            .arg(status));
    return false;
}

bool QuarzelSDKWrapper::canMatchDisplays(const QString& first, const QStringList& texts,
                                         const QString& second)
{
    // Owns the converted strings, while names further down only borrows their pointers. It must
    // therefore live until the engine call is done.
    std::vector<OwnedString> strings;
    for (const QString& text : texts) {
        strings.emplace_back(toEngineString(text));
    }
    OwnedString a(toEngineString(first));
    OwnedString b(toEngineString(second));
    std::vector<KcUniStringRef> names;
    for (const OwnedString& s : strings) {
        // One text that cannot be converted ends the match with false before the engine is asked,
        // so names keeps the same length and order as texts.
        if (!s) {
            return false;
        }
        names.push_back(s.get());
    }
    if (!a || !b) {
        return false;
    }
    int status = 0;
    KcDisplayProfileRef matched =
        KcDisplayProfileMatchDisplaysCreate(a.get(), names.data(), int(names.size()), b.get(), &status);
    KcDisplayProfileRelease(matched);
    return status == 0 && matched;
}

// Without a cache path nothing is touched.
void QuarzelSDKWrapper::cacheBeforeProfile(int monitorIndex)
{
    const QString cache = cachedBeforeProfilePath();
    if (cache.isEmpty()) {
        return;
    }
    // The old copy goes first, so that a monitor without a profile does not leave the profile of
    // an earlier call behind as its own.
    QFile::remove(cache);
    const QString current = os::DisplayProfiles::profilePath(monitorIndex);
    if (!current.isEmpty() && QFile::exists(current)) {
        os::CheckedFileWriter::copyFile(current, cache);
    } else {
        displayLog()->info(QStringLiteral("No before profile to cache."));
    }
}
