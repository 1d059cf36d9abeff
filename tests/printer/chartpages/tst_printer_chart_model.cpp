// The chart page model: page state, the definition's changes it makes, chart
// files through the CxF and CGATS layers and the load results that keep the
// shared chart as it was.
#include "cgats/CGATSWrapper.h"
#include "cxf/CxfWrapper.h"
#include "engine/TestChartWrapper.h"
#include "printer/chartpages/TestChartModel.h"
#include "records/charts/ChartEnvironment.h"
#include "records/charts/TestChartInfo.h"
#include "records/qa/ControlWedgeCatalogue.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowModel.h"

#include <QtTest>

namespace {

// Stands in for the program's environment and lets a test choose the workflow by number and the
// edition by a flag. The object is shared by all tests of the class, so those that change a field
// set it back: type to 6, simple to false.
class WorkflowEnvironment : public ChartEnvironment
{
public:
    int workflowType() const override { return type; }
    bool isSimpleEdition() const override { return simple; }
    int type = 6;
    bool simple = false;
};

constexpr int kCmykVariable = 14;

// firstTargetColor() hands its result back through the pointer passed in. If that stays null the
// function gives an empty list. The index k is not checked, so the caller must keep it below the
// number of patches.
QVector<double> targetsOf(TestChartInfo& chart, int k)
{
    KcCT::ColorValue* value = nullptr;
    chart.currentPatches()[k].firstTargetColor(value);
    return value ? value->coordinates() : QVector<double>();
}

} // namespace

// initTestCase() fills m_chart once with 150 patches, and the tests take it as their source. Tests
// that change a chart's settings work on a copy or on a fresh chart, because there is no cleanup
// between tests.
class TestPrinterChartModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // The current environment is held by pointer and m_environment goes away with this object, so
    // it is taken out first.
    void cleanupTestCase() { ChartEnvironment::setCurrent(nullptr); }
    void pageState();
    void paperAndMargins_data();
    void paperAndMargins();
    void txfRoundTripAndCgatsSave();
    void refusedFilesKeepTheChart();
    void qaChartsAreRecognisedAsWedges();
    void brightenerChartsNeedItsInstruments_data();
    void brightenerChartsNeedItsInstruments();
    void geometryRules_data();
    void geometryRules();
    void fitKeepsThePageProportions();
    void prepareForWorkflow_data();
    void prepareForWorkflow();
    void aWorkflowAfterOBCOrPrintQAGetsItsInstrumentBack_data();
    void aWorkflowAfterOBCOrPrintQAGetsItsInstrumentBack();
    void chartTitle_data();
    void chartTitle();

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
    // The last tests rely on these 150 patches, as do the file round trips. If this check fails,
    // QtTest runs none of the test functions.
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
    // A page below the first is raised to 1. There is no such limit at the top: 99 is kept as
    // given, until asking for the picture of page 1 puts the current page back to 1.
    model.setCurrentPage(-3);
    QCOMPARE(model.currentPage(), 1);
    QVERIFY(!model.pagePixmap(1, 148, 210).isNull());
    QVERIFY(model.pageCount() >= 2);
    model.setCurrentPage(99);
    QCOMPARE(model.currentPage(), 99);
    model.pagePixmap(1, 148, 210);
    QCOMPARE(model.currentPage(), 1);
    model.setUpdatesSuspended(true);
    // Both spies are emptied because the calls above may have sent signals already.
    patchesView.clear();
    view.clear();
    model.onUpdateViewAndControls();
    // Suspending holds back the patches view signal alone; the general view signal still goes out
    // once.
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
    // This row and the next use the same paper and differ in the instrument, and that alone turns
    // the orientation from 1 to 0.
    QTest::newRow("A4 hand-held") << 1 << 2 << 1 << true;
    QTest::newRow("A4 table") << 3 << 2 << 0 << true;
    QTest::newRow("A3 hand-held") << 0 << 3 << 0 << true;
    // Paper 0 is the custom size, for which the chart no longer takes its size from a paper
    // format.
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
    // The instrument has to be set before the paper changes, because the orientation chosen then
    // depends on it.
    chart.setMeasurementDevice(device);
    model.onPaperFormatChanged(paper);
    QCOMPARE(chart.paperOrientation(), orientation);
    QCOMPARE(chart.usePaperFormat(), usePaperFormat);
    // The order matters: the barcode is switched on first, so its being off at the end shows that
    // giving up tight margins took it away.
    model.setBarCodeEnabled(true);
    model.setTightMarginsEnabled(false);
    QVERIFY(!chart.barCodeEnabled());
}

