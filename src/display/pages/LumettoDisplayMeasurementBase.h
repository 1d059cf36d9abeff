#pragma once

#include "display/pages/StackedDisplayMeasurementBase.h"

namespace CorvaneDevice {
class LumettoDeviceController;
}

// The colorimeter's single-shot panels: no calibration step, but the ambient
// diffuser must be in the position of the task. The panels tell the user where
// to turn it, mirror its state on the unit's LED and take XYZ readings.
class LumettoDisplayMeasurementBase : public StackedDisplayMeasurementBase
{
    Q_OBJECT

public:
    bool isAmbientModeAvailable() const override { return true; }
    QString measurementFolder() const override;
    void setProjectorMode(bool on) override { m_projectorMode = on; }
    bool isProjectorMode() const { return m_projectorMode; }

    virtual void showMeasurementPage();
    virtual std::string requiredMode() const = 0;
    virtual QLabel* instructionLabel() const { return measureText(); }
    // The picture shown on the measurement page now.
    const QString& shownPicture() const { return m_shownPicture; }

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController*) override {}
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController*, bool, int) override {}
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController*, int) override {}

    static CorvaneDevice::LumettoDeviceController* lumettoController();

protected slots:
    void onCancel() override;

protected:
    LumettoDisplayMeasurementBase(bool inWorkflowType3, bool isWhite, const QString& pageName,
                                  const QString& modePicture, QWidget* parent);
    Pictures currentPictures() const override;
    // The task's own instruction, put back once the diffuser is right.
    virtual QString taskInstruction() const = 0;
    // The Yxy reading judged by the delegate; false when the reading had no usable XYZ.
    bool takeReading(CorvaneDevice::DeviceController* controller,
                     const std::vector<CorvaneDevice::Measurement>& list);

private:
    QString m_modePicture;
    QString m_shownPicture;
    bool m_projectorMode = false;
};
