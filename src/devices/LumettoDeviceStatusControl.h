#pragma once

#include "devices/DeviceStatusControlBase.h"

namespace CorvaneDevice {

// The status panel of the colorimeter.
class LumettoDeviceStatusControl : public DeviceStatusControlBase
{
    Q_OBJECT

public:
    explicit LumettoDeviceStatusControl(QWidget* parent = nullptr);

    void showNoDevice() override;
    void deviceConnected(DeviceController* controller) override;
    void deviceModeChanged(DeviceController* controller) override;
    void deviceError(DeviceController* controller, int errorCode) override;
    void calibrationStarted(DeviceController* controller) override;
    void calibrationFinished(DeviceController* controller, int errorCode) override;
    void calibrationStatusChanged(DeviceController* controller, int status) override;

private:
    void showModeImage(const std::string& mode);
    void refresh(DeviceController* controller);
    QPixmap m_devicePixmap;
};

} // namespace CorvaneDevice
