#pragma once

#include "printer/measurepages/oculan/OculanBaseMeasurementView.h"

namespace CorvaneDevice {
class OculanDeviceStatusControl;
}

// The measuring page of the first-generation spectrophotometer (and of a second-generation one on a
// legacy chart): single scans and spots, each scanned row placed by its order check (in order,
// reversed, shifted by one), page turns and the completed chart.
class OculanMeasurementView : public OculanBaseMeasurementView
{
    Q_OBJECT

public:
    explicit OculanMeasurementView(MeasurementModel* model);

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(
        CorvaneDevice::DeviceController* controller,
        const std::vector<CorvaneDevice::Measurement>& measurements) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller,
                                              bool fromHardwareButton, int errorCode) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;

protected:
    void showEvent(QShowEvent* event) override;
    void setupModeButtons() override;
    void deviceBecameOnline(CorvaneDevice::DeviceController* controller) override;
    void handleDeviceMeasurementMode(int mode) override;
    QColor placeholderReferenceColor() const override;
    void updateModeLabels(CorvaneDevice::DeviceController* controller) override;

private:
    void applyRecognitionForSingleScan(CorvaneDevice::DeviceController* controller);
    void updateLowResolutionControls(CorvaneDevice::DeviceController* controller);
};
