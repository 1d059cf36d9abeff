// The main window as a user meets it: the landing page, a workflow picked from the selector, the step
// pages with Next, Back and Home, the refusal without a display, and the rules behind them.
#include "MainFrameTestSupport.h"
#include "display/workflow/DisplayModelFactory.h"
#include "os/GammaTables.h"
#include "os/KnownFolders.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/TestChartInfo.h"
#include "records/display/measurement/DisplayMeasurementInfo.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"
#include "records/display/qa/DisplayQAReferenceInfo.h"
#include "records/display/qa/DisplayUniformityInfo.h"
#include "services/Customization.h"
#include "services/HelpView.h"
#include "services/WorkflowSettings.h"
#include "shell/DragIntroWidget.h"
#include "shell/LandingsView.h"
#include "shell/MainFrame.h"
#include "shell/pages/UnavailablePage.h"
#include "support/PatientWait.h"
#include "widgets/SlidingStackedWidget.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStatusBar>
#include <QtTest>

// Drives a real main window by clicking buttons found by object name, then compares the page it
// shows with the static state in WorkflowModel. The window and the model factory are inherited as
// m_window and m_factory. WorkflowModel, WorkflowSettings, Customization and the default printer
// lister are shared by the whole process, so tests that change them mostly go home or put the old
// value back. Some tests destroy the window and build another on the same factory, which is how a
// restart is played.
class TestMainFrame : public MainFrameTestCase
{
    Q_OBJECT

private slots:
    void startsOnLandingPage();
    void landingCheckBoxSwitchesUpdateState();
    void landingShowsErrorWhenUpdaterDidNotStart();
    void displayWorkflowNextBackHome();
    void wizardButtonsFollowTheStepBarAndGlow();
    void closedWindowLeavesNoHooks();
    void deviceLinkTitlesByEdition_data();
    void deviceLinkTitlesByEdition();
    void chartMeasuringTitleByKind_data();
    void chartMeasuringTitleByKind();
    void aWorkflowStartsWithoutTheMarksOfTheLast();
    void assetIntroductionOnlyWithAnAssetPane();
    void noDisplayRefusesSwitch();
    void scannerFromAdvancedSelectorIsBasicUntilHome();
    void colourSpaceEnablesPrinterWorkflows_data();
    void colourSpaceEnablesPrinterWorkflows();
    void unknownWorkflowButtonChangesNothing();
    void restingOnWhatsThisShowsItsTopic();
    void everyStepAndWhatsThisHasAHelpPage();
    void productSelectorCaptionsShowWhole();
    void pointerOverASwitchButtonWhitensBothLinks();
    void windowKeepsItsMinimumSize();
    void leavingAPageSendsItTheLeaveEvent();
    void lockDisablesNavigationUntilUnlocked();
    void sectionExpanderIsRemembered();
    void printerSelectionSurvivesARestart();
    void chosenPrinterNamesTheChart_data();
    void chosenPrinterNamesTheChart();
    void aQueueListedAfterTheWindowIsKeptAcrossARestart();
    void automationShowsEveryPageButton();
    void calibrationManagementKeepsTheWorkflow();
    void quitDuringADisplayWorkflowPutsTheTableBack();
    void stepBarCarriesTheDragIntroduction();
    void patchOutsideTheChartReturnsTheLeftColumn_data();
    void patchOutsideTheChartReturnsTheLeftColumn();
    void helpPressedOnceAfterTheColumnLeftTheHelp();

private:
    // The topic the window last gave its help pane, read from the file the pane loads.
    QString shownHelpTopic() const;
};

// Turns the address of the loaded page back into a topic, so "applicationinfo.htm" gives
// "applicationinfo". Before any page is loaded the address is empty and so is the result.
QString TestMainFrame::shownHelpTopic() const
{
    QString file = m_window->findChild<HelpView*>()->_textEdit->source().toString();
    if (file.endsWith(QStringLiteral(".htm")))
        file.chop(4);
    return file;
}

void TestMainFrame::startsOnLandingPage()
{
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    QCOMPARE(m_window->currentPage(), static_cast<QWidget*>(m_window->landingsView()));
    QVERIFY(!m_window->workflowView()->isVisible());
    const QString line = m_window->landingsView()->informationLine();
    // An updater that did not start outranks the setting: the line then reads ERROR whether the
    // box is ticked or not.
    const QString state = !m_window->landingsView()->isUpdaterReady()             ? "ERROR"
                          : WorkflowSettings::instance()->checkUpdatesAtStartup() ? "ON"
                                                                                  : "OFF";
    QVERIFY2(line.startsWith("v") && line.endsWith("Check for update: " + state), qPrintable(line));
    // A percent sign left in the line would be a placeholder that no argument filled.
    QVERIFY2(!line.contains("%"), qPrintable(line));
}

void TestMainFrame::landingCheckBoxSwitchesUpdateState()
{
    LandingsView* landing = m_window->landingsView();
    if (!landing->isUpdaterReady())
        QSKIP("the update library did not start here; the line shows ERROR whatever the box says");
    auto* box = landing->findChild<QCheckBox*>("_checkForUpdatesCkb");
    QVERIFY(box);
    landing->findChild<QWidget*>("widgetApplicationInfo")->show();
    const bool before = box->isChecked();
    box->click();
    QCOMPARE(WorkflowSettings::instance()->checkUpdatesAtStartup(), !before);
    // The box was toggled, so the line shows the opposite of the old state: ticked before means
    // OFF now.
    QVERIFY(landing->informationLine().endsWith(before ? "OFF" : "ON"));
}

