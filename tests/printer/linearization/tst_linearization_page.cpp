// The linearization step's page: a measured linearization chart kept as a results file under the
// page's name and loaded back into another model, the step marks and the iterative start that follow,
// the load and save buttons of other steps ignored, and files that are not results refused.
#include "MeasurementFixtures.h"

#include "assets/WorkspaceUtilities.h"
#include "colour/ReferenceProfiles.h"
#include "cxf/CalibrationQuestion.h"
#include "cxf/CxfWrapper.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/linearization/LinearizationView.h"
#include "printer/measurement/MeasurementModel.h"
#include "services/WorkflowSettings.h"
#include "support/KeepStandard.h"
#include "support/TemporaryHome.h"
#include "widgets/ModalAnswerer.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace MeasurementFixtures;

namespace {

// Records the file dialogs asked for and cancels them.
class FileDialogs : public ModalAnswerer
{
public:
    // Catching dialogs lasts as long as the object: it installs itself here and installs null when
    // destroyed, so a local must be declared before the calls whose dialogs it should record.
    FileDialogs() { install(this); }
    ~FileDialogs() override { install(nullptr); }
    // The callback that comes with the dialog is left uncalled, and the caller gets the same
    // result as from a user who cancels, so no file is chosen.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        captions << dialog->windowTitle();
        // Captions are taken from any dialog but paths from file dialogs alone, so the two lists
        // share indexes just while file dialogs are the ones asked for. The value(0) call adds an
        // empty string when nothing is selected, which keeps the places in step.
        if (auto* files = qobject_cast<QFileDialog*>(dialog))
            paths << files->selectedFiles().value(0);
        return QDialog::Rejected;
    }
    QStringList captions;
    QStringList paths;
};

// Turns the recorded calls into typed pairs, so one comparison covers their number, order and
// arguments. A single emission of Linearization with true becomes a list of one pair.
QList<QPair<eWorkflowStep, bool>> marks(const QSignalSpy& spy)
{
    QList<QPair<eWorkflowStep, bool>> list;
    for (const QList<QVariant>& call : spy)
        list.append({call.at(0).value<eWorkflowStep>(), call.at(1).toBool()});
    return list;
}

} // namespace

class TestLinearizationPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void otherStepsIgnoreLoadAndSave();
    void createdResultsLoadBack();
    void refusedFiles_data();
    void refusedFiles();

private:
    TemporaryHome m_home;
    // Requests pile up here for the whole run, so a test that looks at its own boxes must first
    // note how many there were.
    os::RecordingMessageBoxAnswerer m_boxes;
    KeepStandard m_question;
    CalibrationQuestion* m_previousQuestion = nullptr;
};

void TestLinearizationPage::initTestCase()
{
    KcCT::ReferenceProfiles::setFolder(QStringLiteral(TINTORRA_BIN_DIR "/Profiles"));
    // The setter hands back the question registered before, which is kept so that it can be put
    // back at the end.
    m_previousQuestion = CxfWrapper::setCalibrationQuestion(&m_question);
    QVERIFY(WorkFlow::switchTo(eWorkflowType::PrinterProfileLinearization));
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfileLinearization, ColorSpaceCMYK);
    // The folder depends on the colour space number, so the tests build their expected paths with
    // the same CMYK value. It is made before any page saves into it.
    QVERIFY(QDir().mkpath(WorkspaceUtilities::linearizationResultsPath(int(ColorSpaceCMYK))));
}

void TestLinearizationPage::cleanupTestCase()
{
    // Done before m_question is destroyed with the test object, so the wrapper is not left
    // pointing at a dead member.
    CxfWrapper::setCalibrationQuestion(m_previousQuestion);
}

void TestLinearizationPage::otherStepsIgnoreLoadAndSave()
{
    TestChartInfo chart;
    MeasurementModel model(nullptr, &chart);
    LinearizationView page(&model);
    page.show();
    FileDialogs dialogs;
    page.onImportButtonPressed(eWorkflowStep::Measurement);
    page.onSaveButtonPressed(eWorkflowStep::PatchSet);
    QVERIFY(dialogs.captions.isEmpty());
    // The same two calls on the same page now do open dialogs, which shows that the step argument
    // made the difference above.
    page.onImportButtonPressed(eWorkflowStep::Linearization);
    page.onSaveButtonPressed(eWorkflowStep::Linearization);
    QCOMPARE(dialogs.captions, (QStringList{QStringLiteral("Select Linearization Result"),
                                            QStringLiteral("Save linearization results")}));
    // Without a chart title the save proposes the default name in the results folder.
    QCOMPARE(QFileInfo(dialogs.paths.value(1)).absoluteFilePath(),
             QFileInfo(WorkspaceUtilities::linearizationResultsPath(int(ColorSpaceCMYK)) +
                       QStringLiteral("My linearization.rxf"))
                 .absoluteFilePath());
}

