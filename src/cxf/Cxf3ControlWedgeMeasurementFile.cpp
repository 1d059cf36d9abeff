/*
 * Saves and loads a print-QA workflow: attributes, a control wedge and its reference. Saving
 * collects everything in the CxF document and writes it as the last step, so a failure on the way
 * skips the write. Loading reads the attributes first, then both patch lists, and hands each
 * list's measurement condition to the analysis before the QA record is filled. The base class
 * refuses both workflow operations; the 1_1 class carries them out.
 */
#include "cxf/Cxf3ControlWedgeMeasurementFile.h"

#include "cxf/CxfFactory.h"
#include "cxf/CxfNames.h"
#include "cxf/CxfText.h"
#include "cxf/CxfVersions.h"
#include "cxf/IAnalysisConditionSelection.h"

#include "KcColor.h"
#include "KcUniString.h"
#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/PrinterQAInfo.h"
#include "services/Customization.h"

#include <QFileInfo>

namespace {

// The data analysis compares the wedge, its data set B, with the reference, its data set A.
constexpr int kReferenceDataSet = 1;
constexpr int kWedgeDataSet = 2;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

Cxf3ControlWedgeMeasurementFile::Cxf3ControlWedgeMeasurementFile(LogStream* log) : Cxf3MeasurementFile1_1(log)
{
}

bool Cxf3ControlWedgeMeasurementFile::saveWorkflow(PrinterQAInfo&, const QMap<QString, QString>&,
                                                   TestChartInfo&, TestChartInfo&)
{
    logMessage(QStringLiteral("Saving v1.0 workflow is not supported."));
    return false;
}

bool Cxf3ControlWedgeMeasurementFile::loadWorkflow(PrinterQAInfo&, QMap<QString, QString>&, TestChartInfo&)
{
    return false;
}

Cxf3ControlWedgeMeasurementFile1_1::Cxf3ControlWedgeMeasurementFile1_1(LogStream* log)
    : Cxf3ControlWedgeMeasurementFile(log)
{
}

// A failure in any step returns false before write() is reached. What was added up to then stays
// in the document, so a failed object is not a clean start for another save.
bool Cxf3ControlWedgeMeasurementFile1_1::saveWorkflow(PrinterQAInfo& qa,
                                                      const QMap<QString, QString>& workflowAttributes,
                                                      TestChartInfo& referenceChart,
                                                      TestChartInfo& printerChart)
{
    workflowFlag_ = true;
    for (const QMap<QString, QString>& attributes : {qa.toAttributeMap(), workflowAttributes}) {
        if (!addCustomAttributes(attributes)) {
            logError(TINTORRA_LOG_LOCATION,
                     QStringLiteral("Cxf3ControlWedgeMeasurementFile1_1::saveWorkflow: "
                                    "addCustomAttributes() failed."));
            return false;
        }
    }
    if (!addCustomAttributes(referenceChart.attributes())) {
        return false;
    }
    // Named lists, because savePatchList takes its patches by non-const reference and a temporary
    // could not bind to it.
    KcCT::PatchList_t wedge = qa.controlWedgePatches();
    KcCT::PatchList_t reference = qa.referencePatches();
    // The placeholder is added just when both lists are empty. With a wedge but no reference, the
    // wedge is saved and the empty reference is skipped.
    if (wedge.isEmpty() && reference.isEmpty() && !addPlaceholderTarget()) {
        return false;
    }
    return savePatchList(wedge, CxfNames::kControlWedgeTarget, CxfNames::kControlWedgeMeasurement,
                         printerChart) &&
           savePatchList(reference, CxfNames::kReferenceTarget, CxfNames::kReferenceMeasurement,
                         printerChart) &&
           write();
}

bool Cxf3ControlWedgeMeasurementFile1_1::savePatchList(KcCT::PatchList_t& patches, const QString& targetType,
                                                       const QString& measurementType,
                                                       TestChartInfo& printerChart)
{
    // An empty list counts as saved, which lets a workflow with one list, or with the placeholder
    // alone, get as far as write().
    if (patches.isEmpty()) {
        return true;
    }
    const int space = TestChartEnums::toEngineColorSpace(printerChart.colorSpace());
    if (!addPatchColors(targetType, space, patches)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Cxf3ControlWedgeMeasurementFile1_1::savePatchList(): Error saving targets."));
        return false;
    }
    // Stays -1 in the log text unless saveGroupMeasurements puts the failing condition here.
    int failed = -1;
    if (!saveGroupMeasurements(patches, measurementType, printerChart, failed)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Cxf3ControlWedgeMeasurementFile1_1::savePatchList(): "
                                        "Error saving measurements (condition=%1).")
                             .arg(failed));
        return false;
    }
    return true;
}

