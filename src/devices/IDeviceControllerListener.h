#pragma once

#include "deviceobjects/Measurement.h"

#include <map>
#include <string>
#include <vector>

namespace CorvaneDevice {

class DeviceController;

// What a page hears from an instrument controller, synchronously, inside the library's callback.
class IDeviceControllerListener
{
public:
    virtual ~IDeviceControllerListener() = default;
    virtual void deviceControllerDidChangeState(DeviceController* controller, int state) = 0;
    virtual void deviceControllerDidReceiveMeasurement(DeviceController* controller,
                                                       const std::vector<Measurement>& measurements) = 0;
    virtual void deviceControllerDidBeginCalibration(DeviceController* controller) = 0;
    virtual void deviceControllerDidFinishCalibration(DeviceController* controller, bool fromHardwareButton,
                                                      int errorCode) = 0;
    virtual void deviceControllerDidChangeMode(DeviceController* controller, const std::string& mode) = 0;
    virtual void deviceControllerDidChangeCalibrationStatus(DeviceController* controller, int status) = 0;
    virtual void deviceControllerDidFail(DeviceController* controller, int errorCode) = 0;
    virtual void
    deviceControllerDidChangeAttributes(DeviceController* controller,
                                        const std::map<std::string, std::string>& changedAttributes) = 0;
    virtual void deviceControllerDidUpdate(DeviceController* controller) = 0;
    // A reading came while the controller was not measuring (its calibration lost mid-row, say) and
    // was not delivered: a page that waits for it stops waiting.
    virtual void deviceControllerDidDropMeasurement(DeviceController*) {}
};

} // namespace CorvaneDevice
