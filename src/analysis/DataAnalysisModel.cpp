/*
 * Loads, holds and pairs the two patch sets of a comparison. Each loader reads patches into the
 * chosen set, then records name, calibration, condition and choices, and signals the set's update
 * so that views read the new state. Choosing a condition also passes it to the set's Lab converter
 * and, if one exists, to the workflow singleton. Loading can empty the set it writes to, so a
 * caller that may need the old content takes keepDataSet() first and hands it to restoreDataSet()
 * after a refusal.
 */
#include "analysis/DataAnalysisModel.h"

#include "analysis/AnalysisLog.h"
#include "cgats/CGATSFile.h"
#include "cgats/CGATSHeaderInfo.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "cgats/XMLIDEAllianceFile.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/PrinterQAInfo.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <exception>
#include <memory>

using namespace KcCT;

namespace {

bool currentWorkflowIsDisplayQA()
{
    const eWorkflowType type = WorkflowModel::workflowType();
    return int(type) == 10 || int(type) == 12;
}

} // namespace

// The three objects are borrowed, not owned, and must outlive the model. Most methods accept a
// null one, but getDisplayQAReferenceInfo() dereferences its pointer unchecked.
DataAnalysisModel::DataAnalysisModel(TestChartInfo* chart, PrinterQAInfo* printerQA,
                                     DisplayQAReferenceInfo* displayQA)
    : m_chart(chart), m_printerQA(printerQA), m_displayQA(displayQA)
{
}

// Defined here because destroying the temporary folder's unique_ptr needs the complete
// QTemporaryDir type, which the header only declares.
DataAnalysisModel::~DataAnalysisModel() = default;

// In a display QA workflow the profile's file name wins even over a title set on this model;
// otherwise the model's own title goes before the chart's.
QString DataAnalysisModel::referenceTitle() const
{
    if (currentWorkflowIsDisplayQA()) {
        const QString path = m_displayQA ? m_displayQA->activeProfilePath : QString();
        return path.isEmpty() ? tr("(No active profile)") : QFileInfo(path).completeBaseName();
    }
    if (!m_title.isEmpty())
        return m_title;
    return m_chart ? m_chart->title() : QString();
}

void DataAnalysisModel::clearPrinterQAInfo()
{
    if (m_printerQA)
        m_printerQA->clear();
}

void DataAnalysisModel::clearDisplayQAReferenceInfo()
{
    if (m_displayQA)
        m_displayQA->reset();
}

KcCT::eIlluminationMode DataAnalysisModel::getSelectedMeasurementCondition(DataSetType set) const
{
    if (set == kDataSetA)
        return m_conditionA;
    if (set == kDataSetB)
        return m_conditionB;
    return KcCT::kIlluminationM0;
}

// The member, the converter and the workflow all change before the signal goes out, so a listener
// never sees the new selection beside an old converter setting. A value other than set A or B is
// ignored.
void DataAnalysisModel::setSelectedMeasurementCondition(DataSetType set, KcCT::eIlluminationMode mode)
{
    if (set != kDataSetA && set != kDataSetB)
        return;
    (set == kDataSetA ? m_conditionA : m_conditionB) = mode;
    getLabConverter(set).setMeasurementCondition(mode);
    const int index = set == kDataSetA ? 0 : 1;
    if (WorkFlow::hasInstance()) {
        WorkFlow* workflow = WorkFlow::getInstance();
        workflow->removeMeasurementCondition(index);
        workflow->setMeasurementCondition(index, mode);
    }
    emitUpdate(set);
}

// When the set has no entry, out is left as the caller passed it; an entry with an empty list
// still returns true.
bool DataAnalysisModel::getIlluminationChoices(DataSetType set, IlluminationModeList& out) const
{
    if (!m_choices.contains(set))
        return false;
    out = m_choices.value(set);
    return true;
}

// Sends no update, so callers that want views to see the new choices follow it with a call that
// does.
void DataAnalysisModel::setMeasurementConditionChoices(DataSetType set, const IlluminationModeList& choices)
{
    m_choices.insert(set, choices);
    if (WorkFlow::hasInstance())
        WorkFlow::getInstance()->setAvailableConditions(set == kDataSetA ? 0 : 1, choices);
}

