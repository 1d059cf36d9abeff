/*
 * Maps a workflow kind, and where needed a step, edition or mode, to fixed answers through
 * switches and ordered tests. The functions keep no state and need no order of calls; names of
 * steps and kinds come from WorkflowModel. A kind without a case falls to the default of its
 * switch, so a new kind starts on the patch set page and gets .pwxf files until it is given its
 * own. Help topics are chosen by the kind's integer value, so renumbering the enum would change
 * them without a compile error.
 */
#include "shell/StepRules.h"

#include "workflow/WorkflowModel.h"

#include <QMap>

namespace {

using T = eWorkflowType;
using S = eWorkflowStep;

QString stepName(S step)
{
    return WorkflowModel::stepName(step);
}

// A step missing from the table gets `otherwise`; an empty one leaves the help pane as it is.
QString byStep(S step, const QMap<S, QString>& topics, const QString& otherwise)
{
    return topics.value(step, otherwise);
}

} // namespace

// Kinds without a case, PrinterProfilePro and PrinterQA among them, open on the patch set page.
eWorkflowStep StepRules::firstStep(eWorkflowType type, const Edition& edition)
{
    switch (type) {
    case T::DisplayProfile:
    case T::ProjectorProfile:
    case T::DisplayProfileEasy:
    case T::ProjectorProfileEasy:
        return S::DisplayProfileOptions;
    case T::PrinterProfileEasy:
    case T::StralePrinterCalibration:
    case T::StralePrinterProfile:
    case T::TavikPrinterProfile:
    case T::TavikBWPrinterProfile:
        return S::EasyModePrinterSelect;
    case T::DisplayQA:
        return S::DisplayQAReference;
    case T::DisplayUniformity:
        return S::DisplayUniformity;
    case T::ProjectorQA:
        return S::ProjectorQAReference;
    case T::ReferixProof:
        return S::Referix;
    case T::DataAnalysis:
        return S::DataSetA;
    case T::ScannerProfileEasy:
    case T::ScannerProfilePro:
        return S::ScannerLoadTarget;
    case T::MeasureChart:
    case T::MeasureReferenceChart:
        return S::DefineChart;
    case T::DeviceLinkProfile:
        // Either edition flag is enough for SelectProfiles, since `||` binds tighter than `?:`;
        // SelectSourceProfile needs both to be false.
        return edition.clientPrinter || edition.tintorra ? S::SelectProfiles : S::SelectSourceProfile;
    case T::ManageCustomColor:
        return S::ManageProfiles;
    case T::ManagePrinterCalibration:
        return S::ManageCalibrations;
    case T::Lighting:
        return S::LightingParameters;
    case T::PatchSetEditor:
        return S::PatchSetEditor;
    case T::SpotColorEditor:
        return S::SpotColorEditorMeasurement;
    case T::LoadCalibration:
        return S::LoadCalibration;
    case T::AdvancedEditor:
        return S::AdvancedEditor;
    default:
        return S::PatchSet;
    }
}

// The first test that matches decides, so their order is part of the rule. With only tintorra set,
// for example, kind 7 on DefineChart finds no entry in its table and returns an empty topic before
// the test for `definePageName` is reached.
QString StepRules::helpTopic(eWorkflowType type, eWorkflowStep step, const Edition& edition,
                             const QString& definePageName)
{
    const int t = toInt(type);
    if (t == 20 || t == 21 || t == 23 || t == 24) {
        // The device link's prefix is fixed here and does not follow WorkflowModel::typeName; the
        // other kinds of this branch take theirs from it.
        const QString typeName = type == T::DeviceLinkProfile ? QStringLiteral("DeviceLinkProfile")
                                                              : WorkflowModel::typeName(type);
        return typeName + QLatin1Char('_') + stepName(step);
    }
    // Tested before the tintorra tables: with both flags set, kinds 5, 7, 25 and 26 get the TSY_
    // topic and do not reach them.
    if (edition.clientPrinter && (t == 5 || t == 7 || t == 22 || t == 25 || t == 26))
        return QStringLiteral("TSY_targetprofile_") + stepName(step);
    if (edition.tintorra && (t == 5 || t == 25))
        return byStep(step,
                      {{S::EasyModePrinterSelect, "printertype"},
                       {S::Measurement, "cpmeasurefirstchart"},
                       {S::IccProfile, "cpsaveprinterprofile"},
                       {S::SecondChartMeasurement, "cpprintmeasuresecondchart"},
                       {S::SecondChartPrint, "cpprintsetupsecondchart"}},
                      QStringLiteral("cpabout"));
    if (edition.tintorra && t == 26)
        return byStep(step,
                      {{S::EasyModePrinterSelect, "printertype"},
                       {S::Measurement, "bwmeasurefirsttestchart"},
                       {S::IccProfile, "bwsaveprinterprofile"},
                       {S::SecondChartMeasurement, "bwprintmeasuresecondchart"},
                       {S::SecondChartPrint, "bwprintsetupsecondchart"}},
                      QStringLiteral("bwabout"));
    // This table has no general topic to fall back on, unlike the two above, so a step it does not
    // list returns an empty string.
    if (edition.tintorra && t == 7)
        return byStep(step,
                      {{S::PatchSet, "Optimizecreatepatchset"},
                       {S::TestChart, "Optimizeprintingfirsttestchart"},
                       {S::IccProfile, "Optimizesaveprinterprofile"},
                       {S::SecondChartMeasurement, "Optimizemeasuretestchart"}},
                      QString());
    // Kind 13 has its own topics for three steps, spread over this test and two below; its other
    // steps go on to the general rules.
    if (t == 13 && step == S::PatchSet)
        return QStringLiteral("PrinterQA");
    if (t == 9 && step == S::PatchSet)
        return QStringLiteral("linearization");
    if (t == 13 && step == S::TestChart)
        return QStringLiteral("controlwedgeWorkflowPage");
    if (t == 13 && step == S::QAReport)
        return QStringLiteral("qaresultforprinter");
    // This test and the next stand before the projector prefix, so kinds 2 and 4 get the plain
    // step name or the given page name here, without "proj".
    if (step == S::MonitorPatchSet)
        return stepName(step);
    if (step == S::DefineChart)
        return definePageName;
    if (t == 2 || t == 4)
        return QStringLiteral("proj") + stepName(step);
    if (t == 30)
        return QStringLiteral("loadcalibrationpage");
    if (t == 31)
        return QStringLiteral("advancededitorpage");
    if (t == 28)
        return QStringLiteral("patchseteditor");
    if ((edition.clientPrinter || edition.tintorra) &&
        (step == S::SelectProfiles || step == S::LinkProfileSettings || step == S::LinkProfile))
        return QStringLiteral("StraleMatch_") + stepName(step);
    return stepName(step);
}

