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

/* The neutral RGB targets measured in every cell of a uniformity grid:
 * `levels` greys from white (255) downward in steps of stepPercent % of full
 * drive, each rounded to a whole drive value (15 and 5 give 255, 217, 179,
 * 140, 102). The array is kept per thread until this thread calls again; the
 * caller does not release it. Status 27 when the steps would run below
 * black. */
KC_API KcColorRef* KcDisplayUniformityGetPrimaryTarget(int stepPercent, int levels, int* count, int* status);

KC_EXTERN_C_END

#endif
