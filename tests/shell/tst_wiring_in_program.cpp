// The main window's ties between pages that only the whole program has: the program starts as it does for
// a user, as the product named on the command line ("--product base", else this edition), and each test
// raises a signal where a user's action raises it and looks at the page that should answer.
#include "ProgramTestRun.h"
#include "colour/Patch.h"
#include "display/profile/DisplayIccProfileModel.h"
#include "display/steps/DisplayWorkflowModel.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "printer/qa/views/ControlWedgeView.h"
#include "services/Customization.h"
#include "shell/MainFrame.h"
#include "widgets/KcGlossyButton.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TestWiringInProgram : public QObject
{
    Q_OBJECT
public:
    explicit TestWiringInProgram(MainFrame* window) : m_window(window) {}

private slots:
    void initTestCase();
    void cleanup();
    void followUpLinkReachesTheProfilePage_data();
    void followUpLinkReachesTheProfilePage();
    void staleQAResultsAreCleared_data();
    void staleQAResultsAreCleared();
    void wedgeChartPageTakesPartByItsName();
    void greyChartProgressShowsOnItsStepButton();
    void newPatchSetClearsTheLinearizationNote();
    void changedDisplayOptionsResetTheProfilePage();
    void droppedDisplayWorkflowRefreshesTheProfilePage();
    void openedDisplayWorkflowKeepsItsTitle();
    void openedFileNamesTheSettingsPages_data();
    void openedFileNamesTheSettingsPages();
    void pagesBlockAndFreeTheSaveButton_data();
    void pagesBlockAndFreeTheSaveButton();
    void emptyPatchSetBlocksSaveOnlyOnItsPage();
    void patchSetButtonsShowWhatTheirPagesHold_data();
    void patchSetButtonsShowWhatTheirPagesHold();
    void loadsTurnTheirStepsWheel_data();
    void loadsTurnTheirStepsWheel();

private:
    QObject* object(const QString& name) const;
    MainFrame* m_window;
};

void TestWiringInProgram::initTestCase()
{
    QVERIFY2(m_window->failedWirings().isEmpty(), qPrintable(m_window->failedWirings().join('\n')));
}

void TestWiringInProgram::cleanup()
{
    m_window->onHomeButtonClicked();
}

QObject* TestWiringInProgram::object(const QString& name) const
{
    QObject* found = m_window->wiringObject(name);
    if (!found)
        qWarning("%s is not in the program", qPrintable(name));
    return found;
}

void TestWiringInProgram::followUpLinkReachesTheProfilePage_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("second iteration") << "_iterativeProcessButton";
    QTest::newRow("proof") << "_linkToReferixProofButton";
}

// Once a profile is made, the step bar's follow-up links hand it to the profile page, which starts the
// follow-up workflow with it; with no profile made it says so.
void TestWiringInProgram::followUpLinkReachesTheProfilePage()
{
    QFETCH(QString, link);
    if (Customization::chosenProduct() != Customization::Product::Base)
        QSKIP("the printer profiling workflow is the base product's");
    auto* selector = m_window->findChild<QPushButton*>("btnPrinterProfiling");
    QVERIFY(selector);
    selector->click();
    auto* bar = qobject_cast<WorkflowView*>(object("workflowView"));
    QVERIFY(bar);
    bar->onEnableIterativeWorkflow(true);
    auto* button = bar->findChild<QAbstractButton*>(link);
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    const int asked = askedBoxes().requests().size();
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(askedBoxes().requests().size(), asked + 1);
    QCOMPARE(askedBoxes().requests().last().text, QStringLiteral("No profile to load."));
}

void TestWiringInProgram::staleQAResultsAreCleared_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("measured wedge dropped")
        << "MeasurementModel"
        << QByteArray(SIGNAL(sgControlWedgeMeasurementDropped(ControlWedgeType, PatchList_t&)));
    QTest::newRow("wedge layout dropped")
        << "TestChartModel" << QByteArray(SIGNAL(sgControlWedgeLayoutDropped(int, KcCT::PatchList_t&)));
    QTest::newRow("reference reset") << "ReferenceQASettingsModel"
                                     << QByteArray(SIGNAL(sgResetReferenceChart()));
}

