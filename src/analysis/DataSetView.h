#pragma once

#include "analysis/DataSetType.h"
#include "workflow/WorkflowTypes.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class ColorChart;
class ColorChartView;
class DataAnalysisModel;
namespace Ui {
class DataSetForm;
}

// The step page on which the user picks one data set of the compare tool: the file behind it, the
// measurement condition it is read under, and a square preview grid of its patches. One page serves
// data set A (step 36), another data set B (step 37); each shows its own section only.
class DataSetView : public QWidget
{
    Q_OBJECT

public:
    // The open-file dialog: parent, caption, start folder and filter in, the chosen path or "" out.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    DataSetView(DataAnalysisModel* model, DataSetType set, QWidget* parent = nullptr);
    ~DataSetView() override;

    Q_INVOKABLE void reset();
    QString selectMeasurementFile();
    // The filter of the dialog: only the kinds the data sets load.
    static QString measurementFileFilter();
    // Replaces the dialog (tests answer it); returns the one it replaces.
    static FileChooser setFileChooser(FileChooser chooser);
    // Columns of the preview grid and the side of a cell for n patches in a 10000-unit square.
    static void previewGrid(int n, int& columns, int& cell);
    ColorChart* chartScene() const { return m_chart; }

signals:
    void sgEnableWorkflowButton(int button, bool enable);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgUpdateMetaInfo(QString info);
    void sgLoadInDataSetAPage(QString path);
    void sgLoadInDataSetBPage(QString path);

public slots:
    void on__dataSetAButton_clicked(bool checked);
    void on__dataSetBButton_clicked(bool checked);
    void onImportButtonPressed(eWorkflowStep step);
    void onSaveButtonPressed(eWorkflowStep step);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void onUpdateView();
    void onSetIlluminationA(KcCT::eIlluminationMode mode);
    void onSetIlluminationB(KcCT::eIlluminationMode mode);

private:
    void refreshConditions(DataSetType set);
    void showDataSet(DataSetType set);
    void resetEmptySets();
    void setIllumination(DataSetType set, KcCT::eIlluminationMode mode);
    void fitChart();

    std::unique_ptr<Ui::DataSetForm> m_form;
    DataAnalysisModel* m_model;
    ColorChart* m_chart;
    ColorChartView* m_view;
    DataSetType m_set;
};
