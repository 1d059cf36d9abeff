/* Device-link builds: link parameters and the build of a 'link' class
 * profile from the device/measurement pairs of a source and a target. */
#ifndef KC_LINK_BUILD_H
#define KC_LINK_BUILD_H

#include "KcBlackGeneration.h"
#include "KcProfile.h"
#include "KcProgress.h"
#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcLinkProfileParams* KcLinkProfileParamsRef;

/* New link parameters; both colour spaces RGB (5) or CMYK (9). Defaults:
 * relative colorimetric, nothing preserved, grid 17. */
KC_API KcLinkProfileParamsRef KcLinkProfileParamsCreate(int sourceColorSpace, int targetColorSpace,
                                                        int* status);

/* 0 keeps the source paper colour (absolute), 1 relative colorimetric, 2
 * relative with black-point compensation. */
KC_API void KcLinkProfileParamsSetGamutMapping(KcLinkProfileParamsRef params, int mapping, int* status);

/* One call per source primary kept pure: 0 cyan, 1 yellow, 2 magenta, 3
 * black. Black also keeps the source black of every CMYK node. */
KC_API void KcLinkProfileParamsSetPreserveColor(KcLinkProfileParamsRef params, int primary, int* status);

/* The black generation of the target separation (copied). */
KC_API void KcLinkProfileParamsSetBlackGeneration(KcLinkProfileParamsRef params,
                                                  KcBlackGenerationRef generation, int* status);

/* The names of the two profiles the link joins, written to its 'meta' tag
 * under "SourceProfile" and "TargetProfile"; either may be empty. */
KC_API void KcLinkProfileParamsSetProfileNames(KcLinkProfileParamsRef params, KcUniStringRef source,
                                               KcUniStringRef target, int* status);

/* The two profiles the link joins, for its profile sequence ('pseq', and
 * 'psid'): their header device fields, technology, device texts and
 * descriptions. Either may be null; that side is then described by its name
 * alone (KcLinkProfileParamsSetProfileNames). The profiles are read now and
 * not kept. */
KC_API void KcLinkProfileParamsSetSequenceProfiles(KcLinkProfileParamsRef params, KcProfileRef source,
                                                   KcProfileRef target, int* status);

/* The ICC version the link is written in: 2 (2.4) or 4 (4.3, the default). */
KC_API void KcLinkProfileParamsSetProfileVersion(KcLinkProfileParamsRef params, int version, int* status);

/* Grid points per input, 2 to 33. */
KC_API void KcLinkProfileParamsSetTableDimensions(KcLinkProfileParamsRef params, int gridPoints, int* status);

/* n device colours (RGB 0-255, CMYK 0-100) and their measurements (spectra
 * or D50 L*a*b*), copied. */
KC_API void KcLinkProfileParamsSetSourceData(KcLinkProfileParamsRef params, const KcColorRef* targets,
                                             const KcColorRef* measured, int n, int* status);
KC_API void KcLinkProfileParamsSetTargetData(KcLinkProfileParamsRef params, const KcColorRef* targets,
                                             const KcColorRef* measured, int n, int* status);

KC_API void KcLinkProfileParamsRelease(KcLinkProfileParamsRef params);

/* Builds the link and writes it to outputPath (whole or not at all); answers
 * the written profile opened. progress may be null; a stop through it ends
 * with status 53 (PR_NOT_TIFF_FILE, "stopped"), null and no file. */
KC_API KcProfileRef KcLinkProfileCreate(KcLinkProfileParamsRef params, KcUniStringRef outputPath,
                                        KcProgressControlRef progress, int* status);

KC_EXTERN_C_END

#endif
