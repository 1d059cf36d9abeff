// The printer measurement model without files: the order check, the patch
// places of every instrument against the chart generator's placement, the
// condition names, the per-patch record, storing readings, the calibration
// standards and the brightener decision.
#include "MeasurementFixtures.h"

#include "CorvaneSim.h"
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "chart/Placement.h"
#include "colour/PatchVec.h"
#include "colour/ReferenceProfiles.h"
#include "engine/TestChartWrapper.h"
#include "printer/measurement/IlluminationModes.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurement/MeasurementOrder.h"
#include "printer/measurement/PatchMeasurementData.h"
#include "support/TemporaryHome.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include "KcColor.h"

#include <QPoint>
#include <QSignalSpy>
#include <QtTest>

using namespace MeasurementFixtures;

namespace {

// The multipliers 67, 131 and 29 are odd and so share no factor with 256, which means each channel
// repeats only after 256 steps. Any shorter palette therefore has no duplicates, and a reversed or
// shifted row cannot match by accident. Colour 1 is (67, 171, 119).
QList<QColor> palette(int n)
{
    QList<QColor> colours;
    for (int i = 0; i < n; ++i)
        colours.append(QColor((i * 67) % 256, (i * 131 + 40) % 256, (i * 29 + 90) % 256));
    return colours;
}

// The list is taken by value, so the caller's row keeps its order and can serve as the target
// beside its own reversal.
QList<QColor> reversed(QList<QColor> colours)
{
    std::reverse(colours.begin(), colours.end());
    return colours;
}

// Returns false, with out untouched, when the patch has no measurement under the condition or that
// measurement has no spectrum. The downcast relies on having asked for the spectral space just
// before. Callers only read the result and do not delete it.
bool spectrumOf(const KcCT::Patch& patch, int condition, KcCT::SpectralColorValue*& out)
{
    KcCT::MeasuredColorValue* measurement = nullptr;
    KcCT::ColorValue* value = nullptr;
    if (!patch.measuredColor(condition, measurement) ||
        !measurement->getColorValue(kKcColorSpaceSpectral, value))
        return false;
    out = static_cast<KcCT::SpectralColorValue*>(value);
    return true;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data supplies the rows for
// the function of the same name, which then runs once per row.
class TestMeasurementModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function. The folder is fixed at build time by joining the
    // TINTORRA_BIN_DIR literal with the subfolder.
    void initTestCase() { KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles")); }
    void init();
    void orderCheck_data();
    void orderCheck();
    void orderOfAStoredChart();
    void placesEqualTheGeneratorPlacement_data();
    void placesEqualTheGeneratorPlacement();
    void placesOfTheWorkedExamples();
    void defaultScanningMode_data();
    void defaultScanningMode();
    void conditionNames();
    void patchRecord();
    void patchRecordEngineColour();
    void readingsStoredOrReported();
    void finishingConvertsToTheTargetStandard();
    void printQAHandsItsConditionsOn_data();
    void printQAHandsItsConditionsOn();
    void kcgaResetKeepsEarlierReadings();
    void brighteners_data();
    void brighteners();
    void stripReaderLayout();
    void layoutAttributesColourSpace_data();
    void layoutAttributesColourSpace();
    void chartFromBarcode();
    void factoryMakesTheModel_data();
    void factoryMakesTheModel();

private:
    // Built with the test object and destroyed with it, so all test functions share this one home.
    TemporaryHome m_home;
};

// Runs before each test function and each data row. The workflow type and step are static state
// that several tests change, so resetting them here keeps one test's choice from reaching the
// next.
void TestMeasurementModel::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
}

// The expected codes are 0 for forward, 1 for reversed, 2 for forward after one extra leading
// reading, 3 for reversed after one, and 4 for no usable order.
void TestMeasurementModel::orderCheck_data()
{
    QTest::addColumn<QList<QColor>>("targets");
    QTest::addColumn<QList<QColor>>("measured");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("expected");
    const QList<QColor> row = palette(10);
    // No colour among the ten of the row has red 3, so the extra reading cannot be mistaken for a
    // patch.
    const QColor extra(3, 250, 7);
    QList<QColor> nudged = row;
    // Colour 4 is (12, 52, 206). Lightening it by one percent moves its largest channel to about
    // 208, enough to break an exact match but small enough for a tolerance of 1.16.
    nudged[4] = nudged[4].lighter(101);
    // The four clean orders must be recognised with an exact match as well as with slack. The
    // tolerance goes into the row name to keep the names unique.
    for (double tolerance : {0.0, 1.16}) {
        const QByteArray t = QByteArray::number(tolerance);
        QTest::newRow("forward " + t) << row << row << tolerance << 0;
        QTest::newRow("reversed " + t) << row << reversed(row) << tolerance << 1;
        QTest::newRow("forward shifted " + t) << row << (QList<QColor>{extra} + row) << tolerance << 2;
        QTest::newRow("reversed shifted " + t)
            << row << (QList<QColor>{extra} + reversed(row)) << tolerance << 3;
    }
    QTest::newRow("one patch off, tolerance 0") << row << nudged << 0.0 << 4;
    QTest::newRow("one patch off, tolerance 1.16") << row << nudged << 1.16 << 0;
    // Twelve readings face ten targets. One surplus reading can be explained as a shift, as in the
    // rows above, but two cannot, even with tolerance.
    QTest::newRow("two readings too many") << row << (row + row.mid(0, 2)) << 1.16 << 4;
    // A single target has no order to get wrong: neither of the two readings has its colour, yet
    // the answer is forward even at tolerance 0.
    QTest::newRow("one target") << row.mid(0, 1) << row.mid(1, 2) << 0.0 << 0;
    QTest::newRow("empty") << QList<QColor>() << QList<QColor>() << 0.0 << 0;
    // Forward and reversed fit this row equally well, so the result depends on which is preferred
    // in a tie.
    QTest::newRow("symmetric row ties to forward") << (QList<QColor>{Qt::red, Qt::blue, Qt::red})
                                                   << (QList<QColor>{Qt::red, Qt::blue, Qt::red}) << 0.0 << 0;
    // A palindrome row whose first half reads forward and second half
    // reversed: each patch is close to one candidate, both sums are too large.
    const QList<QColor> dark{QColor(10, 10, 10), QColor(20, 0, 0), QColor(0, 20, 0), QColor(20, 0, 0),
                             QColor(10, 10, 10)};
    const QList<QColor> halves{dark[0], dark[1], Qt::white, Qt::white, Qt::white};
    QTest::newRow("halves disagree, 0.5") << dark << halves << 0.5 << 4;
    QTest::newRow("halves disagree, 1.16") << dark << halves << 1.16 << 0;
}

void TestMeasurementModel::orderCheck()
{
    QFETCH(QList<QColor>, targets);
    QFETCH(QList<QColor>, measured);
    QFETCH(double, tolerance);
    QFETCH(int, expected);
    QCOMPARE(checkMeasurementOrder(targets, measured, tolerance), expected);
}

void TestMeasurementModel::orderOfAStoredChart()
{
    TestChartInfo chart;
    fillChart(chart, 8, 2, 4, 11);
    // Only condition 2 gets readings, which the last check of this test relies on.
    measureAll(chart, {2}, 1);
    MeasurementModel model(nullptr, &chart);
    QCOMPARE(model.checkMeasuredOrder(KcCT::kIlluminationM2), int(kMeasureOrderForward));
    // Reversing the patches moves targets and readings together, which alone would still read as
    // forward. Giving position i the target of patch i again leaves only the readings reversed:
    // position 0 then has target 0 with the reading of patch 7.
    std::reverse(chart.currentPatches().begin(), chart.currentPatches().end());
    for (int i = 0; i < 8; ++i)
        chart.currentPatches()[i].setTargetColor(KcCT::CmykColorValue(deviceValues(i)));
    QCOMPARE(model.checkMeasuredOrder(KcCT::kIlluminationM2), int(kMeasureOrderReversed));
    // Nothing was measured under M0, so there is no order to report even though the M2 readings
    // are complete.
    QCOMPARE(model.checkMeasuredOrder(KcCT::kIlluminationM0), int(kMeasureOrderInvalid));
}

void TestMeasurementModel::placesEqualTheGeneratorPlacement_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("patches");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // The grids mix full and partial last pages. 16 patches fill one 4x4 page and 40 fill two 5x4
    // pages exactly, while 1617 on 23x29 take two pages of 667 and leave 283 for the third. The
    // case of 13 on 3x10 stays below one page, and a single patch is the smallest chart.
    const QList<QVector<int>> grids = {{95, 10, 10}, {100, 8, 7},  {1617, 23, 29}, {40, 5, 4},
                                       {60, 4, 6},   {13, 3, 10},  {9, 3, 2},      {7, 3, 2},
                                       {1, 4, 4},    {200, 12, 9}, {16, 4, 4}};
    // Device 9 is left out because it has no placement scheme; placesOfTheWorkedExamples covers
    // it. Eleven devices on eleven grids give 121 rows.
    for (int device : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
        for (const QVector<int>& grid : grids)
            QTest::addRow("device %d, %d patches on %dx%d", device, grid[0], grid[1], grid[2])
                << device << grid[0] << grid[1] << grid[2];
    }
}

