/*
 * Wires the window, its pages, models and buttons together from one table of signal and slot rows,
 * in which both ends are given by object name. The table is built once, from a fixed list and from
 * groups of pages that share a signal. connectAdded walks it in order, looks both names up in the
 * caller's hash and connects the pairs in which at least one object is new. Where the receiving
 * page is still to be made, a DeferredReceiver takes its place, and later calls find it again
 * among its owner's children. Connections that fail come back as readable text.
 */
#include "shell/MainFrameWiring.h"

#include "base/CheckedConnect.h"
#include "shell/DeferredReceiver.h"

#include <QObject>

namespace {

// Page signals that several pages send to one receiver, and window signals that several pages take,
// each with the pages concerned, by the object names the window publishes them under.
struct Group
{
    // One row is made per name, in this order, so a group with a single page is as valid as a long
    // one. The names are matched as text against the keys of the caller's hash. A misspelt name is
    // therefore not reported as a failure: the lookup finds no object and the row is passed over.
    QList<const char*> pages;
    // The page's end of the connection, whichever way it runs. It holds a SIGNAL text when the
    // pages send, but in the last group, where the pages receive, it holds
    // SLOT(onImportButtonPressed(eWorkflowStep)). Read it together with pagesSend, not by its
    // name.
    const char* signal;
    // Object name of the single partner that the pages in the group share, such as "mainFrame" or
    // "workflowView". It becomes the receiver of the row when pagesSend is true and the sender
    // when it is false.
    const char* other;
    // The partner's end of the connection. It is a slot or a relayed signal when the pages send,
    // and must be a SIGNAL text when pagesSend is false, because it then lands in the signal
    // column of the row.
    const char* method;
    // The pages send (true) or receive (false).
    bool pagesSend;
};

// Pages that take both the import and the save signal of the window. The list is used twice: the
// last entry of groups() turns it into import rows, and rows() turns it into save rows, less the
// page that takesSave refuses. A class added here needs both slots, onImportButtonPressed and
// onSaveButtonPressed, or its rows are reported as failed once the page exists. Through groups()
// the name also enters pageObjectNames.
const QList<const char*> kDataPages = {"ReferenceQASettingsView",
                                       "TestChartView",
                                       "MeasurementWidgetForm",
                                       "LinearizationView",
                                       "OBCParametersView",
                                       "_lightingParametersView",
                                       "PrinterProfileSettingsView",
                                       "DisplayProfileOptionsView",
                                       "DisplayProfileSettingsView",
                                       "DisplayPatchSetView",
                                       "DisplayMeasurementView",
                                       "DisplayQAReferenceView",
                                       "DataSetViewA",
                                       "DataSetViewB",
                                       "PatchSetEditorView",
                                       "PatchSetView"};

// What has the asset pane built afresh for the current workflow: the window and the workflow model, the
// step buttons files are dropped on, and the pages that write or open the files the pane lists. The pane
// is published only by the editions that show it, so this product leaves these rows out. A step button
// is wired once: a second rebuild would only draw the same tree again.
const QList<const char*> kAssetPaneSenders = {"mainFrame",
                                              "workflowModel",
                                              "printerQAReferenceButton",
                                              "qaReportButton",
                                              "patchSetButton",
                                              "testChartButton",
                                              "measurementButton",
                                              "linearizationButton",
                                              "obcButton",
                                              "lightingButton",
                                              "profileSettingsButton",
                                              "iccProfileButton",
                                              "displayProfileOptionsButton",
                                              "displayProfileSettingsButton",
                                              "displayPatchSetButton",
                                              "displayPatchesMeasurementButton",
                                              "iccDisplayProfileButton",
                                              "sourceProfileButton",
                                              "destinationProfileButton",
                                              "deviceLinkProfileButton",
                                              "linkProfileSettingsButton",
                                              "patchSetEditorButton",
                                              "displayQAReferenceButton",
                                              "PatchSetView",
                                              "TestChartView",
                                              "MeasurementWidgetForm",
                                              "LinearizationView",
                                              "_lightingParametersView",
                                              "PrinterProfileSettingsView",
                                              "PrinterIccProfileView",
                                              "OBCParametersView",
                                              "ReferenceQASettingsView",
                                              "PatchSetEditorView",
                                              "QAReportView",
                                              "DataCompareView",
                                              "DefinePatchChartView",
                                              "ReferixProofView",
                                              "DisplayProfileOptionsView",
                                              "DisplayProfileSettingsView",
                                              "DisplayPatchSetView",
                                              "DisplayMeasurementView",
                                              "DisplayIccProfileView",
                                              "DisplayUniformityMeasurementView",
                                              "DisplayQAReferenceView"};

// Shared source for rows(), which expands each group into connections, and for pageObjectNames(),
// which takes only the page names. A page added to a group thus reaches both without a further
// edit. Nothing removes a row that also stands in fixedRows, so a pair belongs in one of the two
// places: DisplayPatchSetView, for example, has its sgWorkflowStepSetGreen row to workflowView
// there and is left out of the long group here.
const QList<Group>& groups()
{
    // Built on the first call and kept until the program ends. It copies kDataPages, which is
    // filled during this file's static initialisation, so a first call from another file's static
    // initialiser could store an empty list for good. The single-page entries for
    // DisplayProfileOptionsView join a signal to a signal. Its sgGlowNext sets off the window's
    // sgGlowNext, which a row in fixedRows leads on to onGlowNext. Listing that page in the first
    // group as well would bring the same glow to the slot by two routes.
    static const QList<Group> list = {
        {{"DisplayMeasurementView", "TestChartView", "TavikFirstChartView", "OptPatchSetView", "PatchSetView",
          "DisplayIccProfileView", "PrinterIccProfileView", "ScannerIccProfileView", "MeasurementWidgetForm",
          "TavikSecondChartView", "ScannerLoadTargetView", "ScannerReferenceView"},
         SIGNAL(sgGlowNext(bool)),
         "mainFrame",
         SLOT(onGlowNext(bool)),
         true},
        {{"EasyModePrinterSelectView",
          "ReferenceQASettingsModel",
          "ReferenceQASettingsView",
          "PrinterProfileSettingsModel",
          "DefinePatchChartView",
          "PatchWedgeView",
          "TestChartView",
          "_controlWedgeView",
          "MeasurementModel",
          "MeasurementWidgetForm",
          "LinearizationView",
          "OBCParametersView",
          "PrinterIccProfileView",
          "DataSetViewA",
          "DataSetViewB",
          "DataCompareView",
          "ScannerLoadTargetView",
          "ScannerReferenceView",
          "ScannerTargetView",
          "ScannerIccProfileView",
          "TavikSecondChartView",
          "TavikFirstChartView",
          "TavikPatchSetModel",
          "OptPatchSetView",
          "DisplayProfileOptionsView",
          "DisplayProfileSettingsView",
          "DisplayMeasurementView",
          "DisplayIccProfileView",
          "DisplayUniformitySelectView",
          "DisplayUniformityMeasurementView",
          "_displayUniformityResultsView",
          "DisplayQAMeasurementView",
          "DisplayQAReferenceView",
          "LinkProfileView",
          "SelectProfilesView",
          "SelectSourceProfileView",
          "SelectDestinationProfileView",
          "PatchSetView"},
         SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)),
         "workflowView",
         SLOT(onWorkflowStepSetGreen(eWorkflowStep, bool)),
         true},
        {{"PrinterProfileSettingsModel", "ReferixProofModel", "PrinterIccProfileModel"},
         SIGNAL(sgWorkflowButtonPressed(eWorkflowStep)),
         "mainFrame",
         SLOT(onWorkflowButtonPressed(eWorkflowStep)),
         true},
        {{"DisplayProfileOptionsView"},
         SIGNAL(sgGlowNext(bool)),
         "mainFrame",
         SIGNAL(sgGlowNext(bool)),
         true},
        {{"DisplayProfileOptionsView"},
         SIGNAL(sgMoveMainFrame()),
         "mainFrame",
         SIGNAL(sgMoveApplication()),
         false},
        {kDataPages, SLOT(onImportButtonPressed(eWorkflowStep)), "mainFrame",
         SIGNAL(sgImportButtonPressed(eWorkflowStep)), false},
    };
    // The reference stays valid after the call because the list is static. The texts inside are
    // string literals, so the rows made from them can keep the bare pointers without owning or
    // freeing anything.
    return list;
}

