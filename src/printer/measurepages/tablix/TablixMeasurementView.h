#pragma once

#include "devices/IDeviceControllerListener.h"
#include "printer/measurepages/MeasurementViewBase.h"

#include <string>
#include <vector>

class TablixInstructions;
class TablixPatchGridScene;
namespace KcCT {
class Patch;
}
namespace CorvaneDevice {
class TablixDeviceController;
class TablixDeviceStatusControl;
} // namespace CorvaneDevice

// The measuring page of the chart table: the user records three corner patches with the table's
// arm, confirms them, and the table reads the page row by row; each row is stored on the chart's
// patches by the row and column the table reports, a run far from the chart's colours is asked
// about once, and the next page follows until the chart is complete.
class TablixMeasurementView : public MeasurementViewBase, public CorvaneDevice::IDeviceControllerListener
{
    Q_OBJECT

public:
    explicit TablixMeasurementView(MeasurementModel* model);
    ~TablixMeasurementView() override;

    void registerDeviceListener() override;
    void unregisterDeviceListener() override;
    void stopReading() override;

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

    TablixPatchGridScene* tablixScene() const { return m_tablixScene; }
    // The average colour difference above which a row is asked about: 40 for CMYK targets, else 50.
    static double colorDifferenceThreshold(int targetChannels);

public slots:
    void onUpdateView() override;

protected slots:
    void on_numberOfMeasurementPerPatch_dataChanged(float data);
    void on_lowResolutionTestChartCheckBox_toggled(bool enable);
    void on_measureButton_clicked() override;
    void on_cancelButton_clicked() override;
    void on_spotMode_clicked();
    void on_singleScan_clicked();
    void on_dualScan_clicked();
    void onMeasureButtonFromInstructions();
    void onShowErrorDialog();

protected:
    static CorvaneDevice::TablixDeviceController* tablix();
    static CorvaneDevice::TablixDeviceController* tablix(CorvaneDevice::DeviceController* controller);

    void showEvent(QShowEvent* event) override;
    virtual void updateModesForDevice(CorvaneDevice::DeviceController* controller);
    virtual void setScanMode(int mode);
    virtual void setupControls();
    // The table's mode for reading the rows, chosen when the chart is located.
    virtual void chooseReadingMode(CorvaneDevice::TablixDeviceController* controller);
    void checkModeButtonOf(int mode);
    void setPatchSelection(bool on);
    bool modeChoiceAllowed() const;
    void showAveragingControls(bool shown);

private:
    TablixMeasurementView(MeasurementModel* model, TablixPatchGridScene* scene,
                          CorvaneDevice::TablixDeviceStatusControl* status);
    // 0 stored, 1 failed, 2 stored but far from the targets.
    int processMeasurementsReceived(const std::vector<CorvaneDevice::Measurement>& measurements);
    double targetToMeasurementDeltaE(const KcCT::Patch& patch) const;
    bool confirmColorDifference();
    void checkCorners(CorvaneDevice::TablixDeviceController* controller);
    void confirmCornerPatches(CorvaneDevice::TablixDeviceController* controller);
    void restartPositioning(CorvaneDevice::TablixDeviceController* controller);
    void startReadingRows(CorvaneDevice::TablixDeviceController* controller);
    void pageMeasurementFinished(CorvaneDevice::TablixDeviceController* controller);
    void resetMeasurement(CorvaneDevice::TablixDeviceController* controller);
    void clearCurrentPage();
    void showMeasuringRow();
    void setMeasuring(bool busy);
    void deviceBecameOffline();
    void deviceBecameOnline(CorvaneDevice::DeviceController* controller);

    TablixPatchGridScene* m_tablixScene;
    CorvaneDevice::TablixDeviceStatusControl* m_status;
    bool m_stop = false;
    bool m_colorWarningShown = false;
};