LabDataMapper& DataAnalysisModel::getLabConverter(DataSetType set)
{
    if (set == kDataSetB)
        return m_converterB;
    // A reference must be returned in any case, so a bad set is logged and gets the converter of
    // set A.
    if (set != kDataSetA)
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("DataAnalysisModel::getLabConverter(): Bad DataSetType %1.").arg(set));
    return m_converterA;
}

// Resets only patches, name and condition; the set's choices and its converter are not touched
// here.
void DataAnalysisModel::clearDataSetA()
{
    m_setA.clear();
    m_nameA.clear();
    m_conditionA = KcCT::kIlluminationUnknown;
    emit sgUpdateDataSetA();
}

void DataAnalysisModel::clearDataSetB()
{
    m_setB.clear();
    m_nameB.clear();
    m_conditionB = KcCT::kIlluminationUnknown;
    emit sgUpdateDataSetB();
}

// Any value other than set B is read as set A. The separate flag tells a set without choices from
// one whose list of choices is empty.
DataAnalysisModel::KeptDataSet DataAnalysisModel::keepDataSet(DataSetType set) const
{
    const bool b = set == kDataSetB;
    return {b ? m_setB : m_setA, b ? m_nameB : m_nameA, b ? m_conditionB : m_conditionA,
            m_choices.contains(set), m_choices.value(set)};
}

void DataAnalysisModel::restoreDataSet(DataSetType set, const KeptDataSet& kept)
{
    setList(set) = kept.patches;
    setName(set, kept.name);
    // The set's converter and the workflow's record read the kept condition again.
    setSelectedMeasurementCondition(set, kept.condition);
    if (kept.hasChoices)
        setMeasurementConditionChoices(set, kept.choices);
    else
        m_choices.remove(set);
    // Selecting the condition above already sent one update, but before the choices were back;
    // this one lets listeners read the complete set.
    emitUpdate(set);
}

void DataAnalysisModel::setName(DataSetType set, const QString& name)
{
    (set == kDataSetB ? m_nameB : m_nameA) = name;
}

void DataAnalysisModel::emitUpdate(DataSetType set)
{
    if (set == kDataSetB)
        emit sgUpdateDataSetB();
    else
        emit sgUpdateDataSetA();
}

// Set B is the reference side, so its standard goes to the chart's target calibration, and that of
// set A to the measurement calibration.
void DataAnalysisModel::recordCalibration(DataSetType set, int standard)
{
    if (set == kDataSetB)
        setReferenceCalibration(standard);
    else
        setMeasurementCalibration(standard);
}

void DataAnalysisModel::setMeasurementCalibration(int standard)
{
    if (m_chart)
        m_chart->setMeasurementCalibration(standard, int(WorkflowModel::workflowType()));
}

// Returns -1 when there is no chart, a case in which the setter does nothing.
int DataAnalysisModel::measurementCalibration() const
{
    return m_chart ? m_chart->measurementCalibration() : -1;
}

void DataAnalysisModel::setReferenceCalibration(int standard)
{
    if (m_chart)
        m_chart->setTargetCalibration(standard);
}

int DataAnalysisModel::referenceCalibration() const
{
    return m_chart ? m_chart->targetCalibration() : -1;
}

// Runs after the patches have been read into set B, so a refusal has to empty that list again. The
// set's name and condition are written only after this check and still hold their earlier values.
bool DataAnalysisModel::acceptsCgatsColorSetup(const QString& path, int chartColorSpace)
{
    if (int(WorkflowModel::colorSpace()) == chartColorSpace)
        return true;
    NativeMessageBox::showNativeInformation(
        NativeMessageBox::parentFor(nullptr),
        tr("The document %1 cannot be loaded into this workflow. The data uses a different color setup.")
            .arg(QFileInfo(path).completeBaseName()),
        tr("Please load a %1 CGATS document instead.").arg(int(WorkflowModel::colorSpace())), QMessageBox::Ok,
        QMessageBox::Ok);
    m_setB.clear();
    analysisLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Tried loading CGATS file with incorrect color space: %1").arg(path));
    return false;
}

