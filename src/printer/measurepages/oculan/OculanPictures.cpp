/*
 * Picks a panel picture at the moment of the call by asking the registered controller for its
 * device and generation; a missing controller or device selects the general picture, so callers
 * must ask again after a connection changes.
 */
#include "printer/measurepages/oculan/OculanPictures.h"

#include "devices/DeviceNames.h"
#include "devices/FixedPictures.h"
#include "devices/OculanDeviceController.h"

namespace OculanPictures {

bool secondGenerationConnected()
{
    auto* oculan = dynamic_cast<CorvaneDevice::OculanDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(CorvaneDevice::names::kKcDeviceIdentifierOculan));
    return oculan && oculan->device() && oculan->isSecondGeneration();
}

QPixmap choose(const QString& secondGeneration, const QString& general)
{
    return FixedPictures::pixmap(secondGenerationConnected() ? secondGeneration : general);
}

} // namespace OculanPictures
