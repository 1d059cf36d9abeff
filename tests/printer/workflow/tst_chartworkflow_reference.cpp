// The reference-chart workflow's imports: CGATS files of the suite's own and the older profiler's
// dialects with their layout, instrument and patch-count checks, reference measurement files,
// chart-description XML and tab-delimited text, and the import dialog's filters and routes.
#include "cgats/CGATSFile.h"
#include "cgats/CGATSOptionsInfo.h"
#include "cgats/CGATSVersion.h"
#include "colour/ReferenceProfiles.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementFixtures.h"
#include "printer/measurement/NoTestChartMeasurementModel.h"
#include "printer/workflow/MeasureReferenceChartWorkflow.h"
#include "services/WorkflowSettings.h"
#include "support/TemporaryHome.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtTest>

using namespace MeasurementFixtures;

namespace {

// Sets type and colour space in the model before switching, as the workflow is entered for that
// colour space. This class has no cleanup between tests, so they rely on this call to replace the
// chart left by an earlier one: the refusal tests expect no patches at all although a test before
// them loaded 30. The CMYK default matches the patches that writeCgats() produces.
MeasureReferenceChartWorkflow* enterReference(TestChartColorSpace colorSpace = ColorSpaceCMYK)
{
    WorkflowModel::setWorkflowType(eWorkflowType::MeasureReferenceChart, colorSpace);
    WorkFlow::switchTo(eWorkflowType::MeasureReferenceChart);
    return MeasureReferenceChartWorkflow::current();
}

// Opened without text translation, so writeCgats() can insert a header and put the remaining bytes
// back unchanged.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// An existing file is overwritten. QVERIFY returns from this helper only: the test is marked as
// failed, but the caller goes on. The macro also needs a void function, which is why writeCgats()
// reports failure through its return value instead.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

// Feeds files to the reference-chart workflow and compares the result code, the recorded message
// boxes, the chart and the signals. Most inputs are made on the spot in m_folder: writeCgats()
// runs the program's own CGATS writer, and writeFile() supplies broken or tab-delimited content.
// In the data tables an empty message marks a row that must be accepted, and that also decides
// which checks the test body runs.
class TestChartWorkflowReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cgatsChartIsLaidOutFromItsLocations();
    void cgatsRefusals_data();
    void cgatsRefusals();
    void inconsistentPatchCount();
    void otherFormats_data();
    void otherFormats();
    void referenceMeasurementFileRoundTrip();
    void tabDelimited_data();
    void tabDelimited();
    void importDialog_data();
    void importDialog();

private:
    // A CGATS file of the own CIELab dialect: n measured CMYK patches, rows x columns per page;
    // extra header lines go after the first line.
    QString writeCgats(const QString& name, int n, int rows, int columns, const QByteArray& extraHeader = {});

    TemporaryHome m_home;
    QTemporaryDir m_folder;
};

void TestChartWorkflowReference::initTestCase()
{
    // Targets are shown through the reference profiles.
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    WorkflowEnvironment::registerWithServices();
    MeasurePrintChartWorkflow::registerMaker();
}

