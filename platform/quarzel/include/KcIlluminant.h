/* Illuminants (standard lights, CIE daylight of any temperature, Planckian
 * radiators, measured spectra) and the viewing environments built on them. */
#ifndef KC_ILLUMINANT_H
#define KC_ILLUMINANT_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcIlluminant* KcIlluminantRef;
typedef struct _KcViewingEnvironment* KcViewingEnvironmentRef;

/* Types of KcIlluminantCreateForStandard and KcIlluminantGetType. */
typedef enum KcIlluminantType
{
    kKcIlluminantCustom = 0,
    kKcIlluminantD50 = 1,
    kKcIlluminantD55 = 2,
    kKcIlluminantD65 = 3,
    kKcIlluminantD75 = 4,
    kKcIlluminantDaylight = 5,
    kKcIlluminantTungsten = 6, /* Planckian at 2856 K, kept as its own type */
    kKcIlluminantA = 7,
    kKcIlluminantStudioTungsten = 8, /* Planckian at 3200 K */
    kKcIlluminantE = 9,
    kKcIlluminantF1 = 10,
    kKcIlluminantF2 = 11,
    kKcIlluminantF3 = 12,
    kKcIlluminantF7 = 13,
    kKcIlluminantF8 = 14,
    kKcIlluminantF9 = 15,
    kKcIlluminantF10 = 16,
    kKcIlluminantF11 = 17,
    kKcIlluminantF12 = 18
} KcIlluminantType;

/* A new standard illuminant; any other type answers PR_WRONG_ILLUMINANT. */
KC_API KcIlluminantRef KcIlluminantCreateForStandard(int type, int* status);
/* CIE daylight of 4000 K to 25000 K, else PR_OUT_OF_RANGE. */
KC_API KcIlluminantRef KcIlluminantCreateForDaylight(double kelvin, int* status);
/* A Planckian radiator of a positive temperature. */
KC_API KcIlluminantRef KcIlluminantCreateForTungsten(double kelvin, int* status);
/* An illuminant of the spectrum of a spectral colour, which is copied. */
KC_API KcIlluminantRef KcIlluminantCreateForCustom(KcColorRef spectrum, int* status);
KC_API void KcIlluminantRelease(KcIlluminantRef illuminant);

/* An empty name is refused with PR_BAD_PARAMETER. */
KC_API void KcIlluminantSetName(KcIlluminantRef illuminant, KcUniStringRef name, int* status);
/* A new string. */
KC_API KcUniStringRef KcIlluminantGetName(KcIlluminantRef illuminant, int* status);
/* 0 custom, 5 daylight, else the standard type it was made with. */
KC_API int KcIlluminantGetType(KcIlluminantRef illuminant, int* status);
/* The temperature a daylight or Planckian radiator was made with; the
 * correlated colour temperature of any other light. */
KC_API double KcIlluminantGetCCT(KcIlluminantRef illuminant, int* status);
/* A new spectral colour, 380-730 nm at 10 nm, S(560) = 100. */
KC_API KcColorRef KcIlluminantGetIlluminantCurve(KcIlluminantRef illuminant, int* status);
/* A new spectral colour over the range asked for, S(560) = 100; null when
 * the range is unusable. */
KC_API KcColorRef KcComputeIlluminantCurve(KcIlluminantRef illuminant, double start, double end,
                                           double interval);
/* New XYZ and Yxy colours of the illuminant's white, 2°, Y = 100. */
KC_API KcColorRef KcComputeIlluminantXYZ(KcIlluminantRef illuminant, int* status);
KC_API KcColorRef KcComputeIlluminantYxy(KcIlluminantRef illuminant, int* status);

/* A new environment holding its own reference to the illuminant. */
KC_API KcViewingEnvironmentRef KcViewingEnvironmentCreateWithIlluminant(KcIlluminantRef illuminant,
                                                                        int* status);
/* A new copy of the environment's illuminant. */
KC_API KcIlluminantRef KcViewingEnvironmentCreateIlluminantCopy(KcViewingEnvironmentRef environment,
                                                                int* status);
KC_API void KcViewingEnvironmentRelease(KcViewingEnvironmentRef environment);

KC_EXTERN_C_END

#endif
