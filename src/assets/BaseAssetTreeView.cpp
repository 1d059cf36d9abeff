/*
 * Gives an asset tree its own drags, multi-selection of measurements, shortcuts and file actions.
 * m_selectedFiles links them: onFileSelected fills it, planDrag may narrow it to the dragged row,
 * dragData and the file actions read it, and endDrag clears it. A drag runs from the position
 * noted in mousePressEvent through mouseMoveEvent and planDrag to endDrag. A rename spans
 * onRenameFile and onUpdateFileName, joined by m_renaming, m_renameIndex and m_renamePath. Folders
 * are joined to names by plain concatenation, so they must end with '/'.
 */
#include "assets/BaseAssetTreeView.h"

#include "assets/AssetType.h"
#include "assets/AssetsModel.h"
#include "assets/BaseAssetView.h"
#include "assets/WorkspaceFileKinds.h"
#include "assets/WorkspaceUtilities.h"
#include "engine/QuarzelSDKWrapper.h"
#include "os/ShellOpener.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QDrag>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QUrl>

using WU = WorkspaceUtilities;

namespace {
int currentColorSpace()
{
    return WorkflowModel::colorSpace();
}

eWorkflowType currentType()
{
    return WorkflowModel::workflowType();
}

bool isMeasurementName(const QString& name)
{
    return hasExtension(name, measurementExtension());
}

// Sorts a profile by the number the SDK wrapper reports. The two lowest bits are tested first, so
// 17 (16 + 1) counts as a display profile although it also lies between 4 and 128. 64 gives a
// printer profile and 256 a device link. Values such as 0 or 512 give -1, a kind that planDrag
// does not announce.
int deviceLinkDragKind(const QString& path)
{
    const int kinds = QuarzelSDKWrapper::instance()->getProfileClassAndColorSpace(path);
    if (kinds & 3) {
        return DisplayProfileAsset;
    }
    if (kinds >= 4 && kinds <= 128) {
        return PrinterProfileAsset;
    }
    return kinds == 256 ? int(DeviceLinkProfileAsset) : -1;
}

// What a drag needs to know about one file ending. The folder is a plain function pointer, so the
// lambdas in the table capture nothing and get the view as an argument.
struct DragRow
{
    QString ending;
    // When set, the row is passed over while the tree has no assets model, and the search goes on
    // with the next row.
    bool needsModel;
    const char* icon;
    int assetType;
    QString (*folder)(BaseAssetTreeView&, const QString&);
};

// Built on the first call and kept until the program ends. The rows therefore hold functions
// instead of paths, so that a folder follows the workflow type and colour space at the time of the
// drag. planDrag takes the first row that matches, so order counts where a name could match two.
const QList<DragRow>& dragRows()
{
    // The ICC, ".pxf" and ".mxf" rows are resolved in planDrag, which needs
    // more than a folder and a fixed kind.
    static const QList<DragRow> rows{
        {testChartExtension(), true, ":/DragIcons/TXF-Icon-32x32.png", TestChartAsset,
         [](BaseAssetTreeView& view, const QString&) { return view.testChartFolder(); }},
        {chartMeasurementExtension(), true, ":/DragIcons/MXF-Icon-32x32.png", MeasurementAsset,
         [](BaseAssetTreeView&, const QString&) {
             return WU::measureChartMeasurementsPath(currentColorSpace());
         }},
        {chartWorkflowExtension(), true, ":/DragIcons/MXF-Icon-32x32.png", OtherAsset,
         [](BaseAssetTreeView&, const QString&) {
             return WU::measureChartWorkflowsPath(currentColorSpace());
         }},
        {referenceMeasurementExtension(), true, ":/DragIcons/MXF-Icon-32x32.png", MeasurementAsset,
         [](BaseAssetTreeView&, const QString&) {
             return WU::measureReferenceMeasurementsPath(currentColorSpace());
         }},
        {referenceWorkflowExtension(), true, ":/DragIcons/MXF-Icon-32x32.png", OtherAsset,
         [](BaseAssetTreeView&, const QString&) {
             return WU::measureReferenceWorkflowsPath(currentColorSpace());
         }},
        {linearizationResultsExtension(), true, ":/DragIcons/RXF-Icon-32x32.png", LinearizationResultsAsset,
         [](BaseAssetTreeView&, const QString&) {
             return WU::linearizationResultsPath(currentColorSpace());
         }},
        {obcExtension(), true, ":/DragIcons/OXF-Icon-32x32.png", OBCParametersAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::obcParametersPath(currentColorSpace()); }},
        {profileSettingsExtension(), true, ":/DragIcons/SXF-Icon-32x32.png", ProfileSettingsAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::profileSettingsPath(currentColorSpace()); }},
        {lightingExtension(), false, ":/DragIcons/LXF-Icon-32x32.png", LightingParametersAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::lightingParametersPath(); }},
        {printerWorkflowExtension(), false, ":/DragIcons/PWXF-Icon-32x32.png", OtherAsset,
         [](BaseAssetTreeView&, const QString&) {
             return WU::printerWorkflowsPath(currentType(), currentColorSpace());
         }},
        {deviceLinkSettingsExtension(), true, ":/DragIcons/SXF-Icon-32x32.png", DeviceLinkSettingsAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::deviceLinkProfileSettingsPath(); }},
        {displayOptionsExtension(), false, ":/DragIcons/DPXF-Icon-32x32.png", DisplayOptionsAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::displayProfileOptionsPath(); }},
        {displaySettingsExtension(), false, ":/DragIcons/DPSF-Icon-32x32.png", DisplaySettingsAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::displayProfileSettingsPath(); }},
        {displayPatchSetExtension(), false, ":/DragIcons/PXF-Icon-32x32.png", DisplayPatchSetAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::displayPatchSetsPath(); }},
        {displayMeasurementExtension(), false, ":/DragIcons/DMXF-Icon-32x32.png", DisplayMeasurementAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::displayMeasurementsPath(); }},
        {displayWorkflowExtension(), false, ":/DragIcons/DWXF-Icon-32x32.png", OtherAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::displayWorkflowsPath(); }},
        {projectorOptionsExtension(), false, ":/DragIcons/PPSF-Icon-32x32.png", DisplayOptionsAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::projectorProfileOptionsPath(); }},
        {projectorMeasurementExtension(), false, ":/DragIcons/PMXF-Icon-32x32.png", DisplayMeasurementAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::projectorMeasurementsPath(); }},
        {projectorSettingsExtension(), false, ":/DragIcons/PPSF-Icon-32x32.png", DisplaySettingsAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::projectorProfileSettingsPath(); }},
        {projectorWorkflowExtension(), false, ":/DragIcons/PJXF-Icon-32x32.png", OtherAsset,
         [](BaseAssetTreeView&, const QString&) { return WU::projectorWorkflowsPath(); }},
    };
    return rows;
}
} // namespace