// Writes the shared chart in two formats and reads each back into a fresh chart, so nothing that
// matches can be left over from the source.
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
    // The title comes from the file name without folder and extension.
    QCOMPARE(loaded.title(), QStringLiteral("Round trip"));
    QCOMPARE(loaded.currentPatches().size(), 150);
    QCOMPARE(loaded.measurementDevice(), 1);
    QCOMPARE(loaded.paperFormat(), 1);
    // The first patch, one near the start and the last of the 150.
    for (int k : {0, 7, 149})
        QCOMPARE(targetsOf(loaded, k), targetsOf(m_chart, k));
    // The CGATS save reads back through the CGATS reader with the same targets.
    const QString cgats = dir.filePath(QStringLiteral("chart.txt"));
    QVERIFY(model.saveTestChart(cgats, QStringLiteral("Tessaly5 CGATS (*.txt)")));
    TestChartInfo fromCgats;
    // Here the colour space is set by hand before loading, while the chart for the TXF file above
    // was left as constructed.
    fromCgats.setColorSpace(1);
    CGATSWrapper wrapper;
    // load() reports failure with a negative number, so 0 counts as success.
    QVERIFY(wrapper.load(cgats, fromCgats) >= 0);
    QCOMPARE(fromCgats.currentPatches().size(), 150);
    QCOMPARE(targetsOf(fromCgats, 7), targetsOf(m_chart, 7));
    // A filter of neither kind writes nothing and says so.
    QVERIFY(
        !model.saveTestChart(dir.filePath(QStringLiteral("chart.png")), QStringLiteral("Images (*.png)")));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("chart.png"))));
}

// Goes through the ways a load can fail and uses the title as a marker: if any refused file got as
// far as the chart, "Kept" would be gone.
void TestPrinterChartModel::refusedFilesKeepTheChart()
{
    TestChartInfo chart;
    chart.setTitle(QStringLiteral("Kept"));
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    QCOMPARE(model.loadTestChart(QStringLiteral("/nonexistent/chart.txf")), int(TestChartModel::NotOpened));
    // The spy is created after the first load, so the two signals counted below belong to the
    // profile load alone. They are sent even though the file can't be opened.
    QSignalSpy animated(&model, &TestChartModel::sgAnimateUpdate);
    QCOMPARE(model.loadChartFromProfile(QStringLiteral("/nonexistent/printer.icc")),
             int(TestChartModel::NotOpened));
    QCOMPARE(animated.count(), 2);
    QCOMPARE(model.loadTestChartCxf(QStringLiteral("<not a chart"), QStringLiteral("Bad")),
             int(TestChartModel::NotAChart));
    QCOMPARE(chart.title(), QStringLiteral("Kept"));
    // A QA chart whose patches form no control wedge leaves the chart alone.
    m_environment.type = 13;
    // The replaced detector answers -1, meaning no wedge, whatever the patches are. The result
    // therefore doesn't depend on the real catalogue.
    model.setControlWedgeDetector([](const KcCT::PatchList_t&, int) { return -1; });
    const QString text = CxfWrapper::instance()->serializeTestChartInfoToCxf(m_chart, 2);
    QCOMPARE(model.loadTestChartCxf(text, QStringLiteral("Wedge")), int(TestChartModel::NoControlWedge));
    QCOMPARE(chart.title(), QStringLiteral("Kept"));
    // The text held 150 patches, and none of them arrived.
    QCOMPARE(chart.currentPatches().size(), 0);
    m_environment.type = 6;
    // The chart is still without patches at this point, and the call answers 0.
    QCOMPARE(model.saveChartImages(QStringLiteral("/tmp/unused"), 0), 0);
}

