/*
 * Tests the current workflow object: how it judges a chart's colour space and size, how it handles
 * differing measurement conditions, and how it follows a switch to another kind. There is one
 * current workflow at a time, and init() replaces it before each test, so no state carries over.
 * Dialogs and message boxes never wait for a user, because answerer objects step in while they are
 * in scope. Kinds, colour spaces and conditions appear as plain numbers in the tables and are
 * converted back to enums in the test bodies.
 */
#include "os/RecordingMessageBoxAnswerer.h"
#include "support/PatientWait.h"
#include "widgets/ModalAnswerer.h"

#include "base/Exception.h"
#include "services/WorkflowFactory.h"
#include "workflow/ResolveMismatchDialog.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowChart.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowPages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using Conditions = QList<KcCT::eIlluminationMode>;
// Needed so that a list of conditions can be a column of the mismatch table and be fetched by
// type.
Q_DECLARE_METATYPE(Conditions)

namespace {

// Keeps the chart's declared colour space apart from the one its patches suggest. Only the
// declared one can be changed through the interface, so a test can see whether the workflow wrote
// to the chart.
class FakeChart : public WorkflowChart
{
public:
    TestChartColorSpace stored = ColorSpaceNone;
    TestChartColorSpace patches = ColorSpaceNone;
    double patchSize = 6.0;
    TestChartColorSpace colorSpace() const override { return stored; }
    void setColorSpace(TestChartColorSpace colorSpace) override { stored = colorSpace; }
    TestChartColorSpace patchColorSpace() const override { return patches; }
    double patchWidth() const override { return patchSize; }
    double patchHeight() const override { return patchSize; }
};

// Answers the mismatch dialog at once: records what it shows and picks the
// entries a test asks for.
class MismatchAnswerer : public ModalAnswerer
{
public:
    int shown = 0;
    // -2 means leave the combo box as it is. -1 would not do for this, because Qt takes it as the
    // index for no selection.
    int pickA = -2;
    int pickB = -2;
    bool accept = true;
    QString seen;
    QString remedy;

    // The answerer is active from construction to destruction, so declaring it in a test is
    // enough, and it must outlive the calls that may open a dialog.
    MismatchAnswerer() { install(this); }
    ~MismatchAnswerer() override { install(nullptr); }

    // Stands in for running the dialog. The callable argument is never called, so the answer comes
    // back at once.
    int runModal(QDialog* dialog, const std::function<int()>&) override
    {
        // Counted before the type check, so an unexpected dialog of another class raises the count
        // too and is then rejected.
        ++shown;
        if (!qobject_cast<ResolveMismatchDialog*>(dialog))
            return QDialog::Rejected;
        auto widget = [dialog](const char* name) { return dialog->findChild<QWidget*>(name); };
        // isVisibleTo() tells whether the widget would show if the dialog did, so it gives an
        // answer even while the dialog itself is not on screen.
        auto visible = [dialog](QWidget* w) { return w->isVisibleTo(dialog) ? "1" : "0"; };
        auto* comboA = dialog->findChild<QComboBox*>("multiChoiceA");
        auto* comboB = dialog->findChild<QComboBox*>("multiChoiceB");
        QPushButton* cancel =
            dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel);
        // The texts are taken before the picks below, so they describe the dialog as it opened,
        // not after a changed selection.
        seen = QString("A combo %1 single %2, B combo %3 single %4, cancel %5")
                   .arg(visible(comboA), visible(widget("singleChoiceA")), visible(comboB),
                        visible(widget("singleChoiceB")), visible(cancel));
        remedy = dialog->findChild<QLabel*>("remedyDescription")->text();
        if (pickA > -2)
            comboA->setCurrentIndex(pickA);
        if (pickB > -2)
            comboB->setCurrentIndex(pickB);
        return accept ? QDialog::Accepted : QDialog::Rejected;
    }
};

// The chart-measuring workflows, as their subsystem derives them.
class MeasurePrintChartWorkflow : public WorkFlow
{
    Q_OBJECT
public:
    using WorkFlow::WorkFlow;
};

// Derives from the print chart class, so a workflow of this class must also be found when the
// print chart class is asked for.
class MeasureReferenceChartWorkflow : public MeasurePrintChartWorkflow
{
    Q_OBJECT
public:
    using MeasurePrintChartWorkflow::MeasurePrintChartWorkflow;
};

