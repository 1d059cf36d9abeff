/*
 * A function-local static runs the Qt resource registration on the first call only.
 */
#include "printer/chartpages/PrinterPageResources.h"

#include <QtGlobal>

void initPrinterPageResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(printerpages);
        return true;
    }();
    Q_UNUSED(registered);
}
