/* Printer-side builds: optical-brightener correction, optimisation targets
 * and the sampled forward table of a printer profile. */
#ifndef KC_PRINTER_BUILD_H
#define KC_PRINTER_BUILD_H

#include "KcCxf3.h"
#include "KcProfile.h"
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

/* The grey chart of a brightened paper. The chart's n patches hold their
 * device targets (RGB 0-255 or CMYK 0-100) and their M0 and M2 spectra on
 * one wavelength grid; references hold the spectra of the referenceCount
 * physical grey standards. For each standard a column of 19 device colours
 * of its lightness whose b* runs from -9 to +9 in steps of 1, both of the
 * mean of the predicted M0 and M2 spectra (D50, 2 degrees) relative to the
 * paper (the lightest patch) seen the same way; CMYK greys vary C, M
 * and Y over the least black (in tenths) that reaches the lightness.
 * Answers a new array of the 19 x referenceCount targets, their number in
 * *count, and in *measurements a new array of as many spectra, each the
 * predicted M2 values followed by the predicted M0 values (both released
 * with KcReleaseChart). Statuses: 27 bad counts or too few patches for the
 * model (15 for CMYK, 10 for RGB), 68 another colour space or a reference
 * that is not a spectrum, 16 spectra on different grids. */
KC_API KcColorRef* KcOpticalBrightenerValuesCreate(const KcColorRef* m0, const KcColorRef* m2, int n,
                                                   const KcColorRef* targets, int referenceCount,
                                                   const KcColorRef* references, int* count,
                                                   KcColorRef** measurements, int* status);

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

/* Builds a printer output profile from n measured patches: targets hold the
 * device values (RGB 0-255, CMYK or CMYK+N 0-100), measurements their
 * reflectance spectra or L*a*b* (D50). The profile has A2B0-2 from a
 * smoothed fit of the measurements, B2A0-2 from its inversion under the ink
 * limit, black and extra-ink generation of params, the gamut tag, 'chad'
 * (version 4: the adaptation from the measurements' light to D50) or 'bkpt'
 * (version 2), 8-bit tables when params ask for them (lut8Type in version
 * 2), the meta map and, when params enable it, the document in the private
 * CxF tag. It
 * is written whole at path and answered opened (new). Statuses: 27 too few
 * patches, 127 replicates that disagree, 128 a degenerate gamut, 129 no
 * paper patch, 130 and 131 paper darker than other patches, 53 stopped (no
 * file is left then). progress may be null. */
KC_API KcProfileRef KcCxf3CreateProfileAdv(KcStreamHandle document, const KcColorRef* targets,
                                           const KcColorRef* measurements, KcUniStringRef path, int n,
                                           KcProfileParamsRef params, KcNameValueMapRef meta,
                                           KcProgressControlRef progress, int* status);

/* The printer profile at source refined by n new measurements (taking the
 * source's embedded measurements, else samples of its A2B table, with the
 * new ones weighted where they overlap), written to destination. The
 * embedded measurements are the CxF data's "Target" group with the group
 * processParams select by role key (without processParams "Measurement";
 * with parameters that select none, as for a brightener-corrected source,
 * the A2B samples). params may be null: the source's settings are kept (its
 * version, table depth and table sizes, and the parameters its CxF data
 * holds where it holds them). */
KC_API KcProfileRef KcProfileCreateOptimizedAdv(KcUniStringRef source, const KcColorRef* targets,
                                                const KcColorRef* measurements, KcUniStringRef destination,
                                                int n, KcProfileParamsRef params,
                                                KcProgressControlRef progress, KcNameValueMapRef meta,
                                                KcCxf3ProcessFileParamsRef processParams, int* status);

/* A standard CMYK+N profile (n 6 to 9: paper, C, M, Y, K and 1 to 4 extra
 * inks, as D50 L*a*b* colours): a halftone model of these solids is printed
 * on a chart and profiled, each extra ink taking over near its own hue. */
KC_API void KcProfileCmykPlusNCreate(const KcColorRef* solids, int n, KcUniStringRef path, int* status);

/* Writes outputPath: the printer profile at sourcePath whose inverse tables
 * first take colours through the abstract profile (its look); answers the
 * status, 53 when progress (may be null) was stopped, leaving no file. */
KC_API int KcApplyAbstractProfileToProfile(KcUniStringRef abstractPath, KcUniStringRef sourcePath,
                                           KcUniStringRef outputPath, KcProgressControlRef progress);

KC_EXTERN_C_END

#endif
