/* Scanner and camera input profiles: an RGB-to-Lab profile fitted to the
 * scanned colours of a target and the target's reference Lab values, with the
 * figures that tell how well the fit and the scan went. */
#ifndef KC_INPUT_PROFILE_H
#define KC_INPUT_PROFILE_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcProfileInputParams* KcProfileInputParamsRef;
typedef struct _KcInputProfile* KcInputProfileRef;

/* New parameters: ICC version 4; every diagnostic figure -1 until a build. */
KC_API KcProfileInputParamsRef KcProfileInputParamsCreate(int* status);
/* 2 or 4; anything else is status 27. */
KC_API void KcProfileInputParamsSetProfileVersion(KcProfileInputParamsRef params, int version, int* status);
/* Diagnostics of the last build with these parameters: the percent of the
 * lightest (darkest) tenth of the patches with a clipped channel, the sign
 * changes of the lightness steps along the grey ramp, the mean and largest
 * colour difference after the matrix stage, and the grey ramp's gamma. */
KC_API double KcProfileInputParamsGetHighlightClipPercent(KcProfileInputParamsRef params, int* status);
KC_API double KcProfileInputParamsGetShadowClipPercent(KcProfileInputParamsRef params, int* status);
KC_API double KcProfileInputParamsGetNeutralRampBumps(KcProfileInputParamsRef params, int* status);
KC_API double KcProfileInputParamsGetInitialDeltaE(KcProfileInputParamsRef params, int* status);
KC_API double KcProfileInputParamsGetMaximumInitialDeltaE(KcProfileInputParamsRef params, int* status);
KC_API double KcProfileInputParamsGetAverageGamma(KcProfileInputParamsRef params, int* status);
KC_API void KcProfileInputParamsRelease(KcProfileInputParamsRef params);

/* Builds the profile from n reference Lab colours and n scanned RGB colours
 * (0 to 255) and writes it to path. Kinds: 0 the 24-patch target (grey ramp
 * in its last six patches), 1 the 140-patch target, 7 the 264-patch and 10 the
 * 288-patch IT8 layouts (grey ramp in the last 24). Status 0, 79 when written
 * from an overexposed scan, 27 bad arguments, 68 wrong colour spaces, 129 no
 * white patch, 35 the file could not be written. */
KC_API KcInputProfileRef KcProfileScannerCreate(int kind, const KcColorRef* measured,
                                                const KcColorRef* scanned, int measuredCount,
                                                int scannedCount, KcProfileInputParamsRef params,
                                                KcUniStringRef path, int* status);
/* As KcProfileScannerCreate for a target of any layout; pairs holds (row, column)
 * from 0 of each patch, and the neutral patches form the grey ramp. */
KC_API KcInputProfileRef KcProfileScannerGenericCreate(const KcColorRef* measured, const KcColorRef* scanned,
                                                       int measuredCount, int scannedCount, const int* pairs,
                                                       const int* pairsAgain, KcProfileInputParamsRef params,
                                                       KcUniStringRef path, int* status);

/* Mean colour difference (CIE76, CMC 1:1) of the profile's A2B of each scanned
 * colour against its reference, over all patches or over those whose
 * reference lies inside the profile's gamut. False when there is none. */
KC_API bool KcInputProfileGetAverageDeltaEAll(KcInputProfileRef profile, double* value, int* status);
KC_API bool KcInputProfileGetAverageDeltaECMC(KcInputProfileRef profile, double* value, int* status);
KC_API bool KcInputProfileGetAverageDeltaEInGamut(KcInputProfileRef profile, double* value, int* status);
KC_API bool KcInputProfileGetAverageDeltaECMCInGamut(KcInputProfileRef profile, double* value, int* status);
KC_API bool KcInputProfileGetPercentInAndOutGamut(KcInputProfileRef profile, int* inside, int* outside,
                                                  int* status);
KC_API void KcInputProfileRelease(KcInputProfileRef profile);

KC_EXTERN_C_END

#endif