// A new wedge, wedge layout or reference leaves the QA report without the results of the old one.
void TestWiringInProgram::staleQAResultsAreCleared()
{
    QFETCH(QString, sender);
    QFETCH(QByteArray, signal);
    QObject* source = object(sender);
    auto* report = qobject_cast<QWidget*>(object("QAReportView"));
    QVERIFY(source);
    QVERIFY(report);
    auto* total = report->findChild<QLabel*>("_deltaEValLbl");
    QVERIFY(total);
    total->setText("2.34");
    // Raised as its sender raises it, with a wedge of no patches.
    const int index =
        source->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal.constData() + 1));
    QVERIFY(index >= 0);
    int wedge = 0;
    KcCT::PatchList_t patches;
    void* args[] = {nullptr, &wedge, &patches};
    QMetaObject::activate(source, index, args);
    QVERIFY(total->text() != QStringLiteral("2.34"));
}

// The print QA's wedge chart page is made, published and wired under the one name it carries.
void TestWiringInProgram::wedgeChartPageTakesPartByItsName()
{
    QVERIFY(qobject_cast<ControlWedgeView*>(object(QStringLiteral("_controlWedgeView"))));
    QVERIFY2(m_window->failedWirings().isEmpty(), qPrintable(m_window->failedWirings().join('\n')));
}

// The brightener page's grey chart computation turns the wheel of its step button and fills the
// button's progress bar; its end stops both.
void TestWiringInProgram::greyChartProgressShowsOnItsStepButton()
{
    if (Customization::chosenProduct() != Customization::Product::Base)
        QSKIP("the brightener workflow is the base product's");
    QObject* model = object(QStringLiteral("OBCParametersModel"));
    auto* button = qobject_cast<KcGlossyButton*>(object(QStringLiteral("obcButton")));
    QVERIFY(model);
    QVERIFY(button);
    QVERIFY(QMetaObject::invokeMethod(model, "sgRunProgressTimer", Q_ARG(bool, true)));
    QVERIFY(QMetaObject::invokeMethod(model, "sgUpdateProgressValue", Q_ARG(int, 40)));
    QVERIFY(button->isProgressWheelRunning());
    QCOMPARE(button->progressValue(), 40);
    QVERIFY(QMetaObject::invokeMethod(model, "sgRunProgressTimer", Q_ARG(bool, false)));
    QVERIFY(QMetaObject::invokeMethod(model, "sgUpdateProgressValue", Q_ARG(int, -1)));
    QVERIFY(!button->isProgressWheelRunning());
    QCOMPARE(button->progressValue(), -1);
}

// A new patch set makes the linearization's "saved" note stale.
void TestWiringInProgram::newPatchSetClearsTheLinearizationNote()
{
    QObject* patchSet = object("PatchSetView");
    auto* linearization = qobject_cast<QWidget*>(object("LinearizationView"));
    QVERIFY(patchSet);
    QVERIFY(linearization);
    auto* note = linearization->findChild<QLabel*>("_linearizationSuccessLabel");
    QVERIFY(note);
    note->show();
    QVERIFY(QMetaObject::invokeMethod(patchSet, "sgWorkflowStepSetGreen",
                                      Q_ARG(eWorkflowStep, eWorkflowStep::PatchSet), Q_ARG(bool, true)));
    QVERIFY(note->isHidden());
}

// Display options changed after a profile was made put the display profile page back to its start.
void TestWiringInProgram::changedDisplayOptionsResetTheProfilePage()
{
    QObject* options = object("DisplayProfileOptionsModel");
    auto* page = qobject_cast<QWidget*>(object("DisplayIccProfileView"));
    QVERIFY(options);
    QVERIFY(page);
    auto* cancel = page->findChild<QWidget*>("cancelProfileButton");
    QVERIFY(cancel);
    cancel->show();
    QVERIFY(QMetaObject::invokeMethod(options, "sgResetProfile"));
    QVERIFY(cancel->isHidden());
}