// The main window's pages, recording what the workflow objects ask of them.
class FakePages : public WorkflowPages
{
public:
    QObject measurement;
    QObject displayProfile;
    QObject printerProfile;
    bool hasMeasurement = true;
    QStringList calls;
    // Workflows in the order they were connected. A disconnect is logged by its position here, so
    // "disconnect 0" means the first one connected, and -1 would mean one that was never
    // connected.
    QList<WorkFlow*> connected;

    QObject* printerMeasurementModel() const override
    {
        // Returning null plays a main window without a measurement model. The const_cast is needed
        // because the method is const but hands out a mutable pointer.
        return hasMeasurement ? const_cast<QObject*>(&measurement) : nullptr;
    }
    QObject* profileModel(bool display) const override
    {
        return const_cast<QObject*>(display ? &displayProfile : &printerProfile);
    }
    void setUseLegacyTestChart(QObject* model, bool legacy) override
    {
        // Both flags are logged as numbers: "legacy 1 1" says that the model was this object's
        // measurement model and that legacy was switched on.
        calls << QString("legacy %1 %2").arg(model == &measurement).arg(legacy);
    }
    void connectMeasurementPage(WorkFlow* workflow, QObject* model) override
    {
        connected << workflow;
        calls << QString("connect %1").arg(model == &measurement);
    }
    void disconnectMeasurementPage(WorkFlow* workflow) override
    {
        calls << QString("disconnect %1").arg(connected.indexOf(workflow));
    }
};

// Turns each recorded message box into "icon|text", with the icon as a number, so that a whole
// sequence can be compared with a string list in one step.
QStringList asked(const os::RecordingMessageBoxAnswerer& answerer)
{
    QStringList result;
    for (const os::MessageBoxRequest& request : answerer.requests())
        result << QString("%1|%2").arg(int(request.icon)).arg(request.text);
    return result;
}

// The message the workflow keeps for as long as a mismatch stands, whether or not the dialog was
// shown.
const QString kProblem =
    "Measurement Condition Mismatch.\n\nThis can increase color deviations on papers that contain "
    "Optical Brightening Agents.\n";

} // namespace

class TestWorkFlow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void chartColorSpace_data();
    void chartColorSpace();
    void checkChart_data();
    void checkChart();
    void switchStartsAfresh();
    void labelsByKind_data();
    void labelsByKind();
    void mismatch_data();
    void mismatch();
    void firstRecordedConditionWins();
    void dialogRearmsAfterBlock();
    void pagesFollowTheSwitch();
    void profileModelByKind_data();
    void profileModelByKind();
    void typedAccess_data();
    void typedAccess();

private:
    QTemporaryDir m_userFolder;
};

void TestWorkFlow::initTestCase()
{
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, m_userFolder.path().toLocal8Bit());
}

void TestWorkFlow::init()
{
    // Each test starts from a new printer workflow in CMYK; the expected texts of
    // chartColorSpace() name that colour space.
    WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
}

void TestWorkFlow::chartColorSpace_data()
{
    // In these columns -1 stands for no colour space, 0 for RGB, 1 for CMYK and 2 for CMYK + 1. A
    // reply of 0 means that no answer is planned.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("patches");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("storedAfter");
    QTest::addColumn<QStringList>("boxes");
    const QString question =
        "4|The colorspace of this workflow is set to CMYK.\nThe chart does not contain a "
        "colorspace setting.\nDoes it contain measurements of CMYK patches?";
    QTest::newRow("matching chart") << 1 << -1 << 0 << true << 1 << QStringList{};
    // The patches settle the matter without a question, and the chart's own setting stays at -1:
    // it is accepted but not written to.
    QTest::newRow("CMYK patches without setting are taken as they are")
        << -1 << 1 << 0 << true << -1 << QStringList{};
    // With neither a setting nor a hint from the patches, the user is asked. Yes writes CMYK into
    // the chart, so -1 becomes 1; in the next row, No leaves -1 and cancels.
    QTest::newRow("nothing to go by, confirmed")
        << -1 << -1 << int(QMessageBox::Yes) << true << 1 << QStringList{question};
    QTest::newRow("nothing to go by, declined")
        << -1 << -1 << int(QMessageBox::No) << false << -1 << QStringList{question};
    QTest::newRow("RGB chart in CMYK workflow")
        << 0 << -1 << 0 << false << 0
        << QStringList{"3|Chart not loaded.\n\nChart colorspace (RGB) does not match the current workflow "
                       "colorspace (CMYK)."};
    // The chart has no setting of its own, so the patches decide: 2 differs from the workflow's 1,
    // and the chart is refused without a question.
    QTest::newRow("five-colour patches")
        << -1 << 2 << 0 << false << -1
        << QStringList{"3|Chart not loaded.\n\nChart colorspace (CMYK + 1) does not "
                       "match the current workflow colorspace (CMYK)."};
}

