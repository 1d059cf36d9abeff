/*
 * Tests how LoadSaveSession saves, lists, loads and names chart sessions, using real files under a
 * temporary home and no dialog on screen. SessionFixture supplies the callbacks the session calls
 * and answers its save signal, keeping a record of what it was asked. ScriptedDialogs and the
 * message box answerer take the user's place. Settings and workflow state are shared by the whole
 * process, so init() resets them and empties both folders before each test row. A save goes from
 * the path, given or asked for, through the overwrite question and the page images to the workflow
 * file, and the tests check the records of these stages.
 */
#include "assets/FileUtilities.h"
#include "assets/ListSelectionDialog.h"
#include "assets/LoadSaveSession.h"
#include "os/PrintWatch.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/PalvixSettings.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkflowModel.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "AssetsTestHome.h"

namespace {
// Answers the save-file dialogs and the session list in place of the user:
// each file dialog takes the next planned path (an empty one cancels), and
// the list is accepted at the planned row.
class ScriptedDialogs : public ModalAnswerer
{
public:
    // Registers this object as the one that answers dialogs. It has to live as long as the test
    // opens any, and the destructor takes it out again so that the next test starts without it.
    ScriptedDialogs() { install(this); }
    ~ScriptedDialogs() override { install(nullptr); }

    QStringList plannedFiles;
    QStringList suggestions;
    int listRow = 0;
    QStringList shownSessions;

    // The callback is deliberately left unused, so the result comes from the plan alone and no
    // test waits for input.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            // Recorded before the answer is looked up, so a cancelled dialog leaves its suggestion
            // too. value(0) gives an empty string when nothing is selected.
            suggestions.append(files->selectedFiles().value(0));
            const QString answer = plannedFiles.isEmpty() ? QString() : plannedFiles.takeFirst();
            if (answer.isEmpty()) {
                return QDialog::Rejected;
            }
            // Only a result code is returned, so the path must be set in the dialog before that
            // for the caller to read it there.
            files->selectFile(answer);
            return QDialog::Accepted;
        }
        if (auto* list = qobject_cast<ListSelectionDialog*>(dialog)) {
            // Rows add up over several dialogs; a test that opens the list twice clears
            // shownSessions in between.
            for (int row = 0; row < list->list()->count(); ++row) {
                shownSessions.append(list->list()->item(row)->text());
            }
            list->list()->setCurrentRow(listRow);
            return QDialog::Accepted;
        }
        // Any other kind of dialog counts as cancelled, so an unexpected one confirms nothing.
        return QDialog::Rejected;
    }
};

// Stands in for the test chart model and the workflow model.
struct SessionFixture
{
    // The answer of both callbacks: the page count of the chart and the number of pages written. 0
    // plays a save that produced no image.
    int pages = 3;
    QStringList savedImages;
    QList<int> formats;
    // Holds each path the session asked to have saved, including those where the write was
    // refused.
    QStringList savedWorkflows;
    // The images written when the workflow file was, and whether the workflow file can be written.
    int imagesAtWorkflowSave = -1;
    bool workflowWritable = true;
    // When false, pages are merely reported as written. Tests that look at the disk set it to
    // true.
    bool writePageFiles = false;
    // Declared last, so it is built after the fields its callbacks use and destroyed before them.
    LoadSaveSession session;

    SessionFixture()
        : session({[this] { return pages; },
                   [this](const QString& base, int format) {
                       // The base carries the chart number but no page number; pageImagePaths()
                       // derives one path per page from it.
                       savedImages.append(base);
                       formats.append(format);
                       for (const QString& page :
                            writePageFiles ? session.pageImagePaths(base) : QStringList())
                           writeTestFile(page);
                       return pages;
                   }})
    {
        // Without a receiver object the handler runs directly inside the emit, so the session has
        // its answer through onWorkflowSaved() before the emit returns.
        QObject::connect(&session, &LoadSaveSession::sgSaveWorkFlow, [this](const QString& path) {
            savedWorkflows.append(path);
            imagesAtWorkflowSave = savedImages.size();
            // With workflowWritable false the && stops before writeTestFile(), so no file appears
            // and the session is told of a failure.
            session.onWorkflowSaved(workflowWritable && writeTestFile(path));
        });
    }
};
} // namespace

// Qt Test runs the private slots in the order declared: initTestCase() once, init() before each
// row, and a slot ending in _data to supply the rows of its namesake.
class TestSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveSuggestsTheDefaultNameAndWritesTheSession();
    void existingPagesAskBeforeOverwriting();
    void cancellingSavesNothing();
    void imageFormatFollowsTheSuffix_data();
    void imageFormatFollowsTheSuffix();
    void chartNumberBySecondChartStep();
    void unwrittenImagesAreReported();
    void pagesAreWrittenBeforeTheWorkflowFile_data();
    void pagesAreWrittenBeforeTheWorkflowFile();
    void bareImageFolderNameFallsBackToTheSessionsFolder();
    void loadListsByPrefixAndAnswersTheWrittenImages();
    void deletingTheOnlySessionDisablesTheButtons();
    void displayNames_data();
    void displayNames();

