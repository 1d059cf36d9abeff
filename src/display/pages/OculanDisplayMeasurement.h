#pragma once

#include "display/pages/OculanDisplayMeasurementBase.h"

// The spectrophotometer's panel on the display Measurement step: it walks the
// user through the calibration for a display or a projector and tells the host
// whether the unit is ready; the measuring itself happens on the full-screen pages.
class OculanDisplayMeasurement : public OculanDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit OculanDisplayMeasurement(bool inWorkflowType3 = false, bool isWhite = false,
                                      QWidget* parent = nullptr);

    void setProjectorMode(bool on) override;
    void showMeasurementPage() override;
    void showCalibrationPage() override;
    std::string requiredMode() const override;
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller, bool fromButton,
                                              int errorCode) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController*,
                                               const std::vector<CorvaneDevice::Measurement>&) override
    {
    }

protected:
    Pictures pictures(bool secondGeneration) const override;
};
