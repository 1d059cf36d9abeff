// The chart module through the C interface: patch sets (the published targets
// against their published characterization files), placement against the
// measuring side's rules, page geometry, the strip-reader map, Code 39 and the
// page files read back by libtiff and rendered by Ghostscript (composite and separations).
#include "KcChart.h"
#include "KcColor.h"
#include "KcMap.h"
#include "KcStatus.h"
#include "KcTestChart.h"
#include "chart/Code39.h"
#include "chart/Placement.h"
#include "quarzel/EngineText.h"
#include "support/OutOfRoom.h"

#include <QImage>
#include <QtTest>

#include <lcms2.h>
#include <tiffio.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <vector>

namespace {

using enginetest::Text;
using Values = std::vector<std::vector<double>>;

// Turns colour handles into plain numbers that can be compared with ==. The vectors follow the
// order of the handles, so an index into the result is the patch number.
Values valuesOf(KcColorRef* colours, int n)
{
    Values out;
    for (int i = 0; i < n; ++i) {
        int st = 0;
        // The length is asked for first because KcColorGetCoordinates writes through a bare
        // pointer: 4 values for CMYK, 6 for CMYK with two extra inks.
        std::vector<double> v(std::size_t(KcColorGetNumberOfCoordinates(colours[i], &st)));
        KcColorGetCoordinates(colours[i], v.data(), &st);
        out.push_back(v);
    }
    return out;
}

// Device values of a published characterization file (CMYK_C..CMYK_K).
Values publishedValues(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty list, which the caller's comparison of sizes
    // turns into a failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    Values out;
    bool data = false;
    while (!file.atEnd()) {
        // readLine keeps the line's end. Trimming it lets the two markers be compared whole, and
        // trimming leading blanks keeps the split below from starting with an empty field that
        // would shift the inks by one.
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (line == QLatin1String("BEGIN_DATA")) {
            data = true;
        } else if (line == QLatin1String("END_DATA")) {
            data = false;
        } else if (data) {
            // Field 0 is skipped and fields 1 to 4 are taken as the four inks. Any further fields
            // on the line are ignored.
            const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
            out.push_back({f[1].toDouble(), f[2].toDouble(), f[3].toDouble(), f[4].toDouble()});
        }
    }
    return out;
}

// Owns an array of colours together with its count, since the release needs both. It frees them
// even when a failed check leaves the test early. It must not be copied, as both copies would
// release the same array.
struct Chart
{
    KcColorRef* colours = nullptr;
    int count = 0;
    ~Chart() { KcReleaseChart(colours, count); }
};

// The caller owns the generator and releases it. The colours made here are released as soon as the
// generator exists, so the tests depend on it keeping what it needs of them.
KcTestChartGeneratorRef generatorOf(const Values& values, int space)
{
    std::vector<KcColorRef> colours;
    int st = 0;
    for (const auto& v : values) {
        colours.push_back(KcColorCreate(v.data(), int(v.size()), space, nullptr, &st));
    }
    KcTestChartGeneratorRef gen = KcTestChartGeneratorCreate(colours.data(), int(colours.size()), &st);
    for (KcColorRef c : colours) {
        KcColorRelease(c);
    }
    return gen;
}

// Names the chart's extra inks, each with its Lab colour.
void setExtraInks(KcTestChartGeneratorRef gen, const QStringList& inkNames,
                  const std::vector<std::array<double, 3>>& inkLabs, int& st)
{
    // Each Text sits behind a pointer, so it stays at its address while the vector grows. nameRefs
    // holds the handles taken from these Texts, which is why names has to live until the call
    // below is done.
    std::vector<std::unique_ptr<Text>> names;
    std::vector<KcUniStringRef> nameRefs;
    std::vector<KcColorRef> labs;
    // The names set the count. inkLabs may be longer, as when four colours are passed for one
    // name, but not shorter, because it is indexed without a check.
    for (int i = 0; i < inkNames.size(); ++i) {
        names.push_back(std::make_unique<Text>(inkNames[i]));
        nameRefs.push_back(*names.back());
        labs.push_back(KcColorCreate(inkLabs[std::size_t(i)].data(), 3, kKcColorSpaceLab, nullptr, &st));
    }
    KcChartGenerationSetNChannelsColorValues(gen, nameRefs.data(), labs.data(), int(labs.size()), &st);
    for (KcColorRef c : labs) {
        KcColorRelease(c);
    }
}

// Cyan steps with each patch and magenta with each eleventh, while yellow repeats after 7 and
// black after 3. Patch 25 is 30, 20, 60, 30. The cycles share no factor, so the first 121 * 7 * 3
// = 2541 patches are all different, more than any test here asks for.
Values cmykRamp(int n)
{
    Values v;
    for (int i = 0; i < n; ++i) {
        v.push_back(
            {double(i % 11) * 10, double((i / 11) % 11) * 10, double(i % 7) * 15, double(i % 3) * 30});
    }
    return v;
}

// A page file rendered by Ghostscript at 72 dpi through a device, into out; an EPS at its bounding box.
bool ghostscriptRender(const QString& gs, const QString& file, const QString& out, const QString& device)
{
    // BATCH and NOPAUSE make Ghostscript end by itself instead of waiting for a key. At 72 dpi one
    // pixel is one PostScript point, which keeps the callers' conversions simple.
    QStringList args{"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-r72", "-sOutputFile=" + out, "-sDEVICE=" + device};
    // An EPS carries a bounding box and not a page size. Without this option it would be rendered
    // on Ghostscript's default page and the patches would not be where the callers look.
    if (file.endsWith(QLatin1String(".eps"))) {
        args << QStringLiteral("-dEPSCrop");
    }
    args << file;
    // execute returns a negative number when the program cannot be started or crashes, so
    // comparing with 0 covers these cases as well as Ghostscript's own errors.
    return QProcess::execute(gs, args) == 0;
}

// One page rendered by Ghostscript at 72 dpi through a TIFF device (tiff32nc: CMYK, whose inks a
// CMYK page passes unchanged; tiff24nc: RGB), each row the samples of its pixels.
std::vector<std::vector<unsigned char>> ghostscriptPage(const QString& gs, const QString& file,
                                                        const QString& device = QStringLiteral("tiff32nc"))
{
    // The suffix is added to the full name, so chart_1_3.pdf gives chart_1_3.pdf.tif and does not
    // overwrite the chart's own chart_1_3.tif.
    const QString out = file + QStringLiteral(".tif");
    std::vector<std::vector<unsigned char>> rows;
    // A failed rendering and an unreadable result both give no rows. Callers check the size before
    // they index.
    if (!ghostscriptRender(gs, file, out, device)) {
        return rows;
    }
    TIFF* tif = TIFFOpen(QFile::encodeName(out).constData(), "r");
    if (!tif) {
        return rows;
    }
    uint32_t height = 0;
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    for (uint32_t r = 0; r < height; ++r) {
        std::vector<unsigned char> row(std::size_t(TIFFScanlineSize(tif)));
        TIFFReadScanline(tif, row.data(), r);
        rows.push_back(row);
    }
    TIFFClose(tif);
    return rows;
}

// The plates of one page as Ghostscript's tiffsep device separates it at 72 dpi: one 8-bit file per
// colorant, named by the colorant, each sample the amount of that ink; keyed by ink name.
std::map<QString, std::vector<std::vector<unsigned char>>>
ghostscriptPlates(const QString& gs, const QString& file, const QStringList& inks)
{
    // The name handed to Ghostscript is also the pattern for the plates: the device puts the ink's
    // name in brackets before the ending.
    const QString out = file + QStringLiteral(".tif");
    std::map<QString, std::vector<std::vector<unsigned char>>> plates;
    if (!ghostscriptRender(gs, file, out, QStringLiteral("tiffsep"))) {
        return plates;
    }
    // Cuts the four characters of ".tif", so that x.pdf.tif leads to x.pdf(Cyan).tif for the cyan
    // plate.
    const QString stem = out.left(out.size() - 4);
    for (const QString& ink : inks) {
        TIFF* tif = TIFFOpen(QFile::encodeName(stem + '(' + ink + ").tif").constData(), "r");
        if (!tif) {
            // A missing plate leaves no key in the map, so the caller can say which ink has none.
            continue;
        }
        uint32_t height = 0;
        uint16_t photometric = 0;
        TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
        TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
        auto& rows = plates[ink];
        for (uint32_t r = 0; r < height; ++r) {
            std::vector<unsigned char> row(std::size_t(TIFFScanlineSize(tif)));
            TIFFReadScanline(tif, row.data(), r);
            // A plate written as a grey image (white is no ink) is turned to amounts of ink.
            if (photometric == PHOTOMETRIC_MINISBLACK) {
                // In such an image 0 is black, which is full ink, so 0 becomes 255 and 255 becomes
                // 0. A plate stored with white as its minimum already holds amounts of ink and is
                // left alone.
                for (unsigned char& v : row) {
                    v = static_cast<unsigned char>(255 - v);
                }
            }
            rows.push_back(row);
        }
        TIFFClose(tif);
    }
    return plates;
}

} // namespace