private:
    QTemporaryDir m_home;
    // Has no trailing slash, while m_sessions ends in one; file names are joined to the two
    // differently.
    QString m_images;
    QString m_sessions;
};

void TestSessions::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Comes before the first path is asked for, so that the session folder noted below belongs to
    // the test home.
    useTestHome(m_home.path());
    m_images = m_home.path() + "/images";
    m_sessions = FileUtilities::instance()->userDataPath() + "Sessions/";
}

void TestSessions::init()
{
    // A successful save stores its own folder as the image path, so without this reset the
    // suggestions would depend on which test ran before.
    PalvixSettings::instance()->setSaveImagePath(m_images);
    WorkflowModel::setWorkflowType(eWorkflowType::TavikPrinterProfile, ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    // Sessions left over from an earlier test would turn up in the lists and in hasSessions().
    QDir(m_sessions).removeRecursively();
    QDir(m_images).removeRecursively();
}

void TestSessions::saveSuggestsTheDefaultNameAndWritesTheSession()
{
    SessionFixture fixture;
    ScriptedDialogs dialogs;
    const QString chosenFolder = m_home.path() + "/elsewhere";
    QDir().mkpath(chosenFolder);
    dialogs.plannedFiles = QStringList{chosenFolder + "/Color Test Chart.tif"};
    const QString prefix = LoadSaveSession::sessionNamePrefix();
    QCOMPARE(prefix, QString("_COLOR_"));
    // The empty path makes the session ask for a file. The prefix goes into the workflow file's
    // name, not into the names of the images.
    const QString result = fixture.session.saveSession(nullptr, QString(), prefix, false);
    QCOMPARE(result, chosenFolder + "/Color Test Chart.tif");
    QCOMPARE(dialogs.suggestions, QStringList{m_images + "/Color Test Chart"});
    QCOMPARE(fixture.savedWorkflows, QStringList{m_sessions + "_COLOR_Color Test Chart.tppwxf"});
    // The Measurement step set by init() puts " 1" before the suffix. With 3 pages, "Color Test
    // Chart 1.tif" then becomes "Color Test Chart 1_1_3.tif" up to "_3_3.tif".
    QCOMPARE(fixture.savedImages, QStringList{chosenFolder + "/Color Test Chart 1.tif"});
    QCOMPARE(fixture.formats, QList<int>{0});
    QCOMPARE(fixture.session.pageImagePaths(fixture.savedImages.first()),
             (QStringList{chosenFolder + "/Color Test Chart 1_1_3.tif",
                          chosenFolder + "/Color Test Chart 1_2_3.tif",
                          chosenFolder + "/Color Test Chart 1_3_3.tif"}));
    QCOMPARE(PalvixSettings::instance()->saveImagePath(), chosenFolder);
}

void TestSessions::existingPagesAskBeforeOverwriting()
{
    SessionFixture fixture;
    const QString chosen = m_home.path() + "/again/Color Test Chart.tif";
    // One existing page out of three is enough to raise the question, and its text names the base
    // path instead of the page found.
    QVERIFY(writeTestFile(m_home.path() + "/again/Color Test Chart 1_2_3.tif"));
    ScriptedDialogs dialogs;
    os::RecordingMessageBoxAnswerer answers;
    answers.planAnswer(QMessageBox::No);
    QCOMPARE(fixture.session.saveSession(nullptr, chosen, "_COLOR_", false), QString());
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().text,
             QString("%1 already exists; over-write?").arg(m_home.path() + "/again/Color Test Chart 1.tif"));
    // After No the session asks for another file, offering the stored image folder with the name
    // from the given path. No file is planned, so that dialog is cancelled and the save returns an
    // empty string.
    QCOMPARE(dialogs.suggestions, QStringList{m_images + "/Color Test Chart.tif"});
    QVERIFY(fixture.savedWorkflows.isEmpty());

    // The page is still on disk, so the same question comes again; this time the save goes
    // through.
    answers.planAnswer(QMessageBox::Yes);
    QCOMPARE(fixture.session.saveSession(nullptr, chosen, "_COLOR_", false), chosen);
    QCOMPARE(fixture.savedWorkflows.size(), 1);
}

void TestSessions::cancellingSavesNothing()
{
    SessionFixture fixture;
    ScriptedDialogs dialogs;
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    QCOMPARE(fixture.session.saveSession(nullptr, QString(), LoadSaveSession::sessionNamePrefix(), false),
             QString());
    // The default name for this workflow type begins with a space, and the suggestion keeps it.
    QCOMPARE(dialogs.suggestions, QStringList{m_images + "/ Test Chart"});
    QVERIFY(fixture.savedWorkflows.isEmpty());
    QVERIFY(fixture.savedImages.isEmpty());
}

