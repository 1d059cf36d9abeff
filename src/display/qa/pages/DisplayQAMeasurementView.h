#pragma once

#include "display/pages/BaseDisplayMeasurementView.h"
#include "workflow/WorkflowTypes.h"

#include <QPair>

#include <memory>

class ColorChart;
class DisplayQAMeasurementModel;
class FullScreenStackedWidget;
class QCheckBox;
class QGraphicsView;
class QLabel;
class QPushButton;
namespace os {
class IdleInhibitor;
}

// The QA measurement step: the instrument, the reference patches as a grid of samples (with the
// measured colours after a run) and Start, which hands the run to the measuring sequence. Start is
// offered only for a fit profile that exists and a reference of at least one patch.
class DisplayQAMeasurementView : public BaseDisplayMeasurementView
{
    Q_OBJECT

public:
    DisplayQAMeasurementView(DisplayQAMeasurementModel* model, FullScreenStackedWidget* sequence,
                             QWidget* parent = nullptr);
    ~DisplayQAMeasurementView() override;

    QWidget* optionsWidget() const override { return m_acceleratedRow; }
    QPushButton* startButton() const { return m_start; }
    int previewPatchCount() const;
    // Columns and cell size of the preview of n patches in its 10000-unit square.
    static QPair<int, int> previewGrid(int patchCount);
    void drawPatchView();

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

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void connectPanelSignals(DeviceDisplayMeasurementBase* panel) override;

private:
    void resizeView();
    void refreshStartButton();
    void releaseRunHolds();
    bool offersAcceleratedMode() const;
    eWorkflowStep step() const;

    DisplayQAMeasurementModel* m_model;
    FullScreenStackedWidget* m_sequence;
    QLabel* m_title;
    QWidget* m_statusHost;
    QWidget* m_panelHost;
    QWidget* m_acceleratedRow;
    QCheckBox* m_accelerated;
    QPushButton* m_start;
    QGraphicsView* m_preview;
    ColorChart* m_chart;
    std::unique_ptr<os::IdleInhibitor> m_keepAwake;
    bool m_measured = false;
};