void TestMainFrame::landingShowsErrorWhenUpdaterDidNotStart()
{
    Customization* customization = Customization::instance();
    // Kept so that the real feed can be put back after one page was built with a bad one.
    const QByteArray feed = customization->updateFeedAddress();
    // The update library only starts on an https feed.
    customization->setUpdateFeedAddress("ftp://updates.invalid/feed.xml");
    LandingsView landing;
    // The bad address matters only while the page is constructed. It is replaced before the
    // checks, so a failed check cannot carry it into later tests.
    customization->setUpdateFeedAddress(QString::fromUtf8(feed));
    QVERIFY(!landing.isUpdaterReady());
    QVERIFY2(landing.informationLine().endsWith("Check for update: ERROR"),
             qPrintable(landing.informationLine()));
}

void TestMainFrame::displayWorkflowNextBackHome()
{
    auto* display = m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton");
    QVERIFY(display && display->isVisible());
    // The click runs the whole switch before it returns: workflow type, step, page and title can
    // be compared without waiting.
    display->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::DisplayProfileEasy);
    QCOMPARE(m_window->currentPageStep(), eWorkflowStep::DisplayProfileOptions);
    QCOMPARE(m_window->currentTitle(), QString("Display Settings"));
    // The cast gives null for any page of another class, so this holds only while the step is
    // served by the placeholder page.
    auto* page = qobject_cast<UnavailablePage*>(m_window->currentPage());
    QVERIFY(page);
    QCOMPARE(page->message(), QString("Display Settings is not available in this build."));
    // With a single step Next would lead straight home and the part below would test nothing.
    QVERIFY(m_window->workflowView()->stepCount() >= 2);

    auto* next = m_window->findChild<QPushButton*>("_nextButton");
    auto* back = m_window->findChild<QPushButton*>("_backButton");
    next->click();
    const eWorkflowStep second = m_window->currentPageStep();
    // The second step is not named, only told apart from the first and from the landing page, so
    // the workflow's step list can change without touching this test.
    QVERIFY(second != eWorkflowStep::DisplayProfileOptions && second != eWorkflowStep::LandingsPage);
    QCOMPARE(WorkflowModel::workflowStep(), second);
    back->click();
    QCOMPARE(m_window->currentPageStep(), eWorkflowStep::DisplayProfileOptions);

    // The home button is reached as a plain QObject, so its signal is raised by name. A wrong name
    // would only make invokeMethod() return false; the comparisons below are what notice it.
    QMetaObject::invokeMethod(m_window->wiringObject("homeButton"), "sgClicked");
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    QCOMPARE(m_window->currentPage(), static_cast<QWidget*>(m_window->landingsView()));
    QVERIFY(display->isVisible());
}

// The product's display button makes Next glow; Next itself turns the glow off. At either end of the
// step list the wizard buttons lead home.
void TestMainFrame::wizardButtonsFollowTheStepBarAndGlow()
{
    auto* next = m_window->findChild<QPushButton*>("_nextButton");
    auto* back = m_window->findChild<QPushButton*>("_backButton");
    auto* nextLabel = m_window->findChild<QLabel*>("_nextLabel");
    auto* backLabel = m_window->findChild<QLabel*>("_backLabel");
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    // The style sheet text serves as the name of the button's look, and the ending "_active" marks
    // the glowing one.
    QCOMPARE(next->styleSheet(), QString("wizard_btn_next_active"));
    // A widget deletes its old effect when it gets a new one. The guarded pointer would then turn
    // null, so the comparison below fails if the glow is rebuilt instead of kept.
    const QPointer<QGraphicsEffect> glow = next->graphicsEffect();
    QVERIFY(glow);
    // Another update keeps the glow it shows.
    m_window->onGlowNext(true);
    QCOMPARE(next->graphicsEffect(), glow.data());
    QCOMPARE(nextLabel->text(), QString("Next"));
    // On the first step there is nothing to go back to, so Back already wears the Home look and
    // caption.
    QCOMPARE(back->styleSheet(), QString("wizard_btn_home"));
    QCOMPARE(backLabel->text(), QString("Home"));

    next->click();
    // The cast gives both sides of the comparison the same pointer type, which QCOMPARE needs.
    QCOMPARE(next->graphicsEffect(), static_cast<QGraphicsEffect*>(nullptr));
    QVERIFY(!next->styleSheet().endsWith("_active"));
    QCOMPARE(back->styleSheet(), QString("wizard_btn_back"));
    QCOMPARE(backLabel->text(), QString("Previous"));

    WorkflowView* steps = m_window->workflowView();
    // Walks to the last step whatever the length of the list. There Next takes over the part of
    // Home, and one more click leaves the workflow.
    while (steps->canGoForward())
        next->click();
    QCOMPARE(next->styleSheet(), QString("wizard_btn_home"));
    QCOMPARE(nextLabel->text(), QString("Home"));
    next->click();
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
}

// The same kind of page has its own title in each edition. The step is kept as an int, so the
// column needs no registered enum type, and toWorkflowStep() turns it back.
void TestMainFrame::deviceLinkTitlesByEdition_data()
{
    QTest::addColumn<bool>("product");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("title");
    QTest::newRow("product, link profile") << true << 44 << "Link Profile";
    QTest::newRow("product, link settings") << true << 47 << "Profile Settings";
    QTest::newRow("base, link profile") << false << 48 << "Create and Save Device Link Profile";
    QTest::newRow("base, link settings") << false << 45 << "Select DeviceLink Profile Settings";
}

void TestMainFrame::deviceLinkTitlesByEdition()
{
    QFETCH(bool, product);
    QFETCH(int, step);
    QFETCH(QString, title);
    // The window is reached through m_window inside the callback, never through a pointer taken
    // earlier, so the callback works with whichever window is there when it runs.
    inEdition(product, m_window, m_factory.get(), [&] {
        m_window->onWorkflowButtonPressed(toWorkflowStep(step));
        QCOMPARE(m_window->currentTitle(), title);
    });
}

