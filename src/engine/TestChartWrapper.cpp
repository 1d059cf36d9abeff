/*
 * Drives the engine's test chart generator: it makes the patches of a chart, lays patches out on
 * printable pages, and reads back sizes, counts and page images. One generator and one page bitmap
 * are held at a time, and the getters and renderers work on the current ones. A usual run is
 * generatePatchSet to fill the chart, then pageBitmap, which lays it out, renders a page and
 * writes the resulting layout back into the chart. Grey charts have their own layout path but use
 * the same generator, so laying out either kind replaces the other.
 */
#include "engine/TestChartWrapper.h"

#include "KcChart.h"
#include "KcColor.h"
#include "KcMap.h"
#include "KcUniString.h"
#include "base/Exception.h"
#include "colour/LabColorValue.h"
#include "colour/PatchVec.h"
#include "cxf/Cxf3MeasurementFile.h"
#include "engine/EngineString.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/PaperFormats.h"
#include "records/charts/PlusNColor.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "services/Customization.h"

#include <QDate>
#include <QFileInfo>
#include <QImage>

#include <locale>
#include <memory>
#include <sstream>

namespace {

// Logged in the place of an engine status when there is no generator and so no engine call was
// made.
constexpr int kNoGenerator = 47;

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

// Drops the folder and everything from the first dot on: "jobs/press.run.txt" gives "press".
// Without a slash, lastIndexOf gives -1 and mid starts at 0; without a dot, left(-1) keeps the
// whole name.
QString sessionName(const QString& sessionFile)
{
    const QString file = sessionFile.mid(sessionFile.lastIndexOf(QLatin1Char('/')) + 1);
    return file.left(file.indexOf(QLatin1Char('.')));
}

// False means that the engine gave no value for the key. A text that does not parse as T leaves
// the field as it was and still returns true.
template <class T> bool readValue(KcNameValueMapRef map, const char* key, T& field)
{
    int st = 0;
    EngineString name(QString::fromLatin1(key));
    KcUniStringRef value = KcNameValueMapGetValue(map, name.uniString(), &st);
    if (!value || st != 0) {
        return false;
    }
    const QByteArray text = EngineString(value).text().toLocal8Bit();
    KcUniStringRelease(value);
    std::istringstream stream(text.toStdString());
    // The classic locale keeps the point as decimal separator, so "12.5" is read as 12.5 whatever
    // global locale the program has set.
    stream.imbue(std::locale::classic());
    // Parsed into a local first, because a failed extraction writes zero to its target and would
    // wipe out the value already in the field.
    T parsed{};
    if (stream >> parsed) {
        field = parsed;
    }
    return true;
}

} // namespace

// Translates the suite's device number into the engine's layout id. Two devices need more than the
// number: device 1 depends on the legacy switch, and device 3 gives 6 in measurement mode 1 and 7
// in the others. A device without a case, such as 9, gives -1.
int TestChartWrapper::engineInstrumentLayout(const TestChartInfo& chart)
{
    switch (chart.measurementDevice()) {
    case 0:
        return 3;
    case 1:
        return chart.useLegacyTestChart() ? 3 : 4;
    case 2:
        return 6;
    case 3:
        return chart.measurementMode() == 1 ? 6 : 7;
    case 4:
        return 2;
    case 5:
    case 7:
        return 9;
    case 6:
    case 8:
        return 10;
    case 10:
    case 11:
        return 13;
    default:
        return -1;
    }
}

TestChartWrapper::TestChartWrapper(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("testChartWrapper"));
}

TestChartWrapper::~TestChartWrapper()
{
    // The page bitmap was rendered from the generator, so it goes first.
    releasePageBitmap();
    KcTestChartGeneratorRelease(generator);
    generator = nullptr;
    cachedPixmap = QPixmap();
    KcUniStringRelease(pageInfoString);
}

// A text of limit characters or more becomes its head, two dots and its tail. With 14, 7 and 5, a
// name of 20 characters shrinks to 7 + 2 + 5 = 14. The callers here choose head and tail so that
// the result is exactly as long as the limit; a text of just that length is shortened too.
QString TestChartWrapper::abbreviate(const QString& text, int limit, int head, int tail)
{
    if (text.size() < limit) {
        return text;
    }
    return text.left(head) + QStringLiteral("..") + text.right(tail);
}