void TestMeasurementModel::placesEqualTheGeneratorPlacement()
{
    QFETCH(int, device);
    QFETCH(int, patches);
    QFETCH(int, rows);
    QFETCH(int, columns);
    TestChartInfo chart;
    fillChart(chart, patches, rows, columns, device);
    MeasurementModel model(nullptr, &chart);
    model.assignPatchLocations();
    // The expected places come from the generator's own function, called with the instrument
    // layout derived from the same chart. If the two disagreed, readings would be stored on the
    // wrong patches of a printed page.
    const auto places =
        quarzel::chart::placePatches(TestChartWrapper::engineInstrumentLayout(chart), patches, rows, columns);
    for (int k = 0; k < patches; ++k) {
        const KcCT::PatchLocation& location = chart.currentPatches().at(k).location();
        const auto& place = places[std::size_t(k)];
        // The three numbers are compared together so that a failure reports both whole places;
        // separate comparisons would stop at the first number that differs.
        if (location.page() != place.page || location.row() != place.row || location.column() != place.column)
            QFAIL(qPrintable(QStringLiteral("patch %1: model (%2, %3, %4), generator (%5, %6, %7)")
                                 .arg(k)
                                 .arg(location.page())
                                 .arg(location.row())
                                 .arg(location.column())
                                 .arg(place.page)
                                 .arg(place.row)
                                 .arg(place.column)));
    }
}

