#pragma once

#include "colour/MeasuredColorValue.h"
#include "colour/Patch.h"
#include "records/display/measurement/DisplayInfo.h"
#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QWidget>

#include <functional>

class CustomPatchSetModel;
class CxfWrapper;
class DisplayQAReferenceModel;
class DisplayStandardPatchSetModel;
class GenericPatchSetView;
class ImagePatchSetModel;
class ImagePatchSetView;
class MultipleDisplaySelectorWidget;
class QComboBox;
class QLabel;
class QStackedWidget;
class SpotColorPatchSetModel;
class SpotColorPatchSetView;

// The first page of a display or projector QA: the display to check with its active profile, and
// the reference the run measures against, from a standard target, spot colours, an image or a
// dropped measurement file. The current source's patches become the QA record's reference.
class DisplayQAReferenceView : public QWidget
{
    Q_OBJECT

public:
    // The reference characterisation names of a standard target, by their keys.
    using Characterisations = std::function<QMap<int, QString>(int standard)>;

    DisplayQAReferenceView(DisplayQAReferenceModel* model, CxfWrapper* cxf,
                           Characterisations characterisations, QWidget* parent = nullptr);
    ~DisplayQAReferenceView() override;

    QComboBox* patchSetTypeComboBox() const { return m_type; }
    QComboBox* standardComboBox() const { return m_standard; }
    QComboBox* referencesComboBox() const { return m_references; }
    QLabel* displayProfileLabel() const { return m_profileLabel; }
    MultipleDisplaySelectorWidget* displaySelector() const { return m_displays; }

signals:
    void sgReferenceFileSelected(const QString& fileName);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);
    void sgAnimateUpdate(eWorkflowStep step);
    void sgUpdateMetaInfo(const QString& text);
    // The data analysis reads the reference (data set 2) in the condition its values were taken in;
    // a custom reference from a measurement file sets data set 1 to its chart's condition.
    void sgAnalysisConditionSelected(int dataSet, KcCT::eIlluminationMode mode);

public slots:
    // The main window enters a QA workflow: the page starts afresh, also when the same kind is
    // entered again.
    void onEnterWorkflow();
    void onMeasurementDropped(const QString& path);
    void onImportButtonPressed(eWorkflowStep workflowStep);
    void onSaveButtonPressed(eWorkflowStep workflowStep);
    void onUpdateView(bool canQA);
    void on_multipleDisplayWidget_displaySelected(const DisplayInfo& display);
    void onWorkflowChanged(eWorkflowType workflow);
    void onPatchesChanged(const QString& patchSetName, KcCT::PatchList_t& patches);
    void onReferencePatchesUpdated();
    void onSpotPatchesChanged();
    void onImagePatchesChanged();
    void on__patchSetTypeComboBox_currentIndexChanged(int patchSetType);
    void on__standardComboBox_activated(int index);
    void on__referencesComboBox_activated(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadStandardFile();
    void loadReferenceFile();
    void markMeasurementStepsUndone();
    void announceReferenceCondition(KcCT::eIlluminationMode mode);
    // Spot and image colours travel as the reference's measurement of their target colours.
    void takeTargetsAsMeasurements(KcCT::PatchList_t& patches, bool withSpectra);
    QPair<eWorkflowStep, eWorkflowStep> qaSteps() const;

    DisplayQAReferenceModel* m_model;
    Characterisations m_characterisations;
    DisplayStandardPatchSetModel* m_standardModel;
    SpotColorPatchSetModel* m_spotModel;
    ImagePatchSetModel* m_imageModel;
    CustomPatchSetModel* m_customModel;
    GenericPatchSetView* m_standardView;
    SpotColorPatchSetView* m_spotView;
    ImagePatchSetView* m_imageView;
    GenericPatchSetView* m_customView;
    MultipleDisplaySelectorWidget* m_displays;
    QLabel* m_title;
    QLabel* m_profileLabel;
    QComboBox* m_type;
    QWidget* m_standardRow;
    QComboBox* m_standard;
    QWidget* m_referencesRow;
    QComboBox* m_references;
    QWidget* m_typeRow;
    QStackedWidget* m_stack;
    int m_selectedStandard = 4;
    QString m_selectedReference;
    int m_enteredWorkflow = -1;
};
