#pragma once

#include "devices/IDeviceControllerListener.h"

namespace CorvaneDevice {

class TavikDeviceControllerListener : public IDeviceControllerListener
{
public:
    // The unit began a measurement; the flag is true when its button started it.
    virtual void deviceControllerDidBeginMeasurement(DeviceController* controller,
                                                     bool fromHardwareButton) = 0;
};

class TintorraDeviceControllerListener : public TavikDeviceControllerListener
{
};

} // namespace CorvaneDevice