// In printer QA a loaded chart is matched against the known control wedges:
// the wedge's own patches load and announce the wedge, others are refused.
void TestPrinterChartModel::qaChartsAreRecognisedAsWedges()
{
    TestChartInfo wedgeChart;
    wedgeChart.setColorSpace(1);
    wedgeChart.setMeasurementDevice(1);
    // The wedge is taken straight from the catalogue by its number, 6, the same number the signal
    // has to carry below. No detector is replaced in this test, so the model's own recognition is
    // at work.
    wedgeChart.setCorePatches(ControlWedgeCatalogue::wedgePatches(6));
    QCOMPARE(wedgeChart.currentPatches().size(), 46);
    const QString text = CxfWrapper::instance()->serializeTestChartInfoToCxf(wedgeChart, 2);
    TestChartInfo chart;
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    QSignalSpy dropped(&model, &TestChartModel::sgControlWedgeLayoutDropped);
    m_environment.type = 13;
    QCOMPARE(model.loadTestChartCxf(text, QStringLiteral("Wedge")), int(TestChartModel::Loaded));
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toInt(), 6);
    QCOMPARE(chart.currentPatches().size(), 46);

    // The shared chart is valid but no wedge. After its refusal the 46 patches of the wedge must
    // still be there, not 150 and not none.
    const QString other = CxfWrapper::instance()->serializeTestChartInfoToCxf(m_chart, 2);
    QCOMPARE(model.loadTestChartCxf(other, QStringLiteral("Chart")), int(TestChartModel::NoControlWedge));
    QCOMPARE(chart.currentPatches().size(), 46);
    m_environment.type = 6;
}

void TestPrinterChartModel::brightenerChartsNeedItsInstruments_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("result");
    // Instruments 0 and 2 are refused, while 1 and 5 are accepted.
    QTest::newRow("first-generation spectrophotometer") << 0 << int(TestChartModel::WrongInstrument);
    QTest::newRow("first-generation chart table") << 2 << int(TestChartModel::WrongInstrument);
    QTest::newRow("second-generation spectrophotometer") << 1 << int(TestChartModel::Loaded);
    QTest::newRow("strip reader") << 5 << int(TestChartModel::Loaded);
}

// In the brightener workflow a chart made for an instrument the workflow does not offer is refused
// before anything is read or announced.
void TestPrinterChartModel::brightenerChartsNeedItsInstruments()
{
    QFETCH(int, device);
    QFETCH(int, result);
    // The copy keeps the change of instrument away from the shared chart.
    TestChartInfo source(m_chart);
    source.setMeasurementDevice(device);
    // The writer takes the patches as last listed.
    source.allPatches();
    const QString text = CxfWrapper::instance()->serializeTestChartInfoToCxf(source, 2);
    TestChartInfo chart;
    chart.setTitle(QStringLiteral("Kept"));
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    QSignalSpy animated(&model, &TestChartModel::sgAnimateUpdate);
    m_environment.type = 8;
    const int loaded = model.loadTestChartCxf(text, QStringLiteral("Brightener"));
    // The type is put back before the first comparison, because a failed one leaves the function
    // at once and the later tests would run in the brightener workflow.
    m_environment.type = 6;
    QCOMPARE(loaded, result);
    const bool refused = result == int(TestChartModel::WrongInstrument);
    // A refusal sends no animation signal, while a successful load sends two. In
    // refusedFilesKeepTheChart() a file that can't be opened still sends both, so this refusal
    // happens earlier.
    QCOMPARE(animated.count(), refused ? 0 : 2);
    QCOMPARE(chart.title(), refused ? QStringLiteral("Kept") : QStringLiteral("Brightener"));
    QCOMPARE(chart.currentPatches().size(), refused ? 0 : 150);
}

