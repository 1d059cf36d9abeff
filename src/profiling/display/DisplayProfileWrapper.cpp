/*
 * Turns patch lists and measurement records into the colour arrays an engine display-profile
 * object takes, and turns the targets it returns back into patches. The caller creates the object
 * from profile params, passes it to each call and releases it; setMeasurements instead obtains it
 * from the options record. Patches and flare readings go in before a profile is built and saved
 * from the same object. Engine status codes are reduced to a bool, a null object or an empty list.
 * Array positions matter throughout, because the engine receives plain arrays with one length.
 */
#include "profiling/display/DisplayProfileWrapper.h"

#include "KcUniString.h"
#include "colour/ColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "colour/SpectralColorValue.h"
#include "engine/EngineText.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "services/Customization.h"

using KcCT::ColorValue;
using KcCT::MeasuredColorValue;
using KcCT::PatchList_t;
using KcCT::PatchVec;

namespace {

constexpr int kEmissive = 5;
constexpr int kIlluminantD50 = 1;
constexpr int kObserver2 = 0;

void logError(const QString& location, const QString& message)
{
    loggerForFile(Customization::displayLogFileName())->error(location, message);
}

// The first spectral or XYZ value of a measurement, in its own order.
KcColorRef emissiveColour(const MeasuredColorValue* measurement)
{
    // A null measurement, one without a value in the emissive colour spaces, and a null value all
    // give a null colour. setPatches and addFlareMeasurements both treat that as a failure of the
    // whole call.
    ColorValue* value = nullptr;
    if (!measurement || !measurement->findColorValue(ColorValue::emissiveColorSpaces(), value) || !value) {
        return nullptr;
    }
    return value->kcUpdate();
}

} // namespace

namespace DisplayProfileWrapper {

KcDisplayProfileObjectRef createDisplayProfileObject(KcProfileParamsRef params)
{
    if (!params) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cannot init display profile object with NULL params reference."));
        return nullptr;
    }
    int status = -1;
    KcDisplayProfileObjectRef object = KcDisplayProfileObjectRefCreate(params, &status);
    // Both conditions are needed: an object that comes with a non-zero status is not handed out.
    if (object && status == 0) {
        return object;
    }
    logError(TINTORRA_LOG_LOCATION,
             QStringLiteral("Failed to init display profile object. Error Code: %1").arg(status));
    return nullptr;
}

bool modifyParameters(KcDisplayProfileObjectRef object, KcProfileParamsRef params)
{
    if (!object || !params) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Bad Parameters."));
        return false;
    }
    return KcDisplayProfileObjectModifyParameters(object, params) == 0;
}

bool targetPreview(KcDisplayProfileObjectRef object, bool iterative, PatchList_t& out)
{
    if (!object) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Bad Parameters."));
        return false;
    }
    // Starts at -1 so that a count the engine never wrote is caught by the check for negative
    // values.
    int count = -1;
    int status = -1;
    KcColorRef* targets = KcDisplayProfileObjectGetTargetPreview(object, &count, iterative, &status);
    if (count < 0 || status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Failed to get display target. Error Code: %1").arg(status));
        return false;
    }
    if (!targets) {
        return false;
    }
    // The wrapper works on the caller's list, so the targets it adds land in out behind the
    // patches already there.
    PatchVec patches(out);
    if (!patches.kcAddTargets(targets, count)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Failed append display target"));
        return false;
    }
    return true;
}

int verificationPatchCount(KcDisplayProfileObjectRef object)
{
    // The engine's verification pass opens with a grey ramp of eleven levels through the calibration it
    // fits; the grid that may follow is the one its preview shows (none for a matrix profile).
    constexpr int verificationGreyLevels = 11;
    PatchList_t grid;
    // The result is not checked, because a preview that yields nothing leaves the grid empty and
    // the sum is then just the grey ramp. A preview of 125 patches gives 11 + 125 = 136.
    targetPreview(object, true, grid);
    return verificationGreyLevels + grid.size();
}

PatchList_t targetForColors(KcDisplayProfileObjectRef object, const PatchList_t& patches)
{
    PatchList_t result;
    if (!object) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Bad Parameters."));
        return result;
    }
    // Sized in advance so that entry i belongs to patch i; the loop replaces each starting value
    // or leaves the function.
    QVector<KcCT::LabColorValue> labs(patches.size(),
                                      KcCT::LabColorValue(0.0, 0.0, 0.0, kIlluminantD50, kObserver2));
    for (int i = 0; i < patches.size(); ++i) {
        ColorValue* target = nullptr;
        // A spectral target is preferred and converted to L*a*b*; an existing L*a*b* target is
        // used only when there is no spectral one. A single patch with neither empties the whole
        // result.
        if (patches[i].targetColor(kKcColorSpaceSpectral, target)) {
            const auto* spectrum = dynamic_cast<const KcCT::SpectralColorValue*>(target);
            // The cast gives null when the target is not a spectral value, and this is handled
            // like a failed conversion.
            if (!spectrum || !spectrum->convertTo(labs[i], kIlluminantD50, kObserver2)) {
                logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error converting spectral to labs"));
                return PatchList_t();
            }
        } else if (patches[i].targetColor(kKcColorSpaceLab, target)) {
            labs[i] = *dynamic_cast<const KcCT::LabColorValue*>(target);
        } else {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("No Measurement data available in measurement patches"));
            return PatchList_t();
        }
    }
    QVector<KcColorRef> colours;
    for (KcCT::LabColorValue& lab : labs) {
        colours.append(lab.kcUpdate());
    }
    int status = -1;
    KcColorRef* targets =
        KcDisplayProfileObjectGetTargetForColors(object, colours.data(), colours.size(), &status);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Failed to get optimized display target. Error Code: %1").arg(status));
        return PatchList_t();
    }
    PatchVec vec(result);
    // The engine is expected to return one target for each colour passed in, so the input size
    // serves as the length of the returned array.
    if (!vec.kcAddTargets(targets, colours.size())) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error adding optimize display target colors"));
    }
    return result;
}

