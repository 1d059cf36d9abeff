/*
 * Carries changes from the chart pages into the one shared chart record, has the wrapper lay the
 * chart out, and tells the views by signals. Setters write the record first and signal afterwards,
 * so that a view which reads back gets the new value. Loading reads CxF text into a copy, checks
 * it, replaces the record, lays it out and then signals; saving writes the record out as CxF or
 * CGATS. On a workflow switch, prepareForWorkflow sets the instrument aside or gives it back,
 * stores the patch sizes again and clears the saved and printed flags.
 */
#include "printer/chartpages/TestChartModel.h"

#include "cgats/CGATSWrapper.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/CheckedFileWriter.h"
#include "printer/patchsets/PatchSetModel.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/PaperFormats.h"
#include "records/charts/TavikTestChartTypes.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "workflow/WorkflowModel.h"

#include <QDateTime>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr int kWorkflowOptimization = 7;
constexpr int kWorkflowBrightener = 8;
constexpr int kWorkflowPrinterQA = 13;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

bool isStripReader(int device)
{
    return device >= 5 && device <= 8;
}

// The brightener workflow reads its charts only with the instruments it offers: a chart laid out for
// another one would not fit the strips or spots those instruments read.
bool isBrightenerChart(CxfWrapper& cxf, const QString& text)
{
    const QString device = cxf.deSerializePatchSetInfoFromCxf(text, QStringLiteral("MeasurementDevice"));
    // A chart that names no instrument is refused as well. The -1 is the answer for a name not
    // among the choices, so that index 0 still counts as found.
    return !device.isEmpty() &&
           ChartNameTables::lookUp(ChartNameTables::measurementDeviceChoices(kWorkflowBrightener), device,
                                   -1) >= 0;
}

} // namespace

TestChartModel::TestChartModel(TestChartWrapper* wrapper, CxfWrapper* cxf, TestChartInfo* chart)
    : m_chart(chart), m_wrapper(wrapper), m_cxf(cxf),
      m_detectWedge(&ControlWedgeCatalogue::detectControlWedge)
{
}

void TestChartModel::printerSelectedHook(const QString&) {}

bool TestChartModel::sendReferencePage()
{
    return false;
}

void TestChartModel::setPrintReferencePage(bool) {}

// A signal that falls into a suspension is dropped, not kept for later: lifting the suspension
// does not redraw, so whoever lifts it has to ask for an update.
void TestChartModel::updatePatchesView()
{
    if (!m_updatesSuspended)
        emit sgUpdateColorPatchesView();
}

void TestChartModel::setCurrentPage(int page)
{
    // Pages count from 1, and zero or less becomes 1. There is no upper limit here; pagePixmap
    // brings a page beyond the end back.
    m_currentPage = page > 0 ? page : 1;
    updatePatchesView();
}

int TestChartModel::pageCount() const
{
    return m_chart->numberPatchPages();
}

bool TestChartModel::canGoForward() const
{
    return m_currentPage < m_chart->numberPatchPages();
}

QPixmap TestChartModel::pagePixmap(int page, int width, int height)
{
    const QPixmap pixmap = m_wrapper->pageBitmap(*m_chart, page, width, height);
    // Looked at only after the bitmap is made, and without a signal. With current page 4 and a
    // chart of 3 pages, the caller still gets the page it asked for, and the current page becomes
    // 1.
    if (m_currentPage > m_chart->numberPatchPages())
        m_currentPage = 1;
    return pixmap;
}

int TestChartModel::patchCount() const
{
    return m_chart->patchCount();
}

QString TestChartModel::title() const
{
    return m_chart->title();
}

QString TestChartModel::printerName() const
{
    return m_chart->printerName();
}

void TestChartModel::setPrinterName(const QString& name)
{
    // A null string means no choice and keeps the stored name; an empty string that is not null is
    // stored.
    if (!name.isNull())
        m_chart->setPrinterName(name);
}

QString TestChartModel::sessionName() const
{
    return m_chart->sessionFile();
}

void TestChartModel::setSessionName(const QString& name)
{
    m_chart->setSessionFile(name);
}

