#pragma once

#include "display/pages/BaseDeviceView.h"

class DisplayFlarePageModel;
class MonitorCalibrationIndicatorWindow;
class QLabel;
class QProgressBar;

// The full-screen flare page: with the instrument held away from the screen,
// Next (or any key) takes a run of readings of the screen's flare. A reading
// without colour values or a run the engine refuses keeps the page open with
// the reason and lets the user measure again. The instrument families supply
// the texts, the mode check and the pictures.
class DisplayFlarePageView : public BaseDeviceView
{
    Q_OBJECT

public:
    DisplayFlarePageView(DisplayFlarePageModel* model, ScreenPatchesPainter* painter,
                         std::string controllerName, QWidget* parent = nullptr);

    void startPage() override;
    void hidePage() override;
    virtual QString instructionText() const = 0;
    virtual QPixmap modePicture() const = 0;
    virtual void checkDeviceMode(CorvaneDevice::DeviceController* controller, const std::string& mode);
    virtual void updateFlarePicture();

    MonitorCalibrationIndicatorWindow* indicatorWindow() const { return m_panel; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* pictureLabel() const { return m_picture; }
    QLabel* errorLabel() const { return m_error; }
    DisplayFlarePageModel* model() const { return m_model; }

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;
    void deviceControllerDidBeginMeasurement(CorvaneDevice::DeviceController* controller,
                                             bool fromButton) override;

protected slots:
    void keyPressEvent(QKeyEvent* event) override;
    void onPreviousPageClicked() override;
    void onNextPageClicked() override;

private slots:
    void onFlareMeasurementPartiallyComplete(int index, int total);
    void onFlareMeasurementCompleted(bool success);
    void onDelayedMeasureNextPatch();

protected:
    void queryDeviceMode();
    void paintEvent(QPaintEvent* event) override;

private:
    void parkCursor();
    static void restoreCursor();
    void showFailure();
    void finish();

    DisplayFlarePageModel* m_model;
    MonitorCalibrationIndicatorWindow* m_panel;
    QLabel* m_message;
    QLabel* m_error;
    QLabel* m_picture;
    QProgressBar* m_progress;
    int m_displayIndex = 0;
    bool m_startedByInstrument = false;
    bool m_running = false;
};
