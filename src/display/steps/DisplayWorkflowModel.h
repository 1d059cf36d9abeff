#pragma once

#include "workflow/WorkflowFileModels.h"

#include <QObject>

class DisplayMeasurementInfo;
class DisplayProfileOptionsInfo;

// The workflow files of the display and projector profiles (".dwxf", ".pjxf"): a display
// measurement document whose parameters also carry the workflow's attribute map, so that opening
// it brings back the display options, the measurements taken so far and the workflow's step.
class DisplayWorkflowModel : public QObject, public DisplayWorkflowFiles
{
    Q_OBJECT

public:
    DisplayWorkflowModel(DisplayProfileOptionsInfo* options, DisplayMeasurementInfo* measurements);

    bool save(const QString& filePath, const WorkflowAttributes& attributes);
    // Fills the records and the attribute map; on failure nothing is announced and the records keep
    // what they held.
    bool load(const QString& filePath, WorkflowAttributes& attributes);

    bool saveWorkflow(const QString& filePath, const WorkflowAttributes& attributes) override;
    bool loadWorkflow(const QString& filePath, WorkflowAttributes& attributes) override;

signals:
    void sgUpdateIndependentTitleString(QString title);
    void sgWorkflowDropped();

private:
    DisplayProfileOptionsInfo* m_options;
    DisplayMeasurementInfo* m_measurements;
};
