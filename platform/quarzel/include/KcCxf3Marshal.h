/* Records written to and read from CxF3 documents in pairs: what a writer
 * stores, its reader hands back. */
#ifndef KC_CXF3_MARSHAL_H
#define KC_CXF3_MARSHAL_H

#include "KcCxf3.h"
#include "KcTypes.h"

KC_EXTERN_C_BEGIN

/* Error outputs: a caller passes the address of a string it owns (or null);
 * on failure the engine releases that string and stores a new one with the
 * reason, which the caller releases in turn. */

/* Stores count targets under "Target", the M2 measurements (may be null)
 * under "Measurement", and the printer parameters with their custom
 * attributes and brightener data. */
KC_API bool KcCxf3AddData(KcStreamHandle document, int count, const KcColorRef* m2, const KcColorRef* targets,
                          KcProfileParamsRef params, KcUniStringRef* error, int* status);

/* Parses text into the document and hands back what KcCxf3AddData stored:
 * new arrays of M2 measurements and targets (either output may be null;
 * released with KcReleaseChart), their count, and new printer parameters
 * with their brightener data. The process parameters (may be null) name the
 * groups to read where the document holds them: "M2MeasurementsObjectType"
 * for the measurements, and the grey and UV groups of the brightener data. */
KC_API void KcDataUnmarshalFromCxf3(KcStreamHandle document, KcUniStringRef text, KcColorRef** m2,
                                    KcColorRef** targets, int* count, KcProfileParamsRef* params,
                                    KcUniStringRef* error, KcCxf3ProcessFileParamsRef processParams,
                                    int* status);

/* Parses text into the document and hands back the targets (a new array)
 * and their count, and fills the caller's map with the custom attributes
 * (the document's, joined by those of stored printer parameters). The
 * unused output is never written. */
KC_API void KcPatchDataWithCustomAttributesUnmarshalFromCxf3(KcStreamHandle document, KcUniStringRef text,
                                                             KcColorRef** targets, int* count, void* unused,
                                                             KcNameValueMapRef map, KcUniStringRef* error,
                                                             int* status);

/* Measurements with targets and attributes: count targets under "Target",
 * the M2 measurements under "Measurement", the map into the document's
 * attributes, and the printer parameters (may be null). */
KC_API bool KcCxf3AddMeasurementDataWithCustomAttributes(KcStreamHandle document, int count,
                                                         const KcColorRef* m2, const KcColorRef* targets,
                                                         KcProfileParamsRef params, KcNameValueMapRef map,
                                                         KcUniStringRef* error, int* status);
/* Reads it back: new arrays (either output may be null), their count, and
 * the attributes added to the caller's map; the unused output is never
 * written. */
KC_API void KcMeasurementDataWithCustomAttributesUnmarshalFromCxf3(KcStreamHandle document,
                                                                   KcUniStringRef text, KcColorRef** m2,
                                                                   KcColorRef** targets, int* count,
                                                                   void* unused, KcNameValueMapRef map,
                                                                   KcUniStringRef* error, int* status);

/* Targets with their UV-included (M0) and UV-excluded (M2) measurements,
 * stored as the groups "Target", "UVMeasurement" and "VISMeasurement". */
KC_API bool KcCxf3AddUvInclUvExclData(KcStreamHandle document, int count, const KcColorRef* targets,
                                      const KcColorRef* m0, const KcColorRef* m2, KcProfileParamsRef params,
                                      KcNameValueMapRef map, KcUniStringRef* error, int* status);

/* Brightener data: the measured chart (inks with M0 and M2) and the grey
 * chart (grey inks with M0 and M2), with attributes and printer parameters
 * (may be null). */
KC_API bool KcCxf3AddOBCData(KcStreamHandle document, int count, const KcColorRef* inks, const KcColorRef* m0,
                             const KcColorRef* m2, int grayCount, const KcColorRef* grayInks,
                             const KcColorRef* grayM0, const KcColorRef* grayM2, KcProfileParamsRef params,
                             KcNameValueMapRef map, KcUniStringRef* error, int* status);