// Qt runs the slots in the order they are declared, and a slot ending in _data supplies the rows
// for the slot it is named after. The checks leave the running slot at once when they fail, so
// lines after a failed check, releases among them, do not run.
class TestQuarzelChart : public QObject
{
    Q_OBJECT

private slots:
    void generatedSets_data();
    void generatedSets();
    void publishedTargets_data();
    void publishedTargets();
    void linearizationRamps();
    void placementFollowsTheMeasuringRules();
    void layoutTable_data();
    void layoutTable();
    void stripReaderMap();
    void code39Patterns();
    void infoLineFilledByTheEngine();
    void footerLinesStayApart_data();
    void footerLinesStayApart();
    void longNameStaysInsideThePrintableWidth_data();
    void longNameStaysInsideThePrintableWidth();
    void footerKeepsClearOfAFullPage_data();
    void footerKeepsClearOfAFullPage();
    void pageFiles();
    void pdfPagesCarryTheChartsValues_data();
    void pdfPagesCarryTheChartsValues();
    void extraInkPageFiles_data();
    void extraInkPageFiles();
    void everyInkOnItsOwnPlate_data();
    void everyInkOnItsOwnPlate();
    void outOfRoomKeepsTheOldPage_data();
    void outOfRoomKeepsTheOldPage();
    void noRoomAtAllSaysWhy_data();
    void noRoomAtAllSaysWhy();
    void spotClusters_data();
    void spotClusters();
    void refusals();

private:
    // One directory serves the whole run, so the tests keep their files apart by name: chart,
    // values4, extra6, plates6pdf, probe and so on. A new test needs a base name of its own.
    QTemporaryDir dir_;
};

void TestQuarzelChart::generatedSets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("inkLimit");
    QTest::addColumn<int>("patchCount");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("channels");
    // A patch count of 0 marks a set whose size follows from its type. These rows go through
    // KcChartCreate, which takes no count.
    QTest::newRow("CMYK 50") << 0 << int(kKcColorSpaceCMYK) << 300 << 0 << 50 << 4;
    QTest::newRow("RGB 729") << 3 << int(kKcColorSpaceRGB) << 300 << 0 << 729 << 3;
    QTest::newRow("CMYK 2989") << 9 << int(kKcColorSpaceCMYK) << 280 << 0 << 2989 << 4;
    QTest::newRow("CMYK variable 800 at 260") << 17 << int(kKcColorSpaceCMYK) << 260 << 800 << 800 << 4;
    QTest::newRow("CMYK + 2") << 14 << int(kKcColorSpaceCMYKPlus2) << 300 << 600 << 600 << 6;
    // The space here is that of the ink limit. The set itself has three channels, as the last
    // column says.
    QTest::newRow("RGB variable") << 18 << int(kKcColorSpaceCMYK) << 300 << 400 << 400 << 3;
}

// Makes each set twice and checks its size, its number of channels, that no patch occurs twice,
// that no patch goes over the ink limit, and that the second set equals the first.
void TestQuarzelChart::generatedSets()
{
    QFETCH(int, type);
    QFETCH(int, space);
    QFETCH(int, inkLimit);
    QFETCH(int, patchCount);
    QFETCH(int, expected);
    QFETCH(int, channels);
    int st = 0;
    KcInkLimitRef limit =
        KcInkLimitCreate(space == int(kKcColorSpaceRGB) ? kKcColorSpaceCMYK : space, inkLimit, &st);
    QCOMPARE(st, 0);
    std::vector<KcColorRef> inks;
    // Types 13 to 16 carry 1 to 4 extra inks, so type 14 gives 2, and with CMYK that makes the 6
    // channels its row expects.
    const int extra = type >= 13 && type <= 16 ? type - 12 : 0;
    for (int i = 0; i < extra; ++i) {
        // Only a* changes from ink to ink, 70 and then 40, which is enough to make the inks
        // different colours.
        const double lab[3] = {60.0, 70.0 - 30 * i, 60.0};
        inks.push_back(KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &st));
    }
    // The chart lives on the heap so that its count has a fixed address to be filled in, and so
    // that returning it moves a pointer and does not copy the owner of the array.
    auto make = [&] {
        auto chart = std::make_unique<Chart>();
        if (type <= 12) {
            chart->colours = KcChartCreate(type, limit, &chart->count, &st);
        } else {
            chart->colours =
                KcChartCreateAdv(type, limit, inks.data(), extra, 3, 70, patchCount, &chart->count, &st);
        }
        return chart;
    };
    const auto first = make();
    QCOMPARE(st, 0);
    QCOMPARE(first->count, expected);
    const Values values = valuesOf(first->colours, first->count);
    QCOMPARE(int(values.front().size()), channels);
    // A set drops equal entries, so matching sizes mean that no two patches are the same.
    QCOMPARE(std::set<std::vector<double>>(values.begin(), values.end()).size(), values.size());
    // Types 3 and 18 hold RGB values, whose sum says nothing about ink.
    if (type != 3 && type != 18) {
        for (const auto& v : values) {
            QVERIFY(std::accumulate(v.begin(), v.end(), 0.0) <= inkLimit);
        }
    }
    const auto second = make();
    // Exact equality, order included: the same request has to give the same chart again, since
    // measurements are matched to patches by position.
    QCOMPARE(valuesOf(second->colours, second->count), values);
    for (KcColorRef c : inks) {
        KcColorRelease(c);
    }
    KcInkLimitRelease(limit);
}

// The files are read from the system's colour directory, so the test needs them installed. The
// count stands in the row as well, which keeps an absent file from matching an empty chart.
void TestQuarzelChart::publishedTargets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("source");
    QTest::newRow("ECI 1485") << 10 << 1485 << "/usr/share/color/icc/FOGRA28L.ti3";
    QTest::newRow("IT8.7/3 928") << 11 << 928 << "/usr/share/color/icc/TR002.ti3";
    QTest::newRow("IT8.7/4 1617") << 12 << 1617 << "/usr/share/color/icc/FOGRA39L.ti3";
}

void TestQuarzelChart::publishedTargets()
{
    QFETCH(int, type);
    QFETCH(int, count);
    QFETCH(QString, source);
    int st = 0;
    // 400 is four inks at 100 percent, the most a CMYK patch can hold, so the limit gives no
    // reason to change or drop a published patch.
    KcInkLimitRef limit = KcInkLimitCreate(kKcColorSpaceCMYK, 400, &st);
    Chart chart;
    chart.colours = KcChartCreate(type, limit, &chart.count, &st);
    KcInkLimitRelease(limit);
    QCOMPARE(st, 0);
    QCOMPARE(chart.count, count);
    const Values published = publishedValues(source);
    // The sizes are compared first, so that a file that was not found shows up as 0 against the
    // count and not as a difference in values.
    QCOMPARE(int(published.size()), count);
    // The order has to match as well as the values: patch 0 of the chart is the first data line of
    // the file.
    QCOMPARE(valuesOf(chart.colours, chart.count), published);
}

void TestQuarzelChart::linearizationRamps()
{
    int st = 0;
    int n = 0;
    KcColorRef* ramps = KcLinearizationPatchesCreate(kKcColorSpaceCMYK, 11, &n, &st);
    QCOMPARE(st, 0);
    // Eleven steps from 0 to 100 share one paper patch, so each ink adds ten more: 1 + 4 * 10 =
    // 41. Index 0 is paper, 1 to 10 are cyan, 11 to 20 magenta, and yellow and black follow.
    QCOMPARE(n, 1 + 4 * 10);
    const Values v = valuesOf(ramps, n);
    QCOMPARE(v.front(), std::vector<double>(4, 0.0));
    QCOMPARE(v[10], (std::vector<double>{100, 0, 0, 0}));
    QCOMPARE(v[11], (std::vector<double>{0, 10, 0, 0}));
    // A chart shaped by a measured curve: cyan that reads half-way already at
    // 25 % is asked for less ink than the straight ramp.
    std::vector<KcColorRef> spectra;
    for (const auto& value : v) {
        // A ramp patch has at most one ink above 0, so the sum in the second branch is simply that
        // ink's share. Cyan follows the square root: 25 percent reads as 0.5, while the other inks
        // stay straight.
        const double coverage = value[0] > 0 ? std::sqrt(value[0] / 100.0)
                                             : value[1] / 100.0 + value[2] / 100.0 + value[3] / 100.0;
        // A flat spectrum over 31 bands, from 0.9 on paper down to 0.1 at full coverage. With the
        // same value in each band, darkness is the one thing that changes along a ramp.
        std::vector<double> reflectance(31, 0.9 - 0.8 * std::min(1.0, coverage));
        spectra.push_back(KcColorCreate(reflectance.data(), 31, kKcColorSpaceSpectral, nullptr, &st));
    }
    // With room for 400 percent the limit does not interfere, so a shift in the cyan steps comes
    // from the measured curve.
    KcInkLimitRef limit = KcInkLimitCreate(kKcColorSpaceCMYK, 400, &st);
    Chart shaped;
    // ramps and spectra are read side by side: entry i of one is the measurement of entry i of the
    // other, and n is the length of both.
    shaped.colours = KcChartCreateAdvWithLinearization(17, limit, nullptr, 0, 50, 100, &shaped.count, ramps,
                                                       spectra.data(), n, &st);
    QCOMPARE(st, 0);
    QCOMPARE(shaped.count, 100);
    // Patch 3 is the cyan step checked here. Its target is 3/7 = 0.4286, and squaring that undoes
    // the square root: 0.1837, or about 18.4 percent ink where a straight ramp would ask for 42.9.
    const Values s = valuesOf(shaped.colours, shaped.count);
    // The cyan ramp's step of 3/7 (42.9 %) lands where sqrt(c) = 0.429.
    QVERIFY(std::abs(s[3][0] - 18.0) <= 2.0);
    for (KcColorRef c : spectra) {
        KcColorRelease(c);
    }
    KcInkLimitRelease(limit);
    // The ramps came from the library as one array and go back as one, after the last call that
    // reads them.
    KcReleaseChart(ramps, n);
}

