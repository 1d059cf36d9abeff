#pragma once

#include "workflow/WorkflowTypes.h"

#include "widgets/KcGlossyButton.h"

#include <QStringList>

// A step of the step bar: a square button that knows the step it opens and
// routes files dropped on it, first by the current workflow kind, then by its
// step and the file's extension. It loads nothing itself; the main window
// connects its signals to the pages behind the steps.
class WorkflowButton : public KcGlossyButton
{
    Q_OBJECT
public:
    explicit WorkflowButton(QWidget* parent = nullptr);

    void setWorkflowStep(eWorkflowStep step) { m_step = step; }
    eWorkflowStep workflowStep() const { return m_step; }

    void dropEvent(QDropEvent* event) override;

signals:
    void sgPatchSetDropped(const QString& path);
    void sgTestChartDropped(const QString& path);
    void sgMeasurementDropped(const QString& path);
    void sgDataA_Dropped(const QString& path);
    void sgDataB_Dropped(const QString& path);
    void sgMeasurementsDropped(const QStringList& paths);
    void sgLinearizationResultsDropped(const QString& path);
    void sgProfileSettingsDropped(const QString& path);
    void sgLightingParametersDropped(const QString& path);
    void sgIccProfileDropped(const QString& path);
    void sgDeviceLinkProfileSettingsDropped(const QString& path);
    void sgSourceProfileDropped(const QString& path);
    void sgDestinationProfileDropped(const QString& path);
    void sgDefineChartDropped(const QString& path);
    void sgDisplayProfileOptionsDropped(const QString& path);
    void sgDisplayProfileSettingsDropped(const QString& path);
    void sgDisplayMeasurementsDropped(const QString& path);
    void sgWorkflowDropped(const QString& path);
    void sgAnimateUpdate(eWorkflowStep step);
    void sgRebuildAssetView(eWorkflowType type);
    void sgDropShowUpdate(WorkflowButton* button);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    bool routeWorkflowFile(const QString& path, bool singleFile);
    // Emits the step's signals for the file; true when a file kind matched.
    bool routeByStep(const QString& path, const QStringList& allPaths);

    eWorkflowStep m_step = eWorkflowStep::Unknown;
};
