/*
 * Turns file names selected in the asset tree into load requests for the workflow pages. An
 * accepted kind of file pairs a name ending with a function that gives its folder; a page's slot
 * lists the kinds it takes, resolve() picks the first that fits the first selected name, and the
 * resulting path goes out by signal along with sgAnimateUpdate for the steps concerned. The
 * context menu and the key handler both choose commands by workflow type and use the same QAction
 * objects, found by their Command value. Workflow type and colour space are read from
 * WorkflowModel at the moment of use.
 */
#include "assets/AssetTreeView.h"

#include "assets/AssetsModel.h"
#include "assets/WorkspaceFileKinds.h"
#include "assets/WorkspaceUtilities.h"
#include "engine/QuarzelSDKWrapper.h"
#include "workflow/WorkflowModel.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

using WU = WorkspaceUtilities;
using Accepted = AssetTreeView::Accepted;
using S = eWorkflowStep;

namespace {
// Stands for every ICC profile ending.
const QString kProfile = QStringLiteral("<icc>");

// Read on every call, so the folder functions below follow the colour space in force at the
// lookup, not the one in force when the constants were built.
int cs()
{
    return WorkflowModel::colorSpace();
}

eWorkflowType type()
{
    return WorkflowModel::workflowType();
}

// kProfile is a marker, not a real ending, so it has to be caught before hasExtension() would
// compare it literally with the name.
bool isKind(const QString& name, const QString& ending)
{
    return ending == kProfile ? isIccProfileFileName(name) : hasExtension(name, ending);
}

// clang-format off
const Accepted patchSets{patchSetExtension(), [](AssetTreeView& v, const QString& n) { return v.patchSetFolder(n); }};
// The folder function receives the view because some kinds, like this one, ask the view for their
// folder, while others go straight to WorkspaceUtilities and ignore both arguments.
const Accepted testCharts{testChartExtension(), [](AssetTreeView& v, const QString&) { return v.testChartFolder(); }};
const Accepted measurements{measurementExtension(), [](AssetTreeView& v, const QString& n) { return v.measurementFolder(n); }};
const Accepted obcFiles{obcExtension(), [](AssetTreeView&, const QString&) { return WU::obcParametersPath(cs()); }};
// The folder of a profile depends on the profile's name and comes from the assets model. Without a
// model the folder is empty, and resolve() then returns the bare file name.
const Accepted profiles{kProfile, [](AssetTreeView& v, const QString& n) {
    return v.assetsModel() ? v.assetsModel()->profileFolderOf(n) : QString(); }};
const Accepted referenceMeasurements{referenceMeasurementExtension(), [](AssetTreeView&, const QString&) { return WU::measureReferenceMeasurementsPath(cs()); }};
const Accepted chartMeasurements{chartMeasurementExtension(), [](AssetTreeView&, const QString&) { return WU::measureChartMeasurementsPath(cs()); }};
const Accepted chartWorkflows{chartWorkflowExtension(), [](AssetTreeView&, const QString&) { return WU::measureChartWorkflowsPath(cs()); }};
const Accepted referenceWorkflows{referenceWorkflowExtension(), [](AssetTreeView&, const QString&) { return WU::measureReferenceWorkflowsPath(cs()); }};
// Fixed to the CMYK folder whatever the current colour space is. The slot for the linearization
// page uses this one; assetFolderOf() uses linearizationResultsHere instead.
const Accepted linearizationResults{linearizationResultsExtension(), [](AssetTreeView&, const QString&) { return WU::linearizationResultsPath(ColorSpaceCMYK); }};
const Accepted lightingFiles{lightingExtension(), [](AssetTreeView&, const QString&) { return WU::lightingParametersPath(); }};
const Accepted profileSettings{profileSettingsExtension(), [](AssetTreeView&, const QString&) { return WU::profileSettingsPath(cs()); }};
// The one kind here whose folder depends on the workflow type as well as on the colour space.
const Accepted printerWorkflows{printerWorkflowExtension(), [](AssetTreeView&, const QString&) { return WU::printerWorkflowsPath(type(), cs()); }};
const Accepted displayOptions{displayOptionsExtension(), [](AssetTreeView&, const QString&) { return WU::displayProfileOptionsPath(); }};
const Accepted displaySettings{displaySettingsExtension(), [](AssetTreeView&, const QString&) { return WU::displayProfileSettingsPath(); }};
const Accepted displayPatchSets{displayPatchSetExtension(), [](AssetTreeView&, const QString&) { return WU::displayPatchSetsPath(); }};
const Accepted displayMeasurements{displayMeasurementExtension(), [](AssetTreeView&, const QString&) { return WU::displayMeasurementsPath(); }};
const Accepted displayWorkflows{displayWorkflowExtension(), [](AssetTreeView&, const QString&) { return WU::displayWorkflowsPath(); }};
const Accepted projectorOptions{projectorOptionsExtension(), [](AssetTreeView&, const QString&) { return WU::projectorProfileOptionsPath(); }};
const Accepted projectorSettings{projectorSettingsExtension(), [](AssetTreeView&, const QString&) { return WU::projectorProfileSettingsPath(); }};
const Accepted projectorMeasurements{projectorMeasurementExtension(), [](AssetTreeView&, const QString&) { return WU::projectorMeasurementsPath(); }};
const Accepted projectorWorkflows{projectorWorkflowExtension(), [](AssetTreeView&, const QString&) { return WU::projectorWorkflowsPath(); }};
const Accepted deviceLinkSettings{deviceLinkSettingsExtension(), [](AssetTreeView&, const QString&) { return WU::deviceLinkProfileSettingsPath(); }};
const Accepted deviceLinkWorkflows{deviceLinkWorkflowExtension(), [](AssetTreeView&, const QString&) { return WU::deviceLinkProfilingWorkflowsPath(); }};
// Same ending as linearizationResults, but with the folder of the current colour space. The two
// must not stand in one list, since the first fit wins and the second would never be reached.
const Accepted linearizationResultsHere{linearizationResultsExtension(), [](AssetTreeView&, const QString&) { return WU::linearizationResultsPath(cs()); }};
// clang-format on

// Text and shortcut of each command, in the order of AssetTreeView::Command.
struct ActionText
{
    // Source text, marked for extraction only; tr() translates it when the actions are created.
    // The context "AssetTreeView" in the table has to equal the class name, or tr() would not find
    // the translation.
    const char* text;
    // Translated like the text, so a translation can change the key shown. handleShortcut()
    // compares fixed key codes and does not follow such a change.
    const char* shortcut;
};
// Entry i belongs to Command value i, and commandSlots in createActions() keeps the same order. A
// new command needs its entry at the same position in both tables; an entry left out would still
// compile, shift those after it and leave null pointers at the end. Shortcuts repeat, for instance
// Alt+R, because a key's meaning depends on the workflow type.
const ActionText kActionTexts[AssetTreeView::CommandCount] = {
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Control Wedge"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+C")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Wedge Layout"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+L")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Patch Set"), QT_TRANSLATE_NOOP("AssetTreeView", "Alt+P")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Reference"), QT_TRANSLATE_NOOP("AssetTreeView", "Alt+R")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Test Chart"), QT_TRANSLATE_NOOP("AssetTreeView", "Alt+T")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Measurement"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+M")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Average and Load Measurements"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+A")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as OBC data"), QT_TRANSLATE_NOOP("AssetTreeView", "Alt+O")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Linearization"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+R")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Lighting"), QT_TRANSLATE_NOOP("AssetTreeView", "Alt+L")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Reference"), QT_TRANSLATE_NOOP("AssetTreeView", "Alt+R")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Profile Settings"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+S")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as ICC Profile"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+I")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Printer Workflow"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+W")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as ICC Profile"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+C")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Open in Patch Set Editor"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+P")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Data Set A"), QT_TRANSLATE_NOOP("AssetTreeView", "Alt+A")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Data Set B"), QT_TRANSLATE_NOOP("AssetTreeView", "Alt+B")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Display Settings"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+D")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Profile Settings"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+P")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Patch Set"), QT_TRANSLATE_NOOP("AssetTreeView", "Alt+M")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Measurement"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+M")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as ICC Profile"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+I")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Display Workflow"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+W")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Projector Settings"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+D")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Profile Settings"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+P")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Measurement"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+M")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as ICC Profile"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+I")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Projector Workflow"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+W")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Define Chart"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+D")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Measurement"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+M")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Measure Chart Workflow"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+W")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Define Reference"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+R")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Measurement"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+M")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Measure Reference Workflow"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+W")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Source Profile"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+S")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Destination Profile"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+D")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Device Link Profile Settings"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+P")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Select as Device Link Profile"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+R")},
    {QT_TRANSLATE_NOOP("AssetTreeView", "Load Device Link Profile Workflow"),
     QT_TRANSLATE_NOOP("AssetTreeView", "Alt+W")},
};

