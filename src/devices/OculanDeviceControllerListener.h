#pragma once

#include "devices/IDeviceControllerListener.h"

namespace CorvaneDevice {

// What the spectrophotometer's pages hear besides the common callbacks.
class OculanDeviceControllerListener : public IDeviceControllerListener
{
public:
    // The unit began a measurement; the flag is true when its button started it.
    virtual void deviceControllerDidBeginMeasurement(DeviceController* controller,
                                                     bool fromHardwareButton) = 0;
};

} // namespace CorvaneDevice