// One row a rule: the chart's device, mode, legacy switch and display unit
// (2 mm, 0 inch), whether printer QA runs, the quantity and what it gives.
void TestPrinterChartModel::geometryRules_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("qa");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<double>("input");
    QTest::addColumn<double>("expected");
    // The paper limits in inches are the round numbers 5 and 50. The largest margin below is
    // instead 100 mm converted, about 3.94 inches.
    QTest::newRow("paper minimum in inches") << 1 << 0 << false << 0 << false << "minPaper" << 0.0 << 5.0;
    QTest::newRow("paper maximum in inches") << 1 << 0 << false << 0 << false << "maxPaper" << 0.0 << 50.0;
    QTest::newRow("margin maximum in inches")
        << 1 << 0 << false << 0 << false << "maxMargin" << 0.0 << 100 / 25.4;
    // Cut, not rounded: 215.99 gives 215.9, where rounding would give 216.0.
    QTest::newRow("paper width cut to tenths")
        << 1 << 0 << false << 2 << false << "paperWidth" << 215.99 << 215.9;
    // Instrument 3 in mode 2 has its own default patch of 8.0 by 7.5 mm and adds allowances of 2.0
    // and 0.5 mm. In printer QA the width allowance falls to 0.
    QTest::newRow("table dual default width") << 3 << 2 << false << 2 << false << "patchWidth" << 0.0 << 8.0;
    QTest::newRow("table dual default height")
        << 3 << 2 << false << 2 << false << "patchHeight" << 0.0 << 7.5;
    QTest::newRow("table dual width allowance")
        << 3 << 2 << false << 2 << false << "widthAllowance" << 0.0 << 2.0;
    QTest::newRow("table dual height allowance")
        << 3 << 2 << false << 2 << false << "heightAllowance" << 0.0 << 0.5;
    QTest::newRow("table dual allowance in QA")
        << 3 << 2 << false << 2 << true << "widthAllowance" << 0.0 << 0.0;
    // The same instrument and mode as in the next row; the legacy switch alone makes the default
    // 10 mm instead of 8.
    QTest::newRow("legacy hand-held default") << 1 << 0 << true << 2 << false << "patchWidth" << 0.0 << 10.0;
    QTest::newRow("second-generation default") << 1 << 0 << false << 2 << false << "patchWidth" << 0.0 << 8.0;
    // Printer QA uses the smallest width, 7 mm, instead of the default 8. The result is in inches
    // here, about 0.276.
    QTest::newRow("QA width is the minimum")
        << 1 << 0 << false << 0 << true << "patchWidth" << 0.0 << 7 / 25.4;
    // -1 lies below the range and gives 0, not a negative percentage.
    QTest::newRow("percent of -1 is 0") << 1 << 0 << false << 2 << false << "widthPercent" << -1.0 << 0.0;
    // There is no cap at 100: with a range of 7 to 25 mm, (43 - 7) / (25 - 7) is 36 / 18, which is
    // 200 %. In the same way 16 mm gives 9 / 18, or 50 %.
    QTest::newRow("percent above the maximum")
        << 1 << 0 << false << 2 << false << "widthPercent" << 43.0 << 200.0;
    QTest::newRow("percent mid range") << 1 << 0 << false << 2 << false << "widthPercent" << 16.0 << 50.0;
    QTest::newRow("header percent cut") << 1 << 0 << false << 2 << false << "headerPercent" << 10.0 << 20.0;
    // For the two checks against a minimum the expected value is the minimum itself, or -1 when
    // there is no warning. 0.39 is below 0.394 and warns; 0.395 does not.
    QTest::newRow("width warning in inches")
        << 0 << 0 << false << 0 << false << "widthBelow" << 0.39 << 0.394;
    QTest::newRow("no width warning in inches")
        << 0 << 0 << false << 0 << false << "widthBelow" << 0.395 << -1.0;
    // 1 mm is far too low for any patch, so the -1 shows that the height isn't checked for this
    // instrument at all.
    QTest::newRow("no height check, first generation")
        << 0 << 0 << false << 2 << false << "heightBelow" << 1.0 << -1.0;
    QTest::newRow("no height check, strip reader")
        << 5 << 0 << false << 2 << false << "heightBelow" << 1.0 << -1.0;
    QTest::newRow("height warning, table") << 2 << 0 << false << 2 << false << "heightBelow" << 6.9 << 7.0;
    // 2.25 can be held exactly in binary, so this is a true half; rounding to the even digit would
    // give 2.2.
    QTest::newRow("rounding halves up") << 1 << 0 << false << 2 << false << "round" << 2.25 << 2.3;
}

