/*
 * Fills the saved-workflow tree from the lists of an AssetsModel and turns a press on a row into a
 * load. A rebuild empties the item model, asks Customization which families to show, and lets one
 * adder per shown family append a heading and its rows. Each row keeps the workflow type and
 * colour space it was listed under, so the tree can find the folder again without asking the pane.
 * The adders share m_groupAdded, which tells them whether a spacer is due, so they are meant to
 * run from the rebuild.
 */
#include "assets/WorkflowAssetView.h"

#include "assets/AssetsModel.h"
#include "assets/CorvaneStandardItem.h"
#include "assets/StringsFactory.h"
#include "assets/WorkflowAssetTreeView.h"
#include "services/Customization.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QStandardItemModel>

namespace {
QIcon folderIcon()
{
    return QIcon(QStringLiteral(":/Nqg2style/LandingPage/Workflow-Folder-icon-16x16.png"));
}

QIcon printerIcon()
{
    return QIcon(QStringLiteral(":/Nqg2style/LandingPage/Printer-icon-16x16.png"));
}
} // namespace

WorkflowAssetView::WorkflowAssetView(QWidget* parent) : BaseAssetView(parent, new WorkflowAssetTreeView)
{
    // Uses pressed, not clicked, so the handler runs while the button is still down and can ask
    // which button it is.
    connect(m_treeView, &QTreeView::pressed, this, &WorkflowAssetView::onWorkFlowSelected);
}

WorkflowAssetView::~WorkflowAssetView() = default;

WorkflowAssetTreeView* WorkflowAssetView::workflowTreeView() const
{
    // The cast is unchecked. It relies on the constructor handing a WorkflowAssetTreeView to the
    // base class, so a different tree there would break each caller.
    return static_cast<WorkflowAssetTreeView*>(m_treeView);
}

void WorkflowAssetView::setAssetsModel(AssetsModel* model)
{
    m_assetsModel = model;
    m_treeView->setAssetsModel(model, this);
    // Has to come before the connect: the rebuild puts m_itemModel into the view, and Qt's
    // setModel gives the view a new selection model. A connection made earlier would hang on the
    // old one.
    onRebuildWorkflowSelector(true);
    connect(m_treeView->selectionModel(), &QItemSelectionModel::selectionChanged, m_treeView,
            &BaseAssetTreeView::onUpdateFileName);
    m_treeView->setModel(m_itemModel);
}

void WorkflowAssetView::onWorkFlowSelected(const QModelIndex& index)
{
    // Tells the tree which row was pressed before the load, because onLoadWorkflow takes no index.
    m_treeView->onFileSelected(index);
    // A right press stops here with the row selected, so opening the context menu does not load
    // the workflow. The test is for the left button alone; left held together with another button
    // does not load either.
    if (QApplication::mouseButtons() != Qt::LeftButton) {
        return;
    }
    workflowTreeView()->onLoadWorkflow();
}

// Appends a folder heading under root and returns it for the caller to fill. The spacer is a row
// of its own: two top-level groups give three rows, so a row number is not a group number.
QStandardItem* WorkflowAssetView::addGroup(QStandardItem* root, const QString& title, bool afterSpacer)
{
    if (afterSpacer) {
        root->appendRow(new CorvaneStandardItem(QString(), false));
    }
    auto* group = new CorvaneStandardItem(folderIcon(), title, QString());
    root->appendRow(group);
    return group;
}

// Adds one row per file name, in the order of the list. An empty list leaves the heading standing
// without children.
void WorkflowAssetView::addWorkflows(QStandardItem* group, const QStringList& files, const QIcon& icon,
                                     eWorkflowType type, int colorSpace)
{
    const QString hint = StringsFactory::instance()->workflowLoadHint;
    for (const QString& name : files) {
        group->appendRow(new CorvaneStandardItem(icon, type, colorSpace, name, hint.arg(name)));
    }
}

void WorkflowAssetView::addDisplayProfilingGroup(QStandardItem* root)
{
    QStandardItem* group = addGroup(root, tr("Display profiling"), m_groupAdded);
    addWorkflows(group, m_assetsModel->displayWorkflowFiles(),
                 QIcon(QStringLiteral(":/Nqg2style/LandingPage/Display-icon-16x16.png")),
                 eWorkflowType::DisplayProfile, ColorSpaceNone);
}

void WorkflowAssetView::addProjectorProfilingGroup(QStandardItem* root)
{
    QStandardItem* group = addGroup(root, tr("Projector profiling"), m_groupAdded);
    addWorkflows(group, m_assetsModel->projectorWorkflowFiles(),
                 QIcon(QStringLiteral(":/Nqg2style/LandingPage/Projector-icon-16x16.png")),
                 eWorkflowType::ProjectorProfile, ColorSpaceNone);
}

void WorkflowAssetView::addMeasureChartWorkflows(QStandardItem* group, int colorSpace)
{
    addWorkflows(group, m_assetsModel->measureChartWorkflowFiles(colorSpace), printerIcon(),
                 eWorkflowType::MeasureChart, colorSpace);
}

void WorkflowAssetView::addMeasureReferenceWorkflows(QStandardItem* group, int colorSpace)
{
    addWorkflows(group, m_assetsModel->measureReferenceWorkflowFiles(colorSpace), printerIcon(),
                 eWorkflowType::MeasureReferenceChart, colorSpace);
}

