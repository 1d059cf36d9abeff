/*
 * Checks the measurement detail table: which columns appear, how differences are computed and
 * shown, and what the statistics make of them. Each table is built from two patch lists, the first
 * as set A and the second as set B. Column groups are then switched on through its control, and
 * cells are read back through the model. Columns 0 and 1 are always there, and the optional groups
 * follow, so a column number used in a test depends on the groups it has shown. The converters
 * held by the analysis supply Lab values, so changing one after the table is built must change the
 * cells too.
 */
#include "AnalysisFixtures.h"
#include "support/Ciede2000Pairs.h"

#include "analysis/AbstractDeltaEDataMapper.h"
#include "analysis/AnalysisLog.h"
#include "analysis/DetailDataMapper.h"
#include "analysis/MeanDataMapper.h"
#include "analysis/MeasurementDetailDelegate.h"
#include "analysis/StandardDeviationDataMapper.h"
#include "logging/Logger.h"

#include <QFile>
#include <QtTest>

#include <cmath>

using namespace KcCT;
using fixtures::DetailTable;

namespace {

// Marks a cell whose row cannot be compared. The statistics have to leave it out, and the delegate
// shows it as "-1e+04".
constexpr double kMissing = DetailDataMapper::kMissingValue;

PatchList_t labList(const QList<QVector<double>>& labs)
{
    PatchList_t list;
    for (const QVector<double>& lab : labs)
        list.append(fixtures::labPatch({10.0 * list.size(), 0, 0, 0}, lab[0], lab[1], lab[2]));
    return list;
}

// Computes one difference through the whole table instead of calling a formula directly. The first
// colour goes into set A and the second into set B, which matters for formulas that are not
// symmetric.
double differenceOf(eDeltaEType type, const QVector<double>& a, const QVector<double>& b)
{
    DetailTable table;
    table.build(labList({a}), labList({b}));
    table.control.showDeltaE(type, true, &table.analysis);
    return table.cell(0, 2);
}

// Gives access to the mapper's computation counter. The cast is unchecked, so the type passed must
// be a difference formula; callers show that formula first.
AbstractDeltaEDataMapper* formula(DetailTable& table, eDeltaEType type)
{
    return static_cast<AbstractDeltaEDataMapper*>(table.model()->getDeltaE(type));
}

} // namespace

class TestAnalysisDetail : public QObject
{
    Q_OBJECT

private slots:
    void columnLayout();
    void deviceKind_data();
    void deviceKind();
    void groupsCountTheirColumnsOnce();
    void ciede2000Pairs_data();
    void ciede2000Pairs();
    void asymmetricFormulas_data();
    void asymmetricFormulas();
    void hueDifferenceNeverNegative();
    void sameHueIsNoFault();
    void delegateTexts_data();
    void delegateTexts();
    void meanAndDeviation();
    void viewingConditionChangesLabAndDeltaE_data();
    void viewingConditionChangesLabAndDeltaE();
    void unsupportedViewingConditionsRefused();
    void missingRowsShowMissing();
    void eachDifferenceComputedOnce();
    void refusedMeasurementsKeepTheTable();
    void headerFollowsFont();
    void halfNanometreSpectrum();
};

