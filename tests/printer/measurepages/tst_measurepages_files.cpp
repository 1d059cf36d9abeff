// Which measurement files the measuring page offers and where a chosen or dropped file goes, by
// workflow kind; and the page's refusals of files it cannot take.
#include "cgats/CGATSFile.h"
#include "cgats/CGATSOptionsDialog.h"
#include "cgats/CGATSVersion.h"
#include "cgats/CGATSWrapper.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CxfWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/measurement/MeasurementFixtures.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/MeasurementFileRules.h"
#include "printer/measurepages/TavikMeasurementView.h"
#include "records/charts/TestChartInfo.h"
#include "support/KeepStandard.h"
#include "support/TemporaryHome.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using MeasurementFileRules::Route;

namespace {

// Answers the custom dialect's options dialog: accepted as offered, or cancelled.
class OptionsAnswer : public ModalAnswerer
{
public:
    // Installs itself on construction, so it has to exist before the code that opens the dialog
    // runs and has to live until that code returns.
    explicit OptionsAnswer(bool accept) : m_accept(accept) { install(this); }
    // Leaves no answerer installed instead of bringing back an earlier one, so two of these cannot
    // be nested.
    ~OptionsAnswer() override { install(nullptr); }
    // Returns the answer at once and leaves the function it is handed uncalled. The dialog's
    // fields therefore keep the values they were offered with, and accepting means accepting
    // those.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        asked = qobject_cast<CGATSOptionsDialog*>(dialog) != nullptr;
        return m_accept ? QDialog::Accepted : QDialog::Rejected;
    }
    // Tells whether the last modal dialog was the options dialog. It is set anew for each dialog,
    // so a different dialog opened afterwards would turn it back to false.
    bool asked = false;

private:
    bool m_accept;
};

// The page's own answer to a dropped measurement file, recorded instead of loaded.
class DropRecordingView : public TavikMeasurementView
{
public:
    using TavikMeasurementView::TavikMeasurementView;
    // Replaces the loading step, so fileDroppedOnThePage sees which drops the page passes on
    // without needing readable files.
    void onMeasurementDropped(QString fileName) override { dropped.append(fileName); }
    QStringList dropped;
};

// A model whose file reading fails with an exception that is not the program's own.
class ThrowingModel : public MeasurementModel
{
public:
    using MeasurementModel::MeasurementModel;
    // Throws where the base class would take over the data read from the file, so the exception
    // passes through the page's real loading code.
    bool deSerializeAndUpdate(Cxf3MeasurementFile*, QString&) override { throw std::runtime_error("reader"); }
};

// Writes a measured chart of six patches to path as a measurement file.
bool writeMeasuredChart(const QString& path)
{
    // The chart is local and the model only borrows it, so both live just long enough to write the
    // file. The result is false if the file could not be saved, and the caller must check it.
    TestChartInfo chart;
    MeasurementFixtures::fillChart(chart, 6, 2, 3, 11);
    MeasurementFixtures::measureAll(chart, {1}, 1);
    MeasurementModel writer(nullptr, &chart);
    return writer.saveAsCxf(path);
}

} // namespace

Q_DECLARE_METATYPE(Route)

class TestMeasurePagesFiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void routes_data();
    void routes();
    void importDialogs_data();
    void importDialogs();
    void saveFilters_data();
    void saveFilters();
    void proposedNames();
    void listNotOfMeasurementFilesIsRefused();
    void chosenFileGoesByItsEnding_data();
    void chosenFileGoesByItsEnding();
    void chosenFileOfAnotherKindIsRefusedInWords_data();
    void chosenFileOfAnotherKindIsRefusedInWords();
    void nameWithoutSuffixIsSavedWithIt();
    void customDialectAsksItsOptions_data();
    void customDialectAsksItsOptions();
    void droppedFilesAreAveraged_data();
    void droppedFilesAreAveraged();
    void fileDroppedOnThePage_data();
    void fileDroppedOnThePage();
    void qaWedgePlacedOnShow_data();
    void qaWedgePlacedOnShow();
    void unexpectedExceptionFailsTheLoad();

