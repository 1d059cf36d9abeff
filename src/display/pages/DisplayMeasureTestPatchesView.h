#pragma once

#include "display/pages/BaseDeviceView.h"
#include "display/pages/LuminanceCalibrationListener.h"
#include "display/uniformity/source/UniformityColorSource.h"

class DisplayMeasureTestPatchesModel;
class QLabel;
class QProgressBar;
class QPushButton;

// The full-screen page on which a display profile is measured: each target
// colour of the patch loop over the whole display, both passes, "Verifying..."
// while the trial profile is built and its table loaded, then white and black
// through the new table. Every run ends with exactly one sgMeasurementsDone.
class DisplayMeasureTestPatchesView : public BaseDeviceView, private LuminanceCalibrationListener
{
    Q_OBJECT

public:
    DisplayMeasureTestPatchesView(DisplayMeasureTestPatchesModel* model, ScreenPatchesPainter* painter,
                                  std::string controllerName, QWidget* parent = nullptr);

    void showPatchColor(const QColor& color) override;
    void hidePage() override;
    void stopPage() override;
    void startPage() override;
    virtual void finishMeasuring(bool success, const QString& message);
    void startWhiteAndBlackPoint();
    bool isRunning() const { return m_running; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QLabel* statusLabel() const { return m_statusLabel; }

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;
    void deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                       const std::string& mode) override;

signals:
    void sgMeasurementsDone(bool isSuccessMeasurements);
    void sgGetUniformityMeasurements();

public slots:
    void onLuminanceComplete(int status);
    void showPageOnly();
    void hidePageOnly();
    void onShowMessage(const QString& message);
    void onHideMessage();

private slots:
    void onCancel();
    void onMeasureNextPatch();
    void onStatusMessage(const QString& message);
    void onProfilingDone(int errorStatus);
    void onShowDummyPatches();
    void onSetTargetLuminance();
    void onMeasureWhitePatch();
    void onDelayedMeasureNextPatch();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onLuminanceCalibrationComplete(int statusCode) override { onLuminanceComplete(statusCode); }
    void actOnState(int state);
    void measureAfterDelay();
    void showAndMeasure(const QColor& color);
    void endRun(bool success);
    // A run that ends without its readings tells the user why: their Cancel, or the instrument's own
    // message.
    void tellWhyTheRunStopped(const QString& reason);
    void resultsDone();
    void hideCursor();

    DisplayMeasureTestPatchesModel* m_model;
    CorvaneDevice::DeviceController* m_currentController = nullptr;
    QPushButton* m_cancelButton;
    QLabel* m_statusLabel;
    QProgressBar* m_progressBar;
    ScreenPatchesPainter* m_ownPainter;
    int m_displayIndex = -1;
    int m_dummyIndex = 0;
    bool m_startOnShow = true;
    bool m_running = false;
    bool m_retried = false;
    UniformityColorSource m_colorSource;
};
