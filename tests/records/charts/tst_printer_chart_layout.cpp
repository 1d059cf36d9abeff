// The chart wrapper over the engine's generator: layout of the definition,
// the definition's own page queries against the engine's placement, the page
// line, page images written back into the definition, page files and the
// strip-reader layout.
#include "chart/Placement.h"
#include "colour/CmykColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/SpectralColorValue.h"
#include "cxf/Cxf3MeasurementFile1_1.h"
#include "engine/TestChartWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/ColorDifferenceTypes.h"
#include "records/charts/TavikTestChartTypes.h"
#include "records/charts/TestChartInfo.h"
#include "records/lighting/OBCInfo.h"
#include "support/ChartSheet.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkFlow.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Answers the wrapper's question about the workflow step with a value the test sets. The object is
// registered as the current environment, so a changed step stays in force for later tests until it
// is put back.
class StepEnvironment : public ChartEnvironment
{
public:
    int workflowStep() const override { return step; }
    int step = 0;
};

// The wrapper's page line, read as a derived class may.
class InspectedWrapper : public TestChartWrapper
{
public:
    // The engine hands out a copy of the string's data, which has to be released here.
    // QString::fromUtf16 makes its own copy, so the text stays valid after the release; a null
    // copy gives an empty text.
    QString pageLine() const
    {
        KcUniChar* data = KcUniStringCopyCStringData(pageInfoString);
        const QString text = data ? QString::fromUtf16(data) : QString();
        KcUniCStringRelease(data);
        return text;
    }
};

// The suite's chart types of the published IT8.7/4 set and the CMYK variable set.
constexpr int kIt874 = 12;
constexpr int kCmykVariable = 14;
constexpr int kCmykPlus2 = 16;

// Colour space, chart type and ink limit go into the definition before the patches are generated
// into it. A failed QVERIFY ends just this helper and marks the test as failed; control still
// returns to the calling test.
void makeChart(TestChartWrapper& wrapper, TestChartInfo& chart, int type, int patches)
{
    chart.setColorSpace(1);
    chart.setTestChartType(type);
    // 400 is four inks at 100 percent, so the fixed set is not held back by the limit. The
    // variable sets are generated under 300.
    chart.setInkLimit(type == kIt874 ? 400 : 300);
    QVERIFY(wrapper.generatePatchSet(type, 50, patches, chart) > 0);
}

// A saved printer linearization of `steps` steps per ink, measured on a printer
// whose inks darken the paper non-linearly: each ink absorbs its own band.
bool writeLinearization(TestChartWrapper& wrapper, const QString& path, int steps)
{
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setTestChartType(-1);
    if (wrapper.getLinearizationPatchSet(steps, chart) <= 0)
        return false;
    // This is a separate list: the measurements added below reach the chart through
    // setCorePatches, which must come before the file is written.
    KcCT::PatchList_t patches = chart.corePatches();
    for (KcCT::Patch& patch : patches) {
        // Colour space 9 is the engine's code for CMYK. A patch without such a target makes the
        // whole linearization fail rather than be written with a gap.
        KcCT::ColorValue* target = nullptr;
        if (!patch.targetColor(9, target) || !target)
            return false;
        const QVector<double> ink = target->coordinates();
        QVector<double> reflectance(36);
        // 36 bands of 10 nm run from 380 to 730 nm.
        for (int i = 0; i < 36; ++i) {
            const double nm = 380.0 + 10.0 * i;
            // Cyan absorbs above 580 nm, magenta between 480 and 600, yellow below 500, and black
            // evenly over the whole range. The small values outside a band keep a little
            // absorption there.
            const double bands[4] = {nm > 580 ? 0.85 : 0.1, nm > 480 && nm < 600 ? 0.85 : 0.1,
                                     nm < 500 ? 0.85 : 0.05, 0.9};
            double r = 0.9;
            // The exponent 0.6 makes light tints darker than in proportion. Cyan at 50 percent
            // gives 0.5^0.6 = 0.66, so at 650 nm the reflectance is 0.9 * (1 - 0.85 * 0.66) =
            // 0.395, while the solid gives 0.135 and bare paper 0.9.
            for (int c = 0; c < 4; ++c)
                r *= 1.0 - bands[c] * std::pow(ink[c] / 100.0, 0.6);
            reflectance[i] = r;
        }
        patch.addMeasurement(KcCT::kIlluminationM2, new KcCT::SpectralColorValue(reflectance, 0));
    }
    chart.setCorePatches(patches);
    // The unique_ptr owns the file object and the cast below merely borrows it. If the factory
    // returns another kind of file, or none, the cast gives null and the function returns false.
    std::unique_ptr<Cxf3MeasurementFile> file(createMeasurementFile(path, false, 3));
    auto* writer = dynamic_cast<Cxf3MeasurementFile1_1*>(file.get());
    return writer &&
           writer->saveAndWrite(chart, {{QStringLiteral("numLinearSteps"), QString::number(steps)}});
}

