/*
 * Lays a chosen control wedge out on two charts, the model's own wedge chart and the shared chart
 * definition, and pairs it with a reference measurement. Choosing a type resets the charts, places
 * the patches in the order that wedge needs and drops the old reference. A reference is first
 * loaded into its own chart and then applied, which matches it against the wedge and stores it in
 * the QA record. The illumination conditions are kept in step with the workflow, where the user
 * may overrule them. Dropped wedge measurements and new prints update the same charts and record.
 */
#include "printer/qa/pages/ReferenceQASettingsModel.h"

#include "assets/WorkspaceUtilities.h"
#include "cgats/CGATSFile.h"
#include "cgats/CGATSHeaderInfo.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "colour/PatchVec.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "engine/TestChartWrapper.h"
#include "printer/measurement/MeasurementModel.h"
#include "records/charts/PrinterTypes.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/ControlWedgeTables.h"
#include "records/qa/PrinterQAInfo.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <memory>

// The wedge files are compiled into this static library; resource set-up must stand outside any
// namespace.
static void initWedgeFiles()
{
    Q_INIT_RESOURCE(wedgecgats);
}

using namespace KcCT;

namespace {

constexpr int kCmyk = 1;
constexpr int kOculan = 0;
constexpr int kTablix = 2;
constexpr int kScandor = 5;

// A wedge's instrument and its rows and columns; pages hold the rows of each page.
struct Layout
{
    int device;
    int rows;
    int columns;
};

// Rows count one page only: type 13 with 27 rows and 31 columns has 837 places a page, 1674 on its
// two pages. Type 6 has no entry, so layOut() places nothing for it.
const QMap<int, Layout>& layouts()
{
    static const QMap<int, Layout> table{
        {0, {kOculan, 2, 27}},   {1, {kOculan, 3, 28}},   {2, {kScandor, 3, 28}}, {3, {kScandor, 50, 33}},
        {4, {kScandor, 49, 33}}, {5, {kScandor, 25, 12}}, {7, {kOculan, 2, 23}},  {8, {kOculan, 3, 24}},
        {9, {kOculan, 3, 24}},   {10, {kOculan, 6, 12}},  {11, {kOculan, 2, 27}}, {12, {kTablix, 2, 27}},
        {13, {kTablix, 27, 31}}, {14, {kScandor, 35, 24}}};
    return table;
}

// The braces fill the struct by position, so the arguments must stay in the order of its fields.
ScandorTestChartInfo stripLayout(int rows, int columns, float chartSize, float barSizeX, float barSizeY,
                                 float paperEdgeToBar, float barToFirstLine, float markers, float patchX,
                                 float patchY, float markerToPatch)
{
    return {rows,           columns, chartSize, barSizeX, barSizeY,     paperEdgeToBar,
            barToFirstLine, markers, patchX,    patchY,   markerToPatch};
}

// The strip reader's view of the large wedges; the rows follow the wedge.
ScandorTestChartInfo largeWedgeDefaults()
{
    // The 50 rows suit type 3; layOut() overwrites the count before the layout is handed on, for
    // example with 49 for type 4.
    return stripLayout(50, 33, 221.0f, 198.0f, 6.0f, 35.0f, 12.0f, 209.0f, 6.0f, 6.0f, 8.5f);
}

// The 300-patch wedge's chart as its resource describes it; all zero when the resource cannot be read.
ScandorTestChartInfo stripLayoutOfResource()
{
    // The static initialiser registers the resource once, on the first call, and must run before
    // the ":/" path below is opened. The comma expression only serves to give the flag a value.
    static const bool resources = (initWedgeFiles(), true);
    Q_UNUSED(resources)
    ScandorTestChartInfo layout;
    ReferenceQASettingsModel::readWedgeTable(QStringLiteral(":/Nqg2style/printerqa/P2P25X_2009.txt"), layout);
    return layout;
}

// Null while there is no workflow; callers test for that, so wedges and references can be handled
// without one.
WorkFlow* workflow()
{
    return WorkFlow::hasInstance() ? WorkFlow::getInstance() : nullptr;
}

// Patch i of n goes down the lines of all pages first: line i mod lines, column i div lines; a line
// past a page's rows continues on the next page.
void placeColumnWise(PatchList_t& patches, int pages, int rowsPerPage, int columns)
{
    // At least a full page of lines is used, and more when the columns would not hold all patches.
    // With 1650 patches on 2 pages of 35 rows and 24 columns, 1650 / 24 = 68.75 rounds up to 69
    // lines.
    const int lines =
        pages * rowsPerPage > 0 ? std::max(rowsPerPage, int(std::ceil(double(patches.size()) / columns))) : 1;
    for (int i = 0; i < patches.size(); ++i) {
        const int line = i % lines;
        patches[i].location().setPage(1 + line / rowsPerPage);
        patches[i].location().setRow(line % rowsPerPage);
        patches[i].location().setColumn(i / lines);
    }
}

// The page geometry of the two-page wedges, in millimetres whatever unit the user works in.
void setPageGeometry(TestChartInfo& chart, int type)
{
    // Called for types 13 and 14 only, so everything that is not 13 gets the values of 14.
    const bool tablix = type == 13;
    chart.setPaperFormat(0);
    chart.setMeasurementMode(tablix ? 1 : 2);
    chart.setPageWidth(tablix ? 290.0 : 188.0);
    chart.setPageHeight(tablix ? 215.0 : 326.0);
    chart.setPrintMarginLeft(5.0);
    chart.setPrintMarginRight(5.0);
    chart.setPrintMarginTop(tablix ? 5.0 : 4.9);
    chart.setPrintMarginBottom(5.0);
    chart.setPatchSizeWidthPercent(tablix ? 12.875 : 0.0);
    chart.setPatchSizeWidthValue(tablix ? 7.8 : 6.0);
    chart.setPatchSizeHeightPercent(tablix ? 0.2 : 0.0);
    chart.setPatchSizeHeightValue(tablix ? 7.0 : 6.0);
    chart.setUsePatchSettingDefaults(false);
    // Type 13 leaves the orientation alone, so the shared chart keeps the 1 that
    // setControlWedgeType() gave it.
    if (!tablix)
        chart.setPaperOrientation(0);
}

} // namespace