// A display workflow file dropped on the window brings the profile page up to the records it read.
void TestWiringInProgram::droppedDisplayWorkflowRefreshesTheProfilePage()
{
    QObject* files = object("DisplayWorkflowModel");
    auto* model = qobject_cast<DisplayIccProfileModel*>(object("DisplayIccProfileModel"));
    auto* page = qobject_cast<QWidget*>(object("DisplayIccProfileView"));
    QVERIFY(files);
    QVERIFY(model);
    QVERIFY(page);
    auto* title = page->findChild<QLabel*>("_titleLabel");
    QVERIFY(title);
    title->clear();
    const QString before = model->profileTitle();
    const auto restore = qScopeGuard([&] { model->setProfileTitle(before); });
    model->setProfileTitle(QStringLiteral("Dropped display"));
    QVERIFY(QMetaObject::invokeMethod(files, "sgWorkflowDropped"));
    QCOMPARE(title->text(), QStringLiteral("Dropped display"));
}

// A display workflow file opened leaves the profile pages with what it brought, after the window has
// entered the workflow the file names.
void TestWiringInProgram::openedDisplayWorkflowKeepsItsTitle()
{
    auto* files = qobject_cast<DisplayWorkflowModel*>(object("DisplayWorkflowModel"));
    auto* workflow = qobject_cast<WorkflowModel*>(object("workflowModel"));
    QVERIFY(files);
    QVERIFY(workflow);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Evening studio.dwxf"));
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, ColorSpaceRGB);
    QVERIFY(
        files->saveWorkflow(path, {{QStringLiteral("WorkflowType"), QStringLiteral("DisplayProfile")},
                                   {QStringLiteral("WorkflowStep"), QStringLiteral("DisplayMeasurement")}}));
    m_window->onHomeButtonClicked();
    os::RecordingMessageBoxAnswerer answerer;
    QSignalSpy loaded(workflow, &WorkflowModel::sgWorkflowLoaded);
    workflow->onWorkflowDropped(path);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toBool(), true);
    const QList<QObject*> pages = m_window->wiringObjects(QStringLiteral("DisplayIccProfileView"));
    QVERIFY(!pages.isEmpty());
    for (QObject* page : pages) {
        auto* title = page->findChild<QLabel*>(QStringLiteral("_titleLabel"));
        QVERIFY(title);
        QCOMPARE(title->text(), QStringLiteral("Evening studio"));
    }
}

void TestWiringInProgram::openedFileNamesTheSettingsPages_data()
{
    QTest::addColumn<QString>("sender");
    QTest::newRow("printer profile") << "PrinterIccProfileModel";
    QTest::newRow("printer workflow file") << "ProfileWorkflowModel";
}

// An opened printer profile or workflow file gives its name to the lighting and profile settings pages.
void TestWiringInProgram::openedFileNamesTheSettingsPages()
{
    QFETCH(QString, sender);
    QObject* source = object(sender);
    auto* lighting = qobject_cast<QWidget*>(object("_lightingParametersView"));
    auto* settings = qobject_cast<QWidget*>(object("PrinterProfileSettingsView"));
    QVERIFY(source);
    QVERIFY(lighting);
    QVERIFY(settings);
    const QString title = QStringLiteral("Coated press");
    QVERIFY(QMetaObject::invokeMethod(source, "sgUpdateIndependentTitleString", Q_ARG(QString, title)));
    QCOMPARE(settings->findChild<QLabel*>("_printerProfileSettingsLabel")->text(), title);
    QVERIFY(QMetaObject::invokeMethod(lighting, "onUpdateView"));
    QCOMPARE(lighting->findChild<QLabel*>("_lightingParametersLabel")->text(), title);
}

void TestWiringInProgram::pagesBlockAndFreeTheSaveButton_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("patch set editor") << "PatchSetEditorView";
    QTest::newRow("display patch set") << "DisplayPatchSetView";
    QTest::newRow("display measurement") << "DisplayMeasurementView";
    QTest::newRow("uniformity measurement") << "DisplayUniformityMeasurementView";
}

