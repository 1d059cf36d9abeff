/*
 * Keeps a chart's settings and patches in step while pages and workflows change them. Patches
 * enter through setPatches or the spot colour methods; spot colours are kept as sources, and the
 * chart's Spot group is derived from them, with correction patches when a count is set. Many
 * queries go through currentPatches, which picks a list by the workflow step and type in
 * ChartEnvironment, so one call can answer differently as the workflow moves on. Layout methods
 * work from the grid, the patch count and the instrument. A current ChartEnvironment must exist
 * before an object is made.
 */
#include "records/charts/TestChartInfo.h"

#include "colour/ColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/PatchVec.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/TestChartEnums.h"
#include "services/Customization.h"
#include "services/Utilities.h"

#include <QtMath>

using KcCT::MeasuredColorValue;
using KcCT::Patch;
using KcCT::PatchList_t;

namespace {

constexpr double kMmPerInch = 25.4;
// The floor for setInkLimit; a copied definition has the higher floor below.
constexpr int kMinimumInkLimit = 140;
constexpr int kMinimumCopiedInkLimit = 200;

// Workflow types and steps the record's patch choice depends on.
constexpr int kOptimizationWorkflow = 7;
// This type, 7 and 15 are the ones for which setMeasurementCalibration leaves the target standard
// alone.
constexpr int kPrinterQAWorkflow = 13;
constexpr int kDataAnalysisWorkflow = 15;
constexpr int kStraleWorkflow = 22;
constexpr int kTavikWorkflow = 25;
constexpr int kTavikBWWorkflow = 26;
constexpr int kIccProfileStep = 14;
constexpr int kSecondChartMeasurementStep = 41;
constexpr int kSecondChartPrintStep = 42;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

bool isTavikWorkflow(int type)
{
    return type == kTavikWorkflow || type == kTavikBWWorkflow;
}

// Joins the reflective and emissive spaces without duplicates, reflective ones first. It returns a
// new list, so callers build it once before looping over patches.
QVector<int> measuredColorSpaces()
{
    QVector<int> spaces = KcCT::ColorValue::reflectiveColorSpaces();
    for (int space : KcCT::ColorValue::emissiveColorSpaces()) {
        if (!spaces.contains(space))
            spaces.append(space);
    }
    return spaces;
}

// The unsigned 0 asks for the first measurement by position, whereas hasMeasurementsOfCondition
// passes an int condition to the same method name. The lookup must succeed before the pointer is
// used, so the order of the two tests matters.
bool firstMeasurementIn(const Patch& patch, const QVector<int>& spaces)
{
    MeasuredColorValue* first = nullptr;
    KcCT::ColorValue* value = nullptr;
    return patch.measuredColor(0u, first) && first->findColorValue(spaces, value);
}

} // namespace

TestChartInfo::TestChartInfo() : m_extraInkColors(new PlusNColorInfo)
{
    // Set here because reset leaves paper format and display unit alone; a later reset therefore
    // keeps the user's choice of both.
    const bool metric = Utilities::usesMetricUnits();
    m_paperFormat = metric ? 2 : 24;
    m_dimensionUnit = metric ? 2 : 0;
    // The qualified name states that this class's version runs: a subclass override cannot be
    // reached while the base is being constructed.
    TestChartInfo::reset();
}

// The new object gets no parent and none of the other's signal connections. The field defaults, a
// null ink pointer with ownership set, make the delete in copyFrom harmless here.
TestChartInfo::TestChartInfo(const TestChartInfo& other) : QObject()
{
    copyFrom(other);
}