// The save button reaches the same pages as the load button except the printer reference page.
bool takesSave(const char* page)
{
    // qstrcmp compares the characters. Comparing the two pointers would not do, since equal
    // literals need not share an address. "ReferenceQASettingsView" gives 0 and so false, while
    // "TestChartView" gives a non-zero value and so true. Of the 16 names in kDataPages, 15
    // therefore get a save row. DefinePatchChartView and the source and destination profile pages
    // get their import rows in fixedRows and have no save row.
    return qstrcmp(page, "ReferenceQASettingsView") != 0;
}

DeferredReceiver* deferredReceiver(QObject* owner, const QObject* sender, const MainFrameWiring::Row& row)
{
    for (QObject* child : owner->children()) {
        // The owner may have children of other kinds. For those the cast gives null and the next
        // line passes over them.
        auto* stand = dynamic_cast<DeferredReceiver*>(child);
        if (stand && stand->serves(sender, row.signal, row.receiver, row.method))
            return stand;
    }
    return nullptr;
}

// The window's own signals are for the pages it has shown: the page-data buttons address the step on
// screen, the glow and the move follow what is on screen, so a page not made has nothing to take from
// them. The other rows reach a page not made through a stand-in.
bool deferred(const MainFrameWiring::Row& row, const MainFrameWiring::Deferral& deferral)
{
    // The sender test comes first, so rows sent by the window never ask publishedLater. They are
    // connected directly when the page is made and turns up among the added objects. The function
    // itself is tested before the call, so a Deferral without one defers nothing. For a row from
    // patchSetButton to PatchSetView the answer is whatever publishedLater says about the name
    // "PatchSetView".
    return qstrcmp(row.sender, "mainFrame") != 0 && deferral.publishedLater &&
           deferral.publishedLater(QLatin1String(row.receiver));
}

} // namespace

// Gives the whole connection table in the order in which connectAdded works through it. Qt calls
// the slots of one signal in the order they were connected, so for objects wired in the same pass
// the place of a row decides who hears a signal first. The fixed rows come first, then the groups,
// then the asset pane and last the save button.
const QList<MainFrameWiring::Row>& MainFrameWiring::rows()
{
    // The lambda runs once, on the first call, and the language makes that initialisation
    // thread-safe. Later calls return the same list, which is why connectAdded can be called again
    // for each batch of new objects without rebuilding the table. It also means that nothing
    // decided at run time can add a row afterwards.
    static const QList<Row> table = [] {
        // The hand-written rows go first, so they are connected ahead of generated rows for the
        // same signal. For sgImportButtonPressed of the window this puts DefinePatchChartView and
        // the source and destination profile pages before the pages of kDataPages.
        QList<Row> all = fixedRows();
        // Turns each group into one row per page. The third group, with three models and
        // sgWorkflowButtonPressed, gives three rows that all end at onWorkflowButtonPressed of
        // "mainFrame".
        for (const Group& group : groups()) {
            // The pointers are copied into the row as they are. They point to string literals, so
            // they outlive both the group and the table.
            for (const char* page : group.pages) {
                // Chooses the direction, because a row is always written as sender, signal,
                // receiver, method. When the pages send, the fields go in as they stand:
                // TestChartView, sgGlowNext(bool), mainFrame, onGlowNext(bool). When they receive,
                // the two ends change places: for TestChartView in the last group the row is
                // mainFrame, sgImportButtonPressed, TestChartView, onImportButtonPressed. Without
                // the swap the slot text would stand where a signal is expected and the connection
                // would fail.
                if (group.pagesSend)
                    all.append({page, group.signal, group.other, group.method});
                else
                    all.append({group.other, group.method, page, group.signal});
            }
        }
        // Every name in the list becomes a sender of the same signal to "assetView". As long as no
        // object has that name and none is announced for later, these rows connect nothing and
        // report nothing. Once the pane exists, each sender that exists too must declare
        // sgRebuildAssetView(eWorkflowType), or its row appears in the list of failures.
        for (const char* sender : kAssetPaneSenders)
            all.append({sender, SIGNAL(sgRebuildAssetView(eWorkflowType)), "assetView",
                        SLOT(onRebuildAssetView(eWorkflowType))});
        // Only the save rows are added here, since the import rows for the same pages have already
        // come from the last group. LinearizationView, for instance, ends up with one row for
        // sgImportButtonPressed and one for sgSaveButtonPressed, both sent by the window.
        for (const char* page : kDataPages) {
            // Filters by name while the rows are made, so ReferenceQASettingsView keeps its import
            // row and gets no save row. Taking it out of kDataPages instead would lose the import
            // row as well.
            if (takesSave(page))
                all.append({"mainFrame", SIGNAL(sgSaveButtonPressed(eWorkflowStep)), page,
                            SLOT(onSaveButtonPressed(eWorkflowStep))});
        }
        // The list is returned as it was gathered. Repeated rows are not removed, so a pair
        // entered twice would also be connected twice by the loop in connectAdded.
        return all;
    }();
    return table;
}