void TestAnalysisDetail::columnLayout()
{
    const QVector<double> white(36, 1.0);
    DetailTable table;
    QVERIFY(table.build(
        {fixtures::spectralPatch({0, 0, 0, 0}, white), fixtures::spectralPatch({100, 0, 0, 0}, white)},
        {fixtures::spectralPatch({0, 0, 0, 0}, white), fixtures::spectralPatch({100, 0, 0, 0}, white)}));
    MeasurementDetailModel* model = table.model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->columnCount(), 2);
    table.control.showDeltaE(kDeltaE2000, true, &table.analysis);
    table.control.showXYZ(true);
    table.control.showLab(true);
    // Two fixed columns, one for ∆E, three for XYZ and three for Lab make 9. They sit at 2, 3 to 5
    // and 6 to 8.
    QCOMPARE(model->columnCount(), 9);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral(" ID"));
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("DeltaE(2000)"));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral(" X"));
    QCOMPARE(model->headerData(6, Qt::Horizontal).toString(), QStringLiteral(" L*"));
    // Patch numbers start at 1, so row 1 shows 2.
    QCOMPARE(model->index(1, 0).data().toInt(), 2);
    // Column 1 offers no display value, so nothing is printed as text there.
    QVERIFY(!model->index(1, 1).data().isValid());
    // A perfect reflector: Y = 100 and L* = 100, a* = b* = 0 for D50.
    QCOMPARE(table.cell(0, 4), 100.0);
    QVERIFY(std::fabs(table.cell(0, 6) - 100.0) < 1e-6);
    QVERIFY(std::fabs(table.cell(0, 7)) < 1e-6 && std::fabs(table.cell(0, 8)) < 1e-6);
    table.control.showSpectral(true);
    // The spectrum adds 36 columns, 9 to 44. In steps of 10 nm from 380 the last one is 380 + 35 ×
    // 10 = 730 nm.
    QCOMPARE(model->columnCount(), 45);
    QCOMPARE(model->headerData(9, Qt::Horizontal).toString(), QStringLiteral(" 380 nm"));
    QCOMPARE(model->headerData(44, Qt::Horizontal).toString(), QStringLiteral(" 730 nm"));
    QCOMPARE(table.cell(0, 44), 1.0);
}

// A spectrum sampled every half nanometre is labelled sample by sample; it once kept the labels
// growing for ever.
void TestAnalysisDetail::halfNanometreSpectrum()
{
    // 701 samples at 0.5 nm from 380 reach 380 + 700 × 0.5 = 730 nm. A step below 1 nm must
    // neither stall the labels nor be rounded away in them.
    const QVector<double> white(701, 1.0);
    const auto patch = [&white](const QVector<double>& cmyk) {
        KcCT::Patch p = fixtures::cmykPatch(cmyk);
        p.addMeasurement(KcCT::kIlluminationM2,
                         new KcCT::SpectralColorValue(white, KcCT::SpectralRange(701, 380.0, 0.5), 1));
        return p;
    };
    DetailTable table;
    QVERIFY(table.build({patch({0, 0, 0, 0})}, {patch({0, 0, 0, 0})}));
    table.control.showSpectral(true);
    MeasurementDetailModel* model = table.model();
    // Only the spectral group is shown, so the samples start right after the two fixed columns.
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral(" 380 nm"));
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral(" 380.5 nm"));
}

void TestAnalysisDetail::deviceKind_data()
{
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QVector<double>>("target");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("columnsAdded");
    QTest::newRow("RGB") << 5 << QVector<double>{10, 20, 30} << 2 << 3;
    QTest::newRow("CMYK") << 9 << QVector<double>{10, 20, 30, 40} << 1 << 4;
    // Extra inks still count as the CMYK kind, but each one gets a column: four plus two is six.
    QTest::newRow("CMYK+2") << 14 << QVector<double>{10, 20, 30, 40, 50, 60} << 1 << 6;
    // The negative colour space marks the row that gets no target at all.
    QTest::newRow("no target") << -1 << QVector<double>{} << 0 << 0;
}

void TestAnalysisDetail::deviceKind()
{
    QFETCH(int, colorSpace);
    QFETCH(QVector<double>, target);
    PatchList_t list{fixtures::labPatch({0, 0, 0, 0}, 50, 0, 0)};
    // labPatch comes with a CMYK target of its own. It is removed so that the kind is decided by
    // this row's target alone.
    list[0].clearTargets();
    if (colorSpace >= 0) {
        ColorValue* value = ColorValue::create(colorSpace);
        QVERIFY(value && value->setCoordinates(target));
        list[0].addTargetColor(value);
    }
    DetailTable table;
    QVERIFY(table.build(list, list));
    QTEST(table.model()->deviceColorMode(), "kind");
    table.control.showDeviceColor(true);
    // Subtracting the two fixed columns leaves those the device colour group added.
    QTEST(table.model()->columnCount() - 2, "columnsAdded");
}