// The page that measures a two-chart workflow's second chart also measures the optimization's only one.
void TestMainFrame::chartMeasuringTitleByKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    // Both rows open the same step; only the workflow type differs, so the title cannot be derived
    // from the step alone.
    QTest::newRow("colour print, second chart")
        << int(eWorkflowType::TavikPrinterProfile) << "Measure Second Chart";
    QTest::newRow("optimization, its one chart")
        << int(eWorkflowType::PrinterProfileOptimization) << "Measurement";
}

void TestMainFrame::chartMeasuringTitleByKind()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    // Sets the type directly, without the selector, and before the page opens, because the title
    // is chosen from the type then in force.
    WorkflowModel::setWorkflowType(toWorkflowType(type), ColorSpaceCMYK);
    m_window->onWorkflowButtonPressed(eWorkflowStep::SecondChartMeasurement);
    QCOMPARE(m_window->currentTitle(), title);
    // Leaves the measuring page again, so the window ends on the landing page.
    m_window->onWorkflowButtonPressed(eWorkflowStep::LandingsPage);
}

// The colour road's measured chart and saved profile are no step of the black-and-white road that follows.
void TestMainFrame::aWorkflowStartsWithoutTheMarksOfTheLast()
{
    WorkflowView* steps = m_window->workflowView();
    // The windows beside the main window (the instrument panel's last readings) hear of each change.
    QSignalSpy changed(m_window.get(), &MainFrame::sgWorkflowChanged);
    m_window->findChild<QPushButton*>("_TintorraColorPrinterCalibrationButton")->click();
    // Starting, going home and starting again must announce one change each, hence the counts 1, 2
    // and 3. A second signal for the same change would show up here as well.
    QCOMPARE(changed.size(), 1);
    // Marks the steps by hand in place of a real measurement and a saved profile.
    for (eWorkflowStep step :
         {eWorkflowStep::Measurement, eWorkflowStep::SecondChartMeasurement, eWorkflowStep::IccProfile})
        steps->onWorkflowStepSetGreen(step, true);
    // Proves that marking works at all; otherwise the loop at the end would pass with no mark ever
    // set.
    QVERIFY(steps->isStepDone(eWorkflowStep::Measurement));
    m_window->onHomeButtonClicked();
    QCOMPARE(changed.size(), 2);
    m_window->findChild<QPushButton*>("_TintorraBWPrinterCalibrationButton")->click();
    QCOMPARE(changed.size(), 3);
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::TavikBWPrinterProfile);
    // The same three steps are asked again in the new workflow, and the step's name tells which
    // mark was left over.
    for (eWorkflowStep step :
         {eWorkflowStep::Measurement, eWorkflowStep::SecondChartMeasurement, eWorkflowStep::IccProfile})
        QVERIFY2(!steps->isStepDone(step), qPrintable(WorkflowModel::stepName(step)));
    m_window->onHomeButtonClicked();
}

// The help on dragging assets over the step bar shows only in a product whose window has an asset pane:
// in this one, not on the first step of any workflow, however many came before.
void TestMainFrame::assetIntroductionOnlyWithAnAssetPane()
{
    // The expectation below belongs to this edition alone, so the test stops here if it runs with
    // another.
    QVERIFY(Customization::instance()->isTintorraEdition());
    auto* intro = m_window->workflowView()->findChild<DragIntroWidget*>();
    QVERIFY(intro);
    // A child of a hidden window is never visible, so without this the checks in the loop would
    // pass whatever the introduction does.
    m_window->show();
    for (const char* button :
         {"_TintorraDisplayProfilingButton", "_TintorraProjectorProfilingButton",
          "_TintorraColorPrinterCalibrationButton", "_TintorraScannerCalibrationButton"}) {
        auto* start = m_window->findChild<QPushButton*>(QLatin1String(button));
        QVERIFY2(start, button);
        start->click();
        // Gives an introduction that is started through the event queue its chance to appear.
        // Asking for fading as well catches one that is just coming or going.
        QCoreApplication::processEvents();
        QVERIFY2(!intro->isVisible() && !intro->isFading(), button);
        m_window->onHomeButtonClicked();
    }
    m_window->hide();
}

void TestMainFrame::noDisplayRefusesSwitch()
{
    os::RecordingMessageBoxAnswerer answerer;
    // Replaces the search for displays with one that finds none. It must be in place before the
    // click, which is when the search takes place.
    m_window->setDisplayFinder([](QStringList&) { return false; });
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().icon, QMessageBox::Critical);
    QVERIFY(answerer.requests().first().text.startsWith("Failed to find any displays."));
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    // The flag is static and outlives the window. The refused switch has to clear it on its early
    // way out too, or the program would still count as changing workflows.
    QVERIFY(!MainFrame::isWorkflowTypeChanging());
}

void TestMainFrame::scannerFromAdvancedSelectorIsBasicUntilHome()
{
    // The button sits on the advanced selector, yet it starts the basic scanner workflow and turns
    // easy mode on for as long as that lasts.
    m_window->findChild<QPushButton*>("btnScannerProfiling")->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::ScannerProfileEasy);
    QCOMPARE(m_window->currentPageStep(), eWorkflowStep::ScannerLoadTarget);
    QVERIFY(WorkflowSettings::instance()->useEasyMode());
    QMetaObject::invokeMethod(m_window->wiringObject("homeButton"), "sgClicked");
    // Home must restore the advanced mode; the borrowed easy mode must not remain as the user's
    // setting.
    QVERIFY(!WorkflowSettings::instance()->useEasyMode());
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
}

