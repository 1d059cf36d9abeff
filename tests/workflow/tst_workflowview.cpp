/*
 * Drives a shown WorkflowView through its calls, clicks, drops and signals, and checks steps,
 * navigation, questions, wheels, drop mask and overlays. For each data row, init builds a new view
 * and plays the main window's part: it answers each announced press by rebuilding the step list
 * and selecting the step, so that moves really take effect. Most tests then call enterKind and act
 * on the view. What the view would ask of its pages comes from hooks on the shared
 * WorkflowEnvironment, which the tests fill with lambdas and which have to be emptied again. A
 * RecordingMessageBoxAnswerer in a test supplies planned replies and records what was asked.
 */
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/PalvixSettings.h"
#include "widgets/ProductImages.h"
#include "widgets/WidgetMask.h"
#include "workflow/DemoWorkflowButton.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowProfilePage.h"
#include "workflow/WorkflowView.h"

#include <QMimeData>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QtTest>

namespace {

// Keeps the order of the list, so a comparison with the result checks the order of the steps as
// well as their presence.
QStringList names(const QList<WorkflowButton*>& buttons)
{
    QStringList result;
    for (const WorkflowButton* button : buttons)
        result << button->objectName();
    return result;
}

// What the boxes asked: icon, caption and text.
QStringList asked(const os::RecordingMessageBoxAnswerer& answerer)
{
    QStringList result;
    // The two texts go into one arg call, which fills both places in a single pass; a percent sign
    // inside the caption can then not be taken for a placeholder. A result reads like
    // "1|Workflow|Workflow has been saved.".
    for (const os::MessageBoxRequest& request : answerer.requests())
        result << QString("%1|%2|%3").arg(int(request.icon)).arg(request.caption, request.text);
    return result;
}

// Stands in for the shell's drag-and-drop introduction.
class FakeDragIntro : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Counts calls rather than noting that one happened, so that a second offer of the
    // introduction shows up as 2.
    int fadeIns = 0;
    // Shows the widget at once instead of animating, so a test can read isVisible right after the
    // call.
    void fadeIn()
    {
        ++fadeIns;
        show();
        emit sgDragIntroWidgetUpdate(true);
    }
    void fadeOut()
    {
        hide();
        emit sgDragIntroWidgetUpdate(false);
    }
signals:
    void sgDragIntroWidgetUpdate(bool isShowing);
};

// Plays the profile page for the bar's questions on leaving. The defaults, complete but not saved,
// describe the page whose loss an easy kind asks about.
class FakeProfilePage : public WorkflowProfilePage
{
public:
    bool complete = true;
    bool saved = false;
    int creations = 0;
    bool isDataComplete() const override { return complete; }
    bool isProfileSaved() const override { return saved; }
    // Just counts. It leaves saved as it is, so a test sees how often creation was requested and
    // nothing else changes.
    void createAndSaveProfile() override { ++creations; }
};

} // namespace

// Qt Test calls init and cleanup around each data row, so no view, recorded press or home count
// carries over from one row to the next.
class TestWorkflowView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void kindShowsItsSteps_data();
    void kindShowsItsSteps();
    void navigation_data();
    void navigation();
    void leavingUnsavedProfile_data();
    void leavingUnsavedProfile();
    void nextWaitsForWhatThePageNeeds();
    void stepBarFollowsNextsRules_data();
    void stepBarFollowsNextsRules();
    void readingsAskedOnLaterSteps();
    void leaveQuestionAnswersWhatThePageHoldsNow();
    void blockedPresses_data();
    void blockedPresses();
    void completionMarks_data();
    void completionMarks();
    void updateWheels_data();
    void updateWheels();
    void buttonAnimationsReachTheBar_data();
    void buttonAnimationsReachTheBar();
    void dropMask_data();
    void dropMask();
    void releasedAssetForgetsDropTarget();
    void defineChartDropLeavesTheBar();
    void workflowFileMessages_data();
    void workflowFileMessages();
    void exclusiveGroup();
    void easyModeIndicator_data();
    void easyModeIndicator();
    void dragIntroduction_data();
    void dragIntroduction();
    void selectorButtonStaysOneLine_data();
    void selectorButtonStaysOneLine();
    void linkWordsAnswerAsTheArrow_data();
    void linkWordsAnswerAsTheArrow();

private:
    // Enters a kind the way the main window does, and follows every press to
    // its page as the main window would.
    void enterKind(int kind, TestChartColorSpace colorSpace = ColorSpaceCMYK);

    // Owned by the test: created in init and deleted in cleanup.
    WorkflowView* m_view = nullptr;
    // The step numbers the bar announced, in order. Entering a kind adds nothing here; moves and
    // clicks do.
    QList<int> m_pressed;
    int m_home = 0;
    // Handed to the view by address through the environment hook. As a member it outlives each
    // view.
    FakeProfilePage m_profilePage;
    QTemporaryDir m_userFolder;
};

// The main log is written below the user's data folder.
void TestWorkflowView::initTestCase()
{
    // Set before the first view exists, so that the standard folders, which Qt derives from these
    // variables on Linux, resolve to the temporary folder and a run leaves the real home
    // untouched.
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, m_userFolder.path().toLocal8Bit());
    ProductImages::registerResources();
}

void TestWorkflowView::init()
{
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // A test that fails while easy mode is on returns before it can switch it off, so each row
    // starts by resetting it.
    environment.easyMode = false;
    // The hook's flag is ignored: whichever page is asked for, the same fake answers.
    environment.profilePage = [this](bool) { return &m_profilePage; };
    // Assigning a new object restores the defaults in place. The address stays the same, so the
    // hook above remains valid; this needs WorkflowProfilePage to stay assignable.
    m_profilePage = FakeProfilePage();
    m_pressed.clear();
    m_home = 0;
    m_view = new WorkflowView;
    // Wide enough to lay the steps out side by side. Several tests read button positions and
    // visibility, which are settled once the window has been shown.
    m_view->resize(1600, 200);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    connect(m_view, &WorkflowView::sgWorkflowButtonPressed, this, [this](eWorkflowStep step) {
        // Recorded first, then rebuilt, then selected. Rebuilding can clear check marks, so
        // selecting before it could leave the new step unchecked.
        m_pressed << toInt(step);
        m_view->rebuildStepList();
        m_view->selectStep(step);
    });
    // Going home is merely counted and the view stays where it is, so a test can go on pressing
    // afterwards.
    connect(m_view, &WorkflowView::sgHomeButtonClicked, this, [this] { ++m_home; });
}