// Showing a group twice adds its columns once, 2 + 3 = 5. Hiding a group that is not shown takes
// nothing away; otherwise the count would drift from the real columns.
void TestAnalysisDetail::groupsCountTheirColumnsOnce()
{
    DetailTable table;
    QVERIFY(table.build(labList({{50, 0, 0}}), labList({{50, 0, 0}})));
    table.control.showYxy(true);
    table.control.showYxy(true);
    QCOMPARE(table.model()->columnCount(), 5);
    table.control.showLab(false);
    QCOMPARE(table.model()->columnCount(), 5);
    table.control.showYxy(false);
    QCOMPARE(table.model()->columnCount(), 2);
}

void TestAnalysisDetail::ciede2000Pairs_data()
{
    QTest::addColumn<QVector<double>>("first");
    QTest::addColumn<QVector<double>>("second");
    QTest::addColumn<double>("expected");
    for (int i = 0; i < 34; ++i) {
        const double* p = kCiede2000Pairs[i];
        // Each table row holds the first Lab colour in entries 0 to 2, the second in 3 to 5 and
        // the expected difference in 6.
        QTest::addRow("pair %d", i + 1)
            << QVector<double>{p[0], p[1], p[2]} << QVector<double>{p[3], p[4], p[5]} << p[6];
    }
}

void TestAnalysisDetail::ciede2000Pairs()
{
    QFETCH(QVector<double>, first);
    QFETCH(QVector<double>, second);
    QFETCH(double, expected);
    QVERIFY2(std::fabs(differenceOf(kDeltaE2000, first, second) - expected) < 1e-4,
             qPrintable(QString::number(differenceOf(kDeltaE2000, first, second), 'f', 6)));
    // CIEDE2000 is symmetric, so swapping the sets must give the same value, unlike the two
    // formulas in asymmetricFormulas.
    QVERIFY(std::fabs(differenceOf(kDeltaE2000, second, first) - expected) < 1e-4);
}

void TestAnalysisDetail::asymmetricFormulas_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("lightnessOnly");
    // A pure lightness difference of 1 at L* 50: 1 for CIE94, 1 / S_L for CMC (ISO 105-J03).
    QTest::newRow("CIE94") << int(kDeltaE94) << 1.0;
    // At L* 50, S_L is 2.04875 / 1.8825, about 1.088, so a step of 1 in lightness gives about
    // 0.919.
    QTest::newRow("CMC") << int(kDeltaECMC) << 1.0 / (0.040975 * 50 / (1 + 0.01765 * 50));
}

void TestAnalysisDetail::asymmetricFormulas()
{
    QFETCH(int, type);
    QFETCH(double, lightnessOnly);
    const auto kind = eDeltaEType(type);
    const QVector<double> reference{50, 2.5, 0};
    const QVector<double> sample{73, 25, -18};
    // Both formulas take their weights from the reference colour. Were the sets swapped on the way
    // to the formula, the order would still matter here, but the CMC lightness check below could
    // shift as well.
    QVERIFY(std::fabs(differenceOf(kind, reference, sample) - differenceOf(kind, sample, reference)) > 0.1);
    QVERIFY(std::fabs(differenceOf(kind, {50, 10, 10}, {51, 10, 10}) - lightnessOnly) < 1e-4);
}