TestChartInfo& TestChartInfo::operator=(const TestChartInfo& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

TestChartInfo::~TestChartInfo()
{
    if (m_ownsExtraInkColors)
        delete m_extraInkColors;
}

void TestChartInfo::reset()
{
    // Used without a null test, so an environment has to be in place whenever reset runs. No
    // signal is sent; views that show the definition have to be refreshed by the caller.
    const ChartEnvironment* environment = ChartEnvironment::current();
    m_title.clear();
    m_paperOrientation = 0;
    m_measurementDevice = environment->defaultMeasurementDevice();
    m_measurementDeviceSerialNumber = 0;
    m_testChartType = -1;
    m_optimizeProfile.clear();
    m_inkLimit = 300;
    m_colorCorrectionPatchCount = 0;
    m_printMarginTop = m_printMarginBottom = m_printMarginLeft = m_printMarginRight = 5.0;
    m_headerEdgeSizePercent = 0;
    m_patchSizeWidthPercent = m_patchSizeHeightPercent = 0.0;
    m_patchSizeWidthValue = m_patchSizeHeightValue = 0.0;
    m_pageWidth = m_pageHeight = 50.0;
    m_numberPatchPages = m_numberPatchRows = m_numberPatchColumns = 0;
    m_lockWriteProtection = m_writeProtected = false;
    m_barCodeEnabled = m_tightMarginsEnabled = false;
    m_usePaperFormat = true;
    m_scramblePatches = false;
    m_numLinearSteps = 28;
    m_linearMeasurements.clear();
    m_measurementCalibration = m_targetCalibration = -1;
    m_loading = false;
    m_darkLightRatio = 50;
    m_colorSpace = -1;
    m_lowTestChartResolution = false;
    m_measurementPerPatch = 0;
    m_measurementMode = 2;
    m_printerType = m_paperType = 0;
    m_paper.clear();
    m_usePatchSettingDefaults = true;
    m_useLegacyTestChart = false;
    m_imagePath.clear();
    m_controlWedge = false;
    m_paperDescription = tr("Default Paper");
    m_printerName.clear();
    // Having no session is stored as the translated word, not as an empty string, so a test for
    // emptiness does not detect it.
    m_sessionFile = tr("none");
    m_chartPatches.reset();
    m_selectedMeasurementCondition = -1;
    m_stripCount = 0;
    m_rowsPerPage.clear();
    // The client printer edition starts from its own scanning mode and full patch size; this block
    // has to follow the general defaults, which it overrides.
    if (environment->isClientPrinterEdition()) {
        m_paperOrientation = 0;
        m_measurementMode = 1;
        m_patchSizeWidthPercent = m_patchSizeHeightPercent = 100.0;
    }
}

// Copies field by field without sending signals. The paper description, session file,
// active-session flag, loading flag and merged list are not taken over, so the target keeps its
// own.
void TestChartInfo::copyFrom(const TestChartInfo& other)
{
    m_title = other.m_title;
    m_paperFormat = other.m_paperFormat;
    m_paperOrientation = other.m_paperOrientation;
    m_measurementDevice = other.m_measurementDevice;
    m_measurementDeviceSerialNumber = other.m_measurementDeviceSerialNumber;
    m_testChartType = other.m_testChartType;
    m_dimensionUnit = other.m_dimensionUnit;
    m_colorSpace = other.m_colorSpace;
    m_optimizeProfile = other.m_optimizeProfile;
    m_imagePath = other.m_imagePath;
    // Limits below 200 are raised in the copy: 150, which setInkLimit accepts, arrives as 200.
    m_inkLimit = qMax(other.m_inkLimit, kMinimumCopiedInkLimit);
    m_colorCorrectionPatchCount = other.m_colorCorrectionPatchCount;
    m_printMarginTop = other.m_printMarginTop;
    m_printMarginBottom = other.m_printMarginBottom;
    m_printMarginLeft = other.m_printMarginLeft;
    m_printMarginRight = other.m_printMarginRight;
    m_headerEdgeSizePercent = other.m_headerEdgeSizePercent;
    m_patchSizeWidthPercent = other.m_patchSizeWidthPercent;
    m_patchSizeHeightPercent = other.m_patchSizeHeightPercent;
    m_patchSizeWidthValue = other.m_patchSizeWidthValue;
    m_patchSizeHeightValue = other.m_patchSizeHeightValue;
    m_darkLightRatio = other.m_darkLightRatio;
    m_usePatchSettingDefaults = other.m_usePatchSettingDefaults;
    m_useLegacyTestChart = other.m_useLegacyTestChart;
    m_pageWidth = other.m_pageWidth;
    m_pageHeight = other.m_pageHeight;
    m_numberPatchPages = other.m_numberPatchPages;
    m_numberPatchRows = other.m_numberPatchRows;
    m_numberPatchColumns = other.m_numberPatchColumns;
    m_lockWriteProtection = other.m_lockWriteProtection;
    m_writeProtected = other.m_writeProtected;
    m_barCodeEnabled = other.m_barCodeEnabled;
    m_tightMarginsEnabled = other.m_tightMarginsEnabled;
    m_usePaperFormat = other.m_usePaperFormat;
    m_scramblePatches = other.m_scramblePatches;
    m_numLinearSteps = other.m_numLinearSteps;
    m_linearMeasurements = other.m_linearMeasurements;
    m_chartPatches = other.m_chartPatches;
    m_lowTestChartResolution = other.m_lowTestChartResolution;
    m_measurementPerPatch = other.m_measurementPerPatch;
    m_printerName = other.m_printerName;
    m_printerType = other.m_printerType;
    m_paper = other.m_paper;
    m_paperType = other.m_paperType;
    m_measurementCalibration = other.m_measurementCalibration;
    m_targetCalibration = other.m_targetCalibration;
    m_selectedMeasurementCondition = other.m_selectedMeasurementCondition;
    m_controlWedge = other.m_controlWedge;
    m_measurementMode = other.m_measurementMode;
    m_sourceSpotColors = other.m_sourceSpotColors;
    m_stripCount = other.m_stripCount;
    m_rowsPerPage = other.m_rowsPerPage;
    // The copy is made before the old object is deleted, because the other definition may be
    // borrowing the very object this one owns. The result is a deep copy, so both sides can change
    // their inks independently.
    PlusNColorInfo* copy = other.m_extraInkColors ? new PlusNColorInfo(*other.m_extraInkColors) : nullptr;
    if (m_ownsExtraInkColors)
        delete m_extraInkColors;
    m_extraInkColors = copy;
    m_ownsExtraInkColors = true;
}

// Null is ignored and the present inks stay. Passing the pointer already held does not delete it
// but still changes who owns it, so ownership can be handed over this way.
void TestChartInfo::setExtraInkColorInfo(PlusNColorInfo* info, bool owned)
{
    if (!info)
        return;
    if (m_ownsExtraInkColors && m_extraInkColors != info)
        delete m_extraInkColors;
    m_extraInkColors = info;
    m_ownsExtraInkColors = owned;
}

// Millimetres to the display unit: 25.4 becomes 1.0 in inches and stays 25.4 in metric. Each unit
// other than 2 is treated as inches.
double TestChartInfo::toUnit(double mm) const
{
    return isMetric() ? mm : mm / kMmPerInch;
}

double TestChartInfo::fromUnit(double value) const
{
    return isMetric() ? value : value * kMmPerInch;
}

void TestChartInfo::setMeasurementDevice(int device)
{
    m_measurementDevice = device;
    const bool secondGeneration = device == 1 || device == 3;
    // Sent on each call, even if the device is unchanged; devices 1 and 3 select the
    // second-generation gray chart.
    emit sgGrayChartTypeUpdated(secondGeneration ? SecondGenerationGrayChart : StandardGrayChart);
}

QString TestChartInfo::measurementDeviceName() const
{
    return ChartNameTables::measurementDeviceNames().value(m_measurementDevice);
}

void TestChartInfo::setInkLimit(int limit)
{
    m_inkLimit = qMax(limit, kMinimumInkLimit);
    // Listeners get the limit after clamping, so a request for 100 is announced as 140. While
    // m_loading is set the value is stored silently.
    if (!m_loading)
        emit sgInkLimitUpdated(m_inkLimit);
}

void TestChartInfo::setColorCorrectionPatchCount(int count)
{
    m_colorCorrectionPatchCount = count;
    refreshSpotPatches();
}

void TestChartInfo::setMeasurementCalibration(int standard, int workflowType)
{
    m_measurementCalibration = standard;
    if (workflowType != kOptimizationWorkflow && workflowType != kPrinterQAWorkflow &&
        workflowType != kDataAnalysisWorkflow)
        m_targetCalibration = standard;
}

void TestChartInfo::setTitle(const QString& title)
{
    // An equal title is not announced, which also ends a loop in which a listener writes the same
    // title back.
    if (title == m_title)
        return;
    m_title = title;
    emit sgTitleChanged();
}

// The name All replaces the whole collection; another name replaces that group. Display colours
// and the selected condition are brought up to date before the signal goes out, so listeners read
// finished data.
void TestChartInfo::setPatches(const PatchList_t& patches, const QString& group)
{
    if (group == PatchCollection::All)
        m_chartPatches.setPatches(patches);
    else
        m_chartPatches.setGroup(group, patches);
    refreshPatchProperties();
    emit sgTestChartUpdated();
}

// Sends no signal and keeps the source spot colours, so a later refreshSpotPatches puts them back
// into the chart.
void TestChartInfo::clearPatches()
{
    m_chartPatches.reset();
    // The merged list the profile step read shares the patches and their measurements: left behind, it
    // would keep a finished workflow's chart alive until the next profile step.
    m_mergedPatches.clear();
    m_selectedMeasurementCondition = -1;
}

PatchList_t& TestChartInfo::allPatches()
{
    return m_chartPatches.allPatches();
}

PatchList_t& TestChartInfo::patchGroup(const QString& name)
{
    return name == PatchCollection::All ? allPatches() : m_chartPatches.group(name);
}

// The profile step is tested first and so applies to all workflow types. In the Strale and Tavik
// workflows, step 41 gives the secondary patches, step 42 gives them if there are any and
// otherwise the core ones, and other steps give the core patches. The remaining workflows use the
// whole list.
PatchList_t& TestChartInfo::currentPatches()
{
    const ChartEnvironment* environment = ChartEnvironment::current();
    const int step = environment->workflowStep();
    if (step == kIccProfileStep)
        return mergedPatches();
    const int type = environment->workflowType();
    if (type == kStraleWorkflow || isTavikWorkflow(type)) {
        if (step == kSecondChartMeasurementStep)
            return secondaryPatches();
        if (step == kSecondChartPrintStep)
            return secondaryCount() > 0 ? secondaryPatches() : corePatches();
        return corePatches();
    }
    return allPatches();
}

// The member list is emptied and refilled on each call. Iterators and patch references from an
// earlier call are invalid afterwards, and at the profile step patchCount and currentPatches come
// through here too, so do not call them while looping over the result.
PatchList_t& TestChartInfo::mergedPatches()
{
    m_mergedPatches.clear();
    if (isTavikWorkflow(ChartEnvironment::current()->workflowType()))
        m_chartPatches.mergeGroups(m_mergedPatches, true);
    else
        m_mergedPatches = allPatches();
    return m_mergedPatches;
}

bool TestChartInfo::firstPatchHasMeasurement()
{
    const PatchList_t& patches = allPatches();
    return !patches.isEmpty() && patches.first().measurements().size() > 0;
}

// An empty list counts as not measured; without that test the loop would report success for a
// chart with no patches.
bool TestChartInfo::everyFirstMeasurementIn(const PatchList_t& patches)
{
    if (patches.isEmpty())
        return false;
    const QVector<int> spaces = measuredColorSpaces();
    for (const Patch& patch : patches) {
        if (!firstMeasurementIn(patch, spaces))
            return false;
    }
    return true;
}

bool TestChartInfo::hasMeasurements()
{
    return everyFirstMeasurementIn(currentPatches());
}

bool TestChartInfo::coreHasMeasurements()
{
    return everyFirstMeasurementIn(corePatches());
}

// Looks at the whole list, not at the patches of the current step. With no patches it answers
// false, as hasMeasurements does, so the two are not opposites.
bool TestChartInfo::hasUnmeasuredPatches()
{
    const QVector<int> spaces = measuredColorSpaces();
    for (const Patch& patch : allPatches()) {
        if (!firstMeasurementIn(patch, spaces))
            return true;
    }
    return false;
}

// Stricter than hasM0Measurements: besides a measurement of the condition, each patch needs a
// colour value in one of the measured spaces.
bool TestChartInfo::hasMeasurementsOfCondition(int condition)
{
    const PatchList_t& patches = currentPatches();
    if (patches.isEmpty())
        return false;
    const QVector<int> spaces = measuredColorSpaces();
    for (const Patch& patch : patches) {
        MeasuredColorValue* measurement = nullptr;
        KcCT::ColorValue* value = nullptr;
        if (!patch.measuredColor(condition, measurement) || !measurement->findColorValue(spaces, value))
            return false;
    }
    return true;
}

bool TestChartInfo::hasM0Measurements()
{
    const PatchList_t& patches = currentPatches();
    if (patches.isEmpty())
        return false;
    for (const Patch& patch : patches) {
        MeasuredColorValue* measurement = nullptr;
        if (!patch.measuredColor(KcCT::kIlluminationM0, measurement))
            return false;
    }
    return true;
}

bool TestChartInfo::hasAnyMeasurement()
{
    // Emissive values do not count here, so for a chart measured only in emissive spaces
    // refreshSelectedCondition falls back to -1.
    const QVector<int>& reflective = KcCT::ColorValue::reflectiveColorSpaces();
    for (const Patch& patch : currentPatches()) {
        if (firstMeasurementIn(patch, reflective))
            return true;
    }
    return false;
}

bool TestChartInfo::hasTargets()
{
    const PatchList_t& patches = currentPatches();
    if (patches.isEmpty())
        return false;
    for (const Patch& patch : patches) {
        if (patch.targets().isEmpty())
            return false;
    }
    return true;
}

// Affects the patches of the current step, while the selected condition is dropped for the whole
// definition.
void TestChartInfo::clearMeasurements()
{
    for (Patch& patch : currentPatches())
        patch.clearMeasurements();
    m_selectedMeasurementCondition = -1;
}

void TestChartInfo::measurementConditionsOfPatches(QList<int>& out)
{
    KcCT::PatchVec(currentPatches()).conditionsOfEveryMeasuredPatch(out);
}

// Keeps the user's choice while the patches still offer it. With condition 2 selected and 0 and 1
// available, the first listed takes its place; with nothing usable it becomes -1.
void TestChartInfo::refreshSelectedCondition()
{
    if (!hasAnyMeasurement()) {
        m_selectedMeasurementCondition = -1;
        return;
    }
    QList<int> conditions;
    measurementConditionsOfPatches(conditions);
    if (conditions.contains(m_selectedMeasurementCondition))
        return;
    m_selectedMeasurementCondition = conditions.isEmpty() ? -1 : conditions.first();
}

void TestChartInfo::refreshPatchProperties()
{
    for (Patch& patch : m_chartPatches.allPatches(true))
        patch.updateDisplayRGB();
    refreshSelectedCondition();
}

// An unset grid counts as one page. With 10 columns and 8 rows, 343 patches need 343 / 80 = 4.29,
// so 5 pages; a set grid with no patches gives 0.
int TestChartInfo::pageCount()
{
    const int perPage = m_numberPatchColumns * m_numberPatchRows;
    if (perPage < 1)
        return 1;
    return qCeil(double(patchCount()) / double(perPage));
}

int TestChartInfo::rowsOnPage(int page)
{
    // A reported list goes before the instrument rules, but only if it covers more than one page.
    // Pages count from 1, and a page outside the list has 0 rows.
    if (m_rowsPerPage.size() > 1)
        return page >= 1 && page <= m_rowsPerPage.size() ? m_rowsPerPage.at(page - 1) : 0;
    switch (m_measurementDevice) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
        return m_numberPatchRows;
    case 0:
    case 1: {
        // The hand-held instruments read rows, so the last page holds what is left.
        const int pages = pageCount();
        if (page < pages)
            return m_numberPatchRows;
        if (m_numberPatchColumns < 1)
            return 0;
        const int n = allPatches().size();
        // With 343 patches on pages of 10 columns and 8 rows, four full pages take 320; the 23
        // left need 3 rows, the last of them partly filled.
        const int left = n - (pages - 1) * m_numberPatchColumns * m_numberPatchRows;
        return qCeil(double(left) / double(m_numberPatchColumns));
    }
    default:
        // An instrument without a rule, 9 for example, gives -1, so callers must not use the
        // result as a count unchecked.
        return -1;
    }
}

