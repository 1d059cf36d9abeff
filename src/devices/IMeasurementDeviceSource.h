#pragma once

#include "devices/MeasurementDevice.h"

// Whatever knows the instrument kind of the chart being measured (the printer measurement model).
class IMeasurementDeviceSource
{
public:
    virtual ~IMeasurementDeviceSource() = default;
    virtual MeasurementDevice measurementDevice() const = 0;
};
