/*
 * Stands between the measuring pages and the chart record, which holds the patches and settings.
 * Single readings enter through storeReading(), which finds the patch by its location;
 * finalizeMeasurement() then converts the whole list to the target calibration, settles the
 * conditions with the workflow and adds Lab values. Readings that could not be brought back to
 * KcGA are tagged by patch and condition, and storing or clearing readings drops their tags.
 * Listeners follow the changes through signals, and many of the smaller methods pass straight to
 * the chart.
 */
#include "printer/measurement/MeasurementModel.h"

#include "base/CheckedConnect.h"
#include "base/Exception.h"
#include "colour/LabColorValue.h"
#include "colour/PatchVec.h"
#include "colour/RgbColorValue.h"
#include "colour/SpectralColorValue.h"
#include "engine/TestChartWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/MeasurementOrder.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "services/Customization.h"
#include "services/WorkflowSettings.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>

#include <memory>

namespace {

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

// Only the presence of an M2 reading decides: a patch with M1 alone, or with no reading, counts as
// M0.
eDeviceControlMode deviceControlModeOf(const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* m2 = nullptr;
    return patch.measuredColor(int(KcCT::kIlluminationM2), m2) ? kDeviceControlModeM2 : kDeviceControlModeM0;
}

QMap<int, QString> scanningModeNames()
{
    // The names are translated once, at the first call, and keep that language afterwards.
    static const QMap<int, QString> names = [] {
        QMap<int, QString> translated;
        const QMap<int, QString>& plain = ChartNameTables::measurementModeNames();
        for (auto it = plain.cbegin(); it != plain.cend(); ++it)
            translated.insert(it.key(), QObject::tr(qPrintable(it.value())));
        return translated;
    }();
    return names;
}

MeasurementModel::MeasurementModel(TestChartWrapper* generator, TestChartInfo* chart, QObject* parent)
    : QObject(parent), m_generator(generator), m_chart(chart)
{
    // Registering the type by name lets the signal that carries it pass through queued
    // connections.
    qRegisterMetaType<eDeviceCalibrationStandard>("eDeviceCalibrationStandard");
    checkedConnect(m_chart, SIGNAL(sgTestChartUpdated()), this, SIGNAL(sgTestChartUpdated()));
}

MeasurementModel::~MeasurementModel() = default;

// One maker serves both values of the flag. Without a chart record there is no model, while a
// missing generator is passed on as null.
void MeasurementModel::registerMaker()
{
    const ModelFactory::ModelMaker maker = [](ModelFactory& factory) -> QObject* {
        auto* chart = qobject_cast<TestChartInfo*>(factory.record(ModelFactory::Record::ChartDefinition));
        auto* generator = qobject_cast<TestChartWrapper*>(factory.chartWrapper());
        return chart ? new MeasurementModel(generator, chart) : nullptr;
    };
    ModelFactory::registerMeasurementModel(false, maker);
    ModelFactory::registerMeasurementModel(true, maker);
}

// The order of steps matters: calibration first, then the conditions, then Lab, because missing
// Lab values are computed from the converted spectra. On a failed conversion it returns false
// before the later steps and without sgUpdateView.
bool MeasurementModel::finalizeMeasurement()
{
    KcCT::PatchList_t& list = patches();
    const int type = workflowType();
    const int from = m_chart->measurementCalibration();
    const int to = m_chart->targetMeasurementCalibration();
    // Printer QA with a target of -1 keeps its readings as measured; QA with a real target, and
    // each other workflow, goes through the conversion.
    if (!(type == kPrinterQA && to == -1)) {
        KcCT::PatchVec vec(list);
        // The spectra are declared to be in the source standard before they are converted; if that
        // fails, the conversion is not tried.
        if (!vec.declareSpectralCalibration(from) || !vec.convertCalibration(to)) {
            mainLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("MeasurementModel::finalizeMeasurement(): convertCalibration from %1 "
                               "to %2 failed.")
                    .arg(from)
                    .arg(to));
            return false;
        }
        setMeasurementCalibration(to);
        // A tag that names the chart's new standard no longer marks a difference, so it is
        // dropped; tags of other standards stay.
        forgetTagsOfStandard(to);
    }
    m_chart->updateSelectedMeasurementCondition();
    // Has to follow the update of the selected condition, since it hands that condition to the
    // workflow.
    settleConditionsOfDataSet0(true);
    takeReferenceConditionChosen();
    addLabFromSpectra(list);
    if (type == kPrinterQA) {
        // The condition is read from the chart only now, because settling may have replaced it
        // with the user's choice.
        handAnalysisCondition(2, m_chart->selectedMeasurementCondition());
        detectControlWedge();
    }
    if ((type == toInt(eWorkflowType::TavikPrinterProfile) ||
         type == toInt(eWorkflowType::TavikBWPrinterProfile)) &&
        WorkflowModel::workflowStep() == eWorkflowStep::SecondChartMeasurement) {
        // The list belongs to the same chart that is about to be written to, so a separate copy is
        // passed.
        const KcCT::PatchList_t copy = list;
        m_chart->setSecondaryPatches(copy);
    }
    emit sgUpdateView();
    return true;
}