/* Reads it back as new arrays with their counts; the attributes are added to
 * the caller's map (may be null). */
KC_API void KcOBCDataUnMarshalFromCxf3(KcStreamHandle document, KcUniStringRef text, int* count,
                                       KcColorRef** inks, KcColorRef** m0, KcColorRef** m2, int* grayCount,
                                       KcColorRef** grayInks, KcColorRef** grayM0, KcColorRef** grayM2,
                                       KcNameValueMapRef map, KcUniStringRef* error, int* status);

/* Print-QA data: the control wedge and the reference chart (count 0 and null
 * arrays for none), each targets with M2 measurements, and attributes; a new
 * CxF3 text string, null on failure. */
KC_API KcUniStringRef KcPrinterQAWorkflowMarshalToCxf3(int wedgeCount, const KcColorRef* wedgeTargets,
                                                       const KcColorRef* wedgeM2, int referenceCount,
                                                       const KcColorRef* referenceTargets,
                                                       const KcColorRef* referenceM2, KcNameValueMapRef map,
                                                       KcUniStringRef* error, int* status);
/* Reads it back as new arrays; the reference outputs may be null. */
KC_API void KcPrinterQAWorkflowUnMarshalFromCxf3(KcStreamHandle document, KcUniStringRef text,
                                                 int* wedgeCount, KcColorRef** wedgeTargets,
                                                 KcColorRef** wedgeM2, int* referenceCount,
                                                 KcColorRef** referenceTargets, KcColorRef** referenceM2,
                                                 KcNameValueMapRef map, KcUniStringRef* error, int* status);

/* An ambient-light reading: count colours (the suite passes one: a spectrum
 * or a Yxy value) under "AmbientMeasurement" with display parameters (may be
 * null) whose custom attributes carry the reading's luminance and
 * illuminance; a new CxF3 text string, null on failure. */
KC_API KcUniStringRef KcAmbientDataMarshalToCxf3(int count, const KcColorRef* colors,
                                                 KcProfileParamsRef params, KcUniStringRef* error,
                                                 int* status);
/* Reads it back: a new colour array (released with KcReleaseChart), its
 * count, and new display parameters (null when the text holds none). */
KC_API void KcAmbientDataUnmarshalFromCxf3(KcStreamHandle document, KcUniStringRef text, KcColorRef** colors,
                                           int* count, KcProfileParamsRef* params, KcUniStringRef* error,
                                           int* status);

/* Printer or display parameters alone as a new CxF3 text string, and new
 * parameters of the kind the text holds (the document stays open). */
KC_API KcUniStringRef KcMarshalProfileParamsToCxf3(KcProfileParamsRef params, KcUniStringRef* error,
                                                   int* status);
KC_API KcProfileParamsRef KcUnmarshalProfileParamsFromCxf3(KcStreamHandle document, KcUniStringRef text,
                                                           KcUniStringRef* error, int* status);

/* Which kind a parameters handle holds: the unmarshal above answers either,
 * and each kind's own calls refuse the other. */
#define KC_PROFILE_PARAMS_PRINTER 0
#define KC_PROFILE_PARAMS_DISPLAY 1
KC_API int KcProfileParamsGetKind(KcProfileParamsRef params, int* status);
/* Releases parameters of either kind; null is ignored. */
KC_API void KcProfileParamsRelease(KcProfileParamsRef params);

/* A colour array as bytes: the UTF-8 text of a CxF3 document holding one
 * sample per colour, in order. A malloc'ed buffer the caller frees, with a
 * NUL after the length bytes. */
KC_API void* KcColorArrayCopyData(const KcColorRef* colors, int count, int* length, int* status);
/* The colours of such bytes, or of any CxF3 text: every sample in document
 * order, in its first colour space; a new array released with
 * KcReleaseChart. */
KC_API KcColorRef* KcColorArrayCreateWithData(const void* bytes, int length, int* count, int* status);

KC_EXTERN_C_END

#endif
