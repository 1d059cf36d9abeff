/*
 * Checks the patch filters and the quality statistics of the analysis code on small tables built
 * in memory. A DifferenceTable turns wanted colour differences into two patch lists, and the
 * detail model made from them feeds both the filter models and QualityStatistics. A computed
 * statistic comes back as one text, a value followed by a patch count in brackets, so two helpers
 * take it apart before it is compared. Tests with a _data slot run once per row of that slot, and
 * initTestCase runs ahead of them to set up the analysis resources.
 */
#include "AnalysisFixtures.h"

#include "analysis/AnalysisResources.h"
#include "analysis/AnnotationData.h"
#include "analysis/IndexMaskProxyModel.h"
#include "analysis/Iso12642ProxyModel.h"
#include "analysis/OuterGamutProxyModel.h"
#include "analysis/QualityStatistics.h"
#include "analysis/TargetSetProxyModel.h"
#include "analysis/ThresholdProxyModel.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "records/qa/StandardCriteria.h"
#include "records/qa/Tolerance.h"

#include <QtTest>

using namespace KcCT;
using fixtures::DetailTable;

namespace {

// A detail table whose column 2 holds the given differences: set A at L* 50, set B lighter by each.
struct DifferenceTable
{
    DetailTable table;

    // With a spread, set A's L* grows by it from patch to patch, as the patches of a real chart differ:
    // the same difference then comes out of the subtraction with a rounding error of its own.
    explicit DifferenceTable(const QVector<double>& differences, const QList<QVector<double>>& targets = {},
                             double spread = 0.0)
    {
        // Both lists are filled in step, so patch i of set A and patch i of set B carry the same
        // target and differ in lightness alone.
        PatchList_t a;
        PatchList_t b;
        for (int i = 0; i < differences.size(); ++i) {
            // A patch without a given target gets cyan i % 100 with 1 % of the other inks. That
            // keeps it from being paper or a single-ink solid, and the first 100 such targets
            // differ from one another.
            const QVector<double> cmyk =
                i < targets.size() ? targets.at(i) : QVector<double>{double(i % 100), 1, 1, 1};
            // Set A starts at L* 20. With a spread of 0.37, patch 10 lies at 23.7, and with no
            // spread the whole set stays at 20.
            const double L = 20 + spread * i;
            a.append(fixtures::labPatch(cmyk, L, 0, 0));
            b.append(fixtures::labPatch(cmyk, L + differences.at(i), 0, 0));
        }
        table.build(a, b);
        // Delta E 76 is the plain distance in Lab. With a* and b* at 0 in both sets it reduces to
        // the lightness difference, so a wanted 1.5 shows up as 1.5 apart from rounding.
        table.control.showDeltaE(kDeltaE76, true, &table.analysis);
        table.control.showDeltaH(true, &table.analysis);
    }
    MeasurementDetailModel* model() const { return table.model(); }
};

// Starts at one step, not at 0: steps(10, 1) gives 1, 2, ... 10. Multiplying instead of adding up
// keeps rounding errors from accumulating along the list.
QVector<double> steps(int n, double step)
{
    QVector<double> values;
    for (int i = 1; i <= n; ++i)
        values.append(i * step);
    return values;
}

// Takes what stands before the first space: "3.46         (4)" gives "3.46". The number of padding
// spaces therefore does not matter.
QString valueOf(const QString& value)
{
    return value.section(QLatin1Char(' '), 0, 0);
}

// Takes the rest after the first bracket, "4)", drops the closing bracket and reads 4. The text
// must hold an opening bracket, because chopped(1) needs at least one character to cut off.
int countText(const QString& value)
{
    return value.section(QLatin1Char('('), 1).chopped(1).toInt();
}

} // namespace

// Holds no fields: each test builds its own tables, filters and statistics, so nothing carries
// over from one slot to the next.
class TestAnalysisStatistics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void thresholdFilter_data();
    void thresholdFilter();
    void targetKeys_data();
    void targetKeys();
    void targetSetRefusesOtherSpaces();
    void indexMask();
    void isoLists_data();
    void isoLists();
    void isoListFailures();
    void valueText_data();
    void valueText();
    void percentileAnchors_data();
    void percentileAnchors();
    void primariesTakeTheLargestMean();
    void standardsYieldTheirRows_data();
    void standardsYieldTheirRows();
    void reportTextsMatchTheComputation_data();
    void reportTextsMatchTheComputation();
    void highlightsTheHighestTenth();
    void tiesAskForTheWarning();
    void lowestAndHighestSplit_data();
    void lowestAndHighestSplit();
};

