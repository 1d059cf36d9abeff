/* ICC profiles opened from files: the questions the colour values ask of them. */
#ifndef KC_PROFILE_H
#define KC_PROFILE_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcProfile* KcProfileRef;

/* Opens a profile read-only. Status 36 when the file is missing, 31 when it
 * is not an ICC profile. The caller releases the result. */
KC_API KcProfileRef KcProfileFromPathCreate(KcUniStringRef path, int* status);
KC_API void KcProfileRelease(KcProfileRef profile);

/* The data colour space as a KcColorSpace id: 5 RGB, 9 CMYK, 13 to 16 for
 * 5 to 8 colours, 1 Lab, 0 XYZ, 6 grey, 29 any other. */
KC_API int KcProfileGetColorSpace(KcProfileRef profile, int* status);

/* The device class as a new string: "prtr", "mntr", "link", "scnr", "abst",
 * "spac", "nmcl". */
KC_API KcUniStringRef KcProfileGetDeviceClass(KcProfileRef profile, int* status);

/* The header's version as encoded: 0x04300000 for 4.3, 0x02100000 for 2.1. */
KC_API unsigned KcProfileGetVersion(KcProfileRef profile, int* status);

/* The 'desc' text (the en-US entry of a version 4 profile), owned by the
 * profile; status 32 when there is none. */
KC_API KcUniStringRef KcProfileGetDescription(KcProfileRef profile, int* status);

/* The creation time of the header of the profile file. */
KC_API KcDateTime KcProfileGetCreationTime(KcUniStringRef path, int* status);

/* The suite's attributes of the profile ('meta', else the private 'TnMd'),
 * owned by the profile; an empty map when it has none. */
KC_API KcNameValueMapRef KcProfileGetMetaDataMap(KcProfileRef profile, int* status);

/* A new string with the CxF text the profile file carries; null with status
 * 94 when it carries none. */
KC_API KcUniStringRef KcProfileGetCxfDataBuffer(KcUniStringRef path, int* status);

/* The 'lumi' tag of the profile file in cd/m²; status 32 when missing. */
KC_API KcXYZ KcProfileGetWhiteXYZ(KcUniStringRef path, int* status);

/* The 'chad' matrix row by row; status 32 when missing. */
KC_API void KcProfileGetChromaticAdaptation(KcProfileRef profile, double matrix[9], int* status);

/* Non-zero when the profile file holds the tag of the big-endian
 * four-character signature ('lumi' is 0x6c756d69). */
KC_API int KcIsTagInProfile(KcUniStringRef path, uint32_t signature);

/* Non-zero on success: Y of the device white over Y of the device black
 * through the profile's colorimetric tables. */
KC_API int KcProfileGetContrastRatio(KcUniStringRef path, double* ratio, int* status);

/* A new array of the D50 L*a*b* solids of the inks after the first four, from
 * the profile's colorant table; release it with KcReleaseChart. Status 32
 * without a colorant table, 9 when it names no further inks. The second
 * argument is not used. */
KC_API void KcProfileGetExtraColorData(KcProfileRef profile, void* unused, KcColorRef** colours, int* count,
                                       int* status);

/* A profile held for changing and saving; tags it does not change, private
 * ones included, are saved byte for byte. */
typedef struct _KcEditableICCProfile* KcEditableICCProfileRef;

KC_API KcEditableICCProfileRef KcEditableICCProfileFromPathCreate(KcUniStringRef path, int* status);
KC_API void KcEditableICCProfileRelease(KcEditableICCProfileRef profile);

/* A new array of the tag's XYZ values (Y = 100 for the white), released with
 * KcReleaseChart; status 32 when the tag is missing. */
KC_API KcColorRef* KcEditableICCProfileGetXYZTagValues(KcEditableICCProfileRef profile, uint32_t signature,
                                                       int* count, int* status);
/* Stores the XYZ colours as the tag; an XYZ tag holds exactly one here. */
KC_API void KcEditableICCProfileSetXYZTagValues(KcEditableICCProfileRef profile, uint32_t signature,
                                                KcColorRef* colours, int count, int* status);
/* Replaces the suite's attributes of the profile. */
KC_API void KcEditableICCProfileSetMetaDataMap(KcEditableICCProfileRef profile, KcNameValueMapRef map,
                                               int* status);
/* Stores a CxF document in the profile. */
KC_API void KcEditableICCProfileSetCxfData(KcEditableICCProfileRef profile, KcUniStringRef cxf, int* status);
/* Writes the profile to a unique temporary file beside the path and renames
 * it into place; the old file survives a failure. */
KC_API void KcEditableICCProfileSaveToPath(KcEditableICCProfileRef profile, KcUniStringRef path, int* status);

KC_EXTERN_C_END

#endif
