#pragma once

#include "colour/Patch.h"
#include "workflow/WorkflowTypes.h"

#include <QWidget>

#include <memory>

class ColorChart;
class ColorChartView;
class ReferenceQASettingsModel;
class TestChartModel;

namespace Ui {
class PatchWedgeForm;
}

// The control-wedge step of print QA: the user picks the wedge to check from a list and sees its
// patches as a square grid. A newly chosen wedge loads its built-in patches into the QA model,
// makes the chart step ready and the measuring and reference steps stale, and tells the wedge
// chart page that a wedge has been chosen.
class PatchWedgeView : public QWidget
{
    Q_OBJECT

public:
    PatchWedgeView(ReferenceQASettingsModel* model, TestChartModel* chartModel, QWidget* parent = nullptr);
    ~PatchWedgeView() override;

    int currentWedgeType() const { return m_currentType; }
    ColorChart* scene() const { return m_scene; }

    // Forgets the page's wedge; the chart step is ready, measuring and the reference are not.
    Q_INVOKABLE void resetControlWedgeSteps();
    // Lists the named wedges and selects the QA model's, keeping the chart's instrument.
    Q_INVOKABLE void fillControlWedgeComboBox();
    // Chooses the wedge of a list entry; an index of no entry only clears the chosen-wedge mark.
    void selectControlWedge(int index, bool keepDevice);

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgUpdateMetaInfo(const QString& info);

public slots:
    void onControlWedgeDropped(int type, KcCT::PatchList_t& patches);
    void onControlWedgeMeasurementDropped(int type, KcCT::PatchList_t& patches);
    void on__controlWedgeComboBox_activated(int index);
    void onDrawControlWedgePatches();
    void onUpdateView();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int indexOfType(int type) const;
    void takeTitleFromList();
    void fitView();

    std::unique_ptr<Ui::PatchWedgeForm> m_form;
    ReferenceQASettingsModel* m_model;
    TestChartModel* m_chartModel;
    ColorChart* m_scene;
    ColorChartView* m_view;
    int m_currentType = -1;
};
