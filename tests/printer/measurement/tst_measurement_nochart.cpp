// The measurement model of the chart-measuring workflows: no generator, order checks only where the
// chart has targets, the workflow's grid for an empty chart, and the CGATS export without ink
// values for a chart without targets.
#include "MeasurementFixtures.h"
#include "cgats/CGATSOptionsInfo.h"
#include "printer/measurement/NoTestChartMeasurementModel.h"
#include "records/charts/TestChartInfo.h"
#include "services/WorkflowSettings.h"
#include "support/TemporaryHome.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace MeasurementFixtures;

// Each slot builds its own chart and model, so the tests share no state but the measurement
// tolerance that initTestCase sets once before them. The reference flag given to the model decides
// most outcomes: with true the chart counts as having device targets, with false as measured only.
// The two _data slots run before their namesakes and hand them one row at a time.
class TestMeasurementNoChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void orderCheckOnlyWithTargets_data();
    void orderCheckOnlyWithTargets();
    void gridForAnEmptyChartOnly();
    void cgatsExport_data();
    void cgatsExport();

private:
    TemporaryHome m_home;
};

void TestMeasurementNoChart::initTestCase()
{
    // A tolerance that refuses readings of other colours.
    WorkflowSettings::instance()->setMeasurementTolerance(0.5);
}

void TestMeasurementNoChart::orderCheckOnlyWithTargets_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<int>("code");
    // The colours measured in the test differ from the targets at all five positions, so the 0
    // expected here shows that the comparison is skipped, not that it passed.
    QTest::newRow("measure chart") << false << 0;
    QTest::newRow("reference chart") << true << 4;
}

void TestMeasurementNoChart::orderCheckOnlyWithTargets()
{
    QFETCH(bool, reference);
    QFETCH(int, code);
    TestChartInfo chart;
    NoTestChartMeasurementModel model(&chart, reference);
    const QList<QColor> targets{Qt::white, Qt::black, Qt::red, Qt::green, Qt::blue};
    const QList<QColor> measured{Qt::yellow, Qt::cyan, Qt::magenta, Qt::gray, Qt::darkBlue};
    QCOMPARE(model.verifyPatchOrder(targets, measured), code);
    QCOMPARE(model.hasDeviceTargets(), reference);
    QCOMPARE(model.measuredOnly(), !reference);
    // The barcode setting has to be refused in both rows, with targets and without.
    model.setUseBarcode(true);
    QVERIFY(!model.useBarcode());
}

void TestMeasurementNoChart::gridForAnEmptyChartOnly()
{
    // Counts the calls of the grid callback. The first layoutChart finds no patches and fills in
    // six; the second finds those six and must not build again, so the count stays at 1.
    int built = 0;
    TestChartInfo chart;
    NoTestChartMeasurementModel model(&chart, false, [&built](TestChartInfo& grid) {
        ++built;
        fillChart(grid, 6, 2, 3, 2);
        return true;
    });
    model.layoutChart();
    QCOMPARE(chart.currentPatches().size(), 6);
    model.layoutChart();
    QCOMPARE(built, 1);
    // Without the workflow's grid an empty chart stays empty.
    TestChartInfo other;
    NoTestChartMeasurementModel orphan(&other, false);
    orphan.layoutChart();
    QVERIFY(other.currentPatches().isEmpty());
}

void TestMeasurementNoChart::cgatsExport_data()
{
    QTest::addColumn<bool>("reference");
    QTest::addColumn<bool>("measured");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("inkValues");
    QTest::newRow("no targets") << false << true << true << false;
    QTest::newRow("reference") << true << true << true << true;
    // A refused save must leave the ink option on, although this chart has no targets either: the
    // option is switched off only together with an export that takes place.
    QTest::newRow("nothing measured") << false << false << false << true;
}

void TestMeasurementNoChart::cgatsExport()
{
    QFETCH(bool, reference);
    QFETCH(bool, measured);
    QFETCH(bool, saved);
    QFETCH(bool, inkValues);
    TestChartInfo chart;
    fillChart(chart, 6, 2, 3, 2);
    if (measured)
        measureAll(chart, {2}, 1);
    NoTestChartMeasurementModel model(&chart, reference);
    // A new folder for each row, so a file found in it can only come from this row's export.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.txt"));
    CGATSOptionsInfo options;
    // The model changes the options in the caller's object, which is why the ink flag is read back
    // from it after the call.
    QCOMPARE(model.saveAsCgats(path, options), saved);
    QCOMPARE(options.WriteInkColorValues, inkValues);
    QCOMPARE(model.isReference(), reference);
    // Looks for any file instead of path itself, so the check does not depend on the name the
    // export gives its file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).isEmpty(), !saved);
}

QTEST_MAIN(TestMeasurementNoChart)
#include "tst_measurement_nochart.moc"
