// The wrapper's printer-side operations: spectra corrected for optical
// brighteners, optimisation patches from a profile, and the colour space of
// a spot-colour profile.
#include "engine/EngineString.h"
#include "engine/QuarzelSDKWrapper.h"

#include "KcChart.h"
#include "KcColor.h"
#include "KcPrinterBuild.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "colour/ReferenceProfiles.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartEnums.h"
#include "services/Customization.h"

namespace {

// Condition numbers as Patch::measuredColor and PatchVec::kcSetMeasurements expect them. M0 and M2
// are the standard measurement conditions; M2 leaves out ultraviolet light, so comparing the two
// reveals the effect of brighteners.
constexpr int kConditionM0 = 0;
constexpr int kConditionM2 = 2;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// The engine colour of each patch's measurement of that condition, its
// first colour value; the colours belong to the patches.
bool firstMeasurements(KcCT::PatchList_t& patches, int condition, QVector<KcColorRef>& out)
{
    for (const KcCT::Patch& patch : patches) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        KcCT::ColorValue* value = nullptr;
        if (!patch.measuredColor(condition, measurement) || !measurement->pickColorValue(false, value)) {
            return false;
        }
        out.append(value->kcUpdate());
    }
    return true;
}

} // namespace

// Gathers the M0, M2 and grey measurements, has the engine compute corrected spectra, and returns
// copies of the patches carrying those spectra as their M2 measurement. On failure corrected keeps
// its earlier content.
bool QuarzelSDKWrapper::getOBCCorrectedMeasurements(const KcCT::PatchList_t& patches,
                                                    const KcCT::PatchList_t& grayPatches,
                                                    const int* grayIndices, int grayIndexCount,
                                                    KcCT::PatchList_t& corrected)
{
    // Copies keep the caller's patches as they were: reading engine colours
    // out of a value refreshes its cached handle.
    KcCT::PatchList_t measured = patches;
    KcCT::PatchList_t grays = grayPatches;
    QVector<KcColorRef> m0;
    // The engine receives the M0 and M2 arrays with a single patch count, so both must cover the
    // same patches in the same order. One patch lacking either condition ends the whole
    // correction.
    if (!firstMeasurements(measured, kConditionM0, m0)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("QuarzelSDKWrapper::getOBCCorrectedMeasurements(): "
                                        "Error extracting M0 measurements."));
        return false;
    }
    QVector<KcColorRef> m2;
    if (!firstMeasurements(measured, kConditionM2, m2)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("QuarzelSDKWrapper::getOBCCorrectedMeasurements(): "
                                        "Error extracting M2 measurements."));
        return false;
    }
    // The engine reads two measurements per grey patch; any other layout
    // would have it read past the array.
    QVector<KcColorRef> gray;
    // Ten grey patches, for example, must yield exactly 20 colours. The empty test is needed too,
    // because with no grey patches the size comparison would hold as 0 == 0.
    if (!KcCT::PatchVec(grays).kcCombineMeasurements(false, gray) || gray.isEmpty() ||
        gray.size() != 2 * grays.size()) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("QuarzelSDKWrapper::getOBCCorrectedMeasurements(): "
                                        "Error combining gray measurements."));
        return false;
    }
    int count = 0;
    int status = 0;
    KcColorRef* colours = KcOpticalBrightenerSpectralValuesCreate(
        m0.constData(), m2.constData(), measured.size(), grays.size(), gray.constData(), &count, grayIndices,
        grayIndexCount, &status);
    if (status != 0 || !colours) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("QuarzelSDKWrapper::getOBCCorrectedMeasurements(): "
                                        "KcOpticalBrightenerSpectralValuesCreate() failed. Error Code: %1")
                             .arg(status));
        KcReleaseChart(colours, count);
        return false;
    }
    KcCT::PatchList_t result;
    // The PatchVec works on result itself, so the calls below fill that list.
    KcCT::PatchVec copies(result);
    copies.setPatches(patches);
    // Old measurements are cleared before the corrected ones are stored, so the result does not
    // mix corrected values with uncorrected ones from the copied patches.
    copies.clearMeasurements();
    const bool stored = copies.kcSetMeasurements(kConditionM2, colours, count);
    // Released before stored is tested, so the engine's array is freed whether or not the patches
    // accepted it.
    KcReleaseChart(colours, count);
    if (!stored) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("QuarzelSDKWrapper::getOBCCorrectedMeasurements(): "
                                        "Error extracting corrected measurements."));
        return false;
    }
    // Assigned as the last step, so the caller sees a complete set or no change.
    corrected = result;
    return true;
}