void TestMainFrame::colourSpaceEnablesPrinterWorkflows_data()
{
    // Each row gives the entry chosen, the picture it brings and which buttons it enables. Two
    // extra inks leave only the device link, and with nothing chosen the RGB picture stays while
    // all the listed buttons are off.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("obc");
    QTest::addColumn<bool>("linearizationAndQA");
    QTest::addColumn<bool>("deviceLink");
    QTest::newRow("RGB") << "RGB"
                         << "Colorspace-RGB-93x10.png" << true << false << true;
    QTest::newRow("CMYK") << "CMYK"
                          << "Colorspace-CMYK-93x10.png" << true << true << true;
    QTest::newRow("CMYK with two extra inks") << "CMYK + 2"
                                              << "Colorspace-CMYK12-93x10.png" << false << false << true;
    QTest::newRow("none chosen") << "Please select..."
                                 << "Colorspace-RGB-93x10.png" << false << false << false;
}

void TestMainFrame::colourSpaceEnablesPrinterWorkflows()
{
    QFETCH(QString, entry);
    QFETCH(QString, picture);
    QFETCH(bool, obc);
    QFETCH(bool, linearizationAndQA);
    QFETCH(bool, deviceLink);
    auto* selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    const int index = selector->findText(entry);
    // findText() gives -1 for a missing entry, which would otherwise be passed on as an index.
    QVERIFY(index >= 0);
    QSignalSpy spy(m_window.get(), &MainFrame::sgColorSpaceChanged);
    // activated is the signal of a choice made by the user. Raising it does not move the combo box
    // itself, so taking over the entry is left to the window.
    emit selector->activated(index);
    QCOMPARE(spy.count(), 1);
    QVERIFY(selectorWidget<QLabel>(m_window.get(), "lblColorSpacePixmap")
                ->property("picture")
                .toString()
                .endsWith(picture));
    QCOMPARE(m_window->findChild<QWidget*>("btnPrinterOBCProfiling")->isEnabled(), obc);
    QCOMPARE(m_window->findChild<QWidget*>("btnPrinterLinearization")->isEnabled(), linearizationAndQA);
    QCOMPARE(m_window->findChild<QWidget*>("btnPrinterQA")->isEnabled(), linearizationAndQA);
    QCOMPARE(m_window->findChild<QWidget*>("btnLinkProfiling")->isEnabled(), deviceLink);

    // The choice survives the next window, as the stored selection.
    m_window.reset();
    // The old window is destroyed before this line. Assigning without that reset would build the
    // new one while the old one still lived, and nothing would prove that the choice had been
    // stored.
    m_window = std::make_unique<MainFrame>(m_factory.get());
    QCOMPARE(selectorWidget<QComboBox>(m_window.get(), "cbColorSpace")->currentText(), entry);
}

// The workflow framework outlives the window: no hook it keeps may reach the window once it is gone.
void TestMainFrame::closedWindowLeavesNoHooks()
{
    m_window.reset();
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // An empty hook counts as false, so each check asks that the closed window took its own
    // callback back. One left behind would call into a destroyed object.
    QVERIFY(!environment.patchSetEdited);
    QVERIFY(!environment.spotColourEdited);
    QVERIFY(!environment.forwardRefusal);
    QVERIFY(!environment.leaveQuestion);
    QVERIFY(!environment.profilePage);
    // Fills m_window again, so it is not left null when the test ends.
    m_window = std::make_unique<MainFrame>(m_factory.get());
}

void TestMainFrame::unknownWorkflowButtonChangesNothing()
{
    auto* load = qobject_cast<QWidget*>(m_window->wiringObject("loadWorkflowButton"));
    auto* save = qobject_cast<QWidget*>(m_window->wiringObject("saveWorkflowButton"));
    // Number 1 acts on the load button and 2 on the save button. Number 3 asks for enabling while
    // load is disabled, so a stray match with load would be seen.
    m_window->onEnableWorkflowButton(1, false);
    m_window->onEnableWorkflowButton(2, true);
    m_window->onEnableWorkflowButton(3, true);
    QVERIFY(!load->isEnabled());
    QVERIFY(save->isEnabled());
}

void TestMainFrame::restingOnWhatsThisShowsItsTopic()
{
    QWidget* title = m_window->landingsView()->findChild<QWidget*>("_lblApplicationInfoTitle");
    title->setWhatsThis("applicationinfo");
    // The events are made by hand and sent directly, so the test does not depend on where the real
    // pointer is.
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    // The topic comes no sooner than the half second of rest (a coarse timer may fire a little early);
    // a busy machine only makes it later.
    const QString before = shownHelpTopic();
    QElapsedTimer rest;
    rest.start();
    QCoreApplication::sendEvent(title, &enter);
    // sendEvent() has delivered the event by now, so a topic shown without any rest would already
    // be visible.
    QCOMPARE(shownHelpTopic(), before);
    QTRY_COMPARE_WITH_TIMEOUT(shownHelpTopic(), QString("applicationinfo"), kPatientWaitMs);
    // A coarse timer keeps within about five percent, so half a second may end near 475 ms. The
    // limit of 450 leaves room for that and still catches a topic shown at once.
    QVERIFY2(rest.elapsed() >= 450, qPrintable(QString::number(rest.elapsed())));

    // Leaving before the half second has passed shows nothing new.
    title->setWhatsThis("other");
    // The pointer still counts as resting on the title from the first part, so it leaves once
    // before the short visit begins.
    QCoreApplication::sendEvent(title, &leave);
    QCoreApplication::sendEvent(title, &enter);
    QCoreApplication::sendEvent(title, &leave);
    // Longer than the half second of rest: a timer that the leave event failed to stop would have
    // fired by now and asked for "other".
    QTest::qWait(700);
    QCOMPARE(shownHelpTopic(), QString("applicationinfo"));
}

