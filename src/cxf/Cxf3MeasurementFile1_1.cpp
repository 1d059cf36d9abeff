/*
 * Writes and reads a chart's measurements as one set per measurement condition, with a calibration
 * standard stored for its group. Writers fill the document in memory, and write() puts it on disk.
 * The chart loaders work on a copy of the chart, look for sets in the order of
 * kSelectableConditions, settle the standard and then hand the copy over. A set has two names, a
 * group name and an id derived from it, and both directions have to build them with the same two
 * methods. workflowFlag_, sizeMismatch_ and calibrationStandard_ carry decisions between the
 * steps, so their order matters.
 */
#include "cxf/Cxf3MeasurementFile1_1.h"

#include "cxf/CalibrationQuestion.h"
#include "cxf/CxfFile.h"
#include "cxf/CxfNames.h"
#include "cxf/CxfText.h"
#include "cxf/CxfWrapper.h"

#include "KcColor.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/ColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "services/WorkflowSettings.h"
#include "workflow/WorkflowModel.h"

#include <QFileInfo>

namespace {

// The kind of spot-colour-free workflow whose target write may fail.
constexpr int kSpotColorWorkflow = 18;
constexpr int kOptimizationWorkflow = 7;

// The conditions a version 1.1 file is searched for, in this order.
const QList<int> kSelectableConditions{0, 1, 2, 4, 5};

// The engine's codes for a measurement condition. The filter code does not follow the condition
// number: conditions 0, 1 and 2 have filters 1, 5 and 2, while the illumination code equals the
// condition.
struct ConditionCodes
{
    int filter;
    int illumination;
};

// For a condition without codes the result is false and codes is left alone. save() asks here
// first, so just conditions 0 to 2 can be written, although names exist for 3 and 4 as well.
bool codesOf(int condition, ConditionCodes& codes)
{
    switch (condition) {
    case 0:
        codes = {1, 0};
        return true;
    case 1:
        codes = {5, 1};
        return true;
    case 2:
        codes = {2, 2};
        return true;
    default:
        return false;
    }
}

// Maps the measuring device to the type code given to the engine: 9 and 12 give 1, the others from
// 0 to 12 give 2, and a number outside that range, such as -1 or 13, gives 0.
int measurementTypeOf(int device)
{
    if (device == 9 || device == 12) {
        return 1;
    }
    return device >= 0 && device <= 12 ? 2 : 0;
}

int currentWorkflowType()
{
    return int(WorkflowModel::workflowType());
}

} // namespace

// Runs a writer: the text of an Exception it raises becomes a plain message,
// anything else the error unexpected, and the result false.
template <class Body> bool Cxf3MeasurementFile1_1::guarded(const QString& unexpected, Body&& body)
{
    // Guarded writers nest: an Exception raised in save() becomes false there and travels on as a
    // plain result through saveGroupMeasurements() to the outer writer, so the cause is found only
    // in the log.
    try {
        return body();
    } catch (const Exception& e) {
        logMessage(QString::fromUtf8(e.what()));
    } catch (...) {
        logError(TINTORRA_LOG_LOCATION, unexpected);
    }
    return false;
}

namespace {

} // namespace

Cxf3MeasurementFile1_1::Cxf3MeasurementFile1_1(LogStream* log) : Cxf3MeasurementFile(log) {}

// Conditions 0 to 2 share one pattern that takes the number and the base name. For conditions 3
// and 4 no number goes in; just the %2 marker is replaced. Condition 5 gets no name here, so a
// search for it ends before the engine is asked.
bool Cxf3MeasurementFile1_1::conditionObjectTypeName(int condition, const QString& baseName,
                                                     QString& name) const
{
    switch (condition) {
    case 0:
    case 1:
    case 2:
        name = CxfNames::kConditionPattern.arg(condition).arg(baseName);
        return true;
    case 3:
        name = QString(CxfNames::kCustomPattern).replace(QLatin1String("%2"), baseName);
        return true;
    case 4:
        name = QString(CxfNames::kAmbientPattern).replace(QLatin1String("%2"), baseName);
        return true;
    default:
        return false;
    }
}

// Derives the id of a measurement set from its group name. save() writes under this id and
// readConditionMeasurements() looks it up, so after a change to the pattern the sets in existing
// files are no longer found.
bool Cxf3MeasurementFile1_1::spectralName(const QString& name, QString& out)
{
    out = CxfNames::kSpectralPattern.arg(name);
    return true;
}