// The reader fills the live patch list directly, so a declined or failed read leaves that list
// empty, whereas a file that cannot be opened leaves it alone. Only a failed read sets the failure
// reason.
bool DataAnalysisModel::loadCgatsFile(const QString& path, DataSetType set)
{
    CGATSHeaderInfo header;
    CGATSOptionsInfo options;
    m_loadFailureReason.clear();
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(path, options));
    if (!reader) {
        if (WorkFlow::hasInstance())
            WorkFlow::getInstance()->showCritical(tr("Error opening CGATS file: \n\n%1.").arg(path));
        return false;
    }
    PatchList_t& target = setList(set == kDataSetB ? kDataSetB : kDataSetA);
    const int status = reader->loadPatches(path, header, target);
    // Cancelling is the user's choice, so it is logged as information and leaves no failure
    // reason.
    if (status == CGATSFile::kDeclined) {
        target.clear();
        analysisLog()->info(
            QStringLiteral("user canceled declaring measurements in CGATS file: %1").arg(path));
        return false;
    }
    // The flag limits the retry to one: if the converted copy reports the same status, it falls
    // through to the error branch below instead of recursing again.
    if (status == CGATSFile::kCarriageReturnsOnly && !m_upgrading) {
        // One retry through a copy with line feeds, which the set then names; the copies live in a
        // private folder as long as the model.
        if (!m_upgradeFolder)
            m_upgradeFolder = std::make_unique<QTemporaryDir>();
        const QString upgraded = upgradeCgatsLineEndings(path, m_upgradeFolder->path());
        m_upgrading = true;
        // The nested call does the whole load, including name, calibration and signals, so its
        // result is returned at once and nothing below runs a second time.
        const bool loaded =
            !upgraded.isEmpty() && QFileInfo::exists(upgraded) && loadCgatsFile(upgraded, set);
        m_upgrading = false;
        return loaded;
    }
    if (status != CGATSFile::kLoaded) {
        target.clear();
        m_loadFailureReason = reader->lastError();
        analysisLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading CGATS file: %1").arg(path));
        return false;
    }
    analysisLog()->info(QStringLiteral("loaded cgats file: %1").arg(path));
    // Set A decides the workflow's colour space and set B has to agree with it, so the order in
    // which the two are loaded matters.
    if (set == kDataSetB) {
        if (!acceptsCgatsColorSetup(path, header.colorSpace))
            return false;
    } else {
        WorkflowModel::setWorkflowType(eWorkflowType::DataAnalysis, TestChartColorSpace(header.colorSpace));
    }
    const DataSetType which = set == kDataSetB ? kDataSetB : kDataSetA;
    setName(which, path);
    // With -1 the condition and choices of the set stay as they were.
    if (header.measurementCondition != -1) {
        const auto condition = KcCT::eIlluminationMode(header.measurementCondition);
        setMeasurementConditionChoices(which, {condition});
        setSelectedMeasurementCondition(which, condition);
    }
    recordCalibration(which, header.calibrationStandard);
    // A file with a condition has already caused one update above, but that came before the
    // calibration was recorded, so listeners must cope with two.
    emitUpdate(which);
    return true;
}

// Empties the set and resets its calibration to 0 before reading, so a failure leaves no patches
// behind. The name is replaced only after a successful read, and a failure sends no signal.
bool DataAnalysisModel::loadMeasurementObject(Cxf3MeasurementFile* file, const QString& path, DataSetType set)
{
    PatchList_t& target = setList(set);
    target.clear();
    recordCalibration(set, 0);
    // Reading into a local chart keeps the file's patches out of the shared one; only the
    // calibration standard is passed on to that.
    TestChartInfo chart;
    bool loaded = false;
    try {
        // Treating a file without patches as a failure also guarantees that target.first() below
        // has an element.
        loaded = file->load(chart, int(eWorkflowType::DataAnalysis)) && !chart.currentPatches().isEmpty();
    } catch (const std::exception&) {
        loaded = false;
    }
    if (!loaded) {
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error deserializing CxF measurement data from file: %1.").arg(path));
        return false;
    }
    target = chart.currentPatches();
    int standard = 0;
    file->calibrationStandard(standard);
    setName(set, path);
    recordCalibration(set, standard);
    IlluminationModeList choices;
    // The first patch stands for the whole set; conditions found only on later patches are not
    // offered.
    const QList<int> present = target.first().measurementConditions();
    for (KcCT::eIlluminationMode mode :
         {KcCT::kIlluminationM0, KcCT::kIlluminationM1, KcCT::kIlluminationM2}) {
        if (present.contains(int(mode)))
            choices.append(mode);
    }
    // The choices go first: the selection's update has the data set page name the condition, and a
    // set without choices yet kept the page's "?".
    setMeasurementConditionChoices(set, choices);
    // The loop appends in the order M0, M1, M2, so the last choice is the highest one present: a
    // file with M0 and M2 starts on M2. This call also sends the update, so name, calibration and
    // choices have to be in place before it.
    setSelectedMeasurementCondition(set, choices.isEmpty() ? KcCT::kIlluminationUnknown : choices.last());
    return true;
}