// Fills gaps only: a measurement without a spectrum, or with a Lab value already, is left as it
// is. Each patch is also renumbered to its place in the list.
void MeasurementModel::addLabFromSpectra(KcCT::PatchList_t& list)
{
    for (int i = 0; i < list.size(); ++i) {
        KcCT::Patch& patch = list[i];
        patch.setIndex(i);
        for (KcCT::MeasuredColorValue* measurement : patch.measurements()) {
            KcCT::ColorValue* spectral = nullptr;
            KcCT::ColorValue* lab = nullptr;
            if (!measurement->getColorValue(kKcColorSpaceSpectral, spectral) ||
                measurement->getColorValue(kKcColorSpaceLab, lab))
                continue;
            auto computed = std::make_unique<KcCT::LabColorValue>();
            // Ownership is released only after a successful conversion; otherwise the unique_ptr
            // deletes the unused value.
            if (static_cast<KcCT::SpectralColorValue*>(spectral)->convertTo(*computed, 1, 0))
                measurement->addColorValue(computed.release());
        }
    }
}

bool MeasurementModel::updateView(bool force)
{
    // Printer QA keeps its patch locations unless force is set; other workflows get them assigned
    // anew on each call.
    if (workflowType() != kPrinterQA || force)
        assignPatchLocations();
    emit sgUpdateView();
    return true;
}

void MeasurementModel::notifyWorkflowLoaded()
{
    emit sgTestChartInfoUpdated();
    emit sgWorkflowLoaded();
}

// A patch counts as measured when its first measurement holds a spectrum, XYZ or Lab; further
// measurements are not looked at. An empty list gives false.
bool MeasurementModel::hasUnmeasuredPatches()
{
    KcCT::PatchList_t& list = patches();
    for (const KcCT::Patch& patch : list) {
        KcCT::MeasuredColorValue* first = nullptr;
        if (!patch.measurements().first(first))
            return true;
        KcCT::ColorValue* value = nullptr;
        if (!first->findColorValue({kKcColorSpaceSpectral, kKcColorSpaceXYZ, kKcColorSpaceLab}, value))
            return true;
    }
    return false;
}

// The first patch speaks for the whole list.
bool MeasurementModel::hasDeviceTargets()
{
    KcCT::PatchList_t& list = patches();
    return !list.isEmpty() && list.first().deviceDependentTargetCount() > 0;
}

KcCT::PatchList_t& MeasurementModel::patches()
{
    return m_chart->currentPatches();
}

// This is the same list as patches(), so an index from one fits the other; the tags rely on it,
// being set through one and dropped through the other.
KcCT::PatchList_t& MeasurementModel::patchesInMeasuringOrder()
{
    return m_chart->currentPatches();
}

