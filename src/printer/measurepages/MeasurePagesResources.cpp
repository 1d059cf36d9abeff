/*
 * Registers the measurepages resource on the first call; later calls do nothing.
 */
#include "printer/measurepages/MeasurePagesResources.h"

#include <QtGlobal>

void initMeasurePagesResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(measurepages);
        return true;
    }();
    Q_UNUSED(registered);
}
