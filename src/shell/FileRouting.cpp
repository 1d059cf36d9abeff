/*
 * Turns a file's ending, the workflow kind and the current step into a folder and a list of page
 * slots. route() tests the endings in turn, takes the folder from the path helpers and the slots
 * from the receiver helpers, and packs both with make(). A known file can come back with a folder
 * but no receivers when the current step has no use for it. Nothing is opened or called here:
 * pages and slots are plain names, so renaming one elsewhere must be repeated here by hand.
 */
#include "shell/FileRouting.h"

#include "assets/WorkspaceUtilities.h"

namespace {

using A = FileRouting::Argument;
using R = FileRouting::Receiver;
using S = eWorkflowStep;
using T = eWorkflowType;
using W = WorkspaceUtilities;

// Picks the page that takes an ICC profile at a step, whatever the workflow kind. A step not
// listed gives an empty list, which leaves the file recognised but delivered to nobody.
QList<R> profileReceivers(S step)
{
    switch (step) {
    case S::Referix:
        return {{"ReferixProofView", "onIccProfileDropped", A::Path}};
    case S::PatchSet:
        return {{"PatchSetView", "onProfileDropped", A::Path}};
    case S::TestChart:
        return {{"TestChartView", "onProfileDropped", A::Path}};
    case S::Measurement:
        return {{"MeasurementWidgetForm", "onProfileDropped", A::Path}};
    case S::OBC:
        return {{"OBCParametersView", "onProfileDropped", A::Path}};
    case S::LightingParameters:
        return {{"_lightingParametersView", "onIccProfileDropped", A::Path}};
    case S::ProfileSettings:
        return {{"PrinterProfileSettingsView", "onIccProfileDropped", A::Path}};
    // These three steps hand the profile to the main window itself instead of a page.
    case S::IccProfile:
    case S::IccDisplayProfile:
    case S::IccProjectorProfile:
        return {{"mainFrame", "onIccProfileDropped", A::Path}};
    case S::DisplayProfileOptions:
        return {{"DisplayProfileOptionsView", "onIccProfileDropped", A::Path}};
    case S::DisplayProfileSettings:
        return {{"DisplayProfileSettingsView", "onIccProfileDropped", A::Path}};
    case S::DisplayMeasurement:
        return {{"DisplayMeasurementView", "onIccProfileDropped", A::Path}};
    // Both data sets live on one page, so the slot name alone tells which side the file fills.
    case S::DataSetA:
        return {{"DataCompareView", "onDataset_A_Dropped", A::Path}};
    case S::DataSetB:
        return {{"DataCompareView", "onDataset_B_Dropped", A::Path}};
    case S::PatchSetEditor:
        return {{"PatchSetEditorView", "onProfileDropped", A::Path}};
    default:
        return {};
    }
}

// Patch sets, test charts, measurements and brightener files all open on the chart steps.
QList<R> chartReceivers(S step, bool testChart, bool measurement)
{
    // The two flags say what the file can serve as besides a patch set. A .pxf passes false for
    // both, so it opens at the PatchSet step but yields nothing at TestChart; a .txf passes true
    // and false and opens at both.
    switch (step) {
    case S::PatchSet:
        return {{"PatchSetView", "onPatchSetDropped", A::Path}};
    case S::TestChart:
        return testChart ? QList<R>{{"TestChartView", "onTestChartDropped", A::Path}} : QList<R>{};
    case S::Measurement:
        return measurement ? QList<R>{{"MeasurementWidgetForm", "onMeasurementDropped", A::Path}}
                           : QList<R>{};
    // Taken whatever the flags say. This slot also needs a selection argument, hence the different
    // argument kind.
    case S::PatchSetEditor:
        return {{"PatchSetEditorView", "onPatchSetDropped", A::PathAndNoSelection}};
    default:
        return {};
    }
}

// Narrows by workflow kind first, then by step, and falls back to the chart steps with both flags
// on. The order matters: the special cases must be tried before the fallback.
QList<R> measurementReceivers(T type, S step)
{
    if (type == T::PrinterQA) {
        if (step == S::Measurement)
            return {{"MeasurementWidgetForm", "onMeasurementDropped", A::Path}};
        // This slot belongs to a combo box and gets the bare file name, where the other receivers
        // get the path.
        if (step == S::PrinterQAReference)
            return {{"ReferenceQASettingsView", "on__referenceMeasurementComboBox_currentIndexChanged",
                     A::FileName}};
        // Ends the printer QA case here, so a measurement at its PatchSet step, for instance, does
        // not fall through to PatchSetView.
        return {};
    }
    if (type == T::DataAnalysis && step == S::DataSetA)
        return {{"DataCompareView", "onDataset_A_Dropped", A::Path}};
    if (type == T::DataAnalysis && step == S::DataSetB)
        return {{"DataCompareView", "onDataset_B_Dropped", A::Path}};
    if (step == S::MonitorPatchSet)
        return {{"DisplayPatchSetView", "onDisplayPatchSetDropped", A::Path}};
    if (step == S::DisplayQAReference || step == S::ProjectorQAReference)
        return {{"DisplayQAReferenceView", "onMeasurementDropped", A::Path}};
    return chartReceivers(step, true, true);
}

// Gives the one receiver when the current step is the wanted one, otherwise an empty list.
QList<R> at(S step, S wanted, const R& receiver)
{
    return step == wanted ? QList<R>{receiver} : QList<R>{};
}

// The file name matters only for profile optimization, where the folder is looked up per file; for
// the other kinds the folder follows from the kind and cs alone.
QString patchSetFolder(const QString& name, T type, int cs)
{
    switch (type) {
    case T::PrinterProfileOptimization:
        return W::findAssetFolder(name, type, 6);
    case T::PrinterProfileLinearization:
        return W::linearizationPatchSetsPath(cs);
    case T::PrinterQA:
        return W::controlPatchesPath(cs);
    default:
        return W::patchSetsPath(cs);
    }
}

QString testChartFolder(const QString& name, T type, int cs)
{
    switch (type) {
    case T::PrinterProfileOptimization:
        return W::findAssetFolder(name, type, 7);
    case T::PrinterProfileLinearization:
        return W::linearizationTestChartsPath(cs);
    case T::PrinterQA:
        return W::wedgeLayoutsPath(cs);
    default:
        return W::testChartsPath(cs);
    }
}

// Data analysis joins optimization in looking the folder up by file name. Display and projector QA
// share one folder that does not depend on cs.
QString measurementFolder(const QString& name, T type, int cs)
{
    switch (type) {
    case T::PrinterProfileOptimization:
    case T::DataAnalysis:
        return W::findAssetFolder(name, type, 8);
    case T::PrinterProfileLinearization:
        return W::linearizationMeasurementsPath(cs);
    case T::DisplayQA:
    case T::ProjectorQA:
        return W::displayQAReferenceMeasurementsPath();
    case T::PrinterQA:
        return W::qaMeasurementsPath(cs);
    default:
        return W::measurementsPath(cs);
    }
}

// Marks the route as recognised whatever else it holds, so an empty folder or receiver list still
// differs from an unknown ending.
FileRouting::Route make(QString folder, QList<R> receivers, bool workflowFile = false)
{
    FileRouting::Route route;
    route.recognised = true;
    route.folder = std::move(folder);
    route.receivers = std::move(receivers);
    route.workflowFile = workflowFile;
    return route;
}

} // namespace

