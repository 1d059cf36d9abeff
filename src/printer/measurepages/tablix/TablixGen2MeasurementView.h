#pragma once

#include "printer/measurepages/tablix/TablixMeasurementView.h"

// The measuring page of the second-generation chart table, whose head reads M0, M1 and M2 in one
// pass: the first generation's page with dual scan and dual spot besides spot and single scan, and
// the table told which of them reads the rows once the chart is located.
class TablixGen2MeasurementView : public TablixMeasurementView
{
    Q_OBJECT

public:
    explicit TablixGen2MeasurementView(MeasurementModel* model);

    bool supportsDualScan() override { return true; }

public slots:
    void onUpdateView() override;

protected slots:
    virtual void on_dualSpotMode_clicked(bool checked);

protected:
    void showEvent(QShowEvent* event) override;
    void setScanMode(int mode) override;
    void chooseReadingMode(CorvaneDevice::TablixDeviceController* controller) override;
};
