#pragma once

#include "printer/measurepages/MeasurementConditionQuestion.h"
#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class MeasurementModel;
class MeasurementViewBase;
class MeasurementViewRegistry;
namespace Ui {
class MeasurementWidgetForm;
}

// The printer measuring step's one page: it shows the measuring view that fits the instrument of
// the current chart, forwards the main window's requests to it and re-emits its signals, so that
// the window wires itself to one object while the view behind it changes.
class MeasurementWidgetForm : public QWidget
{
    Q_OBJECT

public:
    // The model is the one the views start with; later choices take the current workflow's. While
    // the host lives, imports ask for a missing measurement condition with the condition dialog.
    explicit MeasurementWidgetForm(MeasurementModel* model, QWidget* parent = nullptr);
    ~MeasurementWidgetForm() override;

    // 1 for the first chart (step 8), 2 for the second (step 41); reaches the view at the next choice.
    Q_INVOKABLE void setChartIndex(int chart);
    // Whether that chart has been printed (or saved to be printed); reaches the view with the index.
    Q_INVOKABLE void setChartPrinted(bool printed);
    // Why Next may not lead on yet: a control wedge is verified only once each of its patches of
    // this print was read, and a chart printed in this run is read whole first; empty when it may.
    Q_INVOKABLE QString forwardRefusal() const;
    // The question asked before leaving the workflow loses the readings of a chart read only in part,
    // or the print of a chart printed in this run and not read yet; empty when nothing would be lost.
    // Asked from the page's own step and from the later steps of the road, which are of no use
    // without the chart's readings.
    Q_INVOKABLE QString leaveQuestion() const;
    // While the user is asked whether to leave, the view asks its instrument for nothing more.
    Q_INVOKABLE void holdReading(bool hold);
    virtual void connectModel();
    virtual void disconnectModel();
    MeasurementViewBase* currentView() const { return m_currentView; }
    MeasurementViewRegistry* registry() const { return m_registry.get(); }

signals:
    void sgRefreshAssetView(eWorkflowType type, eWorkflowStep step);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);
    void sgEnableIterativeWorkflow(bool enable);
    void sgMeasurementInProgress(bool inProgress);
    void sgUpdatePatchWedgeView();
    void sgGlowNext(bool glow);
    void sgEnableWorkflowButton(int btn, bool enable);

public slots:
    void onImportButtonPressed(eWorkflowStep step);
    void onProfileDropped(QString profileName);
    void onMeasurementDropped(QString fileName);
    void onMeasurementsDropped(QStringList fileNames);
    void onLoadInMeasurementPage(QString fileName);
    void onSaveButtonPressed(eWorkflowStep step);
    void onUpdateDeviceView();
    void onUpdateView();

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    MeasurementModel* workflowModel() const;
    void passChartIndex(MeasurementViewBase* view) const;
    void relay(MeasurementViewBase* view, bool make);
    void forward(const char* method, QGenericArgument argument);

    Ui::MeasurementWidgetForm* m_form;
    MeasurementModel* m_model;
    std::unique_ptr<MeasurementViewRegistry> m_registry;
    MeasurementViewBase* m_currentView = nullptr;
    MeasurementConditionQuestion m_conditionQuestion;
    bool m_twoCharts = false;
    int m_chartIndex = 0;
    bool m_chartPrinted = true;
};
