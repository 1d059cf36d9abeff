/*
 * Prepares the program's models and views for a workflow kind from tables instead of direct calls.
 * An entry names an object, a method and the sort of argument; applyCalls finds the object through
 * the caller's lookup and invokes the method by name, in table order. One entry point works on a
 * single object per name, another on all the lookup returns, and a separate table releases held
 * data. Because the names are strings, renaming a target's method still compiles and shows only at
 * run time, in the returned list of refused calls.
 */
#include "shell/WorkflowTypeResets.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

namespace {

using A = WorkflowTypeResets::Argument;
using Call = WorkflowTypeResets::Call;
using T = eWorkflowType;

// The list is the same for the four kinds that use it, so it is built once, on first use, and
// kept.
const QList<Call>& displayCalls()
{
    static const QList<Call> calls = {
        {"DisplayProfileOptionsModel", "initiateWorkflow", A::Initialize, nullptr},
        {"DisplayPatchSetModel", "onEnterWorkflow", A::Initialize, nullptr},
        {"DisplayIccProfileModel", "reset", A::None, nullptr},
        {"DisplayUniformityMeasurementModel", "reset", A::None, nullptr},
    };
    return calls;
}

// Built anew for each call because the title differs between display and projector QA; a static
// list would keep the title of whichever kind asked first.
QList<Call> displayQACalls(const char* title)
{
    return {
        {"DisplayQAReferenceView", "onEnterWorkflow", A::None, nullptr},
        // The report compares this run's data sets, never those of the QA before.
        {"QAReportModel", "clearDataSetA", A::None, nullptr},
        {"QAReportModel", "clearDataSetB", A::None, nullptr},
        {"QAReportView", "reset", A::None, nullptr},
        {"QAReportView", "setPageTitle", A::Text, title},
        {"QAReportView", "setWorkflowType", A::Type, nullptr},
    };
}

// Unlike the list of the easy printer kind, this one hands the caller's `initialize` on to
// enterWorkflow and also resets the measurement calibration.
const QList<Call>& printerCalls()
{
    static const QList<Call> calls = {
        {"PatchSetModel", "enterWorkflow", A::Initialize, nullptr},
        {"TestChartModel", "prepareForWorkflow", A::None, nullptr},
        {"MeasurementModel", "markWorkflowEntered", A::None, nullptr},
        {"MeasurementModel", "resetMeasurementCalibration", A::Initialize, nullptr},
        {"OBCParametersModel", "clear", A::None, nullptr},
        {"PrinterProfileSettingsModel", "setColorSpace", A::TypeAndDevice, nullptr},
        {"PrinterProfileSettingsView", "clearCurveSelection", A::None, nullptr},
        {"PrinterIccProfileModel", "setWorkflowType", A::TypeAndDevice, nullptr},
    };
    return calls;
}

// The method is looked up by name and argument types in the target's meta-object, so it must be a
// slot, signal or Q_INVOKABLE whose parameters match the entry; otherwise the result is false.
// True says only that the call was made, not what the method returned.
bool invoke(QObject* target, const Call& call, eWorkflowType type, int device, bool initialize)
{
    const char* method = call.method;
    switch (call.argument) {
    case A::None:
        // A direct connection runs the method before invokeMethod returns, so a later entry finds
        // the effects of the earlier ones in place.
        return QMetaObject::invokeMethod(target, method, Qt::DirectConnection);
    case A::Initialize:
        return QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_ARG(bool, initialize));
    case A::True:
        return QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_ARG(bool, true));
    case A::TypeAndDevice:
        // Q_ARG matches types by their written names: the target has to declare its parameters as
        // eWorkflowType and int, even though callers of this table hold a TestChartColorSpace.
        return QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_ARG(eWorkflowType, type),
                                         Q_ARG(int, device));
    case A::Type:
        return QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_ARG(eWorkflowType, type));
    case A::Text:
        // The table keeps the untranslated literal, and the translation happens at the call, in
        // the language loaded by then. The context must equal the one given to QT_TRANSLATE_NOOP,
        // or no translation is found.
        return QMetaObject::invokeMethod(target, method, Qt::DirectConnection,
                                         Q_ARG(QString, QCoreApplication::translate("MainFrame", call.text)));
    }
    // Reached only when the argument is none of the values above; the call then counts as refused.
    return false;
}

} // namespace

