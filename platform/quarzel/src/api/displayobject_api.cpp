// C entry points of the display-profile object and the uniformity targets.
#include "KcDisplayMatching.h"
#include "KcDisplayProfileObject.h"
#include "KcStatus.h"
#include "core/CallGuard.h"
#include "core/Color.h"
#include "core/Handle.h"
#include "core/ProgressControl.h"
#include "core/UniString.h"
#include "display/DisplayProfileObject.h"
#include "display/MatchingParams.h"
#include "display/UniformityTargets.h"
#include "params/DisplayParams.h"

#include <string>

using namespace quarzel::core;
using quarzel::display::DisplayProfileObject;
using quarzel::display::KeptColours;
using quarzel::params::DisplayParams;
using quarzel::params::ProfileParams;

namespace {

DisplayProfileObject& object(KcDisplayProfileObjectRef o)
{
    return resolve<DisplayProfileObject>(o, "display-profile object");
}

// A KcProfileParamsRef can stand for printer or display parameters, so resolving the handle is not
// enough: asDisplay gives null for the wrong kind, and that is reported as an invalid handle.
const DisplayParams& displayParams(KcProfileParamsRef p)
{
    DisplayParams* params = resolve<ProfileParams>(p, "parameters").asDisplay();
    if (!params) {
        fail(PR_INVALID_HANDLE, "printer parameters where display parameters are needed");
    }
    return *params;
}

// The object's kept colours as the handle array the caller reads.
KcColorRef* lend(const KeptColours& kept, int* count)
{
    *count = kept.count();
    // The caller gets a view of the array inside the KeptColours, which keeps ownership: neither
    // the array nor its colours may be freed or released. The cast relies on a colour handle
    // having the same representation as an Object pointer. The view ends when the kept colours are
    // replaced or destroyed.
    return reinterpret_cast<KcColorRef*>(const_cast<Object**>(kept.objects()));
}

std::vector<const Color*> colours(KcColorRef* array, int n, const char* argument)
{
    std::vector<Color*> resolved = resolveArray<Color>(array, n, argument);
    // A vector of Color* does not convert to one of const Color*, so it is rebuilt from the
    // iterators. The pointers are borrowed from the caller's array, with no reference added.
    return {resolved.begin(), resolved.end()};
}

// Copies the values out, so the caller's colours are not needed once this returns. A single colour
// that is not L*a*b* fails the whole array.
std::vector<quarzel::maths::Vec3> labsOf(KcColorRef* array, int n)
{
    std::vector<quarzel::maths::Vec3> labs;
    for (const Color* colour : colours(array, n, "Lab colours")) {
        if (colour->space() != kKcColorSpaceLab) {
            fail(PR_COLORSPACE_NOTSUPPORTED, "target colours are L*a*b* colours");
        }
        const auto& c = colour->coordinates();
        labs.push_back({c[0], c[1], c[2]});
    }
    return labs;
}

// What this thread was last lent by KcDisplayUniformityGetPrimaryTarget.
thread_local KeptColours uniformityTargets;

} // namespace

