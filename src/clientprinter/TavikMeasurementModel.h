#pragma once

#include "printer/measurement/MeasurementModel.h"

// The printer measurement model of the editions with the dial instrument. It
// measures as the general model does and, on a measured client-printer
// calibration chart, sends the calibration data to the printer the chart was
// printed on, then the printer's "after" reference page.
class TavikMeasurementModel : public MeasurementModel
{
    Q_OBJECT
public:
    TavikMeasurementModel(TestChartWrapper* generator, TestChartInfo* chart, QObject* parent = nullptr);

    // Makes this the factory's measurement model for the dial-instrument editions.
    static void registerMaker();

    KcCT::PatchList_t& patchesInMeasuringOrder() override;
    // False when nothing was sent: no printer address, or no calibration data.
    bool sendPrinterCalibration() override;
    QString printerIpAddress() const override;

signals:
    void sgGoHome();

private slots:
    void onDoneSendingCalibration(bool sentStatus);
};