int TestChartInfo::columnsOnPage(int page)
{
    const int perPage = m_numberPatchColumns * m_numberPatchRows;
    if (m_measurementDevice != 4 || perPage < 1 || m_numberPatchRows < 1)
        return m_numberPatchColumns;
    const int n = allPatches().size();
    const int last = qCeil(double(n) / double(perPage));
    if (page != last)
        return m_numberPatchColumns;
    // The integer division drops whole empty columns only. With 343 patches, 10 columns and 8
    // rows, page 5 has 400 - 343 = 57 empty places, which is 7 full columns, so 3 remain and the
    // last of them holds 7 patches.
    return m_numberPatchColumns - (last * perPage - n) / m_numberPatchRows;
}

// Pages count from 1 but columns from 0, as the comparison with the column count minus one shows.
// Instruments other than 10 and 11 get the page's row count for each column.
int TestChartInfo::patchesInColumn(int page, int column)
{
    if (m_measurementDevice != 10 && m_measurementDevice != 11)
        return rowsOnPage(page);
    const int rows = m_numberPatchRows;
    if (column < columnsOnPage(page) - 1)
        return rows;
    if (rows < 1)
        return 0;
    // Tavik strips are filled column by column across all pages, so the empty
    // places are the last column's last ones, on the last pages: the last
    // column's patches sit on its first pages, and a last page may hold none.
    const int empty = m_numberPatchPages * rows * m_numberPatchColumns - patchCount();
    // Patches in the last column over all pages. With 3 pages of 10 columns and 8 rows and 229
    // patches, 11 of 240 places are empty, so 24 - 11 = 13: page 1 holds 8, page 2 holds 5 and
    // page 3 none.
    const int filled = m_numberPatchPages * rows - empty;
    if (filled > page * rows)
        return rows;
    return qMax(0, rows - (page * rows - filled));
}