using Slot = void (AssetTreeView::*)();
} // namespace

// A base class constructor cannot reach this class's createActions(), so the call is made here,
// once m_actions exists.
AssetTreeView::AssetTreeView(QWidget* parent) : BaseAssetTreeView(QStringLiteral("assetTreeView"), parent)
{
    createActions();
}

AssetTreeView::~AssetTreeView() = default;

void AssetTreeView::createActions()
{
    // Makes a repeated call harmless: it returns before a second set of actions is appended, which
    // would also run the base class part again.
    if (!m_actions.isEmpty()) {
        return;
    }
    // Some commands share a slot and differ in their menu text alone: positions 0, 2 and 3 load
    // the patch set page, 1 and 4 the test chart page. Positions 5 and 6 share the measurement
    // slot, which tells one file from several by the size of the selection.
    const Slot commandSlots[CommandCount] = {
        &AssetTreeView::onLoadInPatchSetPage,
        &AssetTreeView::onLoadInTestChartPage,
        &AssetTreeView::onLoadInPatchSetPage,
        &AssetTreeView::onLoadInPatchSetPage,
        &AssetTreeView::onLoadInTestChartPage,
        &AssetTreeView::onLoadInMeasurementPage,
        &AssetTreeView::onLoadInMeasurementPage,
        &AssetTreeView::onLoadInOBCPage,
        &AssetTreeView::onLoadInLinearizationResultsPage,
        &AssetTreeView::onLoadInLightingParametersPage,
        &AssetTreeView::onLoadInReferencePage,
        &AssetTreeView::onLoadInProfileSettingsPage,
        &AssetTreeView::onLoadInPrinterProfilePage,
        &AssetTreeView::onLoadInPrinterWorkflow,
        &AssetTreeView::onLoadInReferixProofProfilePage,
        &AssetTreeView::onLoadInPatchSetEditorPage,
        &AssetTreeView::onLoadInDataSetAPage,
        &AssetTreeView::onLoadInDataSetBPage,
        &AssetTreeView::onLoadInDisplaySettingsPage,
        &AssetTreeView::onLoadInDisplayProfileSettingsPage,
        &AssetTreeView::onLoadInDisplayPatchSetPage,
        &AssetTreeView::onLoadInDisplayMeasurementPage,
        &AssetTreeView::onLoadInDisplayProfilePage,
        &AssetTreeView::onLoadInDisplayWorkflow,
        &AssetTreeView::onLoadInProjectorSettingsPage,
        &AssetTreeView::onLoadInProjectorProfileSettingsPage,
        &AssetTreeView::onLoadInProjectorMeasurementPage,
        &AssetTreeView::onLoadInProjectorProfilePage,
        &AssetTreeView::onLoadInProjectorWorkflow,
        &AssetTreeView::onLoadInDefineChartPage,
        &AssetTreeView::onLoadInDefineChartMeasurementPage,
        &AssetTreeView::onLoadInDefineChartWorkflow,
        &AssetTreeView::onLoadInDefineReferencePage,
        &AssetTreeView::onLoadInDefineReferenceMeasurementPage,
        &AssetTreeView::onLoadInDefineReferenceWorkflow,
        &AssetTreeView::onLoadInSourceProfilePage,
        &AssetTreeView::onLoadInDestinationProfilePage,
        &AssetTreeView::onLoadInDeviceLinkSettingPage,
        &AssetTreeView::onLoadInDeviceLinkProfilePage,
        &AssetTreeView::onLoadInDeviceLinkWorkflow,
    };
    for (int command = 0; command < CommandCount; ++command) {
        // The view is the parent and so owns the action; menus merely borrow it.
        auto* action = new QAction(tr(kActionTexts[command].text), this);
        action->setShortcut(QKeySequence(tr(kActionTexts[command].shortcut)));
        connect(action, &QAction::triggered, this, commandSlots[command]);
        // Appending in loop order makes the list index equal to the Command value, which
        // contextMenuEvent() and handleShortcut() rely on when they call m_actions.at().
        m_actions.append(action);
    }
    BaseAssetTreeView::createActions();
}