void TestSessions::imageFormatFollowsTheSuffix_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("images");
    QTest::newRow("pdf") << "Proof.pdf" << 1 << "Proof 1.pdf";
    QTest::newRow("eps") << "Proof.eps" << 2 << "Proof 1.eps";
    // The suffix stays in the file name even though the format falls back to 0.
    QTest::newRow("unknown suffix writes TIFF") << "Proof.png" << 0 << "Proof 1.png";
    // The number goes in before the last dot, so "Proof 1.2.tif" gives "Proof 1.2 1.tif".
    QTest::newRow("dots stay before the number") << "Proof 1.2.tif" << 0 << "Proof 1.2 1.tif";
}

void TestSessions::imageFormatFollowsTheSuffix()
{
    QFETCH(QString, file);
    QFETCH(int, format);
    QFETCH(QString, images);
    SessionFixture fixture;
    fixture.pages = 1;
    // A full path skips the file dialog, which is why no ScriptedDialogs is needed here.
    const QString chosen = m_home.path() + "/formats/" + file;
    QCOMPARE(fixture.session.saveSession(nullptr, chosen, "_COLOR_", false), chosen);
    QCOMPARE(fixture.formats, QList<int>{format});
    QCOMPARE(fixture.savedImages, QStringList{m_home.path() + "/formats/" + images});
}

void TestSessions::chartNumberBySecondChartStep()
{
    WorkflowModel::setWorkflowStep(eWorkflowStep::SecondChartPrint);
    QCOMPARE(LoadSaveSession::chartImagePath("/x/My Chart.tif"), QString("/x/My Chart 2.tif"));
    WorkflowModel::setWorkflowStep(eWorkflowStep::TestChart);
    QCOMPARE(LoadSaveSession::chartImagePath("/x/My Chart.tif"), QString("/x/My Chart.tif"));
    // The Measurement step adds " 1" for the type that init() sets, but leaves the name alone for
    // this one: type and step decide together.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileOptimization, ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(eWorkflowStep::Measurement);
    QCOMPARE(LoadSaveSession::chartImagePath("/x/My Chart.tif"), QString("/x/My Chart.tif"));
    QCOMPARE(LoadSaveSession::defaultSessionName(), QString("Optimized Test Chart"));
}

void TestSessions::unwrittenImagesAreReported()
{
    SessionFixture fixture;
    fixture.pages = 0;
    os::RecordingMessageBoxAnswerer answers;
    const QString chosen = m_home.path() + "/empty/Empty.tif";
    // A session without its pages is not the active one.
    QCOMPARE(fixture.session.saveSession(nullptr, chosen, "_COLOR_", false), QString());
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests().first().caption, QString("Error"));
    QCOMPARE(answers.requests().first().text,
             QString("Unable to save images to %1.").arg(m_home.path() + "/empty/Empty 1.tif"));
    // A failed save must not change the stored image folder, unlike a successful one.
    QCOMPARE(PalvixSettings::instance()->saveImagePath(), m_images);
}

// The workflow's "saved" notice answers the workflow file, so the pages must already be on disk then; a
// workflow file that cannot be written takes its pages with it.
void TestSessions::pagesAreWrittenBeforeTheWorkflowFile_data()
{
    QTest::addColumn<bool>("workflowWritable");
    QTest::newRow("saved") << true;
    QTest::newRow("workflow file refused") << false;
}

void TestSessions::pagesAreWrittenBeforeTheWorkflowFile()
{
    QFETCH(bool, workflowWritable);
    SessionFixture fixture;
    fixture.workflowWritable = workflowWritable;
    fixture.writePageFiles = true;
    // The saved session's pages are the chart to be printed elsewhere: the print watch hears of them.
    QStringList heard;
    os::PrintWatch::setListener([&heard](const os::PrintWatch::Output& saved) { heard << saved.pageFiles; });
    const QString chosen = m_home.path() + "/order/Order.tif";
    const QString result = fixture.session.saveSession(nullptr, chosen, "_COLOR_", false);
    // The listener refers to the local list, so it is removed before any check can leave the
    // function early.
    os::PrintWatch::setListener({});
    // 1 means the image save came first. 0 would mean the workflow file came first, and -1 that it
    // was never asked for.
    QCOMPARE(fixture.imagesAtWorkflowSave, 1);
    QCOMPARE(result, workflowWritable ? chosen : QString());
    const QStringList pages = fixture.session.pageImagePaths(m_home.path() + "/order/Order 1.tif");
    QCOMPARE(pages.size(), 3);
    for (const QString& page : pages)
        QCOMPARE(QFileInfo::exists(page), workflowWritable);
    QCOMPARE(heard, workflowWritable ? pages : QStringList());
    // Both rows use the same path; pages left here would raise the overwrite question in the next
    // row.
    QDir(m_home.path() + "/order").removeRecursively();
}