// Collects one engine handle per patch, in patch order, and stops at the first patch without a
// fitting value. The handles gathered so far stay in the list, and save() relies on that: with 3
// of 10 patches done, handles.size() + 1 names patch 4 as the one that failed.
bool Cxf3MeasurementFile1_1::conditionColorHandles(KcCT::PatchList_t& patches, int condition,
                                                   const QVector<int>& colorSpaces,
                                                   QVector<KcColorRef>& handles)
{
    for (KcCT::Patch& patch : patches) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        KcCT::ColorValue* value = nullptr;
        if (!patch.measuredColor(condition, measurement) || !measurement ||
            !measurement->findColorValue(colorSpaces, value) || !value) {
            return false;
        }
        handles.append(value->kcUpdate());
    }
    return true;
}

// --- writing -----------------------------------------------------------------

bool Cxf3MeasurementFile1_1::save(int condition, const QString& baseName, KcCT::PatchList_t& patches,
                                  TestChartInfo& chart)
{
    return guarded(QStringLiteral("Unknown error in Cxf3MeasurementFile1_1::saveMeasurements()"), [&] {
        ConditionCodes codes{0, 0};
        if (!codesOf(condition, codes)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Cxf3MeasurementFile1_1::save(): unsupported measurement condition %1")
                         .arg(condition));
            return false;
        }
        QString name;
        QString spectral;
        if (!conditionObjectTypeName(condition, baseName, name) || !spectralName(name, spectral)) {
            return false;
        }
        if (patches.isEmpty()) {
            throw Exception(QStringLiteral("%1 -> no target patches available").arg(TINTORRA_LOG_LOCATION));
        }
        // Every patch must carry the condition: a shorter set would read back
        // onto the wrong patches.
        QVector<KcColorRef> handles;
        if (!conditionColorHandles(patches, condition, KcCT::ColorValue::reflectiveColorSpaces(), handles)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral(
                         "Cxf3MeasurementFile1_1::save(): patch %1 of %2 has no measurement of condition "
                         "%3.")
                         .arg(handles.size() + 1)
                         .arg(patches.size())
                         .arg(condition));
            return false;
        }
        KcUniStringRef group = CxfText::toEngine(name);
        KcUniStringRef id = CxfText::toEngine(spectral);
        int status = 0;
        // The condition is registered under the id before the colours that refer to it; the
        // properties below are set on the same id, and only once the colours are in.
        KcCxf3AddMeasurementCondition(document(), id, &status);
        KcUniStringRef error = nullptr;
        const bool added =
            KcCxf3AddMeasuredColors(document(), group, id, handles.data(), handles.size(), &error, &status);
        const QString reason = CxfText::fromEngine(error);
        KcUniStringRelease(error);
        if (added) {
            KcCxf3SetMeasurementIllumination(document(), id, codes.illumination, &status);
            KcCxf3SetMeasurementType(document(), id, 1, measurementTypeOf(chart.measurementDevice()),
                                     &status);
            KcCxf3SetMeasurementFilterType(document(), id, codes.filter, &status);
        }
        CxfText::release({group, id});
        if (!added) {
            logError(TINTORRA_LOG_LOCATION, QStringLiteral("KcCxf3AddMeasuredColors(): %1.").arg(reason));
            return false;
        }
        // The standard is stored on the group name, not on the id, which is why the readers go
        // through groupOfMeasurement() to get from an id back to its group.
        if (!CxfWrapper::instance()->setCalibrationStandard(document(), name,
                                                            chart.measurementCalibration())) {
            throw Exception(QStringLiteral("Error in setCalibrationStandard(%1).").arg(name));
        }
        return true;
    });
}