void TestMeasurementModel::placesOfTheWorkedExamples()
{
    // The dial instrument runs one column through both pages before the next.
    TestChartInfo dial;
    fillChart(dial, 12, 3, 2, 10);
    MeasurementModel dialModel(nullptr, &dial);
    dialModel.assignPatchLocations();
    // Each triple is page, row, column, with pages counted from 1 and the others from 0. Three
    // rows by two columns give six patches a page: patches 0 to 2 fill column 0 of page 1, patches
    // 3 to 5 fill column 0 of page 2, and patch 6 returns to page 1 for column 1.
    const QVector<QVector<int>> expected = {{1, 0, 0}, {1, 1, 0}, {1, 2, 0}, {2, 0, 0}, {2, 1, 0},
                                            {2, 2, 0}, {1, 0, 1}, {1, 1, 1}, {1, 2, 1}};
    for (int k = 0; k < expected.size(); ++k) {
        const KcCT::PatchLocation& location = dial.currentPatches().at(k).location();
        QCOMPARE((QVector<int>{location.page(), location.row(), location.column()}), expected[k]);
    }
    // The strip reader's last page of 12 patches is three columns wide.
    TestChartInfo strip;
    fillChart(strip, 60, 4, 6, 5);
    MeasurementModel stripModel(nullptr, &strip);
    stripModel.assignPatchLocations();
    const KcCT::PatchLocation& last = strip.currentPatches().last().location();
    // Four rows by six columns hold 24 patches, so two pages take 48 of the 60. The remaining 12
    // fill three columns of four on page 3, which puts the last patch at row 3, column 2.
    QCOMPARE((QVector<int>{last.page(), last.row(), last.column()}), (QVector<int>{3, 3, 2}));
    // Device 9 has no scheme: the places stay as they were.
    TestChartInfo none;
    fillChart(none, 6, 2, 3, 9);
    // Page 7 is a marker that an assignment would overwrite. Together with the -1 still found on
    // an untouched patch it shows that the places are neither assigned nor reset.
    none.currentPatches()[4].location().setPage(7);
    MeasurementModel noneModel(nullptr, &none);
    noneModel.assignPatchLocations();
    QCOMPARE(none.currentPatches()[4].location().page(), 7);
    QCOMPARE(none.currentPatches()[3].location().page(), -1);
    // A hand-held chart without columns (a file that names none) has no places to give either.
    for (int device : {0, 1}) {
        TestChartInfo flat;
        fillChart(flat, 4, 2, 0, device);
        MeasurementModel flatModel(nullptr, &flat);
        flatModel.assignPatchLocations();
        QCOMPARE(flat.currentPatches()[3].location().page(), -1);
    }
}

void TestMeasurementModel::defaultScanningMode_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("hand-held keeps") << 1 << 4 << 4;
    QTest::newRow("strip reader keeps") << 7 << 3 << 3;
    // For device 3 only mode 0 counts as not yet chosen and becomes 2; the next row shows that
    // mode 4 survives.
    QTest::newRow("table 2 chooses dual scan") << 3 << 0 << 2;
    QTest::newRow("table 2 keeps a chosen mode") << 3 << 4 << 4;
    // Device 11 is set to mode 1 even though mode 2 was already chosen, unlike the devices above,
    // which keep a chosen mode.
    QTest::newRow("dial scans singly") << 11 << 2 << 1;
}

