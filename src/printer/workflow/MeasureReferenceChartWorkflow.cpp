/*
 * Brings in a reference chart from a file and makes it the chart to measure against. The import
 * button's path runs from the file dialog through importFile() or importTabDelimited() to a reader
 * for the format, then to announceImport(), which checks the colour space and tells the page. The
 * CGATS, tab-delimited and measurement file paths fill a separate chart and hand it to
 * adoptChart() after a successful read, so an unreadable file leaves the previous reference in
 * place. Results travel as codes, and guarded() turns exceptions into Failed. Several steps use
 * the model, so enter() must have run before an import.
 */
#include "printer/workflow/MeasureReferenceChartWorkflow.h"

#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "cgats/CGATSFile.h"
#include "cgats/CGATSHeaderInfo.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "cgats/TabDelimitedFileDialog.h"
#include "cgats/XMLQuorletFile.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/ChartCheckView.h"
#include "printer/measurement/NoTestChartMeasurementModel.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "services/WorkflowSettings.h"
#include "widgets/ColorSample.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QtMath>

#include <memory>

namespace {

constexpr int kCell = 10;
// acceptCgatsChart() derives the instrument from features of the header: this one for a
// gap-to-patch ratio, the next one for a strip layout.
constexpr int kGapToPatchRatioDevice = eTablix;
constexpr int kStripReaderDevice = eNqScandor;

MeasureReferenceChartWorkflow::FileChooser& openChooser()
{
    // Built on first use and shared by all callers; while it is empty, chooseFile() uses Qt's own
    // dialog.
    static MeasureReferenceChartWorkflow::FileChooser chooser;
    return chooser;
}

// The selected argument works both ways: it preselects a filter in the dialog and returns the one
// the user left chosen.
QString chooseFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filters,
                   QString* selected)
{
    if (openChooser())
        return openChooser()(parent, caption, folder, filters, selected);
    return QFileDialog::getOpenFileName(parent, caption, folder, filters, selected);
}

// 0 for the suite's own dialects, 1 for the older profiler's charts, 2 for reference-target data.
int cgatsKind(int version)
{
    // A range test over the enumeration: a version added between these two enumerators counts as
    // kind 0. Versions not named in this function fall to kind 2, which importCgats() refuses.
    if (version >= kCGATSVersionPalvixSpectral && version <= kCGATSVersionPalvixCustom)
        return 0;
    if (version == kCGATSVersionTessaly5Spectral || version == kCGATSVersionTessaly5CIELab)
        return 1;
    return 2;
}

QString applicationName()
{
    return QCoreApplication::applicationName();
}

} // namespace

MeasureReferenceChartWorkflow::MeasureReferenceChartWorkflow(eWorkflowType type)
    : MeasurePrintChartWorkflow(type)
{
}

MeasureReferenceChartWorkflow* MeasureReferenceChartWorkflow::current()
{
    return currentAs<MeasureReferenceChartWorkflow>();
}

MeasureReferenceChartWorkflow::FileChooser
MeasureReferenceChartWorkflow::setOpenFileChooser(FileChooser chooser)
{
    // The previous chooser is handed back so that a caller can restore it later.
    FileChooser previous = openChooser();
    openChooser() = std::move(chooser);
    return previous;
}

bool MeasureReferenceChartWorkflow::hasImportButton(eWorkflowStep step) const
{
    // onImportButtonPressed() handles the same two steps and ignores others, so a step added here
    // needs a folder and a caption there.
    return step == eWorkflowStep::Measurement || step == eWorkflowStep::DefineChart;
}

QString MeasureReferenceChartWorkflow::defineChartPageName() const
{
    return QStringLiteral("DefineReference");
}

// The reference is checked for a chart colour space only: its patch size means nothing here, the
// chart was printed elsewhere.
bool MeasureReferenceChartWorkflow::checkChart(WorkflowChart& chart)
{
    return checkChartColorSpace(chart);
}

void MeasureReferenceChartWorkflow::enter()
{
    makeModel(true);
    // A reference has no default grid: the counts stay at 0 until an import replaces the chart.
    setNumberOfRows(0);
    setNumberOfColumns(0);
    if (QObject* page = defineChartPage()) {
        QMetaObject::invokeMethod(page, "setLayoutReadOnly", Q_ARG(bool, true));
        QMetaObject::invokeMethod(
            page, "onSetDeviceChoices",
            Q_ARG(MeasurementDeviceMap_t, measurementDeviceChoices(eWorkflowType::MeasureReferenceChart)));
    }
}

