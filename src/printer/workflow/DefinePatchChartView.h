#pragma once

#include "devices/MeasurementDevice.h"
#include "ui_DefinePatchChartForm.h"
#include "workflow/WorkflowTypes.h"

#include <QGraphicsScene>
#include <QRectF>
#include <QWidget>

// The "Define Chart" page of the two chart-measuring workflows: the chart to measure was not laid out
// here, so the user gives its rows and columns per page and the instrument that reads it, or drops a
// measurement file that carries the layout, and sees the grid of patch places. The page keeps no
// model of its own; everything goes through the current chart-measuring workflow.
class DefinePatchChartView : public QWidget, public Ui::DefinePatchChartForm
{
    Q_OBJECT

public:
    explicit DefinePatchChartView(QWidget* parent = nullptr);
    ~DefinePatchChartView() override;

    // Read-only: rows, columns and pages are labels (a reference brings its layout); else sliders.
    Q_INVOKABLE void setLayoutReadOnly(bool readOnly);
    bool layoutReadOnly() const { return m_layoutReadOnly; }
    void setMeasurementDevice(int device);
    void showRowCount(int rows);
    void showColumnCount(int columns);
    void showPageCount(int pages);
    // The strip-reader layout the patch size sliders describe, handed to the workflow's model.
    void updateScandorChartInfo();
    virtual void clearChart();
    QGraphicsScene& chartScene() { return m_chartScene; }
    const QRectF& gridRect() const { return m_gridRect; }

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);

public slots:
    void on__btnPatchLayout_clicked(bool checked);
    void on__btnDeviceSetup_clicked(bool checked);
    void on__ckbUseLegacyCharts_clicked(bool checked);
    void on__tssRowCount_dataChanged(float data);
    void on__tssColCount_dataChanged(float data);
    void on__cbxDeviceType_activated(int idx);
    void on__patchHeightSlider_dataChanged(float data);
    void on__patchWidthSlider_dataChanged(float data);
    void onUpdateView();
    void resizeGrid();
    void onDefineChartDropped(const QString& fileName);
    void onTestChartInfoUpdated();
    void onSetDeviceChoices(MeasurementDeviceMap_t devMap);
    // The import button of the reference workflow's steps.
    void onImportButtonPressed(eWorkflowStep step);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyGridSize(bool rows, float data);
    void handleDroppedFile(const QString& fileName);

    QGraphicsScene m_chartScene;
    QRectF m_gridRect;
    bool m_layoutReadOnly = false;
};
