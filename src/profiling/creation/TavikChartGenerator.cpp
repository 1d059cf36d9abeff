/*
 * Asks the engine for chart patches and converts them into patch lists. There are three routes: a
 * first CMYK chart under an ink limit, a target optimised from a measured chart, and a target
 * computed from a profile. Each logs engine errors and returns false, and passes what the engine
 * produced through takeTargets. Engine objects are reference types released by hand, so each exit
 * has to release what was created before it.
 */
#include "profiling/creation/TavikChartGenerator.h"

#include "KcBlackGeneration.h"
#include "KcChart.h"
#include "KcColor.h"
#include "KcPrinterBuild.h"
#include "KcTavikTarget.h"
#include "base/Exception.h"
#include "engine/EngineText.h"
#include "engine/Profile.h"
#include "engine/QuarzelSDKWrapper.h"
#include "engine/QuarzelUtilities.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFileInfo>

#include <vector>

namespace {

constexpr int kStraleWorkflow = 22;
constexpr int kCmykSpace = 9;
constexpr int kFirstChartKind = 0;
constexpr int kRgbTargetKind = 1;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

void logError(const QString& text)
{
    mainLog()->error(TINTORRA_LOG_LOCATION, text);
}

// The engine's array of produced colours as target-only patches.
bool takeTargets(KcColorRef* colours, int count, KcCT::PatchList_t& out)
{
    // The array is released here whether or not the conversion worked, so callers must not use it
    // afterwards. Null colours, or a list whose length differs from count, give false.
    const bool converted = colours && QuarzelUtilities::patchesFromKcColors(colours, nullptr, count, out, -1);
    if (colours)
        KcReleaseChart(colours, count);
    return converted && out.size() == count;
}

// Skips null entries, so it can also run on an array that was only partly filled.
void releaseAll(std::vector<KcColorRef>& colours)
{
    for (KcColorRef colour : colours)
        if (colour)
            KcColorRelease(colour);
}

// target kind 1 takes no black generation.
bool createOptimizedTarget(int kind, const KcCT::PatchList_t& measured, KcCT::PatchList_t& out,
                           const QString& failure)
{
    // Works in three stages: fetch the correction values, convert the measured patches into engine
    // colours, then create the target from both. The failure text takes the number of values as %1
    // and the status as %2.
    int m = 0;
    int status = 0;
    KcColorRef* corrections = KcColorCorrectionValuesLabCreate(&m, &status);
    if (m == 0 || !corrections || status != 0) {
        logError(QStringLiteral("Failed to generate tavik correction values. Num Values: %1, Error Code: %2")
                     .arg(m)
                     .arg(status));
        return false;
    }
    const int n = measured.size();
    // Both arrays start as nulls, so releaseAll works even if the conversion below stops early.
    std::vector<KcColorRef> targets(std::size_t(n), nullptr);
    std::vector<KcColorRef> measurements(std::size_t(n), nullptr);
    // An empty chart is refused before the conversion is tried. From here on the corrections exist
    // too and have to be released on this exit.
    if (n == 0 || !QuarzelUtilities::kcColorsFromPatches(measured, targets.data(), measurements.data())) {
        logError(QStringLiteral("Failed to convert patchinfo to kccolor array"));
        releaseAll(targets);
        releaseAll(measurements);
        KcReleaseChart(corrections, m);
        return false;
    }
    // Stays null for the RGB kind, and the release further down is skipped accordingly. Other
    // kinds use black generation made from default profile settings.
    KcBlackGenerationRef black = nullptr;
    if (kind != kRgbTargetKind) {
        int blackStatus = 0;
        black = QuarzelSDKWrapper::instance()->createBlackGen(ProfileSettingsInfo(), &blackStatus);
    }
    int k = 0;
    KcColorRef* produced = KcOptimizedTargetCreate(kind, corrections, m, targets.data(), measurements.data(),
                                                   n, &k, black, &status);
    // The inputs are released as soon as the engine call returns, before the status is tested, so
    // success and failure share the same cleanup.
    releaseAll(targets);
    releaseAll(measurements);
    if (black)
        KcBlackGenerationRelease(black);
    KcReleaseChart(corrections, m);
    if (status != 0) {
        logError(failure.arg(k).arg(status));
        return false;
    }
    return takeTargets(produced, k, out);
}

// An absolute path is used as it stands; a bare profile name is looked up in the system colour
// directory. This may throw, which createTargetFromProfile catches.
QString profilePathOf(const QString& profile)
{
    if (QFileInfo(profile).isAbsolute())
        return profile;
    return Profile::systemColorDirectory() + Profile::profileFileName(profile);
}

} // namespace

