/*
 * Builds a device link from colour pairs read out of two profiles, and lets other threads watch or
 * stop the build. createLinkProfile loads the source pairs, then the target pairs, sets each on
 * the caller's parameters and starts the engine. Pairs come from the measurement data embedded in
 * a profile; for the target alone, its device-to-L*a*b* table may stand in. The progress control
 * is the state shared between a build and its observers, and each access to the member goes
 * through one lock.
 */
#include "profiling/devicelink/LinkProfileWrapper.h"

#include <QFileInfo>

#include "KcColor.h"
#include "KcPrinterBuild.h"
#include "KcProfile.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "cxf/CxfFile.h"
#include "engine/EngineString.h"
#include "engine/EngineText.h"
#include "engine/QuarzelUtilities.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>

#include <vector>

namespace {

// The status by which createLinkProfile tells a build that was stopped from one that failed.
constexpr int kStopped = PR_NOT_TIFF_FILE;

Logger* linkLog()
{
    return loggerForFile(Customization::linkLogFileName());
}

// Null when the file is no profile.
KcProfileRef openProfile(const QString& path)
{
    EngineString enginePath(path);
    int status = 0;
    KcProfileRef profile = KcProfileFromPathCreate(enginePath.uniString(), &status);
    return status == 0 ? profile : nullptr;
}

// Answers -1 for an unreadable profile, unlike LinkProfileInfo, which uses kUnknownColorSpace; the
// two must not be mixed.
int profileColorSpace(const QString& path)
{
    KcProfileRef profile = openProfile(path);
    int status = 0;
    const int colorSpace = profile ? KcProfileGetColorSpace(profile, &status) : -1;
    KcProfileRelease(profile);
    return status == 0 ? colorSpace : -1;
}

// The link records the two profiles it joins in its profile sequence; a
// profile that cannot be opened is described by its name alone.
void setSequenceProfiles(KcLinkProfileParamsRef params, const QString& sourcePath, const QString& targetPath)
{
    KcProfileRef source = openProfile(sourcePath);
    KcProfileRef target = openProfile(targetPath);
    // Kept local and not passed on, because missing sequence entries must not turn a good build
    // into a failed one.
    int status = 0;
    KcLinkProfileParamsSetSequenceProfiles(params, source, target, &status);
    KcProfileRelease(source);
    KcProfileRelease(target);
}

// Runs over the whole vector, including entries still null when a conversion ended early.
void releaseColours(std::vector<KcColorRef>& colours)
{
    for (KcColorRef c : colours)
        KcColorRelease(c);
}

} // namespace

LinkProfileWrapper::~LinkProfileWrapper()
{
    // Releases a control that a failed build left in place.
    replaceProgress(nullptr);
}

LinkProfileWrapper* LinkProfileWrapper::instance()
{
    static LinkProfileWrapper wrapper;
    return &wrapper;
}

// Takes ownership of progress and releases the control held before, both under the lock, so
// currentProgress and cancelLinkProfile never use one that is being released. Null means that no
// build can be watched.
void LinkProfileWrapper::replaceProgress(KcProgressControlRef progress)
{
    QMutexLocker lock(&progressLock_);
    KcProgressControlObjectRelease(progressControl_);
    progressControl_ = progress;
}

bool LinkProfileWrapper::readSide(const QString& path, KcCT::PatchList_t& patches, bool source)
{
    if (readEmbeddedCxfData(path, patches, profileColorSpace(path)))
        return true;
    // Only the target may fall back to its forward table: the source's pairs
    // must be what was measured.
    return !source && readAToBData(path, patches);
}

// Makes the same read that createLinkProfile makes for its source, so a profile accepted here is
// not refused there for lack of data while the file stays unchanged. The patches are discarded.
bool LinkProfileWrapper::canBeSource(const QString& profilePath)
{
    KcCT::PatchList_t patches;
    return readEmbeddedCxfData(profilePath, patches, profileColorSpace(profilePath));
}