bool DataAnalysisModel::loadCxfMeasurementFile(const QString& path, DataSetType set)
{
    if (set != kDataSetA && set != kDataSetB)
        return false;
    int version = 0;
    std::unique_ptr<Cxf3MeasurementFile> file;
    try {
        file.reset(openMeasurementFile(path, version));
    } catch (const std::exception&) {
        // A file that cannot be opened is refused before the set is touched.
        return false;
    }
    return file && loadMeasurementObject(file.get(), path, set);
}

bool DataAnalysisModel::loadCxfMeasurementOnlyFile(const QString& path, DataSetType set)
{
    return loadCxfMeasurementFile(path, set);
}

bool DataAnalysisModel::loadProfile(const QString& path, DataSetType set)
{
    if (set != kDataSetA && set != kDataSetB)
        return false;
    const QString name = QFileInfo(path).fileName();
    int version = 0;
    std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFileFromProfile(path, version));
    if (!file) {
        analysisLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral(
                "Unsupported version of profile. Failed to deSerialize and update from profile: %1")
                .arg(name));
        return false;
    }
    if (!loadMeasurementObject(file.get(), path, set)) {
        // A profile that cannot be read leaves an empty set, not the name of a file it did not load.
        analysisLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Failed to deSerialize and update from profile: %1").arg(name));
        setList(set).clear();
        setName(set, QString());
        // The failed read has already emptied the list without a signal, so views are told here.
        emitUpdate(set);
        return false;
    }
    return true;
}

// First looks for each patch of the second set in the first, then the other way round. With five
// patches in the first set and three in the second, all of them found, both end up with three, in
// the second set's order. Pairs are collected in local lists, so a failure changes neither
// argument. Nothing marks a found patch as used, so duplicates may pair with the same partner. An
// empty second set matches at once and empties both.
bool DataAnalysisModel::matchDataSets(PatchList_t& first, PatchList_t& second)
{
    PatchList_t pairedA;
    PatchList_t pairedB;
    Patch found;
    bool complete = true;
    for (const Patch& p : second) {
        if (!ControlWedgeCatalogue::findPatchWithinTolerance(first, p, found)) {
            complete = false;
            break;
        }
        pairedA.append(found);
        pairedB.append(p);
    }
    if (complete) {
        // Gives both patches of a pair the same location, taken from the second set, since the
        // lists now follow its order.
        for (int i = 0; i < pairedA.size(); ++i)
            pairedA[i].location() = pairedB.at(i).location();
        first = pairedA;
        second = pairedB;
        return true;
    }
    // Drops the partial pairs left by the first attempt before pairing in the other direction.
    pairedA.clear();
    pairedB.clear();
    for (const Patch& p : first) {
        if (!ControlWedgeCatalogue::findPatchWithinTolerance(second, p, found))
            return false;
        pairedA.append(p);
        pairedB.append(found);
    }
    first = pairedA;
    second = pairedB;
    return true;
}

// Needs both the printer QA data and the chart; without either it returns false and writes
// nothing.
bool DataAnalysisModel::writeIDEAllianceReport(const QString& path, const IDEAllianceOptionsInfo& options)
{
    if (!m_printerQA || !m_chart)
        return false;
    XMLIDEAllianceFile writer(*m_printerQA, analysisLog());
    return writer.saveFile(path, *m_chart, options);
}

// Uses the same numbers as the illuminant choices of CriteriaSelectorWidget, 0 and 2.
QString DataAnalysisModel::illuminantName() const
{
    if (m_illuminant == 0)
        return QStringLiteral("D50");
    return m_illuminant == 2 ? QStringLiteral("D65") : QString();
}
