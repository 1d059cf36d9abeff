/* Printer-profile parameters and their optical-brightener data. */
#ifndef KC_PRINTER_PARAMS_H
#define KC_PRINTER_PARAMS_H

#include "KcBlackGeneration.h"
#include "KcIlluminant.h"
#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* Optical-brightener parameters of a printer build. */
typedef struct _KcProfileOBCParams* KcProfileOBCParamsRef;

/* New parameters with the defaults: version 4, CMYK, saturation, smoothness,
 * contrast and neutralize grey 50, 16-bit tables, table sizes 5 (default),
 * Bradford adaptation, geometry 0 (45/0), CxF embedding off. */
KC_API KcProfileParamsRef KcProfilePrinterParamsCreate(int* status);
KC_API void KcProfilePrinterParamsRelease(KcProfileParamsRef params);

/* 2 or 4; 0 selects the default 4. */
KC_API void KcProfilePrinterParamsSetProfileVersion(KcProfileParamsRef params, int version, int* status);
KC_API int KcProfilePrinterParamsGetProfileVersion(KcProfileParamsRef params, int* status);
/* 5 RGB, 9 CMYK, 13-16 CMYK+1 to +4, 29 unknown. */
KC_API void KcProfilePrinterParamsSetColorSpace(KcProfileParamsRef params, int colorSpace, int* status);
KC_API int KcProfilePrinterParamsGetColorSpace(KcProfileParamsRef params, int* status);

/* Each 0-100, 50 meaning no change. */
KC_API void KcProfilePrinterParamsSetSaturation(KcProfileParamsRef params, double value, int* status);
KC_API void KcProfilePrinterParamsSetSmoothness(KcProfileParamsRef params, double value, int* status);
KC_API void KcProfilePrinterParamsSetContrast(KcProfileParamsRef params, double value, int* status);
KC_API void KcProfilePrinterParamsSetNeutralizeGray(KcProfileParamsRef params, double value, int* status);
KC_API double KcProfilePrinterParamsGetSaturation(KcProfileParamsRef params, int* status);
KC_API double KcProfilePrinterParamsGetSmoothness(KcProfileParamsRef params, int* status);
KC_API double KcProfilePrinterParamsGetContrast(KcProfileParamsRef params, int* status);
KC_API double KcProfilePrinterParamsGetNeutralizeGray(KcProfileParamsRef params, int* status);

/* 8 or 16. */
KC_API void KcProfilePrinterParamsSetTableBitDepth(KcProfileParamsRef params, int bits, int* status);
KC_API int KcProfilePrinterParamsGetTableBitDepth(KcProfileParamsRef params, int* status);
/* 1-4 small to extra large, 5 default. */
KC_API void KcProfilePrinterParamsSetTableSizeAToBWithEnum(KcProfileParamsRef params, int size, int* status);
KC_API void KcProfilePrinterParamsSetTableSizeBToAWithEnum(KcProfileParamsRef params, int size, int* status);
KC_API int KcProfilePrinterParamsGetTableSizeAToBEnum(KcProfileParamsRef params, int* status);
KC_API int KcProfilePrinterParamsGetTableSizeBToAEnum(KcProfileParamsRef params, int* status);

/* 2 Bradford, 5 CAT02, 3 Sharp, 4 CMCCAT2000, -1 the default (Bradford);
 * stored as given. */
KC_API void KcProfilePrinterParamsSetChromaticAdaptation(KcProfileParamsRef params, int method, int* status);
KC_API int KcProfilePrinterParamsGetChromaticAdaptation(KcProfileParamsRef params, int* status);
/* Measurement geometry: 0 is 45/0, the only one measured. */
KC_API void KcProfilePrinterParamsSetGeometry(KcProfileParamsRef params, int geometry, int* status);
KC_API int KcProfilePrinterParamsGetGeometry(KcProfileParamsRef params, int* status);

/* Both accept display parameters too. The map is kept by reference; the
 * getter's map is owned by the parameters, null when none is attached. */
KC_API void KcProfilePrinterParamsSetCustomAttributes(KcProfileParamsRef params, KcNameValueMapRef map,
                                                      int* status);
KC_API KcNameValueMapRef KcProfilePrinterParamsGetCustomAttributes(KcProfileParamsRef params, int* status);

/* 1 to 4 names of the extra inks, copied. */
KC_API void KcProfilePrinterParamsSetExtraColorNames(KcProfileParamsRef params, const KcUniStringRef* names,
                                                     int count, int* status);
/* Embed the build's CxF document in the profile. */
KC_API void KcProfilePrinterParamsSetEnableCxfData(KcProfileParamsRef params, bool enable, int* status);

/* The brightener parameters are kept by reference; the getter's are owned by
 * the printer parameters, null with status PR_ID_NOT_FOUND when none are set. */
KC_API void KcProfilePrinterParamsSetOBCParams(KcProfileParamsRef params, KcProfileOBCParamsRef obc,
                                               int* status);
KC_API KcProfileOBCParamsRef KcProfilePrinterParamsGetOBCParams(KcProfileParamsRef params, int* status);