void TestAnalysisStatistics::initTestCase()
{
    initAnalysisResources();
}

void TestAnalysisStatistics::thresholdFilter_data()
{
    // Mode 0 sets the threshold as an upper limit of 2.0, mode 1 as a lower limit of 2.0, and mode
    // 2 resets the filter.
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("kept");
    // The limit itself belongs to the upper side: 2.0 is dropped by "below" and kept by "above",
    // so the two filters share no patch at the cut.
    QTest::newRow("below keeps 1.99") << 0 << 1.99 << true;
    QTest::newRow("below drops 2.0") << 0 << 2.0 << false;
    QTest::newRow("above keeps 2.0") << 1 << 2.0 << true;
    QTest::newRow("above drops 1.99") << 1 << 1.99 << false;
    // A reset filter still has a floor at 0: a difference of 0 stays, a negative one goes.
    QTest::newRow("reset keeps 0") << 2 << 0.0 << true;
    QTest::newRow("reset drops -0.1") << 2 << -0.1 << false;
}

void TestAnalysisStatistics::thresholdFilter()
{
    QFETCH(int, mode);
    QFETCH(double, value);
    // One value makes a one-row source, so a row count of 1 or 0 says directly whether the value
    // was kept.
    const auto model = fixtures::deltaEColumn({value});
    ThresholdProxyModel filter;
    filter.setSourceModel(model.get());
    // The threshold changes after the source is attached, so the filter has to evaluate its rows
    // again for the count to come out right.
    if (mode == 0)
        filter.setThresholdBelow(2.0);
    else if (mode == 1)
        filter.setThresholdAbove(2.0);
    else
        filter.resetThreshold();
    QTEST(filter.rowCount() == 1, "kept");
}

void TestAnalysisStatistics::targetKeys_data()
{
    QTest::addColumn<QVector<double>>("cmyk");
    QTest::addColumn<QString>("targetKey");
    QTest::addColumn<QString>("cmykKey");
    // A key holds each ink percentage times 100 as a whole number, so 100 % becomes 10000. The
    // target key ends every number with a space, the last one included; the CMYK key puts the
    // ink's letter in front instead.
    QTest::newRow("cyan") << QVector<double>{100, 0, 0, 0} << QStringLiteral("10000 0 0 0 ")
                          << QStringLiteral("c10000m0y0k0");
    QTest::newRow("paper") << QVector<double>{0, 0, 0, 0} << QStringLiteral("0 0 0 0 ")
                           << QStringLiteral("c0m0y0k0");
    // 0.004 % times 100 is 0.4, which becomes 0, so this patch gets the same keys as paper.
    QTest::newRow("truncated") << QVector<double>{0.004, 0, 0, 0} << QStringLiteral("0 0 0 0 ")
                               << QStringLiteral("c0m0y0k0");
    QTest::newRow("rich black") << QVector<double>{100, 100, 0, 70} << QStringLiteral("10000 10000 0 7000 ")
                                << QStringLiteral("c10000m10000y0k7000");
    // Shows that the keys cut off and do not round: 54.999 times 100 is 5499.9 and must give 5499,
    // where rounding would give 5500.
    QTest::newRow("just below") << QVector<double>{54.999, 40, 40, 0} << QStringLiteral("5499 4000 4000 0 ")
                                << QStringLiteral("c5499m4000y4000k0");
}

void TestAnalysisStatistics::targetKeys()
{
    QFETCH(QVector<double>, cmyk);
    QTEST(TargetSetProxyModel::makeTargetKey(cmyk), "targetKey");
    QTEST(CmykListProxyModel::makeCmykKey(cmyk), "cmykKey");
}

void TestAnalysisStatistics::targetSetRefusesOtherSpaces()
{
    TargetSetProxyModel rgb(5);
    // The number given to the constructor decides whether four coordinates are accepted: a set
    // made with 5 refuses them, the one made with 9 below takes them.
    QVERIFY(!rgb.addColorValue(1, 2, 3, 4));
    // Rows 0 and 2 share the paper target. The filter compares targets, so both have to pass,
    // which gives the count of 2.
    DifferenceTable table({1, 2, 3}, {{0, 0, 0, 0}, {100, 0, 0, 0}, {0, 0, 0, 0}});
    TargetSetProxyModel paper(9);
    QVERIFY(paper.addColorValue(0, 0, 0, 0));
    paper.setSourceModel(table.model());
    QCOMPARE(paper.rowCount(), 2);
}

