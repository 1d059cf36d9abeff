/*
 * Feeds a job's patches to the colour engine and collects the profile and the scan figures in a
 * plain result. runScannerBuild() wraps the patches as engine colours, logs them, sets up the
 * parameters, creates the profile and reads the figures back before it frees the parameters. The
 * engine colours are released by their owner on every return, while parameters and path are
 * released by hand.
 */
#include "scanner/ScannerProfileBuild.h"

#include "KcColor.h"
#include "KcUniString.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "scanner/ScannerLog.h"

#include <vector>

namespace {

constexpr int kGenericKind = 11;

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// Owns the engine colours of one build.
struct EngineColours
{
    // Both lists hold owned handles, so this struct must not be copied: the copy's destructor
    // would release the same handles again.
    std::vector<KcColorRef> labs;
    std::vector<KcColorRef> rgbs;
    ~EngineColours()
    {
        for (KcColorRef c : labs)
            KcColorRelease(c);
        for (KcColorRef c : rgbs)
            KcColorRelease(c);
    }
    bool fill(const QVector<ScannerBuildJob::Patch>& patches)
    {
        for (const auto& p : patches) {
            int status = 0;
            labs.push_back(KcColorCreate(p.lab, 3, kKcColorSpaceLab, nullptr, &status));
            rgbs.push_back(KcColorCreate(p.rgb, 3, kKcColorSpaceRGB, nullptr, &status));
            // The handles decide, not the status, and a single null one rejects the whole job.
            if (!labs.back() || !rgbs.back())
                return false;
        }
        return !patches.isEmpty();
    }
};

void logRecord(const ScannerBuildJob& job)
{
    Logger* log = scannerLog();
    log->info(QStringLiteral("ID\tR\tG\tB\t\tL\ta\tb\t\tRow\tColumn"));
    for (int i = 0; i < job.patches.size(); ++i) {
        const auto& p = job.patches.at(i);
        // Each arg() call fills the lowest markers left, so the order counts: the index takes %1,
        // the six numbers %2 to %7, then row and column.
        log->info(QStringLiteral("(%1)\t%2\t%3\t%4\t\t%5\t%6\t%7\t\t%8\t%9")
                      .arg(i)
                      .arg(number(p.rgb[0]), number(p.rgb[1]), number(p.rgb[2]), number(p.lab[0]),
                           number(p.lab[1]), number(p.lab[2]))
                      .arg(p.row)
                      .arg(p.column));
    }
}

} // namespace

ScannerBuildResult runScannerBuild(const ScannerBuildJob& job, int* status)
{
    ScannerBuildResult result;
    EngineColours colours;
    if (!colours.fill(job.patches))
        return result;
    *status = 0;
    logRecord(job);
    const int n = job.patches.size();
    std::vector<int> pairs;
    for (const auto& p : job.patches) {
        // Rows and columns alternate in one flat list: patches at (0, 0) and (0, 1) become 0, 0,
        // 0, 1, while n still counts patches.
        pairs.push_back(p.row);
        pairs.push_back(p.column);
    }
    Logger* log = scannerLog();
    KcProfileInputParamsRef params = KcProfileInputParamsCreate(status);
    if (*status != 0) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("Error calling KcProfileInputParamsCreate(): %1").arg(*status));
        return result;
    }
    KcProfileInputParamsSetProfileVersion(params, job.version, status);
    if (*status != 0) {
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("Error calling KcProfileInputParamsSetProfileVersion(): %1").arg(*status));
        KcProfileInputParamsRelease(params);
        return result;
    }
    KcUniStringRef path = KcUniStringCreateFromUtf8(job.profilePath.toUtf8().constData());
    // Set before the engine call, so a failed creation also counts as built and takeBuildResult()
    // replaces the earlier profile.
    result.built = true;
    result.profile = job.engineKind == kGenericKind
                         ? KcProfileScannerGenericCreate(colours.labs.data(), colours.rgbs.data(), n, n,
                                                         pairs.data(), pairs.data(), params, path, status)
                         : KcProfileScannerCreate(job.engineKind, colours.labs.data(), colours.rgbs.data(), n,
                                                  n, params, path, status);
    // A separate status keeps these getters from overwriting the outcome of the creation, which is
    // copied into the result below.
    int ignored = 0;
    result.figures[0] = KcProfileInputParamsGetHighlightClipPercent(params, &ignored);
    result.figures[1] = KcProfileInputParamsGetShadowClipPercent(params, &ignored);
    result.figures[2] = KcProfileInputParamsGetNeutralRampBumps(params, &ignored);
    result.figures[3] = KcProfileInputParamsGetInitialDeltaE(params, &ignored);
    result.figures[4] = KcProfileInputParamsGetMaximumInitialDeltaE(params, &ignored);
    result.figures[5] = KcProfileInputParamsGetAverageGamma(params, &ignored);
    KcProfileInputParamsRelease(params);
    KcUniStringRelease(path);
    result.status = *status;
    // Status 79 still counts as success if a profile came back; takeBuildResult() turns it into
    // the overexposed flag.
    result.succeeded = result.profile && (*status == 0 || *status == 79);
    if (!result.succeeded)
        log->error(TINTORRA_LOG_LOCATION,
                   QStringLiteral("Failed to create profile. Error = %1").arg(*status));
    return result;
}