// The shared chart and the record are borrowed, not owned, and must outlive this model. The
// 300-patch strip's layout is read from its resource here, before any wedge is chosen.
ReferenceQASettingsModel::ReferenceQASettingsModel(TestChartInfo* sharedChart, PrinterQAInfo* record,
                                                   QObject* parent)
    : QObject(parent), m_shared(sharedChart), m_record(record), m_largeLayout(largeWedgeDefaults()),
      m_stripLayout(stripLayoutOfResource())
{
    m_wedge.reset();
    m_wedge.setColorSpace(kCmyk);
}

ReferenceQASettingsModel::~ReferenceQASettingsModel() = default;

// Loads the file into a scratch chart and copies out each patch's first target colour. The layout
// is written before the patches are checked, so an empty result can still come with a changed
// layout.
QVector<QVector<double>> ReferenceQASettingsModel::readWedgeTable(const QString& path,
                                                                  ScandorTestChartInfo& layout)
{
    CGATSOptionsInfo options;
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(path, options));
    TestChartInfo scratch;
    CGATSHeaderInfo header;
    if (!reader || reader->load(path, scratch, &header) != CGATSFile::kLoaded)
        return {};
    if (header.hasStripLayout)
        layout = header.scandorChartInfo;
    QVector<QVector<double>> table;
    for (const Patch& patch : scratch.currentPatches()) {
        ColorValue* target = nullptr;
        // One unusable patch voids the whole table; leaving it out would shift the later rows away
        // from their patch numbers.
        if (!patch.firstTargetColor(target) || !target || target->coordinates().size() != 4)
            return {};
        table.append(target->coordinates());
    }
    return table;
}

// Gives -1, the value for no wedge, when there is no record.
int ReferenceQASettingsModel::getControlWedgeType() const
{
    return m_record ? m_record->controlWedgeType() : -1;
}

QString ReferenceQASettingsModel::referencePrinterType() const
{
    return PrinterTypes::getInstance()->printerTypes().value(m_reference.printerType());
}

QString ReferenceQASettingsModel::referencePaperType() const
{
    return PrinterTypes::getInstance()->paperTypes().value(m_reference.paperType());
}

QString ReferenceQASettingsModel::controlWedgeName() const
{
    return ControlWedgeTables::controlWedgeNames().value(getControlWedgeType());
}

int ReferenceQASettingsModel::detectControlWedge(const PatchList_t& list, int device)
{
    return ControlWedgeCatalogue::detectControlWedge(list, device);
}

bool ReferenceQASettingsModel::matchReferenceToControlWedge(PatchList_t& wedge, const PatchList_t& reference,
                                                            const QSet<int>& excluded)
{
    return ControlWedgeCatalogue::matchReferenceToControlWedge(wedge, reference, excluded);
}

QSet<int> ReferenceQASettingsModel::getControlWedgeTableEntry(int type, int table)
{
    return ControlWedgeCatalogue::controlWedgeTableEntry(type, table);
}