// params stays the caller's to release, whatever the result. The return value decides: when
// profile data cannot be loaded or set, *status is still 0. reason is optional and is written only
// when a profile holds no usable colours.
bool LinkProfileWrapper::createLinkProfile(KcLinkProfileParamsRef params, const QString& targetPath,
                                           const QString& sourcePath, const QString& outputPath, int* status,
                                           QString* reason)
{
    const auto tell = [reason](const QString& text) {
        if (reason)
            *reason = text;
    };
    *status = 0;
    KcProgressControlRef progress = KcProgressControlObjectCreate(100, status);
    if (*status != 0 || !progress)
        return false;
    // Published before the profiles are read, so a progress query or a cancel already finds a
    // control during loading.
    replaceProgress(progress);

    KcCT::PatchList_t sourcePatches;
    if (!readSide(sourcePath, sourcePatches, true)) {
        linkLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to load data from the source profile %1.").arg(sourcePath));
        tell(QCoreApplication::translate(
                 "LinkProfileWrapper", "The source profile %1 holds no measured colours (L*a*b* or spectral) "
                                       "to build a link from.")
                 .arg(QFileInfo(sourcePath).fileName()));
        return false;
    }
    if (!setLinkData(params, sourcePatches, true)) {
        linkLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to set source data from %1 into link params.").arg(sourcePath));
        return false;
    }
    KcCT::PatchList_t targetPatches;
    if (!readSide(targetPath, targetPatches, false)) {
        linkLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to load data from the target profile %1.").arg(targetPath));
        tell(QCoreApplication::translate("LinkProfileWrapper",
                                         "The destination profile %1 holds neither measured colours nor a "
                                         "table from its device colours to L*a*b*.")
                 .arg(QFileInfo(targetPath).fileName()));
        return false;
    }
    if (!setLinkData(params, targetPatches, false)) {
        linkLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to set target data from %1 into link params.").arg(targetPath));
        return false;
    }
    // The link names the profiles it joins; a failure there costs only the names.
    EngineString sourceName(QFileInfo(sourcePath).completeBaseName());
    EngineString targetName(QFileInfo(targetPath).completeBaseName());
    // A separate status keeps a failure to set the names out of *status, which has to describe the
    // build itself.
    int namesStatus = 0;
    KcLinkProfileParamsSetProfileNames(params, sourceName.uniString(), targetName.uniString(), &namesStatus);
    setSequenceProfiles(params, sourcePath, targetPath);
    EngineString output(outputPath);
    // The raw pointer stays valid through this long call because the member owns the control until
    // replaceProgress runs. The lock is not held meanwhile, or progress and cancel would have to
    // wait for the build to end.
    KcProfileRef link = KcLinkProfileCreate(params, output.uniString(), progress, status);
    const bool created = link && *status == 0;
    KcProfileRelease(link);
    // A stopped build wrote no file: it ends as a cancel, never as created.
    if (created || *status == kStopped)
        replaceProgress(nullptr);
    // After any other failure the control stays in place until the next build replaces it.
    return created;
}

// -1 stands both for no control and for a failed query, so a caller must not read it as zero
// progress.
int LinkProfileWrapper::currentProgress()
{
    QMutexLocker lock(&progressLock_);
    if (!progressControl_)
        return -1;
    int status = 0;
    const int value = KcProgressControlGetCurrentValue(progressControl_, &status);
    return status == 0 ? value : -1;
}

// Only asks the engine to stop; the build ends later, in createLinkProfile. With no control there
// is nothing to stop, and that counts as success.
bool LinkProfileWrapper::cancelLinkProfile()
{
    QMutexLocker lock(&progressLock_);
    if (!progressControl_)
        return true;
    int status = 0;
    KcProgressControlStopProcess(progressControl_, &status);
    loggerForFile(Customization::mainLogFileName())
        ->error(TINTORRA_LOG_LOCATION,
                status == 0 ? QStringLiteral("Sending <Cancel profile build> command successful")
                            : QStringLiteral("Sending <Cancel profile build> command failed"));
    return status == 0;
}