void TestAnalysisStatistics::indexMask()
{
    const auto model = fixtures::deltaEColumn(steps(8, 1));
    // Row r holds the value r + 1, so a value read through the filter tells which source row it
    // came from.
    IndexMaskProxyModel none({});
    none.setSourceModel(model.get());
    QCOMPARE(none.rowCount(), 8);
    // The mask names the rows to leave out, not those to keep: without rows 0 and 5, six of the
    // eight remain. An empty mask, as above, leaves out nothing.
    IndexMaskProxyModel mask({0, 5});
    mask.setSourceModel(model.get());
    QCOMPARE(mask.rowCount(), 6);
    // Source row 0 is masked, so the first row of the filter is source row 1 with the value 2.
    QCOMPARE(mask.index(0, 2).data().toDouble(), 2.0);
}

void TestAnalysisStatistics::isoLists_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("keys");
    QTest::newRow("ISO 12642-2") << QStringLiteral(":/text/iso12642_2_cmyk.txt") << 1588;
    QTest::newRow("outer gamut") << QStringLiteral(":/text/iso12642_2_outer_gamut_cmyk.txt") << 226;
}

void TestAnalysisStatistics::isoLists()
{
    QFETCH(QString, path);
    std::unique_ptr<CmykListProxyModel> list;
    // The path picks the class; both are used through their common base, which supplies
    // loadPatchSet and keyCount.
    if (path.contains(QLatin1String("outer")))
        list = std::make_unique<OuterGamutProxyModel>();
    else
        list = std::make_unique<Iso12642ProxyModel>();
    QVERIFY(list->loadPatchSet(path));
    QTEST(list->keyCount(), "keys");
    // The raw bytes are checked as well as the parsed keys, so a change of line endings in the
    // resource shows up even where the key count stays the same.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("\r\n"));
    QVERIFY(!text.contains("\n\n"));
    if (!path.contains(QLatin1String("outer"))) {
        // This list ends without a comma or line break, so 1617 line breaks mean 1618 lines. The
        // number of keys is a different one, 1588.
        QVERIFY(!text.endsWith(",") && !text.endsWith("\n"));
        QCOMPARE(text.count("\r\n"), 1617);
    }
}

void TestAnalysisStatistics::isoListFailures()
{
    Iso12642ProxyModel list;
    // Loading reports failure for a path that does not exist, and below also for a file that
    // yields no key.
    QVERIFY(!list.loadPatchSet(QStringLiteral(":/text/none.txt")));
    QTemporaryFile comments;
    QVERIFY(comments.open());
    comments.write("// only a comment\r\n");
    // Closing writes the buffered text out before the loader opens the file by name. The file
    // itself stays on disk until the QTemporaryFile is destroyed.
    comments.close();
    QVERIFY(!list.loadPatchSet(comments.fileName()));
    // A Lab first target is rejected.
    OuterGamutProxyModel outer;
    QVERIFY(outer.loadPatchSet(QStringLiteral(":/text/iso12642_2_outer_gamut_cmyk.txt")));
    Patch lab;
    lab.setTargetColor(LabColorValue(50, 0, 0));
    DetailTable table;
    table.build({lab}, {lab});
    outer.setSourceModel(table.model());
    // The list did load, so the empty result comes from the Lab target and not from missing keys.
    QCOMPARE(outer.rowCount(), 0);
}

void TestAnalysisStatistics::valueText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The padding shrinks by two spaces for each further digit before the point: nine after 3.46,
    // seven after 12.30, five after 123.40. The value is rounded to two decimals.
    QTest::newRow("3.456") << 3.456 << QStringLiteral("3.46         (4)");
    QTest::newRow("12.3") << 12.3 << QStringLiteral("12.30       (4)");
    QTest::newRow("0.5") << 0.5 << QStringLiteral("0.50         (4)");
    QTest::newRow("123.4") << 123.4 << QStringLiteral("123.40     (4)");
}

void TestAnalysisStatistics::valueText()
{
    QFETCH(double, value);
    QTEST(QualityStatistics::formatStatistic(value, 4), "text");
}

