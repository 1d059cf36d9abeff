// Display measurement files dropped on, or loaded into, the Measurement step: local files only,
// names with '#', '%' and spaces intact, the title taken from the file, other kinds ignored; a new
// patch set dropped on the patch-set step takes the step's mark and its preview; the end of a run says in
// the display log what became of its readings.
#include "display/steps/DisplayMeasurementModel.h"
#include "display/steps/DisplayMeasurementView.h"
#include "display/steps/DisplayPageSet.h"
#include "display/steps/DisplayPatchSetModel.h"
#include "display/workflow/DisplayModelFactory.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "support/TemporaryHome.h"

#include "colour/XYZColorValue.h"
#include "logging/Logger.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Runs the display Measurement page and its model against real files, with dialogs answered in
// code instead of by a person. Each test builds a MeasuredStep, whose patches already hold
// readings, then saves, drops, imports or ends a run and checks the store, the signals and the
// title. Emptying the store between saving and loading is what proves that the patches came back
// from the file. The workflow type and step live in WorkflowModel, outside the fixture, so
// initTestCase sets them and a test that changes the type puts it back.
class AcceptEveryDialog : public ModalAnswerer
{
public:
    AcceptEveryDialog() { install(this); }
    // Registering null ends the answering with the object's scope, so no pointer to a dead stack
    // object stays installed.
    ~AcceptEveryDialog() override { install(nullptr); }
    // The function passed in is left uncalled; the dialog counts as accepted without being run.
    int runModal(QDialog*, const std::function<int()>&) override { return QDialog::Accepted; }
};

// Answers every file dialog with one path and keeps the captions it was asked under.
class ChooseFile : public ModalAnswerer
{
public:
    explicit ChooseFile(const QString& path) : m_path(path) { install(this); }
    ~ChooseFile() override { install(nullptr); }
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        // Dialogs of other kinds are accepted but not recorded, so captions lists file dialogs
        // alone.
        if (!files)
            return QDialog::Accepted;
        captions << files->windowTitle();
        // Read before selectFile, which would replace the name the page proposed; value(0) gives
        // an empty string when nothing is selected.
        proposed << files->selectedFiles().value(0);
        files->selectFile(m_path);
        return QDialog::Accepted;
    }
    QStringList captions;
    QStringList proposed;

private:
    QString m_path;
};

// The Measurement step over its own records, with one reading on every patch of the patch set.
struct MeasuredStep
{
    // The initialisers run in the order the members are declared, so the factory gets the
    // addresses of records that already exist, and the pages get a finished factory.
    MeasuredStep()
        : models(DisplayProfileOptionsInfo::getInstance(), &measurements, &qaReference, &uniformity),
          pages(&models), page(pages.makeMeasurementPage(nullptr)),
          model(static_cast<DisplayMeasurementModel*>(models.createDisplayMeasurementModel()))
    {
        // This model is needed just to fill the shared measurement record with a patch set; it is
        // gone when the constructor ends, while the patches stay in the record.
        std::unique_ptr<DisplayPatchSetModel> patchSets(
            static_cast<DisplayPatchSetModel*>(models.createDisplayPatchSetModel()));
        patchSets->setPatchSetSize(0);
        // Taken by reference so that the reading lands in the stored patch and not in a copy.
        for (KcCT::Patch& patch : measurements.getDisplayMeasurements(0))
            patch.addMeasurement(5, new KcCT::XYZColorValue(20.0, 21.0, 22.0));
    }
    DisplayMeasurementView* step() const { return static_cast<DisplayMeasurementView*>(page.get()); }
    QString title() const
    {
        return page->findChild<QLabel*>(QStringLiteral("displayMeasurementTitleLabel"))->text();
    }

    // Keep this order: destruction runs backwards, so the model and the page go before the factory
    // and the records they were built on.
    DisplayMeasurementInfo measurements;
    DisplayQAReferenceInfo qaReference;
    DisplayUniformityInfo uniformity;
    DisplayModelFactory models;
    DisplayPageSet pages;
    // Made with a null parent, so this pointer is its sole owner.
    std::unique_ptr<QWidget> page;
    std::unique_ptr<DisplayMeasurementModel> model;
};

} // namespace

class TestDisplayMeasurementFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void droppedFileLoads_data();
    void droppedFileLoads();
    void stepButtonsSaveAndImport_data();
    void stepButtonsSaveAndImport();
    void droppedPatchSetUndoesTheStep();
    void endOfRunIsLogged_data();
    void endOfRunIsLogged();