void TestQuarzelChart::placementFollowsTheMeasuringRules()
{
    using quarzel::chart::placePatches;
    // Hand-held, one page of 10 columns, 95 patches: every row takes ten
    // columns and the list runs down them, so patch 10 starts row 0 column 1.
    auto oculan = placePatches(4, 95, 10, 10);
    // Patch k stands in row k % 10 and column k / 10: patch 9 ends column 0, patch 10 opens column
    // 1, and patch 94 falls in column 9, which is just half filled.
    QCOMPARE(oculan[9].row, 9);
    QCOMPARE(oculan[10].row, 0);
    QCOMPARE(oculan[10].column, 1);
    QCOMPARE(oculan[94].column, 9);
    // Table, 2 pages of 5 rows x 4 columns, 40 patches: column 0 runs through
    // ten rows across both pages.
    auto table = placePatches(7, 40, 5, 4);
    // Patches 0 to 4 fill column 0 on page 1 and 5 to 9 carry it on at the top of page 2. Patch 10
    // then returns to page 1 for column 1. Rows count from 0 on each page, while pages count from
    // 1.
    QCOMPARE(table[4].page, 1);
    QCOMPARE(table[5].page, 2);
    QCOMPARE(table[5].row, 0);
    QCOMPARE(table[5].column, 0);
    QCOMPARE(table[10].page, 1);
    QCOMPARE(table[10].column, 1);
    // Strip reader, 3 pages of 4 x 6, 60 patches: the last page is 3 wide.
    auto strip = placePatches(9, 60, 4, 6);
    // Here a page is filled before the next begins. Two pages take 2 * 24 = 48 patches, so patch
    // 48 opens page 3, and the 12 left make three columns of four. Patch 59 is 11 places on:
    // column 11 / 4 = 2, row 11 % 4 = 3.
    QCOMPARE(strip[48].page, 3);
    QCOMPARE(strip[48].column, 0);
    QCOMPARE(strip[59].column, 2);
    QCOMPARE(strip[59].row, 3);
    // Dial: columns run through every page before the next column.
    auto dial = placePatches(13, 30, 5, 3);
    // Thirty patches on pages of 15 make two pages. Patches 5 to 9 are column 0 of page 2, and
    // patch 10 comes back to page 1 for column 1.
    QCOMPARE(dial[5].page, 2);
    QCOMPARE(dial[5].column, 0);
    QCOMPARE(dial[10].column, 1);
    QCOMPARE(dial[10].page, 1);
}

void TestQuarzelChart::layoutTable_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("n");
    // Eight layouts on three papers give 24 rows, each with the 1617 patches of the largest
    // published target used above.
    for (int layout : {2, 3, 4, 6, 7, 9, 10, 13}) {
        for (int paper : {1, 2, 24}) {
            QTest::addRow("layout %d paper %d", layout, paper) << layout << paper << 1617;
        }
    }
}

// Holds the generator's own figures against each other and not against fixed numbers: the grid has
// to fit the printable area, the page count has to follow from the grid, and the placement has to
// agree with both.
void TestQuarzelChart::layoutTable()
{
    QFETCH(int, layout);
    QFETCH(int, paper);
    QFETCH(int, n);
    int st = 0;
    KcTestChartGeneratorRef gen = generatorOf(cmykRamp(n), kKcColorSpaceCMYK);
    KcTestChartGeneratorSetInstrumentLayoutType(gen, layout, &st);
    QCOMPARE(st, 0);
    KcTestChartGeneratorSetPaperFormat(gen, paper, &st);
    QCOMPARE(st, 0);
    const int rows = KcTestChartGeneratorGetNumberPatchRows(gen, &st);
    const int columns = KcTestChartGeneratorGetNumberPatchColumns(gen, &st);
    const int pages = KcTestChartGeneratorGetNumberOfPages(gen, &st);
    QCOMPARE(st, 0);
    QVERIFY(rows > 0 && columns > 0);
    // Adding one less than a page's places rounds the division up. With 500 places, (1617 + 499) /
    // 500 = 4 pages, the last one partly filled.
    QCOMPARE(pages, (n + rows * columns - 1) / (rows * columns));
    // The patches fit the printable area and the placement fills each place once.
    const double w = KcTestChartGeneratorGetPatchWidthAbsolute(gen, &st);
    const double h = KcTestChartGeneratorGetPatchHeightAbsolute(gen, &st);
    // The small allowance takes up rounding when the patches fill the width exactly.
    QVERIFY(columns * w <= KcTestChartGeneratorGetPrintablePaperWidth(gen, &st) + 1e-9);
    QVERIFY(rows * h <= KcTestChartGeneratorGetPrintablePaperHeight(gen, &st) + 1e-9);
    const auto places = quarzel::chart::placePatches(layout, n, rows, columns);
    // A place is page, row and column together. If two patches shared one, the set would end up
    // smaller than n.
    std::set<std::tuple<int, int, int>> seen;
    for (const auto& p : places) {
        QVERIFY(p.page >= 1 && p.page <= pages && p.row < rows && p.column < columns);
        seen.insert({p.page, p.row, p.column});
    }
    QCOMPARE(int(seen.size()), n);
    // The paper also decides the unit that sizes are reported in: format 24 gives 0, the other two
    // give 1.
    QCOMPARE(KcTestChartGeneratorGetDimensionsUnit(gen, &st), paper == 24 ? 0 : 1);
    KcTestChartGeneratorRelease(gen);
}

// Builds a strip-reader chart on a narrow page of fixed size and checks the texts of its map. The
// page, the margins and the patch shares all go into the numbers, so a change to one of them
// changes what is expected below.
void TestQuarzelChart::stripReaderMap()
{
    int st = 0;
    KcTestChartGeneratorRef gen = generatorOf(cmykRamp(40), kKcColorSpaceCMYK);
    KcTestChartGeneratorSetInstrumentLayoutType(gen, 9, &st);
    // The page is 10 cm wide, and 0.5 cm of margin on each side leaves 9 cm for the patches.
    KcTestChartGeneratorSetPageDimensions(gen, 10.0, 29.7, &st);
    KcTestChartGeneratorSetPrintMargins(gen, 0.5, 0.5, 0.5, 0.5, &st);
    KcTestChartGeneratorSetPatchWidthPercent(gen, 0.0, &st);
    KcTestChartGeneratorSetPatchHeightPercent(gen, 100.0 * 2.0 / 9.0, &st);
    QCOMPARE(st, 0);
    KcNameValueMapRef map = KcChartGenerationGetScandorTestChartInfo(gen, &st);
    QCOMPARE(st, 0);
    // The values are compared as text, so their form counts too: whole numbers come without a
    // decimal point, while 10.5 keeps its half. They also agree among themselves: 10 columns of
    // patches 6 wide make the bar's 60.
    const QMap<QString, QString> expected = {
        {"NumberOfColumns", "10"},
        {"BarSizeX", "60"},
        {"ChartSizeX", "88"},
        {"MarkerDistance", "74"},
        {"BarSizeY", "6"},
        {"PatchSizeX", "6"},
        {"PatchSizeY", "8"},
        {"DistanceBarToFirstLine", "13"},
        {"DistancePaperEdgeToBar", "35"},
        {"MarkerPatchDistance", "10.5"},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        Text key(it.key());
        // Each lookup returns a handle of its own, which is released inside the loop, apart from
        // the map.
        KcUniStringRef value = KcNameValueMapGetValue(map, key, &st);
        QCOMPARE(enginetest::textOf(value), it.value());
        KcUniStringRelease(value);
    }
    KcNameValueMapRelease(map);
    KcTestChartGeneratorRelease(gen);
}

void TestQuarzelChart::code39Patterns()
{
    using namespace quarzel::chart;
    // The start/stop character and two data characters of ISO/IEC 16388:
    // '*' bwbwBwBwb with wide bars 3 and 5... as nine bits 010010100.
    QCOMPARE(code39Pattern('*'), 0b010010100);
    // The first of the nine elements is the highest bit and a 1 is a wide element, so A is wide at
    // the first, sixth and ninth.
    QCOMPARE(code39Pattern('A'), 0b100001001);
    QCOMPARE(code39Pattern('0'), 0b000110100);
    // These are the 44 characters the test covers, the start and stop sign among them. Each has
    // three wide elements out of nine, so a slip in a pattern that adds or loses one is caught
    // even where the pattern itself is not spelled out here.
    for (char c : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*")) {
        QCOMPARE(__builtin_popcount(unsigned(code39Pattern(c))), 3);
    }
    // Code 39 has no small letters and no underscore, so the text is changed before coding:
    // letters become capitals and the underscore a hyphen. Digits and blanks stay.
    QCOMPARE(code39Text("2 my chart_1"), std::string("2 MY CHART-1"));
    // "*1*": three symbols of nine elements and two gaps.
    QCOMPARE(int(code39Elements("1").size()), 3 * 9 + 2);
}