int TestChartWrapper::layoutChart(TestChartInfo& chart)
{
    // The old generator goes before anything is checked, so a chart with nothing to lay out leaves
    // none behind, and the getters then answer -1 instead of describing the previous chart.
    KcTestChartGeneratorRelease(generator);
    generator = nullptr;
    KcCT::PatchList_t& patches = chart.currentPatches();
    const int count = patches.size();
    // A chart without a printer colour space yet (a workflow that takes it from a profile still to
    // come) has nothing to lay out.
    if (count == 0 || chart.colorSpace() < 0) {
        return 0;
    }
    const int space = TestChartEnums::toEngineColorSpace(chart.colorSpace());
    QVector<KcColorRef> colours;
    // The size test matters because count is passed to the engine as the length of this array;
    // each patch must have given its colour.
    if (!KcCT::PatchVec(patches).kcTargets(space, colours) || colours.size() != count) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error getting target colors from patch list with colorspace [%1]").arg(space));
        return count;
    }
    int st = 0;
    generator = KcTestChartGeneratorCreate(colours.data(), count, &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error occurred instantiating the test chart generator: %1").arg(st));
        return count;
    }
    configureGenerator(chart);
    return chart.currentPatches().size();
}

// Steps 41 and 42 print the second chart of a workflow, so their line says Chart 2. QString::arg
// replaces only the numbered places, so "%d/%d" stays in the text and reaches the engine as part
// of the info format.
QString TestChartWrapper::pageInfoLine(const TestChartInfo& chart) const
{
    const int step = ChartEnvironment::current()->workflowStep();
    const QString format =
        step == 41 || step == 42 ? tr("%1-%2-Chart 2 Pg %d/%d-%3-%4") : tr("%1-%2-Chart 1 Pg %d/%d-%3-%4");
    // The call with four texts fills all places in one pass, so a printer name that itself
    // contains "%2" is not expanded.
    return format.arg(abbreviate(chart.printerName(), 14, 7, 5),
                      abbreviate(sessionName(chart.sessionFile()), 19, 10, 7),
                      abbreviate(chart.paperDescription(), 12, 6, 4),
                      QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

// Hands the chart's settings to the present generator one by one and stops at the first refusal,
// with the margins as the exception. A false result leaves the settings made before it in place.
bool TestChartWrapper::configureGenerator(TestChartInfo& chart)
{
    int st = 0;
    // Reads st by reference and so judges the latest engine call; it has to be asked before the
    // next setter overwrites the status.
    auto failed = [&st](const char* text) {
        if (st == 0) {
            return false;
        }
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(text).arg(st));
        return true;
    };
    EngineString name(chart.title());
    KcTestChartGeneratorSetTestChartName(generator, name.uniString(), &st);
    if (failed("Error occurred setting Chart name: %1")) {
        return false;
    }
    KcUniStringRef info = EngineString(pageInfoLine(chart)).createUniString();
    KcTestChartGeneratorSetInfoFormat(generator, info, &st);
    KcUniStringRelease(pageInfoString);
    // The string is kept in a member so that it outlives this call, and the earlier one is
    // released only after the generator has been given its successor.
    pageInfoString = info;
    if (failed("Error occurred setting Chart Info string: %1")) {
        return false;
    }
    EngineString notice(Customization::instance()->aboutNoticeText());
    KcTestChartGeneratorSetCopyrightString(generator, notice.uniString(), &st);
    if (failed("Error occurred setting the notice line: %1")) {
        return false;
    }
    KcTestChartGeneratorSetInstrumentLayoutType(generator, engineInstrumentLayout(chart), &st);
    if (failed("Error setting the device: %1")) {
        return false;
    }
    KcTestChartGeneratorSetPaperOrientation(generator,
                                            PaperFormats::engineOrientation(chart.paperOrientation()), &st);
    if (failed("Error setting the paper orientation: %1")) {
        return false;
    }
    // The page size comes either from a listed format or from explicit dimensions in centimetres;
    // only one of the two is set.
    if (chart.usePaperFormat()) {
        KcTestChartGeneratorSetPaperFormat(generator, PaperFormats::engineFormat(chart.paperFormat()), &st);
        if (failed("Error setting the paper type: %1")) {
            return false;
        }
    } else {
        KcTestChartGeneratorSetPageDimensions(generator, chart.pageWidthCm(), chart.pageHeightCm(), &st);
        if (failed("Error setting the paper dimensions: %1")) {
            return false;
        }
    }
    // A refused margin keeps the generator's own and the layout goes on.
    KcTestChartGeneratorSetPrintMargins(generator, chart.printMarginTopCm(), chart.printMarginBottomCm(),
                                        chart.printMarginLeftCm(), chart.printMarginRightCm(), &st);
    // A refused tight-margin switch likewise keeps the generator's own margins: the barcode, patch sizes
    // and header that follow still come from the chart.
    KcTestChartGeneratorSetDSCATightMargins(generator, chart.tightMarginsEnabled(), &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error setting tight margins: %1").arg(st));
    }
    KcTestChartGeneratorSetDSCABarcode(generator, chart.barCodeEnabled(), &st);
    if (failed("Error enabling/disabling the DSCA bar code: %1")) {
        return false;
    }
    KcTestChartGeneratorSetPatchWidthPercent(generator, chart.patchSizeWidthPercent(), &st);
    if (failed("Error setting patch width percent: %1")) {
        return false;
    }
    KcTestChartGeneratorSetPatchHeightPercent(generator, chart.patchSizeHeightPercent(), &st);
    if (failed("Error setting patch height percent: %1")) {
        return false;
    }
    KcChartGeneratorSetHeaderEdgePercent(generator, chart.headerEdgeSizePercent(), &st);
    if (failed("Error setting header Edge percent: %1")) {
        return false;
    }
    // A failure in here is logged there and does not change the result: the page layout still
    // counts as configured.
    configureExtraInks(chart);
    return true;
}

// Test chart types 15 to 18 carry one to four extra inks, the type less 14: type 16 has two. For
// other types there is nothing to set, which counts as success.
bool TestChartWrapper::configureExtraInks(TestChartInfo& chart)
{
    const int type = chart.testChartType();
    if (type < 15 || type > 18) {
        return true;
    }
    const int n = type - 14;
    QVector<KcUniStringRef> names;
    QVector<KcColorRef> colours;
    int st = 0;
    // Extra inks are numbered from 1, not from 0.
    for (int channel = 1; channel <= n; ++channel) {
        const PlusNColor ink = chart.extraInkColor(channel);
        names.append(EngineString(ink.name()).createUniString());
        const double lab[3] = {ink.lab().L(), ink.lab().a(), ink.lab().b()};
        colours.append(KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &st));
    }
    // Names and colours are parallel arrays of n entries. They are released right after the call,
    // before its status is looked at, so both outcomes clean up alike.
    KcChartGenerationSetNChannelsColorValues(generator, names.data(), colours.data(), n, &st);
    for (KcUniStringRef s : names) {
        KcUniStringRelease(s);
    }
    for (KcColorRef c : colours) {
        KcColorRelease(c);
    }
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error setting target N Channels names and values: %1").arg(st));
        return false;
    }
    return true;
}