extern "C" {

KcDisplayProfileObjectRef KcDisplayProfileObjectRefCreate(KcProfileParamsRef params, int* status)
{
    // The parameters are checked to be display parameters before the object is created. The
    // detached reference is the caller's, to be returned with KcDisplayProfileObjectRefRelease.
    return guardedCall("KcDisplayProfileObjectRefCreate", status, KcDisplayProfileObjectRef(nullptr), [&] {
        return toHandle<KcDisplayProfileObjectRef>(
            DisplayProfileObject::create(displayParams(params)).detach());
    });
}

void KcDisplayProfileObjectRefRelease(KcDisplayProfileObjectRef o)
{
    // Null is a quiet no-op, checked here because object() would treat it as a handle to resolve.
    if (!o) {
        return;
    }
    // There is no status to fill, hence the null pointer; the guard is still needed to stop a
    // failing resolve from leaving a C function as an exception.
    guardedCall("KcDisplayProfileObjectRefRelease", nullptr, [&] { object(o).release(); });
}

int KcDisplayProfileObjectModifyParameters(KcDisplayProfileObjectRef o, KcProfileParamsRef params)
{
    int status = PR_SUCCESS;
    guardedCall("KcDisplayProfileObjectModifyParameters", &status, [&] {
        // The object is resolved before the parameters, so with two bad handles it is the object
        // that gets reported. The functions below keep that order.
        DisplayProfileObject& target = object(o);
        target.modifyParameters(displayParams(params));
    });
    return status;
}

KcColorRef* KcDisplayProfileObjectGetTargetPreview(KcDisplayProfileObjectRef o, int* count, bool iterative,
                                                   int* status)
{
    return guardedCall("KcDisplayProfileObjectGetTargetPreview", status, static_cast<KcColorRef*>(nullptr),
                       [&] {
                           DisplayProfileObject& target = object(o);
                           // Checked before the target is computed, so a missing count does not
                           // cost the work or move the object on.
                           requirePointer(count, "count");
                           // The array is lent by the object, in contrast to
                           // KcDisplayMatchingObjectGetNextTarget, whose array the caller owns.
                           return lend(target.targetPreview(iterative), count);
                       });
}

KcColorRef* KcDisplayProfileObjectGetNextTarget(KcDisplayProfileObjectRef o, int* count, int* status)
{
    return guardedCall("KcDisplayProfileObjectGetNextTarget", status, static_cast<KcColorRef*>(nullptr), [&] {
        DisplayProfileObject& target = object(o);
        requirePointer(count, "count");
        return lend(target.nextTarget(), count);
    });
}

KcColorRef* KcDisplayProfileObjectGetTargetForColors(KcDisplayProfileObjectRef o, KcColorRef* labColours,
                                                     int n, int* status)
{
    return guardedCall("KcDisplayProfileObjectGetTargetForColors", status, static_cast<KcColorRef*>(nullptr),
                       [&] {
                           DisplayProfileObject& target = object(o);
                           // An empty request is refused here, so targetsForColors receives at
                           // least one colour.
                           if (n <= 0) {
                               fail(PR_BAD_PARAMETER, "no colours to target");
                           }
                           // The signature has no count output, so lend gets a local to write to.
                           int count = 0;
                           return lend(target.targetsForColors(labsOf(labColours, n)), &count);
                       });
}

int KcDiplayProfileObjectSetPatches(KcDisplayProfileObjectRef o, KcColorRef* rgbColours,
                                    KcColorRef* measurements, int n)
{
    int status = PR_SUCCESS;
    guardedCall("KcDiplayProfileObjectSetPatches", &status, [&] {
        DisplayProfileObject& target = object(o);
        if (n <= 0) {
            fail(PR_BAD_PARAMETER, "no patches");
        }
        // Both arrays are read with the same n, and drive value i belongs to measurement i. No
        // colour space is checked at this level, unlike in labsOf.
        target.setPatches(colours(rgbColours, n, "drive values"), colours(measurements, n, "measurements"));
    });
    return status;
}

int KcDiplayProfileObjectAddFlareMeasurements(KcDisplayProfileObjectRef o, KcColorRef* flare, int n,
                                              double ambient)
{
    int status = PR_SUCCESS;
    guardedCall("KcDiplayProfileObjectAddFlareMeasurements", &status, [&] {
        DisplayProfileObject& target = object(o);
        if (n <= 0) {
            fail(PR_BAD_PARAMETER, "no flare measurements");
        }
        target.setFlare(colours(flare, n, "flare measurements"), ambient);
    });
    return status;
}

int KcDiplayProfileObjectBuildProfile(KcDisplayProfileObjectRef o)
{
    int status = PR_SUCCESS;
    guardedCall("KcDiplayProfileObjectBuildProfile", &status, [&] { object(o).build(); });
    return status;
}

void KcDisplayProfileObjectSetProgressControl(KcDisplayProfileObjectRef o, KcProgressControlRef progress,
                                              int* status)
{
    guardedCall("KcDisplayProfileObjectSetProgressControl", status, [&] {
        DisplayProfileObject& target = object(o);
        // A null handle is allowed and passes a null pointer on, which takes the progress control
        // away. A non-null handle has to resolve.
        target.setProgressControl(progress ? &resolve<ProgressControl>(progress, "progress") : nullptr);
    });
}

int KcDisplayProfileObjectSaveProfile(KcDisplayProfileObjectRef o, KcUniStringRef cxf, KcUniStringRef path)
{
    int status = PR_SUCCESS;
    guardedCall("KcDisplayProfileObjectSaveProfile", &status, [&] {
        const DisplayProfileObject& target = object(o);
        // Both strings are resolved before save is entered, so a bad path handle cannot leave a
        // file behind.
        const QString text = resolve<UniString>(cxf, "CxF text").toQString();
        target.save(text, resolve<UniString>(path, "path").toQString());
    });
    return status;
}

KcDisplayMatchingParamsRef KcDisplayMatchingParamsCreate(int* status)
{
    return guardedCall("KcDisplayMatchingParamsCreate", status, KcDisplayMatchingParamsRef(nullptr), [&] {
        return toHandle<KcDisplayMatchingParamsRef>(makeRef<quarzel::display::MatchingParams>().detach());
    });
}

void KcDisplayMatchingParamsRelease(KcDisplayMatchingParamsRef params)
{
    // A null handle or one of another type is ignored, so this needs no guarded call.
    if (auto* matching = tryResolve<quarzel::display::MatchingParams>(params)) {
        matching->release();
    }
}

void KcDisplayMatchingParamsSetRGBColorSpace(KcDisplayMatchingParamsRef params, int space, int* status)
{
    guardedCall("KcDisplayMatchingParamsSetRGBColorSpace", status, [&] {
        resolve<quarzel::display::MatchingParams>(params, "matching parameters")
            .target()
            .setRgbColorSpace(space);
    });
}

KcColorRef* KcDisplayUniformityGetPrimaryTarget(int stepPercent, int levels, int* count, int* status)
{
    // Cleared first so that a failing call does not leave an old count beside the null result.
    if (count) {
        *count = 0;
    }
    return guardedCall("KcDisplayUniformityGetPrimaryTarget", status, static_cast<KcColorRef*>(nullptr), [&] {
        requirePointer(count, "count");
        // Replacing the kept colours ends the array lent by the previous call on this thread, so a
        // caller must finish with one set, or copy it, before asking for the next. Being
        // thread_local, the sets of other threads are unaffected; for the same reason the array
        // must not outlive the thread that asked for it.
        uniformityTargets.replace(quarzel::display::uniformityTargets(stepPercent, levels));
        return lend(uniformityTargets, count);
    });
}

} // extern "C"