// The first patch decides which conditions are written: each of its measurements with a reflective
// value leads to one save() over the whole list, and the others are skipped. The list must not be
// empty. The first failure ends the loop with failedCondition set, and the sets saved before it
// stay in the document.
bool Cxf3MeasurementFile1_1::saveGroupMeasurements(KcCT::PatchList_t& patches, const QString& baseName,
                                                   TestChartInfo& chart, int& failedCondition)
{
    // Copied: the measurements of the first patch are read while the sets
    // are written.
    const QList<KcCT::MeasuredColorValue*> measurements(patches.first().measurements().begin(),
                                                        patches.first().measurements().end());
    for (KcCT::MeasuredColorValue* measurement : measurements) {
        KcCT::ColorValue* value = nullptr;
        if (!measurement->findColorValue(KcCT::ColorValue::reflectiveColorSpaces(), value)) {
            continue;
        }
        const int condition = measurement->measurementCondition();
        if (!save(condition, baseName, patches, chart)) {
            failedCondition = condition;
            return false;
        }
    }
    return true;
}

// Returns the conditions whose sets were read onto patches, in search order. A set of the wrong
// size is logged and left out without failing the call, because sizeMismatch_ is not looked at
// here.
QList<int> Cxf3MeasurementFile1_1::loadGroupMeasurements(KcCT::PatchList_t& patches, const QString& baseName)
{
    QList<int> found;
    for (int condition : kSelectableConditions) {
        QString spectral;
        if (readConditionMeasurements(condition, baseName, patches, spectral)) {
            found << condition;
        }
    }
    return found;
}

bool Cxf3MeasurementFile1_1::saveConditionMeasurements(TestChartInfo& chart)
{
    KcCT::PatchList_t& patches = chart.allPatches();
    KcCT::MeasuredColorValue* first = nullptr;
    if (patches.isEmpty() || !patches.first().measuredColor(0u, first)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("No measurements to save."));
        return false;
    }
    int failed = -1;
    if (!saveGroupMeasurements(patches, CxfNames::kMeasurement, chart, failed)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Error saving measurements (condition=%1).").arg(failed));
        return false;
    }
    QString name;
    if (!conditionObjectTypeName(first->measurementCondition(), CxfNames::kMeasurement, name)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error getting color group ID."));
        return false;
    }
    if (!CxfWrapper::instance()->setCalibrationStandard(document(), name, chart.measurementCalibration())) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Error adding calibration to %1 in measurement file.").arg(name));
        return false;
    }
    return true;
}

// Writes a single Lab patch of 0, 0, 0 so that a workflow without measurements still has a
// measurement group. It goes into a group of its own and without a measurement id, so
// findMeasurements(), which looks sets up by id, does not take it for data.
bool Cxf3MeasurementFile1_1::addPlaceholderMeasurement()
{
    KcCT::PatchList_t placeholder;
    placeholder.append(KcCT::Patch());
    placeholder.first().addMeasurement(0, new KcCT::LabColorValue(0.0, 0.0, 0.0, 1, 0));
    QVector<KcColorRef> handles;
    if (!KcCT::PatchVec(placeholder).kcMeasurements(0, 1, handles)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("kcMeasurements() failed."));
        return false;
    }
    KcUniStringRef group = CxfText::toEngine(CxfNames::kMeasurementNotYetDefined);
    int status = 0;
    KcUniStringRef message =
        KcCxf3AddColors(document(), group, handles.data(), handles.size(), nullptr, &status);
    const QString text = CxfText::fromEngine(message);
    CxfText::release({message, group});
    if (status != 0) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("KcCxf3AddColors() failed. Error = %1, Msg=%2.").arg(status).arg(text));
        return false;
    }
    return true;
}