// Looks at the first selected name only and tries the kinds in list order, so the order decides
// when two kinds could fit. Nothing selected or no fit gives an empty string and leaves matched
// untouched, so a caller presets it.
QString AssetTreeView::resolve(const QList<Accepted>& accepted, int* matched)
{
    if (m_selectedFiles.isEmpty()) {
        return QString();
    }
    const QString name = m_selectedFiles.first();
    for (int i = 0; i < accepted.size(); ++i) {
        if (isKind(name, accepted.at(i).ending)) {
            if (matched) {
                *matched = i;
            }
            // Folder and name are joined without a separator, so a folder function has to return
            // its path with the trailing slash: "charts/" and "a.x" give "charts/a.x".
            return accepted.at(i).folder(*this, name) + name;
        }
    }
    return QString();
}

// Sends one signal per step, in the order of the list.
void AssetTreeView::announce(std::initializer_list<eWorkflowStep> steps)
{
    for (eWorkflowStep step : steps) {
        emit sgAnimateUpdate(step);
    }
}

// The steps are animated before the page receives the path. When the first selected file is of no
// accepted kind, neither signal goes out.
void AssetTreeView::load(const QList<Accepted>& accepted, std::initializer_list<eWorkflowStep> steps,
                         PathSignal signal)
{
    const QString path = resolve(accepted);
    if (path.isEmpty()) {
        return;
    }
    announce(steps);
    // The signal arrives as a pointer to member, so one function serves many pages. In Qt a signal
    // is an ordinary member function, and calling it through the pointer emits it; emit itself
    // expands to nothing.
    emit(this->*signal)(path);
}

