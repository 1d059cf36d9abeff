// The chart page model: page state, the definition's changes it makes, chart
// files through the CxF and CGATS layers and the load results that keep the
// shared chart as it was.
#include "cgats/CGATSWrapper.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/charts/ChartEnvironment.h"
#include "printer/charts/TestChartInfo.h"
#include "support/TemporaryHome.h"

#include <QtTest>

namespace {

class WorkflowEnvironment : public ChartEnvironment
{
public:
    int workflowType() const override { return type; }
    bool isSimpleEdition() const override { return false; }
    int type = 6;
};

constexpr int kCmykVariable = 14;

QVector<double> targetsOf(TestChartInfo& chart, int k)
{
    KcCT::ColorValue* value = nullptr;
    chart.currentPatches()[k].firstTargetColor(value);
    return value ? value->coordinates() : QVector<double>();
}

} // namespace

class TestPrinterChartModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { ChartEnvironment::setCurrent(nullptr); }
    void pageState();
    void paperAndMargins_data();
    void paperAndMargins();
    void txfRoundTripAndCgatsSave();
    void refusedFilesKeepTheChart();

private:
    TemporaryHome m_home;
    WorkflowEnvironment m_environment;
    TestChartWrapper m_wrapper;
    TestChartInfo m_chart;
};

void TestPrinterChartModel::initTestCase()
{
    ChartEnvironment::setCurrent(&m_environment);
    m_chart.setColorSpace(1);
    m_chart.setTestChartType(kCmykVariable);
    QCOMPARE(m_wrapper.generatePatchSet(kCmykVariable, 50, 150, m_chart), 150);
    m_chart.setMeasurementDevice(1);
    m_chart.setPaperFormat(1);
    m_chart.setPatchSizeWidthPercent(100);
    m_chart.setPatchSizeHeightPercent(100);
}

void TestPrinterChartModel::pageState()
{
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    QSignalSpy patchesView(&model, &TestChartModel::sgUpdateColorPatchesView);
    QSignalSpy view(&model, &TestChartModel::sgUpdateView);
    model.setCurrentPage(-3);
    QCOMPARE(model.currentPage(), 1);
    QVERIFY(!model.pagePixmap(1, 148, 210).isNull());
    QVERIFY(model.pageCount() >= 2);
    model.setCurrentPage(99);
    QCOMPARE(model.currentPage(), 99);
    model.pagePixmap(1, 148, 210);
    QCOMPARE(model.currentPage(), 1);
    model.setUpdatesSuspended(true);
    patchesView.clear();
    view.clear();
    model.onUpdateViewAndControls();
    QCOMPARE(patchesView.count(), 0);
    QCOMPARE(view.count(), 1);
    model.setUpdatesSuspended(false);
}

void TestPrinterChartModel::paperAndMargins_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("usePaperFormat");
    QTest::newRow("A4 hand-held") << 1 << 2 << 1 << true;
    QTest::newRow("A4 table") << 3 << 2 << 0 << true;
    QTest::newRow("A3 hand-held") << 0 << 3 << 0 << true;
    QTest::newRow("custom") << 1 << 0 << 0 << false;
}

void TestPrinterChartModel::paperAndMargins()
{
    QFETCH(int, device);
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(bool, usePaperFormat);
    TestChartInfo chart;
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    chart.setMeasurementDevice(device);
    model.onPaperFormatChanged(paper);
    QCOMPARE(chart.paperOrientation(), orientation);
    QCOMPARE(chart.usePaperFormat(), usePaperFormat);
    model.setBarCodeEnabled(true);
    model.setTightMarginsEnabled(false);
    QVERIFY(!chart.barCodeEnabled());
}

void TestPrinterChartModel::txfRoundTripAndCgatsSave()
{
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &m_chart);
    model.relayoutChart();
    QTemporaryDir dir;
    const QString txf = dir.filePath(QStringLiteral("Round trip.txf"));
    QVERIFY(model.saveTestChart(txf, QStringLiteral("Test charts (*.TXF)")));
    TestChartInfo loaded;
    TestChartModel reader(&m_wrapper, CxfWrapper::instance(), &loaded);
    QSignalSpy updated(&reader, &TestChartModel::sgTestChartInfoUpdated);
    QCOMPARE(reader.loadTestChart(txf), int(TestChartModel::Loaded));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(loaded.title(), QStringLiteral("Round trip"));
    QCOMPARE(loaded.currentPatches().size(), 150);
    QCOMPARE(loaded.measurementDevice(), 1);
    QCOMPARE(loaded.paperFormat(), 1);
    for (int k : {0, 7, 149})
        QCOMPARE(targetsOf(loaded, k), targetsOf(m_chart, k));
    // The CGATS save reads back through the CGATS reader with the same targets.
    const QString cgats = dir.filePath(QStringLiteral("chart.txt"));
    QVERIFY(model.saveTestChart(cgats, QStringLiteral("Tessaly5 CGATS (*.txt)")));
    TestChartInfo fromCgats;
    fromCgats.setColorSpace(1);
    CGATSWrapper wrapper;
    QVERIFY(wrapper.load(cgats, fromCgats) >= 0);
    QCOMPARE(fromCgats.currentPatches().size(), 150);
    QCOMPARE(targetsOf(fromCgats, 7), targetsOf(m_chart, 7));
    // A filter of neither kind writes nothing and says so.
    QVERIFY(
        !model.saveTestChart(dir.filePath(QStringLiteral("chart.png")), QStringLiteral("Images (*.png)")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("chart.png"))));
}

void TestPrinterChartModel::refusedFilesKeepTheChart()
{
    TestChartInfo chart;
    chart.setTitle(QStringLiteral("Kept"));
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    QCOMPARE(model.loadTestChart(QStringLiteral("/nonexistent/chart.txf")), int(TestChartModel::NotOpened));
    QCOMPARE(model.loadTestChartCxf(QStringLiteral("<not a chart"), QStringLiteral("Bad")),
             int(TestChartModel::NotAChart));
    QCOMPARE(chart.title(), QStringLiteral("Kept"));
    // A QA chart whose patches form no control wedge leaves the chart alone.
    m_environment.type = 13;
    model.setControlWedgeDetector([](const KcCT::PatchList_t&, int) { return -1; });
    const QString text = CxfWrapper::instance()->serializeTestChartInfoToCxf(m_chart, 2);
    QCOMPARE(model.loadTestChartCxf(text, QStringLiteral("Wedge")), int(TestChartModel::NoControlWedge));
    QCOMPARE(chart.title(), QStringLiteral("Kept"));
    QCOMPARE(chart.currentPatches().size(), 0);
    m_environment.type = 6;
    QCOMPARE(model.saveChartImages(QStringLiteral("/tmp/unused"), 0), 0);
}

QTEST_MAIN(TestPrinterChartModel)
#include "tst_printer_chart_model.moc"