// The order of entries is the order of execution. A kind without a case gets an empty list, so
// applying it invokes nothing and reports nothing.
QList<WorkflowTypeResets::Call> WorkflowTypeResets::calls(eWorkflowType type)
{
    switch (type) {
    case T::DisplayProfile:
    case T::ProjectorProfile:
    case T::DisplayProfileEasy:
    case T::ProjectorProfileEasy:
        return displayCalls();
    // The patch set is entered with true whatever the caller passes as `initialize`. The profile
    // settings are reset before the colour space is set, so the reset cannot undo it.
    case T::PrinterProfileEasy:
        return {
            {"PatchSetModel", "enterWorkflow", A::True, nullptr},
            {"TestChartModel", "prepareForWorkflow", A::None, nullptr},
            {"MeasurementModel", "markWorkflowEntered", A::None, nullptr},
            {"PrinterProfileSettingsModel", "resetProfileSettings", A::None, nullptr},
            {"PrinterProfileSettingsModel", "setColorSpace", A::TypeAndDevice, nullptr},
            {"PrinterIccProfileModel", "setWorkflowType", A::TypeAndDevice, nullptr},
        };
    case T::DisplayQA:
        return displayQACalls(QT_TRANSLATE_NOOP("MainFrame", "Display QA Tool"));
    case T::ProjectorQA:
        return displayQACalls(QT_TRANSLATE_NOOP("MainFrame", "Projector QA Tool"));
    // `initialize` reaches only the calibration reset here: when it is false, enterWorkflow still
    // receives true while resetMeasurementCalibration receives false.
    case T::PrinterQA:
        return {
            {"PatchSetModel", "enterWorkflow", A::True, nullptr},
            {"PatchWedgeView", "resetControlWedgeSteps", A::None, nullptr},
            {"PatchWedgeView", "fillControlWedgeComboBox", A::None, nullptr},
            {"TestChartModel", "prepareForWorkflow", A::None, nullptr},
            {"MeasurementModel", "markWorkflowEntered", A::None, nullptr},
            {"MeasurementModel", "resetMeasurementCalibration", A::Initialize, nullptr},
            {"QAReportView", "prepareForPrinterQA", A::None, nullptr},
            {"QAReportView", "setPageTitle", A::Text, QT_TRANSLATE_NOOP("MainFrame", "Printer QA Tool")},
            {"QAReportView", "setWorkflowType", A::Type, nullptr},
            {"QAReportModel", "clearPrinterQAInfo", A::None, nullptr},
            // The report compares this print's data sets, never those of the QA before.
            {"QAReportModel", "clearDataSetA", A::None, nullptr},
            {"QAReportModel", "clearDataSetB", A::None, nullptr},
        };
    case T::DataAnalysis:
        return {
            {"DataCompareView", "reset", A::None, nullptr},
            {"DataSetViewA", "reset", A::None, nullptr},
            {"DataSetViewB", "reset", A::None, nullptr},
            {"DataCompareModel", "clearDataSetA", A::None, nullptr},
            {"DataCompareModel", "clearDataSetB", A::None, nullptr},
        };
    case T::DeviceLinkProfile:
        return {
            // The profiles and preferences of the link made before are not this one's.
            {"LinkProfileSettingsModel", "startNewLink", A::None, nullptr},
            {"PrinterProfileSettingsModel", "setColorSpace", A::TypeAndDevice, nullptr},
            {"PrinterIccProfileModel", "setWorkflowType", A::TypeAndDevice, nullptr},
        };
    case T::StralePrinterCalibration:
        // The client printer's chart page and chart model are not part of this product.
        return {{"TavikPatchSetModel", "prepareForWorkflowType", A::None, nullptr}};
    case T::StralePrinterProfile:
    case T::TavikPrinterProfile:
    case T::TavikBWPrinterProfile:
        return {
            {"TavikPatchSetModel", "prepareForWorkflowType", A::None, nullptr},
            // The profile name and build of the previous workflow are not this one's.
            {"PrinterIccProfileModel", "setWorkflowType", A::TypeAndDevice, nullptr},
            {"PrinterIccProfileView", "onResetView", A::None, nullptr},
        };
    case T::SpotColorEditor:
        return {{"SpotColorEditorModel", "initiateWorkflow", A::True, nullptr}};
    case T::PrinterProfilePro:
    case T::PrinterProfileOptimization:
    case T::PrinterProfileOBC:
    case T::PrinterProfileLinearization:
        return printerCalls();
    default:
        return {};
    }
}