void TestQuarzelChart::infoLineFilledByTheEngine()
{
    int st = 0;
    KcTestChartGeneratorRef gen = generatorOf(cmykRamp(30), kKcColorSpaceCMYK);
    // The two %d have page numbers to take. For %n, %x and %s there is nothing to insert, and a
    // plain printf would read arguments that were not passed, so the format cannot simply be
    // handed to one.
    Text format(QStringLiteral("Pg %d/%d %n %x %s"));
    KcTestChartGeneratorSetInfoFormat(gen, format, &st);
    QCOMPARE(st, 0);
    // A preview renders; the stray printf fields stay text.
    KcTestChartBitmapRef bmp = KcTestChartHBITMAPCreate(gen, 1, 210, 297, &st);
    QCOMPARE(st, 0);
    int w = 0, h = 0, stride = 0;
    QVERIFY(KcTestChartBitmapGetPixels(bmp, &w, &h, &stride, &st));
    QCOMPARE(w, 210);
    // Four bytes per pixel and no padding at the end of a row: 840 bytes for 210 pixels.
    QCOMPARE(stride, 210 * 4);
    KcTestChartHBITMAPRelease(bmp);
    KcTestChartGeneratorRelease(gen);
}

// A margin of -1 stands for leaving the generator's own margins as they are. The sizes are the A4
// page, 210 x 297 mm, at 1, 2 and 4 pixels per millimetre.
void TestQuarzelChart::footerLinesStayApart_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("margin");
    QTest::newRow("small preview") << 210 << 297 << -1.0;
    QTest::newRow("page preview") << 420 << 594 << -1.0;
    QTest::newRow("large") << 840 << 1188 << -1.0;
    // A chart printed to the paper's edges, as the proof chart is, keeps its footer on its page.
    QTest::newRow("small preview, no margins") << 210 << 297 << 0.0;
    QTest::newRow("page preview, no margins") << 420 << 594 << 0.0;
    QTest::newRow("large, no margins") << 840 << 1188 << 0.0;
}

// The chart's footer, its name and info line over the notice line, reads as two whole lines at any
// size the pages preview it: the pixel rows the two texts ink form two runs with an empty row between
// them, and the last row of the page is left blank under them.
void TestQuarzelChart::footerLinesStayApart()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, margin);
    // Draws the same page with its texts or with empty ones. As nothing else differs between the
    // two, a pixel row that differs is a row inked by the footer, and the test need not know where
    // the footer lies.
    auto render = [width, height, margin](bool texts) {
        int st = 0;
        KcTestChartGeneratorRef gen = generatorOf(cmykRamp(30), kKcColorSpaceCMYK);
        if (margin >= 0.0)
            KcTestChartGeneratorSetPrintMargins(gen, margin, margin, margin, margin, &st);
        Text name(texts ? QStringLiteral("Chart 400 Patches") : QString());
        KcTestChartGeneratorSetTestChartName(gen, name, &st);
        Text notice(texts ? QStringLiteral("Copyright 2026 Tintorra. All rights reserved.") : QString());
        KcTestChartGeneratorSetCopyrightString(gen, notice, &st);
        KcTestChartBitmapRef bmp = KcTestChartHBITMAPCreate(gen, 1, width, height, &st);
        int w = 0, h = 0, stride = 0;
        const unsigned char* pixels = KcTestChartBitmapGetPixels(bmp, &w, &h, &stride, &st);
        QVector<QByteArray> rows;
        // Each row is copied, since the bitmap is released before the rows are returned. If there
        // are no pixels the list stays empty and the check of its size fails.
        for (int y = 0; pixels && y < h; ++y)
            rows << QByteArray(reinterpret_cast<const char*>(pixels + y * stride), w * 4);
        KcTestChartHBITMAPRelease(bmp);
        KcTestChartGeneratorRelease(gen);
        return rows;
    };
    const QVector<QByteArray> with = render(true);
    const QVector<QByteArray> without = render(false);
    QCOMPARE(with.size(), height);
    QCOMPARE(without.size(), height);
    int runs = 0;
    for (int y = 0; y < height; ++y) {
        // A run is counted at its first row, which differs while the row above does not. If rows
        // 280 to 284 and 288 to 291 differ, the count goes up at 280 and at 288. Lines that touch
        // would give 1. The test for row 0 keeps the look upwards inside the list.
        if (with[y] != without[y] && (y == 0 || with[y - 1] == without[y - 1]))
            ++runs;
    }
    QCOMPARE(runs, 2);
    // Ink in the last row would suggest that the text runs on past the page and is cut off.
    QCOMPARE(with.last(), without.last());
}

// The long name appears at three preview sizes because the room for text shrinks with the width.
// The short name shows that the check also holds when nothing needs fitting.
void TestQuarzelChart::longNameStaysInsideThePrintableWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("name");
    const QString profile =
        QStringLiteral("Simulated printer (CMYK PostScript)_Glossy Photo Paper_20261230_1445");
    QTest::newRow("page preview, a profile's name") << 420 << profile;
    QTest::newRow("large, a profile's name") << 840 << profile;
    QTest::newRow("small preview, a profile's name") << 210 << profile;
    QTest::newRow("page preview, a short name") << 420 << QStringLiteral("Chart 400 Patches");
}

// The footer of a chart named after a long profile name is fitted into the printable width at any preview
// size, so it ends short of the width's edge, where the text would otherwise be cut off through a letter.
void TestQuarzelChart::longNameStaysInsideThePrintableWidth()
{
    QFETCH(int, width);
    QFETCH(QString, name);
    // Keeps the A4 shape: a width of 420 gives 594 rows.
    const int height = width * 297 / 210;
    // 1 cm on every side of the A4 page.
    const double margin = 1.0;
    auto render = [width, height, margin](const QString& chartName) {
        int st = 0;
        KcTestChartGeneratorRef gen = generatorOf(cmykRamp(30), kKcColorSpaceCMYK);
        KcTestChartGeneratorSetPrintMargins(gen, margin, margin, margin, margin, &st);
        Text text(chartName);
        KcTestChartGeneratorSetTestChartName(gen, text, &st);
        KcTestChartBitmapRef bmp = KcTestChartHBITMAPCreate(gen, 1, width, height, &st);
        int w = 0, h = 0, stride = 0;
        const unsigned char* pixels = KcTestChartBitmapGetPixels(bmp, &w, &h, &stride, &st);
        QImage image;
        // The QImage built on the pixels merely refers to them. copy() takes them over before the
        // bitmap is released, and without it the returned image would point at freed memory.
        if (pixels)
            image = QImage(pixels, w, h, stride, QImage::Format_ARGB32).copy();
        KcTestChartHBITMAPRelease(bmp);
        KcTestChartGeneratorRelease(gen);
        return image;
    };
    const QImage with = render(name);
    const QImage without = render(QString());
    // Equal sizes let the loops below read both images at the same coordinates.
    QVERIFY(!with.isNull() && with.size() == without.size());
    // The last pixel column inside the printable width.
    const int printableRight = int(std::lround((210.0 - 10.0 * margin) * width / 210.0)) - 1;
    // Stays at -1 when the two images are equal. The check after the loops then fails, so a footer
    // that was not drawn cannot count as one that fits.
    int rightmost = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                rightmost = std::max(rightmost, x);
    QVERIFY(rightmost > 0);
    // Text cut at the edge inks its last column; fitted text ends before it.
    QVERIFY2(rightmost < printableRight,
             qPrintable(QStringLiteral("ink up to %1, the edge at %2").arg(rightmost).arg(printableRight)));
}

void TestQuarzelChart::footerKeepsClearOfAFullPage_data()
{
    // Each width comes with three layouts, which makes twelve rows. As above, a margin of -1 keeps
    // the generator's own margins, and 0 lets the patches reach the edges of the paper.
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("layout");
    QTest::addColumn<double>("margin");
    // 167 px is the chart page's preview in the smallest main window.
    for (const int width : {167, 210, 420, 840}) {
        QTest::addRow("%d px, spectrophotometer", width) << width << 3 << -1.0;
        QTest::addRow("%d px, strip reader", width) << width << 9 << -1.0;
        QTest::addRow("%d px, chart table, no margins", width) << width << 4 << 0.0;
    }
}

