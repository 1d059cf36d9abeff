#pragma once

#include "devices/DeviceStatusControlBase.h"

class IMeasurementDeviceSource;

namespace CorvaneDevice {

// The status panel of the strip reader; the chart's instrument kind names the model.
class ScandorDeviceStatusControl : public DeviceStatusControlBase
{
    Q_OBJECT

public:
    // The source (not owned) must outlive the panel.
    ScandorDeviceStatusControl(const IMeasurementDeviceSource* model, QWidget* parent = nullptr);

    void showNoDevice() override;
    void deviceConnected(DeviceController* controller) override;
    void deviceError(DeviceController* controller, int errorCode) override;
    void measurementStarted(DeviceController* controller) override;
    virtual void deviceMessage(DeviceController* controller, const QString& text);

    void showIlluminationImage(int condition);
    void showOBCImage();
    void showBarCode(bool shown);
    QString modelName() const;

private:
    void showModeImage(const std::string& mode);
    bool isXlKind() const;
    QPixmap m_devicePixmap;
    QPixmap m_xlDevicePixmap;
    QPixmap m_ownDualScanPixmap;
    const IMeasurementDeviceSource* m_model;
};

} // namespace CorvaneDevice