private:
    TemporaryHome m_home;
    // One folder serves the whole run and is not emptied between tests. Tests that write here
    // therefore use names or subfolders of their own, and the names starting with "missing" must
    // never be written.
    QTemporaryDir m_folder;
    // The view points to the model and the model to the chart. Declared in this order they are
    // also destroyed in the right one, the view first.
    std::unique_ptr<TestChartInfo> m_chart;
    std::unique_ptr<MeasurementModel> m_model;
    std::unique_ptr<TavikMeasurementView> m_view;
};

// Runs before each test and each data row, so every row starts with an empty chart, a new view and
// the profiling workflow, whatever workflow type the row before had set.
void TestMeasurePagesFiles::init()
{
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, TestChartColorSpace(1));
    m_chart = std::make_unique<TestChartInfo>();
    m_model = std::make_unique<MeasurementModel>(nullptr, m_chart.get());
    m_view = std::make_unique<TavikMeasurementView>(m_model.get());
}

void TestMeasurePagesFiles::cleanup()
{
    // The chooser belongs to the class, not to a view, and the tests install lambdas that refer to
    // their local variables. Removing it here, even after a failed check, keeps a later test from
    // calling into variables that are gone. The save chooser is not covered: tests that set it
    // take it away themselves.
    MeasurementViewBase::setOpenFileChooser(nullptr);
    // The reverse of the order in init, so nothing is left pointing to a destroyed object.
    m_view.reset();
    m_model.reset();
    m_chart.reset();
}

void TestMeasurePagesFiles::routes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<Route>("route");
    const int pro = int(eWorkflowType::PrinterProfilePro);
    const int measureChart = int(eWorkflowType::MeasureChart);
    // The spot colour editor is the second workflow that takes measurement-only files; the rows
    // check it beside the measure chart workflow.
    const int secondKind = int(eWorkflowType::SpotColorEditor);
    QTest::newRow("measurement") << "a.mxf" << pro << Route::Measurement;
    // The ending is compared without regard to case.
    QTest::newRow("reference, upper case") << "a.RMXF" << pro << Route::Measurement;
    QTest::newRow("CxF") << "a.cxf" << pro << Route::Measurement;
    QTest::newRow("CGATS") << "a.txt" << pro << Route::Cgats;
    // The same ending leads to different routes: a .cmxf file is refused in the profiling workflow
    // and taken in the two chart workflows below.
    QTest::newRow("measurement-only elsewhere") << "a.cmxf" << pro << Route::None;
    QTest::newRow("measurement-only, measure chart") << "a.cmxf" << measureChart << Route::MeasurementOnly;
    QTest::newRow("measurement-only, second chart kind") << "a.cmxf" << secondKind << Route::MeasurementOnly;
    QTest::newRow("profile") << "a.icc" << pro << Route::None;
    // A cancelled dialog gives an empty name. It needs no test of its own in the callers, because
    // it leads to no route.
    QTest::newRow("cancelled dialog") << "" << pro << Route::None;
}

void TestMeasurePagesFiles::routes()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(Route, route);
    QCOMPARE(MeasurementFileRules::route(name, eWorkflowType(type)), route);
}

void TestMeasurePagesFiles::importDialogs_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::newRow("optimization") << int(eWorkflowType::PrinterProfileOptimization) << true
                                  << "Select measurement"
                                  << "Measurement Files (*.mxf)";
    QTest::newRow("linearization") << int(eWorkflowType::PrinterProfileLinearization) << true
                                   << "Select linearization measurement"
                                   << "Linearization Files (*.mxf);; CGATS Files (*.txt)";
    QTest::newRow("print QA") << int(eWorkflowType::PrinterQA) << true << "Select QA measurement"
                              << "Measurement Files (*.mxf)";
    QTest::newRow("measure chart") << int(eWorkflowType::MeasureChart) << true << "Select measurement-only"
                                   << "Measurement-only Files (*.cmxf)";
    // This workflow offers no import. The test stops after the shown flag, so the empty title and
    // filter are never compared.
    QTest::newRow("reference chart") << int(eWorkflowType::MeasureReferenceChart) << false << ""
                                     << "";
    // The order of the kinds matters beyond the looks of the dialog: chosenFileGoesByItsEnding
    // expects the offered filter to begin with the .mxf entry, and the refusal text lists the
    // kinds in this order.
    QTest::newRow("other") << int(eWorkflowType::PrinterProfilePro) << true << "Select measurement"
                           << "Measurement files (*.mxf);;Reference Measurement Files (*.rmxf);;CGATS files "
                              "(*.txt);;CxF files (*.cxf)";
}