// Both colour lists gain one entry per patch, so equal positions mean the same patch. A single
// patch without the condition, or with a colour that does not convert to sRGB, makes the whole
// check invalid.
int MeasurementModel::checkMeasuredOrder(KcCT::eIlluminationMode condition)
{
    QList<QColor> targets;
    QList<QColor> measured;
    for (const KcCT::Patch& patch : patchesInMeasuringOrder()) {
        KcCT::MeasuredColorValue* measurement = nullptr;
        if (!patch.measuredColor(int(condition), measurement)) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Could not find the illumination mode for measure color"));
            return kMeasureOrderInvalid;
        }
        KcCT::RgbColorValue measuredRgb;
        if (!measurement->convertTo(measuredRgb)) {
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("Could not convert measure color to sRGB"));
            return kMeasureOrderInvalid;
        }
        KcCT::ColorValue* target = nullptr;
        KcCT::RgbColorValue targetRgb;
        if (!patch.firstTargetColor(target) || !target->convertToSrgb(targetRgb)) {
            mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Could not convert target color to sRGB"));
            return kMeasureOrderInvalid;
        }
        targets.append(targetRgb.toQColor());
        measured.append(measuredRgb.toQColor());
    }
    try {
        return verifyPatchOrder(targets, measured);
    } catch (const Exception&) {
        return kMeasureOrderInvalid;
    }
}

// RGB workflows are compared with a tolerance of their own; all other colour spaces share the
// second one.
int MeasurementModel::verifyPatchOrder(const QList<QColor>& targets, const QList<QColor>& measured)
{
    const WorkflowSettings* settings = WorkflowSettings::instance();
    const double tolerance = WorkflowModel::colorSpace() == ColorSpaceRGB
                                 ? settings->measurementRGBTolerance()
                                 : settings->measurementTolerance();
    return checkMeasurementOrder(targets, measured, tolerance);
}

// The condition goes to the chart and then to the workflow as data set 0. If the user has changed
// the condition, the workflow's value is written back, so the chart may end up with another
// condition than the argument.
void MeasurementModel::setSelectedMeasurementCondition(KcCT::eIlluminationMode condition)
{
    m_chart->setSelectedMeasurementCondition(condition);
    if (WorkFlow::hasInstance()) {
        WorkFlow* workflow = WorkFlow::getInstance();
        workflow->removeMeasurementCondition(0);
        workflow->setMeasurementCondition(0, condition);
        if (workflow->conditionChangedByUser())
            m_chart->setSelectedMeasurementCondition(workflow->getMeasurementCondition(0));
        takeReferenceConditionChosen();
    }
    if (workflowType() == kPrinterQA) {
        if (qaLinks().referenceCondition)
            handAnalysisCondition(1, qaLinks().referenceCondition());
        // Read from the chart again, not taken from the argument, since the block above may have
        // changed it.
        handAnalysisCondition(2, m_chart->selectedMeasurementCondition());
        detectControlWedge();
    }
    emit sgUpdateView();
}

// Finds the patch with the largest sum of target coordinates for RGB and the smallest for the
// other spaces. RGB sums of 300, 765, 765 give index 1: the comparison is strict, so the first of
// equal whole sums wins. A sum must also beat the start value, so an RGB chart of zeros gives -1.
int MeasurementModel::paperWhiteIndex()
{
    const int colorSpace = m_chart->colorSpace();
    if (colorSpace < ColorSpaceRGB || colorSpace > ColorSpaceCMYKPlus4)
        return -1;
    const bool rgb = colorSpace == ColorSpaceRGB;
    int best = rgb ? 0 : 1020;
    int found = -1;
    KcCT::PatchList_t& list = patches();
    for (int i = 0; i < list.size(); ++i) {
        KcCT::ColorValue* target = nullptr;
        // One patch without a target ends the search with -1, even if a candidate was found before
        // it.
        if (!list.at(i).firstTargetColor(target))
            return -1;
        double sum = 0.0;
        for (double coordinate : target->coordinates())
            sum += coordinate;
        if ((rgb && sum > best) || (!rgb && sum < best)) {
            best = int(sum);
            found = i;
        }
    }
    return found;
}

// The stored Lab value (D50, 2 degrees) first, else Lab from XYZ or the spectrum.
bool MeasurementModel::storedOrComputedLab(const KcCT::MeasuredColorValue& measurement,
                                           KcCT::LabColorValue& out)
{
    KcCT::LabColorValue* stored = nullptr;
    if (measurement.defaultLab(stored)) {
        out = *stored;
        return true;
    }
    return measurement.labValue(out);
}