BaseAssetTreeView::BaseAssetTreeView(const QString& objectName, QWidget* parent) : QTreeView(parent)
{
    setObjectName(objectName);
    setHeaderHidden(true);
    setAnimated(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFocusPolicy(Qt::WheelFocus);
    // The tree hands files out and accepts no drops. mouseMoveEvent starts the drags itself and
    // does not pass moves on to QTreeView.
    setDragDropMode(QAbstractItemView::DragOnly);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Single selection is the resting state. keyPressEvent switches to extended selection for
    // measurements, and mousePressEvent or endDrag switches back.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The subclasses run their own override again at the end of their
    // construction; this makes sure the file actions exist in any case.
    createActions();
}

BaseAssetTreeView::~BaseAssetTreeView() = default;

// May be given a null model: drags of kinds that need it then do not start, and announceFileChange
// does nothing.
void BaseAssetTreeView::setAssetsModel(AssetsModel* model, BaseAssetView* container)
{
    m_assetsModel = model;
    m_container = container;
}

void BaseAssetTreeView::createActions()
{
    // Keeps a second call, such as the one from a subclass, from making the actions and their
    // connections twice.
    if (m_deleteAction) {
        return;
    }
    m_deleteAction = new QAction(tr("Delete File"), this);
    m_deleteAction->setShortcut(QKeySequence::Delete);
    connect(m_deleteAction, &QAction::triggered, this, &BaseAssetTreeView::onDeleteFile);
    m_renameAction = new QAction(tr("Rename File"), this);
    m_renameAction->setShortcut(QKeySequence(Qt::Key_F2));
    connect(m_renameAction, &QAction::triggered, this, &BaseAssetTreeView::onRenameFile);
    m_openFolderAction = new QAction(tr("Open Containing Folder"), this);
    m_openFolderAction->setShortcut(QKeySequence(tr("Alt+F")));
    connect(m_openFolderAction, &QAction::triggered, this, &BaseAssetTreeView::onShowInFinder);
}

// Reached by Alt+W in keyPressEvent. The base tree has no workflow action, so the key is used up
// without effect.
void BaseAssetTreeView::triggerWorkflowAction() {}

// Called from keyReleaseEvent for keys released with Alt held. It does nothing here.
void BaseAssetTreeView::handleShortcut(eWorkflowType, QKeyEvent*) {}

// The file actions build their paths as this folder plus the name. A tree whose files can be
// renamed or deleted has to return the real folder, ending with '/'.
QString BaseAssetTreeView::assetFolderOf(const QString&)
{
    return QString();
}

// The actions must exist by now, which the constructor ensures. The menu only shows them and does
// not own them, so it can be destroyed after use.
void BaseAssetTreeView::appendFileActions(QMenu& menu) const
{
    menu.addAction(m_deleteAction);
    menu.addAction(m_renameAction);
    menu.addAction(m_openFolderAction);
}

// Picks the folder by workflow type, because the same ending is used in several folders. For
// optimization the file is looked up by name, and the result may be empty, in which case planDrag
// refuses the drag. The other types use the current colour space.
QString BaseAssetTreeView::patchSetFolder(const QString& fileName)
{
    switch (currentType()) {
    case eWorkflowType::PrinterProfileOptimization:
        return WU::colorSpaceFolderOfFile(fileName, eWorkflowType::PrinterProfileOptimization,
                                          eWorkflowStep::PatchSet);
    case eWorkflowType::PrinterProfileLinearization:
        return WU::linearizationPatchSetsPath(currentColorSpace());
    case eWorkflowType::PrinterQA:
        // Print QA works with control wedges, which are its patch sets.
        return WU::controlPatchesPath(currentColorSpace());
    default:
        return WU::patchSetsPath(currentColorSpace());
    }
}

QString BaseAssetTreeView::testChartFolder()
{
    switch (currentType()) {
    case eWorkflowType::PrinterProfileOptimization:
        return WU::optimizationTestChartsPath(currentColorSpace());
    case eWorkflowType::PrinterProfileLinearization:
        return WU::linearizationTestChartsPath(currentColorSpace());
    case eWorkflowType::PrinterQA:
        return WU::wedgeLayoutsPath(currentColorSpace());
    default:
        return WU::testChartsPath(currentColorSpace());
    }
}

// Finds the folder of a measurement by workflow type. Print QA and linearization are fixed to
// CMYK, data analysis looks the file up by name, and both display and projector QA share one
// reference folder.
QString BaseAssetTreeView::measurementFolder(const QString& fileName)
{
    const int colorSpace = currentColorSpace();
    switch (currentType()) {
    case eWorkflowType::PrinterQA:
        // References are checked first, so a name present in both folders resolves to the
        // reference. Without a model the name is taken for a normal QA measurement.
        if (m_assetsModel && m_assetsModel->referenceMeasurementFiles().contains(fileName)) {
            return WU::referenceMeasurementsPath(ColorSpaceCMYK);
        }
        return WU::qaMeasurementsPath(ColorSpaceCMYK);
    case eWorkflowType::PrinterProfileLinearization:
        return WU::linearizationMeasurementsPath(ColorSpaceCMYK);
    case eWorkflowType::DataAnalysis:
        return WU::colorSpaceFolderOfFile(fileName, eWorkflowType::DataAnalysis, eWorkflowStep::Measurement);
    case eWorkflowType::PrinterProfileOptimization:
        return WU::optimizationMeasurementsPath(colorSpace);
    case eWorkflowType::DisplayQA:
    case eWorkflowType::ProjectorQA:
        return WU::displayQAReferenceMeasurementsPath();
    default:
        return WU::measurementsPath(colorSpace);
    }
}

// Rebuilds the list that drags and file actions work on. Only measurements can be handled as a
// group; another kind of file always stands alone, even if more rows are selected.
void BaseAssetTreeView::onFileSelected(const QModelIndex& index)
{
    m_selectedFiles.clear();
    const QString name = index.data(Qt::DisplayRole).toString();
    if (!isMeasurementName(name)) {
        m_selectedFiles.append(name);
        return;
    }
    // Other kinds in the selection are dropped. With two measurements and a test chart selected, a
    // click on a measurement leaves the two measurements.
    for (const QModelIndex& selected : selectedIndexes()) {
        const QString selectedName = selected.data(Qt::DisplayRole).toString();
        if (isMeasurementName(selectedName)) {
            m_selectedFiles.append(selectedName);
        }
    }
    // The selection may not hold a measurement at this point, so the clicked name itself is used.
    if (m_selectedFiles.isEmpty()) {
        m_selectedFiles.append(name);
    }
}

// Decides whether the named row can be dragged and with which folder, icon and kind. It also acts:
// when the drag starts, m_selectedFiles holds exactly the names to drag and sgAssetDragged may
// already have gone out. Call it once per drag and before dragData. A plan returned early leaves
// starts unset and the state as it was.
BaseAssetTreeView::DragPlan BaseAssetTreeView::planDrag(const QString& name)
{
    DragPlan plan;
    if (name.isEmpty()) {
        return plan;
    }
    const bool hasModel = m_assetsModel != nullptr;
    if (isIccProfileFileName(name)) {
        if (!hasModel) {
            return plan;
        }
        plan.icon = QStringLiteral(":/DragIcons/ICC_Profile-Icon-32x32.png");
        plan.folder = m_assetsModel->profileFolderOf(name);
        // Only a device link workflow tells profile classes apart, so the profile is opened
        // through the SDK just in that case.
        plan.assetType = currentType() == eWorkflowType::DeviceLinkProfile
                             ? deviceLinkDragKind(plan.folder + name)
                             : int(OtherAsset);
    } else if (hasExtension(name, patchSetExtension())) {
        if (!hasModel) {
            return plan;
        }
        plan.folder = patchSetFolder(name);
        if (plan.folder.isEmpty()) {
            return plan;
        }
        plan.icon = QStringLiteral(":/DragIcons/PXF-Icon-32x32.png");
        plan.assetType = PatchSetAsset;
    } else if (isMeasurementName(name)) {
        if (!hasModel) {
            return plan;
        }
        plan.folder = measurementFolder(name);
        // Data analysis finds the file by name, and an empty folder means it was not found. There
        // would be no valid path to drag, so the drag is refused.
        if (plan.folder.isEmpty() && currentType() == eWorkflowType::DataAnalysis) {
            return plan;
        }
        const bool printQA = currentType() == eWorkflowType::PrinterQA;
        const bool reference = printQA && m_assetsModel->referenceMeasurementFiles().contains(name);
        plan.assetType = reference ? int(ReferenceMeasurementAsset) : int(MeasurementAsset);
        plan.icon = QStringLiteral(":/DragIcons/MXF-Icon-32x32.png");
        // An empty icon tells mouseMoveEvent to draw the counted one. With three measurements
        // selected all three are dragged, but print QA takes one at a time, so the list shrinks to
        // the row under the press.
        if (m_selectedFiles.size() > 1 && !printQA) {
            plan.icon.clear();
        } else {
            m_selectedFiles = QStringList{name};
        }
        plan.starts = true;
        if (plan.assetType >= 0) {
            emit sgAssetDragged(plan.assetType);
        }
        return plan;
    } else {
        const DragRow* match = nullptr;
        for (const DragRow& row : dragRows()) {
            if (hasExtension(name, row.ending) && (!row.needsModel || hasModel)) {
                match = &row;
                break;
            }
        }
        if (!match) {
            return plan;
        }
        plan.icon = QLatin1String(match->icon);
        plan.folder = match->folder(*this, name);
        plan.assetType = match->assetType;
    }
    plan.starts = true;
    m_selectedFiles = QStringList{name};
    // A negative kind, as from deviceLinkDragKind, still lets the file be dragged, but listeners
    // are not told of a kind.
    if (plan.assetType >= 0) {
        emit sgAssetDragged(plan.assetType);
    }
    return plan;
}

// Uses one folder for all names, so the caller passes the folder planned for the dragged row. The
// caller takes over the returned object, which mouseMoveEvent hands to QDrag.
QMimeData* BaseAssetTreeView::dragData(const QString& folder) const
{
    QList<QUrl> urls;
    for (const QString& name : m_selectedFiles) {
        urls.append(QUrl::fromLocalFile(folder + name));
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

QPixmap BaseAssetTreeView::countedDragIcon(int count) const
{
    QPixmap icon(QStringLiteral(":/DragIcons/MXF-Icon-48x48.png"));
    // QPainter cannot paint on a null pixmap, so a missing icon is replaced by an empty one of the
    // same size and the number still shows.
    if (icon.isNull()) {
        icon = QPixmap(48, 48);
        icon.fill(Qt::transparent);
    }
    // From 10 on the count has two digits and gets another badge: 9 uses the first kind, 10 the
    // second.
    const QPixmap badge(count >= 10 ? QStringLiteral(":/DragIcons/Drag-Badge-3-26x36.png")
                                    : QStringLiteral(":/DragIcons/Drag-Badge-1-2-26x26.png"));
    QPainter painter(&icon);
    // A missing badge still gets a 26 by 26 area. Placed at (12, 15), it ends at (37, 40) and so
    // stays within the 48 by 48 icon.
    const QRect badgeRect(QPoint(12, 15), badge.isNull() ? QSize(26, 26) : badge.size());
    painter.drawPixmap(badgeRect.topLeft(), badge);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("MS Shell Dlg 2"), 8, QFont::Normal);
    painter.setFont(font);
    painter.drawText(badgeRect, Qt::AlignCenter, QStringLiteral("%1").arg(count));
    return icon;
}

// Puts the tree back to its resting state after a drag, whether dropped or cancelled.
// m_dragFinished stays set until the next left release.
void BaseAssetTreeView::endDrag()
{
    m_dragFinished = true;
    emit sgAssetReleased();
    m_selectedFiles.clear();
    m_shiftHeld = false;
    m_controlHeld = false;
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void BaseAssetTreeView::mouseMoveEvent(QMouseEvent* event)
{
    // A move event reports the held buttons in buttons(), not in button(). The distance test keeps
    // a shaky click from becoming a drag: from (10, 10) to (13, 14) is 3 + 4 = 7, below Qt's usual
    // 10.
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->pos() - m_pressPosition).manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    // The row is the one under the press, since the pointer may have reached a neighbouring row
    // before the drag begins.
    const QString name = indexAt(m_pressPosition).data(Qt::DisplayRole).toString();
    const DragPlan plan = planDrag(name);
    if (!plan.starts) {
        return;
    }
    auto* drag = new QDrag(this);
    // Reads m_selectedFiles, which planDrag has just set. The drag takes ownership of the data.
    drag->setMimeData(dragData(plan.folder));
    drag->setPixmap(plan.icon.isEmpty() ? countedDragIcon(m_selectedFiles.size()) : QPixmap(plan.icon));
    // Returns only when the drag is over, so endDrag must come after it. The result is only
    // logged, as a cancelled drag needs the same reset.
    const Qt::DropAction result = drag->exec(Qt::CopyAction);
    qDebug() << (result == Qt::IgnoreAction ? "IgnoreAction" : "NOT IgnoreAction");
    endDrag();
}

bool BaseAssetTreeView::isMeasurementAtPress() const
{
    return isMeasurementName(indexAt(m_pressPosition).data(Qt::DisplayRole).toString());
}

void BaseAssetTreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPosition = event->pos();
        // Has to happen before QTreeView handles the press, so that a plain click after a
        // multi-selection selects one row again. A held Shift or Control keeps extended selection.
        if (selectionMode() == QAbstractItemView::ExtendedSelection && !m_shiftHeld && !m_controlHeld) {
            setSelectionMode(QAbstractItemView::SingleSelection);
        }
    }
    QTreeView::mousePressEvent(event);
}

void BaseAssetTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    // endDrag has already sent sgAssetReleased, so its listeners can get it twice for one drag and
    // must cope with that.
    if (event->button() == Qt::LeftButton && m_dragFinished) {
        emit sgAssetReleased();
        m_dragFinished = false;
        m_shiftHeld = false;
        m_controlHeld = false;
    }
    QTreeView::mouseReleaseEvent(event);
}

// Handles the keys of the file actions by triggering them directly. The order matters: an open
// rename takes precedence over everything, so that Delete or Backspace cannot remove a file while
// its name is being edited.
void BaseAssetTreeView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Keys that reach the tree during a rename are swallowed, except Return and Enter, which
    // finish it.
    if (m_renaming) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onUpdateFileName();
        }
        return;
    }
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        m_deleteAction->trigger();
        return;
    }
    if (key == Qt::Key_F2) {
        m_renameAction->trigger();
        return;
    }
    // Compares for Alt alone, so Alt with Shift or Control falls through to the tests below. Other
    // keys with Alt end here and never reach QTreeView.
    if (event->modifiers() == Qt::AltModifier) {
        if (key == Qt::Key_W) {
            triggerWorkflowAction();
        } else if (key == Qt::Key_N) {
            m_renameAction->trigger();
        } else if (key == Qt::Key_F) {
            m_openFolderAction->trigger();
        }
        return;
    }
    // Multi-selection is offered only if the last left press was on a measurement, because other
    // kinds are dragged singly.
    if ((key == Qt::Key_Shift || key == Qt::Key_Control) && isMeasurementAtPress()) {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
        (key == Qt::Key_Shift ? m_shiftHeld : m_controlHeld) = true;
        return;
    }
    QTreeView::keyPressEvent(event);
}