// Changes the layout of the present generator without laying the chart out again. Layouts 3 and 4
// are the pair that engineInstrumentLayout chooses between for device 1.
bool TestChartWrapper::setInstrumentLayout(bool legacy)
{
    int st = 0;
    KcTestChartGeneratorSetInstrumentLayoutType(generator, legacy ? 3 : 4, &st);
    if (st != 0) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error calling setting KcTestChartGeneratorSetInstrumentLayoutType(): %1")
                .arg(st));
        return false;
    }
    return true;
}

bool TestChartWrapper::setTiffCompression(int compression)
{
    int st = 0;
    KcTestChartGeneratorSetTiffCompression(generator, compression, &st);
    return st == 0;
}

// Returns the engine's own count of what it wrote; 0 stands for a missing generator as well as for
// an engine error, and the log tells them apart.
int TestChartWrapper::saveBitmapFiles(const QString& basePath, int imageFormat)
{
    if (!generator) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Test chart not initialized: %1").arg(kNoGenerator));
        return 0;
    }
    int st = 0;
    EngineString path(basePath);
    const int written = KcTestChartSaveBitmapFilesAs(generator, path.uniString(),
                                                     TestChartEnums::toEngineImageFormat(imageFormat), &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error Saving Test Chart: %1").arg(st));
        return 0;
    }
    return written;
}

// Takes no notice of the option asked for: each one is reported as off.
bool TestChartWrapper::optionEnabled(int) const
{
    return false;
}

// quiet holds back the log entry but does not change the answer.
bool TestChartWrapper::hasGenerator(bool quiet) const
{
    if (!generator && !quiet) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Test chart not initialized: %1").arg(kNoGenerator));
    }
    return generator != nullptr;
}

// Shared body of the getters below. The return type of the engine function fixes T, and both a
// missing generator and an engine error come back as -1, the value by which writeLayoutBack
// recognises a missing answer. quiet covers only the missing generator; an engine error is logged
// in either case. The failure text needs a %1 for the status.
template <class T>
T TestChartWrapper::query(T (*call)(KcTestChartGeneratorRef, int*), const char* failure, bool quiet)
{
    if (!hasGenerator(quiet)) {
        return T(-1);
    }
    int st = 0;
    const T value = call(generator, &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(failure).arg(st));
        return T(-1);
    }
    return value;
}

// Can be asked before a chart is laid out: the -1 then comes without a log entry.
int TestChartWrapper::numberOfPages()
{
    return query(KcTestChartGeneratorGetNumberOfPages, "Error getting number of pages. Error: %1", true);
}

int TestChartWrapper::stripCount()
{
    return query(KcTestChartGeneratorGetStripCount, "Error getting the strip count: %1", true);
}

int TestChartWrapper::numberPatchRows()
{
    return query(KcTestChartGeneratorGetNumberPatchRows, "Error getting number of rows: %1", false);
}

int TestChartWrapper::maximumNumberPatchRows()
{
    return query(KcTestChartGeneratorGetMaximumNumberPatchRows, "Error getting maximum number of rows: %1",
                 false);
}