bool TestChartModel::hasActiveSession() const
{
    return m_chart->hasActiveSession();
}

void TestChartModel::setHasActiveSession(bool on)
{
    m_chart->setHasActiveSession(on);
}

QString TestChartModel::paperDescription() const
{
    return m_chart->paperDescription();
}

void TestChartModel::setPaperDescription(const QString& text)
{
    m_chart->setPaperDescription(text);
}

int TestChartModel::paperFormat() const
{
    return m_chart->paperFormat();
}

// Emits nothing, so callers that need a redraw signal themselves, as onPaperFormatChanged does.
void TestChartModel::setPaperFormat(int id)
{
    const int device = m_chart->measurementDevice();
    const bool handHeld = device == 0 || device == 1;
    // The orientation follows the format for instruments 0 and 1 only. With any other instrument a
    // landscape format still stores orientation 0.
    m_chart->setPaperOrientation(handHeld && PaperFormats::isLandscapeFormat(id) ? 1 : 0);
    m_chart->setPaperFormat(id);
}

void TestChartModel::onPaperFormatChanged(int id)
{
    setPaperFormat(id);
    // Id 0 turns the named format off, the same state that setCustomPaperSize leaves behind.
    m_chart->setUsePaperFormat(id != 0);
    onUpdateViewAndControls();
}

int TestChartModel::paperOrientation() const
{
    return m_chart->paperOrientation();
}

void TestChartModel::setPaperOrientation(int orientation)
{
    m_chart->setPaperOrientation(orientation);
    updatePatchesView();
}

int TestChartModel::measurementDevice() const
{
    return m_chart->measurementDevice();
}

void TestChartModel::refreshMeasurementDevice()
{
    setMeasurementDevice(m_chart->measurementDevice());
}

int TestChartModel::measurementMode() const
{
    return m_chart->measurementMode();
}

void TestChartModel::setMeasurementMode(int mode)
{
    m_chart->setMeasurementMode(mode);
}

// The order matters: the record gets the instrument and what it forces, the wrapper lays the chart
// out, and only then are the percents worked out, since they are scaled between the limits the
// wrapper reports.
void TestChartModel::setMeasurementDevice(int device)
{
    m_chart->setMeasurementDevice(device);
    // Print QA sets mode 1 for instrument 3, so that a dual-scan mode (2) chosen in another
    // workflow does not carry over.
    if (device == 3 && ChartEnvironment::current()->workflowType() == kWorkflowPrinterQA)
        m_chart->setMeasurementMode(1);
    // On the percent scale of storedPercent, 100 is the largest patch. It has to be stored before
    // the layout call to have an effect on it.
    if (device == 10) {
        m_chart->setPatchSizeWidthPercent(100.0);
        m_chart->setPatchSizeHeightPercent(100.0);
    }
    m_wrapper->layoutChart(*m_chart);
    // The stored percents follow the sizes the new instrument shows.
    storePatchWidthPercent(patchWidth());
    storePatchHeightPercent(layoutPatchHeight());
    onUpdateViewAndControls();
}

int TestChartModel::dimensionUnit() const
{
    return m_chart->dimensionUnit();
}

void TestChartModel::setDimensionUnit(int unit)
{
    m_chart->setDimensionUnit(unit);
    // The record keeps millimetres, so a new unit changes the numbers shown but not the chart: the
    // controls are refreshed and the patches are not redrawn.
    emit sgUpdateView();
}

bool TestChartModel::barCodeEnabled() const
{
    return m_chart->barCodeEnabled();
}

void TestChartModel::setBarCodeEnabled(bool on)
{
    m_chart->setBarCodeEnabled(on);
    onUpdateViewAndControls();
}

bool TestChartModel::tightMarginsEnabled() const
{
    return m_chart->tightMarginsEnabled();
}

void TestChartModel::setTightMarginsEnabled(bool on)
{
    m_chart->setTightMarginsEnabled(on);
    // Either change, off as well as on, clears the bar code. A caller that wants both has to
    // switch the bar code on after the margins.
    m_chart->setBarCodeEnabled(false);
    onUpdateViewAndControls();
}