bool Cxf3MeasurementFile1_1::saveMeasurements(TestChartInfo& chart, const QMap<QString, QString>& attributes)
{
    return guarded(QStringLiteral("Cxf3MeasurementFile1_1::saveMeasurements: Unexpected exception."), [&] {
        const int workflowType = currentWorkflowType();
        // Held before use, so the handle is released with the object even when the step below
        // throws. Null is allowed and leaves out the parameters and the spot colour names.
        holdProfileParams(createChartPrinterParams(chart));
        if (profileParams()) {
            int status = 0;
            KcCxf3AddProfileParams(document(), profileParams(), &status);
            if (status != 0) {
                throw Exception(QStringLiteral("Cxf3MeasurementFile1_1::saveMeasurements(): "
                                               "KcCxf3AddProfileParams() failed. Error = %1.")
                                    .arg(status));
            }
        }
        // The caller's values win: insert() replaces, so with an attribute set to a in the chart
        // and to b by the caller, b is written. saveWorkflow() merges the other way round.
        QMap<QString, QString> merged = chart.attributes();
        for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
            merged.insert(it.key(), it.value());
        }
        if (!addCustomAttributes(merged)) {
            throw Exception(
                QStringLiteral("Cxf3MeasurementFile1_1::saveMeasurements(): saveCustomAttributes() failed."));
        }
        KcCT::PatchList_t patches = chart.currentPatches();
        // Without patches a placeholder stands in for the targets and the call ends here: no
        // measurements are written, and the last measurements stay as they were.
        if (patches.isEmpty()) {
            return addPlaceholderTarget();
        }
        const int space = TestChartEnums::toEngineColorSpace(chart.colorSpace());
        if (!addPatchColors(CxfNames::kTarget, space, patches) && workflowType != kSpotColorWorkflow) {
            return false;
        }
        if (profileParams() && workflowType != kSpotColorWorkflow) {
            KcUniStringRef group = CxfText::toEngine(CxfNames::kTarget);
            int status = 0;
            KcCxf3AddSpotColorNames(document(), group, profileParams(), &status);
            KcUniStringRelease(group);
            if (status != 0) {
                logError(TINTORRA_LOG_LOCATION,
                         QStringLiteral("%1 -> Error adding spot color names. Error code: %2")
                             .arg(TINTORRA_LOG_LOCATION)
                             .arg(status));
                return false;
            }
        }
        if (!saveConditionMeasurements(chart) && !workflowFlag_) {
            logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error saving measurements."));
            return false;
        }
        WorkflowSettings::instance()->setLastMeasurements(workflowType, filePath());
        return true;
    });
}

bool Cxf3MeasurementFile1_1::saveAndWrite(TestChartInfo& chart, const QMap<QString, QString>& attributes)
{
    return saveMeasurements(chart, attributes) && write();
}

bool Cxf3MeasurementFile1_1::saveWorkflow(TestChartInfo& chart, QMap<QString, QString>& attributes)
{
    return guarded(QStringLiteral("Cxf3MeasurementFile1_1::saveMeasurements: Unexpected exception."), [&] {
        workflowFlag_ = true;
        const QMap<QString, QString> chartAttributes = chart.attributes();
        for (auto it = chartAttributes.cbegin(); it != chartAttributes.cend(); ++it) {
            // Goes into the caller's map: for equal keys the chart's value replaces the caller's,
            // and the caller gets the merged map back.
            attributes.insert(it.key(), it.value());
        }
        if (!addCustomAttributes(attributes)) {
            throw Exception(QStringLiteral("%1: Error saving attributes.").arg(TINTORRA_LOG_LOCATION));
        }
        if (chart.patchCount() < 1) {
            addPlaceholderTarget();
        } else if (!saveChart(chart)) {
            throw Exception(QStringLiteral("%1 : Error saving targets.").arg(TINTORRA_LOG_LOCATION));
        }
        if (chart.firstPatchHasMeasurement()) {
            if (!saveConditionMeasurements(chart)) {
                throw Exception(QStringLiteral("%1 : Error saving measurements.").arg(TINTORRA_LOG_LOCATION));
            }
        } else {
            addPlaceholderMeasurement();
        }
        // An Exception raised above skips this line, so nothing is written when the attributes,
        // the chart or its measurements could not be saved.
        return write();
    });
}

// --- reading -----------------------------------------------------------------

bool Cxf3MeasurementFile1_1::readChartAttributes(TestChartInfo& chart)
{
    if (!getCustomAttributes(attributes_)) {
        return false;
    }
    // Without a model only the chart takes the attributes. The model has to be updated before the
    // chart reads them, since currentWorkflowType() in that call asks the model. It is shared
    // state and changes at once, not through the working copy of load().
    if (WorkflowModel* model = WorkflowModel::instance()) {
        model->updateFromAttributeMap(attributes_);
    }
    chart.readAttributes(attributes_, currentWorkflowType(), 8);
    WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), TestChartColorSpace(chart.colorSpace()));
    return true;
}

bool Cxf3MeasurementFile1_1::load(TestChartInfo& chart, int workflowType)
{
    // Read into a copy and handed over whole, so a failed load leaves the
    // chart as it was.
    TestChartInfo work;
    work = chart;
    if (!loadChartInto(work, workflowType)) {
        return false;
    }
    chart = work;
    return true;
}

