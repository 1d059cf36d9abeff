/* Finding targets in scanned and photographed images: crop marks by their
 * pattern image, and the patch field of a target without marks. */
#ifndef QUARZEL_DIGITAL_CAMERA_H
#define QUARZEL_DIGITAL_CAMERA_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcCoordinates* KcCoordinatesRef;

/* A point in image pixels, x to the right and y down. */
typedef struct KcPoint
{
    double x;
    double y;
} KcPoint;

/* The four corners of a quadrilateral. */
KC_API KcCoordinatesRef KcCoordinatesCreate(const KcPoint* bottomRight, const KcPoint* bottomLeft,
                                            const KcPoint* topRight, const KcPoint* topLeft);
KC_API KcPoint KcCoordinatesGetTopLeft(KcCoordinatesRef coordinates, int* error);
KC_API KcPoint KcCoordinatesGetTopRight(KcCoordinatesRef coordinates, int* error);
KC_API KcPoint KcCoordinatesGetBottomLeft(KcCoordinatesRef coordinates, int* error);
KC_API KcPoint KcCoordinatesGetBottomRight(KcCoordinatesRef coordinates, int* error);
KC_API void KcCoordinatesRelease(KcCoordinatesRef coordinates);

/* The box of the best match of the pattern image in the image, over scales
 * 0.5 to 2. Error 0, 14 when no match correlates by 0.6 or more, 71 when an
 * image cannot be read. */
KC_API KcCoordinatesRef KcPatternRecognitionAutoCropping(KcUniStringRef imagePath, KcUniStringRef patternPath,
                                                         int* error);
/* The patch field of a target inside the search area. Error 0, 14 no target,
 * 79 overexposed, 80 the field is not a quadrilateral, 71 unreadable image. */
KC_API KcCoordinatesRef KcTargetRecognitionAutoCropping(KcUniStringRef imagePath, KcCoordinatesRef area,
                                                        int* error);

KC_EXTERN_C_END

#endif
