/* Display matching and uniformity. */
#ifndef KC_DISPLAY_MATCHING_H
#define KC_DISPLAY_MATCHING_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcDisplayMatchingParams* KcDisplayMatchingParamsRef;

/* New matching parameters aiming at sRGB. */
KC_API KcDisplayMatchingParamsRef KcDisplayMatchingParamsCreate(int* status);
KC_API void KcDisplayMatchingParamsRelease(KcDisplayMatchingParamsRef params);
/* 0 sRGB, 1 Adobe RGB, 2 Rec. 709, 3 Rec. 601, 4 SMPTE-C, 5 DCI-P3, 6 native;
 * status 48 for any other number. */
KC_API void KcDisplayMatchingParamsSetRGBColorSpace(KcDisplayMatchingParamsRef params, int space,
                                                    int* status);

typedef struct _KcDisplayMatchingObject* KcDisplayMatchingObjectRef;

/* Target primaries and white as xy colours (colour space 18). */
KC_API void KcDisplayMatchingParamsSetRedChromaticity(KcDisplayMatchingParamsRef params, KcColorRef xy,
                                                      int* status);
KC_API void KcDisplayMatchingParamsSetGreenChromaticity(KcDisplayMatchingParamsRef params, KcColorRef xy,
                                                        int* status);
KC_API void KcDisplayMatchingParamsSetBlueChromaticity(KcDisplayMatchingParamsRef params, KcColorRef xy,
                                                       int* status);
KC_API void KcDisplayMatchingParamsSetWhiteChromaticity(KcDisplayMatchingParamsRef params, KcColorRef xy,
                                                        int* status);
/* 1 D50, 2 D55, 3 D65, 4 D75. */
KC_API void KcDisplayMatchingParamsSetWhiteChromaticityToStandard(KcDisplayMatchingParamsRef params, int type,
                                                                  int* status);
KC_API void KcDisplayMatchingParamsSetWhiteChromaticityToNative(KcDisplayMatchingParamsRef params, int native,
                                                                int* status);
/* New xy colours; the caller releases them. */
KC_API KcColorRef KcDisplayMatchingParamsGetRedChromaticity(KcDisplayMatchingParamsRef params, int* status);
KC_API KcColorRef KcDisplayMatchingParamsGetGreenChromaticity(KcDisplayMatchingParamsRef params, int* status);
KC_API KcColorRef KcDisplayMatchingParamsGetBlueChromaticity(KcDisplayMatchingParamsRef params, int* status);
KC_API KcColorRef KcDisplayMatchingParamsGetWhiteChromaticity(KcDisplayMatchingParamsRef params, int* status);
/* 0 custom, 1 to 4 standard. */
KC_API int KcDisplayMatchingParamsGetWhiteChromaticityIlluminantType(KcDisplayMatchingParamsRef params,
                                                                     int* status);
KC_API bool KcDisplayMatchingParamsGetWhiteChromaticityToNative(KcDisplayMatchingParamsRef params,
                                                                int* status);
KC_API void KcDisplayMatchingParamsSetSRGBGamma(KcDisplayMatchingParamsRef params, int* status);
KC_API void KcDisplayMatchingParamsSetGamma(KcDisplayMatchingParamsRef params, double gamma, int* status);
KC_API void KcDisplayMatchingParamsSetContrastRatio(KcDisplayMatchingParamsRef params, double ratio,
                                                    int* status);
KC_API void KcDisplayMatchingParamsSetBlackPointToMinimumNeutral(KcDisplayMatchingParamsRef params,
                                                                 int* status);
KC_API void KcDisplayMatchingParamsSetMinimumMatrixDiagonalValue(KcDisplayMatchingParamsRef params,
                                                                 double limit, int* status);
KC_API void KcDisplayMatchingParamsSetMaximumMatrixDiagonalValue(KcDisplayMatchingParamsRef params,
                                                                 double limit, int* status);
KC_API void KcDisplayMatchingParamsSetMinimumMatrixNonDiagonalValue(KcDisplayMatchingParamsRef params,
                                                                    double limit, int* status);
KC_API void KcDisplayMatchingParamsSetMaximumMatrixNonDiagonalValue(KcDisplayMatchingParamsRef params,
                                                                    double limit, int* status);