// Brighteners glow under UV, so the paper white is compared with UV included (M0) and excluded
// (M2). A difference must exceed 1.0; exactly 1.0 gives false. A missing paper white, reading or
// Lab value also gives false, so that answer does not prove their absence.
bool MeasurementModel::isOpticalBrightenerPresent()
{
    const int white = paperWhiteIndex();
    if (white < 0)
        return false;
    const KcCT::Patch& paper = patches().at(white);
    KcCT::MeasuredColorValue* m0 = nullptr;
    KcCT::MeasuredColorValue* m2 = nullptr;
    KcCT::LabColorValue labM0;
    KcCT::LabColorValue labM2;
    if (!paper.measuredColor(int(KcCT::kIlluminationM0), m0) ||
        !paper.measuredColor(int(KcCT::kIlluminationM2), m2) || !storedOrComputedLab(*m0, labM0) ||
        !storedOrComputedLab(*m2, labM2)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("MeasurementModel::isOpticalBrightenerPresent(): Couldn't get Lab values."));
        return false;
    }
    return labM0.deltaE(1, labM2) > 1.0;
}

// Brings the readings back to KcGA in place. The chart holds one standard for all its readings, so
// those that cannot follow are tagged with the old one, which measurementStandardOf() reports
// later.
void MeasurementModel::resetToKcGA()
{
    const int current = m_chart->measurementCalibration();
    if (current == eCalibrationStandardKcGA)
        return;
    KcCT::PatchList_t& list = patches();
    for (int i = 0; i < list.size(); ++i) {
        for (KcCT::MeasuredColorValue* measurement : list[i].measurements()) {
            // The conversion also fails for a reading without a spectrum, so such readings are
            // tagged too. A chart standard of 0 or below names nothing worth remembering and sets
            // no tag.
            if (!convertBackToKcGA(*measurement, current) && current > 0)
                m_unconvertedStandards.insert(tagKey(i, measurement->measurementCondition()), current);
        }
    }
    // Must come after the loop, which still needs the old standard for the conversion and the
    // tags.
    setMeasurementCalibration(eCalibrationStandardKcGA);
    emit sgUpdateView();
}

// Returns true when the spectrum ends up in KcGA. The spectrum's own standard takes precedence;
// the chart's is used only when the spectrum's is 0 or below.
bool MeasurementModel::convertBackToKcGA(KcCT::MeasuredColorValue& measurement, int chartStandard)
{
    KcCT::ColorValue* value = nullptr;
    if (!measurement.getColorValue(kKcColorSpaceSpectral, value))
        return false;
    auto* spectrum = static_cast<KcCT::SpectralColorValue*>(value);
    if (spectrum->calibrationStandard() <= 0)
        spectrum->setCalibrationStandard(chartStandard);
    const int standard = spectrum->calibrationStandard();
    // A spectrum of no known standard counts as taken in KcGA.
    if (standard <= 0 || standard == eCalibrationStandardKcGA) {
        spectrum->setCalibrationStandard(eCalibrationStandardKcGA);
        return true;
    }
    if (!spectrum->convertCalibration(eCalibrationStandardKcGA))
        return false;
    // A Lab value stored earlier belongs to the former standard, so a new one is computed from the
    // converted spectrum to take its place.
    auto lab = std::make_unique<KcCT::LabColorValue>();
    if (spectrum->convertTo(*lab, 1, 0))
        measurement.setColorValue(lab.release());
    return true;
}

// The result -1 means no tag: the chart's own standard applies to this reading.
int MeasurementModel::measurementStandardOf(int patchIndex, int condition) const
{
    return m_unconvertedStandards.value(tagKey(patchIndex, condition), -1);
}

void MeasurementModel::forgetTagsOfStandard(int standard)
{
    // erase() returns the next element, so the iterator moves on by itself only when nothing was
    // erased; otherwise an entry would be skipped.
    for (auto it = m_unconvertedStandards.begin(); it != m_unconvertedStandards.end();) {
        if (it.value() == standard)
            it = m_unconvertedStandards.erase(it);
        else
            ++it;
    }
}

// Tags are keyed by patch and condition together, so each condition is tried; removing an absent
// key does nothing.
void MeasurementModel::forgetTagsOfPatch(int patchIndex)
{
    for (int condition = KcCT::kIlluminationUnknown; condition <= KcCT::kIlluminationEmissive; ++condition)
        m_unconvertedStandards.remove(tagKey(patchIndex, condition));
}

