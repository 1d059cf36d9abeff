/*
 * Initialises the resource once, on the first call, through a local static.
 */
#include "display/uniformity/fullscreen/UniformityPageResources.h"

#include <QtGlobal>

void initUniformityPageResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(uniformity);
        return true;
    }();
    Q_UNUSED(registered);
}
