// The measure-chart workflow: its default grid and its preview, the patches it builds column by
// column, and the workflow file that keeps rows, columns, instrument, mode and serial number.
#include "colour/ReferenceProfiles.h"
#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/NoTestChartMeasurementModel.h"
#include "printer/workflow/MeasurePrintChartWorkflow.h"
#include "services/Customization.h"
#include "support/TemporaryHome.h"
#include "widgets/ColorSample.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Reads the whole main log afresh on each call. The tests take its size before an action and pass
// that number to mid afterwards, so they look only at what the action logged. Both numbers count
// characters of the decoded text, not bytes of the file.
QString mainLogText()
{
    QFile file(loggerForFile(Customization::mainLogFileName())->filePath());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

// Sets type and colour space first and then switches, so the workflow is entered with CMYK already
// chosen. The tests also rely on it as a reset: after a grid of 6 rows has been saved, entering
// again gives the default 18 rows. The round trip stops using its first pointer once it has called
// this a second time.
MeasurePrintChartWorkflow* enterMeasureChart()
{
    WorkflowModel::setWorkflowType(eWorkflowType::MeasureChart, ColorSpaceCMYK);
    WorkFlow::switchTo(eWorkflowType::MeasureChart);
    return MeasurePrintChartWorkflow::current();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase once before the
// others. The tests share the process and the log file, so each one enters the workflow anew and
// sets up the grid it needs.
class TestChartWorkflowMeasure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void enteredWorkflowShowsDefaultGrid();
    void patchesGoColumnByColumn();
    void workflowFileRoundTrip();
    void attributesAsRead_data();
    void attributesAsRead();
    void unreadableChartFileIsReported();

private:
    TemporaryHome m_home;
    // Holds the chart files of the round trip and of the unreadable-file test, and is deleted with
    // its contents when the test object goes.
    QTemporaryDir m_folder;
};

void TestChartWorkflowMeasure::initTestCase()
{
    // Targets are shown through the reference profiles.
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    WorkflowEnvironment::registerWithServices();
    MeasurePrintChartWorkflow::registerMaker();
}

// Checks the grid before anything is set. The 18 by 28 patches make 504 scene items, one for each
// patch, so any extra item in the scene would fail the count.
void TestChartWorkflowMeasure::enteredWorkflowShowsDefaultGrid()
{
    MeasurePrintChartWorkflow* workflow = enterMeasureChart();
    QVERIFY(workflow);
    QVERIFY(!workflow->showPrinterInfo());
    QCOMPARE(workflow->defineChartPageName(), QStringLiteral("DefineChart"));
    QCOMPARE(workflow->measurementModel(), workflow->model());
    QVERIFY(!workflow->model()->isReference());
    QCOMPARE(workflow->chart().colorSpace(), int(ColorSpaceCMYK));
    QGraphicsScene scene;
    QRectF rect;
    workflow->drawChartLayout(scene, nullptr, rect);
    QCOMPARE(scene.items().size(), 18 * 28);
    // Each patch takes 10 by 10 units: 28 columns give a width of 280 and 18 rows a height of 180.
    // The rectangle handed back is 10 units larger in both directions.
    QCOMPARE(scene.sceneRect(), QRectF(0, 0, 280, 180));
    QCOMPARE(rect.size(), QSizeF(290, 190));
    // The centre of the last cell: column 27 spans 270 to 280 and row 17 spans 170 to 180, so an
    // item here shows that the grid reaches its far corner.
    QVERIFY(scene.itemAt(QPointF(275, 175), QTransform()));
    // The template is the mid grey every grid patch starts from.
    KcCT::ColorValue* grey = nullptr;
    QVERIFY(workflow->templatePatch().firstTargetColor(grey));
    QCOMPARE(grey->coordinates(), QVector<double>({150, 150, 150}));
}

// Uses 3 rows by 4 columns because unequal sides tell the two filling orders apart. Going down the
// columns, index 4 falls in column 4 / 3 = 1 and row 4 % 3 = 1; going along the rows it would be
// row 1, column 0.
void TestChartWorkflowMeasure::patchesGoColumnByColumn()
{
    MeasurePrintChartWorkflow* workflow = enterMeasureChart();
    workflow->setNumberOfRows(3);
    workflow->setNumberOfColumns(4);
    // The model builds the grid for its empty chart.
    workflow->model()->layoutChart();
    const KcCT::PatchList_t& patches = workflow->chart().currentPatches();
    QCOMPARE(patches.size(), 12);
    QCOMPARE(patches.at(4).index(), 4);
    QCOMPARE(patches.at(4).location().row(), 1);
    QCOMPARE(patches.at(4).location().column(), 1);
    // Rows and columns count from 0 but pages from 1, so the last patch of this one-page chart is
    // on page 1.
    QCOMPARE(patches.at(11).location().page(), 1);
    // The stored page count is not what the patches come to.
    workflow->setNumberOfPages(5);
    QCOMPARE(workflow->numberOfPages(), 1);
}

// Saves a grid whose values all differ from what a fresh workflow shows, enters the workflow again
// and loads the file into it.
void TestChartWorkflowMeasure::workflowFileRoundTrip()
{
    MeasurePrintChartWorkflow* workflow = enterMeasureChart();
    workflow->setNumberOfRows(6);
    workflow->setNumberOfColumns(7);
    workflow->rebuildPatches();
    workflow->chart().setMeasurementDevice(eOculan2);
    workflow->chart().setScanningMode(2);
    workflow->chart().setMeasurementDeviceSerialNumber(40123);
    const QString path = m_folder.filePath(QStringLiteral("grid.cmxf"));
    QMap<QString, QString> written;
    QVERIFY(workflow->saveWorkflow(path, written));
    // The caller's map is not where the workflow's attributes go.
    QVERIFY(written.isEmpty());

    const int logBefore = mainLogText().size();
    MeasurePrintChartWorkflow* reloaded = enterMeasureChart();
    // Proves that the defaults are back, so the 6 rows found after loading can only have come from
    // the file.
    QCOMPARE(reloaded->numberOfRows(), 18);
    // Both spies have to exist before loadWorkflow, since a spy records only signals sent after it
    // was made. Loading must announce the device choices exactly once and must not turn the step
    // green.
    QSignalSpy green(reloaded, &MeasurePrintChartWorkflow::sgWorkflowStepSetGreen);
    QSignalSpy choices(reloaded, &MeasurePrintChartWorkflow::sgSetDeviceChoices);
    QMap<QString, QString> read;
    QVERIFY(reloaded->loadWorkflow(path, read));
    QCOMPARE(reloaded->numberOfRows(), 6);
    QCOMPARE(reloaded->numberOfColumns(), 7);
    QCOMPARE(reloaded->chart().measurementDevice(), int(eOculan2));
    QCOMPARE(reloaded->chart().scanningMode(), 2);
    QCOMPARE(reloaded->chart().measurementDeviceSerialNumber(), 40123);
    // The file names RGB for the placeholder grey; the user's colour setup stays.
    QCOMPARE(reloaded->chart().colorSpace(), int(ColorSpaceCMYK));
    QCOMPARE(WorkflowModel::colorSpace(), ColorSpaceCMYK);
    QCOMPARE(reloaded->chart().currentPatches().size(), 42);
    // The file keeps the mode as text: scanning mode 2 is written as "Dual Scan", while "Single
    // Spot" in the attribute test below comes back as 3.
    QCOMPARE(read.value(QStringLiteral("MeasurementMode")), QStringLiteral("Dual Scan"));
    QVERIFY(green.isEmpty());
    QCOMPARE(choices.size(), 1);
    QVERIFY(!mainLogText().mid(logBefore).contains(QStringLiteral("missing attributes")));
}

// Each row names the attribute to leave out, the instrument name to read, whether the set counts
// as complete, and the device and row count expected afterwards.
void TestChartWorkflowMeasure::attributesAsRead_data()
{
    QTest::addColumn<QString>("dropped");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("device");
    QTest::addColumn<int>("rows");
    QTest::newRow("all there") << QString() << "Tablix 2" << true << int(eTablix2) << 9;
    QTest::newRow("no page count") << "NumberPatchPages"
                                   << "Tablix 2" << false << int(eTablix2) << 9;
    // Without a row count the workflow keeps the 18 rows it was entered with, while the instrument
    // is still restored.
    QTest::newRow("no rows") << "NumberPatchRows"
                             << "Tablix 2" << false << int(eTablix2) << 18;
    // The strip readers are no choice of this workflow.
    QTest::newRow("instrument not offered") << QString() << "Scandor" << true << -1 << 9;
}

// A missing attribute makes loadCustomAttributes return false, yet the others are still applied:
// the 11 columns and the scanning mode are checked for every data row.
void TestChartWorkflowMeasure::attributesAsRead()
{
    QFETCH(QString, dropped);
    QFETCH(QString, deviceName);
    QFETCH(bool, complete);
    QFETCH(int, device);
    QFETCH(int, rows);
    MeasurePrintChartWorkflow* workflow = enterMeasureChart();
    QMap<QString, QString> attributes = {{"NumberPatchRows", "9"},
                                         {"NumberPatchColumns", "11"},
                                         {"NumberPatchPages", "2"},
                                         {"MeasurementDevice", deviceName},
                                         {"MeasurementDeviceSerialNumber", "7"},
                                         {"MeasurementMode", "Single Spot"},
                                         {"ColorSpace", "RGB"}};
    attributes.remove(dropped);
    const int logBefore = mainLogText().size();
    QCOMPARE(workflow->loadCustomAttributes(attributes), complete);
    QCOMPARE(workflow->chart().measurementDevice(), device);
    QCOMPARE(workflow->numberOfRows(), rows);
    QCOMPARE(workflow->numberOfColumns(), 11);
    QCOMPARE(workflow->chart().scanningMode(), 3);
    // The colour space is written for other readers; the workflow keeps its own.
    QCOMPARE(workflow->chart().colorSpace(), int(ColorSpaceCMYK));
    // An incomplete set has to name the dropped attribute in the log. The text is matched exactly,
    // including the two spaces before the closing brace, so a change to the message's format must
    // be made here too.
    const QString log = mainLogText().mid(logBefore);
    if (complete)
        QVERIFY(!log.contains(QStringLiteral("missing attributes")));
    else
        QVERIFY(
            log.contains(QStringLiteral("MeasurePrintChartWorkflow: missing attributes { %1  }. Some state "
                                        "will not be restored.")
                             .arg(dropped)));
}

void TestChartWorkflowMeasure::unreadableChartFileIsReported()
{
    // Made before the first load so that it records every message box of this test.
    os::RecordingMessageBoxAnswerer answerer;
    MeasurePrintChartWorkflow* workflow = enterMeasureChart();
    QFile file(m_folder.filePath(QStringLiteral("broken.cmxf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><nothing/>");
    // Closing writes the buffered text to disk before the workflow opens the same path. The
    // content is well-formed XML, but its root element is not that of a chart.
    file.close();
    // The version reader names its own trouble first.
    for (const QString& path : {file.fileName(), m_folder.filePath(QStringLiteral("missing.cmxf"))}) {
        QVERIFY(!workflow->loadChartFromMeasurementFile(path));
        QCOMPARE(answerer.requests().last().text, QStringLiteral("Error loading chart."));
    }
    // Two boxes for each of the two paths, the broken file and the missing one. The failed loads
    // also leave the default grid of 18 rows in place.
    QCOMPARE(answerer.requests().size(), 4);
    QCOMPARE(workflow->numberOfRows(), 18);
}

QTEST_MAIN(TestChartWorkflowMeasure)
#include "tst_chartworkflow_measure.moc"
