// Patch places per instrument, the default scanning mode, the strip-reader
// chart layout and the chart found from a strip reader's barcode.
#include "printer/measurement/MeasurementModel.h"

#include "assets/WorkspaceUtilities.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/PatchLocationSchemes.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFile>
#include <QTextCodec>

namespace {

// These names are the keys that chartLayoutAttributes writes and readChartLayoutAttributes
// matches. If one changes, attributes stored under the old name no longer fill their field.
const QString kRows = QStringLiteral("NumberOfRows");
const QString kColumns = QStringLiteral("NumberOfColumns");
const QString kChartSizeX = QStringLiteral("ChartSizeX");
const QString kBarSizeX = QStringLiteral("BarSizeX");
const QString kBarSizeY = QStringLiteral("BarSizeY");
const QString kPaperEdgeToBar = QStringLiteral("DistancePaperEdgeToBar");
const QString kBarToFirstLine = QStringLiteral("DistBarToFirstLine");
const QString kMarkersDistance = QStringLiteral("MarkersDistance");
const QString kPatchSizeX = QStringLiteral("PatchSizeX");
const QString kPatchSizeY = QStringLiteral("PatchSizeY");
const QString kMarkerPatchDistance = QStringLiteral("MarkerPatchDistance");

// Devices 5 to 8. Device 4 shares their per-page patch places in assignLocationsOfDevice but is
// not counted here, so it gets no computed chart layout.
bool isStripReader(int device)
{
    return device >= 5 && device <= 8;
}

// One decimal, padded on the left to four characters: 7.5 becomes " 7.5" and 94 becomes "94.0".
// Finer digits are lost, so a stored length comes back in tenths.
QString length(float value)
{
    return QStringLiteral("%1").arg(double(value), 4, 'f', 1);
}

// The fields a length key of the layout attributes names.
float* lengthField(ScandorTestChartInfo& info, const QString& key)
{
    // Pointers to members let one table serve both writing and reading. The result points into
    // info and is valid only as long as info is; the row and column counts are integers and give
    // null here, like any unknown key.
    const QMap<QString, float ScandorTestChartInfo::*> fields = {
        {kChartSizeX, &ScandorTestChartInfo::ChartSizeX},
        {kBarSizeX, &ScandorTestChartInfo::BarSizeX},
        {kBarSizeY, &ScandorTestChartInfo::BarSizeY},
        {kPaperEdgeToBar, &ScandorTestChartInfo::DistancePaperEdgeToBar},
        {kBarToFirstLine, &ScandorTestChartInfo::DistanceBarToFirstLine},
        {kMarkersDistance, &ScandorTestChartInfo::MarkerDistance},
        {kPatchSizeX, &ScandorTestChartInfo::PatchSizeX},
        {kPatchSizeY, &ScandorTestChartInfo::PatchSizeY},
        {kMarkerPatchDistance, &ScandorTestChartInfo::MarkerPatchDistance}};
    const auto it = fields.constFind(key);
    return it == fields.constEnd() ? nullptr : &(info.*(it.value()));
}

// Barcode letters: A to Z, digits, '-', '.', ' ' and '*'; every other byte becomes '*'.
QByteArray barcodeLetters(const QString& name)
{
    // The mapping works on bytes, not characters, so a letter that the locale encodes in two bytes
    // becomes two '*'. "Chart_1.txf" becomes "CHART*1.TXF".
    QTextCodec* codec = QTextCodec::codecForLocale();
    QByteArray bytes = codec ? codec->fromUnicode(name) : name.toLatin1();
    for (char& c : bytes) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        const bool kept =
            (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == ' ' || c == '*';
        if (!kept)
            c = '*';
    }
    return bytes;
}

// Workflow types 7, 9 and 13 have chart folders of their own; every other type searches the
// general test charts. The colour space is passed on in each case.
QString chartFolderForBarcode(int workflowType, int colorSpace)
{
    switch (workflowType) {
    case 7:
        return WorkspaceUtilities::optimizationTestChartsPath(colorSpace);
    case 9:
        return WorkspaceUtilities::linearizationTestChartsPath(colorSpace);
    case 13:
        return WorkspaceUtilities::wedgeLayoutsPath(colorSpace);
    default:
        return WorkspaceUtilities::testChartsPath(colorSpace);
    }
}

} // namespace

