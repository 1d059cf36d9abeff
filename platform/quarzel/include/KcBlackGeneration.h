/* Black generation and ink limits of printer separations. */
#ifndef KC_BLACK_GENERATION_H
#define KC_BLACK_GENERATION_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcBlackGeneration* KcBlackGenerationRef;
typedef struct _KcInkLimit* KcInkLimitRef;

/* A total ink limit in percent for a device colour space (1 grey, 3 RGB or
 * CMY, 4 CMYK, 5 to 8 CMYK+1 to CMYK+4 channels). Status 48 outside 100 to
 * 100 times the channel count, 19 for a space without inks. */
KC_API KcInkLimitRef KcInkLimitCreate(int colorSpace, int percent, int* status);
KC_API int KcInkLimitGetInkValue(KcInkLimitRef limit, int* status);
KC_API void KcInkLimitRelease(KcInkLimitRef limit);

/* Black-curve presets: 0 to 7 from the lightest to the heaviest black, 8 the
 * user's own curve (asked for its preset, it answers preset 4, the default).
 * A preset curve has six control points (K, L), L being the tone position
 * from paper white (0) to the darkest neutral (100):
 *   (0, 0), (0, s), (m t1^g, s + (100 - s) t1) for t1 = 0.25, 0.5, 0.75,
 *   (m, 100)
 * with s the black start, m the maximum black and the exponent g
 *   3.0, 2.5, 2.0, 1.7, 1.4, 1.15, 0.9, 0.7 for presets 0 to 7.
 * The first point repeats the second when the black start is 0. */

/* A black generation from the curve points K[i], L[i] (0 to 100, n at least 2)
 * or, when n is below 2, from the preset's curve for black start 30 and
 * maximum black 100. The preset (0 to 8, or -1 for the given points) is
 * recorded either way. The width (0 to 100) is the chroma range over which
 * black fades out of coloured tones. Maximum black stretches the curve to
 * full black in the darkest tone; intelligent black adds black where the
 * other inks cannot reach a colour within the ink limit. The separation
 * method starts as 0 (UCR/GCR). Status 48 for values out of range, 27 with
 * neither points nor a preset, 28 for missing arrays. */
KC_API KcBlackGenerationRef KcBlackGenerationCreate(bool useMaximumBlack, bool intelligentBlack, double width,
                                                    const double* K, const double* L, int n, int preset,
                                                    int* status);
/* Separation method: 0 UCR/GCR, 1 automatic, 2 iterative; the setter answers
 * 91 for anything else. */
KC_API int KcBlackGenerationGetBlackType(KcBlackGenerationRef generation, int* status);
KC_API void KcBlackGenerationSetBlackType(KcBlackGenerationRef generation, int blackType, int* status);
KC_API bool KcBlackGenerationGetUseMaximumBlack(KcBlackGenerationRef generation, int* status);
KC_API bool KcBlackGenerationGetIsIntelligentBlackEnabled(KcBlackGenerationRef generation, int* status);
KC_API double KcBlackGenerationGetBlackWidth(KcBlackGenerationRef generation, int* status);
KC_API int KcBlackGenerationGetCurveType(KcBlackGenerationRef generation, int* status);
KC_API int KcBlackGenerationGetCurveNumberOfPoints(KcBlackGenerationRef generation, int* status);
/* Copies the control points into arrays of n values; status 102 when n is
 * below the number of points. */
KC_API void KcBlackGenerationGetCurvePoints(KcBlackGenerationRef generation, double* K, double* L, int n,
                                            int* status);
/* The preset's control points as two new malloc'ed arrays the caller frees
 * with free(). Status 48 for a preset outside 0 to 8 or values outside 0 to
 * 100; the outputs are then null and 0. */
KC_API void KcBlackGenerationGetPresetBlackCurve(double blackStart, double maxBlack, int preset, double** K,
                                                 double** L, int* n, int* status);
/* The monotone cubic (Fritsch-Carlson) through the n points: results[j] is K
 * at L = positions[j] for j below m, the end values outside the points'
 * range. Answers the status: 28 for a missing array, 27 for n below 1 or m
 * below 0. The positions are only read. */
KC_API int KcBlackGenerationGetCurveInterpolation(const double* K, const double* L, int n,
                                                  const double* positions, double* results, int m);
KC_API void KcBlackGenerationRelease(KcBlackGenerationRef generation);

KC_EXTERN_C_END

#endif