// Connections that do not follow a pattern shared by a group of pages, written out one by one.
// rows() calls this once and copies the result to the front of its table, so other code should
// read rows(), which also has the generated rows. A new connection belongs here unless one of the
// groups already has the same signal, partner and direction.
QList<MainFrameWiring::Row> MainFrameWiring::fixedRows()
{
    // Each entry is sender, signal, receiver, method. The compiler does not check the texts, so
    // renaming a signal, slot or object needs an edit here too. Signatures must use the spelling
    // of the class declaration, which is why one row says PatchList_t& and another
    // KcCT::PatchList_t&. A slot may take fewer arguments than the signal gives, as
    // onClearResults() does. Order matters where one slot relies on another: the helpButton row to
    // the window stands before the one to PatchSetView, so the pane has changed before the page
    // reacts.
    return {
        // The data set steps' buttons show how many patches each loaded set holds.
        {"DataCompareView", SIGNAL(sgUpdateMetaInfoA(QString)), "dataSetAButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"DataCompareView", SIGNAL(sgUpdateMetaInfoB(QString)), "dataSetBButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"DataSetViewA", SIGNAL(sgUpdateMetaInfo(QString)), "dataSetAButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"DataSetViewB", SIGNAL(sgUpdateMetaInfo(QString)), "dataSetBButton",
         SLOT(onUpdateMetaInfo(QString))},
        // Once the calibration was sent and the user is done, the client-printer edition starts afresh.
        {"calibrationSender", SIGNAL(sgGoHome()), "mainFrame", SLOT(onHomeButtonClicked())},
        // Pages with nothing to save block the window's Save button while they are shown.
        {"PatchSetEditorView", SIGNAL(sgEnableSaveButton(bool)), "saveButton", SLOT(setEnabled(bool))},
        {"DisplayPatchSetView", SIGNAL(sgEnableSaveButton(bool)), "saveButton", SLOT(setEnabled(bool))},
        {"DisplayMeasurementView", SIGNAL(sgEnableSaveButton(bool)), "saveButton", SLOT(setEnabled(bool))},
        {"DisplayUniformityMeasurementView", SIGNAL(sgEnableSaveButton(bool)), "saveButton",
         SLOT(setEnabled(bool))},
        // The patch set step's button names the chart or counts the patches its pages hold.
        {"TestChartModel", SIGNAL(sgUpdateMetaInfo(QString)), "patchSetButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"PatchSetView", SIGNAL(sgUpdateMetaInfo(QString)), "patchSetButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"PatchWedgeView", SIGNAL(sgUpdateMetaInfo(QString)), "patchSetButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"PatchSetEditorView", SIGNAL(sgUpdateMetaInfo(QString)), "patchSetEditorButton",
         SLOT(onUpdateMetaInfo(QString))},
        // A workflow opened from the saved-workflow tree turns the update wheels of the steps it fills.
        {"savedWorkflowTree", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        // A new wedge, wedge layout or reference makes the QA report's results stale.
        {"MeasurementModel", SIGNAL(sgControlWedgeMeasurementDropped(ControlWedgeType, PatchList_t&)),
         "QAReportView", SLOT(onClearResults())},
        {"TestChartModel", SIGNAL(sgControlWedgeLayoutDropped(int, KcCT::PatchList_t&)), "QAReportView",
         SLOT(onClearResults())},
        {"ReferenceQASettingsModel", SIGNAL(sgResetReferenceChart()), "QAReportView", SLOT(onClearResults())},
        {"ReferenceQASettingsModel", SIGNAL(sgWedgeReadingsForgotten()), "QAReportView",
         SLOT(onPrintMeasurementForgotten())},
        // A new patch set makes the linearization's "saved" note stale.
        {"PatchSetView", SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)), "LinearizationView",
         SLOT(onClearLinearizationMessage())},
        // Display options changed after a profile was made start the display profile page afresh.
        {"DisplayProfileOptionsModel", SIGNAL(sgResetProfile()), "DisplayIccProfileView",
         SLOT(onResetView())},
        // An opened printer profile or workflow file names the lighting and profile settings pages.
        {"PrinterIccProfileModel", SIGNAL(sgUpdateIndependentTitleString(QString)), "_lightingParametersView",
         SLOT(onSetLightingParametersTitleString(QString))},
        {"PrinterIccProfileModel", SIGNAL(sgUpdateIndependentTitleString(QString)),
         "PrinterProfileSettingsView", SLOT(onSetProfileSettingsTitleString(QString))},
        {"ProfileWorkflowModel", SIGNAL(sgUpdateIndependentTitleString(QString)), "_lightingParametersView",
         SLOT(onSetLightingParametersTitleString(QString))},
        {"ProfileWorkflowModel", SIGNAL(sgUpdateIndependentTitleString(QString)),
         "PrinterProfileSettingsView", SLOT(onSetProfileSettingsTitleString(QString))},
        // The data set pages hand the files the user picks to the compare tool's analysis page.
        {"DataSetViewA", SIGNAL(sgLoadInDataSetAPage(QString)), "DataCompareView",
         SLOT(onDataset_A_Dropped(QString))},
        {"DataSetViewB", SIGNAL(sgLoadInDataSetBPage(QString)), "DataCompareView",
         SLOT(onDataset_B_Dropped(QString))},
        // Workflow selectors: each button's entry in the selector table gives its kind and device.
        {"btnDisplayProfiling", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnAdvancedEditor", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnLoadCalibration", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnDisplayQA", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnDisplayUniformity", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnProjectorProfiling", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnProjectorQA", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnPrinterLinearization", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnPrinterProfiling", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnPrinterOBCProfiling", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnPrinterProfileOptimization", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnPrinterQA", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnPrinterMeasureChart", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnPrinterMeasureReference", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnLinkProfiling", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnReferixProof", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnLighting", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnDataAnalysis", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnPatchSetEditor", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnSpotColorEditor", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnScannerProfiling", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"_displayProfilingButton", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"_projectorProfilingButton", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"_printerProfilingButton", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"_scannerProfilingButton", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnTavikDisplayProfiling", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnStraleCalibration", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnTavikPrinterProfiling", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnTavikPrinterProfileOptimization", SIGNAL(clicked()), "mainFrame",
         SLOT(onSelectorButtonClicked())},
        {"btnLinkProfile", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnManageProfiles", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"btnStraleSpotColorEditor", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"_TintorraDisplayProfilingButton", SIGNAL(clicked()), "mainFrame", SLOT(onSelectorButtonClicked())},
        {"_TintorraProjectorProfilingButton", SIGNAL(clicked()), "mainFrame",
         SLOT(onSelectorButtonClicked())},
        {"_TintorraColorPrinterCalibrationButton", SIGNAL(clicked()), "mainFrame",
         SLOT(onSelectorButtonClicked())},
        {"_TintorraBWPrinterCalibrationButton", SIGNAL(clicked()), "mainFrame",
         SLOT(onSelectorButtonClicked())},
        {"_TintorraOptimizePrinterCalibrationButton", SIGNAL(clicked()), "mainFrame",
         SLOT(onSelectorButtonClicked())},
        {"_TintorraScannerCalibrationButton", SIGNAL(clicked()), "mainFrame",
         SLOT(onSelectorButtonClicked())},
        // The switch between the preset and the saved workflows.
        {"btnSwitchToSavedWorkflow", SIGNAL(pressed()), "mainFrame", SLOT(switchBtnImg())},
        {"btnSwitchToSavedWorkflow", SIGNAL(released()), "mainFrame",
         SLOT(onSwitchWorkflowSelectorClicked())},
        {"btnSwitchToPresetWorkflow", SIGNAL(pressed()), "mainFrame", SLOT(switchBtnImg())},
        {"btnSwitchToPresetWorkflow", SIGNAL(released()), "mainFrame",
         SLOT(onSwitchWorkflowSelectorClicked())},
        // Pages that measure or compute lock the window meanwhile.
        {"OBCParametersModel", SIGNAL(sgRunProgressTimer(bool)), "mainFrame", SLOT(onLockUI(bool))},
        {"PrinterIccProfileView", SIGNAL(sgRunProgressTimer(bool)), "mainFrame", SLOT(onLockUI(bool))},
        {"DisplayIccProfileView", SIGNAL(sgRunProgressTimer(bool)), "mainFrame", SLOT(onLockUI(bool))},
        {"ScannerIccProfileView", SIGNAL(sgRunProgressTimer(bool)), "mainFrame", SLOT(onLockUI(bool))},
        {"MeasurementWidgetForm", SIGNAL(sgMeasurementInProgress(bool)), "mainFrame",
         SLOT(onLockForReading(bool))},
        {"MeasurementWidgetForm", SIGNAL(sgEnableWorkflowButton(int, bool)), "mainFrame",
         SLOT(onEnableWorkflowButton(int, bool))},
        // A changed print-QA reference refreshes the measuring page's view of the chart.
        {"ReferenceQASettingsModel", SIGNAL(sgUpdateView()), "MeasurementWidgetForm", SLOT(onUpdateView())},
        {"_lightingParametersView", SIGNAL(sgMeasurementInProgress(bool)), "mainFrame", SLOT(onLockUI(bool))},
        {"DisplayProfileOptionsView", SIGNAL(sgMeasurementInProgress(bool)), "mainFrame",
         SLOT(onLockUI(bool))},
        // The display steps before measuring: loads animate their step, the titles follow the settings, a
        // changed target refreshes the measuring page.
        {"DisplayProfileOptionsModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"DisplayProfileSettingsModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"DisplayPatchSetView", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"DisplayPatchSetView", SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)), "workflowView",
         SLOT(onWorkflowStepSetGreen(eWorkflowStep, bool))},
        // The proof page: its step animates when a profile opens and it frees the load button.
        {"ReferixProofModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"ReferixProofView", SIGNAL(sgEnableWorkflowButton(int, bool)), "mainFrame",
         SLOT(onEnableWorkflowButton(int, bool))},
        {"DisplayProfileOptionsModel", SIGNAL(sgSetDisplayProfileSettingsTitleString(QString)),
         "DisplayProfileSettingsView", SLOT(onSetDisplayProfileSettingsTitleString(QString))},
        {"DisplayProfileOptionsModel", SIGNAL(sgUpdateView()), "DisplayMeasurementView",
         SLOT(onUpdateView())},
        {"DisplayProfileOptionsModel", SIGNAL(sgDisplayNameChanged(QString)), "DisplayIccProfileModel",
         SLOT(onDisplayNameChanged(QString))},
        {"DisplayProfileOptionsView", SIGNAL(sgDisplaySelected(DisplayInfo)),
         "DisplayUniformityMeasurementModel", SLOT(selectDisplay(DisplayInfo))},
        // An opened display workflow file renames the display pages and refreshes them from the records.
        {"DisplayWorkflowModel", SIGNAL(sgUpdateIndependentTitleString(QString)), "DisplayProfileOptionsView",
         SLOT(onSetDisplaySettingsTitleString(QString))},
        {"DisplayWorkflowModel", SIGNAL(sgUpdateIndependentTitleString(QString)),
         "DisplayProfileSettingsView", SLOT(onSetDisplayProfileSettingsTitleString(QString))},
        {"DisplayWorkflowModel", SIGNAL(sgUpdateIndependentTitleString(QString)), "DisplayPatchSetView",
         SLOT(onSetPageTitle(QString))},
        {"DisplayWorkflowModel", SIGNAL(sgWorkflowDropped()), "DisplayMeasurementView", SLOT(onUpdateView())},
        {"DisplayWorkflowModel", SIGNAL(sgWorkflowDropped()), "DisplayProfileOptionsView",
         SLOT(onUpdateView())},
        {"DisplayWorkflowModel", SIGNAL(sgWorkflowDropped()), "DisplayProfileSettingsView",
         SLOT(onUpdateView())},
        {"DisplayWorkflowModel", SIGNAL(sgWorkflowDropped()), "DisplayPatchSetView",
         SLOT(onWorkflowDropped())},
        {"DisplayWorkflowModel", SIGNAL(sgWorkflowDropped()), "DisplayIccProfileView", SLOT(onUpdateView())},
        // Measured display patches name the patch-set and profile pages and bring the pages that follow
        // the measurement up to date.
        {"DisplayMeasurementModel", SIGNAL(sgDisplayMeasurementsUpdated(QString)), "DisplayPatchSetView",
         SLOT(onDisplayMeasurementsUpdated(QString))},
        {"DisplayMeasurementModel", SIGNAL(sgDisplayMeasurementsUpdated(QString)), "DisplayIccProfileModel",
         SLOT(onDisplayMeasurementsUpdated(QString))},
        {"DisplayMeasurementModel", SIGNAL(sgUpdateView()), "DisplayProfileOptionsView",
         SLOT(onUpdateView())},
        {"DisplayMeasurementModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"DisplayMeasurementModel", SIGNAL(sgUpdateIndependentTitleString(QString)),
         "DisplayProfileOptionsView", SLOT(onSetDisplaySettingsTitleString(QString))},
        {"DisplayMeasurementModel", SIGNAL(sgUpdateIndependentTitleString(QString)),
         "DisplayProfileSettingsView", SLOT(onSetDisplayProfileSettingsTitleString(QString))},
        {"DisplayMeasurementModel", SIGNAL(sgUpdateIndependentTitleString(QString)), "DisplayPatchSetView",
         SLOT(onSetPageTitle(QString))},
        {"DisplayIccProfileModel", SIGNAL(sgUpdateIndependentTitleString(QString)),
         "DisplayProfileOptionsView", SLOT(onSetDisplaySettingsTitleString(QString))},
        {"DisplayIccProfileModel", SIGNAL(sgUpdateIndependentTitleString(QString)),
         "DisplayProfileSettingsView", SLOT(onSetDisplayProfileSettingsTitleString(QString))},
        {"DisplayIccProfileModel", SIGNAL(sgUpdateIndependentTitleString(QString)), "DisplayPatchSetView",
         SLOT(onSetPageTitle(QString))},
        {"DisplayIccProfileModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"DisplayPatchSetModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"DisplayQAReferenceView", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        // Changed display settings or measurements refresh the profile page and the pages that show them.
        {"DisplayProfileOptionsModel", SIGNAL(sgUpdateView()), "DisplayIccProfileView", SLOT(onUpdateView())},
        {"DisplayProfileSettingsModel", SIGNAL(sgUpdateView()), "DisplayIccProfileView",
         SLOT(onUpdateView())},
        {"DisplayMeasurementModel", SIGNAL(sgUpdateView()), "DisplayIccProfileView", SLOT(onUpdateView())},
        {"DisplayProfileSettingsModel", SIGNAL(sgUpdateView()), "DisplayProfileOptionsView",
         SLOT(onUpdateView())},
        {"DisplayProfileSettingsModel", SIGNAL(sgUpdateView()), "DisplayMeasurementView",
         SLOT(onUpdateView())},
        // The display profile's build turns the wheel and fills the bar of its step; a profile made and
        // installed opens the way to the display check.
        {"DisplayIccProfileView", SIGNAL(sgRunProgressTimer(bool)), "iccDisplayProfileButton",
         SLOT(onRunProgressTimer(bool))},
        {"DisplayIccProfileView", SIGNAL(sgUpdateProgressValue(int)), "iccDisplayProfileButton",
         SLOT(onUpdateProgressValue(int))},
        {"DisplayIccProfileView", SIGNAL(sgEnableDisplayQA(bool)), "workflowView",
         SLOT(onEnableDisplayQAButton(bool))},
        // The display patch set and the QA reference name what they hold on their step buttons.
        {"DisplayPatchSetView", SIGNAL(sgUpdateMetaInfo(QString)), "displayPatchSetButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"DisplayQAReferenceView", SIGNAL(sgUpdateMetaInfo(QString)), "displayQAReferenceButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"lockButton", SIGNAL(toggled(bool)), "mainFrame", SLOT(onLockButtonToggled(bool))},
        {"PatchSetModel", SIGNAL(sgUpdateWriteProtection(bool, bool)), "mainFrame",
         SLOT(onUpdateWriteProtection(bool, bool))},
        {"workflowModel", SIGNAL(sgInitializePatches(bool)), "mainFrame", SLOT(onInitializePatches(bool))},
        {"MeasurementModel", SIGNAL(sgInitializePatches(bool)), "mainFrame", SLOT(onInitializePatches(bool))},
        {"workflowModel", SIGNAL(sgInitializePatches(bool)), "PrinterIccProfileModel",
         SLOT(onInitializeData(bool))},
        // The profile settings follow the chart, its measurements and the viewing light.
        {"MeasurementModel", SIGNAL(sgTestChartInfoUpdated()), "PrinterProfileSettingsModel",
         SLOT(onTestChartInfoUpdated())},
        {"MeasurementModel", SIGNAL(sgMeasurementFileLoaded()), "PrinterProfileSettingsView",
         SLOT(onMeasurementFileLoaded())},
        {"_lightingParametersView", SIGNAL(sgUpdateWhitePointValues()), "PrinterProfileSettingsView",
         SLOT(onUpdateWhitePointValues())},
        // Settings, lighting files and profiles chosen in the asset tree load into their pages.
        {"assetTree", SIGNAL(sgLoadInProfileSettingsPage(QString)), "PrinterProfileSettingsView",
         SLOT(onLoadInProfileSettingsPage(QString))},
        {"assetTree", SIGNAL(sgLoadInLightingParametersPage(QString)), "_lightingParametersView",
         SLOT(onLoadInLightingParametersPage(QString))},
        // The patch-set models follow the chart as the chart and measuring pages change or load it.
        {"MeasurementModel", SIGNAL(sgTestChartInfoUpdated()), "PatchSetModel",
         SLOT(onTestChartInfoUpdated())},
        {"MeasurementModel", SIGNAL(sgTestChartInfoUpdated()), "TavikPatchSetModel",
         SLOT(onTestChartInfoUpdated())},
        {"MeasurementModel", SIGNAL(sgWorkflowLoaded()), "PatchSetModel", SLOT(onWorkflowLoaded())},
        {"MeasurementModel", SIGNAL(sgWorkflowLoaded()), "TavikPatchSetModel", SLOT(onWorkflowLoaded())},
        {"TestChartModel", SIGNAL(sgTestChartInfoUpdated()), "PatchSetModel", SLOT(onTestChartInfoUpdated())},
        {"TestChartModel", SIGNAL(sgTestChartInfoUpdated()), "TavikPatchSetModel",
         SLOT(onTestChartInfoUpdated())},
        // A changed patch set redraws the chart and measuring pages; the measuring page learns the chart's
        // calibration standard and the patch-set page which colour groups the chart holds.
        {"PatchSetModel", SIGNAL(sgGenerateTestChartPixmap()), "TestChartModel",
         SLOT(onUpdateViewAndControls())},
        {"PatchSetModel", SIGNAL(sgGenerateTestChartPixmap()), "MeasurementModel",
         SLOT(onUpdateViewAndControls())},
        {"MeasurementModel", SIGNAL(sgSetMeasurementCalibration(eDeviceCalibrationStandard)),
         "PrinterIccProfileView", SLOT(onSetMeasurementCalibration(eDeviceCalibrationStandard))},
        {"MeasurementModel", SIGNAL(sgUpdateColorGroupsView(bool, bool)), "PatchSetView",
         SLOT(onUpdateColorGroupsView(bool, bool))},
        // An opened workflow tells the chart whether it was saved and the print-QA reference its record.
        {"workflowModel", SIGNAL(sgCheckForSaved()), "TestChartModel", SLOT(onCheckForSaved())},
        {"workflowModel", SIGNAL(sgPrinterQAInfoChanged()), "ReferenceQASettingsModel",
         SLOT(onPrinterQAInfoChanged())},
        // The wedge patches follow the chart and its measurements.
        {"TestChartView", SIGNAL(sgUpdatePatchWedgeView()), "PatchWedgeView", SLOT(onUpdateView())},
        {"MeasurementWidgetForm", SIGNAL(sgUpdatePatchWedgeView()), "PatchWedgeView", SLOT(onUpdateView())},
        // The chart's page count is shown on the test chart step's button.
        {"TestChartView", SIGNAL(sgUpdatePageNumInfo(QString)), "testChartButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"PatchSetView", SIGNAL(sgUpdatePageNumInfo(QString)), "testChartButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"workflowModel", SIGNAL(sgUpdatePageNumInfo(QString)), "testChartButton",
         SLOT(onUpdateMetaInfo(QString))},
        // Loads and changes on the printer side turn the update wheels of the steps they fill.
        {"PatchSetModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"TestChartModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"MeasurementModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"OBCParametersModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"LightingParametersModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"ReferenceQASettingsView", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"DataCompareView", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"PrinterProfileSettingsModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"PrinterIccProfileModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        {"assetTree", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        // The profile page starts afresh when the chart or its measurements change.
        {"TestChartModel", SIGNAL(sgTestChartInfoUpdated()), "PrinterIccProfileModel",
         SLOT(onTestChartInfoUpdated())},
        {"MeasurementModel", SIGNAL(sgTestChartInfoUpdated()), "PrinterIccProfileModel",
         SLOT(onTestChartInfoUpdated())},
        {"OBCParametersModel", SIGNAL(sgTestChartInfoUpdated()), "PrinterIccProfileModel",
         SLOT(onTestChartInfoUpdated())},
        {"MeasurementModel", SIGNAL(sgTestChartInfoUpdated()), "TestChartModel",
         SLOT(onTestChartInfoUpdated())},
        {"MeasurementModel", SIGNAL(sgTestChartInfoUpdated()), "OBCParametersModel",
         SLOT(onTestChartInfoUpdated())},
        // The profile page's build shows its progress on the profile step's button.
        {"PrinterIccProfileView", SIGNAL(sgRunProgressTimer(bool)), "iccProfileButton",
         SLOT(onRunProgressTimer(bool))},
        {"PrinterIccProfileView", SIGNAL(sgUpdateProgressValue(int)), "iccProfileButton",
         SLOT(onUpdateProgressValue(int))},
        {"PrinterIccProfileView", SIGNAL(sgUpdateMetaInfo(QString)), "iccProfileButton",
         SLOT(onUpdateMetaInfo(QString))},
        {"PrinterIccProfileView", SIGNAL(sgEnableIterativeWorkflow(bool)), "workflowView",
         SLOT(onEnableIterativeWorkflow(bool))},
        // The second chart's computation turns the wheel of its print step.
        {"TavikPatchSetModel", SIGNAL(sgRunProgressTimer(bool)), "secondChartPrintButton",
         SLOT(onRunProgressTimer(bool))},
        // The grey chart's computation shows its progress on the brightener step's button.
        {"OBCParametersModel", SIGNAL(sgRunProgressTimer(bool)), "obcButton", SLOT(onRunProgressTimer(bool))},
        {"OBCParametersModel", SIGNAL(sgUpdateProgressValue(int)), "obcButton",
         SLOT(onUpdateProgressValue(int))},
        // The basic chart page's printer decides the colour space of the profile it leads to.
        {"EasyModePrinterSelectView", SIGNAL(sgChartColorSpaceChanged(eWorkflowType, int)),
         "PrinterIccProfileModel", SLOT(setWorkflowType(eWorkflowType, int))},
        // A new printer on the two-chart page makes the next profile name a new default.
        {"TavikFirstChartView", SIGNAL(sgPrinterNameChanged()), "PrinterIccProfileModel",
         SLOT(onPrinterNameChanged())},
        // So does a new number of patches on the patch-set page.
        {"PatchSetView", SIGNAL(sgPatchCountChosen()), "PrinterIccProfileModel", SLOT(onPatchCountChosen())},
        {"DisplayMeasureQAPatchesModel", SIGNAL(sgMeasurementsDone(bool)), "DisplayQAMeasurementModel",
         SLOT(onMeasurementsDone(bool))},
        // The chosen QA reference names the measurement step's reference.
        {"DisplayQAReferenceView", SIGNAL(sgReferenceFileSelected(QString)), "DisplayQAMeasurementModel",
         SLOT(onReferenceFileSelected(QString))},
        {"DisplayQAReferenceView", SIGNAL(sgReferenceFileSelected(QString)), "DisplayQAMeasurementView",
         SLOT(onReferenceFileSelected(QString))},
        // The verification page names the reference the QA steps adopted.
        {"DisplayQAReferenceView", SIGNAL(sgReferenceFileSelected(QString)), "QAReportView",
         SLOT(onReferenceFileSelected(QString))},
        {"ReferenceQASettingsView", SIGNAL(sgReferenceFileSelected(QString)), "QAReportView",
         SLOT(onReferenceFileSelected(QString))},
        {"workflowModel", SIGNAL(sgReferenceFileSelected(QString)), "QAReportView",
         SLOT(onReferenceFileSelected(QString))},
        // The data analysis reads the QA reference in the condition its values were taken in.
        {"DisplayQAReferenceView", SIGNAL(sgAnalysisConditionSelected(int, KcCT::eIlluminationMode)),
         "QAReportView", SLOT(onAnalysisConditionSelected(int, KcCT::eIlluminationMode))},
        // A loaded print-QA workflow has the wedge and its reference read in their conditions.
        {"ProfileWorkflowModel", SIGNAL(sgAnalysisConditionSelected(int, KcCT::eIlluminationMode)),
         "QAReportView", SLOT(onAnalysisConditionSelected(int, KcCT::eIlluminationMode))},
        // A finished display QA run is analysed on the QA report step; a failed one clears it.
        {"DisplayQAMeasurementModel", SIGNAL(sgDisplayQAMeasurements(DisplayQAReferenceInfo)), "QAReportView",
         SLOT(onDisplayQAMeasurements(DisplayQAReferenceInfo))},
        {"DisplayQAMeasurementModel", SIGNAL(sgClearDisplayQAMeasurements()), "QAReportView",
         SLOT(onClearDisplayQAMeasurements())},
        // The asset tree, its information panel and the saved-workflow pane.
        {"assetTree", SIGNAL(doubleClicked(QModelIndex)), "mainFrame",
         SLOT(onFileSelectedForLoading(QModelIndex))},
        {"assetTree", SIGNAL(clicked(QModelIndex)), "infoDetails", SLOT(onFileSelected(QModelIndex))},
        {"assetTree", SIGNAL(sgLoadInDisplayProfilePage(QString)), "mainFrame",
         SLOT(onIccProfileDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInPrinterProfilePage(QString)), "mainFrame",
         SLOT(onIccProfileDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInDisplayProfileOptionsPage(QString)), "DisplayProfileOptionsView",
         SLOT(onLoadInDisplayProfileOptionsPage(QString))},
        {"assetTree", SIGNAL(sgLoadWorkFlow(QString)), "workflowModel", SLOT(onWorkflowDropped(QString))},
        {"savedWorkflowView", SIGNAL(sgLoadWorkFlow(QString)), "workflowModel",
         SLOT(onWorkflowDropped(QString))},
        // A workflow opened from the saved-workflow tree loads as a dropped one does.
        {"savedWorkflowTree", SIGNAL(sgLoadWorkFlow(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"workflowView", SIGNAL(sgRefreshAssetView(eWorkflowType, eWorkflowStep)), "assetView",
         SLOT(onRefreshAssetView(eWorkflowType, eWorkflowStep))},
        {"assetsModel", SIGNAL(sgRebuildWorkflowSelector(bool)), "savedWorkflowView",
         SLOT(onRebuildWorkflowSelector(bool))},
        {"workflowModel", SIGNAL(sgRebuildWorkflowSelector(bool)), "savedWorkflowView",
         SLOT(onRebuildWorkflowSelector(bool))},
        // Files chosen in the asset tree's menu load into the pages that take them.
        {"assetTree", SIGNAL(sgLoadInPatchSetPage(QString)), "DisplayQAReferenceView",
         SLOT(onMeasurementDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInPatchSetPage(QString)), "DisplayPatchSetView",
         SLOT(onLoadInDisplayPatchSetPage(QString))},
        {"assetTree", SIGNAL(sgLoadInPatchSetPage(QString)), "PatchSetView",
         SLOT(onLoadInPatchSetPage(QString))},
        {"assetTree", SIGNAL(sgLoadInTestChartPage(QString)), "TestChartView",
         SLOT(onLoadInTestChartPage(QString))},
        {"assetTree", SIGNAL(sgLoadInMeasurementPage(QString)), "MeasurementWidgetForm",
         SLOT(onLoadInMeasurementPage(QString))},
        {"assetTree", SIGNAL(sgLoadInMeasurementPage(QStringList)), "MeasurementWidgetForm",
         SLOT(onMeasurementsDropped(QStringList))},
        {"assetTree", SIGNAL(sgLoadInOBCPage(QString)), "OBCParametersView",
         SLOT(onMeasurementDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInReferixProofProfilePage(QString)), "ReferixProofView",
         SLOT(onIccProfileDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInReferencePage(QString)), "ReferenceQASettingsView",
         SLOT(onMeasurementDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInDataSetAPage(QString)), "DataCompareView",
         SLOT(onDataset_A_Dropped(QString))},
        {"assetTree", SIGNAL(sgLoadInDataSetBPage(QString)), "DataCompareView",
         SLOT(onDataset_B_Dropped(QString))},
        {"assetTree", SIGNAL(sgLoadInDefineChartMeasurementPage(QString)), "MeasurementWidgetForm",
         SLOT(onMeasurementDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInDisplayProfileSettingsPage(QString)), "DisplayProfileSettingsView",
         SLOT(onLoadInDisplayProfileSettingsPage(QString))},
        {"assetTree", SIGNAL(sgLoadInDisplayPatchSetPage(QString)), "DisplayPatchSetView",
         SLOT(onLoadInDisplayPatchSetPage(QString))},
        {"assetTree", SIGNAL(sgLoadInDisplayMeasurementPage(QString)), "DisplayMeasurementView",
         SLOT(onLoadInDisplayMeasurementPage(QString))},
        {"assetTree", SIGNAL(sgLoadInPatchSetEditorPage(QString)), "PatchSetEditorView",
         SLOT(onLoadInPatchSetEditorPage(QString))},
        {"assetTree", SIGNAL(sgLoadInDisplayProfilePage(QString)), "DisplayProfileOptionsView",
         SLOT(onIccProfileDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInDisplayProfilePage(QString)), "DisplayProfileSettingsView",
         SLOT(onIccProfileDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInDisplayProfilePage(QString)), "DisplayMeasurementView",
         SLOT(onIccProfileDropped(QString))},
        // The chart-measuring workflows' "Define Chart" page takes chart files and the reference import.
        {"assetTree", SIGNAL(sgLoadInDefineChartPage(QString)), "DefinePatchChartView",
         SLOT(onDefineChartDropped(QString))},
        {"workflowView", SIGNAL(sgDefineChartDropped(QString)), "DefinePatchChartView",
         SLOT(onDefineChartDropped(QString))},
        {"mainFrame", SIGNAL(sgImportButtonPressed(eWorkflowStep)), "DefinePatchChartView",
         SLOT(onImportButtonPressed(eWorkflowStep))},
        // Files dropped on a step button go to the page of that step.
        {"patchSetButton", SIGNAL(sgPatchSetDropped(QString)), "PatchSetView",
         SLOT(onPatchSetDropped(QString))},
        {"patchSetButton", SIGNAL(sgIccProfileDropped(QString)), "PatchSetView",
         SLOT(onProfileDropped(QString))},
        {"testChartButton", SIGNAL(sgTestChartDropped(QString)), "TestChartView",
         SLOT(onTestChartDropped(QString))},
        {"testChartButton", SIGNAL(sgIccProfileDropped(QString)), "TestChartView",
         SLOT(onProfileDropped(QString))},
        {"measurementButton", SIGNAL(sgMeasurementDropped(QString)), "MeasurementWidgetForm",
         SLOT(onMeasurementDropped(QString))},
        {"measurementButton", SIGNAL(sgMeasurementsDropped(QStringList)), "MeasurementWidgetForm",
         SLOT(onMeasurementsDropped(QStringList))},
        {"measurementButton", SIGNAL(sgIccProfileDropped(QString)), "MeasurementWidgetForm",
         SLOT(onProfileDropped(QString))},
        {"linearizationButton", SIGNAL(sgLinearizationResultsDropped(QString)), "LinearizationView",
         SLOT(onLinearizationMeasurementDropped(QString))},
        {"obcButton", SIGNAL(sgMeasurementDropped(QString)), "OBCParametersView",
         SLOT(onMeasurementDropped(QString))},
        {"obcButton", SIGNAL(sgIccProfileDropped(QString)), "OBCParametersView",
         SLOT(onProfileDropped(QString))},
        {"lightingButton", SIGNAL(sgLightingParametersDropped(QString)), "_lightingParametersView",
         SLOT(onLoadInLightingParametersPage(QString))},
        {"lightingButton", SIGNAL(sgIccProfileDropped(QString)), "_lightingParametersView",
         SLOT(onIccProfileDropped(QString))},
        {"profileSettingsButton", SIGNAL(sgProfileSettingsDropped(QString)), "PrinterProfileSettingsView",
         SLOT(onProfileSettingsDropped(QString))},
        {"profileSettingsButton", SIGNAL(sgIccProfileDropped(QString)), "PrinterProfileSettingsView",
         SLOT(onIccProfileDropped(QString))},
        {"printerQAReferenceButton", SIGNAL(sgMeasurementDropped(QString)), "ReferenceQASettingsView",
         SLOT(onMeasurementDropped(QString))},
        {"referixProofButton", SIGNAL(sgIccProfileDropped(QString)), "ReferixProofView",
         SLOT(onIccProfileDropped(QString))},
        {"dataSetAButton", SIGNAL(sgDataA_Dropped(QString)), "DataCompareView",
         SLOT(onDataset_A_Dropped(QString))},
        {"dataSetBButton", SIGNAL(sgDataB_Dropped(QString)), "DataCompareView",
         SLOT(onDataset_B_Dropped(QString))},
        {"iccProfileButton", SIGNAL(sgIccProfileDropped(QString)), "mainFrame",
         SLOT(onIccProfileDropped(QString))},
        {"sourceProfileButton", SIGNAL(sgSourceProfileDropped(QString)), "SelectSourceProfileView",
         SLOT(onSourceProfileDropped(QString))},
        {"destinationProfileButton", SIGNAL(sgDestinationProfileDropped(QString)),
         "SelectDestinationProfileView", SLOT(onDestinationProfileDropped(QString))},
        {"mainFrame", SIGNAL(sgImportButtonPressed(eWorkflowStep)), "SelectSourceProfileView",
         SLOT(onImportButtonPressed(eWorkflowStep))},
        {"mainFrame", SIGNAL(sgImportButtonPressed(eWorkflowStep)), "SelectDestinationProfileView",
         SLOT(onImportButtonPressed(eWorkflowStep))},
        {"defineMeasurementButton", SIGNAL(sgMeasurementDropped(QString)), "MeasurementWidgetForm",
         SLOT(onMeasurementDropped(QString))},
        {"patchSetEditorButton", SIGNAL(sgPatchSetDropped(QString)), "PatchSetEditorView",
         SLOT(onPatchSetDropped(QString))},
        {"patchSetEditorButton", SIGNAL(sgIccProfileDropped(QString)), "PatchSetEditorView",
         SLOT(onProfileDropped(QString))},
        {"displayProfileOptionsButton", SIGNAL(sgDisplayProfileOptionsDropped(QString)),
         "DisplayProfileOptionsView", SLOT(onDisplayProfileOptionsDropped(QString))},
        {"displayProfileOptionsButton", SIGNAL(sgIccProfileDropped(QString)), "DisplayProfileOptionsView",
         SLOT(onIccProfileDropped(QString))},
        {"displayProfileSettingsButton", SIGNAL(sgDisplayProfileSettingsDropped(QString)),
         "DisplayProfileSettingsView", SLOT(onDisplayProfileSettingsDropped(QString))},
        {"displayProfileSettingsButton", SIGNAL(sgIccProfileDropped(QString)), "DisplayProfileSettingsView",
         SLOT(onIccProfileDropped(QString))},
        {"displayPatchSetButton", SIGNAL(sgPatchSetDropped(QString)), "DisplayPatchSetView",
         SLOT(onDisplayPatchSetDropped(QString))},
        {"displayPatchSetButton", SIGNAL(sgIccProfileDropped(QString)), "DisplayPatchSetView",
         SLOT(onIccProfileDropped(QString))},
        {"displayPatchSetButton", SIGNAL(sgPatchSetDropped(QString)), "DisplayMeasurementView",
         SLOT(onDisplayPatchSetDropped(QString))},
        {"displayPatchSetButton", SIGNAL(sgIccProfileDropped(QString)), "DisplayMeasurementView",
         SLOT(onDisplayPatchSetDropped(QString))},
        {"displayPatchesMeasurementButton", SIGNAL(sgDisplayMeasurementsDropped(QString)),
         "DisplayMeasurementView", SLOT(onDisplayMeasurementsDropped(QString))},
        {"displayPatchesMeasurementButton", SIGNAL(sgIccProfileDropped(QString)), "DisplayMeasurementView",
         SLOT(onIccProfileDropped(QString))},
        {"iccDisplayProfileButton", SIGNAL(sgIccProfileDropped(QString)), "mainFrame",
         SLOT(onIccProfileDropped(QString))},
        {"iccDisplayProfileButton", SIGNAL(sgIccProfileDropped(QString)), "DisplayProfileOptionsView",
         SLOT(onIccProfileDropped(QString))},
        {"iccDisplayProfileButton", SIGNAL(sgIccProfileDropped(QString)), "DisplayMeasurementView",
         SLOT(onIccProfileDropped(QString))},
        {"iccDisplayProfileButton", SIGNAL(sgIccProfileDropped(QString)), "DisplayProfileSettingsView",
         SLOT(onIccProfileDropped(QString))},
        {"displayQAReferenceButton", SIGNAL(sgMeasurementDropped(QString)), "DisplayQAReferenceView",
         SLOT(onMeasurementDropped(QString))},
        {"printerQAReferenceButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"qaReportButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"patchSetButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"testChartButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"measurementButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"linearizationButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"obcButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel", SLOT(onLoadWorkFlow(QString))},
        {"lightingButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"profileSettingsButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"iccProfileButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"displayProfileOptionsButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"displayProfileSettingsButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"displayPatchSetButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"displayPatchesMeasurementButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"iccDisplayProfileButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"sourceProfileButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"destinationProfileButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"deviceLinkProfileButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"linkProfileSettingsButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onLoadWorkFlow(QString))},
        {"defineMeasurementButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onWorkflowDropped(QString))},
        {"defineChartButton", SIGNAL(sgWorkflowDropped(QString)), "workflowModel",
         SLOT(onWorkflowDropped(QString))},
        // Navigation bar.
        {"helpButton", SIGNAL(sgClicked()), "mainFrame", SLOT(onHelpButtonClicked())},
        // After the window has opened or closed its help pane, the patch-set page shows or hides its hint.
        {"helpButton", SIGNAL(sgClicked()), "PatchSetView", SLOT(onHelpButtonClicked())},
        {"homeButton", SIGNAL(sgClicked()), "mainFrame", SLOT(onHomeRequested())},
        {"assetsButton", SIGNAL(sgClicked()), "mainFrame", SLOT(onAssetsButtonClicked())},
        {"maxButton", SIGNAL(sgClicked()), "mainFrame", SLOT(onMaxButtonClicked())},
        {"loadWorkflowButton", SIGNAL(sgClicked()), "mainFrame", SLOT(onLoadWorkFlowButtonClicked())},
        {"saveWorkflowButton", SIGNAL(sgClicked()), "mainFrame", SLOT(onSaveWorkFlowButtonClicked())},
        // Wizard buttons and the step bar.
        {"workflowView", SIGNAL(sgWorkflowButtonPressed(eWorkflowStep)), "mainFrame",
         SLOT(onWorkflowButtonPressed(eWorkflowStep))},
        {"workflowView", SIGNAL(sgHomeButtonClicked()), "mainFrame", SLOT(onHomeButtonClicked())},
        {"workflowView", SIGNAL(sgIterativeDisplay()), "mainFrame", SLOT(onIterativeDisplay())},
        {"workflowView", SIGNAL(sgIterativeDisplayQA()), "mainFrame", SLOT(onIterativeDisplayQA())},
        {"workflowView", SIGNAL(sgIterativeProjector()), "mainFrame", SLOT(onIterativeProjector())},
        {"PrinterIccProfileView", SIGNAL(sgStartIterativeProfileWithProfileName(QString, eWorkflowType)),
         "mainFrame", SLOT(onStartIterativeProfileWithProfileName(QString, eWorkflowType))},
        {"LinearizationView", SIGNAL(sgStartIterativeProfileWithProfileName(QString, eWorkflowType)),
         "mainFrame", SLOT(onStartIterativeProfileWithProfileName(QString, eWorkflowType))},
        {"LinearizationView", SIGNAL(sgEnableIterativeWorkflow(bool)), "workflowView",
         SLOT(onEnableIterativeWorkflow(bool))},
        {"workflowView", SIGNAL(sgIterativeLinearizationProcessButtonClicked()), "LinearizationView",
         SLOT(onIterativeLinearizationClicked())},
        {"workflowView", SIGNAL(sgLinearizationResultsDropped(QString)), "LinearizationView",
         SLOT(onLinearizationMeasurementDropped(QString))},
        {"assetTree", SIGNAL(sgLoadInLinearizationResultsPage(QString)), "LinearizationView",
         SLOT(onLinearizationMeasurementDropped(QString))},
        // After a profile was made, the step bar's follow-up links open the second iteration or the proof
        // with it.
        {"workflowView", SIGNAL(sgIterativeProcessButtonClicked()), "PrinterIccProfileView",
         SLOT(onIterativeProfileClicked())},
        {"workflowView", SIGNAL(sgReferixProofProcessButtonClicked()), "PrinterIccProfileView",
         SLOT(onReferixProofClicked())},
        // While an asset is dragged from the tree, the steps that take it stand out.
        {"assetTree", SIGNAL(sgAssetDragged(int)), "workflowView", SLOT(onAssetDragged(int))},
        {"assetTree", SIGNAL(sgAssetReleased()), "workflowView", SLOT(onAssetReleased())},
        {"workflowView", SIGNAL(sgNextWorkflowStep()), "mainFrame", SLOT(on__nextButton_clicked())},
        {"workflowView", SIGNAL(sgPeviousWorkflowStep()), "mainFrame", SLOT(on__backButton_clicked())},
        // Workflow model.
        {"workflowModel", SIGNAL(sgWorkFlowTypeChangedUpdateView(eWorkflowType, TestChartColorSpace)),
         "workflowView", SLOT(onWorkFlowTypeChanged(eWorkflowType, TestChartColorSpace))},
        {"workflowModel", SIGNAL(sgWorkFlowTypeChanged(eWorkflowType, TestChartColorSpace)), "mainFrame",
         SLOT(onWorkFlowTypeChanged(eWorkflowType, TestChartColorSpace))},
        {"workflowModel", SIGNAL(sgJumpToWorkflowStep(eWorkflowStep)), "mainFrame",
         SLOT(onWorkflowLoaded(eWorkflowStep))},
        {"mainFrame", SIGNAL(sgSaveWorkFlow(QString)), "workflowModel", SLOT(onSaveWorkFlow(QString))},
        {"mainFrame", SIGNAL(sgLoadWorkFlow(QString)), "workflowModel", SLOT(onWorkflowDropped(QString))},
        {"workflowModel", SIGNAL(sgWorkflowStepSetGreen(eWorkflowStep, bool)), "workflowView",
         SLOT(onWorkflowStepSetGreen(eWorkflowStep, bool))},
        {"workflowModel", SIGNAL(sgAnimateUpdate(eWorkflowStep)), "workflowView",
         SLOT(onAnimateUpdate(eWorkflowStep))},
        // The window itself, help and the landing page.
        {"mainFrame", SIGNAL(sgGlowNext(bool)), "mainFrame", SLOT(onGlowNext(bool))},
        {"helpTimer", SIGNAL(timeout()), "mainFrame", SLOT(updateHelp())},
        {"landingsView", SIGNAL(sgEasyModeButtonToggled(bool)), "mainFrame",
         SLOT(onEasyModeButtonToggled(bool))},
        {"landingsView", SIGNAL(sgProModeButtonToggled(bool)), "mainFrame",
         SLOT(onProModeButtonToggled(bool))},
    };
}

// Gives the object names of pages and models as a list without repeats, made of a written-out part
// and the pages of every group. The two parts are needed because several models, such as
// OBCParametersModel, take part only through fixedRows and stand in no group. The names come from
// the tables alone, so a name in this list does not mean that an object with it exists.
const QStringList& MainFrameWiring::pageObjectNames()
{
    // Gathered once, on the first call, and then kept. That call also builds groups() if rows()
    // has not done so already, so either function may be called first.
    static const QStringList names = [] {
        // Names written by hand. fixedRows is not searched for them, so a page or model that
        // appears only there, or only among the asset pane senders, is in the result only if it is
        // entered here: QAReportView has rows in both places but is not in the list. Some entries,
        // such as PrinterIccProfileView, would come from the groups anyway, and the repeat does no
        // harm because repeats are taken out below.
        QStringList all = {"OBCParametersModel",
                           "PrinterIccProfileView",
                           "DisplayIccProfileView",
                           "DisplayIccProfileModel",
                           "MeasurementWidgetForm",
                           "_lightingParametersView",
                           "DisplayProfileOptionsView",
                           "DisplayProfileOptionsModel",
                           "DisplayProfileSettingsModel",
                           "DisplayUniformityMeasurementModel",
                           "PatchSetModel",
                           "MeasurementModel",
                           "DisplayMeasureQAPatchesModel",
                           "DisplayQAMeasurementModel",
                           "DisplayWorkflowModel",
                           "DisplayMeasurementModel",
                           "LightingParametersModel",
                           "DisplayPatchSetModel",
                           "DisplayPatchSetView",
                           "DisplayProfileSettingsView",
                           "DisplayQAReferenceView",
                           "ProfileWorkflowModel",
                           "assetsModel",
                           "LinearizationView",
                           "ReferixProofModel",
                           "TestChartModel"};
        // Adds the pages whichever way their group runs, since pagesSend says who sends and not
        // who is a page. The partner in the field other, such as "mainFrame" or "workflowView", is
        // not added.
        for (const Group& group : groups()) {
            // The same page usually comes by more than once. DisplayMeasurementView, for example,
            // stands in the glow group, in the step group and in kDataPages, so it is appended
            // three times here.
            for (const char* page : group.pages)
                all << QLatin1String(page);
        }
        // Keeps the first occurrence of each name, so the three entries of DisplayMeasurementView
        // shrink to one and the written-out names stay at the front in their order. It has to run
        // after the loop, because the groups repeat names among themselves as well as names from
        // the written-out part.
        all.removeDuplicates();
        // From here on the list is fixed, and its strings are copies owned by the list, unlike the
        // bare pointers in the groups.
        return all;
    }();
    // A reference to the static list, valid for the rest of the program, so a caller can search it
    // repeatedly without copying.
    return names;
}

// Several objects may take part under one name (one page class serving several steps, as the display
// measuring page does for the display and the projector); each of them is wired.
QStringList MainFrameWiring::connectAll(const QMultiHash<QString, QObject*>& objects)
{
    // The null set means that every object counts as new, so each pair found in the hash is
    // connected. Calling this a second time with the same objects would therefore try every
    // connection again. For objects made later, use connectAdded with the set of new ones. The
    // Deferral is a default one, so this call passes on no owner, no publishedLater and no made of
    // its own.
    return connectAdded(objects, nullptr, Deferral());
}

QStringList MainFrameWiring::connectAdded(const QMultiHash<QString, QObject*>& objects,
                                          const QSet<QObject*>* added, const Deferral& deferral)
{
    // The null test comes first, so the set is read only when there is one. With null each object
    // counts as new. With a set, an object is new only if the caller put it there, even if this is
    // the first time it appears in the hash.
    const auto isAdded = [added](QObject* object) { return !added || added->contains(object); };
    // Makes the text for the list of failures. The SIGNAL and SLOT macros put a code digit before
    // the signature, and + 1 steps over it. The calibrationSender row reads "calibrationSender
    // sgGoHome() -> mainFrame onHomeButtonClicked()". All four parts are filled in by one call of
    // arg, so a part is never searched for placeholders itself.
    const auto describe = [](const Row& row) {
        return QStringLiteral("%1 %2 -> %3 %4")
            .arg(QLatin1String(row.sender), QLatin1String(row.signal + 1), QLatin1String(row.receiver),
                 QLatin1String(row.method + 1));
    };
    // Collects one entry for each pair of objects that could not be connected, not one per row.
    // When several objects share a name, the same text can appear more than once. An empty list
    // means that every attempted connection was made. It does not show that every row of the table
    // had both its objects.
    QStringList failed;
    // The whole table is walked on each call, even for a single new object, because that object
    // may be a sender in some rows and a receiver in others. Rows in which it plays no part fall
    // through the tests below without effect.
    for (const Row& row : rows()) {
        // Looked up once per row and used for every sender of that name. values gives each object
        // under the name and an empty list when there is none. That empty list is what later
        // separates a page still to be made from one that can be connected now.
        const QList<QObject*> receivers = objects.values(QLatin1String(row.receiver));
        for (QObject* sender : objects.values(QLatin1String(row.sender))) {
            // A row that a stand-in serves stays with it, whatever pages are made since.
            if (deferral.owner && deferredReceiver(deferral.owner, sender, row))
                continue;
            if (receivers.isEmpty() && isAdded(sender) && deferred(row, deferral)) {
                // Turned into a QString of its own so that the lambda below can hold it by value
                // and pass it to made later, after this call has ended.
                const QString name = QLatin1String(row.receiver);
                auto* stand = new DeferredReceiver(
                    sender, row.signal, row.receiver, row.method,
                    [made = deferral.made, name] { return made(name); }, deferral.owner);
                // Asked straight after construction, so a sender without the signal shows up now
                // and not when the page is first needed. The failure is written in the same form
                // as a direct connection that failed, and the caller cannot tell the two apart
                // from the text.
                if (!stand->isConnected())
                    failed.append(describe(row));
                continue;
            }
            for (QObject* receiver : receivers) {
                // A pair is connected if either end is new. An old button and a new page are
                // joined, while two old objects were dealt with in an earlier call and are left
                // alone, as Qt would by default keep a second connection and run the slot twice.
                // The test comes before the connect, so a skipped pair is not reported as failed.
                // Objects that share a name are joined in every combination: two senders and two
                // receivers give four connections.
                if ((isAdded(sender) || isAdded(receiver)) &&
                    !checkedConnect(sender, row.signal, receiver, row.method))
                    failed.append(describe(row));
            }
        }
    }
    // A failure does not stop the walk, so the list covers the whole table and the connections
    // that worked stay in place. What to do about the failures is left to the caller.
    return failed;
}