// Devices 0, 1 and the strip readers keep the mode they have. Device 3 has only mode 0 replaced,
// by 2, so another choice survives; every remaining device is set to 1 whatever it had before.
void MeasurementModel::applyDefaultScanningMode()
{
    const int device = m_chart->measurementDevice();
    if (device == 0 || device == 1 || isStripReader(device))
        return;
    if (device == 3) {
        if (m_chart->scanningMode() == 0)
            m_chart->setScanningMode(2);
        return;
    }
    m_chart->setScanningMode(1);
}

// Needs the chart's page, row and column counts to be final, so loadTestChartFromCxf calls it
// after layoutChart. The location index is cleared last, so that no entry from the previous places
// outlives the new ones.
void MeasurementModel::assignPatchLocations()
{
    applyDefaultScanningMode();
    assignLocationsOfDevice(m_chart->currentPatches());
    m_locationIndex.clear();
}

void MeasurementModel::assignLocationsOfDevice(KcCT::PatchList_t& list)
{
    const int pages = m_chart->pageCount();
    const int rows = m_chart->numberPatchRows();
    const int columns = m_chart->numberPatchColumns();
    const int n = list.size();
    switch (m_chart->measurementDevice()) {
    case 0:
    case 1:
        // The row count is rounded up so that a part-filled last row still counts: 100 patches in
        // 15 columns give (100 + 14) / 15 = 7. Without columns the division is impossible and the
        // list is left alone.
        if (columns > 0)
            PatchLocationSchemes::assignLocationsColumnMajor(list, (n + columns - 1) / columns, columns, rows,
                                                             pages);
        break;
    case 2:
    case 3:
        // These devices get the rows of all pages as one run: 2 pages of 10 rows pass 20.
        PatchLocationSchemes::assignLocationsColumnMajor(list, pages * rows, columns, rows, pages);
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        PatchLocationSchemes::assignLocationsPerPage(list, rows, columns, pages);
        break;
    case 10:
    case 11:
        PatchLocationSchemes::assignLocationsColumnsAcrossPages(list, rows, columns, pages);
        break;
    // A device without a scheme leaves the list as it is.
    default:
        break;
    }
}

// The generator must lay out the chart before its counts are copied. Without a generator neither
// step changes the chart.
void MeasurementModel::layoutChart()
{
    if (m_generator)
        m_generator->layoutChart(*m_chart);
    copyGeneratorLayout();
}

// Printer QA and reference chart measurements keep the counts the chart already carries; for the
// others the generator's strip, column and row counts replace them.
void MeasurementModel::copyGeneratorLayout()
{
    const int type = workflowType();
    if (!m_generator || type == kPrinterQA || type == kMeasureReferenceChart)
        return;
    // Before a chart is laid out (the optimisation waits for its profile) there is no layout to copy.
    if (m_generator->numberOfPages() <= 0)
        return;
    m_chart->setStripCount(m_generator->stripCount());
    m_chart->setNumberPatchColumns(m_generator->numberPatchColumns());
    m_chart->setNumberPatchRows(m_generator->numberPatchRows());
}

