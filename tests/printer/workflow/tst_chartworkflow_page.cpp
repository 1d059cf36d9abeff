// The "Define Chart" page over the chart-measuring workflows: the grid it shows and edits, the
// instrument choices, the rows that show only for some instruments, the strip-reader layout from the
// patch size, and dropped files.
#include "colour/ReferenceProfiles.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/NoTestChartMeasurementModel.h"
#include "printer/workflow/DefinePatchChartView.h"
#include "printer/workflow/MeasureReferenceChartWorkflow.h"
#include "records/charts/ScandorTestChartInfo.h"
#include "support/MeasuringPageRun.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Drives a real DefinePatchChartView against the workflow that is current at the time, with no
// main window. A test calls enter() to choose the workflow and show the page, acts on the page's
// controls or slots, and then compares the widgets with the workflow's chart. The page is built
// anew before a test and dropped after it, while the service registrations from initTestCase()
// last for the whole run. Checks go both ways: an edit on the page must reach the workflow, and
// the workflow's layout must reach the page.
class TestChartWorkflowPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void measureChartGrid();
    void referenceLayoutIsReadOnly();
    void instrumentRows_data();
    void instrumentRows();
    void stripReaderLayoutFromPatchSize();
    void droppedFiles();
    void legacyChartChoiceReachesTheChart();

private:
    MeasurePrintChartWorkflow* enter(eWorkflowType type);

    TemporaryHome m_home;
    QTemporaryDir m_folder;
    std::unique_ptr<DefinePatchChartView> m_page;
};

void TestChartWorkflowPage::initTestCase()
{
    // Targets are shown through the reference profiles.
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // Both registrations are made once and come before the first switch to a workflow in enter().
    WorkflowEnvironment::registerWithServices();
    MeasurePrintChartWorkflow::registerMaker();
    MeasuringPageRun::useStyleForPictures();
}

void TestChartWorkflowPage::init()
{
    // Qt Test calls init() again for the rows of a data-driven test, so instrumentRows() gets a
    // new page per row and no instrument choice carries over.
    m_page = std::make_unique<DefinePatchChartView>();
    m_page->resize(900, 500);
}

void TestChartWorkflowPage::cleanup()
{
    // The workflow is left while the page still exists, so whatever the switch reports finds a
    // live receiver. Resetting the page first would turn that order round.
    WorkFlow::switchTo(eWorkflowType::Unknown);
    m_page.reset();
}

// The type and the CMYK colour space are set in the model before the switch, and the page is shown
// last, when the workflow is already current. The returned pointer is borrowed from the workflow
// classes and is not for the caller to delete.
MeasurePrintChartWorkflow* TestChartWorkflowPage::enter(eWorkflowType type)
{
    WorkflowModel::setWorkflowType(type, ColorSpaceCMYK);
    WorkFlow::switchTo(type);
    m_page->show();
    return MeasurePrintChartWorkflow::current();
}

void TestChartWorkflowPage::measureChartGrid()
{
    MeasurePrintChartWorkflow* workflow = enter(eWorkflowType::MeasureChart);
    QVERIFY(workflow);
    // A new measure-chart workflow starts with 18 rows and 28 columns, and the scene holds one
    // item per patch: 18 * 28 = 504.
    QCOMPARE(m_page->_tssRowCount->value(), 18.0f);
    QCOMPARE(m_page->_tssColCount->value(), 28.0f);
    // isHidden() tells whether the widget itself was hidden, whatever its parents do; isVisible()
    // would also depend on the window being on screen.
    QVERIFY(!m_page->_tssRowCount->isHidden());
    QVERIFY(m_page->_subPageWidget->isHidden());
    QCOMPARE(m_page->chartScene().items().size(), 18 * 28);
    QCOMPARE(m_page->_lblTitle->text(), QStringLiteral("Define Chart"));
    QCOMPARE(m_page->_cbxDeviceType->count(), measurementDeviceChoices(eWorkflowType::MeasureChart).size());
    MeasuringPageRun::keepPicture(m_page.get(), "printer-definechart.png");

    // The workflow's step marks reach the step bar through the page.
    QSignalSpy green(m_page.get(), &DefinePatchChartView::sgWorkflowStepSetGreen);
    // The slot is called directly with a fraction to pin the conversion: 10.7 becomes 10 rows,
    // where rounding would give 11. The grid then has 10 * 28 = 280 patches.
    m_page->on__tssRowCount_dataChanged(10.7f);
    QCOMPARE(workflow->numberOfRows(), 10);
    QCOMPARE(workflow->chart().currentPatches().size(), 10 * 28);
    QCOMPARE(m_page->_patchGridCount->text(), QStringLiteral("280"));
    QCOMPARE(m_page->chartScene().items().size(), 10 * 28);
    // A changed grid sends exactly one mark, and it is false: the Measurement step loses its green
    // state. The spy was made after enter(), so marks sent on entering are not counted.
    QCOMPARE(green.size(), 1);
    QCOMPARE(green.first().at(0).value<eWorkflowStep>(), eWorkflowStep::Measurement);
    QCOMPARE(green.first().at(1).toBool(), false);
}