// The display pages take the file first and animate their steps after it,
// even when the file is of no kind they accept.
void AssetTreeView::loadThenAnnounce(const QList<Accepted>& accepted,
                                     std::initializer_list<eWorkflowStep> steps, PathSignal signal)
{
    // Checked apart from resolve(), whose empty result does not tell an empty selection from an
    // unsuitable file: the first must animate nothing, the second still animates.
    if (m_selectedFiles.isEmpty()) {
        return;
    }
    const QString path = resolve(accepted);
    if (!path.isEmpty()) {
        emit(this->*signal)(path);
    }
    announce(steps);
}

// Takes the widest choice of kinds, as several commands end here: a patch set, but also the
// patches of a chart, a measurement, an OBC file or a profile.
void AssetTreeView::onLoadInPatchSetPage()
{
    load({patchSets, testCharts, measurements, obcFiles, profiles, referenceMeasurements}, {S::PatchSet},
         &AssetTreeView::sgLoadInPatchSetPage);
}

void AssetTreeView::onLoadInTestChartPage()
{
    load({testCharts, measurements, referenceMeasurements, obcFiles, profiles}, {S::TestChart},
         &AssetTreeView::sgLoadInTestChartPage);
}

// Serves both the single measurement and the averaging command. Fewer than two files go through
// load() and may be of four kinds; from two files on, measurement files alone are gathered and
// sent as a list.
void AssetTreeView::onLoadInMeasurementPage()
{
    if (m_selectedFiles.size() < 2) {
        // The signal has a version for one path and one for a list, so qOverload has to name the
        // version whose address is taken.
        load({measurements, referenceMeasurements, obcFiles, profiles}, {S::Measurement},
             qOverload<const QString&>(&AssetTreeView::sgLoadInMeasurementPage));
        return;
    }
    // The folder is looked up once, for the first selected name, and put before every name
    // gathered, so the selected measurements have to lie in that one folder.
    const QString folder = measurementFolder(m_selectedFiles.first());
    QStringList paths;
    for (const QString& name : m_selectedFiles) {
        // Names of other kinds are dropped without notice, so the list can be shorter than the
        // selection, down to empty.
        if (hasExtension(name, measurementExtension())) {
            paths.append(folder + name);
        }
    }
    announce({S::Measurement});
    emit sgLoadInMeasurementPage(paths);
}

void AssetTreeView::onLoadInOBCPage()
{
    load({obcFiles}, {S::OBC}, &AssetTreeView::sgLoadInOBCPage);
}

void AssetTreeView::onLoadInLinearizationResultsPage()
{
    load({linearizationResults}, {S::Linearization}, &AssetTreeView::sgLoadInLinearizationResultsPage);
}

// Takes measurement files only; reference measurement files have an ending of their own and are
// not accepted here.
void AssetTreeView::onLoadInReferencePage()
{
    load({measurements}, {S::PrinterQAReference}, &AssetTreeView::sgLoadInReferencePage);
}

void AssetTreeView::onLoadInLightingParametersPage()
{
    load({lightingFiles, profiles}, {S::LightingParameters}, &AssetTreeView::sgLoadInLightingParametersPage);
}

void AssetTreeView::onLoadInProfileSettingsPage()
{
    load({profileSettings, profiles}, {S::ProfileSettings}, &AssetTreeView::sgLoadInProfileSettingsPage);
}

void AssetTreeView::onLoadInPrinterProfilePage()
{
    load({profiles}, {S::IccProfile}, &AssetTreeView::sgLoadInPrinterProfilePage);
}

// The slots for workflow files share sgLoadWorkFlow, which carries nothing but the path. What
// differs between them is the accepted ending, its folder and the step animated.
void AssetTreeView::onLoadInPrinterWorkflow()
{
    load({printerWorkflows}, {S::IccProfile}, &AssetTreeView::sgLoadWorkFlow);
}

void AssetTreeView::onLoadInReferixProofProfilePage()
{
    load({profiles}, {S::Referix}, &AssetTreeView::sgLoadInReferixProofProfilePage);
}

// Needs exactly one selected file. load() alone would silently take the first of several. The
// kinds match those for which menuCommands() offers the data set commands; a kind added in one
// place is needed in the other.
void AssetTreeView::onLoadInDataSetAPage()
{
    if (m_selectedFiles.size() == 1) {
        load({measurements, profiles, chartMeasurements, referenceMeasurements}, {S::DataSetA},
             &AssetTreeView::sgLoadInDataSetAPage);
    }
}