int TestChartWrapper::numberPatchColumns()
{
    return query(KcTestChartGeneratorGetNumberPatchColumns, "Error getting number of columns: %1", false);
}

double TestChartWrapper::printablePaperHeight()
{
    return query(KcTestChartGeneratorGetPrintablePaperHeight, "Error getting printable paper height: %1",
                 false);
}

double TestChartWrapper::printablePaperWidth()
{
    return query(KcTestChartGeneratorGetPrintablePaperWidth, "Error getting printable paper width: %1",
                 false);
}

double TestChartWrapper::absolutePaperHeight()
{
    return query(KcTestChartGeneratorGetAbsolutePaperHeight, "Error getting absolute paper height: %1",
                 false);
}

double TestChartWrapper::absolutePaperWidth()
{
    return query(KcTestChartGeneratorGetAbsolutePaperWidth, "Error getting absolute paper width: %1", false);
}

double TestChartWrapper::patchHeightAbsolute()
{
    return query(KcTestChartGeneratorGetPatchHeightAbsolute, "Error getting Absolute patch height: %1",
                 false);
}

double TestChartWrapper::patchWidthAbsolute()
{
    return query(KcTestChartGeneratorGetPatchWidthAbsolute, "Error getting Absolute patch width: %1", false);
}

double TestChartWrapper::patchHeightPercent()
{
    return query(KcTestChartGeneratorGetPatchHeightPercent, "Error getting percent patch height: %1", false);
}

double TestChartWrapper::patchWidthPercent()
{
    return query(KcTestChartGeneratorGetPatchWidthPercent, "Error getting percent patch width: %1", false);
}

// The patch size limits are asked quietly, unlike the current patch sizes above, so a query with
// no chart laid out yields -1 and leaves the log alone.
double TestChartWrapper::minimalPatchWidth()
{
    return query(KcTestChartGeneratorGetMinimalPatchWidth,
                 "Unable to retrieve minimum patch width. kcStatus: %1", true);
}

double TestChartWrapper::maximumPatchWidth()
{
    return query(KcTestChartGeneratorGetMaximumPatchWidth,
                 "Unable to retrieve Maximum patch width. kcStatus: %1", true);
}

double TestChartWrapper::minimalPatchHeight()
{
    return query(KcTestChartGeneratorGetMinimalPatchHeight,
                 "Unable to retrieve minimum patch height. kcStatus: %1", true);
}

double TestChartWrapper::maximumPatchHeight()
{
    return query(KcTestChartGeneratorGetMaximumPatchHeight,
                 "Unable to retrieve Maximum patch height. kcStatus: %1", true);
}

int TestChartWrapper::headerEdgePercent()
{
    return query(KcChartGeneratorGetHeaderEdgePercent, "Error getting the header edge percent: %1", false);
}

double TestChartWrapper::headerEdgeAbsolute()
{
    return query(KcTestChartGeneratorGetHeaderEdgeAbsolute, "Error getting the header edge: %1", false);
}

double TestChartWrapper::minimumHeaderEdgeSize()
{
    return query(KcTestChartGeneratorGetMinimumHeaderEdgeSize, "Error getting the minimum header edge: %1",
                 true);
}

double TestChartWrapper::maximumHeaderEdgeSize()
{
    return query(KcTestChartGeneratorGetMaximumHeaderEdgeSize, "Error getting the maximum header edge: %1",
                 true);
}

int TestChartWrapper::paperOrientation()
{
    const int value =
        query(KcTestChartGeneratorGetPaperOrientation, "Error getting paper orientation: %1", false);
    // Values other than 0 and 1, the -1 of a failed query among them, come out as -1, so callers
    // have one unknown value to handle.
    return value == 0 || value == 1 ? value : -1;
}

int TestChartWrapper::dimensionsUnit()
{
    const int value =
        query(KcTestChartGeneratorGetDimensionsUnit, "Error getting dimension units: %1", false);
    // As with the orientation, an unexpected unit is reported as -1 and not passed through.
    return value == 0 || value == 1 ? value : -1;
}

// The order is top, bottom, left, right, and the four getters below index the array by it. All
// four values are -1 when there is no generator.
void TestChartWrapper::printMargins(double out[4], const char* failure)
{
    out[0] = out[1] = out[2] = out[3] = -1;
    if (!hasGenerator(false)) {
        return;
    }
    int st = 0;
    KcTestChartGeneratorGetPrintMargins(generator, &out[0], &out[1], &out[2], &out[3], &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(failure).arg(st));
        // The engine was writing straight into the array, so it is reset in case some margins were
        // filled in before the error.
        out[0] = out[1] = out[2] = out[3] = -1;
    }
}

// Fetches all four margins and keeps one. The failure text is handed in so that the log names the
// margin that was asked for.
double TestChartWrapper::printMarginTop()
{
    double m[4];
    printMargins(m, "Error getting top margin: %1");
    return m[0];
}