void TestAnalysisStatistics::percentileAnchors_data()
{
    QTest::addColumn<QVector<double>>("differences");
    QTest::addColumn<int>("wedge");
    // The id picks the statistic: 6 and 7 are the means of the lowest 90 % and the highest 10 %,
    // 13 and 12 the values at the 90 % and 95 % positions, 20 the deviation.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("count");
    // The nine lowest of 1 to 10 add up to 45, and 45 / 9 is 5.00.
    QTest::newRow("1..10 lowest 90%") << steps(10, 1) << 0 << 6 << QStringLiteral("5.00") << 9;
    QTest::newRow("1..10 highest 10%") << steps(10, 1) << 0 << 7 << QStringLiteral("10.00") << 1;
    // The position is the value that follows the lowest 90 %: after nine values comes the tenth,
    // 10.00, while the count names the nine below it. With 100 values it is the 91st, 0.91.
    QTest::newRow("1..10 position 90%") << steps(10, 1) << 0 << 13 << QStringLiteral("10.00") << 9;
    QTest::newRow("0.01..1 position 90%") << steps(100, 0.01) << 0 << 13 << QStringLiteral("0.91") << 90;
    QTest::newRow("0.01..1 position 95%") << steps(100, 0.01) << 13 << 12 << QStringLiteral("0.96") << 95;
    // Five patches are too few to split off a tenth. The lowest part is then empty and reads 0.00,
    // and the highest part takes all five with the mean 3.00.
    QTest::newRow("five lowest empty") << steps(5, 1) << 0 << 6 << QStringLiteral("0.00") << 0;
    QTest::newRow("five highest all") << steps(5, 1) << 0 << 7 << QStringLiteral("3.00") << 5;
    QTest::newRow("ties to the highest")
        << QVector<double>(10, 2.0) << 0 << 7 << QStringLiteral("2.00") << 10;
    // The squared deviations from the mean 2 add up to 2. Divided by the 3 patches the root is
    // 0.82; dividing by 2 would give 1.00.
    QTest::newRow("deviation of all") << QVector<double>{1, 2, 3} << 0 << 20 << QStringLiteral("0.82") << 3;
}

void TestAnalysisStatistics::percentileAnchors()
{
    QFETCH(QVector<double>, differences);
    QFETCH(int, wedge);
    QFETCH(int, id);
    // The rows the Japan Color wedge leaves out (paper fillers, supplementary patches) get values of
    // their own, so that the statistic sees exactly the given ones.
    if (wedge == 13) {
        QSet<int> masked = ControlWedgeCatalogue::controlWedgeTableEntry(13, 0);
        masked.unite(ControlWedgeCatalogue::controlWedgeTableEntry(13, 3));
        // Walks upwards and reads the size afresh on each pass, because an insertion moves the
        // later values down by one row. Fillers already placed keep their rows, and 50.0 lies far
        // above the given values, so a filler that got into the statistic would show.
        for (int row = 0; row < differences.size(); ++row) {
            if (masked.contains(row))
                differences.insert(row, 50.0);
        }
    }
    DifferenceTable table(differences);
    QualityStatistics statistics;
    statistics.selectPrinterQAStandard(wedge);
    const QString text = statistics.computeStatistic(id, table.model());
    QTEST(valueOf(text), "value");
    QTEST(countText(text), "count");
}

void TestAnalysisStatistics::primariesTakeTheLargestMean()
{
    // Cyan mean 2, magenta mean 7, yellow mean 4, and a black solid that takes no part.
    DifferenceTable table({1, 3, 7, 4, 9},
                          {{100, 0, 0, 0}, {100, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 100, 0}, {0, 0, 0, 100}});
    QualityStatistics statistics;
    statistics.selectPrinterQAStandard(13);
    // Takes the mean per ink first and then the largest: (1 + 3) / 2 = 2 for cyan against 7 and 4.
    // The count of 4 covers the two cyan patches, the magenta and the yellow; including black
    // would give 9.00 and 5.
    const QString text = statistics.computeStatistic(10, table.model());
    QCOMPARE(valueOf(text), QStringLiteral("7.00"));
    QCOMPARE(countText(text), 4);
    QVERIFY(!statistics.tolerancePassed(10));
}