void AssetTreeView::onLoadInDataSetBPage()
{
    if (m_selectedFiles.size() == 1) {
        load({measurements, profiles, chartMeasurements, referenceMeasurements}, {S::DataSetB},
             &AssetTreeView::sgLoadInDataSetBPage);
    }
}

// The path goes out before the step is animated, the reverse of load(), so the page has the new
// file when its step updates, provided the receiver is connected directly.
void AssetTreeView::onLoadInDisplaySettingsPage()
{
    loadThenAnnounce({displayOptions, profiles}, {S::DisplayProfileOptions},
                     &AssetTreeView::sgLoadInDisplayProfileOptionsPage);
}

void AssetTreeView::onLoadInDisplayProfileSettingsPage()
{
    loadThenAnnounce({displaySettings, profiles}, {S::DisplayProfileSettings},
                     &AssetTreeView::sgLoadInDisplayProfileSettingsPage);
}

// Uses load(), unlike the display settings and measurement slots, so a file of another kind
// animates nothing. Profiles are not accepted as display patch sets.
void AssetTreeView::onLoadInDisplayPatchSetPage()
{
    load({displayPatchSets}, {S::MonitorPatchSet}, &AssetTreeView::sgLoadInDisplayPatchSetPage);
}

// One file refreshes three steps, and their signals follow the path signal in the order listed.
void AssetTreeView::onLoadInDisplayMeasurementPage()
{
    loadThenAnnounce({displayMeasurements, profiles},
                     {S::DisplayProfileOptions, S::MonitorPatchSet, S::DisplayMeasurement},
                     &AssetTreeView::sgLoadInDisplayMeasurementPage);
}

void AssetTreeView::onLoadInDisplayProfilePage()
{
    load({profiles}, {S::IccDisplayProfile}, &AssetTreeView::sgLoadInDisplayProfilePage);
}

void AssetTreeView::onLoadInDisplayWorkflow()
{
    load({displayWorkflows}, {S::IccDisplayProfile}, &AssetTreeView::sgLoadWorkFlow);
}

// Shares its page signal with the display slot but animates the projector's own step, and does so
// before the path is sent.
void AssetTreeView::onLoadInProjectorSettingsPage()
{
    load({projectorOptions, profiles}, {S::ProjectorProfileOptions},
         &AssetTreeView::sgLoadInDisplayProfileOptionsPage);
}

void AssetTreeView::onLoadInProjectorProfileSettingsPage()
{
    load({projectorSettings, profiles}, {S::ProjectorProfileSettings},
         &AssetTreeView::sgLoadInDisplayProfileSettingsPage);
}

// Does by hand what load() does, because the steps depend on which kind matched.
void AssetTreeView::onLoadInProjectorMeasurementPage()
{
    int matched = -1;
    const QString path = resolve({projectorMeasurements, profiles}, &matched);
    if (path.isEmpty()) {
        return;
    }
    // Index 1 is the place of profiles in the list passed to resolve(), so reordering that list
    // would break this test. A profile animates the options step and then the measurement step; a
    // projector measurement animates the latter alone.
    if (matched == 1) {
        announce({S::ProjectorProfileOptions});
    }
    announce({S::ProjectorMeasurement});
    emit sgLoadInDisplayMeasurementPage(path);
}

void AssetTreeView::onLoadInProjectorProfilePage()
{
    onLoadInDisplayProfilePage();
}

void AssetTreeView::onLoadInProjectorWorkflow()
{
    load({projectorWorkflows}, {S::IccProjectorProfile}, &AssetTreeView::sgLoadWorkFlow);
}

// Takes the same kind of file as the chart measurement slot below; the step and the signal decide
// which page gets it.
void AssetTreeView::onLoadInDefineChartPage()
{
    load({chartMeasurements}, {S::DefineChart}, &AssetTreeView::sgLoadInDefineChartPage);
}

void AssetTreeView::onLoadInDefineChartMeasurementPage()
{
    load({chartMeasurements}, {S::Measurement}, &AssetTreeView::sgLoadInDefineChartMeasurementPage);
}

void AssetTreeView::onLoadInDefineChartWorkflow()
{
    load({chartWorkflows}, {S::Measurement}, &AssetTreeView::sgLoadWorkFlow);
}

// The reference slots send the same page signals and animate the same steps as the chart slots.
// They differ in the accepted ending and therefore in the folder of the path.
void AssetTreeView::onLoadInDefineReferencePage()
{
    load({referenceMeasurements}, {S::DefineChart}, &AssetTreeView::sgLoadInDefineChartPage);
}

void AssetTreeView::onLoadInDefineReferenceMeasurementPage()
{
    load({referenceMeasurements}, {S::Measurement}, &AssetTreeView::sgLoadInDefineChartMeasurementPage);
}

