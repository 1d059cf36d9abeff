/* CxF3 documents: colour groups, custom attributes, printer parameters, the
 * CxF data embedded in profiles, and the group names an optimisation reads. */
#ifndef KC_CXF3_H
#define KC_CXF3_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* A CxF3 document, also one opened on a profile's embedded CxF data. */
typedef struct _KcStream* KcStreamHandle;
/* Group names and selections that tell the engine where a profile's CxF data
 * keeps what. */
typedef struct _KcCxf3ProcessFileParams* KcCxf3ProcessFileParamsRef;

/* A new empty document; KcCxf3CloseStream releases it. */
KC_API KcStreamHandle KcCxf3OpenStream(int* status);
KC_API void KcCxf3CloseStream(KcStreamHandle document, int* status);

/* Replaces the content with the parsed UTF-8 text; text that is no CxF3
 * document leaves the content as it was and answers PR_FILE_PARSE_ERROR. */
KC_API bool KcCxf3ReadStream(KcStreamHandle document, const char* utf8, int* status);
/* The whole document as UTF-8 text, kept by the document until its next
 * write; length (may be null) receives the byte count. */
KC_API bool KcCxf3WriteStream(KcStreamHandle document, const char** utf8, int* length, int* status);

/* Creator, application and version of a CxF3 text, as new strings (each
 * output may be null); false when the text carries no file information. */
KC_API bool KcCxf3GetFileVersionOnly(const char* utf8, KcUniStringRef* creator, KcUniStringRef* application,
                                     KcUniStringRef* version, int* status);
/* The application and version written with the document; the creator
 * written is always "Corvane - Quarzel". */
KC_API void KcCxf3SetAppVersion(KcStreamHandle document, KcUniStringRef application, KcUniStringRef version,
                                int* status);

/* The colour-group names in document order: a new list of new strings,
 * released with KcReleaseStringArray; null with a count of 0 when empty. */
KC_API KcUniStringRef* KcCxf3GetQuarzelColorGroupNames(KcStreamHandle document, int* count, int* status);
/* One line per object the last read left out whole or in part, naming it and
 * why: a new list of new strings, released with KcReleaseStringArray; null
 * with a count of 0 when every object was read. */
KC_API KcUniStringRef* KcCxf3GetSkippedObjects(KcStreamHandle document, int* count, int* status);
/* The colour-space ids present in a group: a malloc'ed array the caller frees. */
KC_API int* KcCxf3GetColorSpacesForGroupID(KcStreamHandle document, KcUniStringRef group, int* count,
                                           int* status);
/* New colours of a group, one a sample in its first colour space, with the
 * sample's "Location" user map; released with KcReleaseChart. An absent group
 * answers null and PR_COLORGROUP_ID_NOT_FOUND. */
KC_API KcColorRef* KcCxf3GetColors(KcStreamHandle document, KcUniStringRef group, int* count, int* status);
/* As KcCxf3GetColors, the colours of the samples that hold that space. */
KC_API KcColorRef* KcCxf3GetColorsByColorSpace(KcStreamHandle document, KcUniStringRef group, int colorSpace,
                                               int* count, int* status);
/* Adds copies of the colours under the group; the parameters (may be null)
 * name the extra inks of CMYK+N colours. Answers a new string: empty on
 * success, the reason on failure. */
KC_API KcUniStringRef KcCxf3AddColors(KcStreamHandle document, KcUniStringRef group, const KcColorRef* colors,
                                      int count, KcProfileParamsRef params, int* status);

/* Copies the document's attributes, joined to those of stored printer
 * parameters, into the caller's map / merges the map into the document's
 * attributes (the map wins on equal keys). */
KC_API void KcCxf3GetCustomAttributes(KcStreamHandle document, KcNameValueMapRef map, int* status);
KC_API void KcCxf3AddCustomAttributes(KcStreamHandle document, KcNameValueMapRef map, int* status);
/* Stores a copy of printer parameters, their brightener data included, or
 * of display parameters. */
KC_API void KcCxf3AddProfileParams(KcStreamHandle document, KcProfileParamsRef params, int* status);

/* Measurement sets. A measurement id names the conditions its colours were
 * measured under; unknown ids answer PR_COLORSPEC_ID_NOT_FOUND, absent groups
 * PR_COLORGROUP_ID_NOT_FOUND. */
KC_API void KcCxf3AddMeasurementCondition(KcStreamHandle document, KcUniStringRef id, int* status);
/* Adds copies of the colours under the group, measured as id; error (may be
 * null) receives a new string with the reason on failure. */