void TestWorkflowView::cleanup()
{
    delete m_view;
    // The hooks hold lambdas that capture a test's local variables by reference. Qt Test runs
    // cleanup even after a failed comparison has left the test early, so no later row can call
    // into variables that are gone.
    WorkflowEnvironment::instance().profilePage = nullptr;
    WorkflowEnvironment::instance().forwardRefusal = nullptr;
    WorkflowEnvironment::instance().leaveQuestion = nullptr;
    WorkflowEnvironment::instance().stepAnswer = nullptr;
    WorkflowEnvironment::instance().holdReading = nullptr;
}

// The model is changed before the view is told, so whatever the view reads from the model while it
// changes over already belongs to the new kind.
void TestWorkflowView::enterKind(int kind, TestChartColorSpace colorSpace)
{
    WorkflowModel::setWorkflowType(toWorkflowType(kind), colorSpace);
    m_view->onWorkFlowTypeChanged(toWorkflowType(kind), colorSpace);
}

// Each row gives the visible steps from left to right by object name, and the title above them.
// Kinds may share buttons and still differ in the title, as display and projector do.
void TestWorkflowView::kindShowsItsSteps_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("title");
    QTest::newRow("printer pro") << 6 << QStringList{"_patchSetButton",        "_testChartButton",
                                                     "_measurementButton",     "_lightingButton",
                                                     "_profileSettingsButton", "_iccProfileButton"}
                                 << "Printer Profiling Workflow";
    QTest::newRow("printer easy") << 5
                                  << QStringList{"_easyModePrinterSelectButton", "_measurementButton",
                                                 "_lightingButton", "_iccProfileButton"}
                                  << "Printer Profiling Workflow";
    // This kind measures with the second chart's button and has no ordinary measurement step,
    // unlike the other printer rows.
    QTest::newRow("optimisation") << 7
                                  << QStringList{"_patchSetButton", "_testChartButton",
                                                 "_secondChartMeasureButton", "_iccProfileButton"}
                                  << "Printer Profile Optimization Workflow";
    QTest::newRow("OBC") << 8 << QStringList{"_patchSetButton",  "_testChartButton", "_measurementButton",
                                             "_obcButton",       "_lightingButton",  "_profileSettingsButton",
                                             "_iccProfileButton"}
                         << "Printer Profiling Workflow - Optical Brightener Correction (OBC)";
    QTest::newRow("linearization") << 9
                                   << QStringList{"_patchSetButton", "_testChartButton", "_measurementButton",
                                                  "_linearizationButton"}
                                   << "Printer Linearization Workflow";
    QTest::newRow("print QA in page order")
        << 13
        << QStringList{"_patchSetButton", "_testChartButton", "_measurementButton",
                       "_printerQAReferenceButton", "_qaReportButton"}
        << "Printer QA Workflow";
    QTest::newRow("dial printer profile")
        << 25
        << QStringList{"_easyModePrinterSelectButton", "_measurementButton", "_secondChartPrintButton",
                       "_secondChartMeasureButton", "_iccProfileButton"}
        << "Printer Profiling Workflow";
    QTest::newRow("display") << 1
                             << QStringList{"_displayProfileOptionsButton", "_displayProfileSettingsButton",
                                            "_displayPatchSetButton", "_displayPatchesMeasurementButton",
                                            "_iccDisplayProfileButton"}
                             << "Display Profiling Workflow";
    QTest::newRow("easy projector") << 4
                                    << QStringList{"_displayProfileOptionsButton",
                                                   "_displayPatchesMeasurementButton",
                                                   "_iccDisplayProfileButton"}
                                    << "Projector Profiling Workflow";
    QTest::newRow("display QA") << 10
                                << QStringList{"_displayQAReferenceButton",
                                               "_displayPatchesMeasurementButton", "_displayQAReportButton",
                                               "_displayQATrendsButton"}
                                << "Display QA Workflow";
    QTest::newRow("uniformity") << 11
                                << QStringList{"_displayUniformitySelectButton",
                                               "_displayUniformityMeasurementButton",
                                               "_displayUniformityResultsButton"}
                                << "Display Uniformity Workflow";
    QTest::newRow("data analysis") << 15
                                   << QStringList{"_dataSetAButton", "_dataSetBButton", "_comparisonButton"}
                                   << "Data Analysis Workflow";
    QTest::newRow("measure chart") << 18 << QStringList{"_btnDefineChart", "_btnDefineMeasurement"}
                                   << "Measure Chart Workflow";
    QTest::newRow("device link") << 20
                                 << QStringList{"_btnSourceProfile", "_btnDestinationProfile",
                                                "_btnLinkProfileSettings", "_btnICCLinkProfile"}
                                 << "Device Link Profiling Workflow";
    QTest::newRow("proof") << 14 << QStringList{"_referixProofButton"} << "Referix Proof Workflow";
    QTest::newRow("scanner") << 16
                             << QStringList{"_scannerLoadTargetButton", "_scannerReferenceButton",
                                            "_iccScannerProfileButton"}
                             << "Scanner Profiling Workflow";
    // This object name has no leading underscore. Names are compared letter by letter, so the row
    // has to spell it that way.
    QTest::newRow("load calibration")
        << 30 << QStringList{"loadCalibrationButton"} << "Load Calibration Workflow";
}

