/*
 * Checks the chart definition, the patch collection it holds, and the lookup tables for colour
 * spaces, chart types, papers, printers and extra inks, without drawing a page. The definition
 * asks a current environment for the workflow position, the edition, spot clusters and colour
 * conversion; here that environment is a test object whose answers can be set and whose calls are
 * recorded. It is returned to its defaults before each test and each data row, so a test sets what
 * it needs first and reads the counters afterwards. Most tests change a definition through its
 * setters and then read back counts, signals or its attribute map.
 */
#include "records/charts/ChartEnvironment.h"
#include "records/charts/PaperFormats.h"
#include "records/charts/PlusNColorInfo.h"
#include "records/charts/PrinterTypes.h"
#include "records/charts/TestChartEnums.h"
#include "records/charts/TestChartInfo.h"
#include "support/TemporaryHome.h"

#include "colour/CmykColorValue.h"
#include "colour/LabColorValue.h"
#include "colour/MeasuredColorValue.h"
#include "colour/ReferenceProfiles.h"
#include "colour/RgbColorValue.h"
#include "services/Customization.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace KcCT;

namespace {

// A workflow position and edition the tests choose.
class TestEnvironment : public ChartEnvironment
{
public:
    int workflowType() const override { return type; }
    int workflowStep() const override { return step; }
    bool isSimpleEdition() const override { return simple; }
    bool createSpotClusters(const QString&, int count, const PatchList_t& spots, PatchList_t& out) override
    {
        ++clusterCalls;
        if (refuseClusters)
            return false;
        out.clear();
        for (const Patch& spot : spots)
            for (int i = 0; i < 5 * count; ++i)
                out.append(spot);
        return true;
    }
    void showImportProblem(const QString& text) override { problems.append(text); }
    // Adds the same CMYK target to each patch without opening the profile, so any non-empty name
    // will do. The cyan of 10 lets a test recognise that the conversion took place; an empty name
    // is refused.
    bool convertTargetsWithProfile(PatchList_t& patches, const QString& profile) override
    {
        if (profile.isEmpty())
            return false;
        for (Patch& patch : patches)
            patch.addTargetColor(CmykColorValue(QVector<double>{10, 20, 30, 40}));
        return true;
    }

    int type = -1;
    int step = -1;
    int clusterCalls = 0;
    bool refuseClusters = false;
    // The simple edition is the default here, and it changes what the definition reads back, so
    // tests about stored instruments switch it off first.
    bool simple = true;
    QStringList problems;
};

// Patch i has index i and a cyan of i percent, the other inks at zero. Patches of one list can
// thus be told apart, and an empty list results for a count of 0.
PatchList_t cmykPatches(int count)
{
    PatchList_t patches;
    for (int i = 0; i < count; ++i) {
        Patch patch;
        patch.setIndex(i);
        patch.addTargetColor(CmykColorValue(QVector<double>{double(i), 0, 0, 0}));
        patches.append(patch);
    }
    return patches;
}

// Patches numbered from first, so their positions can be traced.
PatchList_t indexedPatches(int first, int count)
{
    // Only the index is moved; the cyan values still count from 0. With first 30 and count 2 the
    // indices are 30 and 31.
    PatchList_t patches = cmykPatches(count);
    for (int i = 0; i < count; ++i)
        patches[i].setIndex(first + i);
    return patches;
}

// Returns -1 both for an empty list and for a first patch without a CMYK target. No ink amount is
// negative, so the two failures cannot be mistaken for a colour.
double firstCyan(const PatchList_t& patches)
{
    ColorValue* value = nullptr;
    if (patches.isEmpty() || !patches.first().targetColor(kKcColorSpaceCMYK, value))
        return -1;
    return value->coordinates().first();
}

} // namespace