// A chart whose patches fill its first page down to the footer band: at every size the pages preview
// it, the footer's lines lie under the last patch row and mark, never over them, where both ends of a
// line are lost among the patches, and within the page, its last row blank.
void TestQuarzelChart::footerKeepsClearOfAFullPage()
{
    QFETCH(int, width);
    QFETCH(int, layout);
    QFETCH(double, margin);
    // The division drops the fraction: 167 pixels give 236 rows, from 236.18.
    const int height = width * 297 / 210;
    auto render = [=](bool texts) {
        int st = 0;
        // Enough patches to need more than one page in each layout, so that the first page is
        // full.
        KcTestChartGeneratorRef gen = generatorOf(cmykRamp(1500), kKcColorSpaceCMYK);
        KcTestChartGeneratorSetInstrumentLayoutType(gen, layout, &st);
        if (margin >= 0.0)
            KcTestChartGeneratorSetPrintMargins(gen, margin, margin, margin, margin, &st);
        Text name(texts ? QStringLiteral("Chart 1500 Patches") : QString());
        KcTestChartGeneratorSetTestChartName(gen, name, &st);
        Text info(texts ? QStringLiteral("Simulated pr-Chart 1 Pg %d/%d-Default Paper-01.01.2027")
                        : QString());
        KcTestChartGeneratorSetInfoFormat(gen, info, &st);
        Text notice(texts ? QStringLiteral("Copyright 2011-2027 Tintorra. All rights reserved.") : QString());
        KcTestChartGeneratorSetCopyrightString(gen, notice, &st);
        // A second page proves that the first has no free rows left. Without one no image is
        // returned and the test fails, since a page with room to spare would say nothing about the
        // footer.
        const bool full = KcTestChartGeneratorGetNumberOfPages(gen, &st) > 1;
        KcTestChartBitmapRef bmp = KcTestChartHBITMAPCreate(gen, 1, width, height, &st);
        int w = 0, h = 0, stride = 0;
        const unsigned char* pixels = KcTestChartBitmapGetPixels(bmp, &w, &h, &stride, &st);
        QImage image;
        if (pixels && full)
            image = QImage(pixels, w, h, stride, QImage::Format_ARGB32).copy();
        KcTestChartHBITMAPRelease(bmp);
        KcTestChartGeneratorRelease(gen);
        return image;
    };
    const QImage with = render(true);
    const QImage without = render(false);
    QVERIFY(!with.isNull() && with.size() == without.size());
    // Taken from the page without texts. The rows are walked downwards and each hit replaces the
    // one before, so what remains is the lowest row holding a patch or a mark. QColor made from a
    // pixel ignores its alpha, so colour alone decides.
    int lowestInk = -1;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x)
            if (QColor(without.pixel(x, y)) != Qt::white)
                lowestInk = y;
    // Grows from an empty rectangle to the bounds of all differing pixels. Its bottom() and
    // right() are the last pixels inside it, so demanding less than height - 1 and width - 1
    // leaves at least one blank row and column.
    QRect footer;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                footer |= QRect(x, y, 1, 1);
    QVERIFY(lowestInk > 0 && !footer.isEmpty());
    QVERIFY2(footer.top() > lowestInk && footer.bottom() < height - 1 && footer.right() < width - 1,
             qPrintable(QStringLiteral("footer over rows %1-%2, columns %3-%4; the page inked down to row %5")
                            .arg(footer.top())
                            .arg(footer.bottom())
                            .arg(footer.left())
                            .arg(footer.right())
                            .arg(lowestInk)));
}

// Saves one chart of three pages in the three formats and reads each file back with other
// software: libtiff for the TIFF, Ghostscript for PDF and EPS. Positions are worked out from the
// generator's measures and the placement rules, then turned into pixels.
void TestQuarzelChart::pageFiles()
{
    int st = 0;
    const Values values = cmykRamp(80);
    KcTestChartGeneratorRef gen = generatorOf(values, kKcColorSpaceCMYK);
    KcTestChartGeneratorSetInstrumentLayoutType(gen, 4, &st);
    KcTestChartGeneratorSetPaperFormat(gen, 1, &st);
    KcTestChartGeneratorSetPatchWidthPercent(gen, 100.0, &st);
    KcTestChartGeneratorSetPatchHeightPercent(gen, 100.0, &st);
    // The barcode is switched on so that the pages carry it while the patches are checked. The
    // patches must keep their places and values all the same.
    KcTestChartGeneratorSetDSCABarcode(gen, 1, &st);
    Text name(QStringLiteral("Pages"));
    KcTestChartGeneratorSetTestChartName(gen, name, &st);
    QCOMPARE(st, 0);
    const int pages = KcTestChartGeneratorGetNumberOfPages(gen, &st);
    QCOMPARE(pages, 3);
    const int rows = KcTestChartGeneratorGetNumberPatchRows(gen, &st);
    const int columns = KcTestChartGeneratorGetNumberPatchColumns(gen, &st);
    // Lengths are in centimetres here. The first column begins 0.5 plus the header edge from the
    // left, while the first row begins 0.5 from the top.
    const double left = 0.5 + KcTestChartGeneratorGetHeaderEdgeAbsolute(gen, &st);
    // The patches are taken as square: this width also serves as the height in the vertical
    // positions below.
    const double side = KcTestChartGeneratorGetPatchWidthAbsolute(gen, &st);
    const auto places = quarzel::chart::placePatches(4, 80, rows, columns);
    const QString base = dir_.filePath(QStringLiteral("chart"));
    // The three formats share one base path, and the writer adds page number, page count and
    // ending. The call returns the number of files written, one per page.
    for (int format : {0, 1, 2}) {
        Text path(base);
        QCOMPARE(KcTestChartSaveBitmapFilesAs(gen, path, format, &st), 3);
        QCOMPARE(st, 0);
    }
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    QVERIFY2(!gs.isEmpty(), "Ghostscript is a test dependency (tools/deps.sh)");
    for (int page = 1; page <= 3; ++page) {
        const QString stem = base + QStringLiteral("_%1_3").arg(page);
        TIFF* tif = TIFFOpen(QFile::encodeName(stem + ".tif").constData(), "r");
        QVERIFY(tif);
        float xres = 0;
        uint16_t photometric = 0, samples = 0, orientation = 0;
        TIFFGetField(tif, TIFFTAG_XRESOLUTION, &xres);
        TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
        TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
        // Orientation may be left out of a TIFF. The defaulted read then yields top left, so a
        // file that states it and one that leaves it out both pass.
        TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
        QCOMPARE(xres, 300.0f);
        QCOMPARE(photometric, uint16_t(PHOTOMETRIC_SEPARATED));
        QCOMPARE(samples, uint16_t(4));
        QCOMPARE(orientation, uint16_t(ORIENTATION_TOPLEFT));
        // A plain CMYK page names its ink set and nothing more.
        uint16_t inkSet = 0, inks = 0;
        const char* names = nullptr;
        QVERIFY(TIFFGetField(tif, TIFFTAG_INKSET, &inkSet));
        QCOMPARE(inkSet, uint16_t(INKSET_CMYK));
        QVERIFY(!TIFFGetField(tif, TIFFTAG_NUMBEROFINKS, &inks));
        QVERIFY(!TIFFGetField(tif, TIFFTAG_INKNAMES, &names));
        // More than one strip lets a reader take the page in parts and not as a single block.
        QVERIFY(TIFFNumberOfStrips(tif) > 1);
        // The first patch of the page carries its exact device values.
        int first = -1;
        // Looks for the patch in the top left place of this page. The index found serves both
        // lists, as places and values are in patch order.
        for (int k = 0; k < 80 && first < 0; ++k) {
            first = places[std::size_t(k)].page == page && places[std::size_t(k)].row == 0 &&
                            places[std::size_t(k)].column == 0
                        ? k
                        : -1;
        }
        QVERIFY(first >= 0);
        std::vector<unsigned char> line(std::size_t(TIFFScanlineSize(tif)));
        // The middle of the first row, from centimetres to pixels at 300 dpi. For a side of 2 cm
        // it would be (0.5 + 1) / 2.54 * 300, cut to row 177.
        const int y = int((0.5 + side / 2) / 2.54 * 300);
        // Reading from the top down works for compressed strips as well, whose rows libtiff
        // decodes in order. After the loop, line holds row y.
        for (int r = 0; r <= y; ++r) {
            TIFFReadScanline(tif, line.data(), uint32_t(r));
        }
        const int x = int((left + side / 2) / 2.54 * 300);
        for (int c = 0; c < 4; ++c) {
            // The samples of a pixel lie side by side, four bytes each. Ink is given in percent
            // and 100 percent is 255, so 40 percent has to read 102.
            QCOMPARE(int(line[std::size_t(x * 4 + c)]),
                     int(std::lround(values[std::size_t(first)][std::size_t(c)] * 2.55)));
        }
        TIFFClose(tif);
        // Ghostscript renders the PDF and the EPS at paper size to CMYK; every patch of the page shows
        // its own inks where the placement put it.
        for (const QString& ext : {QStringLiteral(".pdf"), QStringLiteral(".eps")}) {
            const auto raster = ghostscriptPage(gs, stem + ext);
            // One pixel per point, so 420 x 595 is a page of about 148 x 210 mm. The size is
            // checked before the raster is indexed at the patch centres.
            QCOMPARE(raster.size(), std::size_t(595));
            QCOMPARE(raster.front().size(), std::size_t(420 * 4));
            for (int k = 0; k < 80; ++k) {
                const auto& p = places[std::size_t(k)];
                if (p.page != page) {
                    continue;
                }
                // Adding a half to column and row hits the centre of the patch, as far as possible
                // from its edges, where rendering could mix neighbouring colours.
                const int px = int((left + (p.column + 0.5) * side) / 2.54 * 72);
                const int py = int((0.5 + (p.row + 0.5) * side) / 2.54 * 72);
                const unsigned char* pixel = &raster[std::size_t(py)][std::size_t(px * 4)];
                for (int c = 0; c < 4; ++c) {
                    const int wanted = int(std::lround(values[std::size_t(k)][std::size_t(c)] * 2.55));
                    QVERIFY2(pixel[c] == wanted, qPrintable(QStringLiteral("%1 patch %2 ink %3: %4, not %5")
                                                                .arg(ext)
                                                                .arg(k)
                                                                .arg(c)
                                                                .arg(pixel[c])
                                                                .arg(wanted)));
                }
            }
        }
    }
    // After a successful save the page stands under its final name, with no partial file left
    // beside it.
    QVERIFY(!QFile::exists(base + "_1_3.tif.part"));
    KcTestChartGeneratorRelease(gen);
}