void BaseAssetTreeView::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    // With two or more files selected the flag stays set after the key is let go. The next press
    // then does not fall back to single selection, and the group can be dragged without holding
    // the key. endDrag clears the flag.
    if ((key == Qt::Key_Shift || key == Qt::Key_Control) && m_selectedFiles.size() <= 1) {
        (key == Qt::Key_Shift ? m_shiftHeld : m_controlHeld) = false;
    }
    // These shortcuts act on release, unlike those in keyPressEvent. With an Unknown workflow type
    // the event ends here.
    if (event->modifiers() == Qt::AltModifier) {
        if (currentType() == eWorkflowType::Unknown) {
            return;
        }
        handleShortcut(currentType(), event);
    }
    QWidget::keyReleaseEvent(event);
}

// The base tree shows no menu. appendFileActions supplies the shared entries for a tree that does.
void BaseAssetTreeView::contextMenuEvent(QContextMenuEvent*) {}

QWidget* BaseAssetTreeView::messageParent()
{
    return NativeMessageBox::parentFor(nullptr);
}

void BaseAssetTreeView::showWarning(const QString& text)
{
    NativeMessageBox::showNativeInformation(messageParent(), tr("Warning"), text, QMessageBox::Ok,
                                            QMessageBox::Ok);
}

// Asks the pane that lists this tree's files to read them again: the saved-workflow pane for a
// workflow tree, otherwise the asset pane.
void BaseAssetTreeView::announceFileChange()
{
    if (!m_assetsModel) {
        return;
    }
    if (m_isWorkflowTree) {
        m_assetsModel->rebuildWorkflowSelector();
    } else {
        m_assetsModel->rebuildAssetView();
    }
}

