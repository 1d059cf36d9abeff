#pragma once

#include "workflow/WorkflowTypes.h"

#include <QWidget>

class DisplayQATrendsModel;
class QComboBox;
class QPushButton;
class TrendingCurvePlot;

// The "Trending" page of the display QA: a display chooser and Reset above the plot of the
// chosen display's QA history. Each showing opens on the display the QA run used.
class DisplayQATrendsView : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayQATrendsView(DisplayQATrendsModel* model, QWidget* parent = nullptr);

    TrendingCurvePlot* plot() const { return m_plot; }
    QComboBox* displayNamesComboBox() const { return m_displays; }
    QPushButton* resetButton() const { return m_reset; }

signals:
    // Part of every page's common wiring; this page marks and rebuilds nothing.
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);

public slots:
    void onUpdateView();
    void on__resetTrendDataButton_clicked(bool checked);
    void onEnableResetButton(bool enabled);

protected:
    void showEvent(QShowEvent* event) override;

private:
    DisplayQATrendsModel* m_model;
    TrendingCurvePlot* m_plot;
    QComboBox* m_displays;
    QPushButton* m_reset;
};