// Common first half of loadReference() and loadAnchor(): targets, attributes, measurements and the
// declared standard. The standard comes from the first set found, so with sets for 0 and 2 the one
// of condition 0 counts. A standard of -1 or 0 is refused as unknown. When the result is true,
// conditions has at least one entry.
bool Cxf3MeasurementFile1_1::readDeclaredMeasurements(TestChartInfo& chart, KcCT::PatchList_t& patches,
                                                      QList<int>& conditions, int& standard)
{
    if (!read() || !readTargets(chart) || !readChartAttributes(chart)) {
        return false;
    }
    patches = targets_;
    QStringList names;
    if (!findMeasurements(patches, conditions, names)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cxf3MeasurementFile1_1::load(): Did not find measurements."));
        return false;
    }
    if (!getCalibrationStandardOnly(names.first(), chart)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Cxf3MeasurementFile1_1::load(): getCalibrationStandardOnly(%1) failed.")
                     .arg(names.first()));
        return false;
    }
    standard = chart.measurementCalibration();
    if (standard == -1 || standard == 0) {
        logError(
            TINTORRA_LOG_LOCATION,
            QStringLiteral(
                "Cxf3MeasurementFile1_1::load(): Reference measurements do not have a known calibration."));
        return false;
    }
    return true;
}

void Cxf3MeasurementFile1_1::takeDeclared(TestChartInfo& chart, const KcCT::PatchList_t& patches,
                                          int standard)
{
    calibrationStandard_ = standard;
    chart.setTitle(QFileInfo(filePath()).fileName());
    chart.setPatches(patches, PatchCollection::Core);
    chart.setTargetCalibration(standard);
}

// The patches of the measured chart are converted from their own standard to the one the reference
// declares. Both charts get their new patches only after that conversion has succeeded, and past
// that point no step returns false.
bool Cxf3MeasurementFile1_1::loadReference(TestChartInfo& reference, TestChartInfo* measured)
{
    TestChartInfo work;
    work = reference;
    KcCT::PatchList_t patches;
    QList<int> conditions;
    int standard = -1;
    if (!readDeclaredMeasurements(work, patches, conditions, standard)) {
        return false;
    }
    if (measured) {
        KcCT::PatchList_t wedge = measured->allPatches();
        const int from = measured->measurementCalibration();
        if (!declareAndConvertCalibration(wedge, from, standard)) {
            logError(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("Cxf3MeasurementFile1_1::load(): convertCalibration from %1 to %2 failed.")
                    .arg(from)
                    .arg(standard));
            return false;
        }
        measured->setPatches(wedge, PatchCollection::All);
        measured->setTargetCalibration(standard);
    }
    takeDeclared(work, patches, standard);
    // The reference is compared in the first condition it was measured in, whatever the
    // condition its file had selected; the user chooses another from the found ones.
    work.setSelectedMeasurementCondition(conditions.first());
    reference = work;
    return true;
}

bool Cxf3MeasurementFile1_1::loadAnchor(TestChartInfo& chart)
{
    TestChartInfo work;
    work = chart;
    KcCT::PatchList_t patches;
    QList<int> conditions;
    int standard = -1;
    if (!readDeclaredMeasurements(work, patches, conditions, standard)) {
        return false;
    }
    takeDeclared(work, patches, standard);
    chart = work;
    return true;
}

bool Cxf3MeasurementFile1_1::loadWorkflow(TestChartInfo& chart, int workflowType,
                                          QMap<QString, QString>& attributes)
{
    // Has to be set before load(): loadMeasurements() then accepts a file without measurements,
    // and applyCalibrationStandard() takes the declared standard without a check.
    workflowFlag_ = true;
    TestChartInfo work;
    work = chart;
    if (!load(work, workflowType) || !getCustomAttributes(attributes)) {
        return false;
    }
    chart = work;
    return true;
}

bool Cxf3MeasurementFile1_1::loadChartInto(TestChartInfo& chart, int workflowType)
{
    // The attributes come before the chart because they update the workflow model, whose type the
    // later steps ask for.
    if (!read() || !readChartAttributes(chart) || !loadChart(chart)) {
        return false;
    }
    return !loadsMeasurements() || loadMeasurements(chart, workflowType);
}

