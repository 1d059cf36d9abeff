#pragma once

#include "workflow/WorkflowFileModels.h"
#include "workflow/WorkflowModel.h"

#include <QStringList>

// Page models that record what the workflow model asks of them and read the
// attributes a test gives them.
struct FakeFiles
{
    QStringList calls;
    WorkflowAttributes fileAttributes;
    bool succeed = true;
    TestChartColorSpace colorSpace = ColorSpaceCMYK;

    // Logs the call in either case, but fills the attributes only on success; after a failure the
    // caller's attributes are left exactly as they were passed in.
    bool read(const QString& call, WorkflowAttributes& attributes)
    {
        calls << call;
        if (succeed)
            attributes = fileAttributes;
        return succeed;
    }
};

class FakeDisplayFiles : public DisplayWorkflowFiles, public FakeFiles
{
public:
    // The comma operator logs the call first and then yields the success switch as the result. The
    // attributes are not kept.
    bool saveWorkflow(const QString&, const WorkflowAttributes&) override { return calls << "save", succeed; }
    bool loadWorkflow(const QString&, WorkflowAttributes& attributes) override
    {
        return read("load", attributes);
    }
};

class FakePrinterFiles : public PrinterWorkflowFiles, public FakeFiles
{
public:
    bool matches = true;
    bool saveWorkflow(const QString&, const WorkflowAttributes&) override { return calls << "save", succeed; }
    bool savePrintQAWorkflow(const QString&, const WorkflowAttributes&) override
    {
        return calls << "saveQA", succeed;
    }
    bool loadWorkflow(const QString&, WorkflowAttributes& attributes) override
    {
        return read("load", attributes);
    }
    TestChartColorSpace chartColorSpace() const override { return colorSpace; }
    int chartPageCount() const override { return 2; }
    void applyControlWedge(int rows, int columns) override
    {
        // Rows come first, so 3 rows and 2 columns are logged as "wedge 3x2".
        calls << QString("wedge %1x%2").arg(rows).arg(columns);
    }
    // Leaves no entry in the call log, unlike applyControlWedge(), so a test sees its effect only
    // through the result.
    bool matchReferenceToWedge() override { return matches; }
};

class FakeTavikFiles : public TavikWorkflowFiles, public FakeFiles
{
public:
    QString sessionFile;
    bool saveWorkflow(const QString&, const WorkflowAttributes&) override { return calls << "save", succeed; }
    bool dropWorkflow(const QString&, WorkflowAttributes& attributes) override
    {
        return read("drop", attributes);
    }
    TestChartColorSpace chartColorSpace() const override { return colorSpace; }
    void setSessionFile(const QString& filePath) override { sessionFile = filePath; }
};

class FakePrintQA : public PrintQARecord
{
public:
    int wedge = 3;
    QString reference = "/data/refs/ref.mxf";
    int controlWedge() const override { return wedge; }
    void setControlWedge(int value) override { wedge = value; }
    // Only wedge 3 has a name. Other numbers give an empty string, and the reverse lookup gives 0
    // for other names.
    QString controlWedgeName(int value) const override { return value == 3 ? "Wedge 3" : QString(); }
    int controlWedgeForName(const QString& name) const override { return name == "Wedge 3" ? 3 : 0; }
    QString referenceFilePath() const override { return reference; }
    void setReferenceFilePath(const QString& path) override { reference = path; }
};
