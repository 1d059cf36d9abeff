#pragma once

#include "devices/IDeviceControllerListener.h"

namespace CorvaneDevice {

// What the strip reader's page hears besides the common callbacks.
class ScandorDeviceControllerListener : public IDeviceControllerListener
{
public:
    // The prescan of the inserted sheet succeeded.
    virtual void deviceControllerDidPrescan(DeviceController* controller) = 0;
};

} // namespace CorvaneDevice