bool Cxf3MeasurementFile1_1::readConditionMeasurements(int condition, const QString& baseName,
                                                       KcCT::PatchList_t& patches, QString& spectral)
{
    QString name;
    if (!conditionObjectTypeName(condition, baseName, name)) {
        return false;
    }
    spectralName(name, spectral);
    KcUniStringRef id = CxfText::toEngine(spectral);
    KcColorRef* colors = nullptr;
    int count = 0;
    int status = 0;
    // A set that is not there gives false without a log line, because the callers try conditions
    // the file need not have.
    const bool found =
        KcCxf3GetColorsByMeasurementID(document(), id, &colors, &count, &status) && status == 0;
    KcUniStringRelease(id);
    if (!found) {
        return false;
    }
    bool read = false;
    // An empty list takes its patches from the set; a filled one needs exactly as many colours as
    // patches, as they are matched by position. After a first set of 24 has filled an empty list,
    // a next one of 20 is refused and marks sizeMismatch_.
    if (patches.isEmpty()) {
        read = KcCT::PatchVec(patches).kcAddMeasurements(condition, colors, count);
    } else if (count != patches.size()) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("Measurement set %1 holds %2 measurements for %3 patches.")
                     .arg(spectral)
                     .arg(count)
                     .arg(patches.size()));
        sizeMismatch_ = true;
    } else {
        read = KcCT::PatchVec(patches).kcSetMeasurements(condition, colors, count);
    }
    KcReleaseChart(colors, count);
    return read;
}

// One set of the wrong size fails the whole search, even when others fit. sizeMismatch_ lets the
// caller tell that from a file without sets, so it is cleared at the start of each search. The two
// lists run in parallel: names[i] is the id of the set for conditions[i].
bool Cxf3MeasurementFile1_1::findMeasurements(KcCT::PatchList_t& patches, QList<int>& conditions,
                                              QStringList& names)
{
    conditions.clear();
    names.clear();
    sizeMismatch_ = false;
    for (int condition : kSelectableConditions) {
        QString spectral;
        if (readConditionMeasurements(condition, CxfNames::kMeasurement, patches, spectral)) {
            conditions << condition;
            names << spectral;
        }
    }
    return !conditions.isEmpty() && !sizeMismatch_;
}

bool Cxf3MeasurementFile1_1::loadMeasurements(TestChartInfo& chart, int workflowType)
{
    // The sets were written in the chart's flat order, so they are read
    // onto the loaded chart's flat list.
    KcCT::PatchList_t patches = chart.allPatches();
    QList<int> conditions;
    QStringList names;
    if (!findMeasurements(patches, conditions, names)) {
        // A set of the wrong size is an error in workflow files too; only the plain absence of
        // sets is accepted there.
        if (sizeMismatch_) {
            return false;
        }
        if (!workflowFlag_) {
            logError(TINTORRA_LOG_LOCATION, QStringLiteral("No measurements found."));
            return false;
        }
        return true;
    }
    chart.setPatches(patches, PatchCollection::All);
    for (int i = 0; i < conditions.size(); ++i) {
        if (!applyCalibrationStandard(names[i], conditions[i], chart, workflowType)) {
            return false;
        }
    }
    const int measured = chart.measurementCalibration();
    const int anchor = chart.targetCalibration();
    // Up to here the values are still in the standard of the measurements. The local list is
    // converted, and then the new standard and the list both go to the chart, so that its label
    // and its values agree.
    if (!declareAndConvertCalibration(patches, measured, anchor)) {
        logError(TINTORRA_LOG_LOCATION,
                 QStringLiteral("tciLocal.getAnchorCalibration()(): convertCalibration from %1 to %2 failed.")
                     .arg(measured)
                     .arg(anchor));
        return false;
    }
    chart.setMeasurementCalibration(anchor, workflowType);
    chart.setPatches(patches, PatchCollection::All);
    return true;
}

QString Cxf3MeasurementFile1_1::groupOfMeasurement(const QString& spectral)
{
    KcUniStringRef id = CxfText::toEngine(spectral);
    KcUniStringRef group = nullptr;
    int status = 0;
    const bool found = KcCxf3GetColorGroupForMeasurement(document(), id, &group, &status) && status == 0;
    const QString name = found ? CxfText::fromEngine(group) : QString();
    CxfText::release({group, id});
    return name;
}

