/*
 * Fills the asset pane's tree for the current workflow type and remembers which groups the user
 * left open. A rebuild signal from the assets model picks the groups for the type, turns each into
 * a row with one child per file, and expands the groups whose stored setting is on. Opening or
 * closing a group runs the other way: its title is mapped back to a step number and the new state
 * is stored under that number. Group order, row numbers and titles are kept in separate
 * hand-written tables, so a change to the groups of one type must be carried through all of them.
 */
#include "assets/AssetView.h"

#include "assets/AssetTreeView.h"
#include "assets/AssetsModel.h"
#include "assets/CorvaneStandardItem.h"
#include "assets/StringsFactory.h"
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QStandardItemModel>

#include <functional>

using WU = WorkspaceUtilities;
using S = eWorkflowStep;

namespace {
// Selects the hint text buildTree gives a file row: the data file pattern filled with the name,
// the workflow pattern filled with the name, or the bare name.
enum Hint
{
    DataHint,
    WorkflowHint,
    FileNameHint
};

// The leading colon makes these Qt resource paths. They stay plain character pointers, so no
// QString is built until an icon is needed.
const char* const kProfileIcon = ":/Profile-icon-16x16.png";
const char* const kPatchSetIcon = ":/Patchset-icon-16x16.png";
const char* const kTestChartIcon = ":/Testchart-icon-16x16.png";
const char* const kMeasurementIcon = ":/Measurements-icon-16x16.png";
const char* const kPrinterIcon = ":/Printer-RGB-icon-16x16.png";

StringsFactory& titles()
{
    return *StringsFactory::instance();
}

// Reads the colour space afresh on each call, so a group's file function uses the value at the
// time its files are listed, not the one at the time the group was described.
int cs()
{
    return WorkflowModel::colorSpace();
}
} // namespace

// Describes one top-level row. It is filled by position from the brace lists in groupsOf, so the
// order of the fields must not change without changing those lists.
struct AssetView::Group
{
    QString title;
    // Null marks a profile group: buildTree then lists profiles by profileKinds and uses neither
    // icon nor hint of this entry.
    std::function<QStringList(const AssetsModel&)> files;
    // Has a meaning just for groups without a files function; the others pass an empty list to
    // reach the icon field.
    QList<int> profileKinds;
    QString icon;
    // The default lets a brace list stop after the icon when the plain data hint is wanted.
    Hint hint = DataHint;
};

// The concrete tree is created here and handed to the base class, which is what the unchecked cast
// in assetTreeView relies on.
AssetView::AssetView(QWidget* parent) : BaseAssetView(parent, new AssetTreeView)
{
    connect(m_treeView, &QTreeView::pressed, this, &AssetView::onAssetSelected);
    // Both signals share one slot, because it asks the tree for the state of the node instead of
    // deriving it from the signal.
    connect(m_treeView, &QTreeView::expanded, this, &AssetView::onNodeExpanded);
    connect(m_treeView, &QTreeView::collapsed, this, &AssetView::onNodeExpanded);
}

AssetView::~AssetView() = default;

AssetTreeView* AssetView::assetTreeView() const
{
    return static_cast<AssetTreeView*>(m_treeView);
}

// Each call adds connections and removes none, so a second call with the same model would make
// every slot here run twice per signal.
void AssetView::setAssetsModel(AssetsModel* model)
{
    m_assetsModel = model;
    m_treeView->setAssetsModel(model, this);
    // onRefreshAssetView has two overloads; without qOverload the compiler could not tell which
    // one is meant. The signal carries a single step, not a list.
    connect(model, &AssetsModel::sgRefreshAssetView, this,
            qOverload<eWorkflowType, eWorkflowStep>(&AssetView::onRefreshAssetView));
    connect(model, &AssetsModel::sgRebuildAssetView, this, &AssetView::onRebuildAssetView);
    m_treeView->setModel(m_itemModel);
    // Must follow setModel, since a view creates a new selection model when it gets a new item
    // model; a connection made earlier would be tied to the old one.
    connect(m_treeView->selectionModel(), &QItemSelectionModel::selectionChanged, m_treeView,
            &BaseAssetTreeView::onUpdateFileName);
}

// Connected to pressed, not clicked, so the tree learns of the file on mouse down, before a drag
// can begin.
void AssetView::onAssetSelected(const QModelIndex& index)
{
    m_treeView->onFileSelected(index);
}

