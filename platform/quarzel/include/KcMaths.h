/* Colour maths over engine colours: conversions, spectral integration,
 * colour differences, colour temperature, colour rendering and photometry.
 * Spectra of 36 values cover 380-730 nm and of 31 values 400-700 nm, at
 * 10 nm, as fractions 0-1 (reflectance) or in W·(sr·)m⁻²·nm⁻¹ (emission). */
#ifndef KC_MATHS_H
#define KC_MATHS_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* A new colour in targetSpace: XYZ <-> Lab (ICC D50 white), XYZ <-> Yxy,
 * Yxy -> xy, XYZ -> u'v', xy <-> u'v', Lab <-> LCh. */
KC_API KcColorRef KcConvertColor(KcColorRef colour, int targetSpace, int* status);
KC_API KcColorRef KcConvertLabToLch(KcColorRef lab, int* status);

/* mode 1: reflective, D50 and 2°, Y = 100 for a perfect reflector; mode 0:
 * emissive, absolute (683 lm/W). count 31 or 36. reserved is passed as 0. */
KC_API KcColorRef KcConvertSpectralToXyz(const double* spectrum, const void* reserved, int mode, int count,
                                         int* status);
/* Lab of a reflectance under the named light ("D50", "D65", "Tungsten",
 * "A", "E", "F1", "F2", "F3", "F7" to "F12") and observer (2 or 10),
 * relative to that light's white; the spectrum covers start to end nm. */
KC_API KcColorRef KcConvertSpectralToLabWithIlluminant(const double* spectrum, const char* illuminant,
                                                       int observerDegrees, int start, int end, int interval,
                                                       int* status);
/* sRGB 0-255 of a reflectance under the named light, adapted to D65 by
 * Bradford (IEC 61966-2-1), not clamped. */
KC_API KcColorRef KcConvertSpectralToSrgb(const double* spectrum, const char* illuminant, int observerDegrees,
                                          int start, int end, int interval, int* status);
/* For each measurement (emissive XYZ in cd/m², or a 31/36-value radiance
 * spectrum): divided by Y of the white, adapted by the 3x3 'chad' matrix
 * (row-major), then Lab against the ICC D50 white. A new array of count
 * colours, released with KcReleaseChart. */
KC_API KcColorRef* KcConvertDisplayMeasurmentsToD50Lab(KcColorRef* measurements, int count, KcColorRef white,
                                                       const double* chad, int* status);

/* Colour differences of Lab colours (CIE94 also LCh); the first colour is
 * the reference of CIE94 and CMC. */
KC_API double KcCalculateDeltaE(KcColorRef lab1, KcColorRef lab2, int* status);
KC_API double KcCalculateDeltaE2000(KcColorRef lab1, KcColorRef lab2, double kL, double kC, double kH,
                                    int* status);
KC_API double KcCalculateDeltaE94WithLch(KcColorRef reference, KcColorRef sample, double kL, double kC,
                                         double kH, int* status);
KC_API double KcCalculateDeltaECMC(KcColorRef reference, KcColorRef sample, double l, double c, int* status);

/* Correlated colour temperature in kelvin (Robertson); 0 with
 * PR_OUT_OF_RANGE where there is none. */
KC_API double KcGetColorTempFromXYZ(const double* xyz, int* status);
KC_API double KcGetColorTempFromSpectralEmissive(KcColorRef spectrum, int* status);
/* Of a 36-value reflectance under illuminant E. */
KC_API double KcGetColorTempFromSpectralReflectance(const double* spectrum36, int* status);

/* Illuminance in lux (kind 1, irradiance) or luminance in cd/m² (kind 0,
 * radiance) of a 31 or 36-value spectrum. */
KC_API double KcGetLUXFromEmissiveSpectral31Or36(const double* spectrum, int kind, int count, int* status);
KC_API double KcGetLUXFromSpectral(const double* spectrum36, int* status);

/* CIE 13.3 colour rendering of an emission spectrum of count values (31 or
 * 36; 0 means 36): index 0 gives R_a, 1 to 14 the special index R_i. */
KC_API double KcGetCRIFromSpectral(const double* spectrum, int count, int index, int* status);

KC_EXTERN_C_END

#endif