void TestMeasurementModel::defaultScanningMode()
{
    QFETCH(int, device);
    QFETCH(int, before);
    QFETCH(int, after);
    TestChartInfo chart;
    chart.setMeasurementDevice(device);
    chart.setScanningMode(before);
    MeasurementModel model(nullptr, &chart);
    model.applyDefaultScanningMode();
    QCOMPARE(model.scanningMode(), after);
    // Ties the number 2 expected in the table to the name shown for it.
    QCOMPARE(scanningModeNames().value(2), QStringLiteral("Dual Scan"));
}

void TestMeasurementModel::conditionNames()
{
    IlluminationModes* modes = IlluminationModes::getInstance();
    QVERIFY(modes->getModeNames(0).isEmpty());
    QVERIFY(modes->getModeNames(4).isEmpty());
    // The third argument is the fallback and comes back when there is no name to give. With a null
    // string as fallback the next line gets a question mark.
    QCOMPARE(modes->getModeName(4, 3, QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(modes->getModeName(-1, 2, QString()), QStringLiteral("?"));
    // The second argument limits the search: the same name gives mode 2 within 1 but is unknown
    // within 3, where the answer is -1.
    QCOMPARE(modes->getModeFromName(QStringLiteral("M2 (UV Excluded)"), 1), 2);
    QCOMPARE(modes->getModeFromName(QStringLiteral("M2 (UV Excluded)"), 3), -1);
    QCOMPARE(modes->getModeFromName(QStringLiteral("Custom"), 3), 3);
    QCOMPARE(modes->getModes(), (QList<int>{0, 1, 2, 4, 5}));
    // The same call is repeated on the shared instance on purpose: a list that grew with each call
    // would pass the first time and fail here.
    QCOMPARE(modes->getModes(), (QList<int>{0, 1, 2, 4, 5}));
    // The default of -1 tells a missing entry from mode 0, which is a valid one. Mode 3 is absent
    // here just as it is from the mode list.
    QCOMPARE(modes->getCxfModeMap().value(3, -1), -1);
    QCOMPARE(modes->getCxfModeMap().value(2, -1), 2);
}

void TestMeasurementModel::patchRecord()
{
    PatchMeasurementData record;
    QCOMPARE(record.getPage(), 0);
    QCOMPARE(record.getMeasuredRGB(2), QColor(Qt::white));
    QCOMPARE(record.getLabM0(), (QList<double>{-1.0, -1.0, -1.0}));
    // The 7 is a marker: when no mode is available the call returns false and must leave the
    // argument alone.
    int mode = 7;
    QVERIFY(!record.getAvailableMode(mode));
    QCOMPARE(mode, 7);
    // A Lab value needs three numbers, so this list of two leaves the record without M2 Lab.
    record.setLabM2(QList<double>{50.0, 1.0});
    QVERIFY(!record.hasLabM2());
    // An empty record answers white for condition 2, but condition 1 throws an exception instead
    // of returning a colour.
    QVERIFY_EXCEPTION_THROWN(record.getMeasuredRGB(1), Exception);

    QVector<double> spectrum;
    for (int i = 0; i < 36; ++i)
        spectrum << 0.2 + 0.01 * i;
    record.setSpectralM0(spectrum);
    QVERIFY(record.getAvailableMode(mode));
    QCOMPARE(mode, 0);
    // With an M0 spectrum and an M2 Lab value both present, the available mode moves from 0 to 2,
    // so M2 takes precedence over M0.
    record.setLabM2(QList<double>{50.0, 1.0, 2.0});
    QVERIFY(record.getAvailableMode(mode));
    QCOMPARE(mode, 2);

    QList<double> same;
    // The sampling is start, step and count, here 380 to 730 in steps of 10. It equals the stored
    // one, so the values come back unchanged.
    QVERIFY(record.getSpectralInRange(SpectralSampling{380, 10, 36}, same, true));
    QCOMPARE(same.size(), 36);
    QCOMPARE(same.first(), 0.2);
    QList<double> earlier;
    // Starting at 360 asks for two samples before the stored data. They repeat the first stored
    // value, 0.2, and the third is the stored value at 380 itself, hence three equal numbers.
    QVERIFY(record.getSpectralInRange(SpectralSampling{360, 10, 38}, earlier, true));
    QCOMPARE(earlier.mid(0, 3), (QList<double>{0.2, 0.2, 0.2}));
    QList<double> refused;
    QVERIFY(!record.getSpectralInRange(SpectralSampling{380, 10, 0}, refused, true));
    QVERIFY(!record.getSpectralInRange(SpectralSampling{380, 10, 4097}, refused, true));
    // The last argument selects M0 when true and M2 when false. M2 has only a Lab value in this
    // record, so there is no spectrum to sample.
    QVERIFY(!record.getSpectralInRange(SpectralSampling{380, 10, 36}, refused, false));

    // Conversion is refused between equal standards, from standard 0, and for M2, which has no
    // spectrum here. From 3 to 1 it succeeds and rewrites the M0 spectrum in place.
    QVERIFY(!record.convertCalibration(1, 1, true));
    QVERIFY(!record.convertCalibration(0, 2, true));
    QVERIFY(!record.convertCalibration(1, 2, false));
    QVERIFY(record.convertCalibration(3, 1, true));
    QVERIFY(record.getSpectralM0() != spectrum);

    PatchMeasurementData other(record);
    other.setSpectralM2(QVector<double>{1.0, 2.0});
    PatchMeasurementData sum(record);
    // Lab values are summed, 50 + 50 = 100, while the M0 spectrum stays as it was and does not
    // double.
    sum.add(other);
    QCOMPARE(sum.getLabM2().first(), 100.0);
    QCOMPARE(sum.getSpectralM0(), record.getSpectralM0());
    // Dividing by zero leaves the sums untouched, so the following division by 2 still brings 100
    // back to 50 and the record equals its starting point.
    sum.divide(0.0);
    QCOMPARE(sum.getLabM2().first(), 100.0);
    sum.divide(2.0);
    QCOMPARE(sum, record);
}

void TestMeasurementModel::patchRecordEngineColour()
{
    PatchMeasurementData record;
    KcColorRef colour = nullptr;
    // An empty record has no colour to make, and the handle must stay null so that there is
    // nothing to release.
    QVERIFY(!record.createEngineColor(colour, 4, false));
    QVERIFY(!colour);
    record.setSpectralM2(printed(3));
    record.setRow(2);
    record.setColumn(5);
    record.setPage(1);
    QVERIFY(record.createEngineColor(colour, kKcColorSpaceSpectral, false));
    PatchMeasurementData back;
    QVERIFY(back.setFromEngineColor(colour, false));
    // The caller releases the colour it had created. The checks come after the release, so the
    // second record has to have its own copy of the spectrum and the position.
    KcColorRelease(colour);
    QCOMPARE(back.getSpectralM2(), printed(3));
    QCOMPARE((QVector<int>{back.getPage(), back.getRow(), back.getColumn()}), (QVector<int>{1, 2, 5}));
    QVERIFY(back.getMeasuredRGB(2) != QColor(Qt::white));
}

void TestMeasurementModel::readingsStoredOrReported()
{
    TestChartInfo chart;
    fillChart(chart, 24, 3, 4, 11);
    MeasurementModel model(nullptr, &chart);
    // Has to come before any reading is stored, because storeReading finds its patch by page, row
    // and column and the patches have no places until now.
    model.assignPatchLocations();
    QCOMPARE(model.storeReading(1, 0, 0, reading(0, 2, 1)), ReadingResult::Stored);
    QCOMPARE(model.storeReading(9, 9, 9, reading(0, 2, 1)), ReadingResult::NoPatchAtLocation);
    KcCT::MeasuredColor labOnly;
    auto* lab = new KcCT::MeasuredColorValue(2, nullptr);
    lab->addColorValue(new KcCT::LabColorValue(50, 0, 0));
    labOnly.addMeasuredColorValue(lab);
    QCOMPARE(model.storeReading(1, 1, 0, labOnly), ReadingResult::NoSpectralData);
    // A refused reading must not leave a partial measurement behind on the patch it was aimed at.
    QVERIFY(chart.currentPatches().at(model.patchIndexAt(1, 1, 0)).measurements().isEmpty());

    // Re-measuring one column clears that column only.
    for (int i = 0; i < 24; ++i) {
        const KcCT::PatchLocation& l = chart.currentPatches().at(i).location();
        // Every patch gets a reading first, so that a patch found empty later can only have been
        // emptied by the clearing.
        QCOMPARE(model.storeReading(l.page(), l.row(), l.column(), reading(i, 2, 1)), ReadingResult::Stored);
    }
    model.clearColumnMeasurements(2, 1);
    int cleared = 0;
    for (const KcCT::Patch& patch : chart.currentPatches()) {
        const bool inColumn = patch.location().page() == 2 && patch.location().column() == 1;
        QCOMPARE(patch.measurements().isEmpty(), inColumn);
        cleared += inColumn ? 1 : 0;
    }
    // 24 patches on 3x4 make two full pages, so column 1 of page 2 has three patches. Without this
    // count the loop would also pass if no patch had that place.
    QCOMPARE(cleared, 3);
}

void TestMeasurementModel::finishingConvertsToTheTargetStandard()
{
    TestChartInfo chart;
    fillChart(chart, 6, 2, 3, 11);
    measureAll(chart, {2}, 1);
    chart.setMeasurementCalibration(1, 6);
    chart.setTargetMeasurementCalibration(3);
    // The patches are put out of order so that the index check below proves that finishing sorts
    // them back.
    std::reverse(chart.currentPatches().begin(), chart.currentPatches().end());
    MeasurementModel model(nullptr, &chart);
    QSignalSpy standards(&model, &MeasurementModel::sgSetMeasurementCalibration);
    QSignalSpy views(&model, &MeasurementModel::sgUpdateView);
    QVERIFY(model.finalizeMeasurement());
    QCOMPARE(chart.measurementCalibration(), 3);
    // The change of standard and the view update are each announced once for the whole chart, not
    // once per patch.
    QCOMPARE(standards.size(), 1);
    QCOMPARE(standards.first().first().value<eDeviceCalibrationStandard>(), eCalibrationStandardKcDI);
    QCOMPARE(views.size(), 1);
    // Condition 2 is the only one measured, and it is the selected one after finishing.
    QCOMPARE(chart.selectedMeasurementCondition(), 2);
    for (int i = 0; i < 6; ++i) {
        const KcCT::Patch& patch = chart.currentPatches().at(i);
        QCOMPARE(patch.index(), i);
        KcCT::SpectralColorValue* spectrum = nullptr;
        QVERIFY(spectrumOf(patch, 2, spectrum));
        QCOMPARE(spectrum->calibrationStandard(), 3);
        QVERIFY(spectrum->coordinates() != printed(5 - i));
        KcCT::MeasuredColorValue* measurement = nullptr;
        KcCT::ColorValue* lab = nullptr;
        QVERIFY(patch.measuredColor(2, measurement));
        QVERIFY(measurement->getColorValue(kKcColorSpaceLab, lab));
    }
}

void TestMeasurementModel::printQAHandsItsConditionsOn_data()
{
    QTest::addColumn<eWorkflowType>("type");
    // A QPoint serves as a comparable pair here: x is the data set and y the condition.
    QTest::addColumn<QList<QPoint>>("handed");
    QTest::newRow("print QA: the readings' and the reference's conditions")
        << eWorkflowType::PrinterQA << QList<QPoint>{{2, 2}, {1, 1}, {2, 0}};
    QTest::newRow("another workflow: nothing") << eWorkflowType::PrinterProfilePro << QList<QPoint>();
}

// In print QA the finished readings' condition reaches the data-analysis model as data set 2, and a
// condition chosen on the page goes there with the QA reference's condition as data set 1.
void TestMeasurementModel::printQAHandsItsConditionsOn()
{
    QFETCH(eWorkflowType, type);
    WorkflowModel::setWorkflowType(type, ColorSpaceCMYK);
    QList<QPoint> handed;
    // Stands in for the QA reference with a fixed condition of 1, which is the value expected for
    // data set 1.
    MeasurementModel::setQAReferenceLinks([] { return 1; }, [](int) {});
    MeasurementModel::setAnalysisConditionLink(
        [&handed](int dataSet, int condition) { handed << QPoint(dataSet, condition); });
    TestChartInfo chart;
    fillChart(chart, 6, 2, 3, 11);
    measureAll(chart, {0, 2}, 1);
    chart.setMeasurementCalibration(1, 6);
    chart.setSelectedMeasurementCondition(2);
    MeasurementModel model(nullptr, &chart);
    // Finishing hands on (2, 2), the selected condition of the readings. Choosing M0 next hands on
    // (1, 1) for the reference and then (2, 0), in that order.
    QVERIFY(model.finalizeMeasurement());
    model.setSelectedMeasurementCondition(KcCT::kIlluminationM0);
    // The links are static and the analysis link refers to the local list, so they are cleared
    // before that list goes out of scope; a later test would otherwise write into a dead object.
    MeasurementModel::setQAReferenceLinks({}, {});
    MeasurementModel::setAnalysisConditionLink({});
    QTEST(handed, "handed");
}

void TestMeasurementModel::kcgaResetKeepsEarlierReadings()
{
    TestChartInfo chart;
    fillChart(chart, 6, 2, 3, 11);
    measureAll(chart, {2}, 2);
    // A patch measured as Lab only cannot be converted back; it is kept and tagged.
    chart.currentPatches()[5].clearMeasurements();
    chart.currentPatches()[5].addMeasurement(2, new KcCT::LabColorValue(90, 0, -2));
    chart.setMeasurementCalibration(2, 6);
    MeasurementModel model(nullptr, &chart);
    QSignalSpy standards(&model, &MeasurementModel::sgSetMeasurementCalibration);
    model.resetToKcGA();
    QCOMPARE(chart.measurementCalibration(), 1);
    QCOMPARE(standards.size(), 1);
    for (int i = 0; i < 5; ++i) {
        KcCT::SpectralColorValue* spectrum = nullptr;
        QVERIFY(spectrumOf(chart.currentPatches().at(i), 2, spectrum));
        QCOMPARE(spectrum->calibrationStandard(), 1);
        // The expected spectrum is worked out separately, by tagging the printed values with
        // standard 2 and converting them to 1.
        KcCT::SpectralColorValue kcga(printed(i), 2);
        QVERIFY(kcga.convertCalibration(1));
        QCOMPARE(spectrum->coordinates(), kcga.coordinates());
        // A converted patch follows the chart and has no standard of its own, reported as -1. The
        // Lab patch further down still reports 2 although the chart is now at 1.
        QCOMPARE(model.measurementStandardOf(i, 2), -1);
    }
    QVERIFY(!chart.currentPatches().at(5).measurements().isEmpty());
    QCOMPARE(model.measurementStandardOf(5, 2), 2);
    // Already in KcGA: nothing changes, nothing is announced.
    model.resetToKcGA();
    QCOMPARE(standards.size(), 1);
}

void TestMeasurementModel::brighteners_data()
{
    QTest::addColumn<bool>("brightenedPaper");
    QTest::addColumn<bool>("expected");
    QTest::newRow("brightened paper") << true << true;
    QTest::newRow("paper without brighteners") << false << false;
}

void TestMeasurementModel::brighteners()
{
    QFETCH(bool, brightenedPaper);
    QFETCH(bool, expected);
    TestChartInfo chart;
    fillChart(chart, 8, 2, 4, 11);
    // The simulated instrument's M0 and M2 views of the printed patches; a
    // paper without brighteners reads the same under both.
    KcCT::PatchList_t& patches = chart.currentPatches();
    for (int i = 0; i < patches.size(); ++i) {
        const QVector<double> r = printed(i);
        const QVector<double> m0 =
            brightenedPaper ? CorvaneSim::ReflectiveReading::underCondition(r, "M0") : r;
        const QVector<double> m2 =
            brightenedPaper ? CorvaneSim::ReflectiveReading::underCondition(r, "M2") : r;
        patches[i].addMeasurement(0, new KcCT::SpectralColorValue(m0, 1));
        patches[i].addMeasurement(2, new KcCT::SpectralColorValue(m2, 1));
    }
    MeasurementModel model(nullptr, &chart);
    QCOMPARE(model.isOpticalBrightenerPresent(), expected);

    // The threshold: more than 1.0 in CIE 1976.
    for (const auto& [b, present] : {std::pair<double, bool>{-1.0, false}, {-1.01, true}}) {
        patches[0].clearMeasurements();
        patches[0].addMeasurement(0, new KcCT::LabColorValue(95, 0, b));
        patches[0].addMeasurement(2, new KcCT::LabColorValue(95, 0, 0));
        QCOMPARE(model.isOpticalBrightenerPresent(), present);
    }
    // The other seven patches still have readings under both conditions, yet with patch 0 empty no
    // brightener is reported.
    patches[0].clearMeasurements();
    QVERIFY(!model.isOpticalBrightenerPresent());
}

void TestMeasurementModel::stripReaderLayout()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    TestChartInfo chart;
    fillChart(chart, 40, 4, 10, 5);
    chart.setPatchSizeWidthValue(6.0);
    chart.setPatchSizeHeightValue(8.0);
    MeasurementModel model(nullptr, &chart);
    ScandorTestChartInfo layout;
    QVERIFY(model.computeScandorTestChartInfo(layout));
    // Ten columns of width 6.0 give 60. The chart is 28 wider than that, 88, and the marker
    // distance 14 more, 74.
    QCOMPARE(layout.BarSizeX, 60.0f);
    QCOMPARE(layout.ChartSizeX, 88.0f);
    QCOMPARE(layout.MarkerDistance, 74.0f);
    QCOMPARE(layout.DistanceBarToFirstLine, 13.0f);
    QMap<QString, QString> attributes;
    QVERIFY(model.chartLayoutAttributes(attributes));
    QCOMPARE(attributes.size(), 11);
    // Sizes are written with one decimal and padded to four characters, hence the leading space
    // before 6.0, while the column count is a plain integer.
    QCOMPARE(attributes.value("BarSizeY"), QStringLiteral(" 6.0"));
    QCOMPARE(attributes.value("ChartSizeX"), QStringLiteral("88.0"));
    QCOMPARE(attributes.value("NumberOfColumns"), QStringLiteral("10"));

    // Read back into a model of another chart, in a workflow that keeps the stored layout.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterQA, ColorSpaceCMYK);
    TestChartInfo other;
    other.setMeasurementDevice(5);
    MeasurementModel reader(nullptr, &other);
    reader.readChartLayoutAttributes(attributes);
    ScandorTestChartInfo read;
    QVERIFY(reader.scandorTestChartInfo(read));
    QCOMPARE(read.MarkerDistance, 74.0f);
    QCOMPARE(read.DistanceBarToFirstLine, 13.0f);
    // Attributes without layout entries discard the layout read before instead of leaving it, so
    // the numbers of an earlier chart cannot linger.
    reader.readChartLayoutAttributes({{"Unrelated", "1"}});
    QVERIFY(!reader.scandorTestChartInfo(read));

    // A width of 6.0 was accepted above with the same height, so 5.9 falls just below what the
    // strip reader's layout allows.
    chart.setPatchSizeWidthValue(5.9);
    QVERIFY(!model.computeScandorTestChartInfo(layout));
    // Device 10 needs no such layout: the call succeeds with an empty map, even with the width
    // that was just refused.
    chart.setMeasurementDevice(10);
    QMap<QString, QString> none;
    QVERIFY(model.chartLayoutAttributes(none));
    QVERIFY(none.isEmpty());
}

void TestMeasurementModel::layoutAttributesColourSpace_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("RGB") << "RGB" << 0;
    QTest::newRow("CMYK + 1 keeps its extra ink") << "CMYK + 1" << 2;
    QTest::newRow("CMYK + 4") << "CMYK + 4" << 5;
    QTest::newRow("unknown leaves the workflow") << "Hexachrome" << 3;
}