void TestChartWorkflowPage::referenceLayoutIsReadOnly()
{
    enter(eWorkflowType::MeasureReferenceChart);
    QVERIFY(m_page->layoutReadOnly());
    QVERIFY(m_page->_tssRowCount->isHidden());
    QVERIFY(m_page->_tssColCount->isHidden());
    // Before an import the reference chart has no rows and no columns, yet the page count already
    // reads 1.
    QCOMPARE(m_page->_lblRowCount->text(), QStringLiteral("0"));
    QCOMPARE(m_page->_lblColumnCount->text(), QStringLiteral("0"));
    QCOMPARE(m_page->_lblPageCount->text(), QStringLiteral("1"));
    QVERIFY(!m_page->_subPageWidget->isHidden());
    QCOMPARE(m_page->_cbxDeviceType->count(),
             measurementDeviceChoices(eWorkflowType::MeasureReferenceChart).size());
    // A chart description brings its layout, shown page by page.
    auto* workflow = MeasureReferenceChartWorkflow::current();
    QCOMPARE(workflow->importFile(QStringLiteral(TINTORRA_FIXTURES "/cgats/chart-rows.xml")), 0);
    m_page->onUpdateView();
    QCOMPARE(m_page->chartScene().items().size(), workflow->chart().currentPatches().size());
    QCOMPARE(m_page->_lblRowCount->text(), QString::number(workflow->numberOfRows()));
    // Guards the comparison above, which would also hold with "0" on both sides if the import had
    // brought no layout.
    QVERIFY(m_page->_lblRowCount->text() != QStringLiteral("0"));
    MeasuringPageRun::keepPicture(m_page.get(), "printer-definereference.png");
}

void TestChartWorkflowPage::instrumentRows_data()
{
    QTest::addColumn<eWorkflowType>("type");
    QTest::addColumn<int>("device");
    QTest::addColumn<bool>("patchSize");
    QTest::addColumn<bool>("legacy");
    // The expected item data of the selected instrument, not its position in the list; -1 means
    // that nothing is selected.
    QTest::addColumn<int>("selected");
    QTest::newRow("table 2") << eWorkflowType::MeasureChart << int(eTablix2) << false << true << 3;
    QTest::newRow("hand-held") << eWorkflowType::MeasureChart << int(eOculan) << false << false << 0;
    // The strip reader is no choice of the measure-chart workflow: nothing is selected.
    QTest::newRow("strip reader, measure chart")
        << eWorkflowType::MeasureChart << int(eNqScandor) << true << false << -1;
    QTest::newRow("strip reader, reference")
        << eWorkflowType::MeasureReferenceChart << int(eNqScandor) << false << false << 5;
}

void TestChartWorkflowPage::instrumentRows()
{
    QFETCH(eWorkflowType, type);
    QFETCH(int, device);
    QFETCH(bool, patchSize);
    QFETCH(bool, legacy);
    QFETCH(int, selected);
    enter(type);
    // The instrument is set after entering the workflow, because the choices on offer depend on
    // the workflow type.
    m_page->setMeasurementDevice(device);
    m_page->onUpdateView();
    QCOMPARE(!m_page->_patchLayoutWidget->isHidden(), patchSize);
    QCOMPARE(!m_page->_legacyChartWidget->isHidden(), legacy);
    // With no selection currentData() is an invalid variant whose toInt() gives 0, the very value
    // expected for the hand-held instrument. The index is therefore tested first and an empty
    // selection mapped to -1.
    QCOMPARE(m_page->_cbxDeviceType->currentIndex() >= 0 ? m_page->_cbxDeviceType->currentData().toInt() : -1,
             selected);
}

