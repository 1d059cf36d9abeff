#pragma once

#include "workflow/WorkflowFileModels.h"
#include "workflow/WorkflowTypes.h"

#include <QObject>

// The process-wide position of the user (workflow kind, chart colour space,
// step), and the saving and opening of workflow files by their extension.
class WorkflowModel : public QObject
{
    Q_OBJECT
public:
    WorkflowModel(PrintQARecord* printQA, DisplayWorkflowFiles* displayModel,
                  PrinterWorkflowFiles* printerModel, QObject* parent = nullptr);
    ~WorkflowModel() override;

    static eWorkflowType workflowType();
    static TestChartColorSpace colorSpace();
    static eWorkflowStep workflowStep();
    static void setWorkflowType(eWorkflowType type, TestChartColorSpace colorSpace);
    static void setWorkflowStep(eWorkflowStep step);
    static QString typeName(eWorkflowType type);
    static QString stepName(eWorkflowStep step);
    static WorkflowModel* instance();

    static const QString kWorkflowType;
    static const QString kWorkflowStep;
    static const QString kControlWedgeType;
    static const QString kReferenceFileName;
    static const QString kProfileFilename;

    void setTavikWorkflowModel(TavikWorkflowFiles* model) { m_tavikModel = model; }
    void setPrinterWorkflowModel(PrinterWorkflowFiles* model) { m_printerModel = model; }
    void setPrintQARecord(PrintQARecord* record) { m_printQA = record; }
    void setDisplayWorkflowModel(DisplayWorkflowFiles* model) { m_displayModel = model; }
    void emitWorkflowTypeChangedUpdateView();

    // Whether the current kind can be written to a workflow file: a file
    // without a stored kind name could never be opened again.
    static bool canSaveWorkflowType(eWorkflowType type);

public slots:
    void onSaveWorkFlow(const QString& filePath);
    void onWorkflowDropped(const QString& filePath);
    void onLoadWorkFlow(const QString& filePath);
    void updateFromAttributeMap(const QMap<QString, QString>& attributes);

signals:
    void sgWorkFlowTypeChanged(eWorkflowType type, TestChartColorSpace colorSpace);
    void sgWorkFlowTypeChangedUpdateView(eWorkflowType type, TestChartColorSpace colorSpace);
    void sgWorkflowStepSetGreen(eWorkflowStep step, bool setGreen);
    void sgRebuildAssetView(eWorkflowType type);
    void sgRebuildWorkflowSelector(bool show);
    void sgWorkflowSaved(bool success);
    void sgWorkflowLoaded(bool success);
    void sgJumpToWorkflowStep(eWorkflowStep step);
    // The chart definition shared by the printer pages holds the matched wedge.
    void sgQAReferenceFileSelected();
    void sgReferenceFileSelected(const QString& fileName);
    void sgUpdatePageNumInfo(const QString& pageCount);
    void sgInitializePatches(bool initialize);
    void sgPrinterQAInfoChanged();
    void sgAnimateUpdate(eWorkflowStep step);
    void sgCheckForSaved();

private:
    struct Position
    {
        eWorkflowType type;
        TestChartColorSpace colorSpace;
        eWorkflowStep step;
        eWorkflowType objectType;
    };

    WorkflowAttributes attributeMap() const;
    bool saveByKind(const QString& filePath);
    // Switches to the file's kind and lets its page model read the file.
    bool readByExtension(const QString& filePath, WorkflowAttributes& attributes, bool& typeChangeAnnounced);
    void restore(const Position& position);
    void announceOpened(bool typeChangeAnnounced);
    void restorePrintQAWorkflow();
    void animate(std::initializer_list<int> steps);

    static eWorkflowType s_type;
    static TestChartColorSpace s_colorSpace;
    static eWorkflowStep s_step;
    static WorkflowModel* s_instance;

    PrintQARecord* m_printQA;
    DisplayWorkflowFiles* m_displayModel;
    PrinterWorkflowFiles* m_printerModel;
    TavikWorkflowFiles* m_tavikModel = nullptr;
};