void TestWorkflowView::kindShowsItsSteps()
{
    QFETCH(int, kind);
    QFETCH(QStringList, steps);
    QFETCH(QString, title);
    // Entering printer pro first means the bar changes over from a filled state; steps or a title
    // left behind by the earlier kind would then show.
    enterKind(6);
    enterKind(kind);
    QCOMPARE(names(m_view->stepList()), steps);
    QCOMPARE(m_view->_titleLabel->text(), title);
    // Kinds without a first step (scanner, calibration loading) check nothing.
    const bool firstChecked = kind != 16 && kind != 30;
    // Taking the first entry is valid here because the comparison above has already matched the
    // list with a row that names at least one step.
    QCOMPARE(m_view->stepList().first()->isChecked(), firstChecked);
}

// In the moves, n is Next and p is Previous. The pressed column holds the announced steps; the
// starting step is missing from it because entering a kind announces nothing.
void TestWorkflowView::navigation_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<int>("home");
    // Printer pro has six steps and starts on 6, the patch set. Five moves therefore announce the
    // other five and end on 14.
    QTest::newRow("forward through printer pro") << 6 << "nnnnn" << QList<int>{7, 8, 12, 13, 14} << 0;
    QTest::newRow("next on last step goes home") << 6 << "nnnnnn" << QList<int>{7, 8, 12, 13, 14} << 1;
    QTest::newRow("back on first step goes home") << 6 << "p" << QList<int>{} << 1;
    QTest::newRow("forward and back") << 6 << "nnp" << QList<int>{7, 8, 7} << 0;
    // Settings and patch set are announced with the numbers 17 and 18 that display profiling uses,
    // while the measurement carries the projector's own 24.
    QTest::newRow("projector measurement carries its step") << 2 << "nnn" << QList<int>{17, 18, 24} << 0;
    QTest::newRow("display QA measurement") << 10 << "n" << QList<int>{27} << 0;
    // With a single step there is nothing on either side, so Next and Previous each go home, which
    // makes 2.
    QTest::newRow("single-step kind goes home both ways") << 14 << "np" << QList<int>{} << 2;
}

void TestWorkflowView::navigation()
{
    QFETCH(int, kind);
    QFETCH(QString, moves);
    QFETCH(QList<int>, pressed);
    QFETCH(int, home);
    enterKind(kind);
    for (QChar move : moves) {
        // Any letter other than n counts as a step back.
        if (move == 'n')
            m_view->nextStep();
        else
            m_view->previousStep();
    }
    QCOMPARE(m_pressed, pressed);
    QCOMPARE(m_home, home);
    // Forward is possible exactly while a step lies to the right. After six Nexts in printer pro
    // the index is still 5 of 6 steps, and 5 + 1 < 6 is false.
    QCOMPARE(m_view->canGoForward(), m_view->currentStepIndex() + 1 < m_view->stepCount());
}

// The question comes up when an easy kind is left with a profile that could be made but was not
// saved. The rows then take away one condition at a time: unsaved, complete, easy kind.
void TestWorkflowView::leavingUnsavedProfile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("home");
    QTest::addColumn<int>("creations");
    // Yes means make the profile now, so the bar requests it and does not go home; No goes home
    // and requests nothing.
    QTest::newRow("yes stays and creates") << 5 << true << false << int(QMessageBox::Yes) << 1 << 0 << 1;
    QTest::newRow("no leaves") << 5 << true << false << int(QMessageBox::No) << 1 << 1 << 0;
    QTest::newRow("saved profile leaves silently")
        << 5 << true << true << int(QMessageBox::Yes) << 0 << 1 << 0;
    QTest::newRow("incomplete data leaves silently")
        << 3 << false << false << int(QMessageBox::Yes) << 0 << 1 << 0;
    QTest::newRow("pro kind never asks") << 6 << true << false << int(QMessageBox::Yes) << 0 << 1 << 0;
}

void TestWorkflowView::leavingUnsavedProfile()
{
    QFETCH(int, kind);
    QFETCH(bool, complete);
    QFETCH(bool, saved);
    QFETCH(int, reply);
    QFETCH(int, questions);
    QFETCH(int, home);
    QFETCH(int, creations);
    os::RecordingMessageBoxAnswerer answerer;
    // Planned ahead because the box is answered while nextStep is still running. Rows that expect
    // no question leave the reply unused.
    answerer.planAnswer(QMessageBox::StandardButton(reply));
    m_profilePage.complete = complete;
    m_profilePage.saved = saved;
    enterKind(kind);
    // Walks to the last step. Kind 5 has four steps, so three moves end on index 3.
    for (int i = 1; i < m_view->stepCount(); ++i)
        m_view->nextStep();
    const int index = m_view->currentStepIndex();

    // Next on the last step is the attempt to leave.
    m_view->nextStep();

    QCOMPARE(answerer.requests().size(), questions);
    QCOMPARE(m_home, home);
    QCOMPARE(m_profilePage.creations, creations);
    // Holds for both outcomes: staying does not move the bar, and going home is just a signal that
    // init counts.
    QCOMPARE(m_view->currentStepIndex(), index);
}

// While the page says why it cannot be left yet, Next says so and stays; then it leads on.
void TestWorkflowView::nextWaitsForWhatThePageNeeds()
{
    // The hook captures this by reference, so clearing the text later lifts the refusal without
    // setting a new hook. An empty text means that nothing holds the page back.
    QString refusal = QStringLiteral("Print the chart first.");
    WorkflowEnvironment::instance().forwardRefusal = [&refusal] { return refusal; };
    os::RecordingMessageBoxAnswerer answerer;
    enterKind(6);
    const int index = m_view->currentStepIndex();
    const int presses = m_pressed.size();
    m_view->nextStep();
    QCOMPARE(m_view->currentStepIndex(), index);
    QCOMPARE(m_pressed.size(), presses);
    // Compared before the first request is read, because first() on an empty list is not allowed.
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().text, refusal);
    refusal.clear();
    m_view->nextStep();
    QCOMPARE(m_view->currentStepIndex(), index + 1);
    // Still one box in total, so the move that succeeded said nothing.
    QCOMPARE(answerer.requests().size(), 1);
}