// An index outside 1 to 4 gives a default colour; setExtraInkColor and resetExtraInkColor pass the
// index on without that check.
PlusNColor TestChartInfo::extraInkColor(int index) const
{
    if (!m_extraInkColors || index < 1 || index > 4)
        return PlusNColor();
    return m_extraInkColors->color(index);
}

void TestChartInfo::setExtraInkColor(int index, const PlusNColor& color)
{
    if (m_extraInkColors)
        m_extraInkColors->setColor(index, color);
}

void TestChartInfo::resetExtraInkColor(int index)
{
    if (m_extraInkColors)
        m_extraInkColors->resetColor(index);
}

void TestChartInfo::loadExtraInkColors()
{
    if (m_extraInkColors)
        m_extraInkColors->loadColors();
}

QString TestChartInfo::extraInkColorToString(const PlusNColor& color)
{
    return PlusNColorInfo::colorToString(color);
}

PlusNColor TestChartInfo::extraInkColorFromString(const QString& text)
{
    return PlusNColorInfo::colorFromString(text);
}

void TestChartInfo::setSpotColors(const PatchList_t& spots)
{
    m_sourceSpotColors.setGroup(PatchCollection::Spot, spots);
    refreshSpotPatches();
}

void TestChartInfo::appendSpotColors(const PatchList_t& spots)
{
    m_sourceSpotColors.appendToGroup(PatchCollection::Spot, spots);
    refreshSpotPatches();
}