double TestChartWrapper::printMarginBottom()
{
    double m[4];
    printMargins(m, "Error getting bottom margin: %1");
    return m[1];
}

double TestChartWrapper::printMarginLeft()
{
    double m[4];
    printMargins(m, "Error getting left margin: %1");
    return m[2];
}

double TestChartWrapper::printMarginRight()
{
    double m[4];
    printMargins(m, "Error getting right margin: %1");
    return m[3];
}

void TestChartWrapper::releasePageBitmap()
{
    KcTestChartHBITMAPRelease(pageBitmapHandle);
    // Cleared so that the next call does not release the same bitmap a second time.
    pageBitmapHandle = nullptr;
}

// The QImage only wraps the engine's pixels without copying them. The conversion to another format
// makes a copy in Qt's own memory, so the pixmap stays valid once releasePageBitmap has run. A
// missing bitmap or an engine error gives a null pixmap.
QPixmap TestChartWrapper::bitmapPixmap() const
{
    int st = 0;
    int w = 0;
    int h = 0;
    int stride = 0;
    const unsigned char* pixels = KcTestChartBitmapGetPixels(pageBitmapHandle, &w, &h, &stride, &st);
    if (!pixels || st != 0) {
        return QPixmap();
    }
    // The page has no transparency: the copy is opaque.
    return QPixmap::fromImage(
        QImage(pixels, w, h, stride, QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32));
}

// Brings the layout that the generator arrived at back into the chart, which may differ from what
// the chart asked for. It has to run while the generator of this chart is still the current one.
void TestChartWrapper::writeLayoutBack(TestChartInfo& chart)
{
    auto set = [](double value, double factor, auto setter) {
        // -1 is the getters' sign for no answer, so the chart keeps its earlier value in that
        // case. Otherwise the factor applies: an absolute patch height of 0.8 is stored as 8,
        // while percentages and counts go through unchanged.
        if (value != -1) {
            setter(value * factor);
        }
    };
    set(patchHeightPercent(), 1, [&](double v) { chart.setPatchSizeHeightPercent(v); });
    set(patchHeightAbsolute(), 10, [&](double v) { chart.setPatchSizeHeightValue(v); });
    set(patchWidthPercent(), 1, [&](double v) { chart.setPatchSizeWidthPercent(v); });
    set(patchWidthAbsolute(), 10, [&](double v) { chart.setPatchSizeWidthValue(v); });
    set(absolutePaperHeight(), 10, [&](double v) { chart.setPageHeight(v); });
    set(absolutePaperWidth(), 10, [&](double v) { chart.setPageWidth(v); });
    set(numberOfPages(), 1, [&](double v) { chart.setNumberPatchPages(int(v)); });
    set(numberPatchColumns(), 1, [&](double v) { chart.setNumberPatchColumns(int(v)); });
    set(numberPatchRows(), 1, [&](double v) { chart.setNumberPatchRows(int(v)); });
}

// The previous page goes first, so at most one bitmap is held. pageBitmapHandle then belongs to
// this object until the next render or the destructor.
bool TestChartWrapper::renderPage(int page, int width, int height)
{
    releasePageBitmap();
    int st = 0;
    pageBitmapHandle = KcTestChartHBITMAPCreate(generator, page, width, height, &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error creating image from test chart: %1").arg(st));
        // Also drops a handle delivered beside an error, which leaves the null test below as the
        // single sign of success.
        releasePageBitmap();
    }
    return pageBitmapHandle != nullptr;
}

// Lays the chart out anew on each call, so changed settings show at once, but a generator set up
// by an earlier layout is lost. The write-back waits until the page has been rendered; after a
// failed render it does not take place.
QPixmap TestChartWrapper::pageBitmap(TestChartInfo& chart, int page, int width, int height)
{
    layoutChart(chart);
    if (!renderPage(page, width, height)) {
        return QPixmap();
    }
    writeLayoutBack(chart);
    return bitmapPixmap();
}

// Renders page 1 of the generator as it stands, with no new layout and nothing written back to a
// chart. The result is also kept in cachedPixmap, and the caller gets a copy of it.
QPixmap TestChartWrapper::firstPagePixmap(int width, int height)
{
    if (!generator || !renderPage(1, width, height)) {
        return QPixmap();
    }
    cachedPixmap = bitmapPixmap();
    return cachedPixmap.copy();
}