// Returns the groups of a type in display order; an empty list means the type has none. The
// position in the list matters: rowOfStep counts the first group as 1, so inserting, removing or
// moving a group here requires the same shift there, and a changed title must match recordedStep.
QList<AssetView::Group> AssetView::groupsOf(eWorkflowType type) const
{
    const StringsFactory& t = titles();
    const int profileKind = WU::profileKindFor(type, cs());
    // A kind of 0 means there is no profile kind for this type and colour space. The list is then
    // empty, yet the ICC group itself is still shown, which keeps the rows below it in place.
    const QList<int> printerProfiles = profileKind ? QList<int>{profileKind} : QList<int>{};
    const Group iccProfiles{t.iccProfiles, nullptr, printerProfiles, kProfileIcon};
    switch (toInt(type)) {
    case 1:
        // displayProfileOptionsFiles is a static function without a model parameter, so it needs a
        // lambda to fit the signature of files; the member functions below can be passed directly.
        return {{t.displaySettings,
                 [](const AssetsModel&) { return AssetsModel::displayProfileOptionsFiles(); },
                 {},
                 ":/DragIcons/DPXF-Icon-16x16.png"},
                {t.displayProfileSettings,
                 &AssetsModel::displayProfileSettingsFiles,
                 {},
                 ":/DragIcons/DPSF-Icon-16x16.png"},
                {t.displayPatchSets, &AssetsModel::displayPatchSetFiles, {}, kMeasurementIcon},
                {t.displayMeasurements,
                 &AssetsModel::displayMeasurementFiles,
                 {},
                 ":/DragIcons/DMXF-Icon-16x16.png"},
                iccProfiles,
                {t.savedWorkflows,
                 &AssetsModel::displayWorkflowFiles,
                 {},
                 ":/Display-icon-16x16.png",
                 WorkflowHint}};
    case 2:
        return {{t.projectorSettings,
                 &AssetsModel::projectorProfileOptionsFiles,
                 {},
                 ":/DragIcons/PPXF-Icon-16x16.png"},
                {t.projectorProfileSettings,
                 &AssetsModel::projectorProfileSettingsFiles,
                 {},
                 ":/DragIcons/PPSF-Icon-16x16.png"},
                {t.displayPatchSets, &AssetsModel::displayPatchSetFiles, {}, kMeasurementIcon},
                {t.projectorMeasurements,
                 &AssetsModel::projectorMeasurementFiles,
                 {},
                 ":/DragIcons/PMXF-Icon-16x16.png"},
                iccProfiles,
                {t.savedWorkflows,
                 &AssetsModel::projectorWorkflowFiles,
                 {},
                 ":/Projector-icon-16x16.png",
                 WorkflowHint}};
    case 0:
    case 6:
    case 8: {
        QList<Group> groups{
            {t.patchSets, [](const AssetsModel& m) { return m.patchSetFiles(); }, {}, kPatchSetIcon},
            {t.testCharts, [](const AssetsModel& m) { return m.testChartFiles(); }, {}, kTestChartIcon},
            {t.measurementData,
             [](const AssetsModel& m) { return m.measurementFiles(); },
             {},
             kMeasurementIcon},
            {t.measureReference,
             [](const AssetsModel& m) { return m.measureReferenceMeasurementFiles(cs()); },
             {},
             kTestChartIcon}};
        // This extra group takes row 5 and pushes the later ones down by one. In rowOfStep, step
        // 12 (the lighting settings) is therefore row 5 for type 6 but row 6 for type 8.
        if (type == eWorkflowType::PrinterProfileOBC) {
            groups.append(
                {tr("OBC Data"), &AssetsModel::obcParameterFiles, {}, ":/UV-settings-icon-16x16.png"});
        }
        groups.append({tr("Lighting Settings"),
                       &AssetsModel::lightingParameterFiles,
                       {},
                       ":/Lighting-Param-icon-16x16.png"});
        groups.append({tr("Profile Settings"),
                       &AssetsModel::profileSettingsFiles,
                       {},
                       ":/Profile-settings-icon-16x16.png"});
        groups.append(iccProfiles);
        // The type is captured by value because the function runs later, in buildTree, when the
        // parameter of groupsOf no longer exists.
        groups.append({t.savedWorkflows,
                       [type](const AssetsModel& m) { return m.printerWorkflowFiles(type, cs()); },
                       {},
                       kPrinterIcon,
                       WorkflowHint});
        return groups;
    }
    case 7:
        return {{t.patchSets,
                 [](const AssetsModel& m) { return m.optimizationPatchSetFiles(); },
                 {},
                 kPatchSetIcon},
                {t.testCharts,
                 [](const AssetsModel& m) { return m.optimizationTestChartFiles(); },
                 {},
                 kTestChartIcon},
                {t.measurementData,
                 [](const AssetsModel& m) { return m.optimizationMeasurementFiles(); },
                 {},
                 kMeasurementIcon},
                iccProfiles,
                {t.savedWorkflows,
                 [type](const AssetsModel& m) { return m.printerWorkflowFiles(type, cs()); },
                 {},
                 kPrinterIcon,
                 WorkflowHint}};
    case 9:
        return {
            {tr("Linearization Patch Sets"), &AssetsModel::linearizationPatchSetFiles, {}, kPatchSetIcon},
            {tr("Linearization Test Charts"), &AssetsModel::linearizationTestChartFiles, {}, kTestChartIcon},
            {tr("Linearization Measurements"),
             &AssetsModel::linearizationMeasurementFiles,
             {},
             kMeasurementIcon},
            {tr("Linearization Results"),
             &AssetsModel::linearizationResultFiles,
             {},
             ":/DragIcons/RXF-Icon-16x16.png"},
            {t.savedWorkflows,
             [type](const AssetsModel& m) { return m.printerWorkflowFiles(type, cs()); },
             {},
             kPrinterIcon,
             WorkflowHint}};
    case 10:
    case 12:
        return {{t.referencePatchSets, &AssetsModel::displayQAReferenceFiles, {}, kPatchSetIcon}};
    // The QA measurements are listed for CMYK whatever the current colour space is. The report
    // group in row 4 has no step, so the saved workflows after it are row 5.
    case 13:
        return {{t.wedgeLayout, &AssetsModel::wedgeLayoutFiles, {}, kTestChartIcon},
                {QStringLiteral("QA ") + t.measurementData,
                 [](const AssetsModel& m) { return m.qaMeasurementFiles(ColorSpaceCMYK); },
                 {},
                 kMeasurementIcon},
                {tr("Reference measurements"), &AssetsModel::referenceMeasurementFiles, {}, kMeasurementIcon},
                {tr("QA Reports"), &AssetsModel::qaReportFiles, {}, kProfileIcon, FileNameHint},
                {t.savedWorkflows,
                 [type](const AssetsModel& m) { return m.printerWorkflowFiles(type, cs()); },
                 {},
                 kPrinterIcon,
                 WorkflowHint}};
    case 14:
        return {iccProfiles};
    case 15:
        return {{t.measurementData,
                 [](const AssetsModel& m) { return m.measurementFiles(); },
                 {},
                 kMeasurementIcon},
                {t.measureChart,
                 [](const AssetsModel& m) { return m.measureChartMeasurementFiles(cs()); },
                 {},
                 kTestChartIcon},
                {t.measureReference,
                 [](const AssetsModel& m) { return m.measureReferenceMeasurementFiles(cs()); },
                 {},
                 kTestChartIcon},
                iccProfiles};
    case 18:
        return {{t.measureChart,
                 [](const AssetsModel& m) { return m.measureChartMeasurementFiles(cs()); },
                 {},
                 kTestChartIcon},
                {t.savedWorkflows,
                 [](const AssetsModel& m) { return m.measureChartWorkflowFiles(cs()); },
                 {},
                 kPrinterIcon}};
    case 19:
        return {{t.measureReference,
                 [](const AssetsModel& m) { return m.measureReferenceMeasurementFiles(cs()); },
                 {},
                 kTestChartIcon},
                {t.savedWorkflows,
                 [](const AssetsModel& m) { return m.measureReferenceWorkflowFiles(cs()); },
                 {},
                 kPrinterIcon}};
    // Splits the printer profiles into one group per kind instead of using the shared ICC group,
    // so the current colour space plays no part here.
    case 20:
        return {{t.rgbPrinterProfiles, nullptr, {WU::RgbPrinterKind}, kProfileIcon},
                {t.cmykPrinterProfiles, nullptr, {WU::CmykPrinterKind}, kProfileIcon},
                {t.fiveColorPrinterProfiles, nullptr, {WU::FiveColorPrinterKind}, kProfileIcon},
                {t.sixColorPrinterProfiles, nullptr, {WU::SixColorPrinterKind}, kProfileIcon},
                {t.sevenColorPrinterProfiles, nullptr, {WU::SevenColorPrinterKind}, kProfileIcon},
                {t.eightColorPrinterProfiles, nullptr, {WU::EightColorPrinterKind}, kProfileIcon},
                {t.profileSettings,
                 &AssetsModel::deviceLinkSettingsFiles,
                 {},
                 ":/Profile-settings-icon-16x16.png"},
                {t.deviceLinkProfiles, nullptr, {WU::DeviceLinkKind}, kProfileIcon},
                {t.savedWorkflows, &AssetsModel::deviceLinkWorkflowFiles, {}, kPrinterIcon}};
    case 28:
        return {{t.patchSets, [](const AssetsModel& m) { return m.patchSetFiles(); }, {}, kPatchSetIcon},
                {t.testCharts, [](const AssetsModel& m) { return m.testChartFiles(); }, {}, kTestChartIcon},
                {t.measurementData,
                 [](const AssetsModel& m) { return m.measurementFiles(); },
                 {},
                 kMeasurementIcon},
                iccProfiles};
    // onRebuildAssetView takes the empty list as the sign that the type has no asset groups.
    default:
        return {};
    }
}