void TestPrinterChartModel::geometryRules()
{
    QFETCH(int, device);
    QFETCH(int, mode);
    QFETCH(bool, legacy);
    QFETCH(int, unit);
    QFETCH(bool, qa);
    QFETCH(QString, quantity);
    QFETCH(double, input);
    QFETCH(double, expected);
    // Every row starts from a fresh copy of the shared chart, so the settings of one row can't
    // reach the next.
    TestChartInfo chart = m_chart;
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    chart.setMeasurementDevice(device);
    chart.setMeasurementMode(mode);
    chart.setUseLegacyTestChart(legacy);
    chart.setDimensionUnit(unit);
    chart.setUsePatchSettingDefaults(true);
    // The input is set as page width in every row, but it matters just for the one that asks for
    // the paper width.
    chart.setPageWidth(input);
    // 13 is the number for printer QA. It has to be set before relayoutChart(), so that the layout
    // is already made under the row's workflow.
    m_environment.type = qa ? 13 : 6;
    model.relayoutChart();
    // A quantity that no branch below knows leaves this at 0.
    double got = 0;
    if (quantity == QLatin1String("minPaper")) {
        got = model.minPaperSize();
    } else if (quantity == QLatin1String("maxPaper")) {
        got = model.maxPaperSize();
    } else if (quantity == QLatin1String("maxMargin")) {
        got = model.maxMargin();
    } else if (quantity == QLatin1String("paperWidth")) {
        got = model.paperWidth();
    } else if (quantity == QLatin1String("patchWidth")) {
        got = model.patchWidth();
    } else if (quantity == QLatin1String("patchHeight")) {
        got = model.patchHeight();
    } else if (quantity == QLatin1String("widthAllowance")) {
        got = model.patchWidthAllowance();
    } else if (quantity == QLatin1String("heightAllowance")) {
        got = model.patchHeightAllowance();
    } else if (quantity == QLatin1String("widthPercent")) {
        // The second-generation hand-held instrument allows 7 to 25 mm.
        model.storePatchWidthPercent(input);
        got = chart.patchSizeWidthPercent();
    } else if (quantity == QLatin1String("headerPercent")) {
        // Header 5 to 30 mm: 10 mm is 20 %.
        model.storeHeaderLengthPercent(input);
        got = chart.headerEdgeSizePercent();
    } else if (quantity == QLatin1String("widthBelow") || quantity == QLatin1String("heightBelow")) {
        // The minimum is handed back through the pointer. Outside a warning the result is set to
        // -1, which can't be mistaken for a real size.
        double minimum = -1.0;
        const bool below = quantity == QLatin1String("widthBelow")
                               ? model.isPatchWidthBelowMinimum(input, &minimum)
                               : model.isPatchHeightBelowMinimum(input, &minimum);
        got = below ? minimum : -1.0;
    } else if (quantity == QLatin1String("round")) {
        got = TestChartModel::roundToDecimals(input, 1);
    }
    m_environment.type = 6;
    // Values such as 7 / 25.4 can't be held exactly, hence the small tolerance. The message shows
    // twelve digits so that a near miss can be read.
    QVERIFY2(std::abs(got - expected) < 1e-9, qPrintable(QString::number(got, 'g', 12)));
}

void TestPrinterChartModel::fitKeepsThePageProportions()
{
    TestChartInfo chart = m_chart;
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    chart.setPaperFormat(2);
    chart.setPaperOrientation(0);
    model.relayoutChart();
    // A4 is 210 by 297 mm. The height of 300 is the limit, and 300 * 210 / 297 is about 212.1, so
    // the width is 212 and most of the 400 stays unused.
    QCOMPARE(model.fitPageSize(400, 300), QSize(212, 300));
    // Letter, 8.5 x 11 in, keeps its proportions.
    chart.setPaperFormat(24);
    chart.setDimensionUnit(0);
    model.relayoutChart();
    // 850 by 1100 is Letter at 100 pixels an inch, so the page should fill the box. One pixel is
    // allowed for rounding in the width.
    const QSize letter = model.fitPageSize(850, 1100);
    QCOMPARE(letter.height(), 1100);
    QVERIFY(std::abs(letter.width() - 850) <= 1);
}

// The device is the one expected after entering the workflow; the chart itself starts with
// instrument 1 in all rows.
void TestPrinterChartModel::prepareForWorkflow_data()
{
    QTest::addColumn<eWorkflowType>("type");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("defaults");
    QTest::newRow("basic printer profile") << eWorkflowType::PrinterProfileEasy << 1 << true;
    QTest::newRow("brightener profile") << eWorkflowType::PrinterProfileOBC << 5 << false;
    QTest::newRow("advanced profile") << eWorkflowType::PrinterProfilePro << 1 << false;
}