// The group is taken out of the sources as well as the chart; were the source left, the refresh
// would bring the spots straight back.
void TestChartInfo::removeSpotColors()
{
    m_sourceSpotColors.removeGroup(PatchCollection::Spot);
    m_chartPatches.removeGroup(PatchCollection::Spot);
    refreshSpotPatches();
}

void TestChartInfo::refreshSpotPatches()
{
    const PatchList_t& spots = m_sourceSpotColors.group(PatchCollection::Spot);
    // Both 0 and -1 mean no correction, in which case the source spots go into the chart as they
    // are.
    const bool correct = m_colorCorrectionPatchCount != 0 && m_colorCorrectionPatchCount != -1;
    if (correct && !spots.isEmpty())
        generateSpotCorrection();
    else
        m_chartPatches.setGroup(PatchCollection::Spot, spots);
    refreshSelectedCondition();
}

void TestChartInfo::generateSpotCorrection()
{
    const PatchList_t spots = m_sourceSpotColors.group(PatchCollection::Spot);
    if (m_colorCorrectionPatchCount == 0 || m_colorCorrectionPatchCount == -1 || spots.isEmpty())
        return;
    PatchList_t generated;
    // The Spot group is replaced only on success, so after a failure it keeps what it held before;
    // the error below is logged when no spot patches are left in the chart.
    if (generateSpotColorCorrectionPatches(m_optimizeProfile, m_colorCorrectionPatchCount, spots, generated))
        m_chartPatches.setGroup(PatchCollection::Spot, generated);
    m_chartPatches.allPatches(true);
    if (spotCount() == 0)
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Spot color correction patch generation failed."));
}

