#pragma once

#include "display/uniformity/core/UniformityValueKind.h"
#include "workflow/WorkflowTypes.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class DisplayUniformityResultsModel;
class GridWidget;
namespace Ui {
class DisplayUniformityResultsForm;
}

// The uniformity workflow's last page: each showing loads the newest saved set of the display and
// grid size and shows it as pass and fail tiles for one grey level and result type, against the
// tolerances of the sliders, which are kept from one run of the program to the next.
class DisplayUniformityResultsView : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayUniformityResultsView(DisplayUniformityResultsModel* model, QWidget* parent = nullptr);
    ~DisplayUniformityResultsView() override;

    double luminanceTolerance() const { return m_luminanceTolerance; }
    double whitePointTolerance() const { return m_whitePointTolerance; }
    double uvTolerance() const { return m_uvTolerance; }
    const QStringList& measurementFiles() const { return m_files; }
    GridWidget* gridWidget() const { return m_grid; }

signals:
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType workflowType);

public slots:
    void onUpdateView();
    void onDeltaLThresholdChanged(float value);
    void onDeltaTThresholdChanged(float value);
    void onDeltaUVThresholdChanged(float value);
    void onLoadFileDataChanged(int lastIndex);
    void on__dataGridButton_toggled(bool checked);
    void on__dataGrid3DButton_toggled(bool checked);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on__cbGreyLevels_activated(int index);
    void on__cbResultsType_activated(int index);

private:
    QString folder() const;
    void rebuildGrid();
    void showView(int mode);
    void fitTrendCurve();

    DisplayUniformityResultsModel* m_model;
    std::unique_ptr<Ui::DisplayUniformityResultsForm> m_ui;
    QStringList m_files;
    double m_luminanceTolerance = 75.0;
    double m_whitePointTolerance = 250.0;
    double m_uvTolerance = 0.01;
    int m_viewMode = 0;
    int m_greyLevel = 0;
    int m_resultType = 0;
    UniformityValueKinds m_valueKinds{UniformityLuminance, UniformityLuminanceDelta};
    GridWidget* m_grid = nullptr;
};