void TestQuarzelChart::pdfPagesCarryTheChartsValues_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QByteArray>("absent");
    // The two names are searched for in the raw bytes of the PDF. The chart's own colour space has
    // to appear and the other one must not, so a chart converted on the way is caught even if its
    // colours came out close.
    QTest::newRow("CMYK, 300 patches") << int(kKcColorSpaceCMYK) << "tiff32nc" << QByteArray("/DeviceCMYK")
                                       << QByteArray("/DeviceRGB");
    QTest::newRow("RGB, 300 patches") << int(kKcColorSpaceRGB) << "tiff24nc" << QByteArray("/DeviceRGB")
                                      << QByteArray("/DeviceCMYK");
}

// A chart's PDF pages, rendered back in the chart's colour space, give every patch the chart's own
// device values: inks for a CMYK chart, RGB for an RGB one.
void TestQuarzelChart::pdfPagesCarryTheChartsValues()
{
    QFETCH(int, space);
    QFETCH(QString, device);
    QFETCH(QByteArray, kept);
    QFETCH(QByteArray, absent);
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty()) {
        QSKIP("Ghostscript renders the pages (tools/deps.sh installs it)");
    }
    const bool cmyk = space == kKcColorSpaceCMYK;
    const int channels = cmyk ? 4 : 3;
    Values values;
    for (int i = 0; i < 300; ++i) {
        std::vector<double> v;
        for (int c = 0; c < channels; ++c) {
            // The factors are 37, 53, 69 and 85. They share no divisor with 101 or, for the first
            // three, with 256, so each channel passes through its whole range before it repeats,
            // and neighbouring patches differ in each channel. Patch 2 in channel 1 is (2 * 53 +
            // 11) % 101 = 16.
            const int step = (i * (37 + 16 * c) + 11 * c) % (cmyk ? 101 : 256);
            v.push_back(double(step));
        }
        values.push_back(v);
    }
    int st = 0;
    KcTestChartGeneratorRef gen = generatorOf(values, space);
    QVERIFY(gen);
    KcTestChartGeneratorSetInstrumentLayoutType(gen, 4, &st);
    KcTestChartGeneratorSetPaperFormat(gen, 0, &st);
    QCOMPARE(st, 0);
    const int pages = KcTestChartGeneratorGetNumberOfPages(gen, &st);
    // The number of channels is part of the name, so the CMYK and the RGB row write to different
    // files.
    const QString base = dir_.filePath(QStringLiteral("values%1").arg(channels));
    Text path(base);
    QCOMPARE(KcTestChartSaveBitmapFilesAs(gen, path, 1, &st), pages);
    QCOMPARE(st, 0);
    std::vector<std::vector<std::vector<unsigned char>>> rendered;
    for (int page = 1; page <= pages; ++page) {
        // A chart of one page is saved without numbers. With more, the name carries page and page
        // count, as in values4_1_2.pdf.
        const QString file =
            pages == 1 ? base + QStringLiteral(".pdf") : base + QStringLiteral("_%1_%2.pdf").arg(page).arg(pages);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.contains(kept));
        QVERIFY(!bytes.contains(absent));
        rendered.push_back(ghostscriptPage(gs, file, device));
        // Stops here if the rendering failed, because the loop below indexes the rasters.
        QVERIFY(!rendered.back().empty());
    }
    for (int k = 0; k < int(values.size()); ++k) {
        int page = 0, row = 0, column = 0;
        double rect[4] = {};
        // The generator itself says where a patch lies: the page counted from 1, and a rectangle
        // of left, top, width and height in millimetres. This ties the reported place to the place
        // where the file really shows the patch.
        KcTestChartGeneratorGetPatchPlace(gen, k, &page, &row, &column, rect, &st);
        QCOMPARE(st, 0);
        const auto& raster = rendered[std::size_t(page - 1)];
        // The centre of the patch in pixels at 72 dpi. With a left edge of 20 mm and a width of 10
        // mm, 25 / 25.4 * 72 gives column 70.
        const int x = int((rect[0] + rect[2] / 2) / 25.4 * 72);
        const int y = int((rect[1] + rect[3] / 2) / 25.4 * 72);
        QVERIFY(std::size_t(y) < raster.size());
        const unsigned char* pixel = &raster[std::size_t(y)][std::size_t(x * channels)];
        for (int c = 0; c < channels; ++c) {
            const double v = values[std::size_t(k)][std::size_t(c)];
            // CMYK values are percentages and are stretched to 255. RGB values already run from 0
            // to 255 and are compared as they are.
            const int wanted = int(std::lround(cmyk ? v * 2.55 : v));
            QVERIFY2(pixel[c] == wanted, qPrintable(QStringLiteral("patch %1 channel %2: %3, not %4")
                                                        .arg(k)
                                                        .arg(c)
                                                        .arg(pixel[c])
                                                        .arg(wanted)));
        }
    }
    KcTestChartGeneratorRelease(gen);
}

void TestQuarzelChart::extraInkPageFiles_data()
{
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("compression");
    QTest::addColumn<QStringList>("extraNames");
    QTest::addColumn<QStringList>("written");
    // The column extraNames is what the chart is given, and written is what the file has to
    // contain. They differ where a name is empty: the second extra ink is the sixth of all, hence
    // Ink 6.
    QTest::newRow("CMYK+1") << int(kKcColorSpaceCMYKPlus1) << 0 << QStringList{"Orange"}
                            << QStringList{"Orange"};
    QTest::newRow("CMYK+2 LZW") << int(kKcColorSpaceCMYKPlus2) << 1 << QStringList{"Orange", "Green"}
                                << QStringList{"Orange", "Green"};
    // An ink without a name is named by its place.
    QTest::newRow("CMYK+4") << int(kKcColorSpaceCMYKPlus4) << 0 << QStringList{"Orange", "", "Violet", "Red"}
                            << QStringList{"Orange", "Ink 6", "Violet", "Red"};
}

