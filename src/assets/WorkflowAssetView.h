#pragma once

#include "assets/BaseAssetView.h"

class QIcon;
class WorkflowAssetTreeView;

// The saved-workflow pane: the saved workflows grouped by workflow family
// and, for printers, by kind and colour space. A left press on a row loads it.
class WorkflowAssetView : public BaseAssetView
{
    Q_OBJECT
public:
    explicit WorkflowAssetView(QWidget* parent = nullptr);
    ~WorkflowAssetView() override;

    void setAssetsModel(AssetsModel* model) override;
    WorkflowAssetTreeView* workflowTreeView() const;

public slots:
    void onWorkFlowSelected(const QModelIndex& index);
    void onRebuildWorkflowSelector(bool show);

signals:
    void sgLoadWorkFlow(const QString& path);

private:
    QStandardItem* addGroup(QStandardItem* root, const QString& title, bool afterSpacer);
    void addWorkflows(QStandardItem* group, const QStringList& files, const QIcon& icon, eWorkflowType type,
                      int colorSpace);
    void addDisplayProfilingGroup(QStandardItem* root);
    void addProjectorProfilingGroup(QStandardItem* root);
    void addRgbPrinterGroup(QStandardItem* root);
    void addCmykPrinterGroup(QStandardItem* root);
    void addPrinterQualityGroup(QStandardItem* root);
    void addDeviceLinkGroup(QStandardItem* root);
    void addMeasureChartWorkflows(QStandardItem* group, int colorSpace);
    void addMeasureReferenceWorkflows(QStandardItem* group, int colorSpace);

    bool m_groupAdded = false;
};