// The moves set the starting page in kind 8: two lead to the measurement, one to the test chart
// before it. The second column names who refuses: the shown page, the measuring step on the way,
// or nobody.
void TestWorkflowView::stepBarFollowsNextsRules_data()
{
    QTest::addColumn<int>("nexts");
    QTest::addColumn<QString>("refusingStep");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("pressed");
    QTest::newRow("a later step from the page that holds Next back") << 2 << "shown"
                                                                     << "_obcButton" << QList<int>{};
    // From the test chart at index 1 to the profile at index 6, the press jumps over the
    // measurement at index 2, whose refusal counts although its page is not shown.
    QTest::newRow("over the measuring step, whose chart is unread") << 1 << "measuring"
                                                                    << "_iccProfileButton" << QList<int>{};
    // The page refuses here too, but that refusal concerns going forward, so the way back to step
    // 6 stays open.
    QTest::newRow("an earlier step, which Previous reaches too") << 2 << "shown"
                                                                 << "_patchSetButton" << QList<int>{6};
    QTest::newRow("a later step once nothing holds Next back") << 2 << "none"
                                                               << "_obcButton" << QList<int>{11};
}

// A press on a later step of the bar goes there only where Next would: the shown page's refusal, or that
// of a measuring step on the way, is said and the bar stays where it was.
void TestWorkflowView::stepBarFollowsNextsRules()
{
    QFETCH(int, nexts);
    QFETCH(QString, refusingStep);
    QFETCH(QString, button);
    QFETCH(QList<int>, pressed);
    const QString refusal =
        QStringLiteral("Measure every patch of the test chart just printed before going on.");
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // Stays false while the test walks to its starting page; otherwise the refusal under test
    // would already stop the walk.
    bool refusing = false;
    // Answers for the page that is shown. The hook below answers for a step named by number, which
    // is how a page that is not shown gets its say.
    environment.forwardRefusal = [&] { return refusing && refusingStep == "shown" ? refusal : QString(); };
    environment.stepAnswer = [&](eWorkflowStep step, const char* method) {
        // The method arrives as a C string, so it is compared by content and not by address.
        const bool asked = step == eWorkflowStep::Measurement && qstrcmp(method, "forwardRefusal") == 0;
        return refusing && asked && refusingStep == "measuring" ? refusal : QString();
    };
    enterKind(8);
    for (int i = 0; i < nexts; ++i)
        m_view->nextStep();
    const int index = m_view->currentStepIndex();
    // Drops the presses made by the walk, so that what follows records the click alone.
    m_pressed.clear();
    refusing = true;
    os::RecordingMessageBoxAnswerer answerer;
    m_view->findChild<WorkflowButton*>(button)->click();
    QCOMPARE(m_pressed, pressed);
    // Where the press is let through, the bar has moved, and the checks below on staying put do
    // not apply.
    if (!pressed.isEmpty())
        return;
    QCOMPARE(answerer.requests().size(), refusingStep == "none" ? 0 : 1);
    QCOMPARE(answerer.requests().value(0).text, refusal);
    QCOMPARE(m_view->currentStepIndex(), index);
    // A click on a checkable button moves the check mark by itself. A refused press therefore has
    // to give the mark back to the current step, or the bar would show a page that is not open.
    QVERIFY(m_view->stepList().at(index)->isChecked());
    QVERIFY(!m_view->findChild<WorkflowButton*>(button)->isChecked());
}

// Home from a step after the measuring one asks what leaving loses of the chart printed there; the steps
// before it ask nothing of it.
void TestWorkflowView::readingsAskedOnLaterSteps()
{
    const QString question =
        QStringLiteral("The printed test chart has not been read yet.\nLeave this workflow?");
    // Records which steps were asked about leaving. Other methods get an empty answer and are not
    // recorded, so the walk along the bar leaves no trace here.
    QList<int> askedSteps;
    WorkflowEnvironment::instance().stepAnswer = [&](eWorkflowStep step, const char* method) {
        if (qstrcmp(method, "leaveQuestion") != 0)
            return QString();
        askedSteps << toInt(step);
        return step == eWorkflowStep::Measurement ? question : QString();
    };
    enterKind(8);
    os::RecordingMessageBoxAnswerer answerer;
    answerer.planAnswer(QMessageBox::No);
    // One move leads to the test chart, still before the measurement. Leaving is allowed without a
    // box, so the planned No stays in store for the second attempt.
    m_view->nextStep();
    QVERIFY(m_view->confirmLeaveWorkflow());
    QVERIFY(askedSteps.isEmpty());
    // Four more moves pass 8, 11 and 12 and end on 13, the profile settings.
    for (int i = 0; i < 4; ++i)
        m_view->nextStep();
    QCOMPARE(m_pressed.last(), 13);
    QVERIFY(!m_view->confirmLeaveWorkflow());
    // One entry: of the steps already passed, the measurement alone is asked, and it is asked
    // once.
    QCOMPARE(askedSteps, QList<int>{8});
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().text, question);
}

// The reading is held while the question is up; a question whose answer no longer fits what the page
// holds when it is answered is asked anew, and leaving follows the answer to what the page holds.
void TestWorkflowView::leaveQuestionAnswersWhatThePageHoldsNow()
{
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    QStringList losses{QStringLiteral("The printed test chart has not been read yet."),
                       QStringLiteral("The test chart is measured only in part.")};
    int calls = 0;
    // The first call gets the first loss and every later call the second: calls 0, 1 and 2 pick
    // entries 0, 1 and 1. To the view it looks as if the measurement went on while the box was
    // open.
    environment.leaveQuestion = [&] { return losses.value(qMin(calls++, 1) == 0 ? 0 : 1); };
    QList<bool> holds;
    environment.holdReading = [&holds](bool hold) { holds << hold; };
    enterKind(6);
    os::RecordingMessageBoxAnswerer answerer;
    // Yes answers a question that is out of date by then, so it must not count. The No that
    // follows answers the current one and decides.
    answerer.planAnswer(QMessageBox::Yes);
    answerer.planAnswer(QMessageBox::No);
    QVERIFY(!m_view->confirmLeaveWorkflow());
    QCOMPARE(answerer.requests().size(), 2);
    QCOMPARE(answerer.requests().at(1).text, losses.at(1));
    // One pair per box: held before it opens, let go once it is answered. A missing false would
    // leave the reading held.
    QCOMPARE(holds, (QList<bool>{true, false, true, false}));
}