void TestAnalysisStatistics::standardsYieldTheirRows_data()
{
    QTest::addColumn<int>("wedge");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("averageLimit");
    QTest::addColumn<bool>("pass");
    // Wedges 0 and 8 fill the same rows; 12 is absent from the list.
    const QList<int> iso{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};
    QTest::newRow("IDEAlliance") << 0 << iso << QStringLiteral("3") << true;
    QTest::newRow("ISO 12647-7") << 8 << iso << QStringLiteral("3") << true;
    QTest::newRow("Japan Color 54") << 11 << QList<int>{1, 2, 5, 6, 7, 10, 11} << QStringLiteral("3") << true;
    // This standard has no row 1, so asking for the limit of that row gives "-error-" in place of
    // a number.
    QTest::newRow("Japan Color 1617+22")
        << 13 << QList<int>{2, 3, 4, 7, 10, 11, 12, 13, 14} << QStringLiteral("-error-") << true;
    // A wedge of -1 means that no standard is selected, which tests what a new QualityStatistics
    // starts with.
    QTest::newRow("Display Quality") << -1 << QList<int>{1, 2, 5, 6, 7, 8, 9, 10, 11} << QStringLiteral("15")
                                     << true;
}

void TestAnalysisStatistics::standardsYieldTheirRows()
{
    QFETCH(int, wedge);
    QFETCH(QList<int>, rows);
    // Twelve patches: paper, the four solids and grey, all within 2 of their reference but one.
    const QList<QVector<double>> targets{{0, 0, 0, 0},     {100, 0, 0, 0},  {0, 100, 0, 0},  {0, 0, 100, 0},
                                         {0, 0, 0, 100},   {8, 6, 6, 0},    {0, 55, 85, 0},  {0, 70, 70, 10},
                                         {100, 0, 100, 0}, {40, 40, 10, 0}, {20, 40, 85, 0}, {10, 40, 85, 0}};
    DifferenceTable table({0.5, 1.0, 1.2, 0.8, 1.1, 0.3, 1.9, 0.7, 1.4, 0.9, 0.6, 1.3}, targets);
    QualityStatistics statistics;
    if (wedge >= 0)
        statistics.selectPrinterQAStandard(wedge);
    const QList<QualityStatistics::ResultRow> result = statistics.update(table.model());
    QList<int> filled;
    for (const QualityStatistics::ResultRow& r : result)
        filled.append(r.row);
    QCOMPARE(filled, rows);
    // The limit comes from the result row if row 1 was filled, otherwise from the statistics
    // object. Reading the first row is possible because the comparison above has already matched a
    // list that is not empty.
    QTEST(result.first().row == 1 ? result.first().limit : statistics.toleranceLimit(1), "averageLimit");
    QTEST(statistics.overallPass(), "pass");
    // The twelve differences add up to 11.7, and 11.7 / 12 is 0.975. The mean takes in the whole
    // table under each standard, hence one number for all data rows.
    QVERIFY(std::fabs(statistics.overallMeanDeltaE() - 0.975) < 1e-9);
    // The same table with one patch far off fails every standard.
    DifferenceTable failing({0.5, 1.0, 1.2, 0.8, 1.1, 0.3, 60.0, 0.7, 1.4, 0.9, 0.6, 1.3}, targets);
    // The same object is updated a second time, so the earlier pass must not survive into the new
    // verdict.
    statistics.update(failing.model());
    QVERIFY(!statistics.overallPass());
}

void TestAnalysisStatistics::reportTextsMatchTheComputation_data()
{
    QTest::addColumn<int>("wedge");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    const QChar delta(0x2206);
    QTest::newRow("hue over all patches") << 0 << 16 << QStringLiteral("Average %1H, all patches").arg(delta);
    QTest::newRow("paper") << 8 << 2 << QStringLiteral("%1E, Paper White").arg(delta);
    QTest::newRow("ISO 12642-2 maximum") << 13 << 11 << QStringLiteral("Maximum %1E, ISO12646-2").arg(delta);
    QTest::newRow("lowest 90%") << 11 << 6 << QStringLiteral("Average %1E of the lowest 90%").arg(delta);
    QTest::newRow("no description") << 0 << 20 << QStringLiteral("All patches:");
}

void TestAnalysisStatistics::reportTextsMatchTheComputation()
{
    QFETCH(int, wedge);
    QFETCH(int, id);
    QualityStatistics statistics;
    statistics.selectPrinterQAStandard(wedge);
    // The label is looked up in the selected standard, so selecting comes first, and the id must
    // be one that this standard holds because the result is used directly.
    QTEST(statistics.currentStandard()->getTolerance(id)->getLabel(), "text");
}

