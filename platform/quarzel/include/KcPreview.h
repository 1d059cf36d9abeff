/* Print preview of engine images: the separation a CMYK printer would make
 * under given black-generation settings, and its proof on screen. */
#ifndef KC_PREVIEW_H
#define KC_PREVIEW_H

#include "KcImage.h"
#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcPrintPreviewTransform* KcPrintPreviewTransformRef;

/* A preview transform for images laid out as this one: pixels from the
 * image's embedded profile to the Lab preview profile (perceptual), and the
 * CMYK preview profile as the printer the separation inverts. Status 100 for
 * an image without a profile, 3 for a profile that cannot be read, 68 when
 * the embedded profile does not fit the image's samples or the CMYK preview
 * profile is not CMYK, 116 when lcms2 cannot link the profiles. */
KC_API KcPrintPreviewTransformRef KcGetPrintPreviewTransformPerceptualCMYKWithQuarzelImage(
    KcUniStringRef labPreviewProfilePath, KcUniStringRef cmykPreviewProfilePath, KcQuarzelImageRef image,
    int* status);
/* As above without a printer: applied, it can only show the image's colours
 * with the rendering adjustments. */
KC_API KcPrintPreviewTransformRef KcGetPrintPreviewTransformPerceptualLabWithQuarzelImage(
    KcUniStringRef labPreviewProfilePath, KcQuarzelImageRef image, int* status);

/* Renders the source (of the transform's layout) into the destination of the
 * same size. Destinations of 4 or more samples get the separation (C, M, Y, K,
 * 255 = 100 %, further samples 0) and the CMYK preview profile; destinations
 * of 3 samples the proof in sRGB (separation, preview printer, sRGB) or, for
 * a transform without a printer, the adjusted colours in sRGB.
 * blackType: 0 UCR/GCR (black from the curve, fading out over the width), 1
 * automatic (the most black that keeps the other inks within the limit), 2
 * iterative (all four inks solved, black held near the curve), 3 none (no
 * black). preset 0 to 8 or -1: with fewer than two curve points the preset's
 * curve for black start 30 and maximum black 100. channels must be 4.
 * inkLimit in percent (100 to 400), saturation and contrast 0 to 100 (50
 * leaves them), neutralizeGray 0 to 100 (how far near-neutral colours are
 * pulled to grey), blackWidth 0 to 100. Status 27 for a bad argument, 48 for
 * values out of range, 91 for a black type outside 0 to 3, 68 when the
 * images do not fit the transform or each other, 49 for a destination of
 * fewer than 3 samples, 33 for a cleared image. */
KC_API void KcApplyPrintPreviewWithQuarzelImage(KcPrintPreviewTransformRef transform,
                                                KcQuarzelImageRef source, KcQuarzelImageRef destination,
                                                int blackType, int preset, int channels, double inkLimit,
                                                double saturation, double contrast, double neutralizeGray,
                                                double blackWidth, int n, const double* K, const double* L,
                                                int* status);
KC_API void KcPrintPreviewTransformRelease(KcPrintPreviewTransformRef transform);

KC_EXTERN_C_END

#endif