void TestMeasurementModel::layoutAttributesColourSpace()
{
    QFETCH(QString, value);
    QFETCH(int, expected);
    // The starting space has the number 3 and differs from the result of each known name, so a
    // change shows. The numbers are one more than the extra inks: CMYK + 1 gives 2 and CMYK + 4
    // gives 5.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYKPlus2);
    TestChartInfo chart;
    MeasurementModel model(nullptr, &chart);
    model.readChartLayoutAttributes({{"ColorSpace", value}});
    QCOMPARE(int(WorkflowModel::colorSpace()), expected);
    // Only the colour space may follow the attributes; the workflow type has to survive the
    // change.
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::PrinterProfilePro);
}

void TestMeasurementModel::chartFromBarcode()
{
    TestChartInfo chart;
    chart.setColorSpace(1);
    chart.setTitle(QStringLiteral("Ab-12"));
    MeasurementModel model(nullptr, &chart);
    const QString folder = WorkspaceUtilities::testChartsPath(1);
    QVERIFY(QDir().mkpath(folder));
    // This name differs from the barcode by an underscore in place of the hyphen. It is the only
    // file during the first search, so a loose comparison would find it.
    QFile underscore(QDir(folder).filePath("ab_12.txf"));
    QVERIFY(underscore.open(QIODevice::WriteOnly));
    underscore.close();
    QVERIFY(model.findTestChartForBarcode(QStringLiteral("ab-12")).filePath().isEmpty());
    QFile matching(QDir(folder).filePath("Ab-12.TXF"));
    // The file stays empty, since the search goes by name. Letter case is ignored in both the base
    // name and the extension.
    QVERIFY(matching.open(QIODevice::WriteOnly));
    matching.close();
    QCOMPARE(model.findTestChartForBarcode(QStringLiteral("ab-12")).fileName(), QStringLiteral("Ab-12.TXF"));
    QVERIFY(model.isCurrentTestChart(QStringLiteral("AB-12")));
    // A file that is no chart leaves the chart as it was.
    QVERIFY(!model.loadTestChartFile(QFileInfo(matching.fileName())));
    QCOMPARE(chart.title(), QStringLiteral("Ab-12"));
}

