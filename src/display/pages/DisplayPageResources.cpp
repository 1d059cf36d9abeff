/*
 * Registers the display resource once; the static's initialiser runs only on the first call.
 */
#include "display/pages/DisplayPageResources.h"

#include <QtGlobal>

void initDisplayPageResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(display);
        return true;
    }();
    Q_UNUSED(registered);
}