// True means that the engine delivered a map, not that each field was filled: the results of
// readValue are not looked at, so a missing or unreadable entry keeps what the caller had put into
// out.
bool TestChartWrapper::scandorTestChartInfo(ScandorTestChartInfo& out)
{
    if (!generator) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Test chart not initialized: %1").arg(0));
        return false;
    }
    int st = 0;
    KcNameValueMapRef map = KcChartGenerationGetScandorTestChartInfo(generator, &st);
    if (!map || st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Unable to get scandor test chart info : %1").arg(st));
        KcNameValueMapRelease(map);
        return false;
    }
    readValue(map, "NumberOfRows", out.NumberOfRows);
    readValue(map, "NumberOfColumns", out.NumberOfColumns);
    readValue(map, "ChartSizeX", out.ChartSizeX);
    readValue(map, "BarSizeX", out.BarSizeX);
    readValue(map, "BarSizeY", out.BarSizeY);
    readValue(map, "DistancePaperEdgeToBar", out.DistancePaperEdgeToBar);
    readValue(map, "DistanceBarToFirstLine", out.DistanceBarToFirstLine);
    readValue(map, "MarkerDistance", out.MarkerDistance);
    readValue(map, "PatchSizeX", out.PatchSizeX);
    readValue(map, "PatchSizeY", out.PatchSizeY);
    readValue(map, "MarkerPatchDistance", out.MarkerPatchDistance);
    KcNameValueMapRelease(map);
    return true;
}

// Leaves the judgement to the engine: a limit is created for the space, released at once, and the
// status of the attempt is the answer. No generator is needed.
bool TestChartWrapper::isInkLimitValid(int colorSpace, int inkLimit)
{
    int st = 0;
    KcInkLimitRef limit = KcInkLimitCreate(TestChartEnums::toEngineColorSpace(colorSpace), inkLimit, &st);
    KcInkLimitRelease(limit);
    return st == 0;
}

// Accepts the engine's chart types 13 to 18 and returns null with a count of 0 for others. The
// returned array is the caller's and has to be released with KcReleaseChart, which
// generatePatchSet leaves to storeCorePatches. The limit stays with the caller.
KcColorRef* TestChartWrapper::createChartWithExtraInks(int engineChartType, KcInkLimitRef limit,
                                                       int darkLightRatio, int patchCount, int& count,
                                                       TestChartInfo& chart, Linearization* linearization)
{
    count = 0;
    if (engineChartType < 13 || engineChartType > 18) {
        return nullptr;
    }
    // Types 13 to 16 bring one to four extra inks, the type less 12; 17 and 18 bring none. This is
    // the engine's numbering, where configureExtraInks subtracts 14 from the suite's own.
    const int n = engineChartType <= 16 ? engineChartType - 12 : 0;
    QVector<KcColorRef> inks;
    int st = 0;
    for (int channel = 1; channel <= n; ++channel) {
        const PlusNColor ink = chart.extraInkColor(channel);
        const double lab[3] = {ink.lab().L(), ink.lab().a(), ink.lab().b()};
        KcColorRef colour = KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &st);
        if (st != 0 || !colour) {
            for (KcColorRef made : inks) {
                KcColorRelease(made);
            }
            return nullptr;
        }
        inks.append(colour);
    }
    // Type 18 works with three channels, the others with four plus the extra inks: type 14 has 4 +
    // 2 = 6.
    const int channels = engineChartType == 18 ? 3 : 4 + n;
    const int linearizationCount = linearization ? linearization->targets.size() : 0;
    KcColorRef* colours = nullptr;
    // The linearization shapes the chart only when it has more than seven patches per channel.
    // With six channels, 42 patches are not enough and 43 are; below that the chart is made as if
    // none had been given.
    if (linearization && linearizationCount > 7 * channels) {
        colours = KcChartCreateAdvWithLinearization(
            engineChartType, limit, n ? inks.data() : nullptr, n, darkLightRatio, patchCount, &count,
            linearization->targets.data(), linearization->spectra.data(), linearizationCount, &st);
    } else {
        colours = KcChartCreateAdv(engineChartType, limit, n ? inks.data() : nullptr, n, 3, darkLightRatio,
                                   patchCount, &count, &st);
    }
    // The inks are needed only while the chart is made, so they go before the status is judged.
    for (KcColorRef made : inks) {
        KcColorRelease(made);
    }
    // Covers whichever of the two calls ran. An array that came with an error is released here,
    // and the count goes back to 0 to match the null result.
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error in KcChartCreateAdv-WithLinearization-() : %1").arg(st));
        KcReleaseChart(colours, count);
        count = 0;
        return nullptr;
    }
    return colours;
}

// Takes over the engine array and releases it whether or not the conversion worked, so callers
// must not use the colours afterwards. Returns the count it was given, or 0 when the chart ended
// up without patches.
int TestChartWrapper::storeCorePatches(KcColorRef* colours, int count, TestChartInfo& chart,
                                       const char* failure)
{
    KcCT::PatchList_t patches;
    const bool added = KcCT::PatchVec(patches).kcAddTargets(colours, count);
    KcReleaseChart(colours, count);
    if (!added) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QString::fromLatin1(failure));
        return 0;
    }
    chart.setCorePatches(patches);
    // Asks the chart and not the local list, so the count is reported only when the chart itself
    // has patches to show.
    if (chart.currentPatches().isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to convert KcColorRefs generated to PatchInfo"));
        return 0;
    }
    return count;
}

