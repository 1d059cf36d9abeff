/* Colour-space definitions (L*a*b* of an illuminant and observer, sRGB, the
 * ISO 5-3 densities) and conversions of engine colours into them. */
#ifndef KC_COLOR_SPACE_DEFINITION_H
#define KC_COLOR_SPACE_DEFINITION_H

#include "KcIlluminant.h"
#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcColorSpaceDefinition* KcColorSpaceDefinitionRef;

/* L*a*b* against D50 and the 2° observer, both changeable. */
KC_API KcColorSpaceDefinitionRef KcCreateD502degLabColorSpaceDefinition(void);
/* IEC 61966-2-1 sRGB, D65, 0-255. */
KC_API KcColorSpaceDefinitionRef KcCreate_sRGB_ColorSpaceDefinition(void);
/* ISO 5-3 densities, colour spaces 21 to 28 in this order. */
KC_API KcColorSpaceDefinitionRef KcCreate_ISO_Density_Visual_ColorSpaceDefinition(void);
KC_API KcColorSpaceDefinitionRef KcCreate_ISO_Density_Type1_ColorSpaceDefinition(void);
KC_API KcColorSpaceDefinitionRef KcCreate_ISO_Density_Type2_ColorSpaceDefinition(void);
KC_API KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_A_ColorSpaceDefinition(void);
KC_API KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_M_ColorSpaceDefinition(void);
KC_API KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_T_ColorSpaceDefinition(void);
KC_API KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_E_ColorSpaceDefinition(void);
KC_API KcColorSpaceDefinitionRef KcCreate_ISO_Density_Status_I_ColorSpaceDefinition(void);
KC_API void KcColorSpaceDefinitionRelease(KcColorSpaceDefinitionRef definition);

/* The white of a Lab definition; other definitions answer
 * PR_COLORSPACE_MISMATCH. */
KC_API void KcSetColorSpaceDefinitionIlluminant(KcColorSpaceDefinitionRef definition,
                                                KcIlluminantRef illuminant, int* status);
/* observer 0: CIE 1931 2°, 1: CIE 1964 10°. */
KC_API void KcSetColorSpaceDefinitionObserverCurve(KcColorSpaceDefinitionRef definition, int observer,
                                                   int* status);

/* A new colour in the definition's space from XYZ, Lab, LCh, Yxy or a
 * spectrum (densities: spectra only). */
KC_API KcColorRef KcConvertColorWithColorSpaceDefinition(KcColorRef colour,
                                                         KcColorSpaceDefinitionRef definition, int* status);
/* A new array of count colours, released with KcReleaseChart. */
KC_API KcColorRef* KcConvertColorsWithColorSpaceDefinition(KcColorRef* colours, int count,
                                                           KcColorSpaceDefinitionRef definition, int* status);
/* Spectra or XYZ seen under the illuminant, adapted to the definition's
 * white: method 2 Bradford, 3 Sharp, 4 CMCCAT2000, 5 CAT02, -1 Bradford. */
KC_API KcColorRef* KcConvertColorsWithColorSpaceDefinitionAndChromaticAdaptation(
    KcColorRef* colours, int count, KcIlluminantRef illuminant, KcColorSpaceDefinitionRef definition,
    int method, int* status);

KC_EXTERN_C_END

#endif