// Walks every workflow of the selector step by step with Next, and gathers the What's This keys of every
// page the window holds: each topic must have a page in the help folder that ships beside the program.
void TestMainFrame::everyStepAndWhatsThisHasAHelpPage()
{
    const QString help = QStringLiteral(TINTORRA_BIN_DIR) + "/Help/en/";
    // Maps a topic to the place that asked for it last. A topic used on several steps is listed
    // once, and the origin only serves the warning.
    QMap<QString, QString> asked;
    auto* next = m_window->findChild<QPushButton*>("_nextButton");
    for (QPushButton* selector :
         m_window->findChildren<QPushButton*>(QRegularExpression("^_Tintorra.*Button$"))) {
        // Selector buttons that this edition hides are passed over, as a user could not press
        // them.
        if (!selector->isVisible())
            continue;
        selector->click();
        // The last Next leads home and ends the loop. The limit of 20 stops a workflow that never
        // gets there, and the comparison after the loop then fails.
        for (int step = 0; step < 20 && WorkflowModel::workflowStep() != eWorkflowStep::LandingsPage;
             ++step) {
            // The topic is read before Next is pressed, so it is recorded together with the step
            // that asked for it.
            asked.insert(shownHelpTopic(), selector->objectName() + " step " +
                                               QString::number(toInt(WorkflowModel::workflowStep())));
            next->click();
        }
        QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    }
    // Guards against an empty walk: if the help pane never changed, a single topic would be
    // gathered and the search for missing pages would prove nothing.
    QVERIFY(asked.size() > 6);
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        if (!widget->whatsThis().isEmpty())
            asked.insert(widget->whatsThis(), widget->objectName());
    }
    // A step without a loaded help page yields an empty topic, and widgets without a key were
    // skipped above. Left in, it would be looked up as a file named just ".htm".
    asked.remove(QString());
    QStringList missing;
    for (auto topic = asked.cbegin(); topic != asked.cend(); ++topic) {
        if (!QFileInfo::exists(help + topic.key() + ".htm"))
            missing << topic.key() + " (" + topic.value() + ")";
    }
    // The missing pages are all reported before the test fails, so one run is enough to learn the
    // whole list.
    for (const QString& topic : missing)
        qWarning("No help page for %s", qPrintable(topic));
    QVERIFY(missing.isEmpty());
}

// The product selector's captions fit their buttons even in the larger font under the pointer, so none
// is cut; a caption that did not fit would end in an ellipsis and carry the whole text as tool tip.
void TestMainFrame::productSelectorCaptionsShowWhole()
{
    // In the order of the object names in the loop below; the two lists are compared entry by
    // entry, so a new button belongs at the same place in both.
    const QStringList captions{"Display",   "Projector",        "Color Print",
                               "B/W Print", "Optimize Profile", "Scanner"};
    QStringList shown;
    for (const char* name :
         {"_TintorraDisplayProfilingButton", "_TintorraProjectorProfilingButton",
          "_TintorraColorPrinterCalibrationButton", "_TintorraBWPrinterCalibrationButton",
          "_TintorraOptimizePrinterCalibrationButton", "_TintorraScannerCalibrationButton"}) {
        auto* button = m_window->findChild<QPushButton*>(name);
        QVERIFY2(button, name);
        QVERIFY2(button->toolTip().isEmpty(), name);
        shown << button->text();
    }
    QCOMPARE(shown, captions);
}

void TestMainFrame::pointerOverASwitchButtonWhitensBothLinks()
{
    auto* saved = m_window->findChild<QPushButton*>("btnSwitchToSavedWorkflow");
    auto* preset = m_window->findChild<QPushButton*>("btnSwitchToPresetWorkflow");
    QVERIFY(saved && preset);
    // The edition starts on another selector; the saved-workflow switch sits on the workflow page.
    auto* page = m_window->findChild<QWidget*>("workflowPage");
    // Reaches the stack through the page's parent. The cast gives null if the page is ever placed
    // in another kind of container.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    QVERIFY(stack);
    stack->setCurrentWidget(page);
    QPushButton* shown = saved;
    // Until the layout has run the button may have no area, and its centre would be no point to
    // move the pointer to.
    QTRY_VERIFY(shown->isVisible() && !shown->rect().isEmpty());
    // Both buttons always share one icon; pressing one shows the white link by definition.
    const auto shared = [&] {
        // Copies of one icon have the same cache key, so equal keys mean the same picture. The
        // result is that common key, or -1 when the two buttons differ.
        const qint64 key = saved->icon().cacheKey();
        return key == preset->icon().cacheKey() ? key : -1;
    };

    QTest::mouseMove(shown, shown->rect().center());
    const qint64 over = shared();
    QVERIFY(over != -1);
    // A point in the window's corner, away from both buttons.
    QTest::mouseMove(m_window.get(), QPoint(2, 2));
    const qint64 away = shared();
    // Learns the two looks by their keys instead of by file name; the checks below refer back to
    // these values.
    QVERIFY(away != -1 && away != over);
    // A move the window itself receives counts the same.
    const QPoint global = shown->mapToGlobal(shown->rect().center());
    // Built in the window's own coordinates, so the window has to find out for itself that the
    // point lies on the button.
    QMouseEvent move(QEvent::MouseMove, m_window->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &move);
    QCOMPARE(shared(), over);

    // Release turns the links black even under the pointer; a press turns them white.
    m_window->onSwitchWorkflowSelectorClicked();
    // The pointer was last reported over the button, so without the release the icons would still
    // be white.
    QCOMPARE(shared(), away);
    m_window->switchBtnImg();
    QCOMPARE(shared(), over);
}

void TestMainFrame::windowKeepsItsMinimumSize()
{
    // A 1366 x 768 laptop screen leaves room for the smallest window.
    m_window->resize(600, 400);
    // Asks for less than the minimum, and the window stops at 1024 x 640. That pins the minimum
    // exactly: a larger or a smaller one would both fail.
    QCOMPARE(m_window->size(), QSize(1024, 640));
    // A workflow's step, with the help pane beside it, fits as well.
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    m_window->resize(600, 400);
    // The step pages and the help pane bring minimum sizes of their own. Were their sum larger
    // than the window's minimum, the layout would push the window beyond it.
    QCOMPARE(m_window->size(), QSize(1024, 640));
}

