#pragma once

#include "analysis/DataSetType.h"
#include "analysis/DeltaEType.h"
#include "analysis/QualityStatistics.h"
#include "colour/Patch.h"
#include "workflow/WorkflowTypes.h"

#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class DataAnalysisModel;
class DisplayQAReferenceInfo;
class DataComparePatchGrid;
class IndexMaskProxyModel;
class MeasurementDetailModel;
class QAbstractItemModel;
class QLabel;
class TestChartInfo;
namespace Ui {
class DataAnalysisForm;
}

// The page on which two sets of measured patches are compared patch by patch: on the data compare
// page two files of the user's (data set A, the reference, and B), on the verification page a QA
// reference against a measured control wedge. It checks that the sets can be compared, builds the
// detail table with its colour differences, draws the patch grid, fills the result rows of the
// current quality standard and saves the reports.
class DataAnalysisView : public QWidget
{
    Q_OBJECT

public:
    // The open and save dialogs: parent, caption, proposed path, filters; the chosen path (empty on
    // cancel) and, when saving, the chosen filter. Tests answer them.
    using SaveChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&,
                                              QString* selectedFilter)>;

    explicit DataAnalysisView(DataAnalysisModel* model);
    ~DataAnalysisView() override;

    void setCriteriaWidget(QWidget* widget);
    void setShowTolerances(bool show);
    void setShowDataSetSelector(bool show);
    void setReportKind(int kind);
    void setPatchLayout(int kind, int count);
    Q_INVOKABLE void resetReferenceAndMeasurement();
    // A workflow entered anew shows no analysis of the one before.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void setPageTitle(const QString& title);
    // Where the print-QA reference chart has its patches, for the grid's one-page chart layout.
    void setQAReferencePositions(std::function<QList<KcCT::Patch*>()> source);
    Q_INVOKABLE void prepareForPrinterQA();
    void selectDisplayStandard();
    void selectPrinterQAStandard();
    int observerAngle() const;
    QString illuminantName() const;
    QString dataSetAName() const;
    QString dataSetBName() const;
    bool isDataIncomplete() const { return !(m_acceptedA && m_acceptedB); }
    bool isAnalysed() const { return m_analysed; }
    bool overallPass() const { return m_overallPass; }
    eDeltaEType deltaEType() const { return m_deltaEType; }
    QualityStatistics& statistics() { return m_statistics; }
    DataAnalysisModel* model() const { return m_model; }
    QAbstractItemModel* detailTable() const;

    static SaveChooser setSaveChooser(SaveChooser chooser);
    static bool sameTargetsInOrder(const KcCT::PatchList_t& a, const KcCT::PatchList_t& b);
    static int deviceColorKind(int colorSpace);

signals:
    void sgSetCriteriaResult(bool pass);
    void sgClearCriteriaResult();
    void sgAnnotationsChanged();
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgAnimateUpdate(eWorkflowStep step);
    void sgUpdateMetaInfoA(QString info);
    void sgUpdateMetaInfoB(QString info);
    void sgRebuildAssetView(eWorkflowType type);

public slots:
    void onSaveAsDataAnalysisButtonPressed();
    void onSaveAsQAReportButtonPressed();
    void on__AnalyzeButton_clicked(bool clicked);
    void onQAReferenceFileSelected(const TestChartInfo& info);
    void onReferenceFileSelected(const QString& fileName);
    void onClearDisplayQAMeasurements();
    // The print on the sheet has not been read yet: no result of an earlier print stays.
    void onPrintMeasurementForgotten();
    // A reference step chose the condition a data set (1 A, 2 B) is read in.
    void onAnalysisConditionSelected(int dataSet, KcCT::eIlluminationMode mode);
    void onDisplayQAMeasurements(const DisplayQAReferenceInfo& displayQAInfo);
    void onDataset_A_Dropped(const QString& fileName);
    void onDataset_B_Dropped(const QString& fileName);
    void onIlluminantChanged(int illuminant);
    void onObserverChanged(int observer);
    void onClearResults();
    Q_INVOKABLE void setWorkflowType(eWorkflowType workflowType);
    void showAnalyzeButton(bool show);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void onPerformDataAnalysis();
    void onUpdateStats();
    void onPatchMouseHover(const QAbstractItemModel* model, int row);
    void onPatchMouseExit();
    void onSetDeltaEType(eDeltaEType deType);
    void on_btnSaveReport_clicked();
    void on_btnAddToTrending_clicked();
    void on_btnIDEAlliance_clicked();
    void onShowDeltaEWarning();
    void onAverageDeltaEThresholdChanged(float threshold);
    void onMaxDeltaEThresholdChanged(float threshold);
    void onDeltaESelectionChanged(int index);

private:
    // The measurement line: "Completed" for an accepted one; print QA says when its wedge is unread.
    QString measurementState() const;
    // The threshold becomes the limit of the tolerance in the current standard; the figures follow.
    void setThreshold(int toleranceId, float threshold);
    struct ResultCells
    {
        QLabel* label;
        QLabel* value;
        QLabel* tolerance;
        QLabel* test;
    };

    void fillDeltaETypeBox();
    void selectDeltaEItem();
    struct KeptSets;

    void loadDataSet(const QString& fileName, DataSetType set);
    bool adoptLoadedSet(const QString& fileName, DataSetType set);
    // What a refused file into that set changed goes back to the kept sets.
    void restoreSets(const KeptSets& kept, DataSetType loaded);
    bool loadIntoModel(const QString& fileName, DataSetType set);
    void resetForNewSetA();
    void offerCopyToAssets(const QString& fileName);
    bool acceptDataSets();
    bool refuse(const QString& text);
    bool refuseSameFiles();
    void adoptConditions(const KcCT::PatchList_t& reference, int chosen, const KcCT::PatchList_t& wedge);
    bool canCompare(const KcCT::PatchList_t& a, const QString& labelA, const KcCT::PatchList_t& b,
                    const QString& labelB);
    void runAnalysis(const KcCT::PatchList_t& a, const KcCT::PatchList_t& b, int kind);
    // The set's converter fills in the Lab of the row's patch, which the hover and the report read.
    void storeLab(MeasurementDetailModel& table, int row, DataSetType set);
    void updateButtons();
    void updateCalibrationWarning();
    void fitView();
    void showRowsOfStandard();
    void showPrinterQAStatistics();
    void clearResultCells();
    void saveReport(bool qa);
    // The Japan Color 1617+22 reports leave out the wedge's paper fillers.
    std::unique_ptr<IndexMaskProxyModel> japanColorMask(QAbstractItemModel* table) const;
    std::array<ResultCells, 16> resultCells() const;

    std::unique_ptr<Ui::DataAnalysisForm> m_form;
    eDeltaEType m_deltaEType = kDeltaE76;
    DataAnalysisModel* m_model;
    bool m_acceptedA = false;
    bool m_acceptedB = false;
    bool m_measurementsOnly = false;
    DataComparePatchGrid* m_scene;
    QRectF m_sceneRect;
    int m_layoutCount = 4;
    QWidget* m_criteria = nullptr;
    bool m_showTolerances = false;
    bool m_printerQA = false;
    bool m_overallPass = true;
    int m_reportKind = 0;
    int m_layoutKind = 0;
    bool m_analysed = false;
    QualityStatistics m_statistics;
    QString m_notAvailable;
    bool m_deltaEWarningPending = false;
    double m_averageThreshold = 15.0;
    double m_maximumThreshold = 50.0;
    QPixmap m_passed;
    QPixmap m_failed;
    bool m_comparable = false;
    // The display of the last display QA analysed here; it names the display's trend file.
    QString m_trendDisplay;
};
