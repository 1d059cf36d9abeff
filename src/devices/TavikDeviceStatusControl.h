#pragma once

#include "devices/DeviceStatusControlBase.h"

#include <string>

namespace CorvaneDevice {

// The status panel of the dial instruments: it knows the dial position and mode its page needs and
// tells the user to turn the dial when the instrument stands elsewhere.
class TavikDeviceStatusControl : public DeviceStatusControlBase
{
    Q_OBJECT

public:
    explicit TavikDeviceStatusControl(QWidget* parent = nullptr);

    void showNoDevice() override;
    void deviceConnected(DeviceController* controller) override;
    void deviceModeChanged(DeviceController* controller) override;
    void deviceError(DeviceController* controller, int errorCode) override;
    void calibrationStarted(DeviceController* controller) override;
    void calibrationFinished(DeviceController* controller, int errorCode) override;
    void calibrationStatusChanged(DeviceController* controller, int status) override;

    void setDevice(int position, const std::string& mode);
    void updateModeImages(DeviceController* controller);
    void showCalibrationText(DeviceController* controller);
    void refreshStatus(DeviceController* controller);
    int expectedPosition() const { return m_expectedPosition; }
    std::string expectedMode() const { return m_expectedMode; }

private:
    QPixmap m_devicePixmap;
    int m_expectedPosition = -1;
    std::string m_expectedMode = "unknown";
};

} // namespace CorvaneDevice