void AssetTreeView::onLoadInDefineReferenceWorkflow()
{
    load({referenceWorkflows}, {S::Measurement}, &AssetTreeView::sgLoadWorkFlow);
}

void AssetTreeView::onLoadInSourceProfilePage()
{
    load({profiles}, {S::SelectSourceProfile}, &AssetTreeView::sgLoadInSourceProfilePage);
}

void AssetTreeView::onLoadInDestinationProfilePage()
{
    load({profiles}, {S::SelectDestinationProfile}, &AssetTreeView::sgLoadInDestinationProfilePage);
}

void AssetTreeView::onLoadInDeviceLinkSettingPage()
{
    load({deviceLinkSettings}, {S::DeviceLinkProfileSettings},
         &AssetTreeView::sgLoadInDeviceLinkProfileSettingsPage);
}

// A finished device link profile animates all four steps of its workflow, from the source profile
// to the result, before the path is sent.
void AssetTreeView::onLoadInDeviceLinkProfilePage()
{
    load({profiles},
         {S::SelectSourceProfile, S::SelectDestinationProfile, S::DeviceLinkProfileSettings,
          S::DeviceLinkProfile},
         &AssetTreeView::sgLoadInDeviceLinkProfilePage);
}

void AssetTreeView::onLoadInDeviceLinkWorkflow()
{
    load({deviceLinkWorkflows}, {S::DeviceLinkProfile}, &AssetTreeView::sgLoadWorkFlow);
}

// The four kinds are those for which menuCommands() offers PatchSetEditor. If the menu offered a
// further kind, choosing the command would do nothing.
void AssetTreeView::onLoadInPatchSetEditorPage()
{
    load({patchSets, testCharts, measurements, profiles}, {S::PatchSetEditor},
         &AssetTreeView::sgLoadInPatchSetEditorPage);
}

// The file ending cannot tell a device link from another ICC profile, so the SDK wrapper is asked
// for the class. The path is empty unless the first selected file is a profile; menuCommands()
// tests for that before it calls this.
bool AssetTreeView::isDeviceLinkAtFirstSelection()
{
    const QString path = resolve({profiles});
    return QuarzelSDKWrapper::instance()->getProfileClassAndColorSpace(path) == WU::DeviceLinkKind;
}

namespace {
using C = AssetTreeView::Command;

// An ICC profile gets four commands because the settings, profile settings and measurement pages
// accept a profile in place of their own file. The other kinds lead to one page each, and an
// unknown ending gives an empty list.
QList<C> displayMenu(const QString& name)
{
    if (hasExtension(name, displayOptionsExtension()))
        return {C::DisplaySettings};
    if (hasExtension(name, displaySettingsExtension()))
        return {C::DisplayProfileSettings};
    if (hasExtension(name, displayMeasurementExtension()))
        return {C::DisplayMeasurement};
    if (isIccProfileFileName(name))
        return {C::DisplaySettings, C::DisplayProfileSettings, C::DisplayMeasurement, C::DisplayProfile};
    if (hasExtension(name, displayWorkflowExtension()))
        return {C::DisplayWorkflow};
    if (hasExtension(name, displayPatchSetExtension()))
        return {C::DisplayPatchSet};
    return {};
}

// Follows the same scheme as displayMenu(), with projector endings, but has no patch set entry.
QList<C> projectorMenu(const QString& name)
{
    if (hasExtension(name, projectorOptionsExtension()))
        return {C::ProjectorSettings};
    if (hasExtension(name, projectorSettingsExtension()))
        return {C::ProjectorProfileSettings};
    if (hasExtension(name, projectorMeasurementExtension()))
        return {C::ProjectorMeasurement};
    if (isIccProfileFileName(name))
        return {C::ProjectorSettings, C::ProjectorProfileSettings, C::ProjectorMeasurement,
                C::ProjectorProfile};
    if (hasExtension(name, projectorWorkflowExtension()))
        return {C::ProjectorWorkflow};
    return {};
}

// Compares through isKind(), so kProfile may stand in the list beside real endings.
bool isOneOf(const QString& name, const QStringList& endings)
{
    for (const QString& ending : endings) {
        if (isKind(name, ending)) {
            return true;
        }
    }
    return false;
}
} // namespace