// A page with nothing to save blocks the window's Save button, and frees it once it has.
void TestWiringInProgram::pagesBlockAndFreeTheSaveButton()
{
    QFETCH(QString, page);
    QObject* sender = object(page);
    auto* save = m_window->findChild<QPushButton*>("_saveButton");
    QVERIFY(sender);
    QVERIFY(save);
    QVERIFY(QMetaObject::invokeMethod(sender, "sgEnableSaveButton", Q_ARG(bool, false)));
    QVERIFY(!save->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(sender, "sgEnableSaveButton", Q_ARG(bool, true)));
    QVERIFY(save->isEnabled());
}

// The patch set editor without patches has nothing to save; the next workflow's pages have.
void TestWiringInProgram::emptyPatchSetBlocksSaveOnlyOnItsPage()
{
    auto* editor = m_window->findChild<QPushButton*>("btnPatchSetEditor");
    auto* profiling = m_window->findChild<QPushButton*>("btnPrinterProfiling");
    if (Customization::chosenProduct() != Customization::Product::Base)
        QSKIP("the patch set editor is the base product's");
    QVERIFY(editor);
    QVERIFY(profiling);
    auto* save = m_window->findChild<QPushButton*>("_saveButton");
    QVERIFY(save);
    editor->click();
    QTRY_VERIFY(!save->isEnabled());
    m_window->onHomeButtonClicked();
    profiling->click();
    QVERIFY(save->isVisible());
    QVERIFY(save->isEnabled());
}

void TestWiringInProgram::patchSetButtonsShowWhatTheirPagesHold_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("button");
    QTest::newRow("chart title") << "TestChartModel"
                                 << "patchSetButton";
    QTest::newRow("patch set page") << "PatchSetView"
                                    << "patchSetButton";
    QTest::newRow("wedge page") << "PatchWedgeView"
                                << "patchSetButton";
    QTest::newRow("patch set editor") << "PatchSetEditorView"
                                      << "patchSetEditorButton";
}

// The patch set steps' buttons carry what their pages report: the chart's title or the patch count.
void TestWiringInProgram::patchSetButtonsShowWhatTheirPagesHold()
{
    QFETCH(QString, sender);
    QFETCH(QString, button);
    QObject* source = object(sender);
    auto* step = qobject_cast<KcGlossyButton*>(object(button));
    QVERIFY(source);
    QVERIFY(step);
    QVERIFY(QMetaObject::invokeMethod(source, "sgUpdateMetaInfo", Q_ARG(QString, "48")));
    QCOMPARE(step->metaInfo(), QStringLiteral("48"));
}

void TestWiringInProgram::loadsTurnTheirStepsWheel_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<eWorkflowStep>("step");
    QTest::addColumn<QString>("button");
    QTest::newRow("saved workflow") << "savedWorkflowTree" << eWorkflowStep::PatchSet << "patchSetButton";
    QTest::newRow("chart") << "TestChartModel" << eWorkflowStep::TestChart << "testChartButton";
}

// A workflow opened from the saved-workflow tree, or a chart loaded, turns the update wheel of the step
// it fills.
void TestWiringInProgram::loadsTurnTheirStepsWheel()
{
    QFETCH(QString, sender);
    QFETCH(eWorkflowStep, step);
    QFETCH(QString, button);
    QObject* source = object(sender);
    auto* filled = qobject_cast<KcGlossyButton*>(object(button));
    QVERIFY(source);
    QVERIFY(filled);
    QTRY_VERIFY(!filled->isUpdateWheelRunning());
    QVERIFY(QMetaObject::invokeMethod(source, "sgAnimateUpdate", Q_ARG(eWorkflowStep, step)));
    QVERIFY(filled->isUpdateWheelRunning());
}

int main(int argc, char** argv)
{
    return runTestsInProgram(argc, argv,
                             [](MainFrame* window) { return std::make_unique<TestWiringInProgram>(window); });
}

#include "tst_wiring_in_program.moc"