// A patch without a CMYK target adds an empty vector instead of being skipped, so positions in the
// result match positions in the chart and two results can be compared whole.
QList<QVector<double>> cmykTargets(TestChartInfo& chart)
{
    QList<QVector<double>> values;
    for (const KcCT::Patch& patch : chart.corePatches()) {
        KcCT::ColorValue* target = nullptr;
        values << (patch.targetColor(9, target) && target ? target->coordinates() : QVector<double>());
    }
    return values;
}

} // namespace

// The test object owns the environment that the chart code reaches through a global pointer, so
// the pointer is set before the first test and cleared after the last, while the object still
// lives. Qt Test runs the slots in the order of their declaration, pairing each _data slot with
// the test of the same name.
class TestPrinterChartLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ChartEnvironment::setCurrent(&m_environment); }
    void cleanupTestCase() { ChartEnvironment::setCurrent(nullptr); }
    void withoutPatchesNoGenerator();
    void abbreviations_data();
    void abbreviations();
    void definitionQueriesAgreeWithThePlacement_data();
    void definitionQueriesAgreeWithThePlacement();
    void pageLineOfTheSecondChart();
    void pageImageWritesTheLayoutBack();
    void extraInkSetsAndSavedPages();
    void stripReaderLayout();
    void savedPagesMakeAPrintedSheet();
    void nameTables();
    void greyChart();
    void linearizationShapesVariableCharts();

private:
    TemporaryHome m_home;
    StepEnvironment m_environment;
};

// Before a patch set exists there is nothing to lay out: counts of work done come back as 0,
// queries about the layout as -1, and the page image as null. Callers can thus tell "no layout"
// from a real count.
void TestPrinterChartLayout::withoutPatchesNoGenerator()
{
    TestChartWrapper wrapper;
    TestChartInfo chart;
    QCOMPARE(wrapper.layoutChart(chart), 0);
    QCOMPARE(wrapper.numberPatchRows(), -1);
    QCOMPARE(wrapper.numberOfPages(), -1);
    QCOMPARE(wrapper.saveBitmapFiles(QStringLiteral("/tmp/none"), 0), 0);
    QVERIFY(wrapper.pageBitmap(chart, 1, 10, 10).isNull());
}

void TestPrinterChartLayout::abbreviations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("tail");
    QTest::addColumn<QString>("expected");
    // 20 letters exceed the limit of 14, so the first 7, two dots and the last 5 remain, 14
    // characters in all. The next row, with 13 letters, stays whole.
    QTest::newRow("printer of 20") << "ABCDEFGHIJKLMNOPQRST" << 14 << 7 << 5 << "ABCDEFG..PQRST";
    QTest::newRow("printer of 13") << "ABCDEFGHIJKLM" << 14 << 7 << 5 << "ABCDEFGHIJKLM";
    // This text is exactly as long as its limit and is still shortened, so the limit itself
    // already counts as too long. The result of 6 + 2 + 4 characters happens to be 12 again.
    QTest::newRow("paper of 12") << "Glossy Photo" << 12 << 6 << 4 << "Glossy..hoto";
}

void TestPrinterChartLayout::abbreviations()
{
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, head);
    QFETCH(int, tail);
    QFETCH(QString, expected);
    QCOMPARE(TestChartWrapper::abbreviate(text, limit, head, tail), expected);
}

void TestPrinterChartLayout::definitionQueriesAgreeWithThePlacement_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("layout");
    // Indexed by the device number and giving the layout number that the engine's placement
    // expects. The -1 entries stand at 7, 8 and 9, which the loop below leaves out; device 10
    // reads the last entry, 13.
    const int layouts[] = {3, 4, 6, 7, 2, 9, 10, -1, -1, -1, 13};
    for (int device : {0, 1, 2, 3, 4, 5, 6, 10}) {
        for (int paper : {1, 2, 24}) {
            QTest::addRow("device %d paper %d", device, paper) << device << paper << layouts[device];
        }
    }
}

