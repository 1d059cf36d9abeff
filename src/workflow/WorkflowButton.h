#pragma once

#include "workflow/WorkflowTypes.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTimer>

// A step of the step bar: a square button that knows the step it opens and
// routes files dropped on it, first by the current workflow kind, then by its
// step and the file's extension. It loads nothing itself; the main window
// connects its signals to the pages behind the steps.
class WorkflowButton : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(bool useCheck READ useCheck WRITE setUseCheck)
    Q_PROPERTY(bool isGreen READ isGreen WRITE setGreen)
public:
    explicit WorkflowButton(QWidget* parent = nullptr);

    void setWorkflowStep(eWorkflowStep step) { m_step = step; }
    eWorkflowStep workflowStep() const { return m_step; }

    bool useCheck() const { return m_useCheck; }
    void setUseCheck(bool useCheck);
    bool isGreen() const { return m_isGreen; }
    void setGreen(bool green);
    bool stateFlag() const { return m_stateFlag; }
    void setStateFlag(bool on);

    // Turns the update wheel in 100 ms ticks until the duration has passed.
    void startUpdateWheel(int durationMs);
    bool isUpdateWheelRunning() const { return m_wheelTimer.isActive(); }
    int updateWheelDuration() const { return m_wheelDuration; }

    QSize sizeHint() const override { return {90, 90}; }

    void dropEvent(QDropEvent* event) override;

public slots:
    void onUpdateMetaInfo(const QString& metaInfo);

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
    void paintEvent(QPaintEvent* event) override;

private:
    bool routeWorkflowFile(const QString& path, bool singleFile);
    // Emits the step's signals for the file; true when a file kind matched.
    bool routeByStep(const QString& path, const QStringList& allPaths);
    void onWheelTick();

    eWorkflowStep m_step = eWorkflowStep::Unknown;
    bool m_useCheck = false;
    bool m_isGreen = false;
    bool m_stateFlag = false;
    QString m_metaInfo;
    QTimer m_wheelTimer;
    int m_wheelDuration = 0;
    int m_wheelTicks = 0;
};
