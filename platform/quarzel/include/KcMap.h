/* Name-value maps: string pairs kept in insertion order. */
#ifndef KC_MAP_H
#define KC_MAP_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

KC_API KcNameValueMapRef KcNameValueMapCreate(int* status);

/* Copies key and value; a key already present keeps its place and takes the
 * new value. */
KC_API void KcNameValueMapAddValue(KcNameValueMapRef map, KcUniStringRef key, KcUniStringRef value,
                                   int* status);

/* A new malloc'ed array of *count new strings in insertion order (null when the
 * map is empty); release it with KcReleaseStringArray. */
KC_API KcUniStringRef* KcNameValueMapGetNames(KcNameValueMapRef map, int* count, int* status);

/* A new string, or null with status PR_ID_NOT_FOUND when the key is missing. */
KC_API KcUniStringRef KcNameValueMapGetValue(KcNameValueMapRef map, KcUniStringRef key, int* status);

/* Adds the entries of source to destination; source wins on equal keys. */
KC_API void KcNameValueMapAppend(KcNameValueMapRef destination, KcNameValueMapRef source, int* status);

KC_API void KcNameValueMapRelease(KcNameValueMapRef map);

KC_EXTERN_C_END

#endif
