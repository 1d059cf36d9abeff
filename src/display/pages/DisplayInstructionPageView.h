#pragma once

#include "display/pages/BaseDeviceView.h"
#include "workflow/WorkflowTypes.h"

class DisplayInstructionPageModel;
class MonitorCalibrationIndicatorWindow;
class QCheckBox;
class QLabel;

// The page that opens every measuring run: where to put the instrument, which
// manual controls the display has, and on Next a black and a white patch that
// prove the instrument sees the display before the run goes on.
class DisplayInstructionPageView : public BaseDeviceView
{
    Q_OBJECT

public:
    DisplayInstructionPageView(DisplayInstructionPageModel* model, std::string controllerName,
                               QWidget* parent = nullptr);
    ~DisplayInstructionPageView() override;

    virtual QPixmap placementPixmap() const = 0;
    void showPage(ePageAction pageAction) override;
    void startPage() override;
    void hidePage() override;
    void stopPage() override;
    MonitorCalibrationIndicatorWindow* indicatorWindow() const { return m_window; }
    QLabel* warningLabel() const { return m_warning; }
    QLabel* pictureLabel() const { return m_picture; }
    QString instructionText() const;

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;

signals:
    void sgChangePage(ePageAction pageAction, eWorkflowType workflowType);

public slots:
    void onPreviousPageClicked() override;
    void onNextPageClicked() override;
    void onDeviceOnScreen(bool deviceIsOnScreen);
    void onDelayedMeasureNextPatch();
    void onBrightnessChecked(bool checked);
    void onContrastChecked(bool checked);
    void onRGBChecked(bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    virtual void updateTexts();
    virtual void updateTitle();
    virtual void updateInstructionText();
    virtual void showControlSteps();
    virtual bool showsDisplayControls() const;
    virtual void onDeviceModeChanged(CorvaneDevice::DeviceController* controller, const std::string& mode);
    // The message that asks the user to lay the instrument on the display, owned by the caller; none
    // for instruments that need no such check.
    virtual ConfirmationMessage* confirmationBox(QWidget* parent) const;
    // Previous and Next follow the sensor-position check, when the instrument has a message for it.
    void applySensorPositionCheck();
    void setInstructionText(const QString& text);
    void setPicture(const QPixmap& picture);
    // The manual-control steps and boxes; they are shown only once the page has put them in its panel.
    void setDisplayControlsShown(bool shown);

private:
    void measureAfterDelay();
    void leave(ePageAction action);

    DisplayInstructionPageModel* m_model;
    MonitorCalibrationIndicatorWindow* m_window;
    QLabel* m_picture;
    QLabel* m_instruction;
    QLabel* m_warning;
    QWidget* m_steps;
    QWidget* m_controls;
    QCheckBox* m_brightness;
    QCheckBox* m_contrast;
    QCheckBox* m_rgb;
    int m_displayIndex = 0;
    bool m_measuring = false;
};