private:
    // One home serves all rows, so a file saved by one row can still be there for the next.
    TemporaryHome m_home;
    os::RecordingMessageBoxAnswerer m_boxes;
};

void TestDisplayMeasurementFiles::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, which needs the enum registered before a spy
    // can record it.
    qRegisterMetaType<eWorkflowStep>();
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));
    WorkflowModel::setWorkflowStep(eWorkflowStep::DisplayMeasurement);
    DisplayPageSet::registerModels();
}

void TestDisplayMeasurementFiles::droppedFileLoads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("plain name") << "Office.dmxf" << true << true;
    // In a URL '#' starts a fragment and '%' an escape, so this name survives only if the path is
    // converted properly both ways.
    QTest::newRow("hash, percent and spaces") << "Room #1 at 100%.dmxf" << true << true;
    QTest::newRow("capital extension") << "Studio.DMXF" << true << true;
    // The content is a genuine saved measurement, so it is the extension that gets the file turned
    // away.
    QTest::newRow("not a measurement file") << "Office.txt" << true << false;
    // A good file of this name is saved locally too, but the drop carries a web address with the
    // same ending.
    QTest::newRow("not on this machine") << "Office.dmxf" << false << false;
}

void TestDisplayMeasurementFiles::droppedFileLoads()
{
    QFETCH(QString, name);
    QFETCH(bool, local);
    QFETCH(bool, loaded);
    MeasuredStep fixture;
    DisplayMeasurementInfo& measurements = fixture.measurements;
    DisplayMeasurementView* step = fixture.step();
    const int patches = measurements.getDisplayMeasurements(0).size();
    QVERIFY(patches > 0);
    const QString path = m_home.filePath(name);
    QVERIFY(fixture.model->saveMeasurements(path));
    // With the store empty, patches found after the drop can only have come from the file.
    measurements.deleteAllMeasurements();

    QSignalSpy green(step, &DisplayMeasurementView::sgWorkflowStepSetGreen);
    AcceptEveryDialog accept;
    QMimeData data;
    data.setUrls(
        {local ? QUrl::fromLocalFile(path) : QUrl(QStringLiteral("https://example.org/Office.dmxf"))});
    // The event keeps a pointer to the mime data, so data has to outlive it.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the page, as the window system hands a drop to the widget under the cursor.
    static_cast<QObject*>(step)->event(&drop);
    QCOMPARE(green.count(), loaded ? 1 : 0);
    QCOMPARE(measurements.getDisplayMeasurements(0).size(), loaded ? patches : 0);
    if (loaded) {
        // completeBaseName drops just the last suffix: "Room #1 at 100%.dmxf" gives "Room #1 at
        // 100%".
        QCOMPARE(fixture.title(), QFileInfo(path).completeBaseName());
    }
}

void TestDisplayMeasurementFiles::stepButtonsSaveAndImport_data()
{
    QTest::addColumn<int>("workflowType");
    QTest::addColumn<eWorkflowStep>("workflowStep");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("display profile") << 1 << eWorkflowStep::DisplayMeasurement << ".dmxf"
                                     << QStringList{"Save File", "Select Display Measurements"};
    QTest::newRow("projector profile") << 2 << eWorkflowStep::ProjectorMeasurement << ".pmxf"
                                       << QStringList{"Save File", "Select Projector Measurements"};
    // An empty caption list means that neither button may open a file dialog; here the type fits
    // but the step named is another one.
    QTest::newRow("another step") << 1 << eWorkflowStep::MonitorPatchSet << ".dmxf" << QStringList{};
    QTest::newRow("display QA") << 10 << eWorkflowStep::DisplayMeasurement << ".dmxf" << QStringList{};
}