void TestMeasurePagesFiles::importDialogs()
{
    QFETCH(int, type);
    QFETCH(bool, shown);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    const MeasurementFileRules::ImportDialog dialog =
        MeasurementFileRules::importDialog(eWorkflowType(type), 1);
    QCOMPARE(dialog.shown, shown);
    if (!shown)
        return;
    QCOMPARE(dialog.title, title);
    QCOMPARE(dialog.filter, filter);
    // The folder depends on the machine and its settings, so the test asks only that there is one.
    QVERIFY(!dialog.folder.isEmpty());
}

void TestMeasurePagesFiles::saveFilters_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("first");
    QTest::newRow("measure chart") << int(eWorkflowType::MeasureChart) << "Measurement-only Files (*.cmxf)";
    QTest::newRow("second chart kind")
        << int(eWorkflowType::SpotColorEditor) << "Measurement-only Files (*.cmxf)";
    QTest::newRow("reference chart") << int(eWorkflowType::MeasureReferenceChart)
                                     << "Reference Measurement Files (*.rmxf)";
    QTest::newRow("other") << int(eWorkflowType::PrinterProfilePro) << "Measurement Files (*.mxf)";
}

void TestMeasurePagesFiles::saveFilters()
{
    QFETCH(int, type);
    QFETCH(QString, first);
    const QStringList filters = MeasurementFileRules::saveFilters(eWorkflowType(type));
    // The first filter is the workflow's own file kind. nameWithoutSuffixIsSavedWithIt relies on
    // this when it picks the first entry and expects an .mxf file.
    QCOMPARE(filters.first(), first);
    QVERIFY(filters.contains(QStringLiteral("CxF Files (*.cxf)")));
    QCOMPARE(filters.last(), QStringLiteral("Tab Delimited Text files (TDT) (*.txt)"));
}

void TestMeasurePagesFiles::proposedNames()
{
    QCOMPARE(MeasurementFileRules::proposedName(QString()), QStringLiteral("My measurement"));
    // A slash in the chart's name would be read as a folder in the proposed path, so "Proof 1/2"
    // must come back without it.
    QVERIFY(!MeasurementFileRules::proposedName(QStringLiteral("Proof 1/2")).contains(QLatin1Char('/')));
}

// A list whose first file is no measurement file is not averaged and does not mark the step.
void TestMeasurePagesFiles::listNotOfMeasurementFilesIsRefused()
{
    os::RecordingMessageBoxAnswerer answerer;
    QStringList files;
    // The text file comes first because the first file decides. All three get the same content, so
    // only their names tell them apart.
    for (const char* name : {"a.txt", "b.mxf", "c.mxf"}) {
        QFile file(m_folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("CGATS.17\n");
        files << file.fileName();
    }
    QSignalSpy green(m_view.get(), &MeasurementViewBase::sgWorkflowStepSetGreen);
    m_view->onMeasurementsDropped(files);
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().text,
             QStringLiteral("Only measurement files (*.mxf) can be averaged."));
    // The step must send no signal at all here, not one that reports a failure.
    QVERIFY(green.isEmpty());
    QVERIFY(m_view->form()._measurementTitleLabel->text() != QStringLiteral("Averaged Measurements"));
}

void TestMeasurePagesFiles::chosenFileGoesByItsEnding_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("warning");
    QTest::newRow("CGATS") << "missing.txt"
                           << "Unable to load CGATS measurement";
    // The test puts the full path of the chosen file in place of %1. The CGATS warning above has
    // no such place and stays as it is.
    QTest::newRow("measurement") << "missing.mxf"
                                 << "Could not open file: \n\n%1";
    QTest::newRow("cancelled") << ""
                               << "";
}