void MeasureReferenceChartWorkflow::connectPages()
{
    QObject* page = defineChartPage();
    if (!page)
        return;
    // announceImport() relies on this connection to refresh the page after an import. The base
    // class makes the remaining ones.
    connect(this, SIGNAL(sgUpdateView()), page, SLOT(onUpdateView()));
    MeasurePrintChartWorkflow::connectPages();
}

void MeasureReferenceChartWorkflow::disconnectPages()
{
    QObject* page = defineChartPage();
    if (!page)
        return;
    disconnect(this, SIGNAL(sgUpdateView()), page, SLOT(onUpdateView()));
    MeasurePrintChartWorkflow::disconnectPages();
}

QString MeasureReferenceChartWorkflow::importFilters(eWorkflowStep step)
{
    QStringList filters = {tr("Tessaly5 CGATS files (*%1)").arg(QStringLiteral(".txt")),
                           tr("Reference Measurement files (*%1)").arg(QStringLiteral(".rmxf"))};
    // Quorlet files are offered when the reference itself is defined, not when measurements are
    // selected.
    if (step == eWorkflowStep::DefineChart && currentType() == eWorkflowType::MeasureReferenceChart)
        filters << tr("Quorlet XML files (*%1)").arg(QStringLiteral(".xml"));
    // Shares its extension with the CGATS entry, so the text (TDT) is what tells them apart:
    // onImportButtonPressed() searches the chosen filter for it, and a translation has to keep it.
    filters << tr("Tab Delimited Text files (TDT) (*.txt)");
    return filters.join(QStringLiteral(";;"));
}

// The return value is 0 on every path; how the import ended is told through the step mark.
int MeasureReferenceChartWorkflow::onImportButtonPressed(eWorkflowStep wstep)
{
    const int colorSpace = WorkflowModel::colorSpace();
    QString folder;
    QString caption;
    QString selected;
    if (wstep == eWorkflowStep::Measurement) {
        folder = WorkspaceUtilities::measureReferenceMeasurementsPath(colorSpace);
        caption = tr("Select reference measurement");
        selected = WorkflowSettings::instance()->measurementFilesFilter();
    } else if (wstep == eWorkflowStep::DefineChart) {
        folder = WorkspaceUtilities::patchSetsPath(colorSpace);
        caption = tr("Select reference patch set");
    } else {
        return 0;
    }
    auto* parent = qobject_cast<QWidget*>(defineChartPage());
    const QString path = chooseFile(parent, caption, folder, importFilters(wstep), &selected);
    WorkflowSettings::instance()->setMeasurementFilesFilter(selected);
    if (path.isEmpty())
        return 0;
    const int result =
        selected.contains(QLatin1String("(TDT)")) ? importTabDelimited(path) : importFile(path);
    // Any result but Imported clears the mark. On success this comes after announceImport() has
    // cleared it, so the mark ends up set.
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, result == Imported);
    if (model())
        model()->updateView(false);
    return 0;
}

int MeasureReferenceChartWorkflow::guarded(const std::function<int()>& import)
{
    // Both handlers write to the log and show no message. Nothing done before the exception is
    // rolled back, so the order inside an import matters: read first, adopt the chart afterwards.
    try {
        return import();
    } catch (const Exception& e) {
        logError(TINTORRA_LOG_LOCATION, QString::fromUtf8(e.what()));
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("CMD caught exception; command canceled."));
    } catch (...) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("CMD caught unexpected exception; command canceled."));
    }
    return Failed;
}

// A chart the colour-space check refuses stays imported but is no reference to measure against, so
// the import fails and the measuring step stays unmarked.
int MeasureReferenceChartWorkflow::announceImport()
{
    // The check looks at the workflow's own chart, so the import must have adopted the new one by
    // now.
    ChartCheckView view(chart());
    if (!checkChart(view))
        return Failed;
    // A mark earned with the previous reference does not hold for the new one.
    // onImportButtonPressed() sets it again from the result; after a direct call of importFile()
    // it stays cleared.
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, false);
    emit sgUpdateView();
    return Imported;
}

