#pragma once

#include "workflow/WorkflowTypes.h"

#include <QPersistentModelIndex>
#include <QPoint>
#include <QStringList>
#include <QTreeView>

class AssetsModel;
class BaseAssetView;
class QAction;
class QMimeData;

// What both asset trees share: the list of selected file names that the file
// actions and the drag work on, the file actions (delete, rename, save under
// another name, open the containing folder) with their shortcuts, several
// measurement files selected together, and the drag of an asset, which
// announces the asset's kind and carries each file's full path as a URL.
class BaseAssetTreeView : public QTreeView
{
    Q_OBJECT
public:
    // What a drag of one file resolves to; no kind (-1) announces nothing.
    struct DragPlan
    {
        bool starts = false;
        QString icon;
        QString folder;
        int assetType = -1;
    };

    BaseAssetTreeView(const QString& objectName, QWidget* parent);
    ~BaseAssetTreeView() override;

    void setAssetsModel(AssetsModel* model, BaseAssetView* container);
    AssetsModel* assetsModel() const { return m_assetsModel; }
    BaseAssetView* container() const { return m_container; }
    const QStringList& selectedFiles() const { return m_selectedFiles; }

    // Resolves the drag of the named file by its ending, adjusts the selected
    // files and announces the kind; the modal drag itself is left to the caller.
    DragPlan planDrag(const QString& name);
    // One local-file URL per selected file in the folder.
    QMimeData* dragData(const QString& folder) const;

    virtual void createActions();
    virtual void triggerWorkflowAction();
    virtual void handleShortcut(eWorkflowType type, QKeyEvent* event);
    // The folder, ending with '/', in which the named file lies.
    virtual QString assetFolderOf(const QString& fileName);

    QString patchSetFolder(const QString& fileName);
    QString testChartFolder();
    QString measurementFolder(const QString& fileName);

public slots:
    void onFileSelected(const QModelIndex& index);
    void onUpdateFileName();

signals:
    void sgAssetDragged(int type);
    void sgAssetReleased();
    void sgAnimateUpdate(eWorkflowStep step);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Tells the asset model that a file of this tree changed.
    void announceFileChange();
    void appendFileActions(QMenu& menu) const;
    static QWidget* messageParent();

    AssetsModel* m_assetsModel = nullptr;
    BaseAssetView* m_container = nullptr;
    QStringList m_selectedFiles;
    bool m_isWorkflowTree = false;

private slots:
    void onShowInFinder();
    void onDeleteFile();
    void onRenameFile();
    void onSaveAsFile();

private:
    bool isMeasurementAtPress() const;
    void endDrag();
    QPixmap countedDragIcon(int count) const;
    void renameCompanion(const QString& oldPath, const QString& newPath, const QString& oldSuffix) const;
    static void showWarning(const QString& text);

    QPersistentModelIndex m_renameIndex;
    QPoint m_pressPosition;
    QAction* m_deleteAction = nullptr;
    QAction* m_renameAction = nullptr;
    QAction* m_openFolderAction = nullptr;
    QString m_renamePath;
    bool m_dragFinished = false;
    bool m_shiftHeld = false;
    bool m_controlHeld = false;
    bool m_renaming = false;
};