void TestPrinterChartLayout::definitionQueriesAgreeWithThePlacement()
{
    QFETCH(int, device);
    QFETCH(int, paper);
    QFETCH(int, layout);
    TestChartWrapper wrapper;
    TestChartInfo chart;
    // The patch count passed is 0, yet 1617 patches arrive: the fixed set brings its own number.
    makeChart(wrapper, chart, kIt874, 0);
    QCOMPARE(chart.corePatches().size(), 1617);
    chart.setMeasurementDevice(device);
    chart.setPaperFormat(paper);
    chart.setUsePaperFormat(true);
    // Making the image is what lays out the chart and writes rows, columns and pages into the
    // definition. The three reads below depend on it having succeeded.
    QVERIFY(!wrapper.pageBitmap(chart, 1, 100, 141).isNull());
    const int rows = chart.numberPatchRows();
    const int columns = chart.numberPatchColumns();
    const int pages = chart.numberPatchPages();
    QCOMPARE(wrapper.numberOfPages(), pages);
    QCOMPARE(chart.pageCount(), pages);
    // The engine places the same 1617 patches on its own, given just the layout number and the
    // page grid. The definition's answers are then checked against that placement, not against
    // numbers typed in by hand.
    const auto places = quarzel::chart::placePatches(layout, 1617, rows, columns);
    for (int page = 1; page <= pages; ++page) {
        int usedRows = 0;
        int usedColumns = 0;
        QMap<int, int> inColumn;
        for (const auto& p : places) {
            if (p.page == page) {
                // Pages count from 1 but rows and columns from 0, hence the + 1: a patch in row 11
                // means 12 rows are in use.
                usedRows = std::max(usedRows, p.row + 1);
                usedColumns = std::max(usedColumns, p.column + 1);
                ++inColumn[p.column];
            }
        }
        // The queries are compared per device: used rows for devices 0 and 1, used columns for
        // device 4, and the fill of single columns for device 10.
        if (device == 0 || device == 1) {
            QCOMPARE(chart.rowsOnPage(page), usedRows);
        }
        if (device == 4) {
            QCOMPARE(chart.columnsOnPage(page), usedColumns);
        }
        if (device == 10) {
            for (int column = 0; column < chart.columnsOnPage(page); ++column) {
                // QMap::value gives 0 for a column without patches, so an empty column within the
                // definition's count must be reported as 0 too.
                QCOMPARE(chart.patchesInColumn(page, column), inColumn.value(column));
            }
        }
    }
}