// Makes the patches of a chart, stores them as its core patches and returns their number, 0 on
// failure. There are four sources: linear steps, an extra-ink chart shaped by a measured
// linearization, the same without one, and the engine's fixed charts.
int TestChartWrapper::generatePatchSet(int chartType, int darkLightRatio, int patchCount,
                                       TestChartInfo& chart)
{
    const int space = TestChartEnums::toEngineColorSpace(chart.colorSpace());
    // The linear charts are recognised by the chart's own type, not by the chartType argument, and
    // branch off before an ink limit is made because they do not use one.
    if (chart.testChartType() >= 19 && chart.testChartType() <= 24) {
        return getLinearizationPatchSet(chart.numLinearSteps(), chart);
    }
    int st = 0;
    KcInkLimitRef limit = KcInkLimitCreate(space, chart.inkLimit(), &st);
    if (st != 0 || !limit) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("Error creating ink limit while generating target patches: %1").arg(st));
        return 0;
    }
    const int engineType = TestChartEnums::toEngineChartType(chartType);
    // Tested on the suite's chart type, before the mapping; the functions that make the chart get
    // the mapped engineType.
    const bool extraInks = chartType >= 13 && chartType <= 18;
    int count = 0;
    KcColorRef* colours = nullptr;
    if (usesLinearization(chart)) {
        // The file's patches own the engine colours of the arrays until the chart is made.
        KcCT::PatchList_t filePatches;
        Linearization linearization;
        if (!readLinearization(chart, space, filePatches, linearization)) {
            // This return skips the common release further down, so the limit has to be released
            // here.
            KcInkLimitRelease(limit);
            return 0;
        }
        // A fixed chart has no form shaped by a linearization: it is not made.
        if (extraInks)
            colours = createChartWithExtraInks(engineType, limit, darkLightRatio, patchCount, count, chart,
                                               &linearization);
    } else if (extraInks) {
        colours = createChartWithExtraInks(engineType, limit, darkLightRatio, patchCount, count, chart);
    } else {
        colours = KcChartCreate(engineType, limit, &count, &st);
    }
    KcInkLimitRelease(limit);
    // colours is also null when a linearization is chosen for a fixed chart; that case ends here
    // with 0 and status 0 in the log.
    if (st != 0 || !colours) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error generating target patches: %1").arg(st));
        return 0;
    }
    int resultSpace = -1;
    // The space must be read now, since storeCorePatches releases the colours. The first colour
    // speaks for the whole set.
    if (count > 0) {
        resultSpace = TestChartEnums::fromEngineColorSpace(KcColorGetColorSpace(colours[0], &st));
    }
    const int made = storeCorePatches(colours, count, chart, "Error setting target patches.");
    // The chart's space changes only after its patches have been stored; on failure it keeps the
    // one it had.
    if (made > 0) {
        chart.setColorSpace(resultSpace);
    }
    return made;
}

// A linearization applies only in colour space 1 and with a file name set. The entry for no file
// is compared in its translated form.
bool TestChartWrapper::usesLinearization(const TestChartInfo& chart) const
{
    const QString name = chart.linearMeasurements();
    return chart.colorSpace() == 1 && !name.isEmpty() && name != tr("None");
}

// Loads the chosen linearization file and fills the target and spectrum arrays for the engine. It
// returns false when the name is not a plain file name, when the file is missing or does not load,
// when it has no linear steps or patches, or when either array cannot be built.
bool TestChartWrapper::readLinearization(const TestChartInfo& chart, int engineColorSpace,
                                         KcCT::PatchList_t& patches, Linearization& out)
{
    const QString folder = m_linearizationFolder ? m_linearizationFolder(chart.colorSpace()) : QString();
    const QString name = chart.linearMeasurements();
    // Folder and name are joined as they are, so the folder callback has to supply the closing
    // separator: "lin/" and "matte" give "lin/matte.rxf".
    const QString path = folder + name + QStringLiteral(".rxf");
    QMap<QString, QString> attributes;
    // The name comes from chart files, so it may only name a file of the folder. A missing file is
    // only logged: the file reader would put a box in front of the user.
    const bool plainName = !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
    bool loaded = false;
    if (plainName && QFileInfo::exists(path)) {
        try {
            int version = 0;
            const std::unique_ptr<Cxf3MeasurementFile> file(openMeasurementFile(path, version));
            loaded = file && file->loadPatches(patches, attributes);
        } catch (const Exception&) {
            loaded = false;
        }
    }
    if (!loaded) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("TestChartWrapper::generatePatchSet(): CxF load() failed."));
        return false;
    }
    // toInt() gives 0 for a missing or non-numeric attribute, so a measurement file without a step
    // count is refused too.
    if (attributes.value(QStringLiteral("numLinearSteps")).toInt() <= 0 || patches.isEmpty())
        return false;
    KcCT::PatchVec vector(patches);
    return vector.kcTargets(engineColorSpace, out.targets) &&
           vector.kcMeasurementsAt(0, kKcColorSpaceSpectral, out.spectra);
}