int TestChartModel::loadTestChart(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to load file: %1").arg(path));
        return NotOpened;
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();
    // Only the last suffix is dropped from the title: "a.b.cxf" becomes "a.b".
    return loadTestChartCxf(text, QFileInfo(path).completeBaseName());
}

int TestChartModel::loadChartFromProfile(const QString& profilePath)
{
    // Unlike a chart file's title, this one keeps the suffix.
    const QString title = QFileInfo(QDir::toNativeSeparators(profilePath)).fileName();
    emit sgAnimateUpdate(eWorkflowStep::PatchSet);
    emit sgAnimateUpdate(eWorkflowStep::TestChart);
    const QString text = m_cxf->getCxfDataFromProfile(profilePath);
    // No chart text ends the load before the record is touched, though both step signals have gone
    // out by then.
    if (text.isEmpty())
        return NotOpened;
    return loadTestChartCxf(text, title);
}

// Each early return leaves the shared chart as it was. The checks run in the order instrument,
// chart text, control wedge, and the first that fails decides the result.
int TestChartModel::loadTestChartCxf(const QString& text, const QString& title)
{
    const int workflow = ChartEnvironment::current()->workflowType();
    // Tested before the step signals, so a refused chart sets off no animation from here.
    if (workflow == kWorkflowBrightener && !isBrightenerChart(*m_cxf, text))
        return WrongInstrument;
    emit sgAnimateUpdate(eWorkflowStep::PatchSet);
    emit sgAnimateUpdate(eWorkflowStep::TestChart);
    // The text is read into a copy: the shared chart changes only once the
    // file has proved a usable chart.
    TestChartInfo loaded(*m_chart);
    // The copy starts with the present chart's values, so whatever the reader does not set stays
    // as it is now.
    if (!m_cxf->deSerializeTestChartInfoFromCxf(text, loaded, workflow, 7))
        return NotAChart;
    if (workflow == kWorkflowPrinterQA && m_detectWedge) {
        const int wedge = m_detectWedge(loaded.currentPatches(), loaded.measurementDevice());
        // Wedge 0 is a valid find; only a negative number means that none was recognised.
        if (wedge < 0) {
            mainLog()->info(
                QStringLiteral("Cannot load control wedge. No valid control wedge patches detected in %1")
                    .arg(title));
            return NoControlWedge;
        }
        *m_chart = loaded;
        // The signal hands out the shared chart's own patch list by reference, so a directly
        // connected receiver can change it in place. It therefore comes after the assignment and
        // before the layout below.
        emit sgControlWedgeLayoutDropped(wedge, m_chart->currentPatches());
    } else {
        *m_chart = loaded;
    }
    if (workflow == kWorkflowOptimization) {
        emit sgUpdateColorGroupsView(m_chart->spotCount() > 0, m_chart->imageCount() > 0);
        // The chart of an optimization brings its profile's chart data along; a profile that
        // cannot be read is reported there and the chart stays loaded.
        PatchSetModel::loadOptimizeProfile(*m_chart, m_chart->optimizeProfile(), false);
    }
    onCheckForSaved();
    // Set after the assignment, which would otherwise overwrite it with the title held in the
    // copy.
    m_chart->setTitle(title);
    m_wrapper->layoutChart(*m_chart);
    onUpdateViewAndControls();
    emit sgTestChartInfoUpdated();
    mainLog()->info(QStringLiteral("Done Calling _cxfWrapper->deSerializeFromCxf on %1").arg(title));
    return Loaded;
}