void TestMeasurementModel::factoryMakesTheModel_data()
{
    QTest::addColumn<bool>("ownDial");
    QTest::newRow("general") << false;
    QTest::newRow("own dial instrument") << true;
}

void TestMeasurementModel::factoryMakesTheModel()
{
    QFETCH(bool, ownDial);
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // The environment is one shared instance, so a copy is kept and put back at the end, after the
    // factory is gone.
    const WorkflowEnvironment saved = environment;
    environment.ownDialInstrument = ownDial;
    // Starts from an empty registry, so that the factory can only use the two makers registered
    // next.
    ModelFactory::clearRegistrations();
    ModelFactory::registerRecord(ModelFactory::Record::ChartDefinition, [] { return new TestChartInfo; });
    MeasurementModel::registerMaker();
    TestChartWrapper generator;
    {
        ModelFactory factory(&generator, nullptr);
        auto* model = qobject_cast<MeasurementModel*>(factory.measurementModel());
        QVERIFY(model);
        // The model works on the very chart that the factory holds as its record, not on a second
        // one.
        QCOMPARE(model->chart(), factory.record(ModelFactory::Record::ChartDefinition));
        QCOMPARE(model->chartGenerator(), &generator);
        // Asking again returns the same model instead of making another.
        QCOMPARE(factory.measurementModel(), model);
        // The test deletes the model itself and asks the factory for nothing afterwards.
        delete model;
    }
    ModelFactory::clearRegistrations();
    environment = saved;
}

QTEST_MAIN(TestMeasurementModel)
#include "tst_measurement_model.moc"
