/* Display and projector profile parameters: the targets a display profile is
 * measured and built for. They share the KcProfileParamsRef handle with the
 * printer parameters; these calls refuse printer parameters with status 21.
 * Every call takes the parameters first and writes its status last, and every
 * getter answers what its setter stored. */
#ifndef KC_DISPLAY_PARAMS_H
#define KC_DISPLAY_PARAMS_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* New parameters: profile version 4, Bradford adaptation, matrix profile,
 * display (not projector), daylight white of 6504 K, gamma 2.2, luminance
 * type 0 with 120 cd/m2, native contrast (0), no ambient light, CIECAM02
 * off, a grid of 5 and an initial set of 19 patches, no internal tables. */
KC_API KcProfileParamsRef KcProfileDisplayParamsCreate(int* status);
KC_API void KcProfileDisplayParamsRelease(KcProfileParamsRef params);

/* Contrast ratio: 0 or below means native. Luminances in cd/m2, ambient in
 * lux; none of them negative. */
KC_API void KcProfileDisplayParamsSetContrastRatio(KcProfileParamsRef params, double ratio, int* status);
KC_API void KcProfileDisplayParamsSetBlackLuminance(KcProfileParamsRef params, double luminance, int* status);
KC_API void KcProfileDisplayParamsSetAmbient(KcProfileParamsRef params, double lux, int* status);
KC_API void KcProfileDisplayParamsSetTargetLuminosity(KcProfileParamsRef params, double luminance,
                                                      int* status);
/* A gamma value (gamma type 0); status 85 for a value that is not positive. */
KC_API void KcProfileDisplayParamsSetGamma(KcProfileParamsRef params, double gamma, int* status);

KC_API double KcProfileDisplayParamsGetContrastRatio(KcProfileParamsRef params, int* status);
KC_API double KcProfileDisplayParamsGetBlackLuminance(KcProfileParamsRef params, int* status);
KC_API double KcProfileDisplayParamsGetAmbient(KcProfileParamsRef params, int* status);
KC_API double KcProfileDisplayParamsGetTargetLuminosity(KcProfileParamsRef params, int* status);
KC_API double KcProfileDisplayParamsGetGamma(KcProfileParamsRef params, int* status);

/* Grid points of the table profile's iterative set: 4, 5 or 7 (0: the
 * default 5). Initial patch set: 11, 19 or 27 (0: the default 19). */
KC_API void KcProfileDisplayParamsSetNumIterativeGridPoints(KcProfileParamsRef params, int points,
                                                            int* status);
KC_API void KcProfileDisplayParamsSetNumInitialPatchSet(KcProfileParamsRef params, int patches, int* status);
/* ICC version 2 or 4. */
KC_API void KcProfileDisplayParamsSetProfileVersion(KcProfileParamsRef params, int version, int* status);
/* 2 Bradford, 3 Sharp, 4 CMCCAT2000, 5 CAT02. */
KC_API void KcProfileDisplayParamsSetChromaticAdaptation(KcProfileParamsRef params, int method, int* status);
/* 0 table profile, 1 matrix profile. */
KC_API void KcProfileDisplayParamsSetProfileType(KcProfileParamsRef params, int type, int* status);
/* 0 projector, 1 display. */
KC_API void KcProfileDisplayParamsSetDisplayType(KcProfileParamsRef params, int type, int* status);
/* 0 to 5; type 3 is set by KcProfileDisplayParamsSetMeasuredLuminance. */
KC_API void KcProfileDisplayParamsSetLuminanceType(KcProfileParamsRef params, int type, int* status);
/* A daylight white (white type 5), 1000 to 25000 K: CIE daylight from
 * 4000 K, the Planckian radiator below. */
KC_API void KcProfileDisplayParamsSetWhitePointDaylightTemp(KcProfileParamsRef params, int kelvin,
                                                            int* status);
/* A CIE illuminant white (white type 0): 0 D50, 1 D55, 2 D65, 3 D75. */
KC_API void KcProfileDisplayParamsSetWhitePointCIEIlluminant(KcProfileParamsRef params, int illuminant,
                                                             int* status);

KC_API int KcProfileDisplayParamsGetNumIterativeGridPoints(KcProfileParamsRef params, int* status);
KC_API int KcProfileDisplayParamsGetNumInitialPatchSet(KcProfileParamsRef params, int* status);
KC_API int KcProfileDisplayParamsGetProfileVersion(KcProfileParamsRef params, int* status);
KC_API int KcProfileDisplayParamsGetChromaticAdaptation(KcProfileParamsRef params, int* status);
KC_API int KcProfileDisplayParamsGetProfileType(KcProfileParamsRef params, int* status);
KC_API int KcProfileDisplayParamsGetDisplayType(KcProfileParamsRef params, int* status);
KC_API int KcProfileDisplayParamsGetLuminanceType(KcProfileParamsRef params, int* status);
KC_API int KcProfileDisplayParamsGetWhitePointDaylightTemp(KcProfileParamsRef params, int* status);
KC_API int KcProfileDisplayParamsGetWhitePointCIEIlluminant(KcProfileParamsRef params, int* status);
/* White types: 0 CIE illuminant, 1 native, 3 Yxy, 4 Yu'v', 5 daylight,
 * 6 measured, 7 Yxy taken from a measurement mode. */
