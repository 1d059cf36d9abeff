#pragma once

#include "devices/OculanDeviceStatusControl.h"

namespace CorvaneDevice {

// The spectrophotometer panel of the second-generation views: always that generation's picture.
class Oculan2DeviceStatusControl : public OculanDeviceStatusControl
{
    Q_OBJECT

public:
    explicit Oculan2DeviceStatusControl(QWidget* parent = nullptr);
    QString notFoundText() override;
    void setDeviceImage(DeviceController* controller) override;
};

} // namespace CorvaneDevice
