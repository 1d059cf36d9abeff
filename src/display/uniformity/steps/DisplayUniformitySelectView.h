#pragma once

#include "records/display/measurement/DisplayInfo.h"
#include "workflow/WorkflowTypes.h"

#include <QWidget>

#include <memory>

class ColorChart;
class ColorChartView;
class DisplayUniformitySelectModel;
namespace Ui {
class DisplayUniformitySelectForm;
}

// The uniformity workflow's first page: the display to check, its current profile, the grid size
// and a preview of the measuring grid. Every showing starts a fresh set of cells.
class DisplayUniformitySelectView : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayUniformitySelectView(DisplayUniformitySelectModel* model, QWidget* parent = nullptr);
    ~DisplayUniformitySelectView() override;

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);

public slots:
    void onUpdateView();
    void on_multipleDisplayWidget_displaySelected(DisplayInfo di);
    void onWorkflowChanged(eWorkflowType workflow);
    void on_cbGridType_activated(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillGridChoices();
    void drawPreview();
    void fitPreview();

    DisplayUniformitySelectModel* m_model;
    std::unique_ptr<Ui::DisplayUniformitySelectForm> m_ui;
    ColorChart* m_chart;
    ColorChartView* m_chartView;
};