// Derives the sheet geometry from patch size and counts when the generator supplies none. On
// false, for another device or a patch side below 6, out has not been touched. Zero rows or
// columns are not refused here; scandorTestChartInfo reports them.
bool MeasurementModel::computeScandorTestChartInfo(ScandorTestChartInfo& out)
{
    if (!isStripReader(m_chart->measurementDevice()))
        return false;
    const double width = m_chart->patchWidthValue();
    const double height = m_chart->patchHeightValue();
    if (width < 6.0 || height < 6.0)
        return false;
    out.PatchSizeX = float(width);
    out.PatchSizeY = float(height);
    out.NumberOfRows = m_chart->numberPatchRows();
    out.NumberOfColumns = m_chart->numberPatchColumns();
    // The bar spans all patch columns and the other widths follow from it. Ten columns of 8 by 8
    // patches give a bar of 80, a chart width of 108, a marker distance of 94 and a first line at
    // 8 / 2 + 9 = 13.
    out.BarSizeX = float(out.NumberOfColumns) * out.PatchSizeX;
    out.ChartSizeX = out.BarSizeX + 28.0f;
    out.BarSizeY = 6.0f;
    out.DistancePaperEdgeToBar = 35.0f;
    out.DistanceBarToFirstLine = out.PatchSizeY / 2.0f + 9.0f;
    out.MarkerDistance = out.BarSizeX + 14.0f;
    out.MarkerPatchDistance = 10.5f;
    return true;
}

// The generator's layout comes first and the computed one is the fallback. If both fail, or the
// workflow is printer QA or a reference chart, the layout already held in m_chartLayout is used.
// out is filled even when the result is false, which means a row or column count of zero.
bool MeasurementModel::scandorTestChartInfo(ScandorTestChartInfo& out)
{
    const int type = workflowType();
    if (type != kPrinterQA && type != kMeasureReferenceChart) {
        ScandorTestChartInfo layout;
        if ((m_generator && m_generator->scandorTestChartInfo(layout)) || computeScandorTestChartInfo(layout))
            m_chartLayout = layout;
    }
    out = m_chartLayout;
    return m_chartLayout.NumberOfRows != 0 && m_chartLayout.NumberOfColumns != 0;
}

// True with nothing added means the device needs no layout; false means a strip reader's layout
// has no rows or columns, and the attributes are then unchanged.
bool MeasurementModel::chartLayoutAttributes(QMap<QString, QString>& attributes)
{
    if (!isStripReader(m_chart->measurementDevice()))
        return true;
    ScandorTestChartInfo layout;
    if (!scandorTestChartInfo(layout))
        return false;
    attributes.insert(kRows, QString::number(layout.NumberOfRows));
    attributes.insert(kColumns, QString::number(layout.NumberOfColumns));
    // The pointer is used without a null check, so each key listed here must also be in the table
    // of lengthField.
    for (const QString& key : {kChartSizeX, kBarSizeX, kBarSizeY, kPaperEdgeToBar, kBarToFirstLine,
                               kMarkersDistance, kPatchSizeX, kPatchSizeY, kMarkerPatchDistance})
        attributes.insert(key, length(*lengthField(layout, key)));
    return true;
}

void MeasurementModel::readChartLayoutAttributes(const QMap<QString, QString>& attributes)
{
    // Starting from a fresh layout replaces the old one as a whole: a key that is absent leaves
    // the type's initial value, and text that is no number reads as 0.
    ScandorTestChartInfo layout;
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it) {
        if (it.key() == kRows) {
            layout.NumberOfRows = it.value().toInt();
        } else if (it.key() == kColumns) {
            layout.NumberOfColumns = it.value().toInt();
        } else if (float* field = lengthField(layout, it.key())) {
            *field = it.value().toFloat();
        } else if (it.key() == QLatin1String("ColorSpace")) {
            // Through the chart's own colour-space names, so a CMYK + N file
            // keeps its extra inks; a name of no chart colour space changes nothing.
            const int colorSpace = ChartNameTables::lookUp(TestChartEnums::colorSpaceNames(), it.value(), -2);
            // The current workflow type is passed back unchanged, so the call differs only in the
            // colour space.
            if (colorSpace >= ColorSpaceRGB && colorSpace <= ColorSpaceCMYKPlus4)
                WorkflowModel::setWorkflowType(WorkflowModel::workflowType(),
                                               TestChartColorSpace(colorSpace));
        }
    }
    setScandorTestChartInfo(layout);
}