namespace {

// Counts the leave events (1001) a page receives.
class LeaveCounter : public QObject
{
public:
    // Read directly by the test that installs the filter.
    int count = 0;
    // Watches the page from outside, so the page needs no change to be tested. It returns false,
    // which lets the event travel on to the page as usual.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // QEvent::User is 1000, the start of the range for a program's own events.
        if (event->type() == QEvent::User + 1)
            ++count;
        return false;
    }
};

} // namespace

void TestMainFrame::leavingAPageSendsItTheLeaveEvent()
{
    LeaveCounter landing;
    // The counters are local objects. Qt drops a filter when the filter object is destroyed, so
    // the page holds no stale pointer afterwards.
    m_window->landingsView()->installEventFilter(&landing);
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    QCOMPARE(landing.count, 1);
    // Taken while the page is current, since currentPage() gives another widget after the next
    // step.
    QWidget* displayPage = m_window->currentPage();
    LeaveCounter display;
    displayPage->installEventFilter(&display);
    m_window->onWorkflowButtonPressed(eWorkflowStep::LandingsPage);
    QCOMPARE(display.count, 1);
    // Only the page being left hears the event, so the landing page's count stays at one while it
    // is being shown.
    QCOMPARE(landing.count, 1);
    // Showing the landing page again leaves the landing page itself.
    m_window->onWorkflowButtonPressed(eWorkflowStep::LandingsPage);
    QCOMPARE(landing.count, 2);
    QCOMPARE(display.count, 1);
}