// The hue part is what remains of ∆E² after the lightness and chroma parts are taken out. It can
// therefore be neither negative nor larger than ∆E, which the same row shows in column 2.
void TestAnalysisDetail::hueDifferenceNeverNegative()
{
    QList<QVector<double>> a;
    QList<QVector<double>> b;
    for (const auto& p : kCiede2000Pairs) {
        a.append({p[0], p[1], p[2]});
        b.append({p[3], p[4], p[5]});
    }
    a.append({50, 10, 10});
    b.append({51, 10, 10});
    DetailTable table;
    QVERIFY(table.build(labList(a), labList(b)));
    table.control.showDeltaE(kDeltaE76, true, &table.analysis);
    table.control.showDeltaH(true, &table.analysis);
    for (int row = 0; row < a.size(); ++row) {
        const double hue = table.cell(row, 3);
        QVERIFY(hue >= 0.0);
        // The small allowance is for rounding when the whole difference is one of hue.
        QVERIFY(hue <= table.cell(row, 2) + 1e-9);
    }
    // Same hue angle, lightness only: no hue difference.
    QVERIFY(table.cell(a.size() - 1, 3) < 1e-6);
}

// Pairs on one hue angle differ in lightness and chroma only. Rounding leaves dE² - dL² - dC² a few units
// in the last place either side of zero: each row shows no hue difference, and none is logged as a fault.
void TestAnalysisDetail::sameHueIsNoFault()
{
    QList<QVector<double>> a;
    QList<QVector<double>> b;
    for (int i = 1; i <= 60; ++i) {
        const double chroma = 10.0 + 0.37 * i;
        const double step = 0.0013 * i;
        // Since 0.6² + 0.8² = 1, the factors split a chroma into a* and b* without changing it: 10
        // would give 6 and 8. Every colour thus lies on one hue angle.
        a.append({50.0 + 0.1 * i, chroma * 0.6, chroma * 0.8});
        b.append({50.0 + 0.1 * i + step, (chroma + step / 7) * 0.6, (chroma + step / 7) * 0.8});
    }
    QFile log(analysisLog()->filePath());
    // The log may already hold entries from earlier tests, so its size is noted and only what is
    // appended after this point is examined.
    const qint64 before = log.exists() ? log.size() : 0;
    DetailTable table;
    QVERIFY(table.build(labList(a), labList(b)));
    table.control.showDeltaE(kDeltaE76, true, &table.analysis);
    table.control.showDeltaH(true, &table.analysis);
    // All rows are read before the log is opened, so a message caused by computing any of them
    // would already be in it.
    for (int row = 0; row < a.size(); ++row)
        QVERIFY2(std::fabs(table.cell(row, 3)) < 1e-6, qPrintable(QString::number(table.cell(row, 3))));
    QVERIFY(log.open(QIODevice::ReadOnly));
    log.seek(before);
    const QString written = QString::fromUtf8(log.readAll());
    QVERIFY2(!written.contains(QStringLiteral("DeltaH calculation not valid")),
             qPrintable(written.left(400)));
}

void TestAnalysisDetail::delegateTexts_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("three digits") << QVariant(52.345) << QStringLiteral("52.3");
    // Three significant digits are kept, so 999.9 rounds to 1000 and switches to exponent form.
    QTest::newRow("thousand") << QVariant(999.9) << QStringLiteral("1e+03");
    QTest::newRow("missing") << QVariant(kMissing) << QStringLiteral("-1e+04");
    // Integers pass through the same formatting, so patch number 1000 does not appear as "1000".
    QTest::newRow("patch number") << QVariant(1000) << QStringLiteral("1e+03");
}

void TestAnalysisDetail::delegateTexts()
{
    QFETCH(QVariant, value);
    MeasurementDetailDelegate delegate;
    QTEST(delegate.displayText(value, QLocale::c()), "text");
}

void TestAnalysisDetail::meanAndDeviation()
{
    const auto model = fixtures::deltaEColumn({1, 2, 3});
    MeanDataMapper mean;
    QCOMPARE(mean.statistic(model.get(), 2, nullptr), 2.0);
    StandardDeviationDataMapper deviation;
    // The deviation does not work out the mean itself; it has to be set first.
    deviation.setMean(2.0);
    // The sum of squares is divided by the number of values, not by one less: (1 + 0 + 1) / 3.
    QVERIFY(std::fabs(deviation.statistic(model.get(), 2, nullptr) - std::sqrt(2.0 / 3.0)) < 1e-12);
    const auto empty = fixtures::deltaEColumn({});
    // An empty column gives 0 instead of dividing by zero.
    QCOMPARE(mean.statistic(empty.get(), 2, nullptr), 0.0);
    QCOMPARE(deviation.statistic(empty.get(), 2, nullptr), 0.0);
    // A missing cell takes no part.
    const auto withMissing = fixtures::deltaEColumn({1, kMissing, 3});
    // (1 + 3) / 2 = 2. Counting the missing cell as a row would give 4 / 3.
    QCOMPARE(mean.statistic(withMissing.get(), 2, nullptr), 2.0);
}