// The condition takes the low 8 bits, raised by one so that -1 becomes 0: patch 3 with condition 2
// gives 3 * 256 + 3 = 771. A condition above 254 would run into the patch's bits.
qint64 MeasurementModel::tagKey(int patchIndex, int condition)
{
    return (qint64(patchIndex) << 8) | qint64(condition + 1);
}

// Takes the standard off both the source and the target side and announces it; the readings
// themselves are not touched.
void MeasurementModel::resetMeasurementCalibration(bool reset)
{
    if (!reset)
        return;
    m_chart->setMeasurementCalibration(-1, workflowType());
    m_chart->setTargetMeasurementCalibration(-1);
    emit sgSetMeasurementCalibration(eCalibrationStandardNone);
}

// Gives the same answer as hasMeasurements(); hasUnmeasuredPatches() is the method that goes
// through the patches.
bool MeasurementModel::hasAllMeasurements()
{
    return m_chart->hasMeasurements();
}

bool MeasurementModel::isGuidedWorkflow() const
{
    switch (WorkflowModel::workflowType()) {
    case eWorkflowType::PrinterProfileEasy:
    case eWorkflowType::StralePrinterCalibration:
    case eWorkflowType::StralePrinterProfile:
    case eWorkflowType::TavikPrinterProfile:
    case eWorkflowType::TavikBWPrinterProfile:
        return true;
    // Optimization is guided only in the client printer edition or with an own dial instrument.
    case eWorkflowType::PrinterProfileOptimization: {
        const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
        return environment.clientPrinterEdition || environment.ownDialInstrument;
    }
    default:
        return false;
    }
}

bool MeasurementModel::askToSwitchColorSetup(const QString& documentName)
{
    // Qt stacks override cursors, so all of them are taken off; one restore could leave a wait
    // cursor over the question.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    NativeMessageBox box(
        NativeMessageBox::Warning, tr("Warning"),
        tr("The document %1 could not be loaded into this workflow. The data uses a different "
           "color setup.")
            .arg(documentName),
        QMessageBox::Ok | QMessageBox::Cancel, NativeMessageBox::parentFor(nullptr));
    box.appendText(tr(" Press 'OK' to change to the appropriate workflow for loading the document."));
    return box.exec() == QMessageBox::Ok;
}

// The index may be older than the patch list, so a hit is checked against the patch's own
// location. A miss or an outdated hit rebuilds the index once; a second failure gives -1.
int MeasurementModel::patchIndexAt(int page, int row, int column)
{
    const qint64 key = locationKey(page, row, column);
    KcCT::PatchList_t& list = patchesInMeasuringOrder();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto it = m_locationIndex.constFind(key);
        // An index made for a longer list can point past the present end, so the bound is tested
        // before the patch is read.
        if (it != m_locationIndex.constEnd() && it.value() < list.size()) {
            const KcCT::PatchLocation& location = list.at(it.value()).location();
            if (location.page() == page && location.row() == row && location.column() == column)
                return it.value();
        }
        if (attempt == 0)
            rebuildLocationIndex();
    }
    return -1;
}

// Everything is checked before anything is written: an unknown location or a reading without a
// spectrum leaves the patch as it was. No view signal is sent from here.
ReadingResult MeasurementModel::storeReading(int page, int row, int column,
                                             const KcCT::MeasuredColor& reading)
{
    const int index = patchIndexAt(page, row, column);
    if (index < 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("MeasurementModel::storeReading(): No patch at page %1, row %2, column %3.")
                .arg(page)
                .arg(row)
                .arg(column));
        return ReadingResult::NoPatchAtLocation;
    }
    // One spectrum among the conditions is enough; an empty reading has none and is refused.
    bool spectral = false;
    for (KcCT::MeasuredColorValue* measurement : reading) {
        KcCT::ColorValue* value = nullptr;
        spectral = spectral || measurement->getColorValue(kKcColorSpaceSpectral, value);
    }
    if (!spectral) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("MeasurementModel::storeReading(): No spectral data for update."));
        return ReadingResult::NoSpectralData;
    }
    patchesInMeasuringOrder()[index].setMeasuredColors(reading);
    // Old tags describe the readings just replaced and would report a wrong standard for the new
    // ones.
    forgetTagsOfPatch(index);
    return ReadingResult::Stored;
}

