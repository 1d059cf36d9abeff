/* Basic types shared by every part of the colour engine's C interface. */
#ifndef KC_TYPES_H
#define KC_TYPES_H

#ifdef __cplusplus
#define KC_EXTERN_C_BEGIN extern "C" {
#define KC_EXTERN_C_END }
#else
#include <stdbool.h>
#include <uchar.h>
#define KC_EXTERN_C_BEGIN
#define KC_EXTERN_C_END
#endif

#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#if defined(_WIN32)
#define KC_API __declspec(dllexport)
#else
#define KC_API __attribute__((visibility("default")))
#endif

/* UTF-16 code unit; "wide" text is the platform wchar_t (UTF-32 on Linux). */
typedef char16_t KcUniChar;

/* Opaque, reference-counted handles. A result of a Create or Copy call carries
 * one reference owned by the caller; every release call accepts null. */
typedef struct _KcUniString* KcUniStringRef;
typedef struct _KcColor* KcColorRef;
typedef struct _KcNameValueMap* KcNameValueMapRef;
typedef struct _KcProgressControl* KcProgressControlRef;
/* Printer or display profile parameters: one handle type with a kind inside. */
typedef struct _KcProfileParams* KcProfileParamsRef;

/* Colour-space ids as the engine numbers them. */
typedef enum KcColorSpace
{
    kKcColorSpaceXYZ = 0,
    kKcColorSpaceLab = 1,
    kKcColorSpaceLuv = 2,
    kKcColorSpaceYcb = 3,
    kKcColorSpaceYxy = 4,
    kKcColorSpaceRGB = 5,
    kKcColorSpaceGray = 6,
    kKcColorSpaceHSV = 7,
    kKcColorSpaceHLS = 8,
    kKcColorSpaceCMYK = 9,
    kKcColorSpaceCMY = 10,
    kKcColorSpaceSpectral = 12,
    kKcColorSpaceCMYKPlus1 = 13,
    kKcColorSpaceCMYKPlus2 = 14,
    kKcColorSpaceCMYKPlus3 = 15,
    kKcColorSpaceCMYKPlus4 = 16,
    kKcColorSpaceLCh = 17,
    kKcColorSpaceXy = 18,
    kKcColorSpaceUvPrime = 19,
    kKcColorSpaceDensityVisual = 21,
    kKcColorSpaceDensityType1 = 22,
    kKcColorSpaceDensityType2 = 23,
    kKcColorSpaceDensityStatusA = 24,
    kKcColorSpaceDensityStatusM = 25,
    kKcColorSpaceDensityStatusT = 26,
    kKcColorSpaceDensityStatusE = 27,
    kKcColorSpaceDensityStatusI = 28,
    kKcColorSpaceUnknown = 29
} KcColorSpace;

/* Tristimulus values, as the profile calls hand them out. */
typedef struct KcXYZ
{
    double X;
    double Y;
    double Z;
} KcXYZ;

/* A calendar time as stored in a profile header. */
typedef struct KcDateTime
{
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
} KcDateTime;

#endif
