#pragma once

#include "display/pages/TavikDisplayMeasurement.h"

class QLabel;

// The room's light, measured with the dial at its ambient position: Measure is offered once the
// instrument is online, calibrated and in ambient mode, whatever order these are reported in. The panel
// keeps the illuminance and, as the reading's Y, the display luminance it recommends.
class TavikAmbient : public TavikDisplayMeasurement
{
    Q_OBJECT

public:
    explicit TavikAmbient(std::string deviceName, QWidget* parent = nullptr);

    void preparePanel() override;
    std::string requiredMode() const override;
    int requiredDialPosition() const override;
    void refreshImages() override;
    bool isReadyToMeasure() const { return m_online && m_calibrated && m_ambientMode; }

    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;

public slots:
    void on_measureButton_clicked();

private slots:
    void deviceReadyforAmbientMeasurement(bool calibrated);
    void onDeviceOnline(bool online);

private:
    void updateReadiness();

    QLabel* m_picture;
    QLabel* m_instruction;
    QWidget* m_noAmbient;
    bool m_online = false;
    bool m_calibrated = false;
    bool m_ambientMode = false;
};