KC_API KcProfileOBCParamsRef KcProfileOBCParamsCreate(int* status);
KC_API void KcProfileOBCParamsRelease(KcProfileOBCParamsRef obc);
/* Grey chart: targets, UV-excluded (M2) and UV-included (M0) measurements,
 * count each; the parameters keep their own references to the colours. */
KC_API void KcProfileOBCParamsSetGrayPatches(KcProfileOBCParamsRef obc, const KcColorRef* targets,
                                             const KcColorRef* m2, const KcColorRef* m0, int count,
                                             int* status);
/* The grey chart with M0 before M2; the arrays are kept by the parameters
 * until the grey chart is set again or the parameters are released. */
KC_API void KcProfileOBCParamsGetGrayPatches(KcProfileOBCParamsRef obc, KcColorRef** targets, KcColorRef** m0,
                                             KcColorRef** m2, int* count, int* status);
/* UV-included and UV-excluded spectra of the whole chart; the getter's
 * arrays are kept as above. */
KC_API void KcProfileOBCParamsSetMeasuredUVSpectrals(KcProfileOBCParamsRef obc, const KcColorRef* m0,
                                                     const KcColorRef* m2, int count, int* status);
KC_API void KcProfileOBCParamsGetMeasuredUVSpectrals(KcProfileOBCParamsRef obc, KcColorRef** m0,
                                                     KcColorRef** m2, int* count, int* status);
/* TitleString, GlossLevel, GrayChartType, N8Index, N65Index, N5Index,
 * N35Index; the map is copied. */
KC_API void KcProfileOBCParamsSetOBCCustomAttributes(KcProfileOBCParamsRef obc, KcNameValueMapRef map,
                                                     int* status);
/* A copy the caller releases; null with PR_ID_NOT_FOUND when none are set. */
KC_API KcNameValueMapRef KcProfileOBCParamsCopyOBCCustomAttributes(KcProfileOBCParamsRef obc, int* status);

/* Ink limit, black generation and viewing environment: the setters keep a
 * reference, the Copy getters answer a new object (null with
 * PR_ID_NOT_FOUND when none is set). */
KC_API void KcProfilePrinterParamsSetInkLimit(KcProfileParamsRef params, KcInkLimitRef limit, int* status);
KC_API bool KcProfilePrinterParamsHasInkLimit(KcProfileParamsRef params, int* status);
KC_API KcInkLimitRef KcProfilePrinterParamsInkLimitCopy(KcProfileParamsRef params, int* status);
KC_API void KcProfilePrinterParamsSetBlackGeneration(KcProfileParamsRef params, KcBlackGenerationRef generation,
                                                     int* status);
KC_API bool KcProfilePrinterParamsHasBlackGeneration(KcProfileParamsRef params, int* status);
KC_API KcBlackGenerationRef KcProfilePrinterParamsBlackGenerationCopy(KcProfileParamsRef params, int* status);
KC_API void KcProfilePrinterParamsSetViewIlluminant(KcProfileParamsRef params,
                                                    KcViewingEnvironmentRef environment, int* status);
KC_API bool KcProfilePrinterParamsHasViewIlluminant(KcProfileParamsRef params, int* status);
KC_API KcViewingEnvironmentRef KcProfilePrinterParamsViewIlluminantCopy(KcProfileParamsRef params, int* status);

/* How an extra ink takes over from the process inks: its share (fractions
 * 0-1) over positions 0-100 from paper to the ink's solid, at most
 * neutralAmount percent of it on the neutral axis, within hueLikeness
 * (0-100 for 0 to 90 degrees) of the ink's hue. */
typedef struct _KcInkGeneration* KcInkGenerationRef;
KC_API KcInkGenerationRef KcInkGenerationCreate(double neutralAmount, double hueLikeness, bool preserveGamut,
                                                const double* fractions, const double* positions, int count,
                                                int* status);
KC_API double KcInkGenerationGetNeutralAmount(KcInkGenerationRef generation, int* status);
KC_API double KcInkGenerationGetHueLikeness(KcInkGenerationRef generation, int* status);
KC_API bool KcInkGenerationGetPreserveGamut(KcInkGenerationRef generation, int* status);
KC_API int KcInkGenerationGetCurveNumberOfPoints(KcInkGenerationRef generation, int* status);
KC_API void KcInkGenerationGetCurvePoints(KcInkGenerationRef generation, double* fractions, double* positions,
                                          int count, int* status);
KC_API void KcInkGenerationRelease(KcInkGenerationRef generation);
/* ink 1 to 4; the setter keeps a reference, the Copy getter answers a new
 * object. */
KC_API void KcProfilePrinterParamsSetExtraColorInkGeneration(KcProfileParamsRef params,
                                                             KcInkGenerationRef generation, int ink, int* status);
KC_API bool KcProfilePrinterParamsHasExtraColorInkGeneration(KcProfileParamsRef params, int ink, int* status);
KC_API KcInkGenerationRef KcProfilePrinterParamsExtraColorInkGenerationCopy(KcProfileParamsRef params, int ink,
                                                                           int* status);

KC_EXTERN_C_END

#endif