namespace TavikChartGenerator {

// Only a chart of exactly 50 patches selects kind 0; 49 or 51 would give 17.
int cmykTargetKind(int measuredCount)
{
    return measuredCount == 50 ? 0 : 17;
}

// Read from the current workflow at each call: type 22 gets 280, others get 400.
int firstChartInkLimit()
{
    return int(WorkflowModel::workflowType()) == kStraleWorkflow ? 280 : 400;
}

bool createFirstCmykChart(KcCT::PatchList_t& out)
{
    // Emptied first, so an early failure does not leave patches of a previous chart in the
    // caller's list.
    out.clear();
    int status = 0;
    KcInkLimitRef limit = KcInkLimitCreate(kCmykSpace, firstChartInkLimit(), &status);
    if (!limit || status != 0) {
        logError(QStringLiteral("Failed to generate ink limit ref for tavik cmyk chart. Error Code: %1")
                     .arg(status));
        return false;
    }
    int n = 0;
    KcColorRef* colours = KcChartCreate(kFirstChartKind, limit, &n, &status);
    // The limit is needed only for the creation call, so it is released before the result is
    // examined.
    KcInkLimitRelease(limit);
    if (status != 0 || n == 0 || !colours) {
        logError(QStringLiteral("Failed to generate tavik cmyk chart. Num Patches: %1, Error Code: %2")
                     .arg(n)
                     .arg(status));
        return false;
    }
    return takeTargets(colours, n, out);
}

// Differs from the RGB version only in the kind, chosen here from the number of measured patches,
// and in the log text.
bool createOptimizedCmykTarget(const KcCT::PatchList_t& measured, KcCT::PatchList_t& out)
{
    return createOptimizedTarget(
        cmykTargetKind(measured.size()), measured, out,
        QStringLiteral("Failed to generate tavik opt cmyk target. Num Values: %1, Error Code: %2"));
}

bool createOptimizedRgbTarget(const KcCT::PatchList_t& measured, KcCT::PatchList_t& out)
{
    return createOptimizedTarget(
        kRgbTargetKind, measured, out,
        QStringLiteral("Failed to generate tavik opt rgb target. Num Values: %1, Error Code: %2"));
}

bool createTargetFromProfile(const QString& profile, KcCT::PatchList_t& out)
{
    QString path;
    try {
        path = profilePathOf(profile);
    } catch (const Exception& error) {
        // The worker thread has no one above it to catch this: report it as
        // a failed target.
        logError(
            QStringLiteral("Failed to generate Tavik B&W target: %1").arg(QString::fromUtf8(error.what())));
        return false;
    }
    int status = 0;
    // The engine takes its own string type, created here and released right after the call, before
    // the status is tested.
    KcUniStringRef enginePath = toEngineStringFromPath(path);
    KcColorRef* colours = KcOptimizedTargetCreateFromProfileWithNeutralWeighting(
        enginePath, kProfileTargetCount, kProfileNeutralWeighting, &status);
    KcUniStringRelease(enginePath);
    if (status != 0) {
        logError(QStringLiteral("Failed to generate Tavik B&W target. Num Values: %1, Error Code: %2")
                     .arg(kProfileTargetCount)
                     .arg(status));
        return false;
    }
    // The count is the one requested, not one reported by the engine, so the target succeeds only
    // if exactly that many patches are converted.
    return takeTargets(colours, kProfileTargetCount, out);
}

} // namespace TavikChartGenerator