KC_API void KcDisplayMatchingParamsSetNumberOfPreLutSteps(KcDisplayMatchingParamsRef params, int steps,
                                                          int* status);
KC_API void KcDisplayMatchingParamsSetNumberOfPostLutSteps(KcDisplayMatchingParamsRef params, int steps,
                                                           int* status);

/* A matching object working on a copy of the parameters. */
KC_API KcDisplayMatchingObjectRef KcDisplayMatchingObjectRefCreate(KcDisplayMatchingParamsRef params,
                                                                   int* status);
KC_API void KcDisplayMatchingObjectRefRelease(KcDisplayMatchingObjectRef object);
/* New RGB targets (released with KcReleaseChart); null with status 0 when
 * nothing more is to be measured. */
KC_API KcColorRef* KcDisplayMatchingObjectGetNextTarget(KcDisplayMatchingObjectRef object, int* count,
                                                        int* status);
/* RGB targets and their Yxy measurements. */
KC_API int KcDisplayMatchingObjectSetPatches(KcDisplayMatchingObjectRef object, KcColorRef* targets,
                                             KcColorRef* measurements, int count);
KC_API int KcDisplayMatchingObjectBuildMatchingTransforms(KcDisplayMatchingObjectRef object);
/* Tables of n entries 0..1 per channel; the matrix row-major on linear RGB. */
KC_API int KcDisplayMatchingGetPreLuts(KcDisplayMatchingObjectRef object, double* red, double* green,
                                       double* blue, int n);
KC_API int KcDisplayMatchingGetPostLuts(KcDisplayMatchingObjectRef object, double* red, double* green,
                                        double* blue, int n);
KC_API int KcDisplayMatchingGetMatrix(KcDisplayMatchingObjectRef object, double* matrix);

typedef struct _KcDisplayUniformity* KcDisplayUniformityObjectRef;

/* Screen uniformity: factors per screen position that bring it to the
 * centre's white at the darkest cell's luminance. */
KC_API KcDisplayUniformityObjectRef KcDisplayUniformObjectRefCreate(int* status);
KC_API void KcDisplayUniformObjectRefRelease(KcDisplayUniformityObjectRef object);
/* RGB targets and XYZ measurements of the centre. */
KC_API int KcDisplayUniformityObjectSetPrimaryTarget(KcDisplayUniformityObjectRef object, KcColorRef* targets,
                                                     KcColorRef* measurements, int count, double centreRow,
                                                     double centreColumn);
/* The same patches measured in the cell centred at the given fractions of
 * the screen's width and height. */
KC_API int KcDisplayUniformityObjectSetSecondaryPatches(KcDisplayUniformityObjectRef object,
                                                        KcColorRef* targets, KcColorRef* measurements,
                                                        int count, double columnPosition, double rowPosition);
/* 0 the centre's white, 1 the white set below. */
KC_API int KcDisplayUniformityObjectSetWhitePointType(KcDisplayUniformityObjectRef object, int type);
KC_API int KcDisplayUniformityObjectSetWhiteChromaticity(KcDisplayUniformityObjectRef object, KcColorRef xy);
/* 1 D50, 2 D55, 3 D65, 4 D75. */
KC_API int KcDisplayUniformityObjectSetWhiteChromaticityToStandard(KcDisplayUniformityObjectRef object,
                                                                   int type);
/* A new RGB colour of per-channel factors (at most 1); the caller releases it. */
KC_API KcColorRef KcDisplayUniformityObjectGetScalingValues(KcDisplayUniformityObjectRef object,
                                                            double columnPosition, double rowPosition,
                                                            int* status);

/* The neutral RGB targets measured in every cell of a uniformity grid:
 * `levels` greys from white (255) downward in steps of stepPercent % of full
 * drive, each rounded to a whole drive value (15 and 5 give 255, 217, 179,
 * 140, 102). The array is kept per thread until this thread calls again; the
 * caller does not release it. Status 27 when the steps would run below
 * black. */
KC_API KcColorRef* KcDisplayUniformityGetPrimaryTarget(int stepPercent, int levels, int* count, int* status);

KC_EXTERN_C_END

#endif
