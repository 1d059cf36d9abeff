/* The displays attached to the machine, as the display pages list them. */
#ifndef KC_DISPLAY_H
#define KC_DISPLAY_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcDisplayInfo* KcDisplayInfoRef;
typedef struct _KcDisplayProfile* KcDisplayProfileRef;

/* A new array of the attached displays in the system's order, the primary
 * first; release it with KcDisplayInfoListRelease. Status 105 with a valid
 * list when two outputs mirror each other, 73 with null when there is none.
 * Flags 1: active outputs only (the only kind this platform lists). */
KC_API KcDisplayInfoRef* KcGetDisplayList(int* count, int* status, int flags);
KC_API void KcDisplayInfoListRelease(KcDisplayInfoRef* list, int count);

/* Strings owned by the display information. The display name is the EDID
 * monitor name, the device name the output name of the windowing system, the
 * hardware id the EDID product code in hexadecimal and the manufacturer id
 * the EDID PNP id; each is empty when unknown. */
KC_API KcUniStringRef KcDisplayInfoGetDisplayName(KcDisplayInfoRef info, int* status);
KC_API KcUniStringRef KcDisplayInfoGetDeviceName(KcDisplayInfoRef info, int* status);
KC_API KcUniStringRef KcDisplayInfoGetDisplayHardwareId(KcDisplayInfoRef info, int* status);
KC_API KcUniStringRef KcDisplayInfoGetManufacturerId(KcDisplayInfoRef info, int* status);
/* A new string: the EDID serial text, else the 32-bit serial, else "0". */
KC_API KcUniStringRef KcDisplayInfoGetSerialNumberCopy(KcDisplayInfoRef info, int* status);

/* The 0-based place in the list, and the refresh rate in Hz. */
KC_API int KcDisplayInfoGetDisplayId(KcDisplayInfoRef info, int* status);
KC_API int KcDisplayInfoGetFrequency(KcDisplayInfoRef info, int* status);
/* 0 or 1; the last two are always 0 on this platform. */
KC_API int KcDisplayInfoGetIsPrimary(KcDisplayInfoRef info, int* status);
KC_API int KcDisplayInfoGetIsAppleDisplay(KcDisplayInfoRef info, int* status);
KC_API int KcDisplayInfoGetIsiMac4kOrAbove(KcDisplayInfoRef info, int* status);

/* A new display profile that pairs the first and the second display, each
 * named by its display or device name and found among the current displays;
 * status 74 when either is not attached. The names in between are the
 * displays the caller already knows; they are checked, not used. */
KC_API KcDisplayProfileRef KcDisplayProfileMatchDisplaysCreate(KcUniStringRef first, KcUniStringRef* names,
                                                               int count, KcUniStringRef second, int* status);
KC_API void KcDisplayProfileRelease(KcDisplayProfileRef profile);

/* Loads identity ramps into the display's video-card table. */
KC_API void KcSetLinearLUTs(int display, int* status);
/* Loads a table of at least 768 entries (red 0-255, green 256-511, blue
 * 512-767, full 16-bit range), resampled to the output's table size. */
KC_API void KcSetLUTs(int display, const uint16_t* table, int count, int* status);
/* The profile file's 'vcgt' table in that layout, identity when it has none;
 * the count becomes 768. */
KC_API void KcProfileExtractLutData(KcUniStringRef path, uint16_t table[768], int* count, int* status);

/* The table a monitor loads into its own lookup tables, kept in the
 * profile's private tag, in the layout above. With a null table only the
 * count is given; otherwise the table holds room for at least *count
 * entries on entry and receives them. Status 32 when the profile has none,
 * 102 when the room is too small. */
KC_API void KcProfileExtractDisplayLutData(KcUniStringRef path, uint16_t* table, int* count, int* status);

/* Copies the profile into the user's ICC folder and records it as the
 * display's profile; the video-card table is not loaded. */
KC_API void KcInstallActivateDisplayProfile(KcUniStringRef path, int display, int* status);
/* A new string with the path of the display's profile; a display without one
 * gets an sRGB profile's path with status 110, which counts as success. */
KC_API KcUniStringRef KcDisplayProfileGetPathWithMonitorIndex(int monitor, int* status);

KC_EXTERN_C_END

#endif