// The line is built from the shortened printer name, the session's file name without folder and
// endings, the chart number, the shortened paper name and today's date. The %d/%d stays in the
// text as it is, to be filled in per page.
void TestPrinterChartLayout::pageLineOfTheSecondChart()
{
    InspectedWrapper wrapper;
    TestChartInfo chart;
    makeChart(wrapper, chart, kCmykVariable, 100);
    chart.setPrinterName(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    chart.setSessionFile(QStringLiteral("/work/sessions/Night run.session.txt"));
    chart.setPaperDescription(QStringLiteral("Glossy Photo"));
    // With step 41 the line says "Chart 2".
    m_environment.step = 41;
    wrapper.layoutChart(chart);
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // step 41 set for the tests that follow.
    m_environment.step = 0;
    QCOMPARE(wrapper.pageLine(), QStringLiteral("ABCDEFG..PQRST-Night run-Chart 2 Pg %d/%d-Glossy..hoto-") +
                                     QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

// After a successful page image the definition and the wrapper must give the same rows, columns
// and pages. The image call is therefore more than a query: it changes the chart passed to it.
void TestPrinterChartLayout::pageImageWritesTheLayoutBack()
{
    TestChartWrapper wrapper;
    TestChartInfo chart;
    makeChart(wrapper, chart, kCmykVariable, 240);
    chart.setMeasurementDevice(1);
    chart.setPaperFormat(2);
    chart.setPatchSizeWidthPercent(50);
    QVERIFY(!wrapper.pageBitmap(chart, 1, 210, 297).isNull());
    QCOMPARE(chart.numberPatchRows(), wrapper.numberPatchRows());
    QCOMPARE(chart.numberPatchColumns(), wrapper.numberPatchColumns());
    QCOMPARE(chart.numberPatchPages(), wrapper.numberOfPages());
    QCOMPARE(chart.pageWidth(), 210.0);
    QCOMPARE(chart.patchSizeWidthValue(), 16.0);
    // A page the engine refuses leaves the written values as they were.
    chart.setNumberPatchRows(99);
    // 240 patches do not fill 40 pages, so this page is refused. The 99 set just before is a value
    // no layout gave, so an unwanted write would show.
    QVERIFY(wrapper.pageBitmap(chart, 40, 210, 297).isNull());
    QCOMPARE(chart.numberPatchRows(), 99);
}

void TestPrinterChartLayout::extraInkSetsAndSavedPages()
{
    TestChartWrapper wrapper;
    TestChartInfo chart;
    // The extra inks are named before the patches are generated, so the definition is complete
    // when the set with six inks is made.
    chart.setExtraInkColor(1, PlusNColor(1, QStringLiteral("Orange"), 65, 50, 70));
    chart.setExtraInkColor(2, PlusNColor(2, QStringLiteral("Green"), 55, -60, 20));
    makeChart(wrapper, chart, kCmykPlus2, 300);
    QCOMPARE(chart.corePatches().size(), 300);
    chart.setMeasurementDevice(1);
    chart.setPaperFormat(1);
    chart.setPatchSizeWidthPercent(100);
    chart.setPatchSizeHeightPercent(100);
    // Called for its layout; the image itself is dropped. Without a layout there would be no page
    // count to read next and no pages to save.
    wrapper.pageBitmap(chart, 1, 148, 210);
    const int pages = wrapper.numberOfPages();
    QVERIFY(pages >= 2);
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("plus2"));
    // The return value is the number of files written. Their names are base_page_pages, so the
    // first of three pages ends in _1_3.tif.
    QCOMPARE(wrapper.saveBitmapFiles(base, 0), pages);
    QStringList files;
    for (int page = 1; page <= pages; ++page)
        files << QStringLiteral("%1_%2_%3.tif").arg(base).arg(page).arg(pages);
    // The pages lie under the simulated instruments: its printer prints the process inks of each patch.
    const auto map = ChartSheet::patchMap(wrapper);
    QCOMPARE(map.size(), 300);
    const auto sheet = ChartSheet::fromPages(files, map);
    QVERIFY(sheet);
    QCOMPARE(sheet->pageCount(), pages);
    const KcCT::PatchList_t& patches = chart.corePatches();
    for (int k = 0; k < map.size(); ++k) {
        KcCT::ColorValue* target = nullptr;
        // Space 14 is the engine's code for CMYK with two extra inks, which is why six coordinates
        // are expected: the four process inks first, then the extra ones.
        QVERIFY(patches.at(k).targetColor(14, target) && target);
        const QVector<double> v = target->coordinates();
        QCOMPARE(v.size(), 6);
        // Brings a percentage to the nearest of 256 levels, as an 8-bit pixel holds it. 33 percent
        // gives 84.15, rounded to 84, so 84 / 255 = 0.3294 is compared and not 0.33.
        auto ink = [&](int c) { return std::lround(v[c] * 2.55) / 255.0; };
        // The map counts pages from 1 and the sheet from 0.
        const auto* measured = sheet->patch(map[k].page - 1, map[k].row, map[k].column);
        QVERIFY(measured);
        QCOMPARE(*measured, ChartSheet::reflectance(ink(0), ink(1), ink(2), ink(3)));
    }
}

void TestPrinterChartLayout::stripReaderLayout()
{
    TestChartWrapper wrapper;
    TestChartInfo chart;
    makeChart(wrapper, chart, kCmykVariable, 200);
    chart.setMeasurementDevice(5);
    chart.setPaperFormat(2);
    // 0 percent does not mean no width: it gives a patch 6 wide, as checked below.
    chart.setPatchSizeWidthPercent(0);
    chart.setPatchSizeHeightPercent(100.0 * 2.0 / 9.0);
    wrapper.layoutChart(chart);
    ScandorTestChartInfo info;
    QVERIFY(wrapper.scandorTestChartInfo(info));
    QCOMPARE(info.PatchSizeX, 6.0f);
    QCOMPARE(info.PatchSizeY, 8.0f);
    QCOMPARE(info.NumberOfColumns, wrapper.numberPatchColumns());
    // Bar, chart and marker sizes all follow from the column count. With 20 columns the bar is
    // 120, the chart 148 and the marker distance 134.
    QCOMPARE(info.BarSizeX, 6.0f * info.NumberOfColumns);
    QCOMPARE(info.ChartSizeX, info.BarSizeX + 28.0f);
    QCOMPARE(info.MarkerDistance, info.BarSizeX + 14.0f);
    QCOMPARE(info.DistanceBarToFirstLine, 13.0f);
    QCOMPARE(info.MarkerPatchDistance, 10.5f);
}

void TestPrinterChartLayout::savedPagesMakeAPrintedSheet()
{
    TestChartWrapper wrapper;
    TestChartInfo chart;
    makeChart(wrapper, chart, kCmykVariable, 120);
    chart.setMeasurementDevice(1);
    chart.setPaperFormat(1);
    chart.setPatchSizeWidthPercent(100);
    chart.setPatchSizeHeightPercent(100);
    wrapper.layoutChart(chart);
    const int pages = wrapper.numberOfPages();
    QVERIFY(pages >= 2);
    QTemporaryDir dir;
    QCOMPARE(wrapper.saveBitmapFiles(dir.filePath(QStringLiteral("sheet")), 0), pages);
    QStringList files;
    for (int page = 1; page <= pages; ++page)
        files << dir.filePath(QStringLiteral("sheet_%1_%2.tif").arg(page).arg(pages));
    const auto map = ChartSheet::patchMap(wrapper);
    QCOMPARE(map.size(), 120);
    const auto sheet = ChartSheet::fromPages(files, map);
    QVERIFY(sheet);
    QCOMPARE(sheet->pageCount(), pages);
    // The layout was made with layoutChart alone, so the test copies the wrapper's grid into the
    // definition itself; rowsOnPage works from these numbers and would otherwise not describe the
    // saved pages.
    chart.setNumberPatchRows(wrapper.numberPatchRows());
    chart.setNumberPatchColumns(wrapper.numberPatchColumns());
    for (int page = 1; page <= pages; ++page)
        QCOMPARE(sheet->rows(page - 1), chart.rowsOnPage(page));
    // Patch 0 is paper, patch 7 the cyan solid: cyan takes the red away.
    const auto& paper = map[0];
    const auto& cyan = map[7];
    const auto* white = sheet->patch(paper.page - 1, paper.row, paper.column);
    const auto* solid = sheet->patch(cyan.page - 1, cyan.row, cyan.column);
    QVERIFY(white && solid);
    // Index of a wavelength in a spectrum that starts at 380 nm in steps of 10: 650 nm is entry 27
    // and 450 nm entry 7.
    const int red = (650 - 380) / 10;
    const int blue = (450 - 380) / 10;
    QVERIFY(white->at(red) > 0.8);
    QVERIFY(solid->at(red) < 0.3);
    QVERIFY(solid->at(blue) > 0.6);
}

// The two size tables number the same names differently: "Large" is 3 in one and 2 in the other,
// and the default is Medium in one but Small in the other. A stored number must be looked up in
// the table it was taken from.
void TestPrinterChartLayout::nameTables()
{
    const auto normal = tavikChartSizeNames();
    const auto client = clientPrinterChartSizeNames();
    QVERIFY(!normal.contains(0));
    QVERIFY(!client.contains(3));
    QCOMPARE(normal.key(QStringLiteral("Large")), 3);
    QCOMPARE(client.key(QStringLiteral("Large")), 2);
    QCOMPARE(normal.value(2), QStringLiteral("Medium (default)"));
    QCOMPARE(client.value(0), QStringLiteral("Small (default)"));
    const auto& differences = colorDifferenceTypeNames();
    QCOMPARE(differences.keys(), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(differences.value(4), QString(QChar(0x2206)) + QStringLiteral("E 2000(1:1:1)"));
}

void TestPrinterChartLayout::greyChart()
{
    TestChartWrapper wrapper;
    OBCInfo obc;
    // Without grey patches both the layout and the image are refused.
    QVERIFY(!wrapper.layoutGrayChart(obc));
    QVERIFY(wrapper.generateOBCChartImage(obc, 85, 110).isNull());
    // 76 greys, four columns of 19, as the grey values come.
    TestChartInfo greys;
    greys.setColorSpace(1);
    greys.setTestChartType(kCmykVariable);
    greys.setInkLimit(300);
    QCOMPARE(wrapper.generatePatchSet(kCmykVariable, 50, 76, greys), 76);
    obc.setGrayPatches(greys.corePatches());
    for (int type : {0, 1}) {
        obc.setGrayChartType(type);
        QVERIFY(!wrapper.generateOBCChartImage(obc, 850, 1100).isNull());
        QCOMPARE(wrapper.paperOrientation(), 0);
        QCOMPARE(wrapper.dimensionsUnit(), 0);
        // 21.59 is 8.5 inches in centimetres, the width of Letter paper; the 850 by 1100 image has
        // the same proportions.
        QCOMPARE(wrapper.absolutePaperWidth(), 21.59);
        QCOMPARE(wrapper.printMarginLeft(), 0.5);
        QVERIFY(wrapper.numberOfPages() >= 1);
    }
}

// A CMYK variable chart naming a saved linearization of more than 28 patches
// is shaped by it; a smaller one, an RGB chart and a missing file are not, and
// a fixed chart with a linearization named is not made at all.
void TestPrinterChartLayout::linearizationShapesVariableCharts()
{
    TemporaryHome home;
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // Measurement files are read within a printer workflow.
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    // Collects the message boxes that would otherwise open, so the last check can prove that no
    // failure asked the user anything.
    os::RecordingMessageBoxAnswerer answers;
    TestChartWrapper wrapper;
    const QString folder = home.path() + QStringLiteral("/Linearizations/");
    QVERIFY(QDir().mkpath(folder));
    // The folder is captured by value and the number passed in is ignored, so every lookup of this
    // wrapper ends in the same folder.
    wrapper.setLinearizationFolder([folder](int) { return folder; });
    // Seven steps for four inks make 25 patches, since the inks share the unprinted step: 4 * 6 +
    // 1. Counted the same way, eleven steps make 41, which is above the 28 needed.
    QVERIFY(writeLinearization(wrapper, folder + QStringLiteral("Fine.rxf"), 11));
    QVERIFY(writeLinearization(wrapper, folder + QStringLiteral("Coarse.rxf"), 7));

    // Uses a new chart on each call, so two results differ through the arguments alone. The
    // linearization is named without folder or ending. Returned are the number of patches made and
    // their CMYK targets.
    const auto generate = [&wrapper](const QString& linearization, int type, int count) {
        TestChartInfo chart;
        chart.setColorSpace(1);
        chart.setTestChartType(type);
        chart.setInkLimit(300);
        chart.setLinearMeasurements(linearization);
        const int made = wrapper.generatePatchSet(type, 50, count, chart);
        return qMakePair(made, cmykTargets(chart));
    };
    const auto plain = generate(QString(), kCmykVariable, 200);
    QCOMPARE(plain.first, 200);
    // Comparing whole target lists relies on generation being repeatable: equal settings must give
    // equal patches in equal order.
    QCOMPARE(generate(QStringLiteral("None"), kCmykVariable, 200).second, plain.second);
    // 25 patches are no more than seven per ink: the chart is made as without one.
    QCOMPARE(generate(QStringLiteral("Coarse"), kCmykVariable, 200).second, plain.second);
    const auto shaped = generate(QStringLiteral("Fine"), kCmykVariable, 200);
    QCOMPARE(shaped.first, 200);
    QVERIFY(shaped.second != plain.second);
    // The shaping must not push a patch past the ink limit of 300; the tiny margin allows for
    // rounding in the sum.
    for (const QVector<double>& cmyk : shaped.second)
        QVERIFY(cmyk.size() == 4 && cmyk[0] + cmyk[1] + cmyk[2] + cmyk[3] <= 300.0 + 1e-6);

    QCOMPARE(generate(QStringLiteral("Missing"), kCmykVariable, 200).first, 0);
    // The path leads back to the Fine file that does exist, and is still refused: a linearization
    // is given by name, not by a path.
    QCOMPARE(generate(QStringLiteral("../Linearizations/Fine"), kCmykVariable, 200).first, 0);
    QCOMPARE(generate(QStringLiteral("Fine"), kIt874, 1617).first, 0);
    // Failures go to the log only.
    QVERIFY(answers.requests().isEmpty());
}

// The test makes page images, so it needs the full application object that QTEST_MAIN sets up. The
// moc output is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPrinterChartLayout)
#include "tst_printer_chart_layout.moc"