// Builds a chart in memory, gives its patches locations and measurements, and saves it through the
// CGATS writer. The returned path is the file really written, which is the one to import; an empty
// string means that writing failed.
QString TestChartWorkflowReference::writeCgats(const QString& name, int n, int rows, int columns,
                                               const QByteArray& extraHeader)
{
    TestChartInfo chart;
    fillChart(chart, n, rows, columns, 0);
    // A copy of the chart's list: the locations set in the loop reach the chart only through
    // setCorePatches() below.
    KcCT::PatchList_t patches = chart.corePatches();
    for (int i = 0; i < n; ++i) {
        // Patches run down a column, then on to the next column and page. Pages and sample numbers
        // count from 1, rows and columns from 0. With 4 rows and 5 columns a page holds 20, so i =
        // 25 lands on page 2, column 5 / 4 = 1, row 25 % 4 = 1, as sample 26.
        patches[i].location().setPage(1 + i / (rows * columns));
        patches[i].location().setColumn((i % (rows * columns)) / rows);
        patches[i].location().setRow(i % rows);
        patches[i].location().setSampleId(i + 1);
    }
    chart.setCorePatches(patches);
    // Condition 1 is the one measured here, selected in the options and saved below; the three
    // must agree.
    measureAll(chart, {1}, 1);
    CGATSOptionsInfo options;
    options.SelectedCGATSVersion = kCGATSVersionPalvixCIELab;
    options.SelectedMeasurementCondition = 1;
    const QString base = m_folder.filePath(name);
    std::unique_ptr<CGATSFile> writer(openCgatsFileForWriting(base, options));
    // The null test comes first, so a writer that could not be made is never called.
    if (!writer || !writer->saveMeasurementCondition(base, chart, 1))
        return QString();
    // The file's name is derived from the base name and the condition, so the base path itself is
    // not what gets imported.
    const QString written = CGATSFile::conditionFilePath(base, 1);
    if (!extraHeader.isEmpty()) {
        QByteArray bytes = readAll(written);
        // The position just after the first line break. Without any line break indexOf() gives -1,
        // and the header would go to the very start.
        const int firstLineEnd = bytes.indexOf('\n') + 1;
        bytes.insert(firstLineEnd, extraHeader);
        writeFile(written, bytes);
    }
    return written;
}

void TestChartWorkflowReference::cgatsChartIsLaidOutFromItsLocations()
{
    os::RecordingMessageBoxAnswerer answerer;
    MeasureReferenceChartWorkflow* workflow = enterReference();
    QVERIFY(workflow);
    QCOMPARE(workflow->numberOfRows(), 0);
    QVERIFY(workflow->model()->isReference());
    // 30 patches at 4 x 5 = 20 per page fill one page and half of a second, so the import has to
    // deal with more than one page.
    const QString path = writeCgats(QStringLiteral("reference.txt"), 30, 4, 5);
    QVERIFY(!path.isEmpty());
    // The spies are made after the workflow is entered and just before the import, so the counts
    // below belong to the import alone.
    QSignalSpy green(workflow, &MeasurePrintChartWorkflow::sgWorkflowStepSetGreen);
    QSignalSpy view(workflow, &MeasurePrintChartWorkflow::sgUpdateView);
    QSignalSpy choices(workflow, &MeasurePrintChartWorkflow::sgSetDeviceChoices);
    QCOMPARE(workflow->importFile(path), int(MeasureReferenceChartWorkflow::Imported));
    // value(0) gives an empty entry when no box was recorded, so the failure text can be built
    // even then; first() needs a non-empty list.
    QVERIFY2(answerer.requests().isEmpty(), qPrintable(answerer.requests().value(0).text));
    const KcCT::PatchList_t& patches = workflow->chart().currentPatches();
    QCOMPARE(patches.size(), 30);
    // The file counts rows and columns from 1 (A1 is the first patch); the chart from 0.
    QCOMPARE(patches.first().location().row(), 0);
    QCOMPARE(patches.first().location().column(), 0);
    // Rounds the page count up: with 20 patches per page, (30 + 20 - 1) / 20 = 2.
    QCOMPARE(workflow->chart().numberPatchPages(),
             (30 + workflow->numberOfRows() * workflow->numberOfColumns() - 1) /
                 (workflow->numberOfRows() * workflow->numberOfColumns()));
    // Without a header line that points to another instrument the chart gets the hand-held one;
    // the table-header row of cgatsRefusals_data() shows the contrast.
    QCOMPARE(workflow->chart().measurementDevice(), int(eOculan));
    QCOMPARE(workflow->chart().selectedMeasurementCondition(), 1);
    QVERIFY(!workflow->isQuorletImport());
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices.first().first().value<MeasurementDeviceMap_t>(), spectroAndTableNames());
    // The import sends one step mark, and its second argument is false: a new chart takes a green
    // mark back.
    QCOMPARE(green.size(), 1);
    QCOMPARE(green.first().at(1).toBool(), false);
    QCOMPARE(view.size(), 1);
    // The preview places every patch of every page.
    QGraphicsScene scene;
    // Starts out empty and is filled by drawChartLayout(), so a positive width and height show
    // that the extent was really set.
    QRectF rect;
    workflow->drawChartLayout(scene, nullptr, rect);
    QCOMPARE(scene.items().size(), 30);
    QVERIFY(rect.width() > 0 && rect.height() > 0);
}