// Every exit with false leaves the output list untouched, because the clusters are collected in a
// local list and assigned at the end.
bool TestChartInfo::generateSpotColorCorrectionPatches(const QString& profilePath, int count,
                                                       const PatchList_t& spots, PatchList_t& out)
{
    if (profilePath.isEmpty())
        return false;
    const QString failure = QStringLiteral("[%1]: QuarzelSDKWrapper::generateSpotColorCorrection(): ");
    const int engineSpace =
        TestChartEnums::toEngineColorSpace(KcCT::ColorValue::colorSpaceFromProfile(profilePath));
    if (engineSpace == TestChartEnums::UnknownEngineColorSpace) {
        // Both values go into one arg call, so percent signs in the profile path are not taken for
        // further placeholders.
        mainLog()->info((failure + QStringLiteral("unknown profile colorspace. [%2]"))
                            .arg(TINTORRA_LOG_LOCATION, profilePath));
        return false;
    }
    // All spots are checked before the engine is asked, so one spot without a target in the
    // profile's colour space stops the whole set.
    for (const Patch& spot : spots) {
        KcCT::ColorValue* target = nullptr;
        if (!spot.targetColor(engineSpace, target)) {
            mainLog()->info(failure.arg(TINTORRA_LOG_LOCATION));
            return false;
        }
    }
    PatchList_t clusters;
    if (!ChartEnvironment::current()->createSpotClusters(
            profilePath, TestChartEnums::toEngineCorrectionCount(count), spots, clusters)) {
        mainLog()->info(failure.arg(TINTORRA_LOG_LOCATION));
        return false;
    }
    out = clusters;
    return true;
}