// First half of a rename: opens an editor in the selected row and returns. onUpdateFileName does
// the rest. Exactly one file must be selected.
void BaseAssetTreeView::onRenameFile()
{
    if (m_selectedFiles.size() != 1) {
        return;
    }
    const QString name = m_selectedFiles.first();
    // The path is noted before editing, because the row no longer tells the old name once its text
    // has changed.
    m_renamePath = assetFolderOf(name) + name;
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty()) {
        return;
    }
    m_renameIndex = indexes.first();
    openPersistentEditor(m_renameIndex);
    if (QWidget* editor = indexWidget(m_renameIndex)) {
        editor->setFocus(Qt::ActiveWindowFocusReason);
    }
    m_renaming = true;
}

// Renames the text file beside a measurement. The suffix has no dot, so cutting 3 characters off
// "run.mxf" leaves "run." and gives "run.txt". The new path must end with the old suffix, which
// onUpdateFileName ensures. The result is ignored because QFile::rename simply fails where no such
// text file exists.
void BaseAssetTreeView::renameCompanion(const QString& oldPath, const QString& newPath,
                                        const QString& oldSuffix) const
{
    const QString oldText = oldPath.left(oldPath.size() - oldSuffix.size()) + QStringLiteral("txt");
    const QString newText = newPath.left(newPath.size() - oldSuffix.size()) + QStringLiteral("txt");
    QFile::rename(oldText, newText);
}