// Without a desktop the remembered image folder is a bare name; nothing is made in the current folder.
void TestSessions::bareImageFolderNameFallsBackToTheSessionsFolder()
{
    PalvixSettings::instance()->setSaveImagePath(QStringLiteral("Tintorra TIFFs"));
    SessionFixture fixture;
    ScriptedDialogs dialogs;
    dialogs.plannedFiles = QStringList{QString()};
    QCOMPARE(fixture.session.saveSession(nullptr, QString(), "_COLOR_", false), QString());
    QCOMPARE(dialogs.suggestions.size(), 1);
    // The bare name is not used as a folder, so the suggestion has to start in the sessions
    // folder.
    QVERIFY2(dialogs.suggestions.first().startsWith(m_sessions), qPrintable(dialogs.suggestions.first()));
    QVERIFY(!QDir(QStringLiteral("Tintorra TIFFs")).exists());
}

void TestSessions::loadListsByPrefixAndAnswersTheWrittenImages()
{
    SessionFixture fixture;
    const QString chosen = m_home.path() + "/written/Color Test Chart.tif";
    QCOMPARE(fixture.session.saveSession(nullptr, chosen, "_COLOR_", false), chosen);
    QVERIFY(writeTestFile(m_sessions + "_BW_Proof 1.2.tppwxf"));
    QVERIFY(LoadSaveSession::hasSessions("_BW_"));
    // An empty prefix matches both sessions, the saved one and the one written by hand.
    QCOMPARE(LoadSaveSession::listSessions("").size(), 2);

    QStringList loaded;
    connect(&fixture.session, &LoadSaveSession::sgLoadWorkFlow,
            [&loaded](const QString& p) { loaded.append(p); });
    ScriptedDialogs dialogs;
    QCOMPARE(fixture.session.loadSession(nullptr, "_COLOR_"),
             m_home.path() + "/written/Color Test Chart 1.tif");
    QCOMPARE(dialogs.shownSessions, QStringList{"Color Test Chart"});
    QCOMPARE(loaded, QStringList{m_sessions + "_COLOR_Color Test Chart.tppwxf"});

    // "_BW_Proof 1.2.tppwxf" is cut at its first dot and listed as "Proof 1". The image path
    // answered is that name in the stored image folder.
    dialogs.shownSessions.clear();
    QCOMPARE(fixture.session.loadSession(nullptr, "_BW_"),
             PalvixSettings::instance()->saveImagePath() + "/Proof 1.tif");
    QCOMPARE(dialogs.shownSessions, QStringList{"Proof 1"});
}

void TestSessions::deletingTheOnlySessionDisablesTheButtons()
{
    QVERIFY(writeTestFile(m_sessions + "_BW_Only.tppwxf"));
    QVERIFY(!LoadSaveSession::hasSessions("_COLOR_"));
    ListSelectionDialog dialog;
    dialog.setOptions(ListSelectionDialog::OfferDelete);
    dialog.setup(LoadSaveSession::listSessions("_BW_"), "_BW_");
    QVERIFY(dialog.okButton()->isEnabled());
    // Nothing was selected by hand, so setup() itself must have chosen the first row, and its text
    // comes without the prefix.
    QCOMPARE(dialog.selectedText(), QString("Only"));
    // One click has to remove both the row and the file behind it; with no row left, neither
    // button has anything to act on.
    QTest::mouseClick(dialog.deleteButton(), Qt::LeftButton);
    QCOMPARE(dialog.list()->count(), 0);
    QVERIFY(!dialog.okButton()->isEnabled());
    QVERIFY(!dialog.deleteButton()->isEnabled());
    QVERIFY(!QFileInfo::exists(m_sessions + "_BW_Only.tppwxf"));
}

// The rows pin down the cutting: the folder goes, then one leading prefix, then everything from
// the first dot. "/a/_COLOR_Proof 1.2.tif" becomes "Proof 1".
void TestSessions::displayNames_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none stays") << "none"
                                << "none";
    QTest::newRow("optimization prefix") << "/a/_OPT_Chart.tif"
                                         << "Chart";
    QTest::newRow("only the first prefix") << "_BW__COLOR_x"
                                           << "_COLOR_x";
    QTest::newRow("up to the first dot") << "/a/_COLOR_Proof 1.2.tif"
                                         << "Proof 1";
}

void TestSessions::displayNames()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(LoadSaveSession::sessionDisplayName(text), shown);
}

QTEST_MAIN(TestSessions)
#include "tst_sessions.moc"