// Clears everything tied to the former wedge before the new one is laid out, so that no margins,
// conditions or patches of the old type linger. The reference is dropped as well, since it was
// matched to the old wedge's colours.
void ReferenceQASettingsModel::setControlWedgeType(int type, bool keepDevice)
{
    if (WorkFlow* current = workflow()) {
        current->removeMeasurementCondition(1);
        current->removeMeasurementCondition(0);
        current->clearMismatchMessage();
    }
    m_reference.reset();
    m_wedge.reset();
    m_wedge.setColorSpace(kCmyk);
    m_record->setControlWedgeType(type);
    m_shared->setPaperOrientation(1);
    m_shared->setPrintMarginTop(0);
    m_shared->setPrintMarginBottom(0);
    m_shared->setPrintMarginLeft(0);
    m_shared->setPrintMarginRight(0);
    // A wedge is measured afresh: its chart's measurements are in the standard of a new measurement,
    // and the standard they are compared in is set again by the reference.
    m_shared->setTargetCalibration(-1);
    m_shared->setMeasurementCalibration(1, int(WorkflowModel::workflowType()));
    // Type -1 ends here: the charts are reset and the type is recorded, but nothing is laid out
    // and sgResetReferenceChart is not sent.
    if (type < ControlWedgeTables::FirstType || type > ControlWedgeTables::LastType)
        return;
    const int pages = type == 13 || type == 14 ? 2 : 1;
    m_wedge.setNumberPatchPages(pages);
    m_shared->setNumberPatchPages(pages);
    layOut(type, ControlWedgeCatalogue::wedgePatches(type), keepDevice);
    resetReferenceChart();
}

// Takes the patches by value because the placing functions write page, row and column into them.
void ReferenceQASettingsModel::layOut(int type, PatchList_t patches, bool keepDevice)
{
    if (!layouts().contains(type))
        return;
    const Layout& layout = layouts().value(type);
    // The strip reader finds the patches of these wedges by their layout; two of them need it before
    // the instrument changes, the others after.
    if (type == 2)
        handLayoutToMeasuring(
            stripLayout(3, 28, 191.0f, 168.0f, 6.0f, 35.0f, 12.0f, 179.0f, 6.0f, 6.0f, 8.5f));
    else if (type == 14)
        handLayoutToMeasuring(
            stripLayout(35, 24, 168.0f, 144.0f, 8.0f, 34.0f, 13.0f, 155.0f, 6.0f, 6.0f, 8.5f));
    setWedgeDevice(layout.device, keepDevice);
    if (type == 3 || type == 4) {
        // The row count is stored in the member, so largeWedgeLayout() reports the rows of the
        // large wedge chosen last: 50 for type 3, 49 for type 4.
        m_largeLayout.NumberOfRows = layout.rows;
        handLayoutToMeasuring(m_largeLayout);
    } else if (type == 5) {
        handLayoutToMeasuring(m_stripLayout);
    }
    // The order decides where a patch number lands. In type 1, row first with 28 columns, patch 28
    // opens row 1; in type 8, column first with 3 rows and 72 patches, patch 3 opens column 1.
    if (type == 1 || type == 2)
        layOutRowFirst(patches, layout.rows, layout.columns);
    else if (type == 7)
        layOutInterleaved(patches);
    else if (type == 13 || type == 14)
        layOutTwoPages(type, patches, layout.rows, layout.columns);
    else
        layOutColumnFirst(patches, layout.rows, layout.columns);
}

// Without a measuring model the layout is dropped, not kept for later, so setMeasurementModel()
// has to come before the wedge is chosen.
void ReferenceQASettingsModel::handLayoutToMeasuring(const ScandorTestChartInfo& layout)
{
    if (m_measurement)
        m_measurement->setScandorTestChartInfo(layout);
}

// Both charts need their page geometry, rows and columns before the wrapper lays them out.
void ReferenceQASettingsModel::layOutTwoPages(int type, PatchList_t& patches, int rows, int columns)
{
    setPageGeometry(m_wedge, type);
    setPageGeometry(*m_shared, type);
    for (TestChartInfo* chart : {&m_wedge, m_shared}) {
        chart->setNumberPatchRows(rows);
        chart->setNumberPatchColumns(columns);
    }
    m_wedge.setCorePatches(patches);
    if (m_wrapper)
        m_wrapper->layoutChart(m_wedge);
    // The positions are computed after the wrapper has handled the wedge chart, and the patches
    // are then set again so that the chart takes these positions. The shared chart gets the placed
    // patches first and goes through the wrapper last.
    placeColumnWise(patches, 2, rows, columns);
    m_wedge.setCorePatches(patches);
    m_shared->setCorePatches(patches);
    if (m_wrapper)
        m_wrapper->layoutChart(*m_shared);
}