void TestAnalysisStatistics::highlightsTheHighestTenth()
{
    DifferenceTable table(steps(10, 1));
    QualityStatistics statistics;
    QCOMPARE(statistics.highlightHighestTenPercent(table.model()), QualityStatistics::kHighlighted);
    int marked = 0;
    for (int row = 0; row < 10; ++row) {
        // Column 0 hands out a pointer to the row's annotation under this role. The marks thus
        // live with the model and not with the statistics object.
        auto* mark = table.model()->index(row, 0).data(Qt::UserRole + 1).value<AnnotationData*>();
        marked += mark->isAnnotated();
        if (row == 9)
            QCOMPARE(mark->color(), QColor(Qt::red));
    }
    QCOMPARE(marked, 1);
    QualityStatistics::clearHighlights(table.model());
    QVERIFY(!table.model()->index(9, 0).data(Qt::UserRole + 1).value<AnnotationData*>()->isAnnotated());
}

void TestAnalysisStatistics::tiesAskForTheWarning()
{
    // Twelve equal values cannot be split, so the highest part holds all twelve patches, more than
    // a tenth, and the warning is returned.
    DifferenceTable table(QVector<double>(12, 0.0));
    QualityStatistics statistics;
    QCOMPARE(statistics.highlightHighestTenPercent(table.model()), QualityStatistics::kTooManyTies);
}

void TestAnalysisStatistics::lowestAndHighestSplit_data()
{
    QTest::addColumn<QVector<double>>("differences");
    QTest::addColumn<double>("spread");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<bool>("ties");
    QVector<double> tiedAtTheCut = steps(20, 1);
    // The values are now 1 to 17 and three times 18. A tenth of 20 is 2 patches, but the third 18
    // equals the value at the cut and moves up too: 17 lowest, 3 highest.
    tiedAtTheCut[17] = tiedAtTheCut[18] = tiedAtTheCut[19] = 18;
    QTest::newRow("54 equal") << QVector<double>(54, 0.8) << 0.0 << 0 << 54 << true;
    // The spread makes the equal differences vary in their last digits, so comparing them exactly
    // would tear the group of ties apart.
    QTest::newRow("54 equal on different patches") << QVector<double>(54, 0.8) << 0.37 << 0 << 54 << true;
    QTest::newRow("54 equal zeros") << QVector<double>(54, 0.0) << 0.37 << 0 << 54 << true;
    QTest::newRow("10 distinct") << steps(10, 1) << 0.37 << 9 << 1 << false;
    // The counterpart to the ties: values 0.01 apart must still count as different, which limits
    // how generous the comparison may be.
    QTest::newRow("100 distinct") << steps(100, 0.01) << 0.37 << 90 << 10 << false;
    QTest::newRow("ties at the cut") << tiedAtTheCut << 0.37 << 17 << 3 << true;
    // Ties matter at the cut alone. The nine equal values all lie below it, so the split stays at
    // 9 and 1.
    QTest::newRow("ties below the cut")
        << QVector<double>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2} << 0.37 << 9 << 1 << false;
    QTest::newRow("five") << steps(5, 1) << 0.37 << 0 << 5 << true;
}

// The lowest 90 % and the highest 10 % split the same differences the same way wherever the patches
// lie: a difference equal to the one at the cut counts to the highest 10 %, and a selection that ties
// make larger than a tenth is not highlighted.
void TestAnalysisStatistics::lowestAndHighestSplit()
{
    QFETCH(QVector<double>, differences);
    QFETCH(double, spread);
    DifferenceTable table(differences, {}, spread);
    QualityStatistics statistics;
    statistics.selectPrinterQAStandard(0);
    QTEST(countText(statistics.computeStatistic(6, table.model())), "lowest");
    QTEST(countText(statistics.computeStatistic(7, table.model())), "highest");
    // Ids 21 and 22 have to divide the patches exactly as 6 and 7 do, so their counts are held
    // against the same columns.
    QTEST(countText(statistics.computeStatistic(21, table.model())), "lowest");
    QTEST(countText(statistics.computeStatistic(22, table.model())), "highest");
    QTEST(statistics.highlightHighestTenPercent(table.model()) == QualityStatistics::kTooManyTies, "ties");
}

// Supplies main and runs the class. The moc file is included after it because the Q_OBJECT class
// is defined in a source file and not in a header.
QTEST_MAIN(TestAnalysisStatistics)
#include "tst_analysis_statistics.moc"