bool LinkProfileWrapper::readEmbeddedCxfData(const QString& profilePath, KcCT::PatchList_t& patches,
                                             int colorSpace)
{
    EngineString path(profilePath);
    int status = 0;
    KcUniStringRef buffer = KcProfileGetCxfDataBuffer(path.uniString(), &status);
    // The text is copied into a QString first, since the engine's buffer is released on the next
    // line. A failed read and a profile without such data both end as empty text.
    const QString text = status == 0 && buffer ? fromEngineString(buffer) : QString();
    KcUniStringRelease(buffer);
    if (text.isEmpty())
        return false;
    // The text is parsed in memory: no temporary file another build or user
    // could see or replace.
    CxfFile file;
    if (!file.openText(text))
        return false;
    QString deviceName;
    QString measuredName;
    // The steps depend on one another: both names must be found first, then the device colours
    // fill patches, and the measured colours are added to the same list. The first failure skips
    // the rest, yet the file is still closed.
    const bool ok = findObjectTypeName(file, deviceName, true) &&
                    findObjectTypeName(file, measuredName, false) &&
                    file.getTargetColors(deviceName, colorSpace, patches) &&
                    file.getMeasuredColors(measuredName, patches, -1);
    file.close();
    return ok;
}

// When a file offers several matching object types, the first is taken. An empty list or an empty
// name counts as not found.
bool LinkProfileWrapper::findObjectTypeName(CxfFile& file, QString& name, bool device)
{
    QStringList names;
    if (!file.findLabOrSpectralObjectTypes(device ? deviceColorSpaces_ : measuredColorSpaces_, names) ||
        names.isEmpty())
        return false;
    name = names.first();
    return !name.isEmpty();
}

bool LinkProfileWrapper::readAToBData(const QString& profilePath, KcCT::PatchList_t& patches)
{
    EngineString path(profilePath);
    KcColorRef* targets = nullptr;
    KcColorRef* measured = nullptr;
    int count = 0;
    int status = 0;
    KcProfileGetColorDataFromAtoB(path.uniString(), &targets, &measured, &count, &status);
    // Success needs more than a good status: both arrays, at least one pair and a complete
    // conversion. The log line below can therefore show error code 0, for example when count is 0.
    const bool ok = status == 0 && targets && measured && count > 0 &&
                    QuarzelUtilities::patchesFromKcColors(targets, measured, count, patches, -1);
    // The engine's arrays are released with the count it reported, after the conversion has read
    // them and on failure as well.
    KcReleaseChart(targets, count);
    KcReleaseChart(measured, count);
    if (!ok)
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION,
                    QStringLiteral("Failed to read data from A2B tag for profile %1. Error code: %2")
                        .arg(profilePath)
                        .arg(status));
    return ok;
}

// Converts the patches into two parallel arrays, where entry i of each belongs to the same patch,
// and hands them to the source or target setter. An empty list is refused before the engine is
// called.
bool LinkProfileWrapper::setLinkData(KcLinkProfileParamsRef params, const KcCT::PatchList_t& patches,
                                     bool source)
{
    const int n = patches.size();
    if (n < 1)
        return false;
    // Filled with null so that the releases at the end find a defined value in every slot, even if
    // the conversion stops halfway.
    std::vector<KcColorRef> targets(std::size_t(n), nullptr);
    std::vector<KcColorRef> measured(std::size_t(n), nullptr);
    bool ok = QuarzelUtilities::kcColorsFromPatches(patches, targets.data(), measured.data());
    if (ok) {
        int status = 0;
        (source ? KcLinkProfileParamsSetSourceData
                : KcLinkProfileParamsSetTargetData)(params, targets.data(), measured.data(), n, &status);
        ok = status == 0;
    }
    // Reached on success and failure alike: the colour references belong to this method, not to
    // params.
    releaseColours(targets);
    releaseColours(measured);
    return ok;
}