void TestWorkflowView::blockedPresses_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("pressed");
    QTest::newRow("proof kind blocks presses") << 14 << "_referixProofButton" << QList<int>{};
    // This row and the next use the same kind. The block thus belongs to the kind, while the link
    // buttons are let through it.
    QTest::newRow("calibration management blocks") << 24 << "_manageProfilesButton" << QList<int>{};
    QTest::newRow("client-printer links ignore the block")
        << 24 << "_simpleLinkProfileSettingsButton" << QList<int>{47};
    // The display QA report announces 15, the step whose stored name is "QA Report", though the
    // button is a display one.
    QTest::newRow("QA report of display QA") << 10 << "_displayQAReportButton" << QList<int>{15};
    // Two buttons lead to the measurement page: this one announces 8 just as the ordinary
    // measurement button does.
    QTest::newRow("define measurement opens measurement") << 18 << "_btnDefineMeasurement" << QList<int>{8};
}

void TestWorkflowView::blockedPresses()
{
    QFETCH(int, kind);
    QFETCH(QString, button);
    QFETCH(QList<int>, pressed);
    enterKind(kind);
    // findChild searches by object name and also finds buttons the current kind hides; click()
    // works on those as long as they are enabled.
    m_view->findChild<WorkflowButton*>(button)->click();
    QCOMPARE(m_pressed, pressed);
}

// Several numbers may end at the same button, since projector steps mark the display buttons. An
// empty list means that the call must leave all marks alone.
void TestWorkflowView::completionMarks_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("measurement marks both")
        << 8 << QStringList{"_measurementButton", "_btnDefineMeasurement"};
    QTest::newRow("projector options") << 21 << QStringList{"_displayProfileOptionsButton"};
    QTest::newRow("projector QA measurement") << 35 << QStringList{"_displayPatchesMeasurementButton"};
    QTest::newRow("scanner profile") << 61 << QStringList{"_iccScannerProfileButton"};
    QTest::newRow("proof is below range") << 4 << QStringList{};
    QTest::newRow("lighting has no mark") << 12 << QStringList{};
    QTest::newRow("projector settings has no mark") << 22 << QStringList{};
    QTest::newRow("define chart above range") << 62 << QStringList{};
}

void TestWorkflowView::completionMarks()
{
    QFETCH(int, step);
    QFETCH(QStringList, marked);
    // Starts from a bar without marks, so any green button found later comes from the call under
    // test. No kind is entered: hidden buttons are marked too.
    for (WorkflowButton* button : m_view->findChildren<WorkflowButton*>())
        button->setIsGreen(false);
    m_view->onWorkflowStepSetGreen(toWorkflowStep(step), true);
    // Filled in the order in which the buttons hang below the view. The row with two names
    // therefore expects the measurement button before the one for defining it.
    QStringList green;
    for (WorkflowButton* button : m_view->findChildren<WorkflowButton*>()) {
        if (button->isGreen())
            green << button->objectName();
    }
    QCOMPARE(green, marked);
}

void TestWorkflowView::updateWheels_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("wheels");
    // Each entry is an object name and the duration of its wheel. Along the profiling steps the
    // durations rise by 160 up to 1600 for the step that was named, so the wheels stop one after
    // another. The two QA buttons run alongside with 1440 and 1600.
    QTest::newRow("ICC profile spins nine") << 14
                                            << QStringList{"_patchSetButton 640",
                                                           "_testChartButton 800",
                                                           "_measurementButton 960",
                                                           "_printerQAReferenceButton 1440",
                                                           "_obcButton 1120",
                                                           "_lightingButton 1280",
                                                           "_profileSettingsButton 1440",
                                                           "_iccProfileButton 1600",
                                                           "_qaReportButton 1600"};
    // With three buttons the gap is 320 instead of 160, and the named step again ends at 1600.
    QTest::newRow("measurement") << 8
                                 << QStringList{"_patchSetButton 960", "_testChartButton 1280",
                                                "_measurementButton 1600"};
    QTest::newRow("second chart") << 41
                                  << QStringList{"_testChartButton 1600", "_measurementButton 960",
                                                 "_secondChartPrintButton 1600"};
    QTest::newRow("projector profile")
        << 25
        << QStringList{"_displayProfileOptionsButton 960", "_displayProfileSettingsButton 1120",
                       "_displayPatchSetButton 1280", "_displayPatchesMeasurementButton 1440",
                       "_iccDisplayProfileButton 1600"};
    QTest::newRow("palette settings spins nothing") << 3 << QStringList{};
    QTest::newRow("define chart spins nothing") << 62 << QStringList{};
}

void TestWorkflowView::updateWheels()
{
    QFETCH(int, step);
    QFETCH(QStringList, wheels);
    m_view->onAnimateUpdate(toWorkflowStep(step));
    QStringList spinning;
    for (WorkflowButton* button : m_view->findChildren<WorkflowButton*>()) {
        if (button->isUpdateWheelRunning())
            spinning << QString("%1 %2").arg(button->objectName()).arg(button->updateWheelDuration());
    }
    // Both lists are sorted as plain text because the order in which the buttons are found is of
    // no interest here. The expected list is this test's own copy, so sorting it leaves the row
    // untouched.
    std::sort(spinning.begin(), spinning.end());
    std::sort(wheels.begin(), wheels.end());
    QCOMPARE(spinning, wheels);
}

void TestWorkflowView::buttonAnimationsReachTheBar_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("scanner profile") << "_iccScannerProfileButton" << true;
    QTest::newRow("printer profile") << "_iccProfileButton" << true;
    QTest::newRow("QA report") << "_qaReportButton" << false;
    QTest::newRow("display QA reference") << "_displayQAReferenceButton" << false;
}