// The import's chosen file reaches the CGATS import or the measurement loader by its ending.
void TestMeasurePagesFiles::chosenFileGoesByItsEnding()
{
    QFETCH(QString, chosen);
    QFETCH(QString, warning);
    os::RecordingMessageBoxAnswerer answerer;
    // Asking the folder for an empty name would give the folder's own path, so the cancelled row
    // gets an empty string explicitly.
    const QString path = chosen.isEmpty() ? QString() : m_folder.filePath(chosen);
    QString offered;
    // Stands in for the open dialog: it notes the filter the page offers and returns the row's
    // path at once. The noted filter later proves whether the page asked for a file at all.
    MeasurementViewBase::setOpenFileChooser(
        [&](QWidget*, const QString&, const QString&, const QString& filter, QString*) {
            offered = filter;
            return path;
        });
    m_view->onImportButtonPressed(eWorkflowStep::Measurement);
    QVERIFY(offered.startsWith(QStringLiteral("Measurement files (*.mxf)")));
    if (warning.isEmpty()) {
        QVERIFY(answerer.requests().isEmpty());
        return;
    }
    // Neither file exists, so each import fails, and the wording of the single warning tells which
    // of the two loaders was reached.
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().text, warning.arg(path));
    // Other steps do not import.
    offered.clear();
    // With offered cleared just before, a text in it afterwards would mean that the chooser was
    // opened for a step that has no import.
    m_view->onImportButtonPressed(eWorkflowStep::TestChart);
    QVERIFY(offered.isEmpty());
}

void TestMeasurePagesFiles::chosenFileOfAnotherKindIsRefusedInWords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("warning");
    // The refusal names the file without its folder and lists the import dialog's kinds one to a
    // line. The OBC page offers two kinds, the profiling page below four.
    QTest::newRow("a profile on the OBC page")
        << int(eWorkflowType::PrinterProfileOBC) << "printer.icm"
        << "printer.icm was not loaded: this page takes only these files:\n\nMeasurement Files "
           "(*.mxf)\nReference Measurement Files (*.rmxf)";
    // The lines are the profiling workflow's import filter split at its double semicolons, so a
    // change of that filter has to be followed here.
    QTest::newRow("a measurement-only file on the profiling page")
        << int(eWorkflowType::PrinterProfilePro) << "chart.cmxf"
        << "chart.cmxf was not loaded: this page takes only these files:\n\nMeasurement files "
           "(*.mxf)\nReference Measurement Files (*.rmxf)\nCGATS files (*.txt)\nCxF files (*.cxf)";
}

// A file the import dialog does not offer, typed into it all the same, is refused with the kinds the
// page takes; the chart and the step stay as they were.
void TestMeasurePagesFiles::chosenFileOfAnotherKindIsRefusedInWords()
{
    QFETCH(int, type);
    QFETCH(QString, chosen);
    QFETCH(QString, warning);
    // The view was built in init under the profiling workflow. The refusal has to name the kinds
    // of the type set here, so the page must look the type up when the file is chosen.
    WorkflowModel::setWorkflowType(eWorkflowType(type), TestChartColorSpace(1));
    os::RecordingMessageBoxAnswerer answerer;
    QFile file(m_folder.filePath(chosen));
    // The file is really there and not empty, so the refusal cannot come from a file that fails to
    // open.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("acsp") > 0);
    file.close();
    // Returns the file whatever the filter says, as a name typed into the dialog would.
    MeasurementViewBase::setOpenFileChooser([&file](QWidget*, const QString&, const QString&, const QString&,
                                                    QString*) { return file.fileName(); });
    QSignalSpy green(m_view.get(), &MeasurementViewBase::sgWorkflowStepSetGreen);
    m_view->onImportButtonPressed(eWorkflowStep::Measurement);
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().text, warning);
    QVERIFY(green.isEmpty());
    QVERIFY(!m_chart->hasAnyMeasurement());
}

// Page Data > Save of a name typed without its suffix writes the file with the chosen kind's suffix,
// so that the measurement open dialogs list it.
void TestMeasurePagesFiles::nameWithoutSuffixIsSavedWithIt()
{
    os::RecordingMessageBoxAnswerer boxes;
    MeasurementFixtures::fillChart(*m_chart, 6, 2, 3, 0);
    // The page saves measured data, so the chart has to hold some before the button is pressed.
    MeasurementFixtures::measureAll(*m_chart, {1}, 1);
    QTemporaryDir folder;
    // A save chooser gives back two things: the path, and through the last argument the filter
    // that was selected. Here it selects the first filter offered, for the profiling workflow
    // "Measurement Files (*.mxf)".
    MeasurementViewBase::setSaveFileChooser(
        [&folder](QWidget*, const QString&, const QString&, const QString& filters, QString* selected) {
            *selected = filters.section(QStringLiteral(";;"), 0, 0);
            // The name has no suffix, so the .mxf expected below can only come from the selected
            // filter.
            return folder.filePath(QStringLiteral("setA_400"));
        });
    m_view->onSaveButtonPressed(eWorkflowStep::Measurement);
    // Taken away before the checks, since cleanup resets only the open chooser and this lambda
    // refers to the local folder.
    MeasurementViewBase::setSaveFileChooser(nullptr);
    QVERIFY(boxes.requests().isEmpty());
    // Compares the whole content of the folder, so a second file left under the bare name would
    // fail the test as well.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("setA_400.mxf")});
}