// An extra-ink page holds every ink: the patch values of each channel and the names of the inks.
void TestQuarzelChart::extraInkPageFiles()
{
    QFETCH(int, space);
    QFETCH(int, compression);
    QFETCH(QStringList, extraNames);
    QFETCH(QStringList, written);
    const int inks = 4 + extraNames.size();
    Values values;
    for (int i = 0; i < 12; ++i) {
        std::vector<double> v(static_cast<std::size_t>(inks), 0.0);
        for (int c = 0; c < inks; ++c) {
            // Steps of 10 from 0 to 100. From one channel to the next the remainder moves by 2 in
            // 11, so up to eight channels of a patch all hold different amounts and two swapped
            // channels would show.
            v[std::size_t(c)] = double((i * 7 + c * 13) % 11) * 10;
        }
        values.push_back(v);
    }
    int st = 0;
    KcTestChartGeneratorRef gen = generatorOf(values, space);
    QVERIFY(gen);
    // Four colours are passed whatever the number of names, and the helper reads as many as there
    // are names. They may be alike, because this test looks at names and amounts, not at how the
    // inks look.
    setExtraInks(gen, extraNames, std::vector<std::array<double, 3>>(4, {60.0, 40.0, 50.0}), st);
    QCOMPARE(st, 0);
    KcTestChartGeneratorSetInstrumentLayoutType(gen, 4, &st);
    KcTestChartGeneratorSetPaperFormat(gen, 1, &st);
    KcTestChartGeneratorSetPatchWidthPercent(gen, 100.0, &st);
    KcTestChartGeneratorSetPatchHeightPercent(gen, 100.0, &st);
    KcTestChartGeneratorSetTiffCompression(gen, compression, &st);
    QCOMPARE(st, 0);
    // Twelve patches fit on one page, which is why the file opened below has no page number in its
    // name.
    QCOMPARE(KcTestChartGeneratorGetNumberOfPages(gen, &st), 1);
    const int rows = KcTestChartGeneratorGetNumberPatchRows(gen, &st);
    const int columns = KcTestChartGeneratorGetNumberPatchColumns(gen, &st);
    const double left = 0.5 + KcTestChartGeneratorGetHeaderEdgeAbsolute(gen, &st);
    const double side = KcTestChartGeneratorGetPatchWidthAbsolute(gen, &st);
    const auto places = quarzel::chart::placePatches(4, int(values.size()), rows, columns);
    const QString base = dir_.filePath(QStringLiteral("extra%1").arg(inks));
    Text path(base);
    QCOMPARE(KcTestChartSaveBitmapFilesAs(gen, path, 0, &st), 1);
    QCOMPARE(st, 0);
    KcTestChartGeneratorRelease(gen);

    // The pointer closes the file even when one of the checks below ends the test early.
    std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpen(QFile::encodeName(base + ".tif").constData(), "r"),
                                               TIFFClose);
    QVERIFY(tif);
    uint16_t photometric = 0, samples = 0, inkSet = 0, numberOfInks = 0;
    const char* inkNames = nullptr;
    TIFFGetField(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetField(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
    QCOMPARE(photometric, uint16_t(PHOTOMETRIC_SEPARATED));
    QCOMPARE(int(samples), inks);
    QVERIFY(TIFFGetField(tif.get(), TIFFTAG_INKSET, &inkSet));
    QCOMPARE(inkSet, uint16_t(INKSET_MULTIINK));
    // Checked before the names are read, since the loop below goes by this number of inks.
    QVERIFY(TIFFGetField(tif.get(), TIFFTAG_NUMBEROFINKS, &numberOfInks));
    QCOMPARE(int(numberOfInks), inks);
    QVERIFY(TIFFGetField(tif.get(), TIFFTAG_INKNAMES, &inkNames));
    QStringList read;
    // The tag holds the names back to back, each closed by a zero byte. The loop steps over a name
    // and its zero to the next and stops by count, as the pointer itself does not tell where the
    // block ends.
    for (const char* name = inkNames; read.size() < inks; name += std::strlen(name) + 1) {
        read << QString::fromUtf8(name);
    }
    // The extra inks follow the four process inks in the order they were given, which is also the
    // order of the samples in a pixel.
    QCOMPARE(read, QStringList({"Cyan", "Magenta", "Yellow", "Black"}) + written);

    // Every patch carries its device values in every channel at its centre.
    uint32_t height = 0;
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    std::vector<std::vector<unsigned char>> lines(height);
    for (uint32_t r = 0; r < height; ++r) {
        lines[r].resize(std::size_t(TIFFScanlineSize(tif.get())));
        // Reads the whole page once, so that the patches can then be looked up in any order.
        QVERIFY(TIFFReadScanline(tif.get(), lines[r].data(), r) == 1);
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
        const auto& p = places[k];
        const int x = int((left + (p.column + 0.5) * side) / 2.54 * 300);
        const int y = int((0.5 + (p.row + 0.5) * side) / 2.54 * 300);
        QVERIFY(std::size_t(y) < lines.size());
        for (int c = 0; c < inks; ++c) {
            // Pixels hold one byte per ink, so channel c of pixel x is at x * inks + c. With six
            // inks, pixel 10 starts at byte 60.
            QCOMPARE(int(lines[std::size_t(y)][std::size_t(x * inks + c)]),
                     int(std::lround(values[k][std::size_t(c)] * 2.55)));
        }
    }
}

void TestQuarzelChart::everyInkOnItsOwnPlate_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("space");
    QTest::addColumn<QStringList>("extraNames");
    const QStringList six{"Orange", "Green"};
    // One name contains a space, which has to survive both in the page file and in the name of its
    // plate.
    const QStringList eight{"Orange", "Green", "Violet", "Light Red"};
    QTest::newRow("PDF, six inks") << "pdf" << int(kKcColorSpaceCMYKPlus2) << six;
    QTest::newRow("PDF, eight inks") << "pdf" << int(kKcColorSpaceCMYKPlus4) << eight;
    QTest::newRow("EPS, six inks") << "eps" << int(kKcColorSpaceCMYKPlus2) << six;
    QTest::newRow("EPS, eight inks") << "eps" << int(kKcColorSpaceCMYKPlus4) << eight;
}

// A chart with extra inks, separated by Ghostscript, gives one plate per ink under the ink's name,
// and every ink of every patch on its plate at its device value.
void TestQuarzelChart::everyInkOnItsOwnPlate()
{
    QFETCH(QString, extension);
    QFETCH(int, space);
    QFETCH(QStringList, extraNames);
    const QString gs = QStandardPaths::findExecutable(QStringLiteral("gs"));
    if (gs.isEmpty()) {
        QSKIP("Ghostscript separates the pages (tools/deps.sh installs it)");
    }
    const int inks = 4 + extraNames.size();
    Values values;
    for (int i = 0; i < 300; ++i) {
        std::vector<double> v;
        for (int c = 0; c < inks; ++c) {
            v.push_back(double((i * (37 + 16 * c) + 11 * c) % 101));
        }
        values.push_back(v);
    }
    int st = 0;
    KcTestChartGeneratorRef gen = generatorOf(values, space);
    QVERIFY(gen);
    // Each ink's Lab colour, near what its name says.
    setExtraInks(gen, extraNames,
                 {{65.0, 45.0, 70.0}, {55.0, -60.0, 30.0}, {40.0, 40.0, -50.0}, {60.0, 55.0, 30.0}}, st);
    QCOMPARE(st, 0);
    KcTestChartGeneratorSetInstrumentLayoutType(gen, 4, &st);
    KcTestChartGeneratorSetPaperFormat(gen, 0, &st);
    QCOMPARE(st, 0);
    const int pages = KcTestChartGeneratorGetNumberOfPages(gen, &st);
    const QString base = dir_.filePath(QStringLiteral("plates%1%2").arg(inks).arg(extension));
    // The ending is already part of the path here, unlike in the tests above. It must not be
    // doubled, and the page numbers have to go before it, as the names opened below show.
    Text path(base + '.' + extension);
    // Format 1 writes PDF and 2 writes EPS.
    QCOMPARE(KcTestChartSaveBitmapFilesAs(gen, path, extension == QLatin1String("pdf") ? 1 : 2, &st), pages);
    QCOMPARE(st, 0);
    const QStringList inkNames = QStringList({"Cyan", "Magenta", "Yellow", "Black"}) + extraNames;
    std::vector<std::map<QString, std::vector<std::vector<unsigned char>>>> rendered;
    for (int page = 1; page <= pages; ++page) {
        const QString file = pages == 1 ? base + '.' + extension
                                        : base + QStringLiteral("_%1_%2.").arg(page).arg(pages) + extension;
        rendered.push_back(ghostscriptPlates(gs, file, inkNames));
        for (const QString& ink : inkNames) {
            // Confirms each plate before the loop below fetches it with at(), which would throw
            // for an ink that is absent.
            QVERIFY2(rendered.back().count(ink) == 1, qPrintable(QStringLiteral("no plate of %1").arg(ink)));
        }
    }
    for (int k = 0; k < int(values.size()); ++k) {
        int page = 0, row = 0, column = 0;
        double rect[4] = {};
        KcTestChartGeneratorGetPatchPlace(gen, k, &page, &row, &column, rect, &st);
        QCOMPARE(st, 0);
        const int x = int((rect[0] + rect[2] / 2) / 25.4 * 72);
        const int y = int((rect[1] + rect[3] / 2) / 25.4 * 72);
        for (int c = 0; c < inks; ++c) {
            const auto& plate = rendered[std::size_t(page - 1)].at(inkNames[c]);
            // Both coordinates are checked against the plate, because the place comes from the
            // generator and the size from Ghostscript.
            QVERIFY(std::size_t(y) < plate.size() && std::size_t(x) < plate[std::size_t(y)].size());
            const int got = plate[std::size_t(y)][std::size_t(x)];
            const int wanted = int(std::lround(values[std::size_t(k)][std::size_t(c)] * 2.55));
            // A difference of one level in 255 is allowed on the plates, while the composite pages
            // above have to match exactly.
            QVERIFY2(
                std::abs(got - wanted) <= 1,
                qPrintable(
                    QStringLiteral("patch %1 %2: %3, not %4").arg(k).arg(inkNames[c]).arg(got).arg(wanted)));
        }
    }
    KcTestChartGeneratorRelease(gen);
}

void TestQuarzelChart::outOfRoomKeepsTheOldPage_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("kind");
    // Three formats with two ways of running out of room make six rows.
    for (const auto& [format, extension] : {std::pair{0, "tif"}, std::pair{1, "pdf"}, std::pair{2, "eps"}}) {
        QTest::addRow("%s, full disk", extension)
            << format << QString::fromLatin1(extension) << int(support::OutOfRoom::FullDisk);
        QTest::addRow("%s, file size limit", extension)
            << format << QString::fromLatin1(extension) << int(support::OutOfRoom::FileSizeLimit);
    }
}