void ReferenceQASettingsModel::layOutColumnFirst(PatchList_t& patches, int rows, int columns)
{
    placeColumnWise(patches, 1, rows, columns);
    for (TestChartInfo* chart : {&m_wedge, m_shared}) {
        chart->setNumberPatchRows(rows);
        chart->setNumberPatchColumns(columns);
        chart->setCorePatches(patches);
    }
}

// Fills each row before starting the next: with 28 columns, patch 30 lands in row 1, column 2.
void ReferenceQASettingsModel::layOutRowFirst(PatchList_t& patches, int rows, int columns)
{
    for (int j = 0; j < patches.size(); ++j) {
        patches[j].location().setPage(1);
        patches[j].location().setRow(j / columns);
        patches[j].location().setColumn(j % columns);
    }
    for (TestChartInfo* chart : {&m_wedge, m_shared}) {
        chart->setNumberPatchRows(rows);
        chart->setNumberPatchColumns(columns);
        chart->setCorePatches(patches);
    }
}

// Puts the first half of the patches in row 0 and the second half in row 1, so it expects an even
// count. With 46 patches half is 23, and patch 25 lands in row 1, column 2.
void ReferenceQASettingsModel::layOutInterleaved(PatchList_t& patches)
{
    const int half = patches.size() / 2;
    PatchList_t interleaved;
    for (int j = 0; j < patches.size(); ++j) {
        patches[j].location().setPage(1);
        patches[j].location().setRow(j / half);
        patches[j].location().setColumn(j % half);
    }
    // The shared chart lists the patches column by column, 0, 23, 1, 24 and so on for 46 patches,
    // while the wedge chart keeps them row by row. The locations are the same in both.
    for (int j = 0; j < half; ++j)
        interleaved << patches.at(j) << patches.at(j + half);
    m_wedge.setNumberPatchRows(2);
    m_wedge.setNumberPatchColumns(half);
    m_wedge.setCorePatches(patches);
    m_shared->setNumberPatchRows(2);
    m_shared->setNumberPatchColumns(half);
    m_shared->setCorePatches(interleaved);
}

// With keepDevice both the instrument and the legacy flag stay as they are. Otherwise devices 0
// and 1 switch the legacy chart off, and other devices leave the flag untouched.
void ReferenceQASettingsModel::setWedgeDevice(int device, bool keepDevice)
{
    if (keepDevice)
        return;
    for (TestChartInfo* chart : {&m_wedge, m_shared}) {
        chart->setMeasurementDevice(device);
        if (device == 0 || device == 1)
            chart->setUseLegacyTestChart(false);
    }
}

void ReferenceQASettingsModel::resetReferenceChart()
{
    m_reference.reset();
    m_record->clearReferencePatches();
    emit sgResetReferenceChart();
}

// Fills only the reference chart; the wedge and the record change when applyReferenceFile() is
// called afterwards. On failure no signal is sent.
bool ReferenceQASettingsModel::loadReferenceMeasurement(Cxf3MeasurementFile* file)
{
    TestChartInfo* measured = m_measurement ? m_measurement->chart() : nullptr;
    if (!file || !file->loadReference(m_reference, measured))
        return false;
    emit sgUpdateView();
    return true;
}

// The path only proves that the file exists and supplies its name; the colours come from the
// reference chart, which must have been loaded before. If the match fails, nothing is set on the
// wedge chart or the record.
bool ReferenceQASettingsModel::applyReferenceFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const PatchList_t reference = m_reference.currentPatches();
    PatchList_t wedge = m_wedge.currentPatches();
    if (!matchReferenceToControlWedge(wedge, reference, getControlWedgeTableEntry(getControlWedgeType(), 0)))
        return false;
    m_wedge.setCorePatches(wedge);
    // The folder is not stored. onControlWedgeMeasurementDropped() looks for this name in the
    // reference measurements folder when it applies the reference again.
    m_record->setReferenceFileName(QFileInfo(path).fileName());
    m_record->setReferencePatches(reference);
    if (!reference.isEmpty()) {
        if (WorkFlow* current = workflow()) {
            QList<eIlluminationMode> conditions;
            // The first patch's conditions stand for the whole reference.
            for (int condition : reference.first().measurementConditions())
                conditions << eIlluminationMode(condition);
            current->setAvailableConditions(1, conditions);
            current->setMeasurementCondition(1,
                                             eIlluminationMode(m_reference.selectedMeasurementCondition()));
            // Setting the condition can lead to a choice by the user, so the result is read back
            // before the views are told to update.
            takeWorkflowConditions();
        }
        emit sgUpdateView();
    }
    emit sgQAReferenceFileSelected(m_wedge);
    return true;
}