void WorkflowAssetView::addRgbPrinterGroup(QStandardItem* root)
{
    QStandardItem* group = addGroup(root, tr("RGB printer"), m_groupAdded);
    const struct
    {
        QString title;
        eWorkflowType type;
    } kinds[] = {{tr("Profiling"), eWorkflowType::PrinterProfilePro},
                 {tr("OBC"), eWorkflowType::PrinterProfileOBC},
                 {tr("Optimization"), eWorkflowType::PrinterProfileOptimization}};
    // The subheadings pass false for the spacer, so blank rows appear between families but not
    // inside one.
    for (const auto& kind : kinds) {
        QStandardItem* sub = addGroup(group, kind.title, false);
        addWorkflows(sub, m_assetsModel->printerWorkflowFiles(kind.type, ColorSpaceRGB), printerIcon(),
                     kind.type, ColorSpaceRGB);
    }
    addMeasureChartWorkflows(addGroup(group, tr("Measure Chart"), false), ColorSpaceRGB);
    addMeasureReferenceWorkflows(addGroup(group, tr("Measure Reference"), false), ColorSpaceRGB);
}

void WorkflowAssetView::addCmykPrinterGroup(QStandardItem* root)
{
    QStandardItem* group = addGroup(root, tr("CMYK+(n) printer"), m_groupAdded);
    const struct
    {
        QString title;
        eWorkflowType type;
    } kinds[] = {{tr("Profiling"), eWorkflowType::PrinterProfilePro},
                 {tr("CMYK Linearization"), eWorkflowType::PrinterProfileLinearization},
                 {tr("OBC"), eWorkflowType::PrinterProfileOBC},
                 {tr("Optimization"), eWorkflowType::PrinterProfileOptimization}};
    for (const auto& kind : kinds) {
        QStandardItem* sub = addGroup(group, kind.title, false);
        // The files of the CMYK spaces go under one subheading, plain CMYK first and CMYK+4 last.
        // The title does not tell them apart; the colour space stored in the row does. The loop
        // needs these enumerators to be consecutive.
        for (int colorSpace = ColorSpaceCMYK; colorSpace <= ColorSpaceCMYKPlus4; ++colorSpace) {
            addWorkflows(sub, m_assetsModel->printerWorkflowFiles(kind.type, colorSpace), printerIcon(),
                         kind.type, colorSpace);
        }
    }
    // Both headings are made before the loop, so that each appears once and not once per colour
    // space.
    QStandardItem* charts = addGroup(group, tr("Measure Chart"), false);
    QStandardItem* references = addGroup(group, tr("Measure Reference"), false);
    for (int colorSpace = ColorSpaceCMYK; colorSpace <= ColorSpaceCMYKPlus4; ++colorSpace) {
        addMeasureChartWorkflows(charts, colorSpace);
        addMeasureReferenceWorkflows(references, colorSpace);
    }
}

void WorkflowAssetView::addPrinterQualityGroup(QStandardItem* root)
{
    QStandardItem* group = addGroup(root, tr("Printer Quality"), m_groupAdded);
    // The list is asked for without a colour space, and its rows are all marked as CMYK.
    addWorkflows(group, m_assetsModel->printerQAWorkflowFiles(), printerIcon(), eWorkflowType::PrinterQA,
                 ColorSpaceCMYK);
}

void WorkflowAssetView::addDeviceLinkGroup(QStandardItem* root)
{
    QStandardItem* group = addGroup(root, tr("Device Link"), m_groupAdded);
    addWorkflows(group, m_assetsModel->deviceLinkWorkflowFiles(), printerIcon(),
                 eWorkflowType::DeviceLinkProfile, ColorSpaceNone);
}

void WorkflowAssetView::onRebuildWorkflowSelector(bool)
{
    // Deletes the items of the last build, so item pointers and indexes kept from before a rebuild
    // must not be used afterwards. Without an assets model the pane stays empty.
    m_itemModel->clear();
    if (!m_assetsModel) {
        return;
    }
    const Customization* product = Customization::instance();
    QStandardItem* root = rootItem();
    m_groupAdded = false;
    // The order of this table is the order of the families in the pane.
    const struct
    {
        bool shown;
        void (WorkflowAssetView::*add)(QStandardItem*);
    } groups[] = {{product->showsDisplaySection(), &WorkflowAssetView::addDisplayProfilingGroup},
                  {product->showsProjectorSection(), &WorkflowAssetView::addProjectorProfilingGroup},
                  {product->showsRgbPrinterWorkflows(), &WorkflowAssetView::addRgbPrinterGroup},
                  {product->showsCmykPrinterWorkflows(), &WorkflowAssetView::addCmykPrinterGroup},
                  {product->showsPrinterQualityWorkflows(), &WorkflowAssetView::addPrinterQualityGroup},
                  {product->showsDeviceLinkWorkflows(), &WorkflowAssetView::addDeviceLinkGroup}};
    for (const auto& group : groups) {
        if (group.shown) {
            (this->*group.add)(root);
            // Set after the adder has run, so the first shown family sees false and gets no
            // spacer. With RGB printer and device link alone shown, the first runs with false, the
            // second with true, and one spacer stands between them.
            m_groupAdded = true;
        }
    }
    m_treeView->setModel(m_itemModel);
    // Rows start collapsed in a QTreeView, so the tree is opened again after each rebuild.
    m_treeView->expandAll();
}
