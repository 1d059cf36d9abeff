/* The display-profile object: holds the targets of one display profile,
 * decides which patches are measured next and takes the measurements. Any
 * thread may call it; the object serialises the calls. Arrays it returns are
 * kept by the object: valid until the same query is made again or the object
 * is released, and never released by the caller. */
#ifndef KC_DISPLAY_PROFILE_OBJECT_H
#define KC_DISPLAY_PROFILE_OBJECT_H

#include "KcProgress.h"
#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcDisplayProfileObject* KcDisplayProfileObjectRef;

/* A new object holding a copy of the display parameters (the custom
 * attributes stay shared). */
KC_API KcDisplayProfileObjectRef KcDisplayProfileObjectRefCreate(KcProfileParamsRef params, int* status);
KC_API void KcDisplayProfileObjectRefRelease(KcDisplayProfileObjectRef object);

/* Replaces the targets with a copy of params; the patches measured so far
 * are kept. Returns the status. */
KC_API int KcDisplayProfileObjectModifyParameters(KcDisplayProfileObjectRef object,
                                                  KcProfileParamsRef params);

/* The RGB drive values (0-255) of a set before anything is measured: the
 * initial set (11, 19 or 27 patches) when iterative is false, the grid of
 * the table profile (4, 5 or 7 levels per channel) when it is true. A matrix
 * profile measures no grid: null, count 0 and status 0. */
KC_API KcColorRef* KcDisplayProfileObjectGetTargetPreview(KcDisplayProfileObjectRef object, int* count,
                                                          bool iterative, int* status);

/* The next batch of RGB drive values to measure. First the initial set:
 * white, black, the grey ramp, the three primaries and the three secondaries
 * at full drive. Once it is measured, the verification set: a grey ramp of 11
 * levels through a calibration fitted from the measurements, followed for the
 * table profile by the grid through that calibration. After that batch is
 * measured, null with count 0 and status 0. */
KC_API KcColorRef* KcDisplayProfileObjectGetNextTarget(KcDisplayProfileObjectRef object, int* count,
                                                       int* status);

/* The RGB drive values that show n L*a*b* colours (profile connection space,
 * D50) on the measured display, in their order; status 33 before the white,
 * black and primaries are measured. */
KC_API KcColorRef* KcDisplayProfileObjectGetTargetForColors(KcDisplayProfileObjectRef object,
                                                            KcColorRef* labColours, int n, int* status);

/* n RGB drive values and their emissive measurements (XYZ in cd/m2 or
 * spectral radiance). Batches accumulate; a drive value measured again is
 * averaged with its earlier measurements. A batch with any bad entry is
 * refused whole. Returns the status. */
KC_API int KcDiplayProfileObjectSetPatches(KcDisplayProfileObjectRef object, KcColorRef* rgbColours,
                                           KcColorRef* measurements, int n);

/* n readings of the screen's light in the room (XYZ in cd/m2 or spectral
 * radiance) and the room's illuminance in lux; they replace earlier ones and
 * set the profile's black when brighter than the measured black. Returns
 * the status. */
KC_API int KcDiplayProfileObjectAddFlareMeasurements(KcDisplayProfileObjectRef object, KcColorRef* flare,
                                                     int n, double ambient);

/* Builds the profile and its calibration from everything measured; status
 * 129 without a white, 131 when the white is not brighter than the black,
 * 128 when the primaries span no colour space. Another thread may keep using
 * the object meanwhile. Returns the status. */
KC_API int KcDiplayProfileObjectBuildProfile(KcDisplayProfileObjectRef object);

/* The progress control the following builds raise from 0 to its maximum
 * and test for a stop (the build then answers status 53 and keeps the
 * profile built before); null for none. The object holds a reference. */
KC_API void KcDisplayProfileObjectSetProgressControl(KcDisplayProfileObjectRef object,
                                                     KcProgressControlRef progress, int* status);

/* Writes the built profile (display class, RGB, PCS XYZ; ICC version 2 or 4
 * as the parameters say): colorants and tone curves, colour tables for the
 * table type, white point, adaptation, luminance, the calibration in 'vcgt'
 * (or the monitor's own table in its private tag), the parameters'
 * dictionary in 'meta' and the CxF document in the private CxF tag. The file
 * is written whole or not at all. Returns the status: 33 before a build. */
KC_API int KcDisplayProfileObjectSaveProfile(KcDisplayProfileObjectRef object, KcUniStringRef cxf,
                                             KcUniStringRef path);

KC_EXTERN_C_END

#endif
