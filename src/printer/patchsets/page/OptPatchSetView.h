#pragma once

#include "devices/IDeviceControllerListener.h"
#include "printer/patchsets/page/PatchSetView.h"

class TestChartModel;

namespace CorvaneDevice {
class TavikDeviceController;
}

// The patch-set page of this product: the plain page whose spot colours are measured with the dial
// instruments, each reading one patch of the chart's spot group (up to kMaxSpotColors), with the
// instrument's calibration on the page, a source-profile list of printer RGB and CMYK profiles and
// saved printer sessions.
class OptPatchSetView : public PatchSetView, public CorvaneDevice::IDeviceControllerListener
{
    Q_OBJECT

public:
    static constexpr int kMaxSpotColors = 20;
    static constexpr int kMinimumSessionPatches = 8;

    OptPatchSetView(PatchSetModel* model, TestChartModel* chartModel, QWidget* parent,
                    Switches switches = Switches::ofEdition());
    ~OptPatchSetView() override;

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(
        CorvaneDevice::DeviceController* controller,
        const std::vector<CorvaneDevice::Measurement>& measurements) override;
    void deviceControllerDidBeginCalibration(CorvaneDevice::DeviceController* controller) override;
    void deviceControllerDidFinishCalibration(CorvaneDevice::DeviceController* controller, bool fromHardware,
                                              int errorCode) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidChangeCalibrationStatus(CorvaneDevice::DeviceController*, int) override {}
    void deviceControllerDidFail(CorvaneDevice::DeviceController*, int) override {}
    void deviceControllerDidChangeAttributes(CorvaneDevice::DeviceController*,
                                             const std::map<std::string, std::string>&) override
    {
    }
    void deviceControllerDidUpdate(CorvaneDevice::DeviceController*) override {}

protected slots:
    bool onOptimizeProfileDropped(const QString& optimizeProfileName) override;
    void onColorSpaceChanged(TestChartColorSpace colorSpace, bool fromPatchSetPage);
    void on__btnCalibrate_clicked() override;
    void on__removeSpotBtn_clicked(bool clicked) override;
    // The form and the base page's own calls reach the base page's handler; this one runs when called on
    // this page.
    void on__additionalPatchesButton_clicked(bool checked);
    void on__numberPatchesGss_dataChanged(float data) override;
    void on__spotBtn_clicked(bool clicked) override;
    void on_btnCreateSession_clicked() override;
    void on_btnLoadSavedSession_clicked() override;

protected:
    void collectSourceProfiles() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool keepsSessions() const override { return true; }

private:
    QList<CorvaneDevice::TavikDeviceController*> controllers() const;
    void attachToInstruments();
    void detachFromInstruments();
    bool updateCalibrationState(CorvaneDevice::TavikDeviceController* controller);
    void refreshDeviceState();
    void addSpotMeasurement(const QVector<double>& spectrum);
    void showNoDevicePage();
    void showCalibrationPanel();

    TestChartModel* m_chartModel;
    bool m_listening = false;
};