// A profile group lists the program's own profiles of the system folder and
// every profile of the hot folders. Without a system colour folder the
// groups stay empty instead of ending the rebuild.
QMap<QString, QFileInfo> AssetView::collectProfiles(const QList<int>& kinds, bool onlyOwnInSystemFolder) const
{
    return WU::collectProfiles(kinds, onlyOwnInSystemFolder, tr("None"));
}

// Besides adding the rows, this hands the collected files to the assets model as its profile
// index, so calling it for several groups in turn has an effect beyond the tree.
void AssetView::appendProfiles(QStandardItem* group, const QList<int>& kinds,
                               bool onlyOwnInSystemFolder) const
{
    const QMap<QString, QFileInfo> index = collectProfiles(kinds, onlyOwnInSystemFolder);
    m_assetsModel->setProfileIndex(index);
    const QIcon icon(QString::fromLatin1(kProfileIcon));
    // A QMap is walked in ascending key order, so that order, not the order of the folders,
    // decides the order of the rows.
    for (const QFileInfo& file : index) {
        group->appendRow(
            new CorvaneStandardItem(icon, file.fileName(), titles().dataFileHint.arg(file.fileName())));
    }
}

// Replaces the whole content of the tree. The assets model must be set, as it is used here without
// a check.
void AssetView::buildTree(const QList<Group>& groups, eWorkflowType type)
{
    m_itemModel->clear();
    // Fetched after clear(), which deletes the items of the model; an item pointer taken before it
    // would dangle.
    QStandardItem* root = rootItem();
    const bool deviceLink = type == eWorkflowType::DeviceLinkProfile;
    for (const Group& spec : groups) {
        auto* group = new CorvaneStandardItem(spec.title, false);
        // The group is added before its files are known and stays even if there are none. Skipping
        // empty groups would shift the rows that rowOfStep counts on. The model owns the item from
        // here on.
        root->appendRow(group);
        if (!spec.files) {
            // Device link profiles are built from printer profiles, so for that type the system
            // folder is not limited to the program's own profiles.
            appendProfiles(group, spec.profileKinds, !deviceLink);
            continue;
        }
        const QIcon icon(spec.icon);
        for (const QString& name : spec.files(*m_assetsModel)) {
            const QString hint = spec.hint == FileNameHint   ? name
                                 : spec.hint == WorkflowHint ? titles().workflowFileHint.arg(name)
                                                             : titles().dataFileHint.arg(name);
            group->appendRow(new CorvaneStandardItem(icon, name, hint));
        }
    }
    // Each profile group above has set the index for its own kind alone. This call comes after the
    // loop so that the index finally covers all seven kinds shown in the tree.
    if (deviceLink) {
        m_assetsModel->setProfileIndex(collectProfiles(
            {WU::RgbPrinterKind, WU::CmykPrinterKind, WU::FiveColorPrinterKind, WU::SixColorPrinterKind,
             WU::SevenColorPrinterKind, WU::EightColorPrinterKind, WU::DeviceLinkKind},
            false));
    }
    // The same model was already set in setAssetsModel. QTreeView ignores a model it already has,
    // so the selection model connected there stays in use.
    m_treeView->setModel(m_itemModel);
}

