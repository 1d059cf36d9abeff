#pragma once

#include "printer/tavikpages/TavikTestChartView.h"

class StraleCalTestChartModel;

// The chart page of the client-printer calibration: the client printer, the
// measuring instrument and the calibration chart size; it optionally lets
// the printer print its reference page, then prints the chart with the
// page-device prolog of the client printer.
class StraleCalTestChartView : public TavikTestChartView
{
    Q_OBJECT
public:
    static constexpr int kStep = 64;

    StraleCalTestChartView(TavikPatchSetModel* patchSetModel, StraleCalTestChartModel* chartModel,
                           QWidget* parent = nullptr);

    void fillPrinterList() override;
    void fillChartSizes() override;
    void createChartPrinter() override;
    void resetMeasurementDevice() { m_chosenDevice = -1; }

protected slots:
    void on_cbPrinter_activated(const QString& printerName) override;
    void on_cbTestChartSize_activated(int index) override;
    void on__btnPrint_clicked() override;
    void on_chkPrintRefPage_stateChanged(int state) override;
    void on_cbMeasurementDevices_activated(int index) override;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onWorkFlowTypeChanged() { m_setUp = false; }

private:
    void fillMeasurementDeviceList();
    int deviceOfName(const QString& name) const;
    bool confirmDiscardingMeasurements(const QString& text);

    TavikPatchSetModel* m_patchSetModel;
    StraleCalTestChartModel* m_calibrationModel;
    int m_chosenDevice = -1;
    bool m_setUp = false;
};