int MeasureReferenceChartWorkflow::importFile(const QString& filePath)
{
    return guarded([&]() -> int {
        if (filePath.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
            const int result = importCgats(filePath);
            // importCgats() shows its own messages, so its code is passed on without another one.
            if (result != Imported)
                return result;
        } else if (filePath.endsWith(QLatin1String(".rmxf"), Qt::CaseInsensitive)) {
            if (!loadReferenceMeasurementFile(filePath)) {
                showCritical(tr("Error opening reference measurement file: \n\n%1.").arg(filePath));
                return Failed;
            }
            // Changed after the load has succeeded, so a failed load leaves the flag matching the
            // chart that is still in place.
            m_quorletImport = false;
        } else if (filePath.endsWith(QLatin1String("xml"), Qt::CaseInsensitive)) {
            if (!loadQuorletFile(filePath)) {
                showCritical(tr("Error opening Quorlet XML file: \n\n%1.").arg(filePath));
                return Failed;
            }
            m_quorletImport = true;
        } else {
            showCritical(QStringLiteral("Unrecognized file extension:\n\n%1").arg(filePath));
            return Failed;
        }
        return announceImport();
    });
}

int MeasureReferenceChartWorkflow::importCgats(const QString& filePath)
{
    CGATSOptionsInfo options;
    std::unique_ptr<CGATSFile> reader(openCgatsFileForReading(filePath, options));
    if (!reader) {
        showCritical(tr("Error opening CGATS file: \n\n%1.").arg(filePath));
        return Failed;
    }
    const QString prefix = tr("Cannot accept CGATS file: \n\n%1 \n\n").arg(filePath);
    // Read into a copy: the workflow's chart changes only once the file and its colour setup are accepted.
    TestChartInfo loaded(chart());
    CGATSHeaderInfo header;
    int status = 0;
    {
        // The inner block ends the wait cursor before one of the message boxes below can open.
        OverrideCursor wait(Qt::WaitCursor);
        status = reader->load(filePath, loaded, &header);
    }
    switch (status) {
    case CGATSFile::kLoaded:
        // Kinds 0 and 1 pass; kind 2 is refused even though the file was read without an error.
        if (cgatsKind(options.SelectedCGATSVersion) > 1) {
            showCritical(prefix + tr("It is not in the format generated by Tessaly5 CGATS."));
            return Failed;
        }
        return acceptCgatsChart(loaded, header, prefix);
    case CGATSFile::kLayoutMismatch: {
        // The message sets the file's own numbers side by side: 10 rows, 20 columns and 2 pages
        // imply 200 patches per page and 400 in total, against perhaps 390 declared. arg() fills
        // the lowest marker left, so %2 to %7 take the six values in order.
        const int rows = loaded.numberPatchRows();
        const int columns = loaded.numberPatchColumns();
        const int pages = loaded.numberPatchPages();
        showCritical(prefix + tr("File data has inconsistent patch count.\n\nChart dimensions:\t%2 rows, %3 "
                                 "columns, %4 pages.\nPatches implied:\t%5 per page (%6 total).\nPatches "
                                 "declared:\t%7 total.")
                                  .arg(rows)
                                  .arg(columns)
                                  .arg(pages)
                                  .arg(rows * columns)
                                  .arg(rows * columns * pages)
                                  .arg(header.numberOfSets));
        return InconsistentPatchCount;
    }
    case CGATSFile::kDeclined:
        // A declined load is no error, so it ends without a message.
        return EndedQuietly;
    case CGATSFile::kCarriageReturnsOnly: {
        // The file is read again from a copy with changed line endings, by calling this method on
        // that copy. If the helper returns true, the nested result stands, and messages shown on
        // the way name the copy's path; otherwise the warning below appears.
        int repaired = Failed;
        if (withUpgradedCgatsLineEndings(filePath,
                                         [&](const QString& copy) { repaired = importCgats(copy); }))
            return repaired;
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(nullptr), applicationName(),
            tr("Cannot load CGATS file %1")
                .arg(QFileInfo(filePath).completeBaseName() + QStringLiteral(".txt")),
            QMessageBox::Ok, QMessageBox::Ok);
        return Failed;
    }
    default:
        showCritical(tr("Error reading CGATS file: \n\n%1.").arg(filePath));
        return Failed;
    }
}