void TestMainFrame::lockDisablesNavigationUntilUnlocked()
{
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    // Containers rather than single buttons: disabling a widget disables its children too, and
    // isEnabled() on a child reports that.
    const QStringList locked{"_workflowFrame", "_workflowActionFrame", "leftAssetStackWidget", "_assetView"};
    m_window->onLockUI(true);
    for (const QString& name : locked)
        QVERIFY2(!m_window->findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
    QVERIFY(!m_window->statusBar()->isEnabled());
    QVERIFY(!m_window->menuBar()->isEnabled());
    // Checked by itself because this is the way out of a step that a user would try during a
    // measurement.
    QVERIFY(!m_window->findChild<QPushButton*>("_nextButton")->isEnabled());
    m_window->onLockUI(false);
    for (const QString& name : locked)
        QVERIFY2(m_window->findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
    QVERIFY(m_window->statusBar()->isEnabled());
    QVERIFY(m_window->findChild<QPushButton*>("_nextButton")->isEnabled());
}

void TestMainFrame::sectionExpanderIsRemembered()
{
    auto* toggle = m_window->findChild<QPushButton*>("printerWidgetButton");
    QWidget* body = m_window->findChild<QWidget*>("printerWorkflows");
    toggle->click();
    // The first click has to close the section, so the test relies on the printer section being
    // open when the window starts.
    QCOMPARE(toggle->isChecked(), false);
    QVERIFY(body->isHidden());
    // The state is kept in the customization, not just in the widgets.
    QCOMPARE(Customization::instance()->isPrinterMenuExpanded(), false);
    // The second click tests the way back and leaves the section open again, as it was found.
    toggle->click();
    QVERIFY(!body->isHidden());
    QCOMPARE(Customization::instance()->isPrinterMenuExpanded(), true);
}

void TestMainFrame::printerSelectionSurvivesARestart()
{
    using Printers = QList<MainFrame::PrinterEntry>;
    // Stands in for the system's printers. The second value of an entry marks a CMYK queue, as the
    // colour space checked below shows.
    m_window->setPrinterLister([] { return Printers{{"Office RGB", false}, {"Proof CMYK", true}}; });
    auto* selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    const int proof = selector->findText("Proof CMYK");
    // Rules out both a missing entry, which is -1, and the first entry, which is also where an
    // unknown choice falls back to.
    QVERIFY(proof > 0);
    QSignalSpy spy(m_window.get(), &MainFrame::sgColorSpaceChanged);
    selector->setCurrentIndex(proof);
    // setCurrentIndex() does not raise the signal of a user's choice, so the handler is called
    // directly.
    m_window->on_cbColorSpace_activated(proof);
    QCOMPARE(spy.last().first().value<TestChartColorSpace>(), ColorSpaceCMYK);

    // After a restart the printer has moved down the list; it is found again by its name.
    m_window.reset();
    // The list is filled while the window is constructed, before a lister could be given to the
    // object. Hence the static default, set ahead of it.
    MainFrame::setDefaultPrinterLister([] {
        return Printers{{"Office RGB", false}, {"New Inkjet", false}, {"Proof CMYK", true}};
    });
    m_window = std::make_unique<MainFrame>(m_factory.get());
    // The default would reach each window built later, so it is cleared as soon as this one
    // exists.
    MainFrame::setDefaultPrinterLister(nullptr);
    selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    QCOMPARE(selector->currentText(), QString("Proof CMYK"));
    // The colour space comes back with the printer, without anyone activating the entry.
    QCOMPARE(WorkflowModel::colorSpace(), ColorSpaceCMYK);

    // A printer that is gone selects the first entry.
    m_window->setPrinterLister([] { return Printers{{"Office RGB", false}}; });
    // The combo box is the one fetched before the lister changed: giving a new lister refills it
    // in place.
    QCOMPARE(selector->currentIndex(), 0);
}

void TestMainFrame::chosenPrinterNamesTheChart_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("workflow");
    QTest::addColumn<QString>("printer");
    QTest::newRow("advanced profiling on a queue") << "Proof CMYK"
                                                   << "btnPrinterProfiling"
                                                   << "Proof CMYK";
    QTest::newRow("OBC on a queue") << "Office RGB"
                                    << "btnPrinterOBCProfiling"
                                    << "Office RGB";
    // A plain colour space names no printer, so the chart's printer name must be empty and not
    // repeat the entry.
    QTest::newRow("a colour space, no queue") << "CMYK"
                                              << "btnPrinterProfiling"
                                              << "";
}

// The queue chosen in the device selection is the printer of the workflow's chart, which the pages show
// and the proposed profile name starts with.
void TestMainFrame::chosenPrinterNamesTheChart()
{
    QFETCH(QString, entry);
    QFETCH(QString, workflow);
    QFETCH(QString, printer);
    // Tells the factory how to make the chart record. It is registered before the new factory is
    // built, which this test needs in order to get a real TestChartInfo.
    ModelFactory::registerRecord(ModelFactory::Record::ChartDefinition, [] { return new TestChartInfo; });
    // The window holds a bare pointer to the factory, so it goes first; replacing the factory
    // under a living window would leave that pointer dangling.
    m_window.reset();
    m_factory = std::make_unique<ModelFactory>(nullptr, nullptr);
    m_window = std::make_unique<MainFrame>(m_factory.get());
    m_window->show();
    using Printers = QList<MainFrame::PrinterEntry>;
    m_window->setPrinterLister([] { return Printers{{"Office RGB", false}, {"Proof CMYK", true}}; });
    auto* selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    const int index = selector->findText(entry);
    QVERIFY(index >= 0);
    selector->setCurrentIndex(index);
    m_window->on_cbColorSpace_activated(index);
    m_window->findChild<QPushButton*>(workflow)->click();
    // The same record that the workflow's pages get from the factory, which is why the name set
    // there reaches them.
    auto* chart = qobject_cast<TestChartInfo*>(m_factory->record(ModelFactory::Record::ChartDefinition));
    QVERIFY(chart);
    QCOMPARE(chart->printerName(), printer);
}

// The simulated world's queues are listed only once the window exists: at a restart the chosen queue is
// missing from the first fill, and is chosen again, by its name, when the list is filled anew.
void TestMainFrame::aQueueListedAfterTheWindowIsKeptAcrossARestart()
{
    using Printers = QList<MainFrame::PrinterEntry>;
    const Printers queues{{"Office RGB", false}, {"Held CMYK", true}, {"Held RGB", false}};
    // The list is captured by value, so the lister can be called again at any later time.
    m_window->setPrinterLister([queues] { return queues; });
    auto* selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    const int held = selector->findText("Held CMYK");
    QVERIFY(held > 0);
    selector->setCurrentIndex(held);
    m_window->on_cbColorSpace_activated(held);

    m_window.reset();
    // This first list lacks the chosen queue altogether.
    MainFrame::setDefaultPrinterLister([] { return Printers{{"Office RGB", false}}; });
    m_window = std::make_unique<MainFrame>(m_factory.get());
    MainFrame::setDefaultPrinterLister(nullptr);
    selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    // Falling back to the first entry must not overwrite the stored choice, or the queue could not
    // be found again below.
    QCOMPARE(selector->currentIndex(), 0);
    // The queues come; a list where another entry holds the queue's old place still finds it by name.
    m_window->setPrinterLister([] {
        return Printers{{"Held RGB", false}, {"Office RGB", false}, {"Held CMYK", true}};
    });
    // "Held CMYK" came right after "Office RGB" at first and now comes third, with "Office RGB" in
    // its old place. A choice restored by position would pick the wrong queue.
    QCOMPARE(selector->currentText(), QString("Held CMYK"));
    QCOMPARE(WorkflowModel::colorSpace(), ColorSpaceCMYK);
    // Filling the same list once more must not lose the choice either.
    m_window->refillPrinters();
    QCOMPARE(selector->currentText(), QString("Held CMYK"));
}

void TestMainFrame::automationShowsEveryPageButton()
{
    const QString automation = os::KnownFolders::userDataPath() + "automation";
    // mkpath() also succeeds when the folder is already there.
    QVERIFY(QDir().mkpath(automation));
    m_window = std::make_unique<MainFrame>(m_factory.get());
    m_window->show();
    // The folder only has to exist while the window is built and first shown. It is removed before
    // the checks, so a failed check does not leave later windows in automation mode.
    QDir(automation).removeRecursively();
    // The basic display workflow of this product has no page data of its own.
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    auto* load = m_window->findChild<QPushButton*>("_importButton");
    auto* save = m_window->findChild<QPushButton*>("_saveButton");
    QVERIFY(load->isVisible());
    QVERIFY(save->isVisible());
    QVERIFY(m_window->findChild<QLabel*>("_settingsLabel")->isVisible());
    // The two buttons are drawn as one pair, so each has a look for its own side.
    QCOMPARE(load->styleSheet(), QString("mac_btn_left"));
    QCOMPARE(save->styleSheet(), QString("mac_btn_right"));
    QCOMPARE(load->toolTip(), QString("Load data for this page."));
    QCOMPARE(save->toolTip(), QString("Save data from this page."));
    QVERIFY(qobject_cast<QWidget*>(m_window->wiringObject("saveWorkflowButton"))->isEnabled());
}

void TestMainFrame::calibrationManagementKeepsTheWorkflow()
{
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    m_window->onHomeButtonClicked();
    m_window->findChild<QPushButton*>("btnManageCalibrations")->click();
    // Two records of the current workflow part ways here: the model takes the new type, while the
    // workflow object keeps the one it was created for. Code that needs the page's type must ask
    // the model.
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::ManagePrinterCalibration);
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::ManageCalibrations);
    // The display workflow object stays.
    QCOMPARE(WorkFlow::currentType(), eWorkflowType::DisplayProfileEasy);
}

