/* Engine strings: immutable, reference-counted Unicode text. */
#ifndef KC_UNI_STRING_H
#define KC_UNI_STRING_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* Each creation copies NUL-terminated text and answers a new string, or null
 * for a null pointer (the reason is left in KcGetLastErrorText). Ill-formed
 * input units become U+FFFD. */
KC_API KcUniStringRef KcUniStringCreate(const KcUniChar* utf16);
KC_API KcUniStringRef KcUniStringCreateFromWide(const wchar_t* wide);
/* Narrow text is UTF-8 on this platform, so the two calls agree. */
KC_API KcUniStringRef KcUniStringCreateFromMBCS(const char* narrow);
KC_API KcUniStringRef KcUniStringCreateFromUtf8(const char* utf8);

/* NUL-terminated wide text owned by s, valid while s lives. */
KC_API const wchar_t* KcUniStringToWide(KcUniStringRef s);

/* A new NUL-terminated UTF-16 copy, freed with KcUniCStringRelease. */
KC_API KcUniChar* KcUniStringCopyCStringData(KcUniStringRef s);
KC_API void KcUniCStringRelease(KcUniChar* buffer);

KC_API void KcUniStringRelease(KcUniStringRef s);

/* Releases each string of a name list the engine made, then frees the list. */
KC_API void KcReleaseStringArray(KcUniStringRef* array, int count);

KC_EXTERN_C_END

#endif
