/*
 * Registers the resource bundles on the first call and does nothing on later ones, because a
 * function-local static is initialised once.
 */
#include "widgets/ProductImages.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace, hence this global function.
static void registerBundles()
{
    Q_INIT_RESOURCE(tintorra_images);
    Q_INIT_RESOURCE(tintorra_style);
    Q_INIT_RESOURCE(shellicons);
}

void ProductImages::registerResources()
{
    static const bool registered = (registerBundles(), true);
    Q_UNUSED(registered);
}
