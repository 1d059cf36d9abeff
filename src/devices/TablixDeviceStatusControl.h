/*
 * Declares a status panel that is driven entirely by controller notifications and holds only its
 * device picture as state of its own.
 */
#pragma once

#include "devices/DeviceStatusControlBase.h"

namespace CorvaneDevice {

// The status panel of the chart table.
class TablixDeviceStatusControl : public DeviceStatusControlBase
{
    Q_OBJECT

public:
    explicit TablixDeviceStatusControl(QWidget* parent = nullptr);

    void showNoDevice() override;
    void deviceConnected(DeviceController* controller) override;
    void deviceModeChanged(DeviceController* controller) override;
    void deviceError(DeviceController* controller, int errorCode) override;
    void calibrationStarted(DeviceController* controller) override;
    void calibrationFinished(DeviceController* controller, int errorCode) override;
    void measurementStarted(DeviceController* controller) override;

    // The filter picture from the table's illumination mode.
    void deviceBecameReady(DeviceController* controller);

private:
    void showModeImages(const std::string& mode);
    // Rereads mode, calibration status and illumination from the controller, which must not be
    // null. The handlers for connection, errors and finished calibration share it.
    void refresh(DeviceController* controller);
    QPixmap m_devicePixmap;
};

} // namespace CorvaneDevice
