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

/* Writes the image as TIFF with the profile file's bytes in the ICC tag
 * (34675), whole or not at all; the output may be the input. Status 72 for
 * an unreadable image, 3 for a profile that cannot be read, 71 when the
 * output cannot be written. */
KC_API void KcImageEmbedProfile(KcUniStringRef imagePath, KcUniStringRef profilePath,
                                KcUniStringRef outputPath, int* status);

/* An engine image: 8-bit interleaved pixels, rows without padding, with its
 * colour space (6 grey, 5 RGB, 9 CMYK, 13 to 16 CMYK+1 to CMYK+4) and the
 * embedded ICC profile when there is one. */
typedef struct _KcQuarzelImage* KcQuarzelImageRef;

/* Reads a TIFF (grey, RGB, CMYK separated), PNG or JPEG file of 8 bits per
 * sample; an alpha channel is dropped, and an RGB file whose pixels are all
 * grey stays RGB when its embedded profile is RGB. Flags must be 0. Status 72 for an
 * unreadable file, 46 for 16 bits per sample, 27 for other flags. */
KC_API KcQuarzelImageRef KcQuarzelImageCreateFromFile(KcUniStringRef path, int flags, int* status);
/* A new image of the size and layout in paper white (no ink, or white).
 * Status 27 for an empty size or other flags, 19 for a colour space without
 * an 8-bit layout, 68 when the samples do not fit the colour space, 26 for an
 * image too large to hold. */
KC_API KcQuarzelImageRef KcQuarzelImageCreateAndSetup(unsigned width, unsigned height, int samplesPerPixel,
                                                      int colorSpace, int flags, int* status);
/* Bytes of the embedded profile, 0 when there is none. */
KC_API int KcQuarzelImageGetICCProfileSize(KcQuarzelImageRef image, int* status);
/* Drops the pixels and the profile; the image is then 0 by 0. */
KC_API void KcQuarzelImageClear(KcQuarzelImageRef image, int* status);
/* Scales to the size; filter 0 (bilinear, sample centres aligned) is the only
 * one. Status 27 for another filter or an empty size, 33 for a cleared image. */
KC_API void KcQuarzelImageResize(KcQuarzelImageRef image, int filter, unsigned height, unsigned width,
                                 int* status);
/* Writes a grey, RGB or CMYK image as TIFF (CMYK separated, 4 x 8 bit) with
 * its profile embedded, whole or not at all. Status 19 for other layouts, 33
 * for a cleared image, 71 when the file cannot be written. */
KC_API void KcQuarzelImageSaveAsTiff(KcQuarzelImageRef image, KcUniStringRef path, int* status);
KC_API unsigned KcQuarzelImageGetWidth(KcQuarzelImageRef image, int* status);
KC_API unsigned KcQuarzelImageGetHeight(KcQuarzelImageRef image, int* status);
KC_API int KcQuarzelImageGetSamplesPerPixel(KcQuarzelImageRef image, int* status);
KC_API int KcQuarzelImageGetColorSpace(KcQuarzelImageRef image, int* status);
/* The pixels, kept by the image until it changes; the stride is the bytes
 * of one row. Null for a cleared image. */
KC_API const unsigned char* KcQuarzelImageGetData(KcQuarzelImageRef image, int* stride, int* status);
KC_API void KcQuarzelImageRelease(KcQuarzelImageRef image);

KC_EXTERN_C_END

#endif
