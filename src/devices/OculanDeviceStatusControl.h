/*
 * Declares a panel that answers the device callbacks of its base class and shares a few drawing
 * steps between them.
 */
#pragma once

#include "devices/DeviceStatusControlBase.h"

namespace CorvaneDevice {

// The status panel of the hand-held spectrophotometer.
class OculanDeviceStatusControl : public DeviceStatusControlBase
{
    Q_OBJECT

public:
    explicit OculanDeviceStatusControl(QWidget* parent = nullptr);

    void showNoDevice() override;
    void deviceConnected(DeviceController* controller) override;
    void deviceModeChanged(DeviceController* controller) override;
    void deviceError(DeviceController* controller, int errorCode) override;
    void calibrationStarted(DeviceController* controller) override;
    void calibrationFinished(DeviceController* controller, int errorCode) override;
    void calibrationStatusChanged(DeviceController* controller, int status) override;
    // Supplies the text for showNoDevice; override it to change the wording without replacing the
    // page.
    virtual QString notFoundText();
    // Called on connection, before the other pictures are set.
    virtual void setDeviceImage(DeviceController* controller);

    void deviceBecameReady(DeviceController* controller);
    void updateModeImages(DeviceController* controller);
    void showCalibrationStatus(int status);
    // Dereferences the controller without a check, as updateModeImages does, so null must not be
    // passed.
    void refreshStatus(DeviceController* controller);

protected:
    // Loaded once in the constructor; setDeviceImage picks one of the two by the unit's
    // generation.
    QPixmap m_firstGenerationPixmap;
    QPixmap m_secondGenerationPixmap;
};

} // namespace CorvaneDevice