// Chooses the commands by workflow type and by the first selected name, even when several files
// are selected. The flag opens is separate from the list because some workflow types show a menu
// without load commands, holding just what appendFileActions() adds.
QList<AssetTreeView::Command> AssetTreeView::menuCommands(bool& opens)
{
    opens = false;
    const eWorkflowType workflow = type();
    // Returns with opens still false, so no menu appears at all. It also lets the helpers below
    // count on at least one selected file.
    if (m_selectedFiles.isEmpty() || workflow == eWorkflowType::Unknown) {
        return {};
    }
    const QString name = m_selectedFiles.first();
    QList<Command> commands;
    switch (toInt(workflow)) {
    case 1:
        commands = displayMenu(name);
        break;
    case 2:
        commands = projectorMenu(name);
        break;
    case 14:
        if (isIccProfileFileName(name))
            commands = {ProofProfile};
        break;
    // The kinds listed here have to be ones that onLoadInPatchSetEditorPage() accepts.
    case 28:
        if (isOneOf(name, {kProfile, measurementExtension(), testChartExtension(), patchSetExtension()}))
            commands = {PatchSetEditor};
        break;
    case 15:
        if (isOneOf(name, {kProfile, measurementExtension(), chartMeasurementExtension(),
                           referenceMeasurementExtension()}))
            commands = {DataSetA, DataSetB};
        break;
    // A chart measurement can serve as the chart definition or as the measurement, hence two
    // commands; a chart workflow has one.
    case 18:
        if (hasExtension(name, chartMeasurementExtension()))
            commands = {DefineChart, ChartMeasurement};
        else if (hasExtension(name, chartWorkflowExtension()))
            commands = {ChartWorkflow};
        break;
    case 19:
        if (hasExtension(name, referenceMeasurementExtension()))
            commands = {DefineReference, ReferenceMeasurement};
        else if (hasExtension(name, referenceWorkflowExtension()))
            commands = {ReferenceWorkflow};
        break;
    // These types share printerMenu(), which receives the type and makes the few distinctions
    // itself.
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 12:
    case 13:
        commands = printerMenu(name, workflow);
        break;
    case 20:
        // Set before the file is examined, and the case returns by itself: the line after the
        // switch would close the menu for a file without commands. A profile that is a device link
        // is offered as the result, any other profile as source or destination.
        opens = true;
        if (hasExtension(name, deviceLinkSettingsExtension()))
            commands = {DeviceLinkSettings};
        else if (hasExtension(name, deviceLinkWorkflowExtension()))
            commands = {DeviceLinkWorkflow};
        else if (isIccProfileFileName(name))
            commands = isDeviceLinkAtFirstSelection() ? QList<Command>{DeviceLinkProfile}
                                                      : QList<Command>{SourceProfile, DestinationProfile};
        return commands;
    default:
        // A type without a case of its own still gets a menu, with no load commands in it.
        opens = true;
        return {};
    }
    // For the types that reach this line, a file with no matching command opens no menu.
    opens = !commands.isEmpty();
    return commands;
}

// Tests the endings one after another and returns at the first that fits. The workflow type
// matters for patch sets, test charts, measurements and profiles; the remaining kinds give the
// same commands under every type that comes here.
QList<AssetTreeView::Command> AssetTreeView::printerMenu(const QString& name, eWorkflowType workflow)
{
    const bool printQA = workflow == eWorkflowType::PrinterQA;
    // The same file is offered as a control wedge in printer QA and as a patch set elsewhere. Both
    // commands run the patch set slot.
    if (hasExtension(name, patchSetExtension()))
        return {printQA ? ControlWedge : PatchSet};
    if (hasExtension(name, testChartExtension()))
        return printQA ? QList<Command>{WedgeLayout} : QList<Command>{PatchSet, TestChart};
    if (hasExtension(name, measurementExtension())) {
        if (printQA && m_selectedFiles.size() == 1) {
            // A name the model lists among its reference measurements is offered as the reference
            // and nothing else. Without a model the test fails and the file is treated as an
            // ordinary measurement.
            if (m_assetsModel && m_assetsModel->referenceMeasurementFiles().contains(name))
                return {PrinterReference};
            // A side effect of asking for the menu: from here on the view allows several files to
            // be selected, which the averaging command below needs. A file recognised as a
            // reference returns earlier and leaves the mode alone.
            setSelectionMode(QAbstractItemView::ExtendedSelection);
            return {PatchSet, TestChart, Measurement};
        }
        // In these two types a measurement serves as the reference, however many files are
        // selected.
        if (workflow == eWorkflowType::DisplayQA || workflow == eWorkflowType::ProjectorQA)
            return {QAReference};
        if (m_selectedFiles.size() == 1)
            return {PatchSet, TestChart, Measurement};
        // Reached with two or more files, since menuCommands() has already turned away an empty
        // selection. Printer QA with several files ends here too, because its own branch requires
        // exactly one.
        return {AverageMeasurements};
    }
    if (hasExtension(name, referenceMeasurementExtension()))
        return {PatchSet, TestChart, Measurement};
    if (hasExtension(name, lightingExtension()))
        return {Lighting};
    if (hasExtension(name, linearizationResultsExtension()))
        return {Linearization};
    if (hasExtension(name, obcExtension()))
        return {OBC};
    if (hasExtension(name, profileSettingsExtension()))
        return {ProfileSettings};
    if (isIccProfileFileName(name)) {
        // Under this type a profile can stand in for a patch set but not for the other inputs.
        if (workflow == eWorkflowType::PrinterProfileOptimization)
            return {PatchSet};
        return {PatchSet, TestChart, Measurement, Lighting, ProfileSettings, PrinterProfile};
    }
    if (hasExtension(name, printerWorkflowExtension()))
        return {PrinterWorkflow};
    return {};
}