void TestWorkFlow::chartColorSpace()
{
    QFETCH(int, stored);
    QFETCH(int, patches);
    QFETCH(int, reply);
    QFETCH(bool, accepted);
    QFETCH(int, storedAfter);
    QFETCH(QStringList, boxes);
    os::RecordingMessageBoxAnswerer answerer;
    if (reply)
        answerer.planAnswer(QMessageBox::StandardButton(reply));
    FakeChart chart;
    chart.stored = TestChartColorSpace(stored);
    chart.patches = TestChartColorSpace(patches);

    QString canceled;
    try {
        // Acceptance is a true result, while refusal arrives as an exception. The string therefore
        // stays empty unless something was thrown, and one comparison below covers both outcomes.
        QVERIFY(WorkFlow::getInstance()->requireWorkflowColorSpace(chart));
    } catch (const Exception& e) {
        canceled = e.what();
    }

    QCOMPARE(canceled, accepted ? QString() : QString("Command canceled."));
    QCOMPARE(int(chart.stored), storedAfter);
    QCOMPARE(asked(answerer), boxes);
}

void TestWorkFlow::checkChart_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stored");
    QTest::addColumn<double>("patchSize");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("boxes");
    QTest::newRow("complete chart") << 6 << 1 << 6.0 << true << 0;
    // A missing patch size costs a notice but not the chart: one box appears and the result is
    // still true.
    QTest::newRow("no patch size: notice, still loads") << 6 << 1 << 0.0 << true << 1;
    QTest::newRow("patch-set editor needs no size") << 28 << 1 << 0.0 << true << 0;
    // Colour space and size are both missing, yet only one box is expected: once the colour space
    // is refused, the size is no longer reported.
    QTest::newRow("bad colour space: no size notice") << 6 << -1 << 0.0 << false << 1;
    QTest::newRow("colour space above printer kinds") << 6 << 6 << 6.0 << false << 1;
}

void TestWorkFlow::checkChart()
{
    QFETCH(int, kind);
    QFETCH(int, stored);
    QFETCH(double, patchSize);
    QFETCH(bool, result);
    QFETCH(int, boxes);
    os::RecordingMessageBoxAnswerer answerer;
    WorkFlow::switchTo(toWorkflowType(kind));
    FakeChart chart;
    chart.stored = TestChartColorSpace(stored);
    chart.patchSize = patchSize;
    // A refused colour space has to come back as false here. No exception is caught in this test,
    // unlike in chartColorSpace().
    QCOMPARE(WorkFlow::getInstance()->checkChart(chart), result);
    QCOMPARE(answerer.requests().size(), boxes);
}

void TestWorkFlow::switchStartsAfresh()
{
    WorkFlow* before = WorkFlow::getInstance();
    before->setMeasurementCondition(0, KcCT::kIlluminationM1);
    QPointer<WorkFlow> old(before);
    // The kind is the same as before, but a switch still has to build a new object and destroy the
    // old one, which drops the recorded condition as well.
    WorkFlow* after = WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    QVERIFY(old.isNull());
    QCOMPARE(after->getMeasurementCondition(0), KcCT::kIlluminationUnknown);
    QCOMPARE(after->getMismatchMessage(), QString());

    // Deleting the current workflow directly must also clear it as the current one: getInstance()
    // then throws instead of returning a dangling pointer.
    delete after;
    QVERIFY_EXCEPTION_THROWN(WorkFlow::getInstance(), Exception);
}

void TestWorkFlow::labelsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("labelA");
    QTest::addColumn<QString>("labelB");
    QTest::newRow("optimisation") << 7 << "Measurements:"
                                  << "Profile:";
    QTest::newRow("data analysis") << 15 << "Data set A:"
                                   << "Data set B:";
    QTest::newRow("print QA") << 13 << "Measurements:"
                              << "Reference:";
}

