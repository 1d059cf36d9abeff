#pragma once

#include "printer/obc/OBCTestChartScene.h"
#include "workflow/WorkflowTypes.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class MeasurementModel;
class OBCParametersModel;
class QComboBox;
class QGraphicsView;
class QTemporaryDir;
class TestChartPrint;

namespace Ui {
class OBCParametersForm;
}

// The optical-brightener step's page: the chart, printer and paper the
// measurements belong to, the paper's gloss, the grey chart computed from the
// M0 and M2 measurements shown, printed and saved, and the letters of the
// printed greys that match the four physical grey standards; all of it loads
// from and saves to OBC parameters files, or loads from an OBC profile.
class OBCParametersView : public QWidget
{
    Q_OBJECT

public:
    OBCParametersView(MeasurementModel* measurementModel, OBCParametersModel* model,
                      QWidget* parent = nullptr);
    ~OBCParametersView() override;

    OBCTestChartScene* chartScene() const { return scene; }
    TestChartPrint* printer() const { return chartPrinter.get(); }
    // The page files of the last print, alive until the next print or the page goes.
    const QStringList& printedPageFiles() const { return printedPages; }

signals:
    void sgSetN8Index(int index);
    void sgSetN65Index(int index);
    void sgSetN5Index(int index);
    void sgSetN35Index(int index);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool green);
    void sgOBCMeasurementDropped(QString path);
    void sgRebuildAssetView(eWorkflowType type);

public slots:
    void onMeasurementDropped(QString fullfilePath);
    void onProfileDropped(QString profilePath);
    void onImportButtonPressed(eWorkflowStep step);
    void onSaveButtonPressed(eWorkflowStep step);

private slots:
    void onOBCGreyChartThreadFinished(bool result);
    void on__highGlossRadioButton_clicked(bool checked);
    void on__matteRadioButton_clicked(bool checked);
    void on__grayChartTypeComboBox_activated(int index);
    void on__N8ComboBox_activated(int index);
    void on__N65ComboBox_activated(int index);
    void on__N5ComboBox_activated(int index);
    void on__N35ComboBox_activated(int index);
    void on__generateGreyChartButton_clicked();
    void on_basicConditionsButton_clicked(bool checked);
    void on_glossLevelButton_clicked(bool checked);
    void on_uvConditionButton_clicked(bool checked);
    void onUpdateView();
    void onGrayPatchLetterClicked(const QString& letter, OBCColumnIndex column);
    void on__btnPrint_clicked();
    void on__btnSaveAs_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* letterCombo(OBCColumnIndex column) const;
    void setMatchingIndex(OBCColumnIndex column, int index);
    void storeComboIndex(OBCColumnIndex column, int index);
    int modelComboIndex(OBCColumnIndex column) const;
    void letterActivated(OBCColumnIndex column, int index);
    void rebuildScene();
    void refreshChart();
    void updateControls();
    bool loadParametersFile(const QString& path);
    void inform(const QString& caption, const QString& text);

    std::unique_ptr<Ui::OBCParametersForm> form;
    QGraphicsView* graphicsView = nullptr;
    OBCParametersModel* model;
    MeasurementModel* measurementModel;
    OBCTestChartScene* scene = nullptr;
    std::unique_ptr<TestChartPrint> chartPrinter;
    std::unique_ptr<QTemporaryDir> printFolder;
    QStringList printedPages;
};