void BaseAssetTreeView::onUpdateFileName()
{
    if (!m_renaming) {
        return;
    }
    // Cleared first, so that every return below leaves rename mode and a second call while a
    // warning is open stops at the check above.
    m_renaming = false;
    closePersistentEditor(m_renameIndex);
    const QString newName = m_renameIndex.data(Qt::DisplayRole).toString();
    if (newName.isEmpty()) {
        return;
    }
    const QFileInfo oldFile(m_renamePath);
    const QString oldName = oldFile.fileName();
    // The row already shows the new text, so a refused rename has to put the old name back to
    // match the file on disk.
    auto restoreName = [this, &oldName] {
        // The item model the tree shows is its container's.
        if (auto* items = qobject_cast<QStandardItemModel*>(model())) {
            if (QStandardItem* item = items->itemFromIndex(m_renameIndex)) {
                item->setText(oldName);
            }
        }
    };
    // A name with a separator would move the file out of its folder.
    QString message;
    if (!WU::checkFileName(newName, message)) {
        showWarning(message);
        restoreName();
        return;
    }
    QString newPath = assetFolderOf(oldName) + newName;
    // The name was not changed, so there is nothing to rename or rebuild.
    if (newPath == m_renamePath) {
        return;
    }
    if (!oldFile.exists()) {
        showWarning(tr("Unable to save %1").arg(m_selectedFiles.value(0)));
        return;
    }
    const QString oldSuffix = oldFile.suffix();
    // Keeps the file type, which the rest of the tree reads from the ending. For "a.mxf", the new
    // name "b" becomes "b.mxf" and "b.txt" becomes "b.txt.mxf", while "b.MXF" stays as typed.
    if (QFileInfo(newPath).suffix() != oldSuffix && !newPath.endsWith(oldSuffix, Qt::CaseInsensitive)) {
        newPath += QLatin1Char('.') + oldSuffix;
    }
    if (!QFile::rename(m_renamePath, newPath)) {
        showWarning(tr("Unable to rename %1").arg(oldName));
        restoreName();
        return;
    }
    if (QStringLiteral(".mxf").endsWith(oldSuffix, Qt::CaseInsensitive)) {
        renameCompanion(m_renamePath, newPath, oldSuffix);
    }
    announceFileChange();
}