// Sets up the view, rebuilds the rows and then restores the open groups; the order matters because
// expanding needs the new rows to exist.
void AssetView::onRebuildAssetView(eWorkflowType workflowType)
{
    // Guards the calls below, which use the model unchecked.
    if (!m_assetsModel) {
        return;
    }
    // Brings back the expand arrows that a type without groups switches off further down.
    m_treeView->setRootIsDecorated(true);
    m_treeView->setSelectionMode(QAbstractItemView::SingleSelection);
    const int type = toInt(workflowType);
    // These types show an empty pane: the rows are removed and no groups are looked up.
    if (type == 11 || type == 30 || type == 31) {
        m_itemModel->clear();
        return;
    }
    const QList<Group> groups = groupsOf(workflowType);
    // Unlike the types above, the rows already in the tree are left as they are; just the expand
    // arrows go.
    if (groups.isEmpty()) {
        m_treeView->setRootIsDecorated(false);
        return;
    }
    buildTree(groups, workflowType);
    // The step list is computed before the call starts, so the collapse inside it cannot influence
    // which groups are opened again.
    onRefreshAssetView(workflowType, expandedSteps(workflowType));
}

// Gives the steps whose groups are to be open after a rebuild. A type in neither table, such as 0,
// yields an empty list, so all its groups start collapsed.
QList<eWorkflowStep> AssetView::expandedSteps(eWorkflowType type) const
{
    // Keys are workflow types, values their steps. A step listed here is opened if its stored
    // setting, written by onNodeExpanded, is on.
    static const QMap<int, QList<int>> readSteps{{1, {16, 17, 18, 19, 20, 39}},
                                                 {2, {21, 22, 23, 24, 25, 39}},
                                                 {6, {6, 7, 8, 12, 13, 14, 40}},
                                                 {7, {6, 7, 8, 14, 40}},
                                                 {8, {6, 7, 8, 11, 12, 13, 14, 40}},
                                                 {9, {6, 7, 8, 10, 40}},
                                                 {10, {26, 34}},
                                                 {12, {34}},
                                                 {13, {7, 8, 9, 40}},
                                                 {14, {14}},
                                                 {15, {8, 14}},
                                                 {20, {52, 53, 54, 55, 56, 57, 45, 44}}};
    // These types have no table in recordedStep, so nothing is stored for them and their groups
    // open on every rebuild. For type 28 that is step 63 alone, which rowOfStep places in row 1,
    // the patch sets.
    static const QMap<int, QList<int>> alwaysSteps{{18, {8, 40}}, {19, {8, 40}}, {28, {63}}};
    QList<eWorkflowStep> steps;
    for (int step : readSteps.value(toInt(type))) {
        if (PalvixSettings::instance()->workflowNodeVisible(step)) {
            steps.append(toWorkflowStep(step));
        }
    }
    for (int step : alwaysSteps.value(toInt(type))) {
        steps.append(toWorkflowStep(step));
    }
    return steps;
}