void TestChartWorkflowPage::stripReaderLayoutFromPatchSize()
{
    MeasurePrintChartWorkflow* workflow = enter(eWorkflowType::MeasureChart);
    // The bar's width follows from the column count, so the count is fixed here instead of relying
    // on the default of 28.
    workflow->setNumberOfColumns(20);
    m_page->_patchWidthSlider->setData(8.0f);
    m_page->_patchHeightSlider->setData(7.0f);
    // Only the height slider's slot is called, after both sliders hold their values; the result
    // must show the new width of 8.0 as well.
    m_page->on__patchHeightSlider_dataChanged(7.0f);
    ScandorTestChartInfo info;
    workflow->model()->scandorTestChartInfo(info);
    QCOMPARE(info.PatchSizeX, 8.0f);
    QCOMPARE(info.PatchSizeY, 7.0f);
    // 20 columns of width 8.0 make a bar of 160.0. The two widths below grow with it: 188.0 is 28
    // more and 174.0 is 14 more.
    QCOMPARE(info.BarSizeX, 160.0f);
    QCOMPARE(info.ChartSizeX, 188.0f);
    QCOMPARE(info.MarkerDistance, 174.0f);
    QCOMPARE(info.DistanceBarToFirstLine, 12.5f);
    QCOMPARE(info.BarSizeY, 6.0f);
    QCOMPARE(info.DistancePaperEdgeToBar, 35.0f);
    QCOMPARE(info.MarkerPatchDistance, 10.5f);
}

void TestChartWorkflowPage::droppedFiles()
{
    os::RecordingMessageBoxAnswerer answerer;
    enter(eWorkflowType::MeasureChart);
    QSignalSpy green(m_page.get(), &DefinePatchChartView::sgWorkflowStepSetGreen);
    // Another ending is ignored without a word.
    m_page->onDefineChartDropped(m_folder.filePath(QStringLiteral("chart.txt")));
    // No chart.txt exists in the folder, so an attempt to load it would be expected to fail with a
    // box, as the missing reference file does below.
    QVERIFY(answerer.requests().isEmpty());
    // A reference file is not copied in this workflow but still goes to its loader, whatever the
    // letter case of its ending; this one cannot be read.
    m_page->onDefineChartDropped(m_folder.filePath(QStringLiteral("missing.RMXF")));
    QVERIFY(!answerer.requests().isEmpty());
    // Only the last box is compared, which leaves room for the loader to report something of its
    // own first.
    QCOMPARE(answerer.requests().last().text, QStringLiteral("Error loading chart."));
    QVERIFY(green.isEmpty());
}

// The main function and the moc include need only the class definition, so a test body may still
// follow them in the same file.
QTEST_MAIN(TestChartWorkflowPage)
#include "tst_chartworkflow_page.moc"

// The chart table's legacy-chart box marks the workflow's own chart, also with no main window around.
void TestChartWorkflowPage::legacyChartChoiceReachesTheChart()
{
    MeasurePrintChartWorkflow* workflow = enter(eWorkflowType::MeasureChart);
    // The legacy-chart row shows for this instrument, as the "table 2" row of instrumentRows()
    // checks, so it is chosen before the box is used.
    m_page->setMeasurementDevice(eTablix2);
    m_page->onUpdateView();
    QVERIFY(!WorkflowEnvironment::instance().pages);
    // click() acts like the user: it toggles the box and emits clicked(), which setChecked() would
    // not. A second click must take the mark off the chart again.
    m_page->_ckbUseLegacyCharts->click();
    QVERIFY(workflow->model()->chart()->useLegacyTestChart());
    m_page->_ckbUseLegacyCharts->click();
    QVERIFY(!workflow->model()->chart()->useLegacyTestChart());
}