void TestAnalysisDetail::viewingConditionChangesLabAndDeltaE_data()
{
    QTest::addColumn<int>("illuminant");
    QTest::addColumn<int>("observer");
    // Each data row changes one setting from the start of illuminant 1 and observer 0: here D65 is
    // 3, and below observer 1 is the 10 degree one.
    QTest::newRow("D50 to D65") << 3 << 0;
    QTest::newRow("2 to 10 degree") << 1 << 1;
}

void TestAnalysisDetail::viewingConditionChangesLabAndDeltaE()
{
    QFETCH(int, illuminant);
    QFETCH(int, observer);
    DetailTable table;
    // The two spectra differ, so there is a difference for the viewing condition to alter.
    QVERIFY(table.build({fixtures::spectralPatch({0, 50, 50, 0}, fixtures::redSpectrum())},
                        {fixtures::spectralPatch({0, 50, 50, 0}, fixtures::redSpectrum(0.8))}));
    LabDataMapper& a = table.analysis.getLabConverter(kDataSetA);
    LabDataMapper& b = table.analysis.getLabConverter(kDataSetB);
    // Both converters start from stated values, so the test does not lean on their defaults and
    // can return to the same point.
    for (LabDataMapper* converter : {&a, &b}) {
        converter->setIlluminant(1);
        converter->setObserver(0);
    }
    table.control.showDeltaE(kDeltaE2000, true, &table.analysis);
    // Column 0 hands out the set A patch of its row through Qt::UserRole.
    const Patch patchA = table.model()->index(0, 0).data(Qt::UserRole).value<Patch>();
    QVector<double> before;
    QVERIFY(a.labOf(patchA, before));
    const double deltaBefore = table.cell(0, 2);
    for (LabDataMapper* converter : {&a, &b}) {
        QVERIFY(converter->setIlluminant(illuminant));
        QVERIFY(converter->setObserver(observer));
    }
    QVector<double> after;
    QVERIFY(a.labOf(patchA, after));
    QVERIFY(std::fabs(after[1] - before[1]) + std::fabs(after[2] - before[2]) > 0.1);
    // The ∆E column is not shown again after the change, so the cell must drop the value it
    // computed for the old condition.
    QVERIFY(std::fabs(table.cell(0, 2) - deltaBefore) > 1e-3);
    for (LabDataMapper* converter : {&a, &b}) {
        converter->setIlluminant(1);
        converter->setObserver(0);
    }
    // Going back to the first condition restores the first value, so nothing from the other
    // condition lingers.
    QCOMPARE(table.cell(0, 2), deltaBefore);
}

// The converters offer D50 and D65 under the 2 and 10 degree observers only: another choice is
// refused and the converter keeps what it had.
void TestAnalysisDetail::unsupportedViewingConditionsRefused()
{
    DetailTable table;
    QVERIFY(table.build(labList({{50, 0, 0}}), labList({{51, 0, 0}})));
    LabDataMapper& converter = table.analysis.getLabConverter(kDataSetA);
    // Accepted values other than the starting ones come first, so the checks at the end can tell a
    // kept setting from a reset one.
    QVERIFY(converter.setIlluminant(3));
    QVERIFY(converter.setObserver(1));
    QVERIFY(!converter.setIlluminant(2));
    QVERIFY(!converter.setObserver(2));
    QCOMPARE(converter.illuminant(), 3);
    QCOMPARE(converter.observer(), 1);
}