// Makes the linear steps in the chart's own colour space, which is why that space is not set again
// afterwards as generatePatchSet does for its other charts.
int TestChartWrapper::getLinearizationPatchSet(int steps, TestChartInfo& chart)
{
    int st = 0;
    int count = 0;
    KcColorRef* colours = KcLinearizationPatchesCreate(TestChartEnums::toEngineColorSpace(chart.colorSpace()),
                                                       steps, &count, &st);
    // A count below 1 is a failure even with status 0, so an empty set never reaches the chart.
    if (st != 0 || !colours || count < 1) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error generating linear test chart patches: %1").arg(st));
        KcReleaseChart(colours, count);
        return 0;
    }
    return storeCorePatches(colours, count, chart,
                            "TestChartWrapper::getLinearizationPatchSet(): kcAddTargets() failed.");
}

bool TestChartWrapper::setGrayChartLayout(int grayChartType)
{
    // Before a grey chart is laid out there is no generator to lay out: the caller keeps its defaults,
    // and the grey chart takes the layout of its type when it is made.
    if (!hasGenerator(true))
        return false;
    int st = 0;
    // Grey chart type 0 takes layout 11 and the other types take 12.
    KcTestChartGeneratorSetInstrumentLayoutType(generator, grayChartType != 0 ? 12 : 11, &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error setting the OBC layout: %1").arg(st));
        return false;
    }
    return true;
}

// Gives a grey chart its fixed page: the layout of its type, orientation 0, paper format 24 and
// the same margin of 0.5 on all four sides. Each refusal ends the setup, a refused margin
// included, which configureGenerator would let pass.
bool TestChartWrapper::setGrayChartPage(int grayChartType)
{
    if (!setGrayChartLayout(grayChartType))
        return false;
    int st = 0;
    KcTestChartGeneratorSetPaperOrientation(generator, 0, &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error setting the paper orientation: %1").arg(st));
        return false;
    }
    KcTestChartGeneratorSetPaperFormat(generator, 24, &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error setting the paper type: %1").arg(st));
        return false;
    }
    KcTestChartGeneratorSetPrintMargins(generator, 0.5, 0.5, 0.5, 0.5, &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error setting the print margins: %1").arg(st));
        return false;
    }
    return true;
}

// Counterpart of layoutChart for grey charts. The title and chart type come from obc, while the
// page is fixed by setGrayChartPage. The true result means that each setting was accepted.
bool TestChartWrapper::layoutGrayChart(OBCInfo& obc)
{
    KcCT::PatchList_t patches = obc.getGrayPatches();
    // Released before the patches are checked, so a grey chart without patches does not leave the
    // previous chart's generator in use.
    KcTestChartGeneratorRelease(generator);
    generator = nullptr;
    if (patches.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("No grey patches available"));
        return false;
    }
    QVector<KcColorRef> colours;
    // Called without a colour space, where layoutChart asks for the chart's own.
    if (!KcCT::PatchVec(patches).kcTargets(colours)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error converting Patch Info to KcColor Array"));
        return false;
    }
    // A conversion can succeed and still yield nothing, and the generator needs at least one
    // colour.
    if (colours.isEmpty()) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("No grey patches available"));
        return false;
    }
    int st = 0;
    generator = KcTestChartGeneratorCreate(colours.data(), patches.size(), &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error occurred instantiating the test chart generator: %1").arg(st));
        return false;
    }
    EngineString name(obc.title());
    KcTestChartGeneratorSetTestChartName(generator, name.uniString(), &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Error occurred setting Chart name: %1").arg(st));
        return false;
    }
    EngineString notice(tr("Optical brightener grey chart"));
    KcTestChartGeneratorSetCopyrightString(generator, notice.uniString(), &st);
    if (st != 0) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error setting the notice line: %1").arg(st));
        return false;
    }
    return setGrayChartPage(obc.grayChartType());
}

// Lays the grey chart out and renders its first page. A null pixmap tells of a failure at either
// step, and nothing is written back to obc. The generator stays in place afterwards, so the
// getters then describe the grey chart.
QPixmap TestChartWrapper::generateOBCChartImage(OBCInfo& obc, int width, int height)
{
    mainLog()->info(QStringLiteral("Starting TestChartWrapper::generateOBCChartImage"));
    if (!layoutGrayChart(obc)) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Error initializing OBC chart"));
        return QPixmap();
    }
    if (!renderPage(1, width, height))
        return QPixmap();
    // A copy of the pixels, so it remains valid when a later render replaces the page bitmap.
    const QPixmap pixmap = bitmapPixmap();
    mainLog()->info(QStringLiteral("Finished TestChartWrapper::generateOBCChartImage"));
    return pixmap;
}