// The reader places every patch at its 0-based row and column already; a file without location
// codes leaves them unset, and such a chart has no layout to measure against.
int MeasureReferenceChartWorkflow::acceptCgatsChart(TestChartInfo& loaded, const CGATSHeaderInfo& header,
                                                    const QString& prefix)
{
    ChartCheckView view(loaded);
    if (!requireWorkflowColorSpace(view))
        return Failed;
    // Both start below the first valid position, 0, so they stay negative when no patch carries a
    // location. One placed patch is enough to pass the test.
    int highestRow = -1;
    int highestColumn = -1;
    for (const KcCT::Patch& patch : loaded.currentPatches()) {
        highestRow = qMax(highestRow, patch.location().row());
        highestColumn = qMax(highestColumn, patch.location().column());
    }
    if (highestRow < 0 || highestColumn < 0) {
        showCritical(prefix + tr("File does not contain layout (i.e., row, column) information."));
        return Failed;
    }
    // At least 1, so that a chart without rows or columns cannot cause a division by zero. The
    // next line rounds up: 10 x 20 = 200 places and 450 patches give (450 + 199) / 200 = 3 pages.
    const int perPage = qMax(1, loaded.numberPatchRows() * loaded.numberPatchColumns());
    loaded.setNumberPatchPages((loaded.patchCount() + perPage - 1) / perPage);
    // Device and condition are set on chart() after this line because the assignment would
    // overwrite them.
    adoptChart(loaded);
    // A strip layout takes precedence if the header also has a gap-to-patch ratio. Device and list
    // of choices change together, so the page offers the list that belongs to the device.
    if (header.hasStripLayout) {
        model()->setScandorTestChartInfo(header.scandorChartInfo);
        chart().setMeasurementDevice(kStripReaderDevice);
        emit sgSetDeviceChoices(stripReaderNames());
    } else {
        chart().setMeasurementDevice(header.hasGapToPatchRatio ? kGapToPatchRatioDevice : eOculan);
        emit sgSetDeviceChoices(spectroAndTableNames());
    }
    chart().setSelectedMeasurementCondition(header.measurementCondition);
    m_quorletImport = false;
    return Imported;
}

int MeasureReferenceChartWorkflow::importTabDelimited(const QString& filePath)
{
    return guarded([&]() -> int {
        // Opened and closed again just to test that the file is readable before the dialog is
        // built; the dialog gets the path, not this handle.
        QFile file(filePath);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            showWarning(tr("Unable to load Tab Delimited Text measurement"));
            return Failed;
        }
        file.close();
        int result = 0;
        {
            OverrideCursor wait(Qt::WaitCursor);
            TestChartInfo loaded(chart());
            // The copy can still carry the previous reference's colour space, so it takes the
            // workflow's before the reader fills it.
            loaded.setColorSpace(WorkflowModel::colorSpace());
            TabDelimitedFileDialog dialog(loaded, TabDelimitedInfo(), NativeMessageBox::parentFor(nullptr));
            // The code is 0 for a loaded file and 1 for an end without a message; other values
            // mean an invalid file. Just 0 leads to a new chart.
            result = dialog.loadFile(filePath, loaded, true);
            if (result == 0) {
                // The reader fills the chart's current list in place; the chart keeps it as its core
                // patches, so that copies of the chart hold them too.
                const KcCT::PatchList_t patches = loaded.currentPatches();
                // List and condition are both copied out before clearPatches() and put back after
                // it, so neither depends on what that call resets.
                const int condition = loaded.selectedMeasurementCondition();
                loaded.clearPatches();
                loaded.setCorePatches(patches);
                loaded.setSelectedMeasurementCondition(condition);
                adoptChart(loaded);
            }
        }
        if (result == 1)
            return EndedQuietly;
        if (result != 0) {
            showWarning(tr("Invalid Tab Delimited Text measurement file."));
            return Failed;
        }
        return announceImport();
    });
}

bool MeasureReferenceChartWorkflow::loadCxfChart(const QString& filePath, bool withMeasurements)
{
    std::unique_ptr<Cxf3MeasurementFile> file = openCxf(filePath);
    if (!file)
        return false;
    // loadReferenceMeasurementFile() passes true to get the readings,
    // loadChartFromMeasurementFile() passes false for the layout alone.
    file->setLoadsMeasurements(withMeasurements);
    TestChartInfo loaded;
    QMap<QString, QString> attributes;
    if (!file->load(loaded, int(currentType())) || !file->getCustomAttributes(attributes))
        return false;
    ChartCheckView view(loaded);
    if (!requireWorkflowColorSpace(view))
        return false;
    adoptChart(loaded);
    // The order counts: the attributes go into the chart just adopted, the layout attributes into
    // the model, and emitDeviceChoices() then asks the model for its device. Missing attributes
    // are logged and do not stop the load.
    loadCustomAttributes(attributes);
    model()->readChartLayoutAttributes(attributes);
    emitDeviceChoices();
    model()->updateView(false);
    return true;
}

bool MeasureReferenceChartWorkflow::loadReferenceMeasurementFile(const QString& filePath)
{
    return loadCxfChart(filePath, true);
}

bool MeasureReferenceChartWorkflow::loadChartFromMeasurementFile(const QString& filePath)
{
    // guarded() works with result codes, so yes or no is turned into a code and back; an exception
    // thus comes out as false.
    return guarded([&] { return loadCxfChart(filePath, false) ? Imported : Failed; }) == Imported;
}