// The first row is an accepted file despite the test's name. The device column is compared for
// accepted files only, so the -2 of the refused row is never looked at.
void TestChartWorkflowReference::cgatsRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<TestChartColorSpace>("workflowColorSpace");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("device");
    // The added header line alone changes the instrument from hand-held to table, and the
    // upper-case ending must not keep the file from being read as CGATS.
    QTest::newRow("upper-case ending, table header") << "table.TXT" << QByteArray("GAPTOPATCHRATIO\t0.5\n")
                                                     << ColorSpaceCMYK << 0 << QString() << int(eTablix);
    // The file holds CMYK patches while the workflow is entered for RGB.
    QTest::newRow("another colour setup")
        << "rgb.txt" << QByteArray() << ColorSpaceRGB << 2 << QStringLiteral("Chart not loaded.") << -2;
}

void TestChartWorkflowReference::cgatsRefusals()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, header);
    QFETCH(TestChartColorSpace, workflowColorSpace);
    QFETCH(int, result);
    QFETCH(QString, message);
    QFETCH(int, device);
    os::RecordingMessageBoxAnswerer answerer;
    const QString path = writeCgats(name, 12, 3, 4, header);
    MeasureReferenceChartWorkflow* workflow = enterReference(workflowColorSpace);
    QSignalSpy green(workflow, &MeasurePrintChartWorkflow::sgWorkflowStepSetGreen);
    QCOMPARE(workflow->importFile(path), result);
    if (message.isEmpty()) {
        QVERIFY(answerer.requests().isEmpty());
        QCOMPARE(workflow->chart().measurementDevice(), device);
    } else {
        QVERIFY(!answerer.requests().isEmpty());
        // Only the opening words are fixed, so the rest of the message may give details.
        QVERIFY2(answerer.requests().first().text.startsWith(message),
                 qPrintable(answerer.requests().first().text));
        // A refused file changes nothing.
        QVERIFY(workflow->chart().currentPatches().isEmpty());
        QVERIFY(green.isEmpty());
    }
}

void TestChartWorkflowReference::inconsistentPatchCount()
{
    os::RecordingMessageBoxAnswerer answerer;
    // The added header declares 5 rows, 10 columns and 3 strips, which implies 5 * 10 * 3 = 150
    // patches, while the file has 100. It goes in after writing because the writer derives its
    // content from a consistent chart.
    const QString path = writeCgats(QStringLiteral("strips.txt"), 100, 5, 10,
                                    "Scandor_INFO \"NumberOfRows=5 NumberOfColumns=10\"\nNumberOfStrips 3\n");
    MeasureReferenceChartWorkflow* workflow = enterReference();
    // This refusal has a result code of its own, so a caller can tell it from other failures
    // without reading the message.
    QCOMPARE(workflow->importFile(path), int(MeasureReferenceChartWorkflow::InconsistentPatchCount));
    QCOMPARE(answerer.requests().size(), 1);
    const QString text = answerer.requests().first().text;
    QVERIFY2(text.startsWith(QStringLiteral("Cannot accept CGATS file: \n\n%1 \n\n").arg(path)),
             qPrintable(text));
    QVERIFY2(
        text.contains(QStringLiteral("Chart dimensions:\t5 rows, 10 columns, 3 pages.\nPatches implied:\t50 "
                                     "per page (150 total).\nPatches declared:\t100 total.")),
        qPrintable(text));
}

// Absolute names are fixtures and stay untouched; relative names are created by the test in its
// own folder. A %1 in a message is replaced by the full path.
void TestChartWorkflowReference::otherFormats_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("quorlet");
    const QString fixtures = QStringLiteral(TINTORRA_FIXTURES "/cgats/");
    QTest::newRow("chart XML") << fixtures + "chart-rows.xml" << 0 << QString() << true;
    // The name ends in "xml" with no dot before it and is still expected to reach the XML reader,
    // as the message shows.
    QTest::newRow("broken XML without a dot")
        << "brokenxml" << 2 << "Error opening Quorlet XML file: \n\n%1." << false;
    QTest::newRow("broken reference")
        << "broken.rmxf" << 2 << "Error opening reference measurement file: \n\n%1." << false;
    QTest::newRow("other ending") << "chart.cgats" << 2 << "Unrecognized file extension:\n\n%1" << false;
}