// A button's own animation request turns the wheels of the step it names only where the bar listens.
void TestWorkflowView::buttonAnimationsReachTheBar()
{
    QFETCH(QString, button);
    QFETCH(bool, reaches);
    auto* sender = m_view->findChild<WorkflowButton*>(button);
    QVERIFY(sender);
    // Qt signals are public functions, so the test can emit one on the button's behalf. Step 14 is
    // one that turns wheels, as a row of updateWheels shows; if nothing turns, the bar did not
    // hear the request.
    emit sender->sgAnimateUpdate(toWorkflowStep(14));
    bool spinning = false;
    // Looks at all the buttons, because the wheels that turn belong to the named step and need not
    // include the sender.
    for (WorkflowButton* each : m_view->findChildren<WorkflowButton*>())
        spinning = spinning || each->isUpdateWheelRunning();
    QCOMPARE(spinning, reaches);
}

void TestWorkflowView::dropMask_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("asset");
    QTest::addColumn<QStringList>("holes");
    QTest::addColumn<QString>("target");
    QTest::newRow("patch set in printer pro")
        << 6 << 5 << QStringList{"_patchSetButton"} << "_patchSetButton";
    // An asset can fit several steps. Each visible one gets a hole, and the last of them becomes
    // the target for a drop beside the holes.
    QTest::newRow("measurement: last visible target")
        << 6 << 7 << QStringList{"_patchSetButton", "_testChartButton", "_measurementButton"}
        << "_measurementButton";
    // Printer pro does not show the OBC step, so the target falls back to the last step that is
    // visible, the measurement.
    QTest::newRow("OBC parameters: hidden OBC step gets no hole")
        << 6 << 10 << QStringList{"_patchSetButton", "_testChartButton", "_measurementButton"}
        << "_measurementButton";
    QTest::newRow("test chart in print QA")
        << 13 << 6 << QStringList{"_testChartButton"} << "_testChartButton";
    // Without a fitting step no mask is set at all, and there is no target. A number past the end
    // of the table has to behave the same way.
    QTest::newRow("asset without targets") << 6 << 4 << QStringList{} << "";
    QTest::newRow("asset kind above the table") << 6 << 18 << QStringList{} << "";
}

// A hole lets the mouse through to the button below; the rest of the bar
// takes the drop on the mask.
void TestWorkflowView::dropMask()
{
    QFETCH(int, kind);
    QFETCH(int, asset);
    QFETCH(QStringList, holes);
    QFETCH(QString, target);
    enterKind(kind);
    m_view->onAssetDragged(asset);
    WidgetMask* mask = m_view->dropMask();
    QCOMPARE(mask->mask().isEmpty(), holes.isEmpty());
    QCOMPARE(m_view->dropTarget() ? m_view->dropTarget()->objectName() : QString(), target);
    for (WorkflowButton* button : m_view->findChildren<WorkflowButton*>()) {
        // Hidden buttons have no place on the bar, and without holes there is no region to test
        // against.
        if (!button->isVisible() || holes.isEmpty())
            continue;
        // The centre is taken in the bar's coordinates and tested against the mask's region, which
        // relies on the mask starting at the bar's top left corner.
        const QPoint centre = button->mapTo(m_view, button->rect().center());
        // The region is the part that the mask covers, so the centre of a button with a hole lies
        // outside it, hence the negation.
        QCOMPARE(mask->mask().contains(centre), !holes.contains(button->objectName()));
    }
}

void TestWorkflowView::releasedAssetForgetsDropTarget()
{
    enterKind(6);
    QStringList dropped;
    connect(m_view->patchSetButton(), &WorkflowButton::sgPatchSetDropped, this,
            [&dropped](const QString& path) { dropped << path; });
    // In printer pro, asset 5 makes the patch set button the target, so the drop below has to come
    // out of that button's signal.
    m_view->onAssetDragged(5);
    // Declared before the event, which keeps just a pointer to it and so must not outlive it.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/sets/a.pxf")});
    QDropEvent onMask(QPointF(3, 150), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Handing the event straight to the view stands in for a drop on the covered part of the bar
    // and needs no real drag.
    m_view->onDropMask(&onMask);
    QCOMPARE(dropped, QStringList{"/sets/a.pxf"});

    m_view->onAssetReleased();
    QCOMPARE(m_view->dropTarget(), nullptr);
    m_view->onDropMask(&onMask);
    // The same event a second time adds nothing, because no target is left to pass it on to.
    QCOMPARE(dropped.size(), 1);
}

// A chart measurement dropped on the "Define Chart" step leaves the bar by the bar's own signal, the
// one the main window wires to the page.
void TestWorkflowView::defineChartDropLeavesTheBar()
{
    enterKind(18);
    QSignalSpy dropped(m_view, &WorkflowView::sgDefineChartDropped);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/charts/grid.cmxf")});
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Called on the button directly, so the position in the event counts from the button's own
    // corner.
    m_view->defineChartButton()->dropEvent(&event);
    // Checked before the spy's first entry is read, which must exist by then.
    QCOMPARE(dropped.size(), 1);
    QCOMPARE(dropped.first().at(0).toString(), QStringLiteral("/charts/grid.cmxf"));
}

void TestWorkflowView::workflowFileMessages_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<bool>("success");
    QTest::addColumn<bool>("ownDial");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("saved with own dial instrument")
        << true << true << true << QStringList{"0|Workflow|Your session and test chart have been saved."};
    QTest::newRow("saved") << true << true << false << QStringList{"1|Workflow|Workflow has been saved."};
    QTest::newRow("save failed") << true << false << true << QStringList{"3|Workflow|Error saving workflow"};
    QTest::newRow("load failed") << false << false << true
                                 << QStringList{"3|Workflow|Error loading workflow"};
    // A load that worked says nothing; the opened workflow speaks for itself, so the expected list
    // is empty.
    QTest::newRow("loaded") << false << true << true << QStringList{};
}

