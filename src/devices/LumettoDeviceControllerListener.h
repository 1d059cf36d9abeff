#pragma once

#include "devices/IDeviceControllerListener.h"

#include <string>
#include <vector>

namespace CorvaneDevice {

// What the colorimeter's pages hear besides the common callbacks.
class LumettoDeviceControllerListener : public IDeviceControllerListener
{
public:
    // The internal keys of the unit's calibration matrices, in the unit's order.
    virtual void deviceControllerDidReceiveCalibrations(DeviceController* controller,
                                                        const std::vector<std::string>& internalKeys) = 0;
    virtual void deviceControllerDidGoOffline() {}
};

} // namespace CorvaneDevice
