#pragma once

#include "workflow/WorkflowTypes.h"

#include <QWidget>

class MeasurementModel;
namespace Ui {
class LinearizationForm;
}

// The linearization step's page. The measured linearization chart sits in the printer measurement model;
// the page keeps it as a results file (".rxf", the model's own measurement file), loads such a file or
// CGATS text measurements back, and starts the profiling run whose chart is built with the linearization.
class LinearizationView : public QWidget
{
    Q_OBJECT
public:
    explicit LinearizationView(MeasurementModel* model, QWidget* parent = nullptr);
    ~LinearizationView() override;

signals:
    void sgEnableIterativeWorkflow(bool enable);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgRebuildAssetView(eWorkflowType type);
    void sgStartIterativeProfileWithProfileName(QString name, eWorkflowType type);
    void sgEnableStartButton(bool enable);

public slots:
    void onImportButtonPressed(eWorkflowStep workflowStep);
    void onSaveButtonPressed(eWorkflowStep step);
    void onLinearizationMeasurementDropped(QString fileName);
    void onIterativeLinearizationClicked();
    void onCreateButtonClicked();
    void onClearLinearizationMessage();
    void onUpdateView();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    virtual void adjustReflection();

private slots:
    void on__linearizationNameButton_clicked();

private:
    enum class Load
    {
        Loaded,
        // Cancelled by the user, or the model has told why already.
        Quiet,
        Failed
    };
    QString resultsFolder() const;
    Load loadMeasurements(const QString& fileName, QString& error);
    bool saveResults(const QString& path);
    void loaded(const QString& fileName);

    MeasurementModel* m_measurementModel;
    bool m_namePanelExpanded = true;
    Ui::LinearizationForm* m_form;
};
