/*
 * Starts a colorimeter reading on a given calibration key, changing the key first if the unit
 * holds another.
 */
#include "display/pages/LumettoCalibrationKey.h"

#include "devices/LumettoDeviceController.h"
#include "logging/Logger.h"
#include "services/Customization.h"

CorvaneDevice::LumettoDeviceController* measureOnCalibrationKey(const std::string& controllerName,
                                                                const std::string& key,
                                                                const QString& missingLine, bool* switched)
{
    // An unknown name and a controller of another type both end up as null here.
    auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(
        CorvaneDevice::DeviceController::controllerForName(controllerName));
    if (!lumetto) {
        loggerForFile(Customization::displayLogFileName())->info(missingLine);
        // The switched flag is not written on this path, so callers must test the returned pointer
        // first.
        return nullptr;
    }
    // Compared before the selection below, which may change the current key.
    const bool differs = lumetto->currentCalibrationKey() != key;
    if (switched) {
        *switched = differs;
    }
    if (differs) {
        lumetto->selectCalibrationAndMeasure(key);
    } else {
        lumetto->measure();
    }
    return lumetto;
}
