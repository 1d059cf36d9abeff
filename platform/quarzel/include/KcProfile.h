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

KC_EXTERN_C_END

#endif