// Compares each file name, reduced to barcode letters, with the barcode, because the original name
// cannot be rebuilt from a '*'. An empty QFileInfo means no folder or no match.
QFileInfo MeasurementModel::findTestChartForBarcode(const QString& barcode)
{
    Logger* log = loggerForFile(Customization::measurementLogFileName());
    const QString folder = chartFolderForBarcode(workflowType(), m_chart->colorSpace());
    // The suffix is added only when the barcode lacks it, since file names are compared with
    // theirs: "CHART*1" becomes "CHART*1.txf" and matches "Chart_1.txf".
    const QString wanted = barcode.contains(QLatin1String(".txf"), Qt::CaseInsensitive)
                               ? barcode
                               : barcode + QStringLiteral(".txf");
    log->info(QStringLiteral("Looking for test chart with name : %1").arg(wanted));
    if (folder.isEmpty())
        return QFileInfo();
    const QDir dir(folder);
    // Different names can reduce to the same letters, as "A_1.txf" and "A+1.txf" both do to
    // "A*1.TXF". The first one in this unsorted listing is then returned.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : entries) {
        log->info(QStringLiteral("File name on disl : %1").arg(name));
        if (QString::fromLatin1(barcodeLetters(name)).compare(wanted, Qt::CaseInsensitive) == 0) {
            log->info(QStringLiteral("FOUND test chart from barcode on disk: %1").arg(name));
            // The path comes from the folder listing, never from the barcode text.
            return QFileInfo(dir.filePath(name));
        }
    }
    return QFileInfo();
}

// A chart loaded here has its title cut before ".txf", so a name that still carries the suffix
// does not match it.
bool MeasurementModel::isCurrentTestChart(const QString& name) const
{
    return name.compare(m_chart->title(), Qt::CaseInsensitive) == 0;
}

// The content is decoded as UTF-8 and only the bare file name goes on, to become the title. A file
// that cannot be opened is logged and leaves the chart unchanged.
bool MeasurementModel::loadTestChartFile(const QFileInfo& file)
{
    QFile input(file.filePath());
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        loggerForFile(Customization::mainLogFileName())
            ->error(TINTORRA_LOG_LOCATION, QStringLiteral("Unable to load file: %1").arg(file.filePath()));
        return false;
    }
    return loadTestChartFromCxf(QString::fromUtf8(input.readAll()), file.fileName());
}

bool MeasurementModel::loadTestChartFromCxf(const QString& text, const QString& fileName)
{
    // Read into a copy so a refused text leaves the chart as it was.
    TestChartInfo loaded(*m_chart);
    if (!CxfWrapper::instance()->deSerializeTestChartInfoFromCxf(text, loaded, workflowType(), 7))
        return false;
    // Cuts at the first lower-case ".txf": "A.txf" gives "A". A name without it becomes the title
    // whole.
    const int suffix = fileName.indexOf(QLatin1String(".txf"));
    loaded.setTitle(suffix < 0 ? fileName : fileName.left(suffix));
    // The chart a sheet's barcode names is read by the instrument that read the barcode. Reading the
    // file can name another one (an edition's own instrument), and a chart laid out for that one no
    // longer has the pages, rows and columns printed on the sheets.
    loaded.setMeasurementDevice(m_chart->measurementDevice());
    *m_chart = loaded;
    // From here on the steps use the new chart, so it must already be assigned. Layout comes
    // before the patch places, which depend on its counts, and the signals come last so that
    // listeners see the finished chart.
    forgetAllTags();
    layoutChart();
    assignPatchLocations();
    emit sgUpdateView();
    emit sgTestChartInfoUpdated();
    return true;
}
