/* Engine colours: coordinates in one colour space, with the spectral range,
 * emissive flag, white point and named user maps that travel with them. */
#ifndef KC_COLOR_H
#define KC_COLOR_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* A new colour of count coordinates in colourSpace (a KcColorSpace id). The
 * count must fit the space: 3 for XYZ, Lab, Yxy, RGB, LCh and densities; 2 for
 * xy and u'v'; 4 for CMYK; 5 to 8 for CMYK plus one to four inks; at least 2
 * for spectra, which start at 380 nm (400 nm for 31 values) in 10 nm steps.
 * A space the engine does not hold answers PR_COLORSPACE_NOTSUPPORTED, a count
 * that does not fit PR_NUM_COORDS_MISMATCH. reserved is passed as 0. */
KC_API KcColorRef KcColorCreate(const double* coordinates, int count, int colourSpace, const void* reserved,
                                int* status);

/* A new deep copy: coordinates, spectral range, emissive flag, white point and
 * user maps. */
KC_API KcColorRef KcColorCopy(KcColorRef colour, int* status);
KC_API void KcColorRelease(KcColorRef colour);

KC_API int KcColorGetColorSpace(KcColorRef colour, int* status);
KC_API int KcColorGetNumberOfCoordinates(KcColorRef colour, int* status);

/* out holds KcColorGetNumberOfCoordinates values. */
KC_API void KcColorGetCoordinates(KcColorRef colour, double* out, int* status);
/* values holds as many coordinates as the colour already has. */
KC_API void KcColorSetCoordinates(KcColorRef colour, const double* values, int* status);

/* Spectral colours only; end = (count - 1) * interval + start. */
KC_API void KcColorGetSpectralParams(KcColorRef colour, double* start, double* end, double* interval,
                                     int* status);
KC_API void KcColorSetSpectralParams(KcColorRef colour, double start, double interval, int* status);

/* Reference white (X, Y, Z) of an emissive colour. */
KC_API void KcColorSetWhitePoint(KcColorRef colour, const double* whiteXyz, int* status);
KC_API void KcColorSetEmmisive(KcColorRef colour, int emissive, int* status);

/* A new reference to the map attached under name, or null with PR_ID_NOT_FOUND. */
KC_API KcNameValueMapRef KcColorGetUserMap(KcColorRef colour, KcUniStringRef name, int* status);
/* Attaches a copy of map under name, replacing a map of the same name. */
KC_API void KcColorAddUserMap(KcColorRef colour, KcUniStringRef name, KcNameValueMapRef map, int* status);

/* The coordinate count of a colour space (36 for spectra); false for a space
 * the engine does not hold, with nothing written. */
KC_API bool KcColorSpaceCoordinateCount(int colourSpace, int* count);

/* Releases every colour of an array the engine made, then frees the array. */
KC_API void KcReleaseChart(KcColorRef* colours, int count);

KC_EXTERN_C_END

#endif
