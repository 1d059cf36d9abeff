#pragma once

#include "workflow/WorkflowTypes.h"

#include <QMap>
#include <QString>

using WorkflowAttributes = QMap<QString, QString>;

// The page models that write and read the workflow files of their kinds. The
// workflow model reaches them only through these interfaces; their CxF
// layout is theirs.

class DisplayWorkflowFiles
{
public:
    virtual ~DisplayWorkflowFiles() = default;
    virtual bool saveWorkflow(const QString& filePath, const WorkflowAttributes& attributes) = 0;
    virtual bool loadWorkflow(const QString& filePath, WorkflowAttributes& attributes) = 0;
};

class PrinterWorkflowFiles
{
public:
    virtual ~PrinterWorkflowFiles() = default;
    virtual bool saveWorkflow(const QString& filePath, const WorkflowAttributes& attributes) = 0;
    virtual bool savePrintQAWorkflow(const QString& filePath, const WorkflowAttributes& attributes) = 0;
    virtual bool loadWorkflow(const QString& filePath, WorkflowAttributes& attributes) = 0;
    virtual TestChartColorSpace chartColorSpace() const = 0;
    virtual int chartPageCount() const = 0;
    // Makes the chart a CMYK control-wedge chart of the print-QA record's
    // wedge with the given layout.
    virtual void applyControlWedge(int rows, int columns) = 0;
    // Matches the print-QA reference measurements to the control wedge; on a
    // match the chart takes the matched wedge patches.
    virtual bool matchReferenceToWedge() = 0;
};

class TavikWorkflowFiles
{
public:
    virtual ~TavikWorkflowFiles() = default;
    virtual bool saveWorkflow(const QString& filePath, const WorkflowAttributes& attributes) = 0;
    virtual bool dropWorkflow(const QString& filePath, WorkflowAttributes& attributes) = 0;
    virtual TestChartColorSpace chartColorSpace() const = 0;
    virtual void setSessionFile(const QString& filePath) = 0;
};

// The process-wide print-QA record: its control wedge and reference file.
class PrintQARecord
{
public:
    virtual ~PrintQARecord() = default;
    virtual int controlWedge() const = 0;
    virtual void setControlWedge(int wedge) = 0;
    // Name of a wedge in the control-wedge name table, empty when it has none.
    virtual QString controlWedgeName(int wedge) const = 0;
    // The wedge of that name, 0 when none.
    virtual int controlWedgeForName(const QString& name) const = 0;
    virtual QString referenceFilePath() const = 0;
    virtual void setReferenceFilePath(const QString& path) = 0;
};