// A page that runs out of room fails, says why, and leaves the page saved before it whole, with nothing
// beside it.
void TestQuarzelChart::outOfRoomKeepsTheOldPage()
{
    QFETCH(int, format);
    QFETCH(QString, extension);
    QFETCH(int, kind);
    int st = 0;
    KcTestChartGeneratorRef gen = generatorOf(cmykRamp(10), kKcColorSpaceCMYK);
    // A first copy is saved with no limit, to learn how many bytes this page takes in this format.
    // The limited room is then set up from that size.
    Text probe(dir_.filePath(QStringLiteral("probe")));
    QCOMPARE(KcTestChartSaveBitmapFilesAs(gen, probe, format, &st), 1);
    const qint64 bytes = QFileInfo(dir_.filePath(QStringLiteral("probe.") + extension)).size();
    QVERIFY(bytes > 0);
    support::OutOfRoom room(support::OutOfRoom::Kind(kind), bytes, bytes);
    // Some systems do not offer such a limit, and the row is then skipped. The generator is
    // released first because QSKIP leaves the function.
    if (!room.unavailable().isEmpty()) {
        KcTestChartGeneratorRelease(gen);
        QSKIP(qPrintable(room.unavailable()));
    }
    Text path(room.filePath(QStringLiteral("page")));
    // This save runs before the limit is in force and has to succeed. It provides the old page
    // that the failed save must not harm.
    QCOMPARE(KcTestChartSaveBitmapFilesAs(gen, path, format, &st), 1);
    QFile saved(room.filePath(QStringLiteral("page.") + extension));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray old = saved.readAll();
    saved.close();
    // The log says why after the file's name (in the system's words, which the locale may change).
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("page\\.%1: \\S").arg(extension)));
    // The limit covers just the one save. It is lifted before the checks, so that neither reading
    // the files back nor the test's own output runs into it.
    room.impose();
    const int written = KcTestChartSaveBitmapFilesAs(gen, path, format, &st);
    room.lift();
    KcTestChartGeneratorRelease(gen);
    // No file counts as written, and the status speaks of writing, not creating.
    QCOMPARE(written, 0);
    QCOMPARE(st, int(PR_FILE_WRITE_ERROR));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Byte for byte the page from before. A save that wrote straight over the old file would have
    // cut it short.
    QCOMPARE(saved.readAll(), old);
    // The folder holds the page alone, so the failed attempt has cleared away what it had begun.
    QCOMPARE(QDir(room.folder()).entryList(QDir::Files), QStringList{QStringLiteral("page.") + extension});
}

void TestQuarzelChart::noRoomAtAllSaysWhy_data()
{
    // The helper supplies the rows, so this test covers the kinds it knows without listing them
    // here.
    support::OutOfRoom::addRows();
}

// Not a byte free: the TIFF page's header fails as libtiff opens the file, and the refusal names the
// disk's reason all the same, after the page's name.
void TestQuarzelChart::noRoomAtAllSaysWhy()
{
    QFETCH(int, kind);
    int st = 0;
    // A disk of one page, filled, or no byte allowed to any file.
    support::OutOfRoom room(support::OutOfRoom::Kind(kind), 1, 0);
    if (!room.unavailable().isEmpty())
        QSKIP(qPrintable(room.unavailable()));
    // On the full disk the one free page is used up by a file of 4096 bytes before the chart is
    // saved. The size limit needs no such file, as it allows no bytes at all.
    if (kind == support::OutOfRoom::FullDisk) {
        QFile filler(room.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        QCOMPARE(filler.write(QByteArray(4096, 'x')), qint64(4096));
        filler.close();
    }
    KcTestChartGeneratorRef gen = generatorOf(cmykRamp(10), kKcColorSpaceCMYK);
    Text path(room.filePath(QStringLiteral("page")));
    // The message has to carry both the file's name and the system's reason. The reason is escaped
    // so that its punctuation is matched as it stands.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot create \\S*page\\.tif: ") +
                                                          QRegularExpression::escape(room.reason())));
    room.impose();
    const int written = KcTestChartSaveBitmapFilesAs(gen, path, 0, &st);
    room.lift();
    KcTestChartGeneratorRelease(gen);
    QCOMPARE(written, 0);
    // A different status from the test above: there the file was begun and ran out of room, here
    // it could not even be created.
    QCOMPARE(st, int(PR_FILE_CREATE_ERROR));
    // No empty file may stay behind under the page's name.
    QVERIFY(!QFile::exists(room.filePath(QStringLiteral("page.tif"))));
}

// Sends values outside what the calls accept, one after the other, to the same generator. Each
// refusal has to set its own status, and the generator has to remain usable for the next call.
void TestQuarzelChart::refusals()
{
    int st = 0;
    KcTestChartGeneratorRef gen = generatorOf(cmykRamp(10), kKcColorSpaceCMYK);
    KcTestChartGeneratorSetPaperFormat(gen, 10, &st);
    QCOMPARE(st, int(PR_BAD_PARAMETER));
    KcTestChartGeneratorSetInstrumentLayoutType(gen, 5, &st);
    QCOMPARE(st, int(PR_BAD_PARAMETER));
    Text path(dir_.filePath(QStringLiteral("refused")));
    // The formats run from 0 to 2, so 3 is the first one past the end. The result is 0 files.
    QCOMPARE(KcTestChartSaveBitmapFilesAs(gen, path, 3, &st), 0);
    QCOMPARE(st, int(PR_BAD_PARAMETER));
    // Ten patches fill one page, so page 2 does not exist. That gets a status of its own, apart
    // from the one for a bad parameter.
    QVERIFY(!KcTestChartHBITMAPCreate(gen, 2, 100, 100, &st));
    QCOMPARE(st, int(PR_OUT_OF_RANGE));
    // Not a strip-reader layout: no strip-reader map.
    QVERIFY(!KcChartGenerationGetScandorTestChartInfo(gen, &st));
    QCOMPARE(st, int(PR_NOT_PRESENT));
    KcTestChartGeneratorRelease(gen);
}

void TestQuarzelChart::spotClusters_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("perSpot");
    // The count includes the spot's own colour: 4 neighbours and the centre make 5, two rings of
    // 16 in all make 17, and the grid's 25 has the centre among its points.
    QTest::newRow("4 neighbours") << 1 << 5;
    QTest::newRow("two rings") << 2 << 17;
    QTest::newRow("5 x 5 grid") << 3 << 25;
}

// Through an sRGB profile and a Lab reference profile written by lcms2, each
// spot's first value is its own colour and its neighbours move away from it.
void TestQuarzelChart::spotClusters()
{
    QFETCH(int, code);
    QFETCH(int, perSpot);
    const QString rgbPath = dir_.filePath(QStringLiteral("srgb.icc"));
    const QString labPath = dir_.filePath(QStringLiteral("lab.icc"));
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(cmsD50_xyY());
    // Both profiles are saved to files because the call under test takes paths. The open handles
    // are still needed afterwards for the comparison transform.
    QVERIFY(cmsSaveProfileToFile(srgb, QFile::encodeName(rgbPath).constData()));
    QVERIFY(cmsSaveProfileToFile(lab, QFile::encodeName(labPath).constData()));
    const double spotsLab[2][3] = {{50, 20, -30}, {70, -10, 40}};
    // lcms2's own transform gives the spot's device value.
    cmsHTRANSFORM check =
        cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    double expected[3] = {0, 0, 0};
    // Just the first spot is converted. lcms2 gives RGB as 0 to 1 in this format, hence the factor
    // 255 in the comparison further down.
    cmsDoTransform(check, spotsLab[0], expected, 1);
    cmsDeleteTransform(check);
    cmsCloseProfile(srgb);
    cmsCloseProfile(lab);
    int st = 0;
    KcColorRef spots[2] = {KcColorCreate(spotsLab[0], 3, kKcColorSpaceLab, nullptr, &st),
                           KcColorCreate(spotsLab[1], 3, kKcColorSpaceLab, nullptr, &st)};
    Text profile(rgbPath);
    Text reference(labPath);
    int n = 0;
    // The call returns one flat array for both spots and puts its length in n. The caller releases
    // the array with that length.
    KcColorRef* clusters = KcSpotClusterCreateSpecifiedCount(profile, reference, spots, 2, &n, code, &st);
    QCOMPARE(st, 0);
    QCOMPARE(n, 2 * perSpot);
    QCOMPARE(KcColorGetColorSpace(clusters[0], &st), int(kKcColorSpaceRGB));
    const Values v = valuesOf(clusters, n);
    for (int c = 0; c < 3; ++c) {
        // Less than one level of 255 is allowed, as the two results are reached by separate
        // calculations.
        QVERIFY(std::abs(v[0][std::size_t(c)] - 255.0 * expected[c]) < 1.0);
    }
    for (int spot = 0; spot < 2; ++spot) {
        // The clusters lie one after the other, each led by its centre. With 5 values per spot the
        // centres are at 0 and 5, and 1 to 4 and 6 to 9 are the neighbours.
        const auto& centre = v[std::size_t(spot * perSpot)];
        for (int k = 1; k < perSpot; ++k) {
            // A neighbour has to differ in at least one channel. A neighbour equal to its centre
            // would be a patch printed twice for nothing.
            QVERIFY(v[std::size_t(spot * perSpot + k)] != centre);
        }
    }
    KcReleaseChart(clusters, n);
    KcColorRelease(spots[0]);
    KcColorRelease(spots[1]);
}

// Unlike the camera test this one asks for the full application, because Qt needs its GUI
// application before it can draw text with fonts.
QTEST_MAIN(TestQuarzelChart)
#include "tst_quarzel_chart.moc"