// Load commands come first, in the order menuCommands() gives them, followed by the general file
// actions.
void AssetTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    bool opens = false;
    const QList<Command> commands = menuCommands(opens);
    if (!opens) {
        return;
    }
    // The menu lives on the stack for the length of exec(), which blocks until it closes. The load
    // actions belong to the view, so they outlive the menu and can be added again next time.
    QMenu menu;
    for (Command command : commands) {
        menu.addAction(m_actions.at(command));
    }
    appendFileActions(menu);
    menu.exec(event->globalPos());
}

// Maps a key to a command for the workflow type and triggers the same action as the menu. It does
// not ask menuCommands() whether the command suits the file; the slot's own check of the kind
// decides that.
void AssetTreeView::handleShortcut(eWorkflowType workflow, QKeyEvent* event)
{
    // The outer key is the same type number that menuCommands() switches on. One key can mean
    // different commands: R is QAReference for type 10, PrinterReference for type 13 and
    // Linearization for type 6, which has no entry here.
    static const QMap<int, QMap<int, Command>> byType{
        {1,
         {{Qt::Key_D, DisplaySettings},
          {Qt::Key_P, DisplayProfileSettings},
          {Qt::Key_M, DisplayMeasurement},
          {Qt::Key_I, DisplayProfile},
          {Qt::Key_W, DisplayWorkflow}}},
        {2,
         {{Qt::Key_D, ProjectorSettings},
          {Qt::Key_P, ProjectorProfileSettings},
          {Qt::Key_M, ProjectorMeasurement},
          {Qt::Key_I, ProjectorProfile},
          {Qt::Key_W, ProjectorWorkflow}}},
        {10, {{Qt::Key_R, QAReference}}},
        {12, {{Qt::Key_R, QAReference}}},
        {13,
         {{Qt::Key_P, PatchSet},
          {Qt::Key_T, TestChart},
          {Qt::Key_M, Measurement},
          {Qt::Key_R, PrinterReference}}},
        {14, {{Qt::Key_C, ProofProfile}}},
        {15, {{Qt::Key_A, DataSetA}, {Qt::Key_B, DataSetB}}},
        {20, {{Qt::Key_S, SourceProfile}, {Qt::Key_D, DestinationProfile}}},
        {28, {{Qt::Key_P, PatchSetEditor}}},
    };
    // Used as a whole for types without an entry above. The two tables are never merged, so type
    // 10 answers to R and to no key listed here.
    static const QMap<int, Command> otherTypes{
        {Qt::Key_P, PatchSet},
        {Qt::Key_T, TestChart},
        {Qt::Key_M, Measurement},
        {Qt::Key_A, AverageMeasurements},
        {Qt::Key_O, OBC},
        {Qt::Key_R, Linearization},
        {Qt::Key_L, Lighting},
        {Qt::Key_S, ProfileSettings},
        {Qt::Key_I, PrinterProfile},
    };
    const QMap<int, Command> keys = byType.value(toInt(workflow), otherTypes);
    // Compares the key code alone; modifiers play no part here, and a key without a command does
    // nothing.
    if (keys.contains(event->key())) {
        m_actions.at(keys.value(event->key()))->trigger();
    }
}

// Gives the folder a file name belongs in, judged by its ending and independent of the selection.
// Unlike resolve() it returns the folder without the name; an unknown ending gives an empty
// string.
QString AssetTreeView::assetFolderOf(const QString& fileName)
{
    // Built once, at the first call, yet not tied to the settings of that moment: the entries hold
    // functions that read the colour space and workflow type when called. A new kind of file has
    // to be added here as well as to its slot.
    static const QList<Accepted> folders{
        patchSets,
        testCharts,
        measurements,
        lightingFiles,
        profileSettings,
        deviceLinkSettings,
        obcFiles,
        profiles,
        printerWorkflows,
        linearizationResultsHere,
        displayOptions,
        displaySettings,
        displayMeasurements,
        displayWorkflows,
        projectorOptions,
        projectorSettings,
        projectorMeasurements,
        chartMeasurements,
        chartWorkflows,
        referenceMeasurements,
        referenceWorkflows,
        displayPatchSets,
        projectorWorkflows,
        deviceLinkWorkflows,
    };
    for (const Accepted& kind : folders) {
        // The first matching ending wins, so two entries with the same ending would leave the
        // later one unused.
        if (isKind(fileName, kind.ending)) {
            return kind.folder(*this, fileName);
        }
    }
    return QString();
}