void TestWorkFlow::labelsByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, labelA);
    QFETCH(QString, labelB);
    WorkFlow* workflow = WorkFlow::switchTo(toWorkflowType(kind));
    QCOMPARE(workflow->getLabelA(), labelA);
    QCOMPARE(workflow->getLabelB(), labelB);
    // The kind has to survive the trip from number to enum and back through the current workflow.
    QCOMPARE(toInt(WorkFlow::currentType()), kind);
}

void TestWorkFlow::mismatch_data()
{
    // Each row gives the conditions offered on both sides, the ones recorded first, the dialog
    // switch and the picks. The rest is expected: dialogs shown, their look and advice, the
    // conditions emitted, and the message left at the end.
    QTest::addColumn<Conditions>("offeredA");
    QTest::addColumn<Conditions>("offeredB");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<bool>("dialogOn");
    QTest::addColumn<int>("pickA");
    QTest::addColumn<int>("pickB");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<QString>("remedy");
    QTest::addColumn<QList<int>>("updates");
    QTest::addColumn<QString>("message");

    const Conditions m1{KcCT::kIlluminationM1};
    const Conditions m2{KcCT::kIlluminationM2};
    const Conditions all{KcCT::kIlluminationM0, KcCT::kIlluminationM1, KcCT::kIlluminationM2};
    QTest::newRow("matching conditions") << m1 << m1 << 1 << 1 << true << -2 << -2 << 0 << ""
                                         << "" << QList<int>{} << "";
    // With one offer per side there is nothing to choose, so both combo boxes and the cancel
    // button are hidden. Accepting changes nothing, no update is emitted, and the message stays.
    QTest::newRow("single offers that differ")
        << m1 << m2 << 1 << 2 << true << -2 << -2 << 1 << "A combo 0 single 1, B combo 0 single 1, cancel 0"
        << "\nFor best results, either use measurements with a matching measurement condition, or select a "
           "reference with a matching measurement condition."
        << QList<int>{} << kProblem;
    // A starts at M0 and B at M2. Index 2 in A's list of M0, M1 and M2 is M2, so A now matches, a
    // single update with 2 is emitted, and the message is empty.
    QTest::newRow("A offers three, user matches B")
        << all << m2 << 0 << 2 << true << 2 << -2 << 1 << "A combo 1 single 0, B combo 0 single 1, cancel 1"
        << "\nFor best results, select the measurement condition that matches the reference." << QList<int>{2}
        << "";
    // Here only B has a choice: it starts at M1, and index 1 of its list is M2, which equals A.
    // The one update carries 2.
    QTest::newRow("B offers two")
        << m2 << Conditions{KcCT::kIlluminationM1, KcCT::kIlluminationM2} << 2 << 1 << true << -2 << 1 << 1
        << "A combo 0 single 1, B combo 1 single 0, cancel 1"
        << "\nFor best results, select the matching reference measurement condition." << QList<int>{2} << "";
    // Both sides move: index 1 of A's list and index 0 of B's are both M1. Two changes give two
    // updates, each carrying 1.
    QTest::newRow("both offer several, both changed")
        << Conditions{KcCT::kIlluminationM0, KcCT::kIlluminationM1}
        << Conditions{KcCT::kIlluminationM1, KcCT::kIlluminationM2} << 0 << 2 << true << 1 << 0 << 1
        << "A combo 1 single 0, B combo 1 single 0, cancel 1"
        << "\nFor best results, select a pair of measurement conditions that match." << QList<int>{1, 1}
        << "";
    // Switching the dialog off silences only the dialog; the mismatch is still noted in the
    // message.
    QTest::newRow("page switched the dialog off") << m1 << m2 << 1 << 2 << false << -2 << -2 << 0 << ""
                                                  << "" << QList<int>{} << kProblem;
    // The recorded conditions differ, 1 against 2, but with no offers on either side this counts
    // as no mismatch: neither dialog nor message appears.
    QTest::newRow("nothing offered") << Conditions{} << Conditions{} << 1 << 2 << true << -2 << -2 << 0 << ""
                                     << "" << QList<int>{} << "";
}