FileRouting::Route FileRouting::route(const QString& fileName, eWorkflowType type, eWorkflowStep step, int cs,
                                      const ProfileFolder& profileFolder)
{
    // The dot is part of each ending, so "a.dmxf" does not match ".mxf" and "a.lsxf" does not
    // match ".sxf". The order of the tests below is therefore free.
    const auto ends = [&fileName](const char* ending) {
        return fileName.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
    };
    if (ends(".icc") || ends(".icm")) {
        // The callback may be empty. Without a folder the path would shrink to the bare file name,
        // so no receiver is named in that case.
        const QString folder = profileFolder ? profileFolder(fileName) : QString();
        return make(folder, folder.isEmpty() ? QList<R>{} : profileReceivers(step));
    }
    if (ends(".pxf"))
        return make(patchSetFolder(fileName, type, cs), chartReceivers(step, false, false));
    if (ends(".txf"))
        return make(testChartFolder(fileName, type, cs), chartReceivers(step, true, false));
    if (ends(".mxf"))
        return make(measurementFolder(fileName, type, cs), measurementReceivers(type, step));
    if (ends(".lxf"))
        return make(W::lightingParametersPath(),
                    at(step, S::LightingParameters,
                       {"_lightingParametersView", "onLightingParametersDropped", A::Path}));
    if (ends(".oxf")) {
        // These files serve the chart steps and the OBC step but not the patch set editor, whose
        // receiver is removed again. OBC is no chart step, so at most one receiver remains.
        QList<R> receivers = chartReceivers(step, true, true);
        if (step == S::PatchSetEditor)
            receivers.clear();
        receivers << at(step, S::OBC, {"OBCParametersView", "onMeasurementDropped", A::Path});
        return make(W::obcParametersPath(cs), receivers);
    }
    if (ends(".sxf"))
        return make(W::profileSettingsPath(cs),
                    at(step, S::ProfileSettings,
                       {"PrinterProfileSettingsView", "onProfileSettingsDropped", A::Path}));
    // Device-link settings are recognised, but no page opens them.
    if (ends(".lsxf"))
        return make(QString(), {});
    // Shared by the display and projector endings below: .dpxf and .ppxf, for example, reach the
    // same page at the same step and differ only in folder.
    const R options{"DisplayProfileOptionsView", "onDisplayProfileOptionsDropped", A::Path};
    const R settings{"DisplayProfileSettingsView", "onDisplayProfileSettingsDropped", A::Path};
    const R displayMeasurements{"DisplayMeasurementView", "onDisplayMeasurementsDropped", A::Path};
    if (ends(".dpxf"))
        return make(W::displayProfileOptionsPath(), at(step, S::DisplayProfileOptions, options));
    if (ends(".dpsf"))
        return make(W::displayProfileSettingsPath(), at(step, S::DisplayProfileSettings, settings));
    if (ends(".dptf"))
        return make(
            W::displayPatchSetsPath(),
            at(step, S::MonitorPatchSet, {"DisplayPatchSetView", "onDisplayPatchSetDropped", A::Path}));
    if (ends(".dmxf"))
        return make(W::displayMeasurementsPath(), at(step, S::DisplayMeasurement, displayMeasurements));
    if (ends(".ppxf"))
        return make(W::projectorProfileOptionsPath(), at(step, S::DisplayProfileOptions, options));
    if (ends(".ppsf"))
        return make(W::projectorProfileSettingsPath(), at(step, S::DisplayProfileSettings, settings));
    // Projector measurements open on the display measurement page, but at their own step.
    if (ends(".pmxf"))
        return make(W::projectorMeasurementsPath(), at(step, S::ProjectorMeasurement, displayMeasurements));
    // The two endings below go to the measurement page at any step, because the step is not asked.
    const R measurementPage{"MeasurementWidgetForm", "onMeasurementDropped", A::Path};
    if (ends(".cmxf"))
        return make(W::measureChartMeasurementsPath(cs), {measurementPage});
    if (ends(".rmxf"))
        return make(W::measureReferenceMeasurementsPath(cs), {measurementPage});
    // From here on the files are whole workflows: no page receives them, and the flag tells the
    // caller to use the workflow model instead.
    if (ends(".dwxf"))
        return make(W::displayWorkflowsPath(), {}, true);
    if (ends(".pjxf"))
        return make(W::projectorWorkflowsPath(), {}, true);
    if (ends(".pwxf"))
        return make(W::printerWorkflowsPath(type, cs), {}, true);
    if (ends(".cwxf"))
        return make(W::measureChartWorkflowsPath(cs), {}, true);
    if (ends(".rwxf"))
        return make(W::measureReferenceWorkflowsPath(cs), {}, true);
    // A default route has recognised false, which is how the caller learns that the ending is
    // unknown.
    return Route();
}
