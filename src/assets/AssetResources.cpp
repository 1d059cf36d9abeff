/*
 * Registers the Qt resource collection once, through a function-local static initialiser.
 */
#include "assets/AssetResources.h"

#include <QtGlobal>

void initAssetResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    Q_UNUSED(registered);
}