// Asks about each file separately, with No as the default, and goes on to the next after a
// refusal. Names without a file on disk are skipped without a question.
void BaseAssetTreeView::onDeleteFile()
{
    if (m_selectedFiles.isEmpty()) {
        return;
    }
    // Works on a copy, because the dialogs and rebuild signals inside the loop can run code that
    // changes m_selectedFiles.
    const QStringList names = m_selectedFiles;
    for (const QString& name : names) {
        const QString path = assetFolderOf(name) + name;
        if (!QFileInfo::exists(path)) {
            continue;
        }
        const int answer = NativeMessageBox::showNativeQuestion(
            messageParent(), tr("Delete File"), tr("Do you really want to delete %1?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            continue;
        }
        if (!QFile::remove(path)) {
            showWarning(tr("Unable to delete %1").arg(name));
        }
        announceFileChange();
    }
    // A workflow tree announces changes only to its own pane, so the asset pane is asked to
    // rebuild here as well.
    if (m_assetsModel) {
        m_assetsModel->rebuildAssetView();
    }
}

// Moves the selected file to the chosen path, so nothing remains under the old one. QFile::rename
// does not overwrite, so a target that still exists leads to the warning.
void BaseAssetTreeView::onSaveAsFile()
{
    if (m_selectedFiles.size() != 1) {
        return;
    }
    const QString name = m_selectedFiles.first();
    const QString path = assetFolderOf(name) + name;
    const QString chosen =
        FileChoice::saveFile(this, tr("Save As"), path, QStringLiteral("*.%1").arg(QFileInfo(name).suffix()));
    // An empty path means the dialog was cancelled, and the file's own path leaves nothing to do.
    if (chosen.isEmpty() || chosen == path) {
        return;
    }
    if (QFileInfo::exists(path) && QFile::rename(path, chosen)) {
        announceFileChange();
        return;
    }
    showWarning(tr("Unable to save %1").arg(name));
}

void BaseAssetTreeView::onShowInFinder()
{
    if (m_selectedFiles.isEmpty()) {
        return;
    }
    QString folder = assetFolderOf(m_selectedFiles.first());
    // Drops the '/' at the end of the folder. On an empty string chop does nothing.
    folder.chop(1);
    os::ShellOpener::openFile(QDir::toNativeSeparators(folder));
}
