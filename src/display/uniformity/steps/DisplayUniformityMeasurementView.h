#pragma once

#include "display/steps/SequenceMeasurementView.h"
#include "display/uniformity/core/UniformityValueKind.h"
#include "workflow/WorkflowTypes.h"

#include <memory>

class DisplayUniformityMeasurementModel;
class GridWidget;
namespace Ui {
class DisplayUniformityMeasurementForm;
}

// The uniformity workflow's Measurement step: the instrument panel, the accelerated mode, the grid
// of the cells measured so far at one grey level, and Start. Every run that ends with a complete
// set saves it as a uniformity file; a run that fails starts the cells afresh.
class DisplayUniformityMeasurementView : public SequenceMeasurementView
{
    Q_OBJECT

public:
    DisplayUniformityMeasurementView(DisplayUniformityMeasurementModel* model,
                                     FullScreenStackedWidget* sequence, QWidget* parent = nullptr);
    ~DisplayUniformityMeasurementView() override;

    QWidget* optionsWidget() const override;
    GridWidget* gridWidget() const { return m_grid; }

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType workflowType);
    void sgEnableSaveButton(bool enable);

public slots:
    void onDeviceCalibrationChanged(bool isCalibrated);
    void onDeviceModeChanged(QString deviceMode) override;
    void onImportButtonPressed(eWorkflowStep workflowStep);
    void onSaveButtonPressed(eWorkflowStep workflowStep);
    void on_btnStartMeasurement_clicked();
    void onDeviceOnline(bool online);
    void onMeasurementsDone(bool success);
    void on_instrumentButton_clicked(bool checked);
    void onUpdateView();
    void on_btnRecalibrate_clicked();
    void on_chbAcceleratedMode_stateChanged(int state);
    void on_cbGreyLevels_activated(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void connectPage();
    void disconnectPage();
    void refreshGrid();
    void saveMeasurements();
    void applyAcceleratedMode();
    bool adaptiveRequested() const;

    DisplayUniformityMeasurementModel* m_model;
    std::unique_ptr<Ui::DisplayUniformityMeasurementForm> m_ui;
    GridWidget* m_grid = nullptr;
    int m_displayIndex = 0;
    bool m_connected = false;
    int m_greyLevel = 0;
    UniformityValueKinds m_valueKinds{UniformityLuminance, UniformityUV};
};
