#pragma once

#include "assets/BaseAssetTreeView.h"

// The tree of the saved-workflow pane. Each saved-workflow row carries its
// workflow type and chart colour space, from which the file's folder is
// found; loading emits the full path for the workflow model to open.
class WorkflowAssetTreeView : public BaseAssetTreeView
{
    Q_OBJECT
public:
    explicit WorkflowAssetTreeView(QWidget* parent = nullptr);
    ~WorkflowAssetTreeView() override;

    void createActions() override;
    void triggerWorkflowAction() override;
    QString assetFolderOf(const QString& fileName) override;

    QAction* selectWorkflowAction() const { return m_selectWorkflowAction; }

    // The folder of a saved workflow of that type and colour space, and the
    // step the load announces; empty and Unknown for rows that hold none.
    static QString workflowFolder(int type, int colorSpace, eWorkflowStep* announced = nullptr);

public slots:
    void onLoadWorkflow();

signals:
    void sgLoadWorkFlow(const QString& path);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void applyScrollBarStyle();

    QAction* m_selectWorkflowAction = nullptr;
};