void MeasurementModel::clearColumnMeasurements(int page, int column)
{
    clearStrip(page, column, true);
}

void MeasurementModel::clearRowMeasurements(int page, int row)
{
    clearStrip(page, row, false);
}

// Serves both directions: column decides whether strip is compared with a patch's column or its
// row. A strip without patches changes nothing.
void MeasurementModel::clearStrip(int page, int strip, bool column)
{
    KcCT::PatchList_t& list = patchesInMeasuringOrder();
    for (int i = 0; i < list.size(); ++i) {
        const KcCT::PatchLocation& location = list.at(i).location();
        if (location.page() == page && (column ? location.column() : location.row()) == strip) {
            list[i].clearMeasurements();
            forgetTagsOfPatch(i);
        }
    }
}

// Packs the location into one number with 21 bits each for row and column: page 1, row 2, column 3
// gives 4398046511104 + 4194304 + 3 = 4398050705411. Keys stay distinct while row and column lie
// between 0 and 2097151.
qint64 MeasurementModel::locationKey(int page, int row, int column)
{
    return (qint64(page) << 42) ^ (qint64(row) << 21) ^ qint64(column);
}

void MeasurementModel::rebuildLocationIndex()
{
    m_locationIndex.clear();
    const KcCT::PatchList_t& list = patchesInMeasuringOrder();
    m_locationIndex.reserve(list.size());
    for (int i = 0; i < list.size(); ++i) {
        const KcCT::PatchLocation& location = list.at(i).location();
        const qint64 key = locationKey(location.page(), location.row(), location.column());
        // If two patches share a location, the first in the list keeps it.
        if (!m_locationIndex.contains(key))
            m_locationIndex.insert(key, i);
    }
}

int MeasurementModel::measurementDevice() const
{
    return m_chart->measurementDevice();
}

int MeasurementModel::patchCount()
{
    return m_chart->currentPatches().size();
}

QString MeasurementModel::testChartTitle() const
{
    return m_chart->title();
}

int MeasurementModel::scanningMode() const
{
    return m_chart->scanningMode();
}

void MeasurementModel::setScanningMode(int mode)
{
    m_chart->setScanningMode(mode);
}

int MeasurementModel::numberPatchRows() const
{
    return m_chart->numberPatchRows();
}

int MeasurementModel::numberPatchColumns() const
{
    return m_chart->numberPatchColumns();
}

int MeasurementModel::pageCount()
{
    return m_chart->pageCount();
}

int MeasurementModel::rowsOnPage(int page)
{
    return m_chart->rowsOnPage(page);
}

bool MeasurementModel::lowResolutionChart() const
{
    return m_chart->lowTestChartResolution();
}

void MeasurementModel::setLowResolutionChart(bool low)
{
    m_chart->setLowTestChartResolution(low);
}

int MeasurementModel::measurementsPerPatch() const
{
    return m_chart->measurementPerPatch();
}

void MeasurementModel::setMeasurementsPerPatch(int count)
{
    m_chart->setMeasurementPerPatch(count);
}

void MeasurementModel::setMeasurementDeviceSerialNumber(int serialNumber)
{
    m_chart->setMeasurementDeviceSerialNumber(serialNumber);
}

bool MeasurementModel::useLegacyTestChart() const
{
    return m_chart->useLegacyTestChart();
}

KcCT::eIlluminationMode MeasurementModel::selectedMeasurementCondition() const
{
    return KcCT::eIlluminationMode(m_chart->selectedMeasurementCondition());
}

bool MeasurementModel::hasMeasurements()
{
    return m_chart->hasMeasurements();
}

// The tags go together with the readings; otherwise measurementStandardOf() would still report a
// standard for patches that have none.
void MeasurementModel::clearMeasurements()
{
    forgetAllTags();
    m_chart->clearMeasurements();
}

// Assigns into the existing chart object, so pointers to it and its signal connections remain
// valid.
void MeasurementModel::assignTestChartInfo(const TestChartInfo& other)
{
    *m_chart = other;
}

// Emits the chart's own signal, so it reaches those connected to the chart, not to this model.
void MeasurementModel::emitGrayChartTypeUpdated(OBCGrayChartType type)
{
    emit m_chart->sgGrayChartTypeUpdated(type);
}

