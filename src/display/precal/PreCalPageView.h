#pragma once

#include "display/pages/BaseDeviceView.h"

class MonitorCalibrationIndicatorWindow;
class PreCalPageModel;
class QLabel;

// A full-screen page of the manual pre-calibration chain: the patch over the
// measured screen, the instruction window with the page's task, its
// indicator and Previous and Next, and the loop that shows a patch, measures
// it after a pause and hands the reading to the model. A page its model does
// not want passes the sequence's action straight on.
class PreCalPageView : public BaseDeviceView
{
    Q_OBJECT

public:
    PreCalPageView(PreCalPageModel* model, const QString& task, std::string controllerName,
                   QWidget* parent = nullptr);

    void showPage(ePageAction pageAction) override;
    void startPage() override { showPage(NextPage); }
    void hidePage() override;
    void cancelProcess() override;

    MonitorCalibrationIndicatorWindow* indicatorWindow() const { return m_window; }
    QString statusText() const;

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;

protected slots:
    virtual void onEnableNextButton(bool enable);

private slots:
    // The patch has settled on the screen: measure it.
    void onDelayedMeasureNextPatch();

protected:
    void paintEvent(QPaintEvent* event) override;
    void setStatusText(const QString& text);
    // The text that replaces the waiting text once Next is enabled.
    virtual QString instructionText() const = 0;

private:
    void reserveInstructionRoom();
    void measureAfterPause();
    void readingUnusable();

    PreCalPageModel* m_model;
    MonitorCalibrationIndicatorWindow* m_window;
    QLabel* m_status;
};