// Entering a printer workflow takes the workflow's colour space; the basic
// workflow starts from the default paper, unit and 5 mm margins, the
// brightener workflow from the strip reader; every switch forgets the save.
void TestPrinterChartModel::prepareForWorkflow()
{
    QFETCH(eWorkflowType, type);
    QFETCH(int, device);
    QFETCH(bool, defaults);
    TestChartInfo chart(m_chart);
    // The unit, paper and margin are set to values away from the defaults, so that the basic
    // workflow has something to reset and the others something to keep.
    chart.setMeasurementDevice(1);
    chart.setDimensionUnit(0);
    chart.setPaperFormat(17);
    chart.setUseLegacyTestChart(true);
    chart.setBarCodeEnabled(true);
    chart.setPrintMarginTopInUnit(1.0);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    // A strip-reader chart with its barcode counts as saved.
    chart.setMeasurementDevice(5);
    model.onCheckForSaved();
    // Going back to instrument 1 doesn't undo the saved state, as the next check shows. If the
    // flag is gone later, prepareForWorkflow() cleared it.
    chart.setMeasurementDevice(1);
    QVERIFY(model.chartSaved());
    // prepareForWorkflow() takes no arguments and reads the workflow and its colour space from
    // WorkflowModel, so this has to come first.
    WorkflowModel::setWorkflowType(type, ColorSpaceCMYK);

    model.prepareForWorkflow();

    QCOMPARE(chart.colorSpace(), 1);
    QCOMPARE(chart.measurementDevice(), device);
    QVERIFY(!model.chartSaved());
    // The legacy choice was switched on above. Of the three workflows the brightener one turns it
    // off, and the other two leave it alone.
    QCOMPARE(chart.useLegacyTestChart(), type != eWorkflowType::PrinterProfileOBC);
    if (defaults) {
        QCOMPARE(model.dimensionUnit(), TestChartModel::defaultDimensionUnit());
        QCOMPARE(model.paperFormat(), TestChartModel::defaultPaperFormat());
        QVERIFY(chart.usePatchSettingDefaults());
        QVERIFY(std::abs(chart.printMarginTop() - 5.0) < 1e-9);
    } else {
        // Outside the basic workflow the user's paper, 17, is kept.
        QCOMPARE(model.paperFormat(), 17);
    }
}

void TestPrinterChartModel::aWorkflowAfterOBCOrPrintQAGetsItsInstrumentBack_data()
{
    QTest::addColumn<QList<eWorkflowType>>("between");
    QTest::addColumn<eWorkflowType>("next");
    using W = eWorkflowType;
    QTest::newRow("advanced profile after OBC") << QList<W>{W::PrinterProfileOBC} << W::PrinterProfilePro;
    // On the second entry the chart already holds the strip reader. If that entry stored the
    // instrument again, the strip reader would come back at the end instead of 10.
    QTest::newRow("OBC twice") << QList<W>{W::PrinterProfileOBC, W::PrinterProfileOBC}
                               << W::PrinterProfilePro;
    QTest::newRow("advanced profile after print QA") << QList<W>{W::PrinterQA} << W::PrinterProfilePro;
    // Here the chart holds the wedge's instrument, 2, when OBC is entered, and that must not
    // replace the remembered 10 either.
    QTest::newRow("print QA, then OBC")
        << QList<W>{W::PrinterQA, W::PrinterProfileOBC} << W::PrinterProfilePro;
    QTest::newRow("linearization after OBC")
        << QList<W>{W::PrinterProfileOBC} << W::PrinterProfileLinearization;
}