// Finds the row of a step's group, counting from 1 for the first group. The exceptions of the type
// win over the common rows. Step 14 in type 7, for example, gives 4, the ICC group after patch
// sets, test charts and measurements, where the common table says 6.
int AssetView::rowOfStep(eWorkflowType type, eWorkflowStep step)
{
    static const QMap<int, int> rows{{6, 1},  {7, 2},  {8, 3},  {9, 3},  {10, 4}, {11, 4}, {12, 4}, {13, 5},
                                     {14, 6}, {15, 4}, {16, 1}, {17, 2}, {18, 3}, {19, 4}, {20, 5}, {21, 1},
                                     {22, 2}, {23, 3}, {24, 4}, {25, 5}, {39, 6}, {40, 7}};
    static const QMap<int, QMap<int, int>> exceptions{
        {6, {{12, 5}, {13, 6}, {14, 7}, {40, 8}}},
        {7, {{14, 4}, {40, 5}}},
        {8, {{11, 5}, {12, 6}, {13, 7}, {14, 8}, {40, 9}}},
        {9, {{40, 5}}},
        {13, {{7, 1}, {8, 2}, {40, 5}}},
        {14, {{14, 1}}},
        {15, {{8, 1}, {14, 4}}},
        {18, {{8, 1}, {40, 2}}},
        {19, {{8, 1}, {40, 2}}},
        {20, {{52, 1}, {53, 2}, {54, 3}, {55, 4}, {56, 5}, {57, 6}, {45, 7}, {44, 8}}}};
    const QMap<int, int> special = exceptions.value(toInt(type));
    if (special.contains(toInt(step))) {
        return special.value(toInt(step));
    }
    // Steps in neither table, such as 26, 34 and 63, fall back to the first group. A step that is
    // forgotten here therefore opens row 1 instead of failing.
    return rows.value(toInt(step), 1);
}

