#pragma once

#include "display/pages/StackedDisplayMeasurementBase.h"

namespace CorvaneDevice {
class OculanDeviceController;
class OculanGen2DeviceController;
} // namespace CorvaneDevice

// The spectrophotometer's single-shot panels: they steer the instrument to a
// calibrated unit in the mode of the task, tell the user what to do with the
// pictures and texts of the unit's generation, and derive XYZ and Yxy from the
// measured spectrum before the delegate judges it.
class OculanDisplayMeasurementBase : public StackedDisplayMeasurementBase
{
    Q_OBJECT

public:
    void connectDevice() override;
    void disconnectDevice() override;
    void forceCalibration() override;
    void calibrateDevice() override;
    void resetDeviceState() override;
    void setProjectorMode(bool on) override { m_projectorMode = on; }
    bool isProjectorMode() const { return m_projectorMode; }
    bool isAmbientModeAvailable() const override;
    QString measurementFolder() const override;
    void deviceOnline(CorvaneDevice::DeviceController* controller) override;

    virtual void showMeasurementPage();
    virtual std::string requiredMode() const = 0;
    virtual void showCalibrationPage();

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
    void deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController* controller,
                                             bool fromButton) override;

    static CorvaneDevice::OculanDeviceController* oculanController();
    // The spectrophotometer when it is of the second generation, the only one that measures in an
    // accelerated mode; null otherwise.
    static CorvaneDevice::OculanGen2DeviceController* secondGenerationController();

protected slots:
    void onCalibrateDevice();

protected:
    // pageName names the pages of the task: "ambient", "secondDisplay" or "paperInBooth".
    OculanDisplayMeasurementBase(bool inWorkflowType3, bool isWhite, const QString& pageName,
                                 QWidget* parent = nullptr);
    // The pictures and texts of the task for a first or a second generation instrument; a panel
    // without pictures of its own answers empty ones.
    virtual Pictures pictures(bool secondGeneration) const;
    Pictures currentPictures() const override;
    // The shared reading steps; true when the delegate had its say.
    bool takeReading(CorvaneDevice::DeviceController* controller,
                     const std::vector<CorvaneDevice::Measurement>& list);

private:
    static bool isOculan(CorvaneDevice::DeviceController* controller);

    bool m_projectorMode = false;
    bool m_calibrating = false;
};
