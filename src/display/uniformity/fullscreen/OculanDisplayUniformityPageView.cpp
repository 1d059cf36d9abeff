/*
 * A measurement begun with fromButton set starts the next cell; one begun otherwise changes
 * nothing here.
 */
#include "display/uniformity/fullscreen/OculanDisplayUniformityPageView.h"

void OculanDisplayUniformityPageView::deviceControllerDidBeginMeasurement(
    CorvaneDevice::DeviceController* controller, bool fromButton)
{
    if (controller && fromButton)
        startCellFromInstrument();
}
