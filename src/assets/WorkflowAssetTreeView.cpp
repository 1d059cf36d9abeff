/*
 * Adds the loading of workflows to the base asset tree. The context menu or
 * triggerWorkflowAction() fires the select action, which runs onLoadWorkflow(); that reads type
 * and colour space from the current item's roles, has workflowFolder() turn them into a folder and
 * a step, and emits the step and then the full file path. The file name comes from m_selectedFiles
 * but the type from the current item, so both have to describe the same row.
 */
#include "assets/WorkflowAssetTreeView.h"

#include "assets/CorvaneStandardItem.h"
#include "assets/WorkspaceFileKinds.h"
#include "assets/WorkspaceUtilities.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>

using WU = WorkspaceUtilities;

WorkflowAssetTreeView::WorkflowAssetTreeView(QWidget* parent)
    : BaseAssetTreeView(QStringLiteral("workflowAssetTreeView"), parent)
{
    createActions();
    m_isWorkflowTree = true;
    applyScrollBarStyle();
}

WorkflowAssetTreeView::~WorkflowAssetTreeView() = default;

void WorkflowAssetTreeView::createActions()
{
    // Repeated calls keep the one action and its single connection.
    if (!m_selectWorkflowAction) {
        m_selectWorkflowAction = new QAction(tr("Select as workflow"), this);
        m_selectWorkflowAction->setShortcut(QKeySequence(tr("Alt+W")));
        connect(m_selectWorkflowAction, &QAction::triggered, this, &WorkflowAssetTreeView::onLoadWorkflow);
    }
    BaseAssetTreeView::createActions();
}

void WorkflowAssetTreeView::triggerWorkflowAction()
{
    m_selectWorkflowAction->trigger();
}

// The pane is narrow, so its scroll bar is drawn thin.
void WorkflowAssetTreeView::applyScrollBarStyle()
{
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical { width: 10px; }"));
}

// Gives two answers, the folder as the result and the step through announced, which may be null.
// An unhandled type leaves the step Unknown and the folder empty. onLoadWorkflow() tells the cases
// apart: Unknown ends silently, while an empty folder with a known step shows a message. Type 20,
// for example, gives SelectSourceProfile and the device link folder.
QString WorkflowAssetTreeView::workflowFolder(int type, int colorSpace, eWorkflowStep* announced)
{
    auto announce = [announced](eWorkflowStep step) {
        if (announced) {
            *announced = step;
        }
    };
    announce(eWorkflowStep::Unknown);
    switch (type) {
    case 1:
        announce(eWorkflowStep::IccDisplayProfile);
        return WU::displayWorkflowsPath();
    case 2:
        announce(eWorkflowStep::IccProjectorProfile);
        return WU::projectorWorkflowsPath();
    case 6:
    case 7:
    case 8:
    case 9:
        announce(eWorkflowStep::IccProfile);
        return WU::printerWorkflowsPath(toWorkflowType(type), colorSpace);
    case 13:
        announce(eWorkflowStep::PrinterQAReference);
        return WU::printerQAWorkflowsPath(colorSpace);
    case 18:
        announce(eWorkflowStep::DefineChart);
        return WU::measureChartWorkflowsPath(colorSpace);
    case 19:
        announce(eWorkflowStep::DefineChart);
        return WU::measureReferenceWorkflowsPath(colorSpace);
    case 20:
        announce(eWorkflowStep::SelectSourceProfile);
        return WU::deviceLinkProfilingWorkflowsPath();
    default:
        return QString();
    }
}

// The argument is ignored in favour of the current item; one without the roles reads as type 0 and
// yields an empty folder.
QString WorkflowAssetTreeView::assetFolderOf(const QString&)
{
    const QModelIndex index = currentIndex();
    return workflowFolder(index.data(CorvaneStandardItem::WorkflowTypeRole).toInt(),
                          index.data(CorvaneStandardItem::ColorSpaceRole).toInt());
}

void WorkflowAssetTreeView::onLoadWorkflow()
{
    if (m_selectedFiles.isEmpty()) {
        return;
    }
    const QModelIndex index = currentIndex();
    const int type = index.data(CorvaneStandardItem::WorkflowTypeRole).toInt();
    const int colorSpace = index.data(CorvaneStandardItem::ColorSpaceRole).toInt();
    eWorkflowStep step = eWorkflowStep::Unknown;
    // Emitted ahead of the step from workflowFolder(), so listeners get Measurement first and then
    // that step.
    if (type == toInt(eWorkflowType::PrinterQA)) {
        emit sgAnimateUpdate(eWorkflowStep::Measurement);
    }
    const QString folder = workflowFolder(type, colorSpace, &step);
    if (step == eWorkflowStep::Unknown) {
        return;
    }
    if (folder.isEmpty()) {
        NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(this), Customization::instance()->applicationName(),
            tr("Cannot load the selected workflow file: %1").arg(m_selectedFiles.first()), QMessageBox::Ok,
            QMessageBox::Ok);
        return;
    }
    emit sgAnimateUpdate(step);
    // Folder and name are joined directly, so the folder has to end with a separator. Further
    // selected files are ignored.
    emit sgLoadWorkFlow(folder + m_selectedFiles.first());
}

void WorkflowAssetTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    const QString name = currentIndex().data(Qt::DisplayRole).toString();
    if (!hasExtension(name, printerWorkflowExtension()) && !hasExtension(name, displayWorkflowExtension()) &&
        !hasExtension(name, projectorWorkflowExtension())) {
        return;
    }
    // Set before the menu opens, since onLoadWorkflow() takes its file name from here while exec()
    // is still running.
    m_selectedFiles = QStringList{name};
    QMenu menu;
    menu.addAction(m_selectWorkflowAction);
    appendFileActions(menu);
    menu.exec(event->globalPos());
}