namespace {

// A name for which the lookup returns no object is skipped without a report; only an object that
// was found and did not take the call is listed, and the remaining calls still run. Two
// QAReportModel objects without clearDataSetA would add "QAReportModel::clearDataSetA" twice.
QStringList applyCalls(const QList<Call>& calls, eWorkflowType type, TestChartColorSpace device,
                       bool initialize, const WorkflowTypeResets::EveryLookup& lookup)
{
    QStringList refused;
    for (const Call& call : calls) {
        // Looked up again for each entry, not once per object name, so what an earlier call
        // created or removed is taken into account.
        for (QObject* target : lookup(QLatin1String(call.object))) {
            if (!invoke(target, call, type, device, initialize))
                refused << QStringLiteral("%1::%2").arg(QLatin1String(call.object),
                                                        QLatin1String(call.method));
        }
    }
    return refused;
}

// Adapts a lookup for one object to the list form, so that both forms share applyCalls. Null
// becomes an empty list, which makes a missing object a skipped entry, not a refused one. The
// lookup is captured by copy and does not depend on the caller's reference.
WorkflowTypeResets::EveryLookup everyOf(const WorkflowTypeResets::Lookup& lookup)
{
    return [lookup](const QString& name) {
        QObject* found = lookup(name);
        return found ? QList<QObject*>{found} : QList<QObject*>();
    };
}

} // namespace

// With `initialize` false the whole list still runs; the flag only changes what the entries marked
// Initialize pass on.
QStringList WorkflowTypeResets::apply(eWorkflowType type, TestChartColorSpace device, bool initialize,
                                      const Lookup& lookup)
{
    return applyCalls(calls(type), type, device, initialize, everyOf(lookup));
}

// For names that several objects share: all objects found for one entry get its call before the
// next entry starts.
QStringList WorkflowTypeResets::applyToEvery(eWorkflowType type, TestChartColorSpace device, bool initialize,
                                             const EveryLookup& lookup)
{
    return applyCalls(calls(type), type, device, initialize, lookup);
}

// These entries must take no argument, because release has no real kind or colour space to pass;
// one marked TypeAndDevice would receive Unknown and ColorSpaceNone.
QList<WorkflowTypeResets::Call> WorkflowTypeResets::releaseCalls()
{
    return {
        {"DisplayMeasurementModel", "releaseMeasurements", A::None, nullptr},
        {"QAReportModel", "clearDataSetA", A::None, nullptr},
        {"QAReportModel", "clearDataSetB", A::None, nullptr},
        {"DataCompareModel", "clearDataSetA", A::None, nullptr},
        {"DataCompareModel", "clearDataSetB", A::None, nullptr},
        {"PatchSetModel", "releaseChart", A::None, nullptr},
        {"PatchSetView", "releasePatches", A::None, nullptr},
        {"TavikPatchSetModel", "releaseChart", A::None, nullptr},
        // The last chart page the shared generator rendered, a print-sized grey chart after OBC profiling.
        {"testChartWrapper", "releasePageBitmap", A::None, nullptr},
        {"ScannerLoadTargetView", "releaseScan", A::None, nullptr},
        {"ReferenceQASettingsModel", "forgetWedgePrint", A::None, nullptr},
        {"TestChartModel", "forgetChartPrint", A::None, nullptr},
        // The base product's workflows: the uniformity grid's readings and the gamuts the printer
        // profile page drew of the profiles it made.
        {"DisplayUniformityMeasurementModel", "reset", A::None, nullptr},
        {"PrinterIccProfileView", "onWorkFlowTypeChanged", A::None, nullptr},
    };
}

QStringList WorkflowTypeResets::release(const Lookup& lookup)
{
    // The kind, colour space and flag only fill the parameters, as no entry of this list reads
    // them.
    return applyCalls(releaseCalls(), eWorkflowType::Unknown, ColorSpaceNone, false, everyOf(lookup));
}