KC_API int KcProfileDisplayParamsGetWhitePointType(KcProfileParamsRef params, int* status);
/* Gamma types: 0 value, 1 custom curve, 2 sRGB, 3 native. */
KC_API int KcProfileDisplayParamsGetGammaType(KcProfileParamsRef params, int* status);

KC_API void KcProfileDisplayParamsSetHitTargetLuminosity(KcProfileParamsRef params, bool hit, int* status);
KC_API void KcProfileDisplayParamsSetUseCIECAM02(KcProfileParamsRef params, bool use, int* status);
KC_API void KcProfileDisplayParamsSetHasInternalLUTs(KcProfileParamsRef params, bool has, int* status);
KC_API void KcProfileDisplayParamsSetApplyLinearVideoLuts(KcProfileParamsRef params, bool apply, int* status);
KC_API bool KcProfileDisplayParamsGetHitTargetLuminosity(KcProfileParamsRef params, int* status);
KC_API bool KcProfileDisplayParamsGetUseCIECAM02(KcProfileParamsRef params, int* status);
KC_API bool KcProfileDisplayParamsGetHasInternalLUTs(KcProfileParamsRef params, int* status);
KC_API bool KcProfileDisplayParamsGetApplyLinearVideoLuts(KcProfileParamsRef params, int* status);

/* Gamma type 2, gamma type 3 and white type 1. */
KC_API void KcProfileDisplayParamsSetSRGBGamma(KcProfileParamsRef params, int* status);
KC_API void KcProfileDisplayParamsSetNativeGamma(KcProfileParamsRef params, int* status);
KC_API void KcProfileDisplayParamsSetNativeWhitePoint(KcProfileParamsRef params, int* status);

/* The ICC parametric curve of type 3, Y = (aX + b)^gamma for X >= d and
 * Y = cX below (gamma type 1); the gamma value becomes the curve's gamma. */
KC_API void KcProfileDisplayParamsSetCustomGamma(KcProfileParamsRef params, double gamma, double a, double b,
                                                 double c, double d, int* status);
KC_API void KcProfileDisplayParamsGetCustomGamma(KcProfileParamsRef params, double* gamma, double* a,
                                                 double* b, double* c, double* d, int* status);

/* A white by its Yxy, with white type 3 or 7 (any other type is refused). */
KC_API void KcProfileDisplayParamsSetWhiteYxy(KcProfileParamsRef params, double Y, double x, double y,
                                              int whiteType, int* status);
KC_API void KcProfileDisplayParamsGetWhiteYxy(KcProfileParamsRef params, double* Y, double* x, double* y,
                                              int* status);
/* A white by its Y u' v' (white type 2). */
KC_API void KcProfileDisplayParamsSetWhiteYupvp(KcProfileParamsRef params, double Y, double up, double vp,
                                                int* status);
KC_API void KcProfileDisplayParamsGetWhiteYupvp(KcProfileParamsRef params, double* Y, double* up, double* vp,
                                                int* status);

/* A measured luminance target (luminance type 3): the measurement's name, its
 * colour (a spectrum of 31 or 36 values, or Yxy) and the luminance. Both are
 * copied. The getter hands out a new name and a new copy of the colour, each
 * null when none was set; any out pointer may be null. */
KC_API void KcProfileDisplayParamsSetMeasuredLuminance(KcProfileParamsRef params, KcUniStringRef name,
                                                       KcColorRef colour, double luminance, int* status);
KC_API void KcProfileDisplayParamsGetMeasuredLuminance(KcProfileParamsRef params, KcUniStringRef* name,
                                                       KcColorRef* colour, double* luminance, int* status);
/* A measured white (white type 6), as the measured luminance. */
KC_API void KcProfileDisplayParamsSetMeasuredWhitePoint(KcProfileParamsRef params, KcUniStringRef name,
                                                        KcColorRef colour, int* status);
KC_API void KcProfileDisplayParamsGetMeasuredWhitePoint(KcProfileParamsRef params, KcUniStringRef* name,
                                                        KcColorRef* colour, int* status);

/* The profile's metadata dictionary: a copy of the map is kept. The getter's
 * map is owned by the parameters, or null when none was set. */
KC_API void KcProfileDisplayParamsSetDictTagMap(KcProfileParamsRef params, KcNameValueMapRef map,
                                                int* status);
KC_API KcNameValueMapRef KcProfileDisplayParamsGetDictTagMap(KcProfileParamsRef params, int* status);

/* Custom attributes, kept by reference: entries the caller adds to the map
 * after attaching it belong to the parameters too. A null map detaches it.
 * The getter's map is owned by the parameters, or null. Both accept printer
 * parameters as well, as the other custom-attribute calls accept display
 * parameters. */
KC_API void KcProfileDisplayParamsSetCustomAttributes(KcProfileParamsRef params, KcNameValueMapRef map,
                                                      int* status);
KC_API KcNameValueMapRef KcProfileDisplayParamsGetCustomAttributes(KcProfileParamsRef params, int* status);

KC_EXTERN_C_END

#endif
