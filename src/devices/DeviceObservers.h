#pragma once

#include "devices/CommandResponse.h"
#include "devices/Device.h"

namespace CorvaneDevice {

class IDeviceObserver
{
public:
    virtual ~IDeviceObserver() = default;
    virtual void onDeviceChanged(Device device, int changeType) = 0;
};

class ICommandResponseObserver
{
public:
    virtual ~ICommandResponseObserver() = default;
    virtual void onCommandResponse(CommandResponse response) = 0;
};

} // namespace CorvaneDevice
