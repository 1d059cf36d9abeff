#pragma once

#include "display/steps/SequenceMeasurementView.h"
#include "workflow/WorkflowTypes.h"

#include <QPair>

#include <memory>

class ColorChart;
class DisplayQAMeasurementModel;
class QCheckBox;
class QGraphicsView;
class QLabel;
class QPushButton;
class QStackedWidget;
namespace os {
class IdleInhibitor;
}

// The QA measurement step: the instrument, the reference patches as a grid of samples (with the
// measured colours after a run) and Start, which hands the run to the measuring sequence. Start is
// offered only for a fit profile that exists and a reference of at least one patch.
class DisplayQAMeasurementView : public SequenceMeasurementView
{
    Q_OBJECT

public:
    DisplayQAMeasurementView(DisplayQAMeasurementModel* model, FullScreenStackedWidget* sequence,
                             QWidget* parent = nullptr);
    ~DisplayQAMeasurementView() override;

    QWidget* optionsWidget() const override { return m_acceleratedRow; }
    QPushButton* startButton() const { return m_start; }
    QPushButton* recalibrateButton() const { return m_recalibrate; }
    // The preview while the instrument is calibrated, else the instrument's calibration panel.
    bool showsCalibrationPanel() const;
    int previewPatchCount() const;
    // Columns and cell size of the preview of n patches in its 10000-unit square.
    static QPair<int, int> previewGrid(int patchCount);
    void drawPatchView();
    // The report compares only what this QA measured: Next waits for the run's readings.
    Q_INVOKABLE QString forwardRefusal() const;

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);

public slots:
    void onReferenceFileSelected(const QString& fileName);
    void on_btnStartMeasurement_clicked();
    void onMeasurementsDone(bool success);
    void onDeviceOnline(bool deviceIsOnline);
    void onDeviceCalibrationChanged(bool isCalibrated);
    void onDeviceModeChanged(QString deviceMode) override;
    void on_chbAcceleratedMode_stateChanged(int state);
    void on_btnRecalibrate_clicked();
    void on_instrumentButton_clicked(bool checked);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void connectPanelSignals(DeviceDisplayMeasurementBase* panel) override;

private:
    void resizeView();
    void refreshStartButton();
    void releaseRunHolds();
    static bool spectrophotometerIsDefault();
    bool offersAcceleratedMode() const;
    void showAcceleratedRowForInstrument();
    void showWorkflowIcon();
    eWorkflowStep step() const;

    DisplayQAMeasurementModel* m_model;
    QLabel* m_icon;
    QLabel* m_title;
    QPushButton* m_instrumentButton;
    QWidget* m_instrumentWidget;
    QWidget* m_statusHost;
    QWidget* m_panelHost;
    QWidget* m_acceleratedRow;
    QCheckBox* m_accelerated;
    QPushButton* m_recalibrate;
    QPushButton* m_start;
    QStackedWidget* m_gridStack;
    QWidget* m_gridPage;
    QGraphicsView* m_preview;
    ColorChart* m_chart;
    std::unique_ptr<os::IdleInhibitor> m_keepAwake;
};