void TestWorkFlow::mismatch()
{
    QFETCH(Conditions, offeredA);
    QFETCH(Conditions, offeredB);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(bool, dialogOn);
    QFETCH(int, pickA);
    QFETCH(int, pickB);
    QFETCH(int, shown);
    QFETCH(QString, seen);
    QFETCH(QString, remedy);
    QFETCH(QList<int>, updates);
    QFETCH(QString, message);
    MismatchAnswerer answerer;
    answerer.pickA = pickA;
    answerer.pickB = pickB;
    WorkFlow* workflow = WorkFlow::getInstance();
    QList<int> emitted;
    // The lambda writes to a local list by reference, so the signal must not fire after this
    // function returns. The next init() replaces the workflow, and the connection goes with it.
    connect(workflow, &WorkFlow::sgUpdateIllumination, this,
            [&emitted](KcCT::eIlluminationMode mode) { emitted << int(mode); });
    // Offers and the dialog switch have to be in place first, because recording the second
    // condition can open the dialog at once, inside the call.
    workflow->setAvailableConditions(0, offeredA);
    workflow->setAvailableConditions(1, offeredB);
    workflow->setMeasurementConditionFlag(0, dialogOn);

    workflow->setMeasurementCondition(0, KcCT::eIlluminationMode(a));
    workflow->setMeasurementCondition(1, KcCT::eIlluminationMode(b));

    QCOMPARE(answerer.shown, shown);
    QCOMPARE(answerer.seen, seen);
    QCOMPARE(answerer.remedy, remedy);
    QCOMPARE(emitted, updates);
    QCOMPARE(workflow->getMismatchMessage(), message);
    // The flag must agree with the signals: it is set exactly when the user's picks led to at
    // least one update.
    QCOMPARE(workflow->conditionChangedByUser(), !updates.isEmpty());
}

void TestWorkFlow::firstRecordedConditionWins()
{
    WorkFlow* workflow = WorkFlow::getInstance();
    workflow->setMeasurementConditionFlag(0, false);
    workflow->setMeasurementCondition(0, KcCT::kIlluminationM1);
    // The second value is ignored because a condition is already recorded for this side. It has to
    // be removed before another can take its place, as the lines below show.
    workflow->setMeasurementCondition(0, KcCT::kIlluminationM2);
    QCOMPARE(workflow->getMeasurementCondition(0), KcCT::kIlluminationM1);
    workflow->removeMeasurementCondition(0);
    workflow->setMeasurementCondition(0, KcCT::kIlluminationM2);
    QCOMPARE(workflow->getMeasurementCondition(0), KcCT::kIlluminationM2);
}

void TestWorkFlow::dialogRearmsAfterBlock()
{
    MismatchAnswerer answerer;
    WorkFlow* workflow = WorkFlow::getInstance();
    workflow->setAvailableConditions(0, {KcCT::kIlluminationM1});
    workflow->setAvailableConditions(1, {KcCT::kIlluminationM2});
    workflow->setMeasurementCondition(0, KcCT::kIlluminationM1);
    workflow->setMeasurementCondition(1, KcCT::kIlluminationM2);
    // The dialog has been shown within the call above, and from then on it is blocked for a while.
    QCOMPARE(answerer.shown, 1);
    QVERIFY(workflow->isMismatchDialogBlocked());

    workflow->removeMeasurementCondition(1);
    // M0 against M1 is a mismatch again, but during the block the dialog stays away. The new
    // condition is recorded all the same, as textB() shows.
    workflow->setMeasurementCondition(1, KcCT::kIlluminationM0);
    QCOMPARE(answerer.shown, 1);
    QCOMPARE(workflow->textB(), QString("M0"));

    // The block lifts by itself after some time. This macro keeps processing events while it
    // waits; a plain sleep would hold up timers in this thread.
    QTRY_VERIFY_WITH_TIMEOUT(!workflow->isMismatchDialogBlocked(), kPatientWaitMs);
    workflow->removeMeasurementCondition(1);
    workflow->setMeasurementCondition(1, KcCT::kIlluminationM2);
    QCOMPARE(answerer.shown, 2);
}