void TestMeasurePagesFiles::customDialectAsksItsOptions_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

// Saving in the program's own custom dialect asks for its options first; a cancelled dialog saves
// nothing and says nothing, accepted options are used and kept for the next file.
void TestMeasurePagesFiles::customDialectAsksItsOptions()
{
    QFETCH(bool, accept);
    os::RecordingMessageBoxAnswerer boxes;
    MeasurementFixtures::fillChart(*m_chart, 6, 2, 3, 0);
    MeasurementFixtures::measureAll(*m_chart, {1}, 1);
    const QString filter = cgatsSaveFilters(false, true).value(kCGATSVersionPalvixCustom);
    // A dialect missing from the list would give an empty filter, and the save below would then
    // test something else.
    QVERIFY(!filter.isEmpty());
    // The row's name is part of the file name because both rows share one folder. Otherwise the
    // file of the accepted row would still be there when the cancelled row checks that nothing was
    // written.
    const QString path =
        m_folder.filePath(QStringLiteral("custom-%1.txt").arg(QLatin1String(QTest::currentDataTag())));
    MeasurementViewBase::setSaveFileChooser(
        [&](QWidget*, const QString&, const QString&, const QString&, QString* selected) {
            *selected = filter;
            return path;
        });
    // Must stand before the save, which opens the options dialog while it runs.
    OptionsAnswer answer(accept);
    QSignalSpy rebuilt(m_view.get(), &MeasurementViewBase::sgRebuildAssetView);
    m_view->onSaveButtonPressed(eWorkflowStep::Measurement);
    MeasurementViewBase::setSaveFileChooser(nullptr);
    QVERIFY(answer.asked);
    QVERIFY(boxes.requests().isEmpty());
    // The file is written under the name that conditionFilePath derives for the measured condition
    // 1, so path itself is not the place to look.
    const QString written = CGATSFile::conditionFilePath(path, 1);
    QCOMPARE(QFileInfo::exists(written), accept);
    // The asset view is rebuilt once for a written file and not at all after a cancel.
    QCOMPARE(rebuilt.size(), accept ? 1 : 0);
    if (accept) {
        // Reads the options back into a new object, so the check sees what was stored and not what
        // the dialog held.
        CGATSOptionsInfo stored;
        CGATSWrapper::loadOptions(stored);
        QCOMPARE(stored.SelectedCGATSVersion, int(kCGATSVersionPalvixCustom));
    }
}

void TestMeasurePagesFiles::droppedFilesAreAveraged_data()
{
    // Says how the third file differs and also names the row's subfolder. Only "count" and
    // "targets" change how the chart is built; the calibration rows differ through their standards
    // alone.
    QTest::addColumn<QString>("odd");
    // The measurement standards of the files a, b and c.
    QTest::addColumn<QList<int>>("standards");
    QTest::addColumn<QString>("refusal");
    const QString head = QStringLiteral("Cannot average measurement files.\n");
    // The files a and b agree in the refused rows, so the message must compare c with the first
    // file and not with b. It gives the names without their endings.
    const QString files = QStringLiteral("File1: a\nFile2: c");
    const QList<int> same{1, 1, 1};
    QTest::newRow("three alike") << "alike" << same << QString();
    QTest::newRow("patch count")
        << "count" << same
        << head +
               "All files must have the same number of patches.\n\nExpected: 6\nFound: "
               "5\n\n" +
               files;
    QTest::newRow("targets") << "targets" << same
                             << head + "All files must have the same target values in the same order.\n\n" +
                                    files;
    // The standards 1, 1 and 2: the second file matches the first, and the third stops the
    // averaging.
    QTest::newRow("calibration") << "calibration" << QList<int>{1, 1, 2}
                                 << head + "All files must use the same calibration.\n\n" + files;
    // An unknown standard on the first file takes the standard of the next.
    QTest::newRow("first standard unknown") << "unknown" << QList<int>{0, 1, 1} << QString();
}