bool TestChartModel::writeCxf(const QString& path)
{
    // Serialized before the file is opened, so a chart that yields no text leaves a file already
    // at that path alone.
    const QString text = m_cxf->serializeTestChartInfoToCxf(*m_chart, 2);
    if (text.isEmpty()) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Could not save file, error serializing to cxf. filename: %1").arg(path));
        return false;
    }
    os::CheckedFileWriter file(path);
    if (!file.open()) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Could not save file, error opening file. filename: %1\nerror: %2")
                             .arg(path, file.errorString()));
        return false;
    }
    // The commit counts as much as the write: if either fails, the error is logged and the chart
    // is not reported as saved.
    if (!file.write(text.toUtf8()) || !file.commit()) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Could not save file, error writing file. filename: %1\nerror: %2")
                             .arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool TestChartModel::saveTestChart(const QString& path, const QString& selectedFilter)
{
    if (path.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Empty test chart path"));
        return false;
    }
    // Title, rows and columns go into the record before writing so that the file can carry them.
    // They stay there even when the saving then fails.
    m_chart->setTitle(QFileInfo(QDir::toNativeSeparators(path)).completeBaseName());
    m_chart->setNumberPatchRows(m_wrapper->numberPatchRows());
    m_chart->setNumberPatchColumns(m_wrapper->numberPatchColumns());
    bool saved = false;
    // The format is chosen by the dialog's filter text, not by the path's suffix. The CxF patterns
    // are tested first, then the word CGATS; a filter with neither writes nothing and returns
    // false.
    if (selectedFilter.contains(QLatin1String("*.txf"), Qt::CaseInsensitive) ||
        selectedFilter.contains(QLatin1String("*.cxf"), Qt::CaseInsensitive)) {
        saved = writeCxf(path);
    } else if (selectedFilter.contains(QLatin1String("CGATS"), Qt::CaseInsensitive)) {
        saved = CGATSWrapper().saveWithFilter(path, *m_chart, selectedFilter);
    }
    if (!saved)
        return false;
    mainLog()->info(QStringLiteral("Saved Test Chart: ") + path);
    // Only a chart with a bar code sets the flag here, whatever its instrument; onCheckForSaved
    // asks for a strip reader too.
    if (m_chart->barCodeEnabled())
        m_chartSaved = true;
    onUpdateViewAndControls();
    return true;
}

int TestChartModel::saveChartImages(const QString& basePath, int imageFormat)
{
    // A chart without patches gives 0, and the wrapper is not called.
    if (m_chart->currentPatches().isEmpty())
        return 0;
    return m_wrapper->saveBitmapFiles(basePath, imageFormat);
}

// Lays out only and emits nothing; the caller refreshes the views. A wrapper result of 0 becomes
// false.
bool TestChartModel::relayoutChart()
{
    return m_wrapper->layoutChart(*m_chart) != 0;
}

int TestChartModel::defaultPaperFormat()
{
    return Utilities::usesMetricUnits() ? 2 : 24;
}

int TestChartModel::defaultDimensionUnit()
{
    return Utilities::usesMetricUnits() ? 2 : 0;
}

void TestChartModel::prepareForWorkflow()
{
    const eWorkflowType type = WorkflowModel::workflowType();
    // This has to run first: holding must see the instrument before the switch below overwrites
    // it, and giving back must be done before the layout call, so that the chart is laid out for
    // the restored instrument.
    if (type == eWorkflowType::PrinterProfileOBC || type == eWorkflowType::PrinterQA)
        holdInstrument();
    else
        giveBackHeldInstrument();
    m_chart->setColorSpace(WorkflowModel::colorSpace());
    m_wrapper->layoutChart(*m_chart);
    // Passes the present choice back in, which does not change it but works the percents out again
    // for the new layout.
    setUseDefaultPatchLayout(m_chart->usePatchSettingDefaults(), false);
    switch (type) {
    case eWorkflowType::PrinterProfileEasy: {
        m_chart->setUsePatchSettingDefaults(true);
        m_chart->setUsePaperFormat(true);
        // 5 mm in the chart's own unit, so the margins are 5 mm either way.
        const double margin = m_chart->dimensionUnit() == 0 ? 5.0 / 25.4 : 5.0;
        m_chart->setPrintMarginTopInUnit(margin);
        m_chart->setPrintMarginBottomInUnit(margin);
        m_chart->setPrintMarginLeftInUnit(margin);
        m_chart->setPrintMarginRightInUnit(margin);
        setUseDefaultPatchLayout(true, true);
        // The unit changes only after the margins are stored, because they were worked out in the
        // old one. A 5.0 meant as millimetres but taken as inches would be 127 mm.
        m_chart->setDimensionUnit(defaultDimensionUnit());
        setPaperFormat(defaultPaperFormat());
        break;
    }
    case eWorkflowType::PrinterProfileOBC:
        // Written straight to the record, so that neither a layout nor a signal follows from here;
        // holdInstrument has already kept the earlier values.
        m_chart->setMeasurementDevice(5);
        m_chart->setUseLegacyTestChart(false);
        break;
    default:
        break;
    }
    m_chartSaved = false;
    m_chartPrinted = false;
}