void TestChartInfo::convertTargetsWithProfile()
{
    // Works on a copy: if the conversion fails, the source spots and the chart stay as they were.
    PatchList_t converted = m_sourceSpotColors.group(PatchCollection::Spot);
    if (!ChartEnvironment::current()->convertTargetsWithProfile(converted, m_optimizeProfile)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to convert target colors with profile [%1]").arg(m_optimizeProfile));
        return;
    }
    m_sourceSpotColors.setGroup(PatchCollection::Spot, converted);
    refreshSpotPatches();
}

bool TestChartInfo::appendEngineColors(const QVector<KcColorRef>& colours)
{
    PatchList_t patches;
    // PatchVec fills the local list it is built on, so the chart is not touched until the
    // conversion below has succeeded too.
    if (!KcCT::PatchVec(patches).kcAddTargets(colours.constData(), colours.size())) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Could not append KcColorRefs into list of patches"));
        return false;
    }
    if (!ChartEnvironment::current()->convertTargetsWithProfile(patches, m_optimizeProfile)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Failed to convert spectral color to lab or lab to profile color space. [%1]")
                .arg(m_optimizeProfile));
        return false;
    }
    appendSpotColors(patches);
    return true;
}

bool TestChartInfo::checkImportColorSpace() const
{
    // The keys of the name table are the accepted range, 0 to 5; the value after a reset, -1, is
    // refused.
    if (TestChartEnums::printerColorSpaceNames().contains(m_colorSpace))
        return true;
    ChartEnvironment::current()->showImportProblem(
        tr("Cannot import this file.\n\nColorspace setting not found or not supported."));
    return false;
}

// The answer is true even after the warning, so a missing size does not stop an import. The stored
// sizes are not changed here.
bool TestChartInfo::checkImportPatchSize() const
{
    if (m_patchSizeHeightValue < 0.01 || m_patchSizeWidthValue < 0.01)
        ChartEnvironment::current()->showImportProblem(tr(
            "This file does not contain patch size information.\n\nDefault values for the patch size will be "
            "applied.\nAll patches will be imported, but the layout on the page may change."));
    return true;
}