// OBC reads its chart with the strip reader and print QA with its wedge's instrument; the workflow
// entered after them lays the shared chart out for the instrument and legacy choice it had before.
void TestPrinterChartModel::aWorkflowAfterOBCOrPrintQAGetsItsInstrumentBack()
{
    QFETCH(QList<eWorkflowType>, between);
    QFETCH(eWorkflowType, next);
    TestChartInfo chart(m_chart);
    // 10 is neither the strip reader's 5 nor the 2 set for the wedge, so getting it back can't
    // happen by chance.
    chart.setMeasurementDevice(10);
    chart.setUseLegacyTestChart(true);
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    // The first entry is into an ordinary workflow, with 10 and the legacy choice in place, so the
    // model meets these before the detour begins.
    WorkflowModel::setWorkflowType(next, ColorSpaceCMYK);
    model.prepareForWorkflow();
    for (eWorkflowType type : between) {
        WorkflowModel::setWorkflowType(type, ColorSpaceCMYK);
        model.prepareForWorkflow();
        // The wedge page sets the instrument its wedge was made for.
        if (type == eWorkflowType::PrinterQA)
            chart.setMeasurementDevice(2);
        // Shows that the instrument really was replaced on the way; otherwise the final check
        // would pass without anything being restored.
        QVERIFY(chart.measurementDevice() != 10);
    }
    WorkflowModel::setWorkflowType(next, ColorSpaceCMYK);
    model.prepareForWorkflow();
    QCOMPARE(chart.measurementDevice(), 10);
    QVERIFY(chart.useLegacyTestChart());
}

void TestPrinterChartModel::chartTitle_data()
{
    QTest::addColumn<eWorkflowType>("type");
    QTest::addColumn<eWorkflowStep>("step");
    QTest::addColumn<QString>("start");
    QTest::newRow("first chart") << eWorkflowType::TavikPrinterProfile << eWorkflowStep::EasyModePrinterSelect
                                 << "Target Profile: Proof, Medium (default) Test Chart (";
    QTest::newRow("second chart") << eWorkflowType::TavikPrinterProfile << eWorkflowStep::SecondChartPrint
                                  << "Target Profile: Proof, Medium (default) Second Test Chart (";
    // All rows set chart number 2. Here it reads Large, while in the two rows above it reads
    // Medium (default), so the workflow decides what the number is called. The step decides
    // whether the word Second appears.
    QTest::newRow("client printer") << eWorkflowType::StralePrinterProfile
                                    << eWorkflowStep::SecondChartMeasurement
                                    << "Source Profile: Proof, Large Second Test Chart (";
    // The profile is set with its full path, and the title shows just the file name.
    QTest::newRow("optimization") << eWorkflowType::PrinterProfileOptimization << eWorkflowStep::PatchSet
                                  << "Optimize Profile: Shop.icc, Test Chart (";
    QTest::newRow("other workflows") << eWorkflowType::PrinterProfilePro << eWorkflowStep::TestChart << "";
}

void TestPrinterChartModel::chartTitle()
{
    QFETCH(eWorkflowType, type);
    QFETCH(eWorkflowStep, step);
    QFETCH(QString, start);
    TestChartInfo chart(m_chart);
    chart.setPrinterName(QStringLiteral("Proof"));
    chart.setOptimizeProfile(QStringLiteral("/profiles/Shop.icc"));
    TestChartModel model(&m_wrapper, CxfWrapper::instance(), &chart);
    WorkflowModel::setWorkflowType(type, ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(step);
    QSignalSpy titles(&model, &TestChartModel::sgUpdateMetaInfo);
    // Outside the simple edition the number is stored and no title is sent.
    model.setTavikChart(2);
    QCOMPARE(model.tavikChart(), 2);
    QCOMPARE(titles.count(), 0);
    m_environment.simple = true;
    // The same number again, this time in the simple edition: the title goes out although the
    // value hasn't changed.
    model.setTavikChart(2);
    m_environment.simple = false;
    // This holds for the row with no title too: the signal is sent, carrying an empty text.
    QCOMPARE(titles.count(), 1);
    const QString title = titles.first().first().toString();
    // Every text starts with an empty one, so for an empty start the title itself has to be
    // checked for being empty.
    QVERIFY2(start.isEmpty() ? title.isEmpty() : title.startsWith(start), qPrintable(title));
    // The title carries the current date. Checking the year alone leaves its format open.
    if (!start.isEmpty())
        QVERIFY(title.contains(QString::number(QDate::currentDate().year())));
}

QTEST_MAIN(TestPrinterChartModel)
#include "tst_printer_chart_model.moc"
