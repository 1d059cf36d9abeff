#pragma once

#include "display/pages/BaseDeviceView.h"
#include "display/pages/DeviceOrientationCheck.h"

class DisplayProjectorAngleFinderPageModel;
class QLabel;
class QPushButton;

// The full-screen page that checks, before a projector's patches, that the
// instrument points at the middle of the projected image: it projects the
// model's patterns, measures each, and shows the model's advice with an arrow,
// a message and the choice to try again, cancel or go on as it is.
class DisplayProjectorAngleFinderPageView : public BaseDeviceView
{
    Q_OBJECT

public:
    DisplayProjectorAngleFinderPageView(DisplayProjectorAngleFinderPageModel* model,
                                        std::string controllerName, QWidget* parent = nullptr);

    void startPage() override;
    void showPatchColor(const QColor& color) override;
    void cancelProcess() override;
    // The message shown for an advice, by the default display instrument's kind.
    static QString adviceText(eDeviceOrientationCheck advice, int deviceKind);

    QLabel* messageLabel() const { return m_message; }
    QWidget* advicePanel() const { return m_panel; }
    QPushButton* tryAgainButton() const { return m_tryAgain; }
    QPushButton* continueButton() const { return m_continue; }
    QPushButton* cancelButton() const { return m_cancel; }
    eDeviceOrientationCheck barState() const { return m_barState; }
    eDeviceOrientationCheck relocationAdvice() const { return m_advice; }

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void measureNext() { measure(); }

private slots:
    void onStartProcessAgain();
    void onContinueAnyhow();
    void onMeasurementDone(bool isSuccessMeasurements);
    void onNextBarState(eDeviceOrientationCheck barPosition);
    void onRelocateDevice(eDeviceOrientationCheck barPosition);
    void onWhitePatchFailed();
    void onDelayedMeasureNextPatch();

private:
    void paintBar(QPainter& painter);

    DisplayProjectorAngleFinderPageModel* m_model;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    eDeviceOrientationCheck m_barState = eNoBar;
    eDeviceOrientationCheck m_advice = eNoBar;
    QColor m_patchColour = Qt::white;
    QLabel* m_message;
    QPushButton* m_tryAgain;
    QPushButton* m_cancel;
    QPushButton* m_continue;
    QWidget* m_panel;
};
