#pragma once

#include "workflow/WorkflowTypes.h"

#include <QWidget>

class AssetsModel;
class BaseAssetTreeView;
class QStandardItem;
class QStandardItemModel;

// The container of an asset tree: it keeps the tree view, the item model the
// tree shows (owned) and the asset model (not owned).
class BaseAssetView : public QWidget
{
    Q_OBJECT
public:
    BaseAssetView(QWidget* parent, BaseAssetTreeView* treeView);
    ~BaseAssetView() override;

    virtual void setAssetsModel(AssetsModel* model) = 0;

    BaseAssetTreeView* treeView() const { return m_treeView; }
    QStandardItemModel* itemModel() const { return m_itemModel; }
    AssetsModel* assetsModel() const { return m_assetsModel; }

    void clearSelection();
    // Appends the blank, disabled spacer row and returns the invisible root.
    QStandardItem* rootItem();

signals:
    void sgAnimateUpdate(eWorkflowStep step);
    void sgSetWidth(int width);

protected:
    BaseAssetTreeView* m_treeView;
    AssetsModel* m_assetsModel = nullptr;
    QStandardItemModel* m_itemModel;
};