void TestAnalysisDetail::missingRowsShowMissing()
{
    PatchList_t b = labList({{50, 0, 0}, {60, 0, 0}, {70, 0, 0}});
    // Row 1 of set B is left with an M1 reading only, which the converter does not use for the
    // condition it is set to. Without clearing first, the original reading would still be
    // compared.
    b[1].clearMeasurements();
    b[1].addMeasurement(kIlluminationM1, new LabColorValue(60, 0, 0));
    DetailTable table;
    QVERIFY(table.build(labList({{51, 0, 0}, {61, 0, 0}, {73, 0, 0}}), b));
    table.control.showDeltaE(kDeltaE76, true, &table.analysis);
    table.control.showDeltaH(true, &table.analysis);
    table.control.showLab(true);
    QCOMPARE(table.cell(1, 2), kMissing);
    QCOMPARE(table.cell(1, 3), kMissing);
    QCOMPARE(table.cell(2, 2), 3.0);
    // The missing row made no engine call and takes no part in the mean.
    QCOMPARE(formula(table, kDeltaE76)->computations(), 2);
    MeanDataMapper mean;
    // Rows 0 and 2 give differences of 1 and 3, so the mean is 2.
    QCOMPARE(mean.statistic(table.model(), 2, nullptr), 2.0);
}

void TestAnalysisDetail::eachDifferenceComputedOnce()
{
    QList<QVector<double>> a;
    QList<QVector<double>> b;
    for (int i = 0; i < 50; ++i) {
        a.append({50.0 + i * 0.5, double(i % 7), -double(i % 5)});
        b.append({50.0 + i * 0.5 + 1, double(i % 7) + 0.5, -double(i % 5)});
    }
    DetailTable table;
    QVERIFY(table.build(labList(a), labList(b)));
    table.control.showDeltaE(kDeltaE2000, true, &table.analysis);
    // Three passes make 150 reads, as repainting or sorting a table would, and the formula may run
    // only once for each of the 50 rows.
    for (int pass = 0; pass < 3; ++pass) {
        for (int row = 0; row < 50; ++row)
            table.cell(row, 2);
    }
    QCOMPARE(formula(table, kDeltaE2000)->computations(), 50);
    // Set B has no M1 readings, so its rows become missing. The count stays at 50 because a row
    // without both colours never reaches the formula.
    table.analysis.getLabConverter(kDataSetB).setMeasurementCondition(kIlluminationM1);
    table.cell(0, 2);
    QCOMPARE(formula(table, kDeltaE2000)->computations(), 50);
    QCOMPARE(table.cell(0, 2), kMissing);
}

void TestAnalysisDetail::refusedMeasurementsKeepTheTable()
{
    DetailTable table;
    QVERIFY(table.build(labList({{50, 0, 0}}), labList({{50, 0, 0}})));
    MeasurementDetailModel* before = table.model();
    QVERIFY(!table.control.setMeasurements({}));
    // Set A with one patch and set B with two cannot be compared row by row, so the pair is
    // refused whole.
    QVERIFY(!table.control.setMeasurements({labList({{50, 0, 0}}), labList({{50, 0, 0}, {60, 0, 0}})}));
    // The same model object is still in place, so views attached to it stay valid after a refusal.
    QCOMPARE(table.model(), before);
    QCOMPARE(table.control.model()->rowCount(), 1);
}

void TestAnalysisDetail::headerFollowsFont()
{
    DetailTable table;
    QVERIFY(table.build(labList({{50, 0, 0}}), labList({{50, 0, 0}})));
    QFont font = table.control.font();
    font.setPixelSize(30);
    table.control.setFont(font);
    // The width of the first column is fixed at 50, while the height follows the control's font
    // plus 12 pixels.
    QCOMPARE(table.model()->headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize(),
             QSize(50, QFontMetrics(font).height() + 12));
}

QTEST_MAIN(TestAnalysisDetail)
#include "tst_analysis_detail.moc"