// The views are brought up to date before the wider signal goes out; false leaves the locations of
// a printer QA chart alone.
void MeasurementModel::onTestChartInfoUpdated()
{
    updateView(false);
    emit sgTestChartInfoUpdated();
}

void MeasurementModel::onUpdateViewAndControls()
{
    updateView(false);
}

// Sets the standard and announces it in one step; setting it on the chart directly would leave
// this signal's listeners uninformed.
void MeasurementModel::setMeasurementCalibration(int standard)
{
    m_chart->setMeasurementCalibration(standard, workflowType());
    emit sgSetMeasurementCalibration(eDeviceCalibrationStandard(standard));
}

void MeasurementModel::animateLoadSteps()
{
    emit sgAnimateUpdate(eWorkflowStep::PatchSet);
    emit sgAnimateUpdate(eWorkflowStep::TestChart);
    emit sgAnimateUpdate(eWorkflowStep::Measurement);
}

// Does nothing without a workflow or patches. Otherwise it offers the workflow the conditions
// found in the patch list, hands it the chart's selected one, and takes the workflow's value back
// if the user has changed it.
void MeasurementModel::settleConditionsOfDataSet0(bool forget)
{
    KcCT::PatchList_t& list = patches();
    if (!WorkFlow::hasInstance() || list.isEmpty())
        return;
    WorkFlow* workflow = WorkFlow::getInstance();
    // Removal comes first, so that it cannot take away the condition set below.
    if (forget)
        workflow->removeMeasurementCondition(0);
    QList<int> measured;
    KcCT::PatchVec(list).conditionsOfEveryMeasuredPatch(measured);
    QList<KcCT::eIlluminationMode> conditions;
    for (int condition : measured)
        conditions.append(KcCT::eIlluminationMode(condition));
    workflow->setAvailableConditions(0, conditions);
    workflow->setMeasurementCondition(0, KcCT::eIlluminationMode(m_chart->selectedMeasurementCondition()));
    if (workflow->conditionChangedByUser())
        m_chart->setSelectedMeasurementCondition(workflow->getMeasurementCondition(0));
}

// The static object is shared by all models of the process, so a link set once serves each of
// them.
MeasurementModel::QAConditionLinks& MeasurementModel::qaLinks()
{
    static QAConditionLinks links;
    return links;
}

// Empty functions are allowed, since each link is tested before it is called. Whatever the
// functions capture must live as long as the links hold them.
void MeasurementModel::setQAReferenceLinks(std::function<int()> read, std::function<void(int)> write)
{
    qaLinks().referenceCondition = std::move(read);
    qaLinks().setReferenceCondition = std::move(write);
}

void MeasurementModel::setAnalysisConditionLink(std::function<void(int, int)> write)
{
    qaLinks().setAnalysisCondition = std::move(write);
}

// Data set 1 is the reference; its condition is passed on only after the user has changed a
// condition and when a link is set.
void MeasurementModel::takeReferenceConditionChosen()
{
    if (WorkFlow::hasInstance() && WorkFlow::getInstance()->conditionChangedByUser() &&
        qaLinks().setReferenceCondition)
        qaLinks().setReferenceCondition(WorkFlow::getInstance()->getMeasurementCondition(1));
}

void MeasurementModel::handAnalysisCondition(int dataSet, int condition)
{
    if (qaLinks().setAnalysisCondition)
        qaLinks().setAnalysisCondition(dataSet, condition);
}

// A negative catalogue result means no wedge was recognised, and then no signal is sent. The
// signal gets a copy, so it is not tied to the chart's own list.
bool MeasurementModel::detectControlWedge()
{
    KcCT::PatchList_t& list = patches();
    const int wedge = ControlWedgeCatalogue::detectControlWedge(list, m_chart->measurementDevice());
    if (wedge < 0)
        return false;
    KcCT::PatchList_t copy = list;
    emit sgControlWedgeMeasurementDropped(wedge, copy);
    return true;
}

// Gives the type as the plain number that kPrinterQA is compared with and the chart's calibration
// setter takes.
int MeasurementModel::workflowType()
{
    return toInt(WorkflowModel::workflowType());
}