void ReferenceQASettingsModel::takeWorkflowConditions()
{
    WorkFlow* current = workflow();
    // Unless the user changed a condition, both charts keep the ones they have.
    if (!current || !current->conditionChangedByUser())
        return;
    // The mismatch dialog may have changed either side: the reference is data set 1, the measured
    // wedge data set 0.
    m_reference.setSelectedMeasurementCondition(current->getMeasurementCondition(1));
    if (m_measurement && m_measurement->chart())
        m_measurement->chart()->setSelectedMeasurementCondition(current->getMeasurementCondition(0));
}

// Applies the condition to the reference chart and to the workflow's data set 1, then takes back
// whatever the user settled on, so the condition in force afterwards may differ from the mode
// passed in.
void ReferenceQASettingsModel::setActiveIllumination(eIlluminationMode mode)
{
    m_reference.setSelectedMeasurementCondition(mode);
    if (WorkFlow* current = workflow()) {
        current->removeMeasurementCondition(1);
        current->setMeasurementCondition(1, mode);
        takeWorkflowConditions();
    }
    // Sends the condition read back from the reference chart, not the argument, because the user
    // may have changed it. The analysis counts the reference as data set 2, the workflow as data
    // set 1.
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterQA)
        emit sgAnalysisConditionSelected(2, eIlluminationMode(m_reference.selectedMeasurementCondition()));
    emit sgUpdateView();
    emit sgQAReferenceFileSelected(m_wedge);
}

void ReferenceQASettingsModel::forgetWedgeReadings()
{
    if (m_measurement) {
        m_measurement->clearMeasurements();
        m_measurement->onUpdateViewAndControls();
    }
    m_record->setControlWedgePatches({});
    KcCT::PatchVec(m_wedge.currentPatches()).clearMeasurements();
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
    emit sgWedgeReadingsForgotten();
    // From now on leaveQuestion() can ask; the flag stays set until forgetWedgePrint() clears it.
    m_wedgePrinted = true;
}

// Reading the wedge does not clear the printed flag; the question falls silent because no
// unmeasured patches remain.
QString ReferenceQASettingsModel::leaveQuestion() const
{
    if (!m_wedgePrinted || WorkflowModel::workflowType() != eWorkflowType::PrinterQA || !m_measurement ||
        !m_measurement->hasUnmeasuredPatches())
        return QString();
    return tr("The control wedge just printed has not been read whole; the print is of no use once you "
              "leave.\nLeave this workflow?");
}

void ReferenceQASettingsModel::forgetWedgePrint()
{
    m_wedgePrinted = false;
}

// Copies from the record to the charts, the opposite way to the other methods. Only patches are
// taken over; the wedge is not laid out again.
void ReferenceQASettingsModel::onPrinterQAInfoChanged()
{
    m_wedge.setCorePatches(m_record->controlWedgePatches());
    m_reference.setCorePatches(m_record->referencePatches());
    emit sgUpdateView();
    emit sgReferenceChartNameChanged(m_record->referenceFileName());
}

// Measurements of another wedge type cost the reference, which was matched to the former wedge;
// measurements of the same type keep it and have it matched again.
void ReferenceQASettingsModel::onControlWedgeMeasurementDropped(int type, PatchList_t& measurements)
{
    if (type != m_record->controlWedgeType()) {
        // The record is cleared before the new type and patches are stored, so that they remain in
        // it.
        m_record->clear();
        m_reference.reset();
        m_record->setControlWedgeType(type);
        m_record->setControlWedgePatches(measurements);
        m_wedge.setCorePatches(measurements);
        emit sgReferenceChartNameChanged(QString());
        emit sgWorkflowStepSetGreen(eWorkflowStep::PrinterQAReference, false);
        return;
    }
    m_record->setControlWedgeType(type);
    m_record->setControlWedgePatches(measurements);
    // The wedge chart needs the new patches first, because applyReferenceFile() matches the
    // reference against that chart.
    m_wedge.setCorePatches(measurements);
    // Without a stored reference name there is nothing to apply again; the folder itself is no file.
    if (!m_record->referenceFileName().isEmpty())
        applyReferenceFile(QDir(WorkspaceUtilities::referenceMeasurementsPath(kCmyk))
                               .filePath(m_record->referenceFileName()));
}