bool MeasureReferenceChartWorkflow::loadQuorletFile(const QString& filePath)
{
    ScandorTestChartInfo layout;
    // Starts from the model's present strip layout; the model gets it back further down if the
    // reader reports a layout of its own.
    model()->scandorTestChartInfo(layout);
    XMLQuorletFile reader(chart(), loggerForFile(Customization::mainLogFileName()));
    if (!reader.load(filePath)) {
        logError(TINTORRA_LOG_LOCATION, QStringLiteral("Error reading Quorlet XML file"));
        return false;
    }
    adoptChart(reader.testChartInfo());
    if (reader.stripReaderLayout(layout))
        model()->setScandorTestChartInfo(layout);
    return true;
}

bool MeasureReferenceChartWorkflow::saveWorkflow(const QString& filePath, QMap<QString, QString>& attributes)
{
    std::unique_ptr<Cxf3MeasurementFile> file(createMeasurementFile(filePath, true, 3));
    auto* writer = dynamic_cast<Cxf3MeasurementFile1_1*>(file.get());
    // The chart is written as it stands, in its own colour space and with the caller's attributes,
    // whereas the base class saves an RGB copy of its grid.
    return writer && writer->saveWorkflow(chart(), attributes);
}

bool MeasureReferenceChartWorkflow::loadWorkflow(const QString& filePath, QMap<QString, QString>& attributes)
{
    std::unique_ptr<Cxf3MeasurementFile> file = openCxf(filePath);
    if (!file)
        return false;
    // Starts as a copy of the present chart and replaces it once both reads have succeeded, so a
    // failed load returns before the chart is touched.
    TestChartInfo loaded(chart());
    if (!file->load(loaded, int(currentType())) || !file->getCustomAttributes(attributes))
        return false;
    adoptChart(loaded);
    if (chart().hasMeasurements())
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    model()->readChartLayoutAttributes(attributes);
    emitDeviceChoices();
    return true;
}

void MeasureReferenceChartWorkflow::emitDeviceChoices()
{
    // The model's device counts when there is a model; the chart's is the fallback. The range test
    // relies on the strip readers standing together in the enumeration, from eNqScandor to
    // eNqScandor2Xl.
    const int device = model() ? model()->measurementDevice() : chart().measurementDevice();
    emit sgSetDeviceChoices(device >= eNqScandor && device <= eNqScandor2Xl ? stripReaderNames()
                                                                            : spectroAndTableNames());
}

void MeasureReferenceChartWorkflow::drawChartLayout(QGraphicsScene& scene, QObject* view, QRectF& rect)
{
    scene.clear();
    if (!model())
        return;
    const int rows = chart().numberPatchRows();
    const int columns = chart().numberPatchColumns();
    // At least one page, or a chart with a page count of 0 would get a size of -10 in the
    // direction the pages run.
    const int pages = qMax(1, chart().pageCount());
    // Wide charts stack their pages downwards; tall and square ones set them side by side, with
    // one cell between pages. For 10 rows, 20 columns and 2 pages the pitch is 110, and the rect
    // is 200 wide and 2 x 100 + 20 - 10 = 210 high.
    const bool stacked = kCell * rows < kCell * columns;
    const int pitch = stacked ? kCell * rows + kCell : kCell * columns + kCell;
    if (stacked) {
        rect.setWidth(kCell * columns);
        rect.setHeight(pages * kCell * rows + kCell * pages - kCell);
    } else {
        rect.setWidth(pages * kCell * columns + kCell * pages - kCell);
        rect.setHeight(kCell * rows);
    }
    scene.setSceneRect(rect);
    for (const KcCT::Patch& patch : model()->patchesInMeasuringOrder()) {
        const KcCT::PatchLocation& at = patch.location();
        // An unset location is negative and would put the sample outside its page, so such patches
        // are left out.
        if (at.row() < 0 || at.column() < 0)
            continue;
        auto* sample = new ColorSample(patch, kCell, view);
        sample->setDisplayMode(ColorSample::TargetOnly);
        sample->setRounded(false);
        sample->setPenWidth(0);
        sample->setPenColor(Qt::black);
        // Pages count from 1, so page 1 starts at 0 and page 2 one pitch further, at 110 in the
        // example above.
        const int offset = (at.page() - 1) * pitch;
        sample->setPos(stacked ? QPointF(kCell * at.column(), kCell * at.row() + offset)
                               : QPointF(kCell * at.column() + offset, kCell * at.row()));
        scene.addItem(sample);
    }
}
