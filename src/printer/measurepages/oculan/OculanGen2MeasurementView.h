#pragma once

#include "printer/measurepages/oculan/OculanBaseMeasurementView.h"

// The measuring page of the second-generation spectrophotometer: besides single scans and spots the
// dual scan, each row read forward and then backward, the backward pass bringing M0, M1 and M2. The
// instrument's LED and the page's messages guide the two passes; a mode change that would lose
// measured data is asked first; the brightener workflow says when the paper has no brighteners.
class OculanGen2MeasurementView : public OculanBaseMeasurementView
{
    Q_OBJECT

public:
    explicit OculanGen2MeasurementView(MeasurementModel* model);

    bool supportsDualScan() override { return true; }
    bool awaitingBackwardScan() const { return m_awaitingBackward; }

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(
        CorvaneDevice::DeviceController* controller,
        const std::vector<CorvaneDevice::Measurement>& measurements) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller,
                                              bool fromHardwareButton, int errorCode) override;
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController* controller,
                                                    int status) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;
    void
    deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController* controller,
                                        const std::map<std::string, std::string>& changedAttributes) override;
    void deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController* controller,
                                             bool fromHardwareButton) override;

public slots:
    // A dropped file may bring another chart: the instrument is told its patches per line at once.
    void onMeasurementDropped(QString fileName) override;

protected slots:
    void on_spotMode_clicked() override;
    void on_singleScan_clicked() override;

protected:
    void showEvent(QShowEvent* event) override;
    void setupModeButtons() override;
    void deviceBecameOnline(CorvaneDevice::DeviceController* controller) override;
    void handleDeviceMeasurementMode(int mode) override;
    std::string desiredMode() const override;
    bool rowAwaitsAnotherPass() override;
    bool convertMeasurements(const std::vector<CorvaneDevice::Measurement>& measurements,
                             Readings& out) override;
    QColor placeholderReferenceColor() const override;
    void updateModeLabels(CorvaneDevice::DeviceController* controller) override;
    void beepAfterDelay(int milliseconds) override;

private:
    static bool isSecondGeneration(CorvaneDevice::DeviceController* controller);
    bool inDualScan() const;
    int scanningDirection() const;
    void setScanningDirection(int direction);
    void configureRowRecognition(CorvaneDevice::DeviceController* controller);
    void discardHeldForwardPass();
    bool modeChangeLosesData(int from, int to) const;

    bool m_awaitingBackward = false;
    bool m_startGuard = false;
};
