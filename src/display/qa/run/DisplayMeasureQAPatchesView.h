#pragma once

#include "display/pages/BaseDeviceView.h"

class DisplayMeasureQAPatchesModel;
class QLabel;
class QPushButton;
class QTimer;

// The full-screen page of a QA run: each reference patch over the whole display, measured by the
// instrument, the remaining time below. A run ends once, hidden and with both the model's and the
// page's sgMeasurementsDone: true when every reading converted, false on Cancel, on a failed
// conversion and when the instrument goes offline or fails. Readings after the end are dropped.
class DisplayMeasureQAPatchesView : public BaseDeviceView
{
    Q_OBJECT

public:
    DisplayMeasureQAPatchesView(DisplayMeasureQAPatchesModel* model, std::string controllerName,
                                QWidget* parent = nullptr);

    void startPage() override;
    void cancelProcess() override;
    void hidePage() override;
    void stopPage() override;
    bool isRunning() const { return m_running; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QLabel* statusLabel() const { return m_statusLabel; }

    void deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller, int state) override;
    void deviceControllerDidReceiveMeasurement(CorvaneDevice::DeviceController* controller,
                                               const std::vector<CorvaneDevice::Measurement>& list) override;
    void deviceControllerDidFail(CorvaneDevice::DeviceController* controller, int errorCode) override;

signals:
    void sgMeasurementsDone(bool isSuccessMeasurements);

private slots:
    void onMeasureNextPatch();
    void onDelayedMeasureNextPatch();
    void onStatusMessage(const QString& message);
    void hideCursor();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showAndMeasure(const QColor& color);
    // Ends the run; a run that did not end by itself says why once the patches are gone.
    void finish(bool result, const QString& reason = QString());

    DisplayMeasureQAPatchesModel* m_model;
    QPushButton* m_cancelButton;
    QLabel* m_statusLabel;
    QTimer* m_cursorTimer;
    int m_displayIndex = -1;
    bool m_running = false;
    // Why the run is being ended, when it is not the user's Cancel.
    QString m_stopReason;
};
