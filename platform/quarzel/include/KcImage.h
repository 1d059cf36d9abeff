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

KC_EXTERN_C_END

#endif
