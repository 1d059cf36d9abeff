#pragma once

#include "assets/BaseAssetView.h"

#include <QFileInfo>
#include <QList>
#include <QMap>

class AssetTreeView;

// The asset pane: a two-level tree of the workspace files that suit the
// current workflow type, one group per kind of asset in a fixed order per
// type. A rebuild lists every folder again and reopens the groups the user
// left expanded (remembered per workflow type, group and colour space); a
// refresh only collapses every group and opens those of the given steps.
class AssetView : public BaseAssetView
{
    Q_OBJECT
public:
    explicit AssetView(QWidget* parent = nullptr);
    ~AssetView() override;

    void setAssetsModel(AssetsModel* model) override;
    AssetTreeView* assetTreeView() const;

    // The row of the group that carries the step in the tree of the type.
    static int rowOfStep(eWorkflowType type, eWorkflowStep step);

public slots:
    void onAssetSelected(const QModelIndex& index);
    void onNodeExpanded(const QModelIndex& index);
    void onRefreshAssetView(eWorkflowType workflowType, eWorkflowStep step);
    void onRefreshAssetView(eWorkflowType workflowType, const QList<eWorkflowStep>& stepList);
    void onRebuildAssetView(eWorkflowType workflowType);

private:
    struct Group;

    QList<Group> groupsOf(eWorkflowType type) const;
    void buildTree(const QList<Group>& groups, eWorkflowType type);
    void appendProfiles(QStandardItem* group, const QList<int>& kinds, bool onlyOwnInSystemFolder) const;
    QMap<QString, QFileInfo> collectProfiles(const QList<int>& kinds, bool onlyOwnInSystemFolder) const;
    QList<eWorkflowStep> expandedSteps(eWorkflowType type) const;
    // The step under which the group of that title is remembered; 0 for none.
    static int recordedStep(eWorkflowType type, const QString& title);
};