// Another program's table was on the display when a display run began;
// quitting the program puts it back.
void TestMainFrame::quitDuringADisplayWorkflowPutsTheTableBack()
{
    // The records and the factory are locals that the window points to. That is why the window is
    // reset at the end, before they go out of scope.
    DisplayProfileOptionsInfo options;
    options.setDisplayIndex(0);
    DisplayMeasurementInfo measurement;
    DisplayQAReferenceInfo qaReference;
    DisplayUniformityInfo uniformity;
    DisplayModelFactory displayModels(&options, &measurement, &qaReference, &uniformity);
    m_window = std::make_unique<MainFrame>(m_factory.get(), &displayModels);
    os::GammaRamp foreign = os::GammaRamp::identity(256);
    // One changed entry is enough to tell this table from the identity ramp; without it the final
    // comparison could not see whether anything was put back.
    foreign.red[200] = 1000;
    os::GammaTables::reset({{0, foreign}});
    // Now the display carries the identity ramp, so the foreign table can be there at the end only
    // if it was restored.
    QVERIFY(os::GammaTables::load(0, os::GammaRamp::identity(256)));
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, ColorSpaceRGB);
    // Raises the signal without really quitting. The direct connection makes its receivers run
    // before the call returns, so the table can be compared at once.
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QVERIFY(os::GammaTables::current(0) == foreign);
    m_window.reset();
    // Clears the foreign table, so that later tests do not start with it.
    os::GammaTables::reset();
}

void TestMainFrame::stepBarCarriesTheDragIntroduction()
{
    // The search goes through all levels below the step bar. The widget exists in this edition
    // too; whether it ever shows is another test's matter.
    QVERIFY(m_window->workflowView()->findChild<DragIntroWidget*>());
}

void TestMainFrame::patchOutsideTheChartReturnsTheLeftColumn_data()
{
    QTest::addColumn<bool>("product");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("slides");
    // The last column says whether the column moves at all. The same printer workflow appears in
    // both editions with opposite answers, so the edition decides as well as the type.
    QTest::newRow("base, printer profiling") << false << toInt(eWorkflowType::PrinterProfilePro) << true;
    QTest::newRow("base, data analysis") << false << toInt(eWorkflowType::DataAnalysis) << true;
    QTest::newRow("base, display profiling") << false << toInt(eWorkflowType::DisplayProfile) << false;
    QTest::newRow("product, printer profiling") << true << toInt(eWorkflowType::PrinterProfilePro) << false;
}

// A chart patch asks for the viewer; where the workflow keeps no viewer nothing moves, and a patch the
// chart does not hold sends the column back to its asset page.
void TestMainFrame::patchOutsideTheChartReturnsTheLeftColumn()
{
    QFETCH(bool, product);
    QFETCH(int, type);
    QFETCH(bool, slides);
    inEdition(product, m_window, m_factory.get(), [&] {
        auto* column = m_window->findChild<SlidingStackedWidget*>("leftAssetStackWidget");
        QVERIFY(column);
        // Starts on a page other than 0 and without animation, so a return to page 0 is a visible
        // change.
        column->showPageNow(6);
        WorkflowModel::setWorkflowType(toWorkflowType(type), ColorSpaceCMYK);
        // Created before the call, so that the end of the slide cannot be missed.
        QSignalSpy slid(column, &SlidingStackedWidget::animationFinished);
        // A patch number beyond what the chart holds.
        m_window->onShowPatchViewerDialog(9999);
        if (!slides) {
            QVERIFY(!column->isSliding());
            QCOMPARE(column->currentIndex(), 6);
            // Leaves only the callback; inEdition() still gets to finish its own work.
            return;
        }
        // wait() gives false when the time runs out, so a column that never moves fails here.
        QVERIFY(slid.wait(kPatientWaitMs));
        QCOMPARE(column->currentIndex(), 0);
    });
}

// In the advanced mode a step change slides the help pane back to the assets; the user's next press of
// Help brings the pane back at once.
void TestMainFrame::helpPressedOnceAfterTheColumnLeftTheHelp()
{
    WorkflowSettings* settings = WorkflowSettings::instance();
    const bool easy = settings->useEasyMode();
    settings->setUseEasyMode(false);
    // The guard restores the mode on each way out, including the early return of a failed check.
    auto restore = qScopeGuard([settings, easy] { settings->setUseEasyMode(easy); });
    inEdition(false, m_window, m_factory.get(), [&] {
        auto* column = m_window->findChild<SlidingStackedWidget*>("leftAssetStackWidget");
        QVERIFY(column);
        WorkflowModel::setWorkflowType(eWorkflowType::PrinterProfilePro, ColorSpaceCMYK);
        m_window->onWorkflowButtonPressed(eWorkflowStep::ProfileSettings);
        // The step change may have started a slide, and the current page is only read once that
        // has come to rest.
        QTRY_VERIFY_WITH_TIMEOUT(!column->isSliding(), 10000);
        // The help may already be showing, so it is pressed only if needed to reach a known start.
        if (column->currentIndex() != MainFrame::HelpPage)
            m_window->onHelpButtonClicked();
        // Page and rest are asked for together: the column must have arrived at the help and no
        // longer be moving.
        QTRY_VERIFY_WITH_TIMEOUT(!column->isSliding() && column->currentIndex() == MainFrame::HelpPage,
                                 10000);
        m_window->onWorkflowButtonPressed(eWorkflowStep::IccProfile);
        // The column now moves without the Help button, so anything that remembers the button's
        // last press no longer agrees with what is shown.
        QTRY_VERIFY_WITH_TIMEOUT(!column->isSliding() && column->currentIndex() == MainFrame::AssetsPage,
                                 10000);
        // A single press has to be enough. If the window still believed the help to be open, this
        // press would only close it and the wait below would run out.
        m_window->onHelpButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!column->isSliding() && column->currentIndex() == MainFrame::HelpPage,
                                 10000);
    });
}

// Each run starts as a program of its own, so the static state used above is fresh at the first
// test.
QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"