// Asks for the placeholder first. If the document has it, the answer is true with no patches
// added: targets not yet defined are a valid state, not a failure. Otherwise the colours of
// targetType are read and added to the list, and a nonzero engine status means false.
bool Cxf3ControlWedgeMeasurementFile1_1::loadTargets(const QString& targetType, KcCT::PatchList_t& patches)
{
    KcColorRef* colors = nullptr;
    int count = 0;
    int status = 0;
    KcUniStringRef placeholder = CxfText::toEngine(CxfNames::kTargetNotYetDefined);
    colors = KcCxf3GetColors(document(), placeholder, &count, &status);
    KcUniStringRelease(placeholder);
    // Just the status of this lookup matters, so its colours are released before the test and the
    // variables are free for the second lookup.
    KcReleaseChart(colors, count);
    if (status == 0) {
        return true;
    }
    KcUniStringRef name = CxfText::toEngine(targetType);
    colors = KcCxf3GetColors(document(), name, &count, &status);
    KcUniStringRelease(name);
    if (status != 0) {
        return false;
    }
    // The result is kept in a variable so that the colours are released whether or not the patches
    // took them.
    const bool added = KcCT::PatchVec(patches).kcAddTargets(colors, count);
    KcReleaseChart(colors, count);
    return added;
}

bool Cxf3ControlWedgeMeasurementFile1_1::loadPatchList(KcCT::PatchList_t& patches, const QString& targetType,
                                                       const QString& measurementType)
{
    // Targets come first because the measurements are loaded into the patches they create. The
    // result is true only if at least one measurement group was loaded; targets without
    // measurements stay in the list although the answer is false.
    return loadTargets(targetType, patches) && !loadGroupMeasurements(patches, measurementType).isEmpty();
}

bool Cxf3ControlWedgeMeasurementFile1_1::applyQAAttributes(PrinterQAInfo& qa)
{
    qa.fromAttributeMap(attributes_);
    return true;
}

bool Cxf3ControlWedgeMeasurementFile1_1::loadWorkflow(PrinterQAInfo& qa, QMap<QString, QString>& attributes,
                                                      TestChartInfo& referenceChart)
{
    workflowFlag_ = true;
    if (!read() || !getCustomAttributes(attributes_)) {
        return false;
    }
    // The caller's map is filled here, before the chart attributes are read, so it holds the
    // file's attributes even if the next step returns false. The member copy is what
    // applyQAAttributes uses later.
    attributes = attributes_;
    if (!readChartAttributes(referenceChart) || !loadAttributesIntoWorkflow()) {
        return false;
    }
    // Lists that cannot be read stay as far as they were read: a QA workflow
    // saved before measuring holds none.
    KcCT::PatchList_t wedge;
    loadPatchList(wedge, CxfNames::kControlWedgeTarget, CxfNames::kControlWedgeMeasurement);
    // Works on whatever patches were read, whatever loadPatchList answered; an empty list selects
    // nothing.
    selectAnalysisCondition(wedge, kWedgeDataSet);
    KcCT::PatchList_t reference;
    loadPatchList(reference, CxfNames::kReferenceTarget, CxfNames::kReferenceMeasurement);
    selectAnalysisCondition(reference, kReferenceDataSet);
    // The record is first touched here, so each false return above leaves it as it was.
    applyQAAttributes(qa);
    qa.setControlWedgePatches(wedge);
    qa.setReferencePatches(reference);
    return true;
}

int Cxf3ControlWedgeMeasurementFile1_1::analysisCondition(const KcCT::PatchList_t& patches)
{
    KcCT::MeasuredColorValue* first = nullptr;
    KcCT::ColorValue* value = nullptr;
    // The order of the tests matters: first() needs a non-empty list, and the measurement pointer
    // may be used only after measuredColor answers true.
    if (patches.isEmpty() || !patches.first().measuredColor(0u, first) ||
        !first->findColorValue(KcCT::ColorValue::reflectiveColorSpaces(), value)) {
        return -1;
    }
    return first->measurementCondition();
}

bool Cxf3ControlWedgeMeasurementFile1_1::selectAnalysisCondition(const KcCT::PatchList_t& patches,
                                                                 int dataSet)
{
    const int condition = analysisCondition(patches);
    // Condition 0 is a real one and is handed on; only a negative value means none.
    if (condition < 0 || !analysisConditions_) {
        return false;
    }
    analysisConditions_->selectAnalysisCondition(dataSet, KcCT::eIlluminationMode(condition));
    return true;
}

Cxf3ControlWedgeMeasurementFile* createControlWedgeMeasurementFile(const QString& name, int version)
{
    // The base class is named twice, as the common type and as one of the two classes to choose
    // from, the one whose workflow methods answer false.
    return CxfFactory::create<Cxf3ControlWedgeMeasurementFile, Cxf3ControlWedgeMeasurementFile,
                              Cxf3ControlWedgeMeasurementFile1_1>(name, version);
}

Cxf3ControlWedgeMeasurementFile* openControlWedgeMeasurementFile(const QString& path, int& version)
{
    return CxfFactory::open<Cxf3ControlWedgeMeasurementFile, Cxf3ControlWedgeMeasurementFile,
                            Cxf3ControlWedgeMeasurementFile1_1>(path, version);
}
