/* The printer finder: a snapshot of the system's print queues taken when the
 * finder is made, with each queue's driver, whether it is driven as CMYK,
 * whether it takes PostScript as it is, and where it sits on the network. */
#ifndef KC_PRINTER_FINDER_H
#define KC_PRINTER_FINDER_H

#include "KcTypes.h"

KC_EXTERN_C_BEGIN

typedef struct _KcPrinterFinder* KcPrinterFinderRef;

KC_API KcPrinterFinderRef KcPrinterFinderObjectCreate(int* status);
KC_API void KcPrinterFinderObjectRelease(KcPrinterFinderRef finder);

KC_API int KcPrinterFinderGetPrinterCount(KcPrinterFinderRef finder, int* status);
/* A new string; index 0 to count - 1. */
KC_API KcUniStringRef KcPrinterFinderGetPrinterName(KcPrinterFinderRef finder, int index, int* status);
/* A new string; PR_NOT_PRESENT when the queue has no readable driver description. */
KC_API KcUniStringRef KcPrinterFinderGetDriverName(KcPrinterFinderRef finder, KcUniStringRef printer,
                                                   int* status);
KC_API int KcPrinterFinderIsCMYKPrinter(KcPrinterFinderRef finder, KcUniStringRef printer, int* status);
KC_API int KcPrinterFinderIsPostScriptPrinter(KcPrinterFinderRef finder, KcUniStringRef printer, int* status);
/* New strings; PR_NOT_PRESENT for a local queue, and for an address when the
 * device names its host by name only. */
KC_API KcUniStringRef KcPrinterFinderGetHostName(KcPrinterFinderRef finder, KcUniStringRef printer,
                                                 int* status);
KC_API KcUniStringRef KcPrinterFinderGetIPAddress(KcPrinterFinderRef finder, KcUniStringRef printer,
                                                  int* status);

KC_EXTERN_C_END

#endif
