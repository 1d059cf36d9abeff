/*
 * Signals the end of a patch run on the LED, for success and failure alike, before the base class
 * finishes it.
 */
#include "display/pages/LumettoDisplayMeasureTestPatchesView.h"

#include "display/pages/LumettoDisplayMeasurementBase.h"

#include "devices/LumettoDeviceController.h"

void LumettoDisplayMeasureTestPatchesView::finishMeasuring(bool success, const QString& message)
{
    if (CorvaneDevice::LumettoDeviceController* lumetto =
            LumettoDisplayMeasurementBase::lumettoController()) {
        lumetto->ledDoubleFlash();
    }
    DisplayMeasureTestPatchesView::finishMeasuring(success, message);
}
