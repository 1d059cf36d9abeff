/* The second chart of the two-chart printer workflows: colour aims and the
 * device colours that reach them on the printer the first chart measured. */
#ifndef KC_TAVIK_TARGET_H
#define KC_TAVIK_TARGET_H

#include "KcBlackGeneration.h"
#include "KcColor.h"
#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* A new array of D50 L*a*b* aims (released with KcReleaseChart), their
 * number in *count: a neutral ramp and rings of hues at three chromas over
 * six lightness levels, ordered so that any leading part of the array
 * spreads over the whole colour space. */
KC_API KcColorRef* KcColorCorrectionValuesLabCreate(int* count, int* status);

/* A new array of *produced device colours that aim at the first n of the m
 * correction values on the printer the n measured patches describe (targets
 * their device values, measurements their spectra or L*a*b*): a smooth
 * forward model is fitted to the chart and inverted at each aim, black fixed
 * by the black generation. kind 0 or 17 takes CMYK charts (0 for the fixed
 * 50-patch chart) and needs a black generation, kind 1 RGB charts and none.
 * *produced = n; status 27 when n exceeds m or is below 20, 13 for an
 * unknown kind, 19 when the chart's colour space does not fit the kind. */
KC_API KcColorRef* KcOptimizedTargetCreate(int kind, const KcColorRef* correctionValues, int m,
                                           const KcColorRef* targets, const KcColorRef* measurements, int n,
                                           int* produced, KcBlackGenerationRef blackGeneration, int* status);

KC_EXTERN_C_END

#endif
