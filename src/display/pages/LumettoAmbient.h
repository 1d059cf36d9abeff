#pragma once

#include "display/pages/LumettoDisplayMeasurementBase.h"

// The room's light through the colorimeter's diffuser: the panel keeps the
// illuminance and, as the reading's Y, the display luminance it recommends.
class LumettoAmbient : public LumettoDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit LumettoAmbient(bool inWorkflowType3 = false, bool isWhite = false, QWidget* parent = nullptr);

    std::string requiredMode() const override;
    void showMeasurementPage() override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;

protected:
    QString taskInstruction() const override;
};
