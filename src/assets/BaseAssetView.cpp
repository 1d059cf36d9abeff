#include "assets/BaseAssetView.h"

#include "assets/AssetResources.h"
#include "assets/BaseAssetTreeView.h"
#include "assets/CorvaneStandardItem.h"

#include <QStandardItemModel>

BaseAssetView::BaseAssetView(QWidget* parent, BaseAssetTreeView* treeView)
    : QWidget(parent), m_treeView(treeView), m_itemModel(new QStandardItemModel)
{
    initAssetResources();
    setObjectName(QStringLiteral("_assetView"));
}

// The main window moves the tree into its own layout; a tree that was never
// placed anywhere belongs to the container.
BaseAssetView::~BaseAssetView()
{
    if (!m_treeView->parent()) {
        delete m_treeView;
    }
    delete m_itemModel;
}

void BaseAssetView::clearSelection()
{
    m_treeView->clearSelection();
}

QStandardItem* BaseAssetView::rootItem()
{
    QStandardItem* root = m_itemModel->invisibleRootItem();
    root->appendRow(new CorvaneStandardItem(QString(), false));
    return root;
}