// Three measurement files dropped on the page are averaged into its chart; a file that differs from
// the first in its patch count, its targets or its measurement standard is refused with the reason.
void TestMeasurePagesFiles::droppedFilesAreAveraged()
{
    QFETCH(QString, odd);
    QFETCH(QList<int>, standards);
    QFETCH(QString, refusal);
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // The file readers report through the current workflow.
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    os::RecordingMessageBoxAnswerer boxes;
    // Files of another standard than the program's are read as they were measured.
    KeepStandard keep;
    // The question is global and keep is local, so the earlier one is remembered and put back
    // right after the drop, ahead of the comparisons that may leave the test early.
    CalibrationQuestion* previous = CxfWrapper::setCalibrationQuestion(&keep);
    QStringList files;
    for (const char* name : {"a", "b", "c"}) {
        const bool isOdd = QLatin1String(name) == QLatin1String("c");
        // The list grows by one file per pass, so its size is the index of the current file: 0 for
        // a, 1 for b and 2 for c.
        const int standard = standards.at(files.size());
        TestChartInfo chart;
        MeasurementFixtures::fillChart(chart, isOdd && odd == QLatin1String("count") ? 5 : 6, 2, 3, 11);
        // Changes the third patch only and leaves the count at six, so this row passes the count
        // check and fails on the targets.
        if (isOdd && odd == QLatin1String("targets"))
            chart.currentPatches()[2].setTargetColor(KcCT::CmykColorValue(QVector<double>{5, 90, 5, 5}));
        MeasurementFixtures::measureAll(chart, {0, 2}, 1);
        chart.setMeasurementCalibration(standard, int(eWorkflowType::PrinterProfilePro));
        MeasurementModel writer(nullptr, &chart);
        // The refusals quote the names a, b and c, so the files of different rows are kept apart
        // by a folder for each row instead of by their names.
        files << m_folder.filePath(QStringLiteral("%1/%2.mxf").arg(odd, QLatin1String(name)));
        // The temporary directory creates only itself, so the row's subfolder has to be made
        // before saving into it.
        QVERIFY(QDir().mkpath(QFileInfo(files.last()).path()));
        QVERIFY(writer.saveAsCxf(files.last()));
    }
    // The page's chart starts with three patches while the files hold six or five. The size
    // afterwards shows whether it was replaced by the average, 6, or left alone, 3.
    MeasurementFixtures::fillChart(*m_chart, 3, 1, 3, 11);
    QSignalSpy green(m_view.get(), &MeasurementViewBase::sgWorkflowStepSetGreen);
    m_view->onMeasurementsDropped(files);
    CxfWrapper::setCalibrationQuestion(previous);
    const bool averaged = refusal.isEmpty();
    // Compares two truth values, so one line covers both the changed title of an average and the
    // unchanged one after a refusal.
    QCOMPARE(m_view->form()._measurementTitleLabel->text() == QStringLiteral("Averaged Measurements"),
             averaged);
    QCOMPARE(m_chart->currentPatches().size(), averaged ? 6 : 3);
    if (averaged) {
        // The failure text may be put together even when the check passes and the list is empty,
        // so it uses value, which then gives an empty request, where first would not be allowed.
        QVERIFY2(boxes.requests().isEmpty(), qPrintable(boxes.requests().value(0).text));
        // A successful averaging signals the step twice; the second argument of the signal says
        // whether it succeeded.
        QCOMPARE(green.size(), 2);
        QCOMPARE(green.first().at(1).toBool(), true);
        // The last standard is the known one in each averaged row. With the standards 0, 1 and 1
        // the chart must end up with 1 and not with the unknown 0 of the first file.
        QCOMPARE(m_chart->measurementCalibration(), standards.last());
    } else {
        QCOMPARE(boxes.requests().size(), 1);
        QCOMPARE(boxes.requests().first().text, refusal);
        QVERIFY(green.isEmpty());
    }
}

void TestMeasurePagesFiles::fileDroppedOnThePage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("measurement file") << "run.mxf" << true;
    // The import dialog does take this kind, but a drop on the page does not, so drops follow a
    // narrower rule than MeasurementFileRules::route.
    QTest::newRow("CxF file") << "run.cxf" << false;
    QTest::newRow("CGATS file") << "run.txt" << false;
    QTest::newRow("no file") << "" << false;
}