void TestWorkFlow::pagesFollowTheSwitch()
{
    FakePages pages;
    WorkflowEnvironment::instance().pages = &pages;
    WorkFlow::switchTo(eWorkflowType::PrinterProfilePro);
    // Only the last entry is checked, since the switch may log other calls before it. The 1 says
    // that the connected model is the measurement model; it is not a count.
    QCOMPARE(pages.calls.last(), QString("connect 1"));
    // Clears the log but not the list of connected workflows, so the workflow made above keeps
    // position 0 and its later removal is logged as "disconnect 0".
    pages.calls.clear();
    WorkFlow::getInstance()->setUseLegacyTestChart(true);
    WorkFlow::switchTo(eWorkflowType::MeasureChart);
    // From here on there is no measurement model, so the legacy call that follows must leave no
    // entry in the log.
    pages.hasMeasurement = false;
    WorkFlow::getInstance()->setUseLegacyTestChart(false);
    // The pages object is local, so the shared environment must let go of it before this function
    // returns.
    WorkflowEnvironment::instance().pages = nullptr;
    QCOMPARE(pages.calls, (QStringList{"legacy 1 1", "disconnect 0", "connect 1"}));
}

void TestWorkFlow::profileModelByKind_data()
{
    // The expected model is given by name, and an empty name means that neither profile model is
    // returned for this kind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("model");
    QTest::newRow("display") << 1 << "display";
    QTest::newRow("easy projector") << 4 << "display";
    QTest::newRow("printer easy") << 5 << "printer";
    QTest::newRow("OBC") << 8 << "printer";
    QTest::newRow("optimisation has none") << 7 << "";
    QTest::newRow("display QA has none") << 10 << "";
}

void TestWorkFlow::profileModelByKind()
{
    QFETCH(int, kind);
    QFETCH(QString, model);
    FakePages pages;
    WorkflowEnvironment::instance().pages = &pages;
    // Only the address is kept and compared, so the environment can drop the pages at once while
    // the local object still exists for the comparison.
    const QObject* found = WorkFlow::switchTo(toWorkflowType(kind))->iccProfileModel();
    WorkflowEnvironment::instance().pages = nullptr;
    const QString name = found == &pages.displayProfile   ? "display"
                         : found == &pages.printerProfile ? "printer"
                                                          : "";
    QCOMPARE(name, model);
}

void TestWorkFlow::typedAccess_data()
{
    // A reference chart workflow answers to both classes, the spot colour editor only to the print
    // chart class, and the printer workflow to neither.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("printChart");
    QTest::addColumn<bool>("referenceChart");
    QTest::newRow("measure chart") << 18 << true << false;
    QTest::newRow("measure reference chart") << 19 << true << true;
    QTest::newRow("spot colour editor") << 29 << true << false;
    QTest::newRow("printer pro") << 6 << false << false;
}

// The product's factory picks the class by kind; the accessors answer for a
// class and everything derived from it.
void TestWorkFlow::typedAccess()
{
    QFETCH(int, kind);
    QFETCH(bool, printChart);
    QFETCH(bool, referenceChart);
    using Class = WorkflowFactory::WorkflowClass;
    // Makers are registered before the switch, because the switch is what creates the object.
    // Without them the current workflow could not be of these two classes, which exist only in
    // this test.
    WorkflowFactory::registerMaker(Class::MeasurePrintChart, [](int type) {
        return new MeasurePrintChartWorkflow(toWorkflowType(type));
    });
    WorkflowFactory::registerMaker(Class::MeasureReferenceChart, [](int type) {
        return new MeasureReferenceChartWorkflow(toWorkflowType(type));
    });
    WorkFlow::switchTo(toWorkflowType(kind));
    QCOMPARE(WorkFlow::currentAs<MeasurePrintChartWorkflow>() != nullptr, printChart);
    // The accessor takes the class name as text besides the type, and is expected to give null for
    // a workflow of another class.
    QCOMPARE(WorkFlow::currentAsLogged<MeasureReferenceChartWorkflow>("MeasureReferenceChartWorkflow") !=
                 nullptr,
             referenceChart);
    // The registrations are static, so they are taken back; otherwise a later switch to such a
    // kind would still create these test classes.
    WorkflowFactory::registerMaker(Class::MeasurePrintChart, nullptr);
    WorkflowFactory::registerMaker(Class::MeasureReferenceChart, nullptr);
}

QTEST_MAIN(TestWorkFlow)
#include "tst_workflow.moc"
