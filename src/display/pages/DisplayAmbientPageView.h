#pragma once

#include "display/pages/BaseDeviceView.h"

class DisplayAmbientPageModel;
class MonitorCalibrationIndicatorWindow;
class QLabel;

// The full-screen ambient-light page: Next (or any key) takes one reading of
// the room's light for the options. A reading without an illuminance keeps the
// page open with the reason, so the user can measure again. The instrument
// families supply the texts, the mode check and the pictures.
class DisplayAmbientPageView : public BaseDeviceView
{
    Q_OBJECT

public:
    DisplayAmbientPageView(DisplayAmbientPageModel* model, std::string controllerName,
                           QWidget* parent = nullptr);

    void startPage() override;
    void hidePage() override;
    virtual QString instructionText() const = 0;
    virtual QPixmap modePicture() const = 0;
    virtual void checkDeviceMode(CorvaneDevice::DeviceController* controller, const std::string& mode);

    MonitorCalibrationIndicatorWindow* indicatorWindow() const { return m_panel; }
    QLabel* pictureLabel() const { return m_picture; }
    QLabel* errorLabel() const { return m_error; }

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;

signals:
    void sgMeasurementsDone(bool isSuccessMeasurements);

protected slots:
    void keyPressEvent(QKeyEvent* event) override;
    void onPreviousPageClicked() override;
    void onNextPageClicked() override;

protected:
    void queryDeviceMode();

private:
    static void takeIlluminance(const CorvaneDevice::Measurement& measurement,
                                KcCT::MeasuredColorValue& value);

    DisplayAmbientPageModel* m_model;
    MonitorCalibrationIndicatorWindow* m_panel;
    QLabel* m_message;
    QLabel* m_error;
    QLabel* m_picture;
    int m_displayIndex = 0;
    bool m_measuring = false;
};
