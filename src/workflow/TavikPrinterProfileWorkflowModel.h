#pragma once

#include "workflow/WorkflowFileModels.h"

#include <QObject>

class DialWorkflowFileFormat;
class WorkflowChart;

// Saves and opens the workflow files of the dial-instrument printer
// workflows: measurement files that also carry the workflow attributes.
class TavikPrinterProfileWorkflowModel : public QObject, public TavikWorkflowFiles
{
    Q_OBJECT
public:
    // None of the three is owned.
    TavikPrinterProfileWorkflowModel(WorkflowChart* chart, QObject* measurementModel,
                                     DialWorkflowFileFormat* files);

    bool saveWorkflow(const QString& filePath, const WorkflowAttributes& attributes) override;
    bool dropWorkflow(const QString& filePath, WorkflowAttributes& attributes) override;
    TestChartColorSpace chartColorSpace() const override;
    void setSessionFile(const QString& filePath) override { m_sessionFile = filePath; }
    QString sessionFile() const { return m_sessionFile; }

signals:
    void sgUpdateIndependentTitleString(const QString& titleString);
    void sgUpdateView();

private:
    WorkflowChart* m_chart;
    QObject* m_measurementModel;
    DialWorkflowFileFormat* m_files;
    QString m_sessionFile;
};