void TestWorkflowView::workflowFileMessages()
{
    QFETCH(bool, saving);
    QFETCH(bool, success);
    QFETCH(bool, ownDial);
    QFETCH(QStringList, asked);
    os::RecordingMessageBoxAnswerer answerer;
    WorkflowEnvironment::instance().ownDialInstrument = ownDial;
    if (saving)
        m_view->onWorkflowSaved(success);
    else
        m_view->onWorkflowLoaded(success);
    // Put back to true before comparing. A failing comparison leaves the function at once, and
    // cleanup does not restore this flag, so later tests would run with the wrong instrument.
    WorkflowEnvironment::instance().ownDialInstrument = true;
    // The fetched column hides the helper function of the same name, so the leading colons are
    // needed to reach the function.
    QCOMPARE(::asked(answerer), asked);
}

void TestWorkflowView::exclusiveGroup()
{
    // Just part of the bar's buttons share the exclusive group. The number has to be adjusted when
    // a button is added to the group or taken out of it.
    QCOMPARE(m_view->buttonGroup->buttons().size(), 33);
    enterKind(6);
    // Without a main window no page change rebuilds the step list, which
    // would clear the checks of the ungrouped buttons.
    disconnect(m_view, &WorkflowView::sgWorkflowButtonPressed, this, nullptr);
    // Both buttons are in the group, so checking one clears the other, which kind 6 had checked on
    // entry.
    m_view->_testChartButton->click();
    QVERIFY(!m_view->_patchSetButton->isChecked());
    m_view->_btnSourceProfile->setChecked(true);
    m_view->_secondChartPrintButton->click();
    QVERIFY(m_view->_btnSourceProfile->isChecked());
    // Had either of the other two buttons been in the group, checking it would have cleared this
    // one. That it is still checked shows that both stand outside.
    QVERIFY(m_view->_testChartButton->isChecked());
}

void TestWorkflowView::easyModeIndicator_data()
{
    QTest::addColumn<bool>("easyMode");
    QTest::addColumn<bool>("flatStyle");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<int>("shift");
    QTest::newRow("easy mode") << true << false << true << 0;
    // The flat style places the indicator even with easy mode off, so either flag is enough. The
    // shift is measured against easy mode without the flat style.
    QTest::newRow("flat style moves the centre") << false << true << true << 5;
    QTest::newRow("neither") << false << false << false << 0;
}

// The indicator sits over the current step, the two click areas reach from
// the bar's ends to just inside it; the flat style's offset moves all three.
void TestWorkflowView::easyModeIndicator()
{
    QFETCH(bool, easyMode);
    QFETCH(bool, flatStyle);
    QFETCH(bool, placed);
    QFETCH(int, shift);
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    enterKind(6);
    m_view->selectStep(eWorkflowStep::Measurement);
    QParallelAnimationGroup* group = m_view->overlayAnimation();
    // Sets both flags, lets the view compute its overlay and returns where the three animations
    // end: indicator, next area, previous area. Reading the end values avoids waiting for the
    // movement. The flags are cleared again before returning, so a failed check later leaves
    // nothing switched on.
    auto place = [&](bool easy, bool flat) {
        environment.easyMode = easy;
        environment.flatStyle = flat;
        // Stopped first, so that a running group afterwards proves that this very call started it.
        group->stop();
        m_view->updateEasyModeIndicator();
        environment.easyMode = false;
        environment.flatStyle = false;
        QList<QRect> ends;
        for (int i = 0; i < 3; ++i)
            ends << static_cast<QPropertyAnimation*>(group->animationAt(i))->endValue().toRect();
        return ends;
    };
    // The reference position for the shift. It is placed first because the row's own call has to
    // be the last one before the state is checked.
    const QList<QRect> plain = place(true, false);
    const QList<QRect> ends = place(easyMode, flatStyle);

    QCOMPARE(group->state() == QAbstractAnimation::Running, placed);
    // With neither flag set nothing was started, and the end values are still those of the
    // reference call.
    if (!placed)
        return;
    const QRect indicator = ends[0];
    const QRect next = ends[1];
    const QRect previous = ends[2];
    const WorkflowButton* button = m_view->measurementButton();
    const int buttonLeft = button->mapTo(m_view, QPoint(0, 0)).x();
    QVERIFY(indicator.center().x() > buttonLeft && indicator.center().x() < buttonLeft + button->width());
    QCOMPARE(indicator.x() - plain[0].x(), shift);
    QCOMPARE(indicator.size(), QSize(104, 104));
    QCOMPARE(previous.left(), 0);
    // QRect::right() is the last column inside the rectangle. An indicator at 500 covers 500 to
    // 603, so this area reaches 509 and runs ten columns under it.
    QCOMPARE(previous.right(), indicator.left() + 9);
    // For the same indicator at 500 the area starts at 602, two columns before the indicator ends,
    // so no gap is left between the two.
    QCOMPARE(next.left(), indicator.x() + indicator.width() - 2);
    QVERIFY(next.right() >= m_view->width() - 1);
    // The current step's attention mark would show through the indicator; the others keep theirs.
    for (const WorkflowButton* step : m_view->stepList())
        QCOMPARE(step->attentionMarkHidden(), step == button);
}

// The first row is the one that fades in. The others change the kind and step or one of the flags;
// of these, just the user's own setting keeps the widget from being created at all, the rest leave
// it created but hidden.
void TestWorkflowView::dragIntroduction_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("easyMode");
    QTest::addColumn<bool>("created");
    QTest::addColumn<int>("fadeIns");
    QTest::addColumn<bool>("assetPane");
    QTest::newRow("printer pro on a page") << 6 << 7 << true << false << true << 1 << true;
    QTest::newRow("easy printer kind") << 5 << 8 << true << false << true << 0 << true;
    QTest::newRow("no step yet") << 6 << 0 << true << false << true << 0 << true;
    QTest::newRow("uniformity hides it") << 11 << 29 << true << false << true << 0 << true;
    QTest::newRow("easy mode on") << 6 << 7 << true << true << true << 0 << true;
    QTest::newRow("switched off by the user") << 6 << 7 << false << false << false << 0 << true;
    QTest::newRow("no asset pane to tell of") << 6 << 7 << true << false << true << 0 << false;
}

