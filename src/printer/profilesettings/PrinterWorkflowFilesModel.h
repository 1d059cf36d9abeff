#pragma once

#include "workflow/WorkflowFileModels.h"

class CreateProfileWorkflowModel;
class PrinterQAInfo;
class TestChartInfo;

// The printer workflows' files as the workflow model reaches them: profiling set-ups through the
// profile workflow model, print-QA set-ups with the QA record, and the shared chart they fill; and
// the QA record's wedge and reference as the workflow's attributes name them.
class PrinterWorkflowFilesModel : public PrinterWorkflowFiles, public PrintQARecord
{
public:
    PrinterWorkflowFilesModel(CreateProfileWorkflowModel* files, PrinterQAInfo* qa, TestChartInfo* chart);
    // The model that reads and writes the files, for the window to wire.
    QObject* filesModel() const;

    bool saveWorkflow(const QString& filePath, const WorkflowAttributes& attributes) override;
    bool savePrintQAWorkflow(const QString& filePath, const WorkflowAttributes& attributes) override;
    bool loadWorkflow(const QString& filePath, WorkflowAttributes& attributes) override;
    TestChartColorSpace chartColorSpace() const override;
    int chartPageCount() const override;
    void applyControlWedge(int rows, int columns) override;
    bool matchReferenceToWedge() override;

    int controlWedge() const override;
    void setControlWedge(int wedge) override;
    // The untranslated name files store.
    QString controlWedgeName(int wedge) const override;
    int controlWedgeForName(const QString& name) const override;
    QString referenceFilePath() const override;
    void setReferenceFilePath(const QString& path) override;

private:
    CreateProfileWorkflowModel* m_files;
    PrinterQAInfo* m_qa;
    TestChartInfo* m_chart;
};
