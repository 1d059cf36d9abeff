// C entry points of the print preview.
#include "KcPreview.h"
#include "core/CallGuard.h"
#include "core/Handle.h"
#include "core/UniString.h"
#include "icc/EngineImage.h"
#include "preview/PreviewTransform.h"

using namespace quarzel::core;
using quarzel::icc::EngineImage;
using quarzel::preview::PreviewTransform;

extern "C" {

// Builds a transform from two profile paths and an image. The result is owned by the caller, who
// returns it with KcPrintPreviewTransformRelease.
KcPrintPreviewTransformRef
KcGetPrintPreviewTransformPerceptualCMYKWithQuarzelImage(KcUniStringRef labPreviewProfilePath,
                                                         KcUniStringRef cmykPreviewProfilePath,
                                                         KcQuarzelImageRef image, int* status)
{
    return guardedCall(
        "KcGetPrintPreviewTransformPerceptualCMYKWithQuarzelImage", status,
        KcPrintPreviewTransformRef(nullptr), [&] {
            const QString lab =
                resolve<UniString>(labPreviewProfilePath, "Lab preview profile path").toQString();
            const QString cmyk =
                resolve<UniString>(cmykPreviewProfilePath, "CMYK preview profile path").toQString();
            // An empty CMYK path is how the Lab variant below tells create() that there is no CMYK
            // profile. Without this check an empty string here would quietly produce a Lab
            // transform instead of an error.
            if (cmyk.isEmpty()) {
                fail(PR_BAD_PARAMETER, "empty CMYK preview profile path");
            }
            return toHandle<KcPrintPreviewTransformRef>(
                PreviewTransform::create(lab, cmyk, resolve<EngineImage>(image, "image")).detach());
        });
}

KcPrintPreviewTransformRef
KcGetPrintPreviewTransformPerceptualLabWithQuarzelImage(KcUniStringRef labPreviewProfilePath,
                                                        KcQuarzelImageRef image, int* status)
{
    return guardedCall(
        "KcGetPrintPreviewTransformPerceptualLabWithQuarzelImage", status,
        KcPrintPreviewTransformRef(nullptr), [&] {
            const QString lab =
                resolve<UniString>(labPreviewProfilePath, "Lab preview profile path").toQString();
            // The empty QString selects the path without a CMYK profile. Both entry points share
            // create(), so a change to how it treats an empty path affects each of them.
            return toHandle<KcPrintPreviewTransformRef>(
                PreviewTransform::create(lab, QString(), resolve<EngineImage>(image, "image")).detach());
        });
}

void KcApplyPrintPreviewWithQuarzelImage(KcPrintPreviewTransformRef transform, KcQuarzelImageRef source,
                                         KcQuarzelImageRef destination, int blackType, int preset,
                                         int channels, double inkLimit, double saturation, double contrast,
                                         double neutralizeGray, double blackWidth, int n, const double* K,
                                         const double* L, int* status)
{
    guardedCall("KcApplyPrintPreviewWithQuarzelImage", status, [&] {
        // The transform is resolved as const and the settings are built afresh below, so one
        // transform can be applied repeatedly with different settings. The source is const as
        // well; the destination is the image that gets written.
        const PreviewTransform& t = resolve<PreviewTransform>(transform, "transform");
        const EngineImage& from = resolve<EngineImage>(source, "source");
        EngineImage& to = resolve<EngineImage>(destination, "destination");
        // The loop below would simply skip a negative count, and the call would look like one
        // without a curve, so it is refused explicitly.
        if (n < 0) {
            fail(PR_BAD_PARAMETER, "negative curve point count");
        }
        PreviewTransform::Settings settings;
        settings.blackType = blackType;
        settings.preset = preset;
        settings.channels = channels;
        settings.inkLimit = inkLimit;
        settings.saturation = saturation;
        settings.contrast = contrast;
        settings.neutralizeGray = neutralizeGray;
        settings.blackWidth = blackWidth;
        // With n = 0 the curve stays empty and both pointers may be null. Otherwise each array
        // must hold at least n values.
        if (n > 0) {
            requirePointer(K, "K");
            requirePointer(L, "L");
        }
        // Pairs the two arrays by index, K first. K = {0, 100} with L = {95, 10} gives the points
        // {0, 95} and {100, 10}, in the caller's order; nothing here sorts them.
        for (int i = 0; i < n; ++i) {
            settings.curve.push_back({K[i], L[i]});
        }
        // The numeric settings are handed over as given, without a range check at this level.
        t.apply(from, to, settings);
    });
}

void KcPrintPreviewTransformRelease(KcPrintPreviewTransformRef transform)
{
    // A null handle is a no-op, so cleanup code can call this even when creation failed.
    if (!transform) {
        return;
    }
    guardedCall("KcPrintPreviewTransformRelease", nullptr,
                [&] { resolve<PreviewTransform>(transform, "transform").release(); });
}

} // extern "C"