// Asks the engine for count patches suited to the profile and hands them to the patch list as
// targets. The engine call reports no count of its own, so the requested one is also used for
// storing and releasing.
bool QuarzelSDKWrapper::generateOptimizationPatchesFromProfile(const EngineString& profilePath, int count,
                                                               KcCT::PatchList_t& patches)
{
    KcUniStringRef path = profilePath.createUniString();
    int status = 0;
    KcColorRef* colours = KcOptimizedTargetCreateFromProfile(path, count, &status);
    // The string made by createUniString is released by hand, right after its single use and ahead
    // of the checks, so the early return cannot skip it.
    KcUniStringRelease(path);
    if (status != 0 || !colours) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("QuarzelSDKWrapper::generateOptimizationPatchesFromProfile(): "
                                        "KcOptimizedTargetCreateFromProfile() failed. Error=%1.")
                             .arg(status));
        return false;
    }
    const bool added = KcCT::PatchVec(patches).kcAddTargets(colours, count);
    if (!added) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("QuarzelSDKWrapper::"
                                                               "generateOptimizationPatchesFromProfile(): "
                                                               "convertKcColorToPatchInfo() failed."));
    }
    // Reached after a failed add too, which is why the failure above is logged without returning.
    KcReleaseChart(colours, count);
    return added;
}

// The two failures are reported differently: an empty path returns -1, meaning no profile was
// given, while a profile whose colour space is unknown throws. Callers have to be ready for both.
int QuarzelSDKWrapper::getSpotColorProfileColorSpace(const QString& profilePath)
{
    if (profilePath.isEmpty()) {
        return -1;
    }
    const int colorSpace = KcCT::ColorValue::colorSpaceFromProfile(profilePath);
    if (colorSpace == -1) {
        throw Exception(
            QStringLiteral("[%1]: QuarzelSDKWrapper::generateSpotColorCorrection(): unknown profile "
                           "colorspace. [%2]")
                .arg(TINTORRA_LOG_LOCATION, profilePath));
    }
    return colorSpace;
}

namespace {

// Each spot's device target read back as L*a*b* through the profile, as new
// engine colours the caller releases; empty when one of them fails.
QVector<KcColorRef> spotLabColours(const QString& profilePath, const KcCT::PatchList_t& spots)
{
    const int space =
        TestChartEnums::toEngineColorSpace(KcCT::ColorValue::colorSpaceFromProfile(profilePath));
    QVector<KcColorRef> colours;
    for (const KcCT::Patch& spot : spots) {
        KcCT::ColorValue* target = nullptr;
        KcCT::LabColorValue lab;
        int status = 0;
        KcColorRef colour = nullptr;
        // The order of the tests matters: target is read just after the lookup succeeded and gave
        // a value. If one step fails, colour stays null and the check below handles it together
        // with an engine error.
        if (spot.targetColor(space, target) && target &&
            lab.importWithProfile(profilePath, target->coordinates()))
            colour = KcColorCreate(lab.coordinates().constData(), 3, kKcColorSpaceLab, nullptr, &status);
        if (!colour || status != 0) {
            KcColorRelease(colour);
            // The handles made so far belong to this function until it returns them, so they are
            // released before the empty list replaces them.
            for (KcColorRef made : colours)
                KcColorRelease(made);
            return {};
        }
        colours.append(colour);
    }
    return colours;
}

} // namespace

// Converts the spots to Lab, lets the engine build clusters around them, and puts the clusters
// into out as target patches. When no Lab colours come back it returns false without a log entry.
bool QuarzelSDKWrapper::generateSpotClusters(const QString& profilePath, int engineCount,
                                             const KcCT::PatchList_t& spots, KcCT::PatchList_t& out)
{
    QVector<KcColorRef> colours = spotLabColours(profilePath, spots);
    if (colours.isEmpty())
        return false;
    const EngineString profile(profilePath);
    const EngineString labProfile(KcCT::ReferenceProfiles::labProfilePath());
    KcUniStringRef profileText = profile.createUniString();
    KcUniStringRef labText = labProfile.createUniString();
    int resultCount = 0;
    int error = 0;
    // The engine is asked for engineCount clusters but reports in resultCount how many it made, so
    // resultCount is the number used for storing and releasing them.
    KcColorRef* clusters = KcSpotClusterCreateSpecifiedCount(
        profileText, labText, colours.data(), colours.size(), &resultCount, engineCount, &error);
    KcUniStringRelease(profileText);
    KcUniStringRelease(labText);
    // The spot colours were created one by one and are released the same way, whereas the engine's
    // cluster array goes back through KcReleaseChart.
    for (KcColorRef colour : colours)
        KcColorRelease(colour);
    if (error != 0 || !clusters) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error generating spot cluster patches. Error: %1").arg(error));
        return false;
    }
    // Collected in a separate list first, so that out is replaced just when the clusters were
    // added successfully.
    KcCT::PatchList_t made;
    const bool added = KcCT::PatchVec(made).kcAddTargets(clusters, resultCount);
    KcReleaseChart(clusters, resultCount);
    if (added)
        out = made;
    return added;
}