void TestLinearizationPage::createdResultsLoadBack()
{
    TestChartInfo chart;
    fillChart(chart, 20, 4, 5, 11);
    // The readings are under condition 2 alone and in standard 1, the same number that the chart's
    // calibration gets next.
    measureAll(chart, {2}, 1);
    chart.setMeasurementCalibration(1, 6);
    MeasurementModel model(nullptr, &chart);
    LinearizationView page(&model);
    page.show();
    auto* create = page.findChild<QPushButton*>(QStringLiteral("_btnCreate"));
    auto* name = page.findChild<QLineEdit*>(QStringLiteral("_linearizationNameLineEdit"));
    auto* success = page.findChild<QLabel*>(QStringLiteral("_linearizationSuccessLabel"));
    // A renamed widget would give a null pointer here; the check leaves the test before any of the
    // three is used.
    QVERIFY(create && name && success);
    QVERIFY(create->isEnabled());
    // A label counts as visible only when its window is shown too, so without show() above the
    // later check for true could not pass.
    QVERIFY(!success->isVisible());
    name->setText(QStringLiteral("Matte ramp"));
    // The spies are attached just before the click, so signals sent while the page was being built
    // are not counted.
    QSignalSpy steps(&page, &LinearizationView::sgWorkflowStepSetGreen);
    QSignalSpy iterative(&page, &LinearizationView::sgEnableIterativeWorkflow);
    create->click();
    const QString file =
        WorkspaceUtilities::linearizationResultsPath(int(ColorSpaceCMYK)) + QStringLiteral("Matte ramp.rxf");
    QVERIFY(QFile::exists(file));
    QCOMPARE(marks(steps), (QList<QPair<eWorkflowStep, bool>>{{eWorkflowStep::Linearization, true}}));
    QCOMPARE(iterative.size(), 1);
    QVERIFY(success->isVisible());

    // The second page has a chart and model of its own, both empty, so the 20 patches and the name
    // found later can only come from the file.
    TestChartInfo empty;
    MeasurementModel reader(nullptr, &empty);
    LinearizationView second(&reader);
    second.show();
    QVERIFY(!second.findChild<QPushButton*>(QStringLiteral("_btnCreate"))->isEnabled());
    QSignalSpy loadedSteps(&second, &LinearizationView::sgWorkflowStepSetGreen);
    QSignalSpy start(&second, &LinearizationView::sgStartIterativeProfileWithProfileName);
    second.onLinearizationMeasurementDropped(file);
    // Loading marks two steps in this order, while creating the results above marked the
    // linearization step alone.
    QCOMPARE(marks(loadedSteps), (QList<QPair<eWorkflowStep, bool>>{{eWorkflowStep::Linearization, true},
                                                                    {eWorkflowStep::Measurement, true}}));
    QCOMPARE(empty.currentPatches().size(), 20);
    auto* loadedName = second.findChild<QLineEdit*>(QStringLiteral("_linearizationNameLineEdit"));
    QCOMPARE(loadedName->text(), QStringLiteral("Matte ramp"));
    // Shown from its start, as a long name must be.
    QCOMPARE(loadedName->cursorPosition(), 0);
    // The iterative start must carry the path of the file loaded last, not the name shown, along
    // with the workflow to go on with.
    second.onIterativeLinearizationClicked();
    QCOMPARE(start.size(), 1);
    QCOMPARE(start.first().at(0).toString(), file);
    QCOMPARE(start.first().at(1).value<eWorkflowType>(), eWorkflowType::PrinterProfilePro);
}

void TestLinearizationPage::refusedFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("box");
    // Empty content stands for a file that is never written. The box texts are beginnings, so
    // whatever follows them may vary.
    QTest::newRow("missing") << "missing.rxf" << QByteArray() << "Unable to load linearization Results";
    QTest::newRow("another kind") << "chart.cxf" << QByteArray("<cc:CxF/>") << "Invalid measurement file: ";
    // The measurement-file reader names the fault itself.
    QTest::newRow("broken results") << "broken.RXF" << QByteArray("not CxF")
                                    << "Error reading CxF version information";
}

void TestLinearizationPage::refusedFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, box);
    const QString path = m_home.filePath(name);
    if (!content.isEmpty()) {
        // The file object lives in this block only, so its destructor flushes and closes it before
        // the page reads the path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    TestChartInfo chart;
    MeasurementModel model(nullptr, &chart);
    LinearizationView page(&model);
    QSignalSpy steps(&page, &LinearizationView::sgWorkflowStepSetGreen);
    const int before = m_boxes.requests().size();
    page.onLinearizationMeasurementDropped(path);
    QVERIFY(steps.isEmpty());
    const QList<os::MessageBoxRequest> asked = m_boxes.requests().mid(before);
    // Must come before last(), which may not be called on an empty list.
    QVERIFY(!asked.isEmpty());
    // A refusal may ask more than one box, and the last is the one compared. The actual text is
    // printed when the check fails.
    QVERIFY2(asked.last().text.startsWith(box), qPrintable(asked.last().text));
}

QTEST_MAIN(TestLinearizationPage)
#include "tst_linearization_page.moc"