bool setPatches(KcDisplayProfileObjectRef object, const PatchList_t& patches)
{
    if (!object || patches.isEmpty()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Bad Parameters."));
        return false;
    }
    // PatchVec needs a list it may change, so the constant input is copied first. The loop below
    // runs over the same copy and thus keeps the order of the drive values.
    PatchList_t copy = patches;
    PatchVec vec(copy);
    QVector<KcColorRef> drives;
    if (!vec.kcTargets(kKcColorSpaceRGB, drives)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("No RGB data available in patch list patches"));
        return false;
    }
    QVector<KcColorRef> measured;
    for (const KcCT::Patch& patch : copy) {
        MeasuredColorValue* measurement = nullptr;
        KcColorRef colour =
            patch.measuredColor(kEmissive, measurement) ? emissiveColour(measurement) : nullptr;
        // A patch without a usable colour ends the call and is not skipped. If the second of three
        // patches were left out, the third measurement would be paired with the second drive
        // value.
        if (!colour) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("No XYZ or Spectral data available in measurement patches"));
            return false;
        }
        measured.append(colour);
    }
    // One length covers both arrays, so drives and measured must have an entry for every patch.
    const int status =
        KcDiplayProfileObjectSetPatches(object, drives.data(), measured.data(), measured.size());
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcDiplayProfileObjectSetPatches returned error code: %1").arg(status));
    }
    return status == 0;
}

// Passes the flare readings together with the ambient value in one engine call. One reading
// without an XYZ or spectral value refuses them all, before the engine is called.
bool addFlareMeasurements(KcDisplayProfileObjectRef object, const QVector<MeasuredColorValue*>& flare,
                          double ambient)
{
    if (!object || flare.isEmpty()) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Bad Parameters."));
        return false;
    }
    QVector<KcColorRef> colours;
    for (const MeasuredColorValue* measurement : flare) {
        KcColorRef colour = emissiveColour(measurement);
        if (!colour) {
            logError(TINTORRA_LOG_LOCATION, QStringLiteral("KcDiplayProfileObjectAddFlareMeasurements: Not "
                                                           "XYZ or Spectral flare measurement found"));
            return false;
        }
        colours.append(colour);
    }
    const int status =
        KcDiplayProfileObjectAddFlareMeasurements(object, colours.data(), colours.size(), ambient);
    if (status != 0) {
        logError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("KcDiplayProfileObjectAddFlareMeasurements returned error code: %1").arg(status));
    }
    return status == 0;
}

bool buildProfile(KcDisplayProfileObjectRef object)
{
    if (!object) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Bad Parameters."));
        return false;
    }
    const int status = KcDiplayProfileObjectBuildProfile(object);
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcDiplayProfileObjectBuildProfile returned Error Code: %1").arg(status));
    }
    return status == 0;
}

bool saveProfile(KcDisplayProfileObjectRef object, const QString& cxfData, const QString& profilePath)
{
    if (!object) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Bad Parameters. NULL Display profile object."));
        return false;
    }
    KcUniStringRef cxf = toEngineString(cxfData);
    KcUniStringRef path = toEngineString(profilePath);
    // From here there is a single way out, so both engine strings are released whether or not the
    // save succeeds.
    bool saved = false;
    if (!cxf || !path) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Bad Parameters"));
    } else {
        const int status = KcDisplayProfileObjectSaveProfile(object, cxf, path);
        if (status != 0) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("KcDisplayProfileObjectSaveProfile returned Error Code: %1").arg(status));
        }
        saved = status == 0;
    }
    KcUniStringRelease(cxf);
    KcUniStringRelease(path);
    return saved;
}

void releaseDisplayProfileObject(KcDisplayProfileObjectRef object)
{
    KcDisplayProfileObjectRefRelease(object);
}

bool setMeasurements(DisplayProfileOptionsInfo& options, DisplayMeasurementInfo& store, int workflowType)
{
    bool result = true;
    // Drops the object held by the options first, so that the measurements go into a fresh one and
    // not on top of an earlier set.
    options.releaseDisplayProfileObject();
    for (int kind : {int(DisplayMeasurementInfo::DefaultSet), int(DisplayMeasurementInfo::IterativeSet),
                     int(DisplayMeasurementInfo::SpotColours), int(DisplayMeasurementInfo::ImagePatches)}) {
        // Kinds that are incomplete are passed over and do not count as failures. With no complete
        // kind and no flare readings the function returns true without asking for an object.
        if (store.hasCompleteMeasurements(kind)) {
            result =
                setPatches(options.displayProfileObject(workflowType), store.getDisplayMeasurements(kind));
        }
    }
    // Flare readings are added only after the patches, and not at all when result is false.
    if (result && !store.flareMeasurements().isEmpty()) {
        result = addFlareMeasurements(options.displayProfileObject(workflowType), store.flareMeasurements(),
                                      options.ambient());
    }
    return result;
}

} // namespace DisplayProfileWrapper