void TestChartWorkflowReference::otherFormats()
{
    QFETCH(QString, file);
    QFETCH(int, result);
    QFETCH(QString, message);
    QFETCH(bool, quorlet);
    os::RecordingMessageBoxAnswerer answerer;
    QString path = file;
    // Relies on the fixtures folder being given as an absolute path: a relative one would be
    // treated as a file to create.
    if (!QFileInfo(file).isAbsolute()) {
        path = m_folder.filePath(file);
        // Well-formed XML with no chart in it, so the readers have to refuse the content and not
        // just the syntax.
        writeFile(path, "<nothing/>");
    }
    MeasureReferenceChartWorkflow* workflow = enterReference();
    QCOMPARE(workflow->importFile(path), result);
    // The flag is set by an accepted chart description only; a broken one leaves it false.
    QCOMPARE(workflow->isQuorletImport(), quorlet);
    if (message.isEmpty()) {
        QVERIFY(answerer.requests().isEmpty());
        QCOMPARE(workflow->chart().currentPatches().size(), 18);
    } else {
        QCOMPARE(answerer.requests().last().text, message.arg(path));
    }
}

// The source chart carries measurements from writeCgats(), so the saved file holds both layout and
// values. importFile() must bring back both, loadChartFromMeasurementFile() the layout alone.
void TestChartWorkflowReference::referenceMeasurementFileRoundTrip()
{
    os::RecordingMessageBoxAnswerer answerer;
    MeasureReferenceChartWorkflow* workflow = enterReference();
    QCOMPARE(workflow->importFile(writeCgats(QStringLiteral("source.txt"), 12, 3, 4)), 0);
    const QString path = m_folder.filePath(QStringLiteral("reference.rmxf"));
    QMap<QString, QString> attributes;
    QVERIFY(workflow->saveWorkflow(path, attributes));

    // Entering again drops the source chart, so the 12 patches below can only come from the saved
    // file.
    MeasureReferenceChartWorkflow* again = enterReference();
    QCOMPARE(again->importFile(path), 0);
    QCOMPARE(again->chart().currentPatches().size(), 12);
    QVERIFY(again->chart().hasMeasurements());
    QVERIFY(answerer.requests().isEmpty());
    // The layout alone, for the "Define Chart" page.
    MeasureReferenceChartWorkflow* layoutOnly = enterReference();
    QVERIFY(layoutOnly->loadChartFromMeasurementFile(path));
    QCOMPARE(layoutOnly->chart().currentPatches().size(), 12);
    QVERIFY(!layoutOnly->chart().hasMeasurements());
}

void TestChartWorkflowReference::tabDelimited_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("inks") << 4 << 0 << QString();
    QTest::newRow("five fields") << 5 << 2 << "Invalid Tab Delimited Text measurement file.";
}

// A tab-delimited text takes the workflow's colour space; a text the reader refuses leaves the
// workflow's chart as it was.
void TestChartWorkflowReference::tabDelimited()
{
    QFETCH(int, fields);
    QFETCH(int, result);
    QFETCH(QString, message);
    os::RecordingMessageBoxAnswerer answerer;
    QByteArray text;
    for (int line = 0; line < 10; ++line) {
        // The last value is followed by a tab too. The reader must not take the empty rest of the
        // line for another field, or the four-ink row would be refused as having five.
        for (int i = 0; i < fields; ++i)
            text += QByteArray::number(5 * line + i) + '\t';
        text += '\n';
    }
    const QString path = m_folder.filePath(QStringLiteral("inks-%1.txt").arg(fields));
    writeFile(path, text);
    MeasureReferenceChartWorkflow* workflow = enterReference();
    QSignalSpy view(workflow, &MeasurePrintChartWorkflow::sgUpdateView);
    // Called directly, because importFile() reads a .txt file as CGATS; the ending alone does not
    // tell the two formats apart.
    QCOMPARE(workflow->importTabDelimited(path), result);
    if (message.isEmpty()) {
        QVERIFY(answerer.requests().isEmpty());
        QCOMPARE(workflow->chart().currentPatches().size(), 10);
        // The text names no colour space, so CMYK here comes from enterReference().
        QCOMPARE(workflow->chart().colorSpace(), int(ColorSpaceCMYK));
        QCOMPARE(view.size(), 1);
    } else {
        QCOMPARE(answerer.requests().size(), 1);
        QCOMPARE(answerer.requests().first().text, message);
        QVERIFY(workflow->chart().currentPatches().isEmpty());
        QVERIFY(view.isEmpty());
    }
}

