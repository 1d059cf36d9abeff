#pragma once

#include "devices/ScandorDeviceControllerListener.h"
#include "printer/measurepages/MeasurementViewBase.h"

#include <QFileInfo>

#include <memory>
#include <string>
#include <vector>

class ScandorDeviceSource;
namespace CorvaneDevice {
class ScandorDeviceController;
class ScandorDeviceStatusControl;
struct ScandorChartSettings;
} // namespace CorvaneDevice

// The measuring page of the strip reader: it waits for the sheet, tells the reader the chart's
// layout (or lets it read the barcode), loads the chart a barcode names and jumps to its page,
// follows the reader's passes two rows at a time, stores every reading on its patch under its
// measurement condition, and asks for the next sheet until the chart is complete.
class NqScandorMeasurementView : public MeasurementViewBase,
                                 public CorvaneDevice::ScandorDeviceControllerListener
{
    Q_OBJECT

public:
    explicit NqScandorMeasurementView(MeasurementModel* model);
    ~NqScandorMeasurementView() override;

    void registerDeviceListener() override;
    void unregisterDeviceListener() override;
    void stopReading() override;
    bool supportsDualScan() override { return true; }
    QString decodeError(int responseCode) override;

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(
        CorvaneDevice::DeviceController* controller,
        const std::vector<CorvaneDevice::Measurement>& measurements) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller,
                                              bool fromHardwareButton, int errorCode) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController* controller,
                                                    int status) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;
    void
    deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController* controller,
                                        const std::map<std::string, std::string>& changedAttributes) override;
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidPrescan(CorvaneDevice::DeviceController* controller) override;

    int barcodePage() const { return m_barcodePage; }
    QString barcodeChartName() const { return m_barcodeChart; }
    // "<page> <chart name>": the page before the first space, the name after it.
    static void splitBarcode(const QString& text, int& page, QString& name);

public slots:
    void onUpdateView() override;

protected slots:
    void on_barcodeCheckBox_toggled(bool on);
    void on_measureButton_clicked() override;
    void on_cancelButton_clicked() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    NqScandorMeasurementView(MeasurementModel* model, std::unique_ptr<ScandorDeviceSource> source);
    static CorvaneDevice::ScandorDeviceController* scandor();
    static CorvaneDevice::ScandorDeviceController* scandor(CorvaneDevice::DeviceController* controller);
    void onMeasureButtonFromInstructions();
    bool tryToLoadChart();
    bool loadChartReference(const QFileInfo& file);
    void setupControls();
    void setScanMode(int mode);
    CorvaneDevice::ScandorChartSettings deviceChartInfo() const;
    // A Cancel pressed before the first rows stops the reader instead of its next step; false when
    // none is pending.
    bool cancelBeforeRows(CorvaneDevice::ScandorDeviceController* controller);
    void logChartInfo(const CorvaneDevice::ScandorChartSettings& info) const;
    // True when an M1 or M2 reading was stored in a dual scan.
    bool processMeasurementsReceived(const std::vector<CorvaneDevice::Measurement>& measurements);
    void showMeasuringRows(CorvaneDevice::ScandorDeviceController* controller);
    void pageMeasurementFinished();
    void measurementCancelled(CorvaneDevice::ScandorDeviceController* controller);
    void showError(const QString& text);
    void setMeasuring(bool busy);
    void deviceBecameOffline();
    void deviceBecameOnline(CorvaneDevice::DeviceController* controller);
    void clearCurrentPage();

    std::unique_ptr<ScandorDeviceSource> m_deviceSource;
    CorvaneDevice::ScandorDeviceStatusControl* m_status;
    bool m_cancel = false;
    bool m_ignore = false;
    bool m_keepMessage = false;
    CorvaneDevice::ScandorDeviceController* m_prescanController = nullptr;
    int m_barcodePage = 0;
    QString m_barcodeChart;
};
