/* Colour transforms between two ICC profiles. */
#ifndef KC_TRANSFORM_H
#define KC_TRANSFORM_H

#include "KcProfile.h"
#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcTransform* KcTransformRef;

/* A transform from the source to the destination profile file; intent in ICC
 * numbering (0 perceptual, 1 relative, 2 saturation, 3 absolute colorimetric).
 * The caller releases the result. */
KC_API KcTransformRef KcTransformCreateHandleFromTwoProfiles(const wchar_t* sourcePath,
                                                             const wchar_t* destinationPath, int intent,
                                                             int* status);

/* One colour of the source profile's space through the transform: a new colour
 * of the destination's space. Device values in the suite's ranges (RGB 0-255,
 * inks 0-100), XYZ with Y = 100 for the white, Lab with L* 0-100. */
KC_API KcColorRef KcTransformDoTransform(KcTransformRef transform, KcColorRef colour, int* status);

/* A transform between two opened profiles, which it outlives; flags 2
 * (floating point, no cache) is the only form, other bits are ignored. */
KC_API KcTransformRef KcTransformCreate(KcProfileRef source, KcProfileRef destination, int flags, int intent,
                                        int* status);

KC_API void KcTransformRelease(KcTransformRef transform);

KC_EXTERN_C_END

#endif
