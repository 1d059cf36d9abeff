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

KC_EXTERN_C_END

#endif