// The environment is a member registered through a pointer, so it has to stay at the same address
// while the tests run.
class TestPrinterCharts : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the first _data slot as well, so those slots can already use the temporary home
    // and the profile folder set here.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        ChartEnvironment::setCurrent(&m_environment);
        ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    }

    void init()
    {
        // Assigns default values into the registered object instead of replacing it. The pointer
        // stays valid, while counters, problems and the workflow position of the previous row are
        // gone.
        m_environment = TestEnvironment();
        ChartEnvironment::setCurrent(&m_environment);
    }

    void colourSpaces_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("engine");
        // 29 is the engine value for a space it has no match for. It is given both for "nothing
        // chosen" and for numbers past the last space, such as 6 and 7.
        QTest::newRow("none") << -1 << "Please select..." << 0 << 29;
        QTest::newRow("RGB") << 0 << "RGB" << 3 << 5;
        QTest::newRow("CMYK") << 1 << "CMYK" << 4 << 9;
        // Each extra ink adds one channel and one step of the engine code: one extra ink gives 5
        // channels and 13, four give 8 and 16.
        QTest::newRow("CMYK+1") << 2 << "CMYK + 1" << 5 << 13;
        QTest::newRow("CMYK+4") << 5 << "CMYK + 4" << 8 << 16;
        QTest::newRow("beyond") << 6 << "" << 0 << 29;
        QTest::newRow("far") << 7 << "" << 0 << 29;
    }

    void colourSpaces()
    {
        QFETCH(int, space);
        QFETCH(QString, name);
        QFETCH(int, channels);
        QFETCH(int, engine);
        QCOMPARE(TestChartEnums::colorSpaceNames().value(space), name);
        QCOMPARE(TestChartEnums::channelCount(space), channels);
        QCOMPARE(TestChartEnums::toEngineColorSpace(space), engine);
        // The way back is checked where it is unique. 29 is shared by -1, 6 and 7, so it cannot be
        // turned back into one of them.
        if (engine != 29)
            QCOMPARE(TestChartEnums::fromEngineColorSpace(engine), space);
    }

    // The suite and the engine number chart types differently, for instance 4 becomes 0 and 0
    // becomes 1, so the numbers must never be passed on unconverted.
    void engineCodes()
    {
        QCOMPARE(TestChartEnums::fromEngineColorSpace(12), -1);
        QCOMPARE(TestChartEnums::toEngineChartType(4), 0);
        QCOMPARE(TestChartEnums::toEngineChartType(0), 1);
        QCOMPARE(TestChartEnums::toEngineChartType(13), 18);
        QCOMPARE(TestChartEnums::toEngineChartType(14), 17);
        // Types without an engine counterpart, known ones like 22 as well as unknown ones like 99,
        // end in 19, which converts back to -1.
        QCOMPARE(TestChartEnums::toEngineChartType(22), 19);
        QCOMPARE(TestChartEnums::toEngineChartType(99), 19);
        QCOMPARE(TestChartEnums::fromEngineChartType(19), -1);
        QCOMPARE(TestChartEnums::fromEngineChartType(17), 14);
        QCOMPARE(TestChartEnums::fromEngineChartType(0), 4);
        // Going there and back for 0 to 18 shows that no two of these types share an engine
        // number. A new type that reused one would fail here.
        for (int type = 0; type <= 18; ++type)
            QCOMPARE(TestChartEnums::fromEngineChartType(TestChartEnums::toEngineChartType(type)), type);
        QCOMPARE(TestChartEnums::testChartTypeNames().size(), 25);
        QCOMPARE(TestChartEnums::testChartTypeNames().value(0), QStringLiteral("RGB 50 Patches"));
        QCOMPARE(TestChartEnums::testChartTypeNames().value(1), QStringLiteral("RGB 343 patches"));
        QCOMPARE(TestChartEnums::toEngineCorrectionCount(3), 3);
        // The last valid choice is 3; the one after it gives -1 instead of being passed on.
        QCOMPARE(TestChartEnums::toEngineCorrectionCount(4), -1);
        QCOMPARE(TestChartEnums::colorCorrectionCountNames().value(2), QStringLiteral("17 Patches"));
        QCOMPARE(TestChartEnums::toEngineImageFormat(3), -1);
        QCOMPARE(TestChartEnums::imageFormatSuffixes().value(2), QStringLiteral("eps"));
    }

    void imageFilters_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<QStringList>("filters");
        const QString tiff = QStringLiteral("TIFF Files (*.tif)");
        const QString eps = QStringLiteral("EPS Files (*.eps)");
        const QString pdf = QStringLiteral("Adobe PDF Files (*.pdf)");
        // With three or four inks the simple edition offers TIFF alone, while the full edition
        // offers all three formats for RGB. Extra inks lift the restriction, as the CMYK + 1 row
        // shows.
        QTest::newRow("RGB simple") << 0 << true << QStringList{tiff};
        QTest::newRow("CMYK simple") << 1 << true << QStringList{tiff};
        // Each format carries every ink of a chart with extra inks.
        QTest::newRow("CMYK+1 simple") << 2 << true << QStringList{tiff, eps, pdf};
        QTest::newRow("CMYK+4 full") << 5 << false << QStringList{tiff, eps, pdf};
        // Spaces outside the range, on either side, still get one filter, so the file dialog's
        // list does not end up empty.
        QTest::newRow("past CMYK+4") << 6 << false << QStringList{eps};
        QTest::newRow("none") << -1 << false << QStringList{eps};
        QTest::newRow("RGB full") << 0 << false << QStringList{tiff, eps, pdf};
    }

    void imageFilters()
    {
        QFETCH(int, space);
        QFETCH(bool, simple);
        QFETCH(QStringList, filters);
        QCOMPARE(TestChartEnums::chartImageFormatFilters(space, simple), filters);
    }

    void paperFormats()
    {
        const PaperFormats* papers = PaperFormats::instance();
        QCOMPARE(papers->paperName(2, true), QStringLiteral("Paper Size A4  210 x 297 mm"));
        // The flag chooses between two tables. Paper 24 is a size in inches, so it is unknown in
        // the metric table and named in the other.
        QCOMPARE(papers->paperName(24, true), QStringLiteral("Unknown"));
        QCOMPARE(papers->paperName(24, false), QStringLiteral("Paper Size Letter  8.5 x 11 in"));
        QCOMPARE(papers->paperId(QStringLiteral("Custom Paper Size"), false), 0);
        // Names must match to the letter: the stored name has two spaces after "A4", so this one
        // with a single space is not found and gives -1.
        QCOMPARE(papers->paperId(QStringLiteral("Paper Size A4 210 x 297 mm"), true), -1);
        QCOMPARE(papers->formats(true).size(), 10);
        QCOMPARE(papers->formats(false).size(), 13);
        // Papers 4 and 19 share one engine format, so the engine number does not lead back to a
        // single paper. Numbers outside the table, like 26 and -1, give -1.
        QCOMPARE(PaperFormats::engineFormat(4), 19);
        QCOMPARE(PaperFormats::engineFormat(19), 19);
        QCOMPARE(PaperFormats::engineFormat(26), -1);
        QCOMPARE(PaperFormats::engineFormat(-1), -1);
        // The two loops list formats on both sides of the rule; the custom paper, 0, counts as not
        // landscape.
        for (int id : {0, 3, 4, 12, 23})
            QVERIFY(!PaperFormats::isLandscapeFormat(id));
        for (int id : {1, 2, 7, 8, 9, 14, 15, 21, 24})
            QVERIFY(PaperFormats::isLandscapeFormat(id));
        QCOMPARE(PaperFormats::engineOrientation(2), -1);
        QCOMPARE(PrinterTypes::getInstance()->printerTypes().size(), 12);
        QCOMPARE(PrinterTypes::getInstance()->paperTypes().size(), 15);
        QCOMPARE(
            PrinterTypes::getInstance()->printerTypes().key(QStringLiteral("Not Specified (default)"), -1),
            -1);
    }

    void defaultsAndReset()
    {
        TestChartInfo chart;
        QCOMPARE(chart.measurementDevice(), 10);
        QCOMPARE(chart.inkLimit(), 300);
        QCOMPARE(chart.measurementMode(), 2);
        QCOMPARE(chart.numLinearSteps(), 28);
        QCOMPARE(chart.testChartType(), -1);
        QCOMPARE(chart.colorSpace(), -1);
        QCOMPARE(chart.printMarginLeft(), 5.0);
        QCOMPARE(chart.pageWidth(), 50.0);
        QCOMPARE(chart.paperDescription(), QStringLiteral("Default Paper"));
        QCOMPARE(chart.sessionFile(), QStringLiteral("none"));
        QVERIFY(chart.usePaperFormat());
        QVERIFY(chart.extraInkColorInfo() != nullptr);
        // Compares two yes-or-no answers, not fixed values: the default paper is 2, A4, exactly
        // when the default unit is 2, millimetres. The test thus holds whichever pair the
        // machine's settings lead to.
        QCOMPARE(chart.paperFormat() == 2, chart.dimensionUnit() == 2);
        // Paper format and unit are given values of their own first, so that the checks after
        // reset() can tell "kept" from "set to the default". These two survive a reset, while the
        // title and the patches go.
        chart.setPaperFormat(17);
        chart.setDimensionUnit(0);
        chart.setTitle(QStringLiteral("x"));
        chart.setCorePatches(cmykPatches(3));
        chart.reset();
        QCOMPARE(chart.paperFormat(), 17);
        QCOMPARE(chart.dimensionUnit(), 0);
        QVERIFY(chart.title().isEmpty());
        QCOMPARE(chart.allPatches().size(), 0);
    }

    void inkLimit()
    {
        TestChartInfo chart;
        QSignalSpy spy(&chart, &TestChartInfo::sgInkLimitUpdated);
        // 100 is below the smallest limit the setter accepts and is raised to 140. The signal
        // carries the raised value, so listeners need not read it back.
        chart.setInkLimit(100);
        QCOMPARE(chart.inkLimit(), 140);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toInt(), 140);
        TestChartInfo source;
        // 150 lies above the setter's minimum, but assignment applies a higher one of its own: the
        // target ends at 200. A limit between 140 and 200 therefore does not survive being
        // assigned.
        source.setInkLimit(150);
        chart = source;
        QCOMPARE(chart.inkLimit(), 200);
    }

    void units()
    {
        TestChartInfo chart;
        chart.setDimensionUnit(0);
        // Lengths are stored in millimetres and converted on the way in and out. In unit 0,
        // inches, 1.0 is stored as 25.4 and read as 2.54 cm.
        chart.setPrintMarginTopInUnit(1.0);
        QCOMPARE(chart.printMarginTop(), 25.4);
        QCOMPARE(chart.printMarginTopInUnit(), 1.0);
        QCOMPARE(chart.printMarginTopCm(), 2.54);
        // Changing the unit changes how later numbers are read: 210 now means millimetres, which
        // is 21.0 cm. The calls ending in Cm work in centimetres whatever the unit is.
        chart.setDimensionUnit(2);
        chart.setPageWidthInUnit(210);
        QCOMPARE(chart.pageWidthCm(), 21.0);
        chart.setPatchSizeWidthCm(0.8);
        QCOMPARE(chart.patchSizeWidthValue(), 8.0);
    }

    void layout_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("patches");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("rowsPerPage");
        QTest::addColumn<QList<int>>("columnsPerPage");
        // 3 rows by 2 columns hold 6 patches, so 10 need two pages. The 4 left over fill the
        // second page row by row, 2 rows of 2 columns.
        QTest::newRow("hand-held") << 0 << 10 << 3 << 2 << 2 << QList<int>{3, 2} << QList<int>{2, 2};
        // The same 10 patches on device 2 report 3 rows on the last page too: the full grid is
        // kept for it, although two places stay empty.
        QTest::newRow("table") << 2 << 10 << 3 << 2 << 2 << QList<int>{3, 3} << QList<int>{2, 2};
        // This device fills column by column. Of 7 patches one is left for page two, which keeps
        // its 3 rows but uses a single column.
        QTest::newRow("compatibility") << 4 << 7 << 3 << 2 << 2 << QList<int>{3, 3} << QList<int>{2, 1};
        // An unknown device has no rule for rows and answers -1, while the page count and the
        // columns are still worked out.
        QTest::newRow("unknown device") << 9 << 10 << 3 << 2 << 2 << QList<int>{-1, -1} << QList<int>{2, 2};
        // A grid of 0 by 0 must not be divided by: the chart then counts as one page with no rows
        // and no columns.
        QTest::newRow("no layout") << 0 << 10 << 0 << 0 << 1 << QList<int>{0} << QList<int>{0};
    }

    void layout()
    {
        QFETCH(int, device);
        QFETCH(int, patches);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, pages);
        QFETCH(QList<int>, rowsPerPage);
        QFETCH(QList<int>, columnsPerPage);
        TestChartInfo chart;
        chart.setMeasurementDevice(device);
        chart.setCorePatches(cmykPatches(patches));
        chart.setNumberPatchRows(rows);
        chart.setNumberPatchColumns(columns);
        QCOMPARE(chart.pageCount(), pages);
        // Pages are numbered from 1, the expected lists from 0.
        for (int page = 1; page <= pages; ++page) {
            QCOMPARE(chart.rowsOnPage(page), rowsPerPage.at(page - 1));
            QCOMPARE(chart.columnsOnPage(page), columnsPerPage.at(page - 1));
        }
    }

    void layoutReportedPerPage()
    {
        TestChartInfo chart;
        chart.setMeasurementDevice(0);
        chart.setCorePatches(cmykPatches(10));
        chart.setNumberPatchRows(3);
        chart.setNumberPatchColumns(2);
        // Page 1 alone is reported, so page 2 falls back to the calculation: 10 - 6 = 4 patches in
        // 2 columns make 2 rows.
        chart.setRowsPerPage({3});
        QCOMPARE(chart.rowsOnPage(2), 2);
        // Reported rows win over calculated ones: page 1 now has 4 rows although the grid says 3.
        // Page 3 is beyond both the list and the patches and has none.
        chart.setRowsPerPage({4, 1});
        QCOMPARE(chart.rowsOnPage(1), 4);
        QCOMPARE(chart.rowsOnPage(2), 1);
        QCOMPARE(chart.rowsOnPage(3), 0);
    }

    void m0Measurements()
    {
        TestChartInfo chart;
        QVERIFY(!chart.hasM0Measurements());
        // A separate list, so a measurement added to it is unknown to the chart until
        // setCorePatches is called again. That is why the test sets it twice.
        PatchList_t patches = cmykPatches(2);
        patches[0].addMeasurement(kIlluminationM0, new LabColorValue(50, 0, 0));
        chart.setCorePatches(patches);
        // One measured patch out of two is not enough; the chart has M0 data when no patch lacks
        // it.
        QVERIFY(!chart.hasM0Measurements());
        patches[1].addMeasurement(kIlluminationM0, new LabColorValue(60, 0, 0));
        chart.setCorePatches(patches);
        QVERIFY(chart.hasM0Measurements());
        QVERIFY(chart.hasMeasurements());
        QCOMPARE(chart.selectedMeasurementCondition(), 0);
    }

    // Tavik strips run column by column through every page.
    void tavikColumns()
    {
        // 10 rows by 3 columns take 30 of the 50 patches on page 1, which leaves 20 for page 2.
        // Its column 1, the second as columns count from 0, takes patches 40 to 49 and is full.
        TestChartInfo chart;
        chart.setMeasurementDevice(10);
        chart.setCorePatches(cmykPatches(50));
        chart.setNumberPatchPages(2);
        chart.setNumberPatchRows(10);
        chart.setNumberPatchColumns(3);
        QCOMPARE(chart.patchesInColumn(1, 0), 10);
        QCOMPARE(chart.patchesInColumn(2, 1), 10);
        chart.setMeasurementDevice(0);
        // For other devices the answer is the number of rows on the page, whichever column is
        // asked for.
        QCOMPARE(chart.patchesInColumn(1, 0), chart.rowsOnPage(1));
    }

    void currentPatchesFollowWorkflow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("withSecondary");
        QTest::addColumn<int>("size");
        // In the first print row there is no second set, so the 4 core patches are current; once a
        // second set exists, its 2 patches take their place. At step 41 the second set is current
        // even when it is empty, hence 0.
        QTest::newRow("tavik print, no second") << 25 << 42 << false << 4;
        QTest::newRow("tavik print, second") << 25 << 42 << true << 2;
        QTest::newRow("tavik measure second") << 25 << 41 << false << 0;
        // Outside those steps the core patches alone are current, even with a second set present.
        // At step 14, and in workflow 6, both sets are merged: 4 + 2 = 6.
        QTest::newRow("tavik other step") << 26 << 8 << true << 4;
        QTest::newRow("tavik profile") << 25 << 14 << true << 6;
        QTest::newRow("pro") << 6 << 8 << true << 6;
    }

    void currentPatchesFollowWorkflow()
    {
        QFETCH(int, type);
        QFETCH(int, step);
        QFETCH(bool, withSecondary);
        QFETCH(int, size);
        // The position must be set before the patches are asked for, since the definition looks it
        // up in the environment.
        m_environment.type = type;
        m_environment.step = step;
        TestChartInfo chart;
        chart.setCorePatches(cmykPatches(4));
        if (withSecondary)
            chart.setSecondaryPatches(cmykPatches(2));
        QCOMPARE(chart.currentPatches().size(), size);
    }

    void deviceAnnouncesGreyChart_data()
    {
        QTest::addColumn<int>("device");
        QTest::addColumn<int>("grayChart");
        QTest::newRow("Oculan") << 0 << 0;
        QTest::newRow("Oculan 2") << 1 << 1;
        QTest::newRow("Tablix 2") << 3 << 1;
        QTest::newRow("Tavik") << 10 << 0;
    }

    void deviceAnnouncesGreyChart()
    {
        QFETCH(int, device);
        QFETCH(int, grayChart);
        // The enum must be known to Qt's type system, or the spy could not keep the signal's
        // argument for reading.
        qRegisterMetaType<OBCGrayChartType>();
        TestChartInfo chart;
        QSignalSpy spy(&chart, &TestChartInfo::sgGrayChartTypeUpdated);
        chart.setMeasurementDevice(device);
        // Choosing the instrument sends one signal with the matching grey chart: 1 for devices 1
        // and 3, and 0 for devices 0 and 10.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(int(spy.first().first().value<OBCGrayChartType>()), grayChart);
    }

    void collectionSplitsByTheStoredCounts_data()
    {
        // The patches are handed out front to back until they or the counts run out. With counts
        // 3, 2, 1, 1 a list of 5 fills core and secondary and leaves nothing for image and spot; a
        // list of 9 loses its last 2.
        QTest::addColumn<QVector<int>>("counts");
        QTest::addColumn<int>("flatSize");
        QTest::addColumn<QVector<int>>("groups");
        // Counts and groups in the split order Core, Secondary, Image, Spot.
        QTest::newRow("no counts: all of it is the core")
            << QVector<int>{0, 0, 0, 0} << 10 << QVector<int>{10, 0, 0, 0};
        QTest::newRow("shorter list cut at its end")
            << QVector<int>{3, 2, 1, 1} << 5 << QVector<int>{3, 2, 0, 0};
        QTest::newRow("longer list loses its tail")
            << QVector<int>{3, 2, 1, 1} << 9 << QVector<int>{3, 2, 1, 1};
    }

    void collectionSplitsByTheStoredCounts()
    {
        QFETCH(QVector<int>, counts);
        QFETCH(int, flatSize);
        QFETCH(QVector<int>, groups);
        const QStringList order = {PatchCollection::Core, PatchCollection::Secondary, PatchCollection::Image,
                                   PatchCollection::Spot};
        // The counts go in before the patches, because the list is split by the counts it finds.
        PatchCollection collection;
        for (int i = 0; i < order.size(); ++i)
            collection.setCount(order.at(i), counts.at(i));
        collection.setPatches(indexedPatches(0, flatSize));
        // The counts stay as they were; without any, the core takes the whole list.
        const QVector<int> kept = counts == QVector<int>{0, 0, 0, 0} ? groups : counts;
        int first = 0;
        for (int i = 0; i < order.size(); ++i) {
            QCOMPARE(collection.groupSize(order.at(i)), groups.at(i));
            // An empty group has no first patch to look at. For the others the index shows that
            // the group begins where the one before it ended.
            if (groups.at(i) > 0)
                QCOMPARE(collection.group(order.at(i)).first().index(), first);
            first += groups.at(i);
            QCOMPARE(collection.count(order.at(i)), kept.at(i));
        }
    }

    // The flat list runs Core, Image, Colvera, Secondary, Spot, which is not
    // the order a flat list is split in.
    void collectionFlatOrderAndCache()
    {
        // The groups are filled in the reverse of the expected order, so the result shows that the
        // collection's fixed order decides and not the order of the calls.
        PatchCollection collection;
        collection.setGroup(PatchCollection::Spot, indexedPatches(40, 1));
        collection.setGroup(PatchCollection::Secondary, indexedPatches(30, 1));
        collection.setGroup(PatchCollection::Colvera, indexedPatches(20, 1));
        collection.setGroup(PatchCollection::Image, indexedPatches(10, 1));
        collection.setGroup(PatchCollection::Core, indexedPatches(0, 1));
        QVector<int> indices;
        for (const Patch& patch : collection.allPatches())
            indices.append(patch.index());
        QCOMPARE(indices, (QVector<int>{0, 10, 20, 30, 40}));
        // Replacing a group does not touch the cached list, which still has the 5 patches from
        // before. allPatches() builds it anew: 3 core patches and 4 others.
        collection.setGroup(PatchCollection::Core, indexedPatches(0, 3));
        QCOMPARE(collection.cachedPatches().size(), 5);
        QCOMPARE(collection.allPatches().size(), 7);
        // Returns how many patches were removed, so a second call on the same group gives 0. An
        // unknown group name counts as empty.
        QCOMPARE(collection.removeGroup(PatchCollection::Spot), 1);
        QCOMPARE(collection.count(PatchCollection::Spot), 0);
        QCOMPARE(collection.removeGroup(PatchCollection::Spot), 0);
        QCOMPARE(collection.groupSize(QStringLiteral("Other")), 0);
        const PatchCollection copy(collection);
        QCOMPARE(copy.count(PatchCollection::Core), 3);
        QCOMPARE(copy.groupSize(PatchCollection::Colvera), 1);
    }

    // A copy's counts are the sizes of the groups it takes, not the counts the
    // source was told.
    void collectionCopyCountsItsGroups()
    {
        // setCount changes the number alone: the core keeps its 7 patches while its count says 5,
        // and the spot group has a count of 2 without patches. Copying and assigning both bring
        // the counts back in line, 7 and 0.
        PatchCollection collection;
        collection.setGroup(PatchCollection::Core, indexedPatches(0, 7));
        collection.setCount(PatchCollection::Core, 5);
        collection.setCount(PatchCollection::Spot, 2);
        const PatchCollection copy(collection);
        QCOMPARE(copy.count(PatchCollection::Core), 7);
        QCOMPARE(copy.count(PatchCollection::Spot), 0);
        PatchCollection assigned;
        assigned = collection;
        QCOMPARE(assigned.count(PatchCollection::Core), 7);
        QCOMPARE(assigned.count(PatchCollection::Spot), 0);
        // Assigning a collection to itself must not empty it before it is read; the core still
        // counts 7 afterwards.
        const PatchCollection& same = assigned;
        assigned = same;
        QCOMPARE(assigned.count(PatchCollection::Core), 7);
    }

    void groupsAndSignals()
    {
        // Three setters and one clearing give four update signals; reading the merged list in
        // between adds none.
        TestChartInfo chart;
        QSignalSpy updated(&chart, &TestChartInfo::sgTestChartUpdated);
        chart.setCorePatches(cmykPatches(3));
        chart.setSecondaryPatches(cmykPatches(2));
        chart.setImagePatches(cmykPatches(1));
        QCOMPARE(chart.allPatches().size(), 6);
        chart.clearSecondaryPatches();
        QCOMPARE(updated.count(), 4);
        QCOMPARE(chart.coreCount(), 3);
        QCOMPARE(chart.secondaryCount(), 0);
        QCOMPARE(chart.imageCount(), 1);
        // A flat list is split by the stored group sizes.
        chart.setPatches(cmykPatches(4), PatchCollection::All);
        // The stored sizes are 3 core, 0 secondary and 1 image, so the 4 patches split into 3 and
        // 1 without anything being left over.
        QCOMPARE(chart.coreCount(), 3);
        QCOMPARE(chart.imageCount(), 1);
    }

    void clearedChartHoldsNoPatches_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("tavik profile") << 25;
        QTest::newRow("pro profile") << 6;
    }

    // A chart let go of on the landing page keeps nothing of its patches: the merged list the profile
    // step read (with the measurements in it) goes with them.
    void clearedChartHoldsNoPatches()
    {
        QFETCH(int, type);
        m_environment.type = type;
        // At step 14 both workflows of the table read the merged list, which is the state in which
        // the chart holds a second copy of its patches.
        m_environment.step = 14;
        TestChartInfo chart;
        chart.setCorePatches(cmykPatches(4));
        chart.setSecondaryPatches(cmykPatches(2));
        // A copy by value that shares its data with the list inside the chart. It serves as a
        // probe: as long as the chart keeps that list, the copy is not the sole holder and
        // isDetached() is false.
        const PatchList_t read = chart.currentPatches();
        QCOMPARE(read.size(), 6);
        chart.clearPatches();
        QVERIFY(read.isDetached());
        QCOMPARE(chart.currentPatches().size(), 0);
    }

    // Measurements written through the flat list survive later group changes.
    void writesThroughCurrentPatchesReachTheGroups()
    {
        // currentPatches() gives access to the merged list itself, so the loop writes into the
        // chart. Setting another group afterwards causes a rebuild from the groups, and the
        // measurements would be lost if they had not been carried back into them first.
        TestChartInfo chart;
        chart.setCorePatches(cmykPatches(3));
        chart.setImagePatches(cmykPatches(2));
        for (Patch& patch : chart.currentPatches())
            patch.addMeasurement(kIlluminationM2, new LabColorValue(50, 1, 2));
        chart.setSecondaryPatches(cmykPatches(1));
        QVERIFY(chart.coreHasMeasurements());
        QCOMPARE(chart.imagePatches().at(1).measurements().size(), 1);
        QCOMPARE(chart.allPatches().size(), 6);
        // A copy must take the measurements along too. The cast is needed because corePatches() is
        // not a const method.
        const TestChartInfo copy(chart);
        QCOMPARE(const_cast<TestChartInfo&>(copy).corePatches().at(2).measurements().size(), 1);
        chart.clearMeasurements();
        QVERIFY(!chart.coreHasMeasurements());
    }

    // Copying and assigning follow different rules. A copy starts without paper description,
    // session file and active session, while an assignment leaves the target's own paper
    // description and session flag in place. Patches, calibration and extra inks are checked on
    // the copy.
    void copyRules()
    {
        TestChartInfo source;
        source.setCorePatches(cmykPatches(5));
        source.setPaperDescription(QStringLiteral("Glossy 260"));
        source.setSessionFile(QStringLiteral("s.session"));
        source.setHasActiveSession(true);
        // Workflow 6 lets the value through to the target calibration, which is what the copy is
        // checked for.
        source.setMeasurementCalibration(3, 6);
        PlusNColor orange = source.extraInkColor(1);
        orange.setNeutralAmount(80);
        source.setExtraInkColor(1, orange);
        const TestChartInfo copy(source);
        QCOMPARE(const_cast<TestChartInfo&>(copy).allPatches().size(), 5);
        QVERIFY(copy.paperDescription().isEmpty());
        QVERIFY(copy.sessionFile().isEmpty());
        QVERIFY(!copy.hasActiveSession());
        QCOMPARE(copy.targetCalibration(), 3);
        QCOMPARE(copy.extraInkColor(1).neutralAmount(), 80.0);
        // The copy has an ink object of its own, so a later change to one chart's inks does not
        // reach the other.
        QVERIFY(copy.extraInkColorInfo() != source.extraInkColorInfo());
        TestChartInfo target;
        target.setHasActiveSession(true);
        target.setPaperDescription(QStringLiteral("Mine"));
        target = source;
        QVERIFY(target.hasActiveSession());
        QCOMPARE(target.paperDescription(), QStringLiteral("Mine"));
    }

    void calibrationByWorkflow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("target");
        // In workflows 7, 13 and 15 the target calibration stays at -1, while the measurement
        // calibration is set in all four rows.
        QTest::newRow("optimization") << 7 << -1;
        QTest::newRow("printer QA") << 13 << -1;
        QTest::newRow("data analysis") << 15 << -1;
        QTest::newRow("profiling") << 6 << 2;
    }

    void calibrationByWorkflow()
    {
        QFETCH(int, type);
        QFETCH(int, target);
        TestChartInfo chart;
        chart.setMeasurementCalibration(2, type);
        QCOMPARE(chart.measurementCalibration(), 2);
        QCOMPARE(chart.targetCalibration(), target);
    }

    void attributeRoundTrip()
    {
        // The values differ from the defaults where it matters, so that a key that was written but
        // not read back would show as a difference.
        TestChartInfo chart;
        chart.setTitle(QStringLiteral("Glossy"));
        chart.setDimensionUnit(2);
        chart.setPaperFormat(3);
        chart.setPaperOrientation(1);
        chart.setMeasurementDevice(2);
        chart.setMeasurementMode(4);
        chart.setTestChartType(8);
        chart.setColorSpace(2);
        chart.setInkLimit(320);
        chart.setPrintMarginTop(7.25);
        chart.setPatchSizeWidthPercent(33.3333);
        chart.setPatchSizeHeightValue(6.5);
        chart.setPageHeight(297);
        chart.setNumberPatchRows(12);
        chart.setBarCodeEnabled(true);
        chart.setLockWriteProtection(true);
        chart.setNumLinearSteps(17);
        chart.setPrinterType(3);
        chart.setPaperType(14);
        chart.setPrinterName(QStringLiteral("Printer A"));
        chart.setLowTestChartResolution(true);
        chart.setCorePatches(cmykPatches(7));
        chart.setSelectedMeasurementCondition(2);
        const QMap<QString, QString> map = chart.attributes();
        // Guards the set of keys: a field added to or dropped from the map changes this number,
        // and the reading side has to follow.
        QCOMPARE(map.size(), 53);
        QCOMPARE(map.value("PrintMarginTop"), QStringLiteral("7.25"));
        QCOMPARE(map.value("PatchSizeWidthPercent"), QStringLiteral("33.3333"));
        // Truth values are written as "True" with a capital, the spelling the reader insists on.
        QCOMPARE(map.value("BarCodeEnabled"), QStringLiteral("True"));
        QCOMPARE(map.value("MeasurementMode"), QStringLiteral("Dual Spot"));

        // Must come before reading, as the simple edition would replace the stored device 2 with
        // its own.
        m_environment.simple = false;
        TestChartInfo read;
        read.readAttributes(map, 6, 8);
        const QMap<QString, QString> back = read.attributes();
        // The map carries group sizes, not patches: they come back as the split counts.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // Keys starting with "number" hold group sizes. The new chart has no patches and so
            // writes other sizes; these keys cannot be compared.
            if (!it.key().startsWith(QLatin1String("number")))
                QCOMPARE(back.value(it.key()), it.value());
        }
        // The core count is 7 although the chart has no patches yet: it waits for the flat list
        // that will be split by it.
        QCOMPARE(read.chartPatches().count(PatchCollection::Core), 7);
        QCOMPARE(read.measurementDevice(), 2);
        QCOMPARE(read.selectedMeasurementCondition(), 2);
    }

    void simpleEditionForcesOwnInstrument()
    {
        TestChartInfo chart;
        chart.setMeasurementDevice(2);
        QSignalSpy spy(&chart, &TestChartInfo::sgGrayChartTypeUpdated);
        TestChartInfo read;
        QSignalSpy readSpy(&read, &TestChartInfo::sgGrayChartTypeUpdated);
        // The environment is in its default, simple state here, so the stored device 2 becomes 11.
        // Unlike setMeasurementDevice, reading changes the instrument without announcing a grey
        // chart.
        read.readAttributes(chart.attributes(), 6, 8);
        QCOMPARE(read.measurementDevice(), 11);
        QCOMPARE(readSpy.count(), 0);
    }

    void readRules_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // Version 6 stores the paper as a number. 0 means a custom size and switches the paper
        // format off; 99 is out of range and gives -1.
        QTest::newRow("paper number") << 6 << QStringList{"PaperFormat", "2"} << "paper" << QVariant(2);
        QTest::newRow("paper custom")
            << 6 << QStringList{"PaperFormat", "0"} << "usePaper" << QVariant(false);
        QTest::newRow("paper out of range")
            << 6 << QStringList{"PaperFormat", "99"} << "paper" << QVariant(-1);
        // Version 7 stores the paper by name, and the unit says which table to search: in inches,
        // Letter is found as 24.
        QTest::newRow("paper by name")
            << 7 << QStringList{"DimensionUnit", "in", "PaperFormat", "Paper Size Letter  8.5 x 11 in"}
            << "paper" << QVariant(24);
        QTest::newRow("mode v7") << 7 << QStringList{"MeasurementMode", "Dual Spot"} << "mode" << QVariant(4);
        // In version 7 an unknown mode becomes 1. Version 8 looks for words in the text regardless
        // of case: "strip" gives 1, "spot" gives 3, and other text gives 2.
        QTest::newRow("mode v7 unknown")
            << 7 << QStringList{"MeasurementMode", "Zigzag"} << "mode" << QVariant(1);
        QTest::newRow("mode v8 strip")
            << 8 << QStringList{"MeasurementMode", "single STRIP", "MeasurementScanningMode", ""} << "mode"
            << QVariant(1);
        QTest::newRow("mode v8 spot")
            << 8 << QStringList{"MeasurementMode", "spot", "MeasurementScanningMode", ""} << "mode"
            << QVariant(3);
        QTest::newRow("mode v8 other")
            << 8 << QStringList{"MeasurementMode", "dual", "MeasurementScanningMode", ""} << "mode"
            << QVariant(2);
        // Version 6 does not read this key, so the default mode, 2, remains.
        QTest::newRow("mode not in v6")
            << 6 << QStringList{"MeasurementMode", "Dual Spot"} << "mode" << QVariant(2);
        QTest::newRow("ink limit") << 6 << QStringList{"InkLimit", "100"} << "ink" << QVariant(140);
        // Just "True" counts as true. The chart is locked before reading, so the expected false
        // shows that the value was really replaced.
        QTest::newRow("lower-case true")
            << 6 << QStringList{"LockWriteProtection", "true"} << "lock" << QVariant(false);
        QTest::newRow("version 5") << 5 << QStringList{"TitleString", "x"} << "lock" << QVariant(false);
        QTest::newRow("unknown chart type") << 6 << QStringList{"TestChartType", ""} << "type" << QVariant(0);
        QTest::newRow("condition v8") << 8 << QStringList{"SelectedMeasurementCondition", "UV excluded [M2]"}
                                      << "condition" << QVariant(2);
        // Version 8 stores the condition by its label, where "UV excluded [M2]" leads to 2 and
        // "Custom" to -1.
        QTest::newRow("condition custom")
            << 8 << QStringList{"SelectedMeasurementCondition", "Custom"} << "condition" << QVariant(-1);
    }

    void readRules()
    {
        QFETCH(int, version);
        QFETCH(QStringList, pairs);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        TestChartInfo chart;
        chart.setLockWriteProtection(true);
        QMap<QString, QString> map;
        // Joins each key with the value after it; a key left without a value at the end would be
        // skipped.
        for (int i = 0; i + 1 < pairs.size(); i += 2)
            map.insert(pairs.at(i), pairs.at(i + 1));
        QSignalSpy inkSpy(&chart, &TestChartInfo::sgInkLimitUpdated);
        chart.readAttributes(map, 6, version);
        // A limit read from attributes is raised to 140 like one that is set, but without a
        // signal.
        QCOMPARE(inkSpy.count(), 0);
        // All fields are gathered under short names, so that a data row can pick the one it is
        // about.
        const QMap<QString, QVariant> actual = {{"paper", chart.paperFormat()},
                                                {"usePaper", chart.usePaperFormat()},
                                                {"mode", chart.measurementMode()},
                                                {"ink", chart.inkLimit()},
                                                {"lock", chart.lockWriteProtection()},
                                                {"type", chart.testChartType()},
                                                {"condition", chart.selectedMeasurementCondition()}};
        QCOMPARE(actual.value(field), expected);
    }

    void extraInkKeys()
    {
        TestChartInfo chart;
        QVERIFY(chart.attributes().contains("PLUS_2_COLOR"));
        // This text has eight parts and a valid ink has nine. The ink is then replaced by an empty
        // one with channel -1; the default that was there before is not kept.
        chart.readAttributes({{"PLUS_2_COLOR", "Green|1|2|3|1|2|50|50"}}, 6, 6);
        QVERIFY(chart.extraInkColor(2).name().isEmpty());
        QCOMPARE(chart.extraInkColor(2).channel(), -1);
    }

    void spotColours()
    {
        TestChartInfo chart;
        chart.setSpotColors(cmykPatches(3));
        QCOMPARE(chart.spotCount(), 3);
        // Without a profile the correction fails and the group keeps what it had.
        chart.setColorCorrectionPatchCount(2);
        QCOMPARE(chart.spotCount(), 3);
        QCOMPARE(m_environment.clusterCalls, 0);
        chart.setOptimizeProfile(ReferenceProfiles::cmykProfilePath());
        // Setting the profile is followed by an explicit refresh. The environment makes 5 * 2
        // patches of each of the 3 spots, which gives 30.
        chart.refreshSpotPatches();
        QCOMPARE(chart.spotCount(), 30);
        // From here on the environment refuses. The count of 1 would have led to 15 patches, so
        // the 30 show that the earlier result was kept.
        m_environment.refuseClusters = true;
        chart.setColorCorrectionPatchCount(1);
        QCOMPARE(chart.spotCount(), 30);
        chart.removeSpotColors();
        QCOMPARE(chart.spotCount(), 0);
        // With the spots removed there is nothing to correct, and a change of the count must not
        // bring them back.
        chart.setColorCorrectionPatchCount(0);
        QCOMPARE(chart.spotCount(), 0);
    }

    void spotCorrectionRefusals_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("rgbSpots");
        QTest::newRow("Lab profile") << ReferenceProfiles::labProfilePath() << false;
        // The file is never created, so the path lies in an existing folder but leads to nothing.
        QTest::newRow("missing file") << m_home.filePath("none.icc") << false;
        QTest::newRow("spots not in CMYK") << ReferenceProfiles::cmykProfilePath() << true;
    }

    // Refused before the engine is asked; the group keeps what it had.
    void spotCorrectionRefusals()
    {
        QFETCH(QString, profile);
        QFETCH(bool, rgbSpots);
        PatchList_t spots = cmykPatches(2);
        if (rgbSpots) {
            // The first spot loses its CMYK target and gets an RGB one, while the second stays as
            // it was. One unsuitable spot is enough for a refusal.
            spots.first().clearTargets();
            spots.first().addTargetColor(RgbColorValue(1, 2, 3));
        }
        // One patch is put in beforehand, so that the size check can tell an untouched list from a
        // cleared one.
        PatchList_t out = cmykPatches(1);
        QVERIFY(!TestChartInfo::generateSpotColorCorrectionPatches(profile, 2, spots, out));
        QCOMPARE(out.size(), 1);
        QCOMPARE(m_environment.clusterCalls, 0);
    }

    void engineColoursBecomeSpotColours()
    {
        const double lab[] = {50, 20, -10};
        int status = 0;
        // Colours made with a Create call belong to the caller. They are appended twice below and
        // are released here at the end, not by the chart.
        QVector<KcColorRef> colours = {KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &status),
                                       KcColorCreate(lab, 3, kKcColorSpaceLab, nullptr, &status)};
        QCOMPARE(status, 0);
        TestChartInfo chart;
        // No profile is set yet, so the conversion refuses and no spot is added.
        QVERIFY(!chart.appendEngineColors(colours));
        QCOMPARE(chart.spotCount(), 0);
        chart.setOptimizeProfile(QStringLiteral("printer.icc"));
        QVERIFY(chart.appendEngineColors(colours));
        // The second call adds to the first, 2 + 2 = 4 spots, and does not replace it. The cyan of
        // 10 is the environment's conversion result, not something worked out from the Lab values.
        QVERIFY(chart.appendEngineColors(colours));
        QCOMPARE(chart.spotCount(), 4);
        QCOMPARE(firstCyan(chart.spotPatches()), 10.0);
        for (KcColorRef colour : colours)
            KcColorRelease(colour);
    }

    void importChecks()
    {
        TestChartInfo chart;
        // A chart without a colour space fails the check, whereas one without a patch size passes.
        // Two problems have been shown after the three calls; with a patch of 6 by 6 no further
        // one is added.
        QVERIFY(!chart.checkImportColorSpace());
        chart.setColorSpace(5);
        QVERIFY(chart.checkImportColorSpace());
        QVERIFY(chart.checkImportPatchSize());
        QCOMPARE(m_environment.problems.size(), 2);
        chart.setPatchSizeWidthValue(6);
        chart.setPatchSizeHeightValue(6);
        QVERIFY(chart.checkImportPatchSize());
        QCOMPARE(m_environment.problems.size(), 2);
    }

    void extraInkStore()
    {
        QSettings store(Customization::instance()->organizationName(),
                        Customization::instance()->applicationName());
        // The defaults below are expected from an empty store, since saved inks would take their
        // place.
        store.clear();
        PlusNColorInfo inks;
        QCOMPARE(inks.color(1).name(), QStringLiteral("Orange"));
        QCOMPARE(inks.color(4).lab().b(), -128.0);
        QCOMPARE(inks.color(2).lab().a(), -81.04);
        // The nine parts are the name, the three Lab values and five settings. Reading a text back
        // depends on this number of parts.
        QCOMPARE(PlusNColorInfo::colorToString(inks.color(1)),
                 QStringLiteral("Orange|68.02|43.06|68.15|1|2|50|50|1"));
        QCOMPARE(inks.color(0).channel(), -1);
        inks.setColor(4, PlusNColor(4, QStringLiteral("Blue"), 29.57, 67.02, -128.0));
        // A second settings object on the same store shows that the ink was really written and not
        // just remembered. The store has its own form, the name and then the Lab values joined by
        // underscores.
        QSettings reader(Customization::instance()->organizationName(),
                         Customization::instance()->applicationName());
        QCOMPARE(reader.value("-1+4").toString(), QStringLiteral("Blue|29.57_67.02_-128"));
        // The changed amount of 80 is set first so that the reset has something to undo;
        // afterwards the 50 is back and the ink matches the store again.
        PlusNColor changed = inks.color(3);
        changed.setNeutralAmount(80);
        inks.setColor(3, changed);
        inks.resetColor(3);
        QCOMPARE(inks.color(3).neutralAmount(), 50.0);
        QVERIFY(inks.isStoredColor(3, inks.color(3)));
        PlusNColor moved = inks.color(3);
        // A difference of 0.2 in lightness is enough for the ink to count as changed.
        moved.setLab(LabColorValue(moved.lab().L() + 0.2, moved.lab().a(), moved.lab().b()));
        QVERIFY(!inks.isStoredColor(3, moved));
    }

    void extraInkText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("curve");
        // A curve number of 7 is too high and comes out as 3, while -5 in the next row gives 2,
        // the same as an ink whose text was refused.
        QTest::newRow("nine") << "Violet|40|30|-60|0|7|10|20|2" << true << 3;
        QTest::newRow("negative curve") << "Violet|40|30|-60|1|-5|10|20|2" << true << 2;
        QTest::newRow("eight") << "Violet|40|30|-60|0|1|10|20" << false << 2;
        // The separator inside the name makes ten parts. The text is refused as a whole, so the
        // numbers are not read from shifted places.
        QTest::newRow("ten") << "Vi|olet|40|30|-60|0|1|10|20|2" << false << 2;
    }

    void extraInkText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, curve);
        const PlusNColor color = PlusNColorInfo::colorFromString(text);
        QCOMPARE(color.name().isEmpty(), !valid);
        QCOMPARE(color.curveType(), curve);
        // Compared up to the Lab values alone, because the curve number may have been corrected
        // while reading and then differs from the text.
        if (valid)
            QCOMPARE(PlusNColorInfo::colorToString(color).section('|', 0, 3), text.section('|', 0, 3));
    }

private:
    TemporaryHome m_home;
    TestEnvironment m_environment;
};

// Sets up a core application without a display, which is enough for settings and signals. A test
// that creates images with fonts or windows does not belong here, as it needs the full application
// object.
QTEST_GUILESS_MAIN(TestPrinterCharts)
#include "tst_printer_charts.moc"
