/* Reading device-link profiles: their colour spaces, input curves and colour
 * table, as a colour-correction download needs them. */
#ifndef KC_LINK_READ_H
#define KC_LINK_READ_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcLink* KcLinkRef;

/* A new link read from the file; null with 36 (unreadable), 31 (no ICC
 * profile), 107 (not of the link class) or 32 (no A2B0 table). */
KC_API KcLinkRef KcLinkOpen(KcUniStringRef path, int* status);
KC_API void KcLinkClose(KcLinkRef link, int* status);

/* KcColorSpace ids of the link's input and output. */
KC_API int KcGetLinkInputColorSpace(KcLinkRef link, int* status);
KC_API int KcGetLinkOutputColorSpace(KcLinkRef link, int* status);

/* The input curves of all channels, 256 samples each, interleaved (value k
 * belongs to channel k mod the input count), 0 to 1; identity when the table
 * has none. The array is the link's and lives as long as it. */
KC_API bool KcGetLinkInputCurve(KcLinkRef link, const double** values, int* count, int* status);

/* The table behind the input curves, output curves applied, sampled on a
 * regular grid of 33 points per input for three inputs and 17 for four; four
 * outputs per node, nodes with the last input varying fastest. count is the
 * number of values (nodes times 4). flag must be 1. Only links with three or
 * four inputs and four outputs are rendered (19 otherwise). The array is the
 * link's and lives as long as it. */
KC_API bool KcGetLinkRenderedDataWithOutputCurve(KcLinkRef link, const double** values, int* count,
                                                 int* gridPoints, int flag, int* status);

KC_EXTERN_C_END

#endif