KC_API bool KcCxf3AddMeasuredColors(KcStreamHandle document, KcUniStringRef group, KcUniStringRef id,
                                    const KcColorRef* colors, int count, KcUniStringRef* error, int* status);
/* Illumination 0 M0, 1 M1, 2 M2, 3 M3. */
KC_API void KcCxf3SetMeasurementIllumination(KcStreamHandle document, KcUniStringRef id, int code,
                                             int* status);
KC_API bool KcCxf3GetMeasurementIllumination(KcStreamHandle document, KcUniStringRef id, int* code,
                                             int* status);
/* Filter 1 none (M0), 5 daylight (M1), 2 UV-cut (M2); other codes are kept
 * as given. */
KC_API void KcCxf3SetMeasurementFilterType(KcStreamHandle document, KcUniStringRef id, int code, int* status);
KC_API bool KcCxf3GetMeasurementFilterType(KcStreamHandle document, KcUniStringRef id, int* code,
                                           int* status);
/* The instrument kind of a measurement (kept with the document in memory);
 * the second argument is always 1. */
KC_API void KcCxf3SetMeasurementType(KcStreamHandle document, KcUniStringRef id, int one, int type,
                                     int* status);
/* The measurement id of a group's colours, as a new string. */
KC_API KcUniStringRef KcCxf3GetMeasurementID(KcStreamHandle document, KcUniStringRef group, int* status);
/* New colours measured as id, released with KcReleaseChart. */
KC_API bool KcCxf3GetColorsByMeasurementID(KcStreamHandle document, KcUniStringRef id, KcColorRef** colors,
                                           int* count, int* status);
/* The group of the colours measured as id, as a new string. */
KC_API bool KcCxf3GetColorGroupForMeasurement(KcStreamHandle document, KcUniStringRef id,
                                              KcUniStringRef* group, int* status);
/* The calibration standard of a group's measurements: a new string, empty
 * when none is recorded. Setting: kind 0 none, 1 KcGA, 2 the given name. */
KC_API KcUniStringRef KcCxf3GetCalibrationStandard(KcStreamHandle document, KcUniStringRef group,
                                                   int* status);
KC_API void KcCxf3SetCalibrationStandard(KcStreamHandle document, KcUniStringRef group, int kind,
                                         KcUniStringRef name, int* status);
/* The extra-ink names of the printer parameters become the spot-colour
 * names of the group's CMYK+N colours. */
KC_API void KcCxf3AddSpotColorNames(KcStreamHandle document, KcUniStringRef group, KcProfileParamsRef params,
                                    int* status);

/* Fills parameters the caller made, of either kind, from those of that kind
 * the document holds (none: PR_CXF_NO_DATA). */
KC_API void KcCxf3GetDisplayProfileParams(KcStreamHandle document, KcProfileParamsRef params, int* status);

/* A new document on the CxF data embedded in the profile at path; a profile
 * without CxF data answers null and PR_CXF_NO_DATA. */
KC_API KcStreamHandle KcCxf3ProfileOpenStream(KcUniStringRef path, int* status);
/* As KcCxf3GetFileVersionOnly, for a document opened on a profile. */
KC_API bool KcCxf3ProfileGetVersionInfo(KcStreamHandle document, KcUniStringRef* creator,
                                        KcUniStringRef* application, KcUniStringRef* version, int* status);
/* The CxF text the profile carries, as a new string. */
KC_API bool KcCxf3ProfileGetCxfData(KcStreamHandle document, KcUniStringRef* text, int* status);

KC_API KcCxf3ProcessFileParamsRef KcCxf3ProcessFileParamsCreate(int* status);
KC_API void KcCxf3ProcessFileParamsRelease(KcCxf3ProcessFileParamsRef params);
/* Role key to group name ("M2MeasurementsObjectType" -> "M2_Measurement",
 * "OBCGrayValuesObjectType" -> "GrayTarget", ...); the map is copied. */
KC_API void KcCxf3ProcessFileParamsSetColorGroupNames(KcCxf3ProcessFileParamsRef params,
                                                      KcNameValueMapRef map, int* status);
KC_API void KcCxf3ProcessFileParamsSetSelectedColorGroupName(KcCxf3ProcessFileParamsRef params,
                                                             KcUniStringRef name, int* status);
KC_API void KcCxf3ProcessFileParamsSetSelectedColorSpecName(KcCxf3ProcessFileParamsRef params,
                                                            KcUniStringRef name, int* status);

KC_EXTERN_C_END

#endif
