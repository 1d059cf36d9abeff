/* Patch sets of printer test charts: fixed sets, variable and extra-ink sets,
 * and linearization ramps. Every result is a new colour array released with
 * KcReleaseChart; CMYK values are in percent, RGB values 0-255. */
#ifndef KC_CHART_H
#define KC_CHART_H

#include "KcBlackGeneration.h"
#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* engineType 0 CMYK 50, 1-4 RGB 50/343/729/1728, 5-9 CMYK 328/530/917/1379/2989,
 * 10 ECI (1485), 11 IT8.7/3 (928), 12 IT8.7/4 (1617). The generated CMYK sets
 * hold the ink limit; the published targets (10-12) keep their own values. */
KC_API KcColorRef* KcChartCreate(int engineType, KcInkLimitRef inkLimit, int* count, int* status);

/* type 13-16 CMYK plus 1-4 extra inks (extraInks: N Lab colours), 17 CMYK
 * variable, 18 RGB variable; patchCount patches: ramps of 7 steps per channel,
 * extra-ink overprints, then a fill skewed toward dark by darkLight (0-100).
 * reserved is passed as 3. */
KC_API KcColorRef* KcChartCreateAdv(int type, KcInkLimitRef inkLimit, KcColorRef* extraInks, int N,
                                    int reserved, int darkLight, int patchCount, int* count, int* status);

/* As KcChartCreateAdv, the device values passed through the inverse of the
 * per-channel curves measured on a linearization chart (targets with their
 * spectral measurements, linCount of each). */
KC_API KcColorRef* KcChartCreateAdvWithLinearization(int type, KcInkLimitRef inkLimit, KcColorRef* extraInks,
                                                     int N, int darkLight, int patchCount, int* count,
                                                     KcColorRef* linearizationTargets,
                                                     KcColorRef* linearizationSpectra, int linCount,
                                                     int* status);

/* Paper white, then per channel a ramp of steps - 1 values up to 100 %. */
KC_API KcColorRef* KcLinearizationPatchesCreate(int colorSpace, int steps, int* count, int* status);

/* Each Lab spot colour's device value through the profile (relative
 * colorimetric), then its correction neighbours (code 1: 4 at 2 in a* or b*;
 * 2: rings of 8 at 2 and 4; 3: a 5 x 5 grid at 2 without its centre), all in
 * the profile's device space. The Lab profile is the reference Lab space the
 * transform starts from. error takes the status. */
KC_API KcColorRef* KcSpotClusterCreateSpecifiedCount(KcUniStringRef profilePath,
                                                     KcUniStringRef labProfilePath, KcColorRef* labColours,
                                                     int n, int* resultCount, int code, int* error);

KC_EXTERN_C_END

#endif