// Only a measurement file dropped on the page itself is loaded; the other kinds go through the
// step bar and the asset tree.
void TestMeasurePagesFiles::fileDroppedOnThePage()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    // A second view on the same model, needed because the recording override exists only in the
    // test's own class.
    DropRecordingView view(m_model.get());
    QVERIFY(view.acceptDrops());
    QMimeData data;
    const QString path = name.isEmpty() ? QString() : m_folder.filePath(name);
    // The row without a file leaves the data without any address, which is a different case from
    // an address with an empty path.
    if (!path.isEmpty())
        data.setUrls({QUrl::fromLocalFile(path)});
    // The event only points to the data, so data has to outlive it. It is sent through the QObject
    // base because event is public there and protected in the widget class.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the page: the application hands a drop only to the target of a running drag.
    static_cast<QObject&>(view).event(&drop);
    QCOMPARE(view.dropped, taken ? QStringList{path} : QStringList());
}

void TestMeasurePagesFiles::qaWedgePlacedOnShow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("wedge");
    QTest::addColumn<bool>("placed");
    const int qa = int(eWorkflowType::PrinterQA);
    QTest::newRow("print QA, wedge 13") << qa << 13 << true;
    QTest::newRow("print QA, wedge 14") << qa << 14 << true;
    QTest::newRow("print QA, other wedge") << qa << 5 << false;
    QTest::newRow("print QA, no wedge") << qa << -1 << false;
    // The wedge 5 that is refused in print QA does no harm here: outside print QA the wedge type
    // has no say.
    QTest::newRow("profile workflow") << int(eWorkflowType::PrinterProfilePro) << 5 << true;
}

// Showing the page gives the patches their places, in print QA only for the wedges 13 and 14.
void TestMeasurePagesFiles::qaWedgePlacedOnShow()
{
    QFETCH(int, type);
    QFETCH(int, wedge);
    QFETCH(bool, placed);
    WorkflowModel::setWorkflowType(eWorkflowType(type), TestChartColorSpace(1));
    // The patches are laid out only as a count and a grid; they have no places until the page is
    // shown.
    MeasurementFixtures::fillChart(*m_chart, 6, 3, 2, 10);
    // Tells the page which wedge is in use. The source belongs to the class like the choosers, so
    // it is taken away again right after the page has asked for it in show.
    MeasurementViewBase::setQAWedgeTypeSource([wedge] { return wedge; });
    m_view->show();
    MeasurementViewBase::setQAWedgeTypeSource(nullptr);
    // The last patch is the one to look at: its column 1 differs from both the unplaced -1 and a
    // first column 0, so it shows that the placing went through to the end.
    const KcCT::PatchLocation& last = m_chart->currentPatches().last().location();
    QCOMPARE(last.page(), placed ? 1 : -1);
    QCOMPARE(last.column(), placed ? 1 : -1);
}

// A reader failing with a foreign exception is caught on the page: the load fails and says so.
void TestMeasurePagesFiles::unexpectedExceptionFailsTheLoad()
{
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    os::RecordingMessageBoxAnswerer boxes;
    const QString path = m_folder.filePath(QStringLiteral("thrown.mxf"));
    // Writes a complete and readable file, so that loading gets as far as the model and fails
    // there, not at opening or parsing.
    QVERIFY(writeMeasuredChart(path));
    TestChartInfo chart;
    // The throwing model needs a view of its own, so the fixture's model and view take no part in
    // this test.
    ThrowingModel model(nullptr, &chart);
    TavikMeasurementView view(&model);
    QSignalSpy green(&view, &MeasurementViewBase::sgWorkflowStepSetGreen);
    view.onMeasurementDropped(path);
    // A failed load still signals the step once, with false as the second argument. This differs
    // from a refused file, which sends no signal.
    QCOMPARE(green.size(), 1);
    QCOMPARE(green.first().at(1).toBool(), false);
    QVERIFY(!boxes.requests().isEmpty());
    // Looks at the last box because others may come before it, and only at the beginning of its
    // text because the reason that follows the path is not fixed here.
    QVERIFY(boxes.requests().last().text.startsWith(QStringLiteral("Invalid measurement file: \n\n") + path));
}

QTEST_MAIN(TestMeasurePagesFiles)
#include "tst_measurepages_files.moc"
