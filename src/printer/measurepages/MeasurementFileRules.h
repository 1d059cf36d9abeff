#pragma once

#include "workflow/WorkflowTypes.h"

#include <QString>
#include <QStringList>

// Which measurement files the measuring page offers, where it looks for them and saves them, and
// where a chosen or dropped file goes, by workflow kind.
namespace MeasurementFileRules {

struct ImportDialog
{
    bool shown = false;
    QString folder;
    QString title;
    QString filter;
};

enum class Route
{
    Measurement,     // a CxF measurement file (.mxf, .rmxf, .cxf)
    MeasurementOnly, // a measurement-only file of the chart-measuring workflows (.cmxf)
    Cgats,           // a CGATS or tab-delimited text file (.txt)
    None
};

ImportDialog importDialog(eWorkflowType type, int colorSpace);
Route route(const QString& fileName, eWorkflowType type);
QString saveFolder(eWorkflowType type, int colorSpace);
// The file kinds a save offers before the text formats: the workflow's own measurement files, CxF.
QStringList saveFilters(eWorkflowType type);
// The title as a file name: characters not allowed in names replaced, "/" made "-".
QString proposedName(const QString& title);
// The measurement-only files belong to the two chart-measuring workflows.
bool measuresCharts(eWorkflowType type);

} // namespace MeasurementFileRules
