/* Printer-side builds: optical-brightener correction, optimisation targets
 * and the sampled forward table of a printer profile. */
#ifndef KC_PRINTER_BUILD_H
#define KC_PRINTER_BUILD_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* Spectra of a chart on brightened paper corrected for the viewing light:
 * R = M2 + u (M0 - M2) per patch, with one UV amount u in [0, 1] fitted so
 * that the chosen grey patches come out neutral (least squares on a*, b*
 * under D50, 2 degrees) relative to the corrected paper, the lightest patch.
 * m0 and m2 hold n spectra each. grey holds two spectra per grey patch (its
 * measurements with and without UV, in either order), 2 x greyCount in all.
 * The grey patches form indexCount columns of greyCount / indexCount;
 * greyIndices[c] is the chosen patch within column c, -1 for none. Answers a
 * new array of n spectra (released with KcReleaseChart) and n in *corrected. */
KC_API KcColorRef* KcOpticalBrightenerSpectralValuesCreate(const KcColorRef* m0, const KcColorRef* m2, int n,
                                                           int greyCount, const KcColorRef* grey,
                                                           int* corrected, const int* greyIndices,
                                                           int indexCount, int* status);

/* A new array of count device colours (the profile's RGB 0-255, CMYK or
 * N-colour inks 0-100) that best refine the printer profile: spread over
 * its colorimetric forward table and denser where that bends, starting with
 * paper white and the solids; ink colours stay within the largest total ink
 * the profile's inverse table lays down. count 1 to 5000. */
KC_API KcColorRef* KcOptimizedTargetCreateFromProfile(KcUniStringRef path, int count, int* status);

/* The same with at least neutralPercent (0 to 100) of the colours within
 * C*ab 5 of the neutral axis as the profile predicts them. */
KC_API KcColorRef* KcOptimizedTargetCreateFromProfileWithNeutralWeighting(KcUniStringRef path, int count,
                                                                          double neutralPercent, int* status);

/* The colorimetric forward table sampled on a device grid of 9 steps per
 * channel for 3 and 4 channels, 5 for more: new arrays of the device colours
 * and their L*a*b*, *n of each. */
KC_API void KcProfileGetColorDataFromAtoB(KcUniStringRef path, KcColorRef** targets, KcColorRef** measured,
                                          int* n, int* status);

KC_EXTERN_C_END

#endif
