#pragma once

#include "display/pages/LumettoDisplayMeasurementBase.h"

// The colorimeter's panel on the display Measurement step: a status panel
// without measuring controls that tells the host whether the unit is ready.
class LumettoDisplayMeasurement : public LumettoDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit LumettoDisplayMeasurement(bool inWorkflowType3 = false, bool isWhite = false,
                                       QWidget* parent = nullptr);

    void setProjectorMode(bool on) override;
    void deviceOnline(CorvaneDevice::DeviceController* controller) override;
    void showMeasurementPage() override;
    std::string requiredMode() const override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController*,
                                               const std::vector<CorvaneDevice::Measurement>&) override
    {
    }

protected:
    QString taskInstruction() const override { return QString(); }
};