// The listed kinds show no buttons in either mode. This rule is separate from workflowFileKind,
// which returns a file kind even for the kinds refused here, so a change to one does not carry
// over to the other.
bool StepRules::showsWorkflowFileButtons(eWorkflowType type, bool basicMode)
{
    switch (type) {
    case T::DisplayQA:
    case T::DisplayUniformity:
    case T::ProjectorQA:
    case T::ReferixProof:
    case T::Lighting:
    case T::PatchSetEditor:
    case T::LoadCalibration:
    case T::AdvancedEditor:
        return false;
    default:
        return !basicMode;
    }
}

// QT_TRANSLATE_NOOP only marks a literal for translation and yields it unchanged, so the caller
// has to translate it in the "MainFrame" context and fill in "%1": the printer filter then reads
// "Printer Workflow Files (*.pwxf)". The pointers refer to string literals and stay valid for the
// whole run.
StepRules::WorkflowFileKind StepRules::workflowFileKind(eWorkflowType type)
{
    const char* printer = QT_TRANSLATE_NOOP("MainFrame", "Printer Workflow Files (*%1)");
    switch (type) {
    case T::DisplayProfile: {
        const char* filter = QT_TRANSLATE_NOOP("MainFrame", "Display Workflow Files (*%1)");
        return {".dwxf", filter, filter, "DisplayWorkflows"};
    }
    case T::ProjectorProfile: {
        const char* filter = QT_TRANSLATE_NOOP("MainFrame", "Projector Workflow Files (*%1)");
        return {".pjxf", filter, filter, "ProjectorWorkflows"};
    }
    // Shares .pwxf with the printer profile kinds. Only the save filter has its own wording; both
    // filters match the same files.
    case T::PrinterQA:
        return {".pwxf", QT_TRANSLATE_NOOP("MainFrame", "PrinterQA Workflow Files (*%1)"), printer,
                "PrinterQAWorkflows"};
    case T::MeasureChart: {
        const char* filter = QT_TRANSLATE_NOOP("MainFrame", "Measure Chart Workflow Files (*%1)");
        return {".cwxf", filter, filter, "MeasureChartWorkflows"};
    }
    case T::MeasureReferenceChart: {
        const char* filter = QT_TRANSLATE_NOOP("MainFrame", "Measure Reference Workflow Files (*%1)");
        return {".rwxf", filter, filter, "MeasureReferenceWorkflows"};
    }
    case T::DeviceLinkProfile: {
        const char* filter = QT_TRANSLATE_NOOP("MainFrame", "Device Link Profiling Workflow Files (*%1)");
        return {".lwxf", filter, filter, "DeviceLinkProfilingWorkflows"};
    }
    case T::PrinterProfileEasy:
    case T::PrinterProfilePro:
        return {".pwxf", printer, printer, "PrinterProfileWorkflows"};
    case T::PrinterProfileOptimization:
        return {".pwxf", printer, printer, "PrinterProfileOptimizationWorkflows"};
    case T::PrinterProfileOBC:
        return {".pwxf", printer, printer, "PrinterProfileOBCWorkflows"};
    case T::PrinterProfileLinearization:
        return {".pwxf", printer, printer, "PrinterProfileLinearizationWorkflows"};
    default:
        return {".pwxf", printer, printer, ""};
    }
}

// `save` changes the answer for PrinterQA alone; for the other kinds saving and loading use the
// same level. `colorSpace` is passed through unchecked.
int StepRules::workflowFolderLevel(eWorkflowType type, int colorSpace, bool save)
{
    switch (type) {
    case T::DisplayProfile:
    case T::ProjectorProfile:
    case T::DeviceLinkProfile:
        return -1;
    case T::PrinterQA:
        return save ? ColorSpaceCMYK : colorSpace;
    default:
        return colorSpace;
    }
}

bool StepRules::checksOpenedProfile(eWorkflowType type)
{
    // A device link accepts profiles the engine's workflow check would refuse; the check is skipped
    // there instead of warning the user and going on regardless.
    return type != T::DeviceLinkProfile;
}