void AssetView::onRefreshAssetView(eWorkflowType workflowType, eWorkflowStep step)
{
    onRefreshAssetView(workflowType, QList<eWorkflowStep>{step});
}

// Leaves just the groups of the given steps open. Expanding from code emits the same signal as a
// click, so onNodeExpanded stores these states too.
void AssetView::onRefreshAssetView(eWorkflowType workflowType, const QList<eWorkflowStep>& stepList)
{
    m_treeView->collapseAll();
    for (eWorkflowStep step : stepList) {
        const QModelIndex group = m_itemModel->index(rowOfStep(workflowType, step), 0);
        // The row can be missing, for instance after the tree was cleared for type 11; such a step
        // is skipped.
        if (group.isValid()) {
            m_treeView->expand(group);
        }
    }
}

// The reverse of expandedSteps: maps a group title to the step its state is stored under, or 0
// when it is not stored. Titles are compared as translated text, so each must come from the same
// source string as in groupsOf. In type 9, "Linearization Results" gives 10, which expandedSteps
// reads back and rowOfStep turns into row 4.
int AssetView::recordedStep(eWorkflowType type, const QString& title)
{
    const StringsFactory& t = titles();
    QList<QPair<QString, int>> table;
    switch (toInt(type)) {
    case 1:
        table = {{t.displaySettings, 16},  {t.displayProfileSettings, 17},
                 {t.displayPatchSets, 18}, {t.displayMeasurements, 19},
                 {t.iccProfiles, 20},      {t.savedWorkflows, 39}};
        break;
    case 2:
        table = {{t.projectorSettings, 21}, {t.projectorProfileSettings, 22},
                 {t.displayPatchSets, 23},  {t.projectorMeasurements, 24},
                 {t.iccProfiles, 25},       {t.savedWorkflows, 39}};
        break;
    case 6:
    case 7:
    case 8:
        // One table serves three types; a title that a type does not show, like the OBC data in
        // type 7, is simply never asked for. The reference measurement group has no entry, so it
        // is closed again on each rebuild.
        table = {{t.patchSets, 6},
                 {t.testCharts, 7},
                 {t.measurementData, 8},
                 {tr("OBC Data"), 11},
                 {tr("Lighting Settings"), 12},
                 {tr("Profile Settings"), 13},
                 {t.iccProfiles, 14},
                 {t.savedWorkflows, 40}};
        break;
    case 9:
        table = {{tr("Linearization Patch Sets"), 6},
                 {tr("Linearization Test Charts"), 7},
                 {tr("Linearization Measurements"), 8},
                 {tr("Linearization Results"), 10},
                 {t.savedWorkflows, 40}};
        break;
    case 10:
    case 12:
        table = {{t.referencePatchSets, 26}};
        break;
    case 13:
        table = {{t.wedgeLayout, 7},
                 {tr("QA Measurement Data"), 8},
                 {tr("Reference measurements"), 9},
                 {t.savedWorkflows, 40}};
        break;
    case 14:
        table = {{t.iccProfiles, 14}};
        break;
    case 15:
        table = {{t.iccProfiles, 14}, {t.measurementData, 8}};
        break;
    case 20:
        // The saved workflows of this type have no entry here and no step in expandedSteps, so
        // that group starts collapsed.
        table = {{t.rgbPrinterProfiles, 52},        {t.cmykPrinterProfiles, 53},
                 {t.fiveColorPrinterProfiles, 54},  {t.sixColorPrinterProfiles, 55},
                 {t.sevenColorPrinterProfiles, 56}, {t.eightColorPrinterProfiles, 57},
                 {t.profileSettings, 45},           {t.deviceLinkProfiles, 44}};
        break;
    default:
        break;
    }
    for (const auto& entry : table) {
        if (entry.first == title) {
            return entry.second;
        }
    }
    // No table uses 0 as a step, so it can stand for "not recorded".
    return 0;
}

// Handles opening and closing alike. The title is looked up under the type WorkflowModel reports
// now, so a state is stored correctly as long as the tree was built for that same type.
void AssetView::onNodeExpanded(const QModelIndex& index)
{
    const int step = recordedStep(WorkflowModel::workflowType(), index.data(Qt::DisplayRole).toString());
    if (step != 0) {
        PalvixSettings::instance()->setWorkflowNodeVisible(step, m_treeView->isExpanded(index));
    }
}