// Both rows report the same filter, and only the second returns a file. The XML filter is expected
// on the Define Chart step and not on the Measurement step.
void TestChartWorkflowReference::importDialog_data()
{
    QTest::addColumn<eWorkflowStep>("step");
    QTest::addColumn<QString>("chosenFilter");
    QTest::addColumn<bool>("chooses");
    QTest::addColumn<bool>("xmlOffered");
    QTest::newRow("measurement step, cancelled")
        << eWorkflowStep::Measurement << "Tab Delimited Text files (TDT) (*.txt)" << false << false;
    QTest::newRow("define chart, tab-delimited")
        << eWorkflowStep::DefineChart << "Tab Delimited Text files (TDT) (*.txt)" << true << true;
}

void TestChartWorkflowReference::importDialog()
{
    QFETCH(eWorkflowStep, step);
    QFETCH(QString, chosenFilter);
    QFETCH(bool, chooses);
    QFETCH(bool, xmlOffered);
    os::RecordingMessageBoxAnswerer answerer;
    MeasureReferenceChartWorkflow* workflow = enterReference();
    const QString missing = m_folder.filePath(QStringLiteral("missing.txt"));
    QString offered;
    // Replaces the file dialog. The lambda keeps references to this function's locals, so it is
    // removed again right after the one call that uses it; left in place, it would refer to dead
    // variables in a later import.
    MeasureReferenceChartWorkflow::setOpenFileChooser(
        [&](QWidget*, const QString&, const QString&, const QString& filters, QString* selected) {
            offered = filters;
            *selected = chosenFilter;
            // An empty path stands for a cancelled dialog, as with QFileDialog.
            return chooses ? missing : QString();
        });
    QSignalSpy green(workflow, &MeasurePrintChartWorkflow::sgWorkflowStepSetGreen);
    // The result is 0 both for a cancelled dialog and for a file that cannot be opened; the boxes
    // and step marks below tell them apart.
    QCOMPARE(workflow->onImportButtonPressed(step), 0);
    MeasureReferenceChartWorkflow::setOpenFileChooser(nullptr);
    QCOMPARE(offered.contains(QStringLiteral("Quorlet XML files (*.xml)")), xmlOffered);
    QVERIFY(offered.startsWith(
        QStringLiteral("Tessaly5 CGATS files (*.txt);;Reference Measurement files (*.rmxf)")));
    // The chosen filter is kept also when the dialog was cancelled.
    QCOMPARE(WorkflowSettings::instance()->measurementFilesFilter(), chosenFilter);
    if (chooses) {
        // The tab-delimited route: a file that cannot be opened.
        QCOMPARE(answerer.requests().size(), 1);
        QCOMPARE(answerer.requests().first().text,
                 QStringLiteral("Unable to load Tab Delimited Text measurement"));
        // The step mark is taken back once a file has been chosen, even though loading it fails. A
        // cancelled dialog sends no mark.
        QCOMPARE(green.size(), 1);
        QCOMPARE(green.first().at(1).toBool(), false);
    } else {
        QVERIFY(answerer.requests().isEmpty());
        QVERIFY(green.isEmpty());
    }
}

QTEST_MAIN(TestChartWorkflowReference)
#include "tst_chartworkflow_reference.moc"
