#pragma once

#include "display/pages/DeviceDisplayMeasurementBase.h"

class TavikCalibration;
namespace CorvaneDevice {
class TavikDeviceController;
}

// The panel of the dial instrument on the display Measurement step: it shows
// which dial position the task needs, starts the calibration on the white
// tile, and reports the instrument ready only when it is calibrated and the
// dial stands at the measuring position.
class TavikDisplayMeasurement : public DeviceDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit TavikDisplayMeasurement(bool inWorkflowType3 = false, bool isWhite = false,
                                     QWidget* parent = nullptr);

    void connectDevice() override;
    void disconnectDevice() override;
    void forceCalibration() override;
    void calibrateDevice() override;
    void resetDeviceState() override;
    void setProjectorMode(bool on) override;
    void refreshImages() override;
    bool isAmbientModeAvailable() const override { return true; }
    // A saved reading goes to the current folder.
    QString measurementFolder() const override { return QString(); }
    void deviceOnline(CorvaneDevice::DeviceController* controller) override;

    virtual std::string requiredMode() const;
    virtual int requiredDialPosition() const;
    // Whether the panel may measure now.
    bool updateDialState(CorvaneDevice::DeviceController* controller);
    // An instrument stopped in its error state is moved on to its next step.
    virtual void recoverFromError(CorvaneDevice::DeviceController* controller);
    TavikCalibration* dialPanel() const { return m_dial; }

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller, bool fromButton,
                                              int errorCode) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController* controller,
                                                    int status) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;

protected slots:
    void onCalibrateDevice();

protected:
    TavikDisplayMeasurement(bool inWorkflowType3, bool isWhite, std::string deviceName, QWidget* parent);
    void showCalibrationPage();

private:
    void holdWaitCursor(bool hold);
    static CorvaneDevice::TavikDeviceController* tavik(CorvaneDevice::DeviceController* controller);
    void onStateReadyToMeasure(CorvaneDevice::TavikDeviceController* controller);

    TavikCalibration* m_dial;
    bool m_projectorMode = false;
    bool m_waitCursor = false;
};