void TestDisplayMeasurementFiles::stepButtonsSaveAndImport()
{
    QFETCH(int, workflowType);
    QFETCH(eWorkflowStep, workflowStep);
    QFETCH(QString, extension);
    QFETCH(QStringList, captions);
    // Set before the fixture, so that the page is built in the row's workflow.
    WorkflowModel::setWorkflowType(eWorkflowType(workflowType), TestChartColorSpace(0));
    MeasuredStep fixture;
    const int patches = fixture.measurements.getDisplayMeasurements(0).size();
    const QString path = m_home.filePath(QStringLiteral("Saved room") + extension);
    // Three rows share "Saved room.dmxf"; without this, the file from the first would make the
    // later rows, which must save nothing, look as if they had.
    QFile::remove(path);
    QSignalSpy green(fixture.step(), &DisplayMeasurementView::sgWorkflowStepSetGreen);
    ChooseFile chooser(path);
    fixture.step()->onSaveButtonPressed(workflowStep);
    fixture.measurements.deleteAllMeasurements();
    fixture.step()->onImportButtonPressed(workflowStep);
    // Put back before the checks, because a failed QCOMPARE returns at once and would leave the
    // next tests in this row's workflow.
    WorkflowModel::setWorkflowType(eWorkflowType(1), TestChartColorSpace(0));

    QCOMPARE(chooser.captions, captions);
    const bool offered = !captions.isEmpty();
    QCOMPARE(QFileInfo::exists(path), offered);
    // Saving and importing together mark the step twice.
    QCOMPARE(green.count(), offered ? 2 : 0);
    QCOMPARE(fixture.measurements.getDisplayMeasurements(0).size(), offered ? patches : 0);
    if (offered) {
        // The first proposal belongs to the Save dialog; the list cannot be empty here, since the
        // captions have already matched.
        QVERIFY(chooser.proposed.first().endsWith(QStringLiteral("/Default Measurement") + extension));
        QCOMPARE(fixture.title(), QStringLiteral("Saved room"));
    }
}

// The patch-set page has already loaded the new set when the step hears of the drop: the readings
// shown are the store's, and the step is no longer done.
void TestDisplayMeasurementFiles::droppedPatchSetUndoesTheStep()
{
    MeasuredStep fixture;
    DisplayMeasurementView* step = fixture.step();
    step->onUpdateView();
    QVERIFY(step->previewPatchCount() > 0);
    // The preview still holds the old patches at this point, so the 0 below shows that the slot
    // reads the store again.
    fixture.measurements.deleteAllMeasurements();
    QSignalSpy green(step, &DisplayMeasurementView::sgWorkflowStepSetGreen);
    QSignalSpy save(step, &DisplayMeasurementView::sgEnableSaveButton);

    step->onDisplayPatchSetDropped(m_home.filePath(QStringLiteral("Office.dptf")));
    QCOMPARE(step->previewPatchCount(), 0);
    QCOMPARE(green.count(), 1);
    QCOMPARE(green.first().at(0).value<eWorkflowStep>(), eWorkflowStep::DisplayMeasurement);
    // The same signal sets and clears the mark; its second argument tells which.
    QCOMPARE(green.first().at(1).toBool(), false);
    // A hidden page leaves the Save button to the page that is shown.
    QCOMPARE(save.count(), 0);
}

void TestDisplayMeasurementFiles::endOfRunIsLogged_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("line");
    // The flag is printed as a number, so true gives "(1)" and false "(0)".
    QTest::newRow("measured")
        << true
        << "DisplayMeasurementModel::onMeasurementsDone(1): sgDisplayMeasurementsUpdated "
           "=================";
    QTest::newRow("stopped")
        << false << "DisplayMeasurementModel::onMeasurementsDone(0): clearMeasurements =================";
}

// Support reads from the display log whether a run's readings were kept or thrown away.
void TestDisplayMeasurementFiles::endOfRunIsLogged()
{
    QFETCH(bool, success);
    QFETCH(QString, line);
    MeasuredStep measured;
    QSignalSpy updated(measured.model.get(), &DisplayMeasurementModel::sgDisplayMeasurementsUpdated);
    QFile log(loggerForFile(Customization::displayLogFileName())->filePath());
    // Remembering the old length keeps lines from earlier rows out of the search; a log not yet
    // created counts as 0.
    const qint64 before = log.exists() ? log.size() : 0;
    measured.model->onMeasurementsDone(success);
    QCOMPARE(updated.count(), success ? 1 : 0);
    QVERIFY(log.open(QIODevice::ReadOnly));
    log.seek(before);
    // The file is read straight after the call, so the line must have reached the disk by the time
    // onMeasurementsDone returns.
    QVERIFY(QString::fromUtf8(log.readAll()).contains(line));
}

QTEST_MAIN(TestDisplayMeasurementFiles)
#include "tst_display_measurement_files.moc"
