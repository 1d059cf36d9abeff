#pragma once

#include "display/pages/OculanDisplayMeasurementBase.h"

// The room's light, measured with the ambient head: the panel keeps the
// illuminance and, as the reading's Y, the display luminance it recommends.
class OculanAmbient : public OculanDisplayMeasurementBase
{
    Q_OBJECT

public:
    explicit OculanAmbient(bool inWorkflowType3 = false, bool isWhite = false, QWidget* parent = nullptr);

    std::string requiredMode() const override;
    void showMeasurementPage() override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;

protected:
    Pictures pictures(bool secondGeneration) const override;

private:
    QWidget* m_noAmbient;
};
