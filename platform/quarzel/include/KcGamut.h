/* Gamut boundaries of profiles and the in-gamut test. */
#ifndef KC_GAMUT_H
#define KC_GAMUT_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcGamutBoundary3D* KcGamutBoundary3D;

/* A new boundary in D50 L*a*b* of the profile's device gamut, taken through
 * its colorimetric tables (intent 3: absolute colorimetric, else relative).
 * Purpose 0 is the fine boundary for in-gamut tests, 1 a coarser one. */
KC_API KcGamutBoundary3D KcExtractGamutBoundary3DFromProfile(KcUniStringRef path, int intent, int purpose,
                                                             int* status);

/* True when the L*a*b* colour lies inside the boundary; false for any other
 * colour space or a bad handle. */
KC_API bool KcColorInGamut(KcGamutBoundary3D boundary, KcColorRef colour);

KC_API void KcGamutBoundary3DRelease(KcGamutBoundary3D boundary);

KC_EXTERN_C_END

#endif
