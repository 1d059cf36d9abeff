#pragma once

#include "workflow/WorkflowFileModels.h"

#include <QString>
#include <memory>

class QObject;

// One measurement file with workflow data, as the CxF measurement files
// write and read it: the attribute map, the chart's targets and the
// measurements of a measurement model.
class DialWorkflowFile
{
public:
    virtual ~DialWorkflowFile() = default;
    virtual bool saveWorkflow(QObject* measurementModel, const WorkflowAttributes& attributes) = 0;
    virtual bool loadWorkflow(QObject* measurementModel, WorkflowAttributes& attributes) = 0;
    // The title the file carries, valid after a successful load.
    virtual QString title() const = 0;
};

// Makes the measurement file objects: a new file (current file version) for
// writing, or the reader that matches an existing file's version; null when
// the file cannot be opened.
class DialWorkflowFileFormat
{
public:
    virtual ~DialWorkflowFileFormat() = default;
    virtual std::unique_ptr<DialWorkflowFile> createForWriting(const QString& filePath) = 0;
    virtual std::unique_ptr<DialWorkflowFile> openForReading(const QString& filePath) = 0;
};
