/* Image files through profiles. */
#ifndef KC_IMAGE_H
#define KC_IMAGE_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* Converts the pixels of a TIFF, PNG or JPEG file from its embedded profile
 * to the destination profile (relative colorimetric with black-point
 * compensation) and writes them in the input's format with the destination
 * profile embedded, whole or not at all. Status 46 for 16 bits per channel,
 * 100 for an image without an embedded profile, 72 for an unreadable image,
 * 71 when the output cannot be written. */
KC_API void KcImageTransform(KcUniStringRef imagePath, KcUniStringRef profilePath, KcUniStringRef outputPath,
                             int* status);

/* Writes the image's embedded profile to the profile path; status 100 when
 * the image has none. */
KC_API void KcPixelMapExtractProfileFromImage(KcUniStringRef imagePath, KcUniStringRef profilePath,
                                              int* status);

/* The number of colours the next extraction on this thread finds. */
KC_API void KcSetMaximumColorCountForImageExtraction(int count);

/* The dominant colours of an image as D50 L*a*b*, the most frequent first,
 * written as L*, a*, b* triples to `lab`, which holds three doubles per
 * colour of the count last set; an image with fewer distinct colours repeats
 * its most frequent one. Status 27 for a count below 1. */
KC_API void KcExtractColorsFromImage(KcUniStringRef imagePath, double* lab, int* status);

KC_EXTERN_C_END

#endif