// Settles the standard for one set. In a workflow file or in workflow 7 it is read anew for each
// set, so the last one stands. Otherwise a set is checked only while calibrationStandard_ is -1:
// with sets for 0 and 2, once the check for 0 has settled a standard, the call for 2 returns at
// once.
bool Cxf3MeasurementFile1_1::applyCalibrationStandard(const QString& spectral, int condition,
                                                      TestChartInfo& chart, int workflowType)
{
    bool applied = false;
    if (workflowFlag_ || currentWorkflowType() == kOptimizationWorkflow) {
        applied = getCalibrationStandardOnly(spectral, chart);
    } else if (calibrationStandard_ != -1) {
        return true;
    } else {
        applied = declareCalibrationStandard(spectral, condition, chart, workflowType);
    }
    if (applied) {
        calibrationStandard_ = chart.measurementCalibration();
    }
    return applied;
}

bool Cxf3MeasurementFile1_1::getCalibrationStandardOnly(const QString& spectral, TestChartInfo& chart)
{
    const QString group = groupOfMeasurement(spectral);
    if (group.isEmpty()) {
        return false;
    }
    int standard = 0;
    if (!CxfWrapper::instance()->readCalibrationStandard(document(), group, standard)) {
        return false;
    }
    chart.setMeasurementCalibration(standard, currentWorkflowType());
    return true;
}

bool Cxf3MeasurementFile1_1::declareCalibrationStandard(const QString& spectral, int, TestChartInfo& chart,
                                                        int workflowType)
{
    const QString group = groupOfMeasurement(spectral);
    if (group.isEmpty()) {
        return false;
    }
    // Both go in as the chart has them and come back as the check settled them; the chart gets
    // them only when the check returned true.
    int file = chart.measurementCalibration();
    int target = chart.targetCalibration();
    try {
        if (!CxfWrapper::instance()->checkCalibrationStandard(document(), group, target, file, false,
                                                              workflowType)) {
            return false;
        }
        chart.setMeasurementCalibration(file, currentWorkflowType());
        chart.setTargetCalibration(target);
    } catch (const CalibrationCanceled&) {
        // Nothing is converted: the measurements keep the standard the file
        // declares.
        chart.setTargetCalibration(file);
        chart.setMeasurementCalibration(file, currentWorkflowType());
        chart.setTargetCalibration(file);
    } catch (const Exception&) {
        return false;
    }
    // Reached after a cancel too: both standards are then equal, and loadMeasurements() asks for a
    // conversion from that standard to itself.
    return true;
}

bool Cxf3MeasurementFile1_1::measurementCondition(int& condition)
{
    KcCT::MeasuredColorValue* first = nullptr;
    if (targets_.isEmpty() || !targets_.first().measuredColor(0u, first)) {
        return false;
    }
    QString selected;
    // The stored choice wins over what the patches hold. The attribute carries a name, so the name
    // of each selectable condition is built and compared; when none fits, condition is -1 and the
    // result still true.
    if (attribute(QStringLiteral("SelectedMeasurementCondition"), selected)) {
        condition = -1;
        for (int mode : kSelectableConditions) {
            if (KcCT::conditionNames({mode}, 3).value(0) == selected) {
                condition = mode;
            }
        }
        return true;
    }
    KcCT::MeasuredColorValue* m2 = nullptr;
    const KcCT::Patch& patch = targets_.first();
    // Without a stored choice, condition 2 is preferred when the first patch has several
    // measurements: 0 and 2 give 2, 0 and 1 give the condition of the first measurement, and a
    // single one gives its own.
    condition =
        patch.measurements().size() > 1 && patch.measuredColor(2, m2) ? 2 : first->measurementCondition();
    return true;
}

bool Cxf3MeasurementFile1_1::loadPatches(KcCT::PatchList_t& patches, QMap<QString, QString>& attributes)
{
    if (!read() || !getTargetColors(patches)) {
        return false;
    }
    bool found = false;
    for (int condition : {0, 1, 2}) {
        QString spectral;
        // The read stands left of || so that it runs for each condition; the other way round, the
        // first hit would keep later sets from being read. One fitting set is enough, and a set of
        // the wrong size is logged and passed over.
        found = readConditionMeasurements(condition, CxfNames::kMeasurement, patches, spectral) || found;
    }
    return found && getCustomAttributes(attributes);
}
