#pragma once

#include "devices/IDeviceControllerListener.h"
#include "printer/tavikpages/TavikTestChartView.h"

#include <QList>

class StraleCalTestChartModel;

// The chart page of the client-printer calibration: the client printer, the
// measuring instrument and the calibration chart size; it optionally lets
// the printer print its reference page, then prints the chart with the
// page-device prolog of the client printer.
class StraleCalTestChartView : public TavikTestChartView, public CorvaneDevice::IDeviceControllerListener
{
    Q_OBJECT
public:
    static constexpr int kStep = 64;

    StraleCalTestChartView(TavikPatchSetModel* patchSetModel, StraleCalTestChartModel* chartModel,
                           QWidget* parent = nullptr);
    ~StraleCalTestChartView() override;

    void fillPrinterList() override;
    void fillChartSizes() override;
    void createChartPrinter() override;
    void resetMeasurementDevice() { m_chosenDevice = -1; }

    // Instruments coming online or going offline; the other reports are of no interest here.
    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController*,
                                               const std::vector<CorvaneDevice::Measurement>&) override
    {
    }
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController*) override {}
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController*, bool, int) override {}
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController*, const std::string&) override {}
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController*, int) override {}
    void deviceControllerDidFail(CorvaneDevice::DeviceController*, int) override {}
    void deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController*,
                                             const std::map<std::string, std::string>&) override
    {
    }
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController*) override {}

    // The MeasurementDevice kind of a controller's instrument; -1 for others.
    static int deviceKindOf(CorvaneDevice::DeviceController* controller);

protected slots:
    void on_cbPrinter_activated(const QString& printerName) override;
    void on_cbTestChartSize_activated(int index) override;
    void on__btnPrint_clicked() override;
    void on_chkPrintRefPage_stateChanged(int state) override;
    void on_cbMeasurementDevices_activated(int index) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onWorkFlowTypeChanged() { m_setUp = false; }

private:
    void fillMeasurementDeviceList();
    int deviceOfName(const QString& name) const;
    bool confirmDiscardingMeasurements(const QString& text);
    void registerDeviceListeners();
    void unregisterDeviceListeners();
    void selectConnectedDevice();

    TavikPatchSetModel* m_patchSetModel;
    StraleCalTestChartModel* m_calibrationModel;
    int m_chosenDevice = -1;
    bool m_setUp = false;
    bool m_listening = false;
    QList<int> m_connectedKinds;
};