// The introduction is offered once per run, on the first show of the bar.
void TestWorkflowView::dragIntroduction()
{
    QFETCH(int, kind);
    QFETCH(int, step);
    QFETCH(bool, setting);
    QFETCH(bool, easyMode);
    QFETCH(bool, created);
    QFETCH(int, fadeIns);
    QFETCH(bool, assetPane);
    // Written before the view is built, because the decision whether to create the widget is
    // already made in the constructor.
    PalvixSettings::instance()->setValue("Show Drag Intro", setting);
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // Remembered so that it can be put back below; cleanup does not touch this flag.
    const bool productPane = environment.assetPane;
    environment.assetPane = assetPane;
    FakeDragIntro* intro = nullptr;
    // Passes the parent on, so the view's widget tree owns the introduction and deletes it. The
    // assignment inside the return also lets the test keep a pointer to it.
    environment.createDragIntro = [&intro](QWidget* parent) { return intro = new FakeDragIntro(parent); };
    // The environment knows the introduction as a plain widget. The cast is valid because the hook
    // above creates nothing but this type.
    environment.fadeInDragIntro = [](QWidget* widget) { static_cast<FakeDragIntro*>(widget)->fadeIn(); };
    environment.fadeOutDragIntro = [](QWidget* widget) { static_cast<FakeDragIntro*>(widget)->fadeOut(); };
    environment.easyMode = easyMode;
    // Set on the model alone: the view under test does not exist yet and has to pick up kind and
    // step by itself.
    WorkflowModel::setWorkflowType(toWorkflowType(kind), ColorSpaceCMYK);
    WorkflowModel::setWorkflowStep(toWorkflowStep(step));
    WorkflowView view;
    // Cleared as soon as the view is built, since it writes to a local variable. A widget must
    // therefore come from the constructor and not from a later show.
    environment.createDragIntro = nullptr;
    view.resize(1200, 170);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Hiding and showing again must not offer the introduction a second time; the count below
    // would then be 2 instead of 1.
    view.hide();
    view.show();
    // Everything shared is put back before the first comparison, which could end the test early.
    environment.easyMode = false;
    environment.assetPane = productPane;
    PalvixSettings::instance()->remove("Show Drag Intro");

    QCOMPARE(intro != nullptr, created);
    if (!intro) {
        environment.fadeInDragIntro = nullptr;
        environment.fadeOutDragIntro = nullptr;
        return;
    }
    QCOMPARE(intro->fadeIns, fadeIns);
    QCOMPARE(intro->isVisible(), fadeIns > 0);
    if (fadeIns > 0) {
        QCOMPARE(intro->geometry(), QRect(0, 0, 1200, 170));
        // The introduction has to keep covering the whole bar. The new size may arrive through the
        // event loop, so the width is polled instead of read once.
        view.resize(1300, 170);
        QTRY_COMPARE(intro->width(), 1300);
        // The view reaches the widget through the fade-out hook, so this has to run before the
        // hooks are cleared below.
        view.onHideIntroWidget();
        QVERIFY(!intro->isVisible());
    }
    environment.fadeInDragIntro = nullptr;
    environment.fadeOutDragIntro = nullptr;
}

void TestWorkflowView::selectorButtonStaysOneLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("short") << "Profiling";
    // Far wider than the 300 pixel window, so it would wrap if the button allowed it.
    QTest::newRow("long") << QString("Advanced Calibration Editor ").repeated(12);
    // The line break in the title is the other way in which the button could grow to two lines.
    QTest::newRow("two lines") << "Measure\nReference Chart";
}

void TestWorkflowView::selectorButtonStaysOneLine()
{
    QFETCH(QString, title);
    QWidget selector;
    auto* layout = new QVBoxLayout(&selector);
    auto* button = new DemoWorkflowButton(&selector);
    layout->addWidget(button);
    // The class names itself; nothing in this test sets the name.
    QCOMPARE(button->objectName(), QString("DemoWorkflowButton"));
    button->setTitle(title);
    selector.resize(300, 200);
    selector.show();
    // The layout gives the button its final height when the window is shown, so the height is read
    // after that.
    QVERIFY(QTest::qWaitForWindowExposed(&selector));
    // The same 21 for every title, although the window offers 200 pixels of height.
    QCOMPARE(button->height(), 21);
}

void TestWorkflowView::linkWordsAnswerAsTheArrow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("answers");
    // SIGNAL turns the signature into text, which lets a row choose its signal as data.
    const QByteArray displayQA = SIGNAL(sgIterativeDisplayQA());
    QTest::newRow("Display QA on the ICC step") << 1 << "_displayQALabel" << true << displayQA << 1;
    QTest::newRow("Display QA before a profile") << 1 << "_displayQALabel" << false << displayQA << 0;
    QTest::newRow("display profiling from QA")
        << 10 << "_displayLabel" << true << QByteArray(SIGNAL(sgIterativeDisplay())) << 1;
}

// The words of a link row open what its arrow opens, and only while the arrow can be clicked.
void TestWorkflowView::linkWordsAnswerAsTheArrow()
{
    QFETCH(int, kind);
    QFETCH(QString, words);
    QFETCH(bool, enabled);
    QFETCH(QByteArray, signal);
    QFETCH(int, answers);
    enterKind(kind);
    // Sets the state of the Display QA arrow. The row for kind 10 clicks other words, whose arrow
    // is a different one.
    m_view->onEnableDisplayQAButton(enabled);
    // Built from text, so the signature has to match the view's signal exactly; a misspelt one
    // would leave the spy without a connection.
    QSignalSpy spy(m_view, signal.constData());
    auto* label = m_view->findChild<QLabel*>(words);
    // Also confirms that the kind shows this row of words, since a click on a hidden label would
    // prove nothing.
    QVERIFY(label && label->isVisible());
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    QCOMPARE(spy.count(), answers);
}

// Widgets need a full QApplication. The moc include below covers both Q_OBJECT classes defined in
// this source, the fake introduction and the test itself.
QTEST_MAIN(TestWorkflowView)
#include "tst_workflowview.moc"