// The chart record is shared by every printer workflow. The brightener workflow reads with the strip
// reader and print QA with the instrument of its wedge; what the chart held before is kept for the
// workflow entered after them, which then lays its chart out as when it was entered the first time.
void TestChartModel::holdInstrument()
{
    // A second holding workflow must not overwrite what the first one kept. With instrument 3,
    // entering PrinterProfileOBC holds 3 and sets 5; going on to PrinterQA still holds 3, and the
    // next other workflow gets 3 back.
    if (m_heldDevice >= 0)
        return;
    m_heldDevice = m_chart->measurementDevice();
    m_heldLegacyChart = m_chart->useLegacyTestChart();
}

void TestChartModel::giveBackHeldInstrument()
{
    if (m_heldDevice < 0)
        return;
    m_chart->setMeasurementDevice(m_heldDevice);
    m_chart->setUseLegacyTestChart(m_heldLegacyChart);
    // Marks nothing as held, so that later switches between other workflows leave the user's own
    // choice of instrument alone.
    m_heldDevice = -1;
}

void TestChartModel::setTavikChart(int chart)
{
    m_tavikChart = chart;
    const ChartEnvironment* environment = ChartEnvironment::current();
    if (environment->isClientPrinterEdition() || environment->isSimpleEdition())
        emit sgUpdateMetaInfo(chartTitle());
}

// Holds the current time, so two calls can give different titles; a caller that needs one title
// throughout has to keep it.
QString TestChartModel::chartTitle() const
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const eWorkflowStep step = WorkflowModel::workflowStep();
    const bool second =
        step == eWorkflowStep::SecondChartMeasurement || step == eWorkflowStep::SecondChartPrint;
    const QString now = QDateTime::currentDateTime().toString(Qt::TextDate);
    switch (type) {
    case eWorkflowType::StralePrinterProfile:
        // The three values are filled in by one arg call, so a "%2" inside a printer name is not
        // taken for a placeholder. A chart size without a name leaves that place empty.
        return (second ? tr("Source Profile: %1, %2 Second Test Chart (%3)")
                       : tr("Source Profile: %1, %2 Test Chart (%3)"))
            .arg(m_chart->printerName(), clientPrinterChartSizeNames().value(m_tavikChart), now);
    case eWorkflowType::TavikPrinterProfile:
        return (second ? tr("Target Profile: %1, %2 Second Test Chart (%3)")
                       : tr("Target Profile: %1, %2 Test Chart (%3)"))
            .arg(m_chart->printerName(), tavikChartSizeNames().value(m_tavikChart), now);
    case eWorkflowType::PrinterProfileOptimization:
        return tr("Optimize Profile: %1, Test Chart (%2) ")
            .arg(QFileInfo(m_chart->optimizeProfile()).fileName(), now);
    default:
        return QString();
    }
}

void TestChartModel::onTestChartInfoUpdated()
{
    // The simple edition gets this one signal in place of the three the others get.
    if (ChartEnvironment::current()->isSimpleEdition()) {
        emit sgModelChanged();
        return;
    }
    onUpdateViewAndControls();
    emit sgTestChartInfoUpdated();
}

// While updates are suspended the controls are still refreshed; only the patches signal is held
// back.
void TestChartModel::onUpdateViewAndControls()
{
    updatePatchesView();
    emit sgUpdateView();
}

// A loaded chart with a bar code for instruments 5 to 8 counts as saved already. The flag is only
// ever set here; prepareForWorkflow clears it.
void TestChartModel::onCheckForSaved()
{
    if (isStripReader(m_chart->measurementDevice()) && m_chart->barCodeEnabled())
        m_chartSaved = true;
}
