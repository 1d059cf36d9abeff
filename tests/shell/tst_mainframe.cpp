// The main window as a user meets it: the landing page, a workflow picked from the selector, the step
// pages with Next, Back and Home, the refusal without a display, and the rules behind them.
#include "assets/AssetsModel.h"
#include "base/CheckedConnect.h"
#include "display/measurement/DisplayMeasurementInfo.h"
#include "display/options/DisplayProfileOptionsInfo.h"
#include "display/qa/DisplayQAReferenceInfo.h"
#include "display/qa/DisplayUniformityInfo.h"
#include "display/workflow/DisplayModelFactory.h"
#include "os/GammaTables.h"
#include "os/KnownFolders.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "services/WorkflowSettings.h"
#include "shell/DragIntroWidget.h"
#include "shell/LandingsView.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameWiring.h"
#include "shell/WorkflowTypeResets.h"
#include "shell/pages/PageRegistry.h"
#include "shell/pages/UnavailablePage.h"
#include "widgets/SlidingStackedWidget.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Stands in for the shared page models: records every reset call it receives, with its argument.
class RecordingModel : public QObject
{
    Q_OBJECT
public:
    RecordingModel(const QString& name, QStringList* log) : m_log(log) { setObjectName(name); }

public slots:
    void initiateWorkflow(bool initialize) { record("initiateWorkflow", {initialize}); }
    void onEnterWorkflow(bool initialize) { record("onEnterWorkflow", {initialize}); }
    void enterWorkflow(bool initialize) { record("enterWorkflow", {initialize}); }
    void resetMeasurementCalibration(bool initialize) { record("resetMeasurementCalibration", {initialize}); }
    void reset() { record("reset"); }
    void prepareForWorkflow() { record("prepareForWorkflow"); }
    void markWorkflowEntered() { record("markWorkflowEntered"); }
    void clear() { record("clear"); }
    void setColorSpace(eWorkflowType type, int device) { record("setColorSpace", {toInt(type), device}); }
    void setWorkflowType(eWorkflowType type, int device) { record("setWorkflowType", {toInt(type), device}); }

private:
    void record(const char* method, std::initializer_list<int> args = {})
    {
        QStringList values;
        for (int value : args)
            values << QString::number(value);
        *m_log << QStringLiteral("%1.%2(%3)").arg(objectName(), method, values.join(','));
    }
    QStringList* m_log;
};

// Stands in for a model that reads what a profile carries; records each request.
class ProfileReader : public QObject
{
    Q_OBJECT
public:
    ProfileReader(const QString& name, QStringList* log, bool reads) : m_log(log), m_reads(reads)
    {
        setObjectName(name);
    }

public slots:
    bool loadFromProfile(const QString&)
    {
        *m_log << objectName() + ".loadFromProfile";
        return m_reads;
    }
    void loadProfile(const QString&) { *m_log << objectName() + ".loadProfile"; }

private:
    QStringList* m_log;
    bool m_reads;
};

// Stands in for the shared patch-set model's write protection and lock.
class LockablePatchSet : public QObject
{
    Q_OBJECT
public:
    bool writeProtected = false;
    QList<bool> locks;

public slots:
    bool isWriteProtected() const { return writeProtected; }
    void setLocked(bool locked) { locks << locked; }
};

// Stands in for the models that refresh after a workflow file was loaded.
class LoadListener : public QObject
{
    Q_OBJECT
public:
    LoadListener(const QString& name, QStringList* log) : m_log(log) { setObjectName(name); }

public slots:
    void announceWorkflowLoaded() { *m_log << objectName() + ".announceWorkflowLoaded"; }
    void refreshAfterWorkflowLoad() { *m_log << objectName() + ".refreshAfterWorkflowLoad"; }

private:
    QStringList* m_log;
};

// Stands in for a chart page: keeps the files it was asked to open.
class RecordingPage : public QObject
{
    Q_OBJECT
public:
    QStringList opened;

public slots:
    void onPatchSetDropped(const QString& path) { opened << path; }
};

// Stands in for a profile page and its model as the step bar asks them before an easy workflow is
// left: the model's data, the page's saved profile, and the build the user may start instead.
class LeaveProfileModel : public QObject
{
    Q_OBJECT
public:
    bool complete = false;
    Q_INVOKABLE bool isDataComplete() const { return complete; }
};

class LeaveProfilePage : public QObject
{
    Q_OBJECT
public:
    bool saved = false;
    int builds = 0;
    Q_INVOKABLE bool isProfileSaved() const { return saved; }

public slots:
    bool onCreateAndSaveProfile()
    {
        ++builds;
        return true;
    }
};

namespace {

// The window's own colour-space selector and picture; the patch-set editor page names its own alike.
template <class W> W* selectorWidget(QWidget* window, const char* name)
{
    for (W* widget : window->findChildren<W*>(QLatin1String(name))) {
        QObject* owner = widget->parent();
        while (owner && owner->objectName() != QLatin1String("PatchSetEditorView"))
            owner = owner->parent();
        if (!owner)
            return widget;
    }
    return nullptr;
}

} // namespace

class TestMainFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsOnLandingPage();
    void landingCheckBoxSwitchesUpdateState();
    void landingShowsErrorWhenUpdaterDidNotStart();
    void displayWorkflowNextBackHome();
    void wizardButtonsFollowTheStepBarAndGlow();
    void deviceLinkTitlesByEdition_data();
    void deviceLinkTitlesByEdition();
    void noDisplayRefusesSwitch();
    void scannerFromAdvancedSelectorIsBasicUntilHome();
    void colourSpaceEnablesPrinterWorkflows_data();
    void colourSpaceEnablesPrinterWorkflows();
    void wiringOfExistingObjectsConnects();
    void pagesAreMadeByWhatTheyPublish();
    void baseProductWiresItsPagesToTheAssetPane();
    void adoptedReferenceNamesTheVerification();
    void openedProfileCheck_data();
    void openedProfileCheck();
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
    void aQueueListedAfterTheWindowIsKeptAcrossARestart();
    void typeSwitchResetsItsModels_data();
    void typeSwitchResetsItsModels();
    void resetOfAModelWithoutTheSlotIsRefused();
    void doubleClickedAssetOpensInThePageOfItsKind();
    void automationShowsEveryPageButton();
    void lockButtonRespectsWriteProtection_data();
    void lockButtonRespectsWriteProtection();
    void calibrationManagementKeepsTheWorkflow();
    void loadedWorkflowRefreshesItsModel_data();
    void loadedWorkflowRefreshesItsModel();
    void quitDuringADisplayWorkflowPutsTheTableBack();
    void leavingAnEasyWorkflowOffersItsProfile_data();
    void leavingAnEasyWorkflowOffersItsProfile();
    void droppedWorkflowFileIsOfferedForTheAssets();
    void stepBarCarriesTheDragIntroduction();
    void patchOutsideTheChartReturnsTheLeftColumn_data();
    void patchOutsideTheChartReturnsTheLeftColumn();

private:
    QTemporaryDir m_home;
    std::unique_ptr<ModelFactory> m_factory;
    std::unique_ptr<MainFrame> m_window;
};

void TestMainFrame::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + "/config").toUtf8());
    QCoreApplication::setOrganizationName(Customization::instance()->organizationName());
    QCoreApplication::setApplicationName(Customization::instance()->applicationName());
    qRegisterMetaType<eWorkflowStep>();
    qRegisterMetaType<eWorkflowType>();
    AssetsModel::registerMaker();
    m_factory = std::make_unique<ModelFactory>(nullptr, nullptr);
}

void TestMainFrame::init()
{
    WorkflowSettings::instance()->setUseEasyMode(false);
    m_window = std::make_unique<MainFrame>(m_factory.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMainFrame::cleanup()
{
    m_window.reset();
}

// Another program's table was on the display when a display run began;
// quitting the program puts it back.
void TestMainFrame::quitDuringADisplayWorkflowPutsTheTableBack()
{
    DisplayProfileOptionsInfo options;
    options.setDisplayIndex(0);
    DisplayMeasurementInfo measurement;
    DisplayQAReferenceInfo qaReference;
    DisplayUniformityInfo uniformity;
    DisplayModelFactory displayModels(&options, &measurement, &qaReference, &uniformity);
    m_window = std::make_unique<MainFrame>(m_factory.get(), &displayModels);
    os::GammaRamp foreign = os::GammaRamp::identity(256);
    foreign.red[200] = 1000;
    os::GammaTables::reset({{0, foreign}});
    QVERIFY(os::GammaTables::load(0, os::GammaRamp::identity(256)));
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, ColorSpaceRGB);
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QVERIFY(os::GammaTables::current(0) == foreign);
    m_window.reset();
    os::GammaTables::reset();
}

void TestMainFrame::startsOnLandingPage()
{
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    QCOMPARE(m_window->currentPage(), static_cast<QWidget*>(m_window->landingsView()));
    QVERIFY(!m_window->workflowView()->isVisible());
    const QString line = m_window->landingsView()->informationLine();
    const QString state = !m_window->landingsView()->isUpdaterReady()             ? "ERROR"
                          : WorkflowSettings::instance()->checkUpdatesAtStartup() ? "ON"
                                                                                  : "OFF";
    QVERIFY2(line.startsWith("v") && line.endsWith("Check for update: " + state), qPrintable(line));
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
    QVERIFY(landing->informationLine().endsWith(before ? "OFF" : "ON"));
}

void TestMainFrame::landingShowsErrorWhenUpdaterDidNotStart()
{
    Customization* customization = Customization::instance();
    const QByteArray feed = customization->updateFeedAddress();
    // The update library only starts on an https feed.
    customization->setUpdateFeedAddress("ftp://updates.invalid/feed.xml");
    LandingsView landing;
    customization->setUpdateFeedAddress(QString::fromUtf8(feed));
    QVERIFY(!landing.isUpdaterReady());
    QVERIFY2(landing.informationLine().endsWith("Check for update: ERROR"),
             qPrintable(landing.informationLine()));
}

void TestMainFrame::displayWorkflowNextBackHome()
{
    auto* display = m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton");
    QVERIFY(display && display->isVisible());
    display->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::DisplayProfileEasy);
    QCOMPARE(m_window->currentPageStep(), eWorkflowStep::DisplayProfileOptions);
    QCOMPARE(m_window->currentTitle(), QString("Display Settings"));
    auto* page = qobject_cast<UnavailablePage*>(m_window->currentPage());
    QVERIFY(page);
    QCOMPARE(page->message(), QString("Display Settings is not available in this build."));
    QVERIFY(m_window->workflowView()->stepCount() >= 2);

    auto* next = m_window->findChild<QPushButton*>("_nextButton");
    auto* back = m_window->findChild<QPushButton*>("_backButton");
    next->click();
    const eWorkflowStep second = m_window->currentPageStep();
    QVERIFY(second != eWorkflowStep::DisplayProfileOptions && second != eWorkflowStep::LandingsPage);
    QCOMPARE(WorkflowModel::workflowStep(), second);
    back->click();
    QCOMPARE(m_window->currentPageStep(), eWorkflowStep::DisplayProfileOptions);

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
    QCOMPARE(next->styleSheet(), QString("wizard_btn_next_active"));
    QVERIFY(next->graphicsEffect());
    QCOMPARE(nextLabel->text(), QString("Next"));
    QCOMPARE(back->styleSheet(), QString("wizard_btn_home"));
    QCOMPARE(backLabel->text(), QString("Home"));

    next->click();
    QCOMPARE(next->graphicsEffect(), static_cast<QGraphicsEffect*>(nullptr));
    QVERIFY(!next->styleSheet().endsWith("_active"));
    QCOMPARE(back->styleSheet(), QString("wizard_btn_back"));
    QCOMPARE(backLabel->text(), QString("Previous"));

    WorkflowView* steps = m_window->workflowView();
    while (steps->canGoForward())
        next->click();
    QCOMPARE(next->styleSheet(), QString("wizard_btn_home"));
    QCOMPARE(nextLabel->text(), QString("Home"));
    next->click();
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
}

namespace {

// The base product: neither edition, so the long step titles.
class BaseProduct : public TintorraCustomization
{
public:
    bool isTintorraEdition() const override { return false; }
};

// Builds the window in this product or in the base edition and runs `check` on it; the product's
// customization comes back afterwards.
void inEdition(bool product, std::unique_ptr<MainFrame>& window, ModelFactory* factory,
               const std::function<void()>& check)
{
    Customization* productCustomization = Customization::instance();
    BaseProduct base;
    if (!product)
        Customization::setInstance(&base);
    auto restore = qScopeGuard([&] {
        window.reset();
        Customization::setInstance(productCustomization);
    });
    window = std::make_unique<MainFrame>(factory);
    window->show();
    check();
}

} // namespace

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
    inEdition(product, m_window, m_factory.get(), [&] {
        m_window->onWorkflowButtonPressed(toWorkflowStep(step));
        QCOMPARE(m_window->currentTitle(), title);
    });
}

void TestMainFrame::scannerFromAdvancedSelectorIsBasicUntilHome()
{
    m_window->findChild<QPushButton*>("btnScannerProfiling")->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::ScannerProfileEasy);
    QCOMPARE(m_window->currentPageStep(), eWorkflowStep::ScannerLoadTarget);
    QVERIFY(WorkflowSettings::instance()->useEasyMode());
    QMetaObject::invokeMethod(m_window->wiringObject("homeButton"), "sgClicked");
    QVERIFY(!WorkflowSettings::instance()->useEasyMode());
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
}

void TestMainFrame::colourSpaceEnablesPrinterWorkflows_data()
{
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
    QVERIFY(index >= 0);
    QSignalSpy spy(m_window.get(), &MainFrame::sgColorSpaceChanged);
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
    m_window = std::make_unique<MainFrame>(m_factory.get());
    QCOMPARE(selectorWidget<QComboBox>(m_window.get(), "cbColorSpace")->currentText(), entry);
}

void TestMainFrame::noDisplayRefusesSwitch()
{
    os::RecordingMessageBoxAnswerer answerer;
    m_window->setDisplayFinder([](QStringList&) { return false; });
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    QCOMPARE(answerer.requests().size(), 1);
    QCOMPARE(answerer.requests().first().icon, QMessageBox::Critical);
    QVERIFY(answerer.requests().first().text.startsWith("Failed to find any displays."));
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    QVERIFY(!MainFrame::isWorkflowTypeChanging());
}

void TestMainFrame::wiringOfExistingObjectsConnects()
{
    QVERIFY2(m_window->failedWirings().isEmpty(), qPrintable(m_window->failedWirings().join('\n')));
    // Every row names objects the window publishes, so a renamed object cannot drop its row unseen.
    // The client-printer selector is wired in that edition only.
    QSet<QString> optional{"assetsButton",
                           "assetView",
                           "btnTavikDisplayProfiling",
                           "btnStraleCalibration",
                           "btnTavikPrinterProfiling",
                           "btnTavikPrinterProfileOptimization",
                           "btnLinkProfile",
                           "btnManageProfiles",
                           "btnStraleSpotColorEditor"};
    for (const QString& name : MainFrameWiring::pageObjectNames())
        optional.insert(name);
    for (const MainFrameWiring::Row& row : MainFrameWiring::rows()) {
        for (const char* name : {row.sender, row.receiver}) {
            QVERIFY2(m_window->wiringObject(name) || optional.contains(name), name);
        }
    }
}

// The window makes no page until one is needed; asked for an object of a page, it makes that page, and
// every page made publishes only what the publishers' table says it does, so a renamed page or model
// cannot be left unmade when a signal or a reset comes for it.
void TestMainFrame::pagesAreMadeByWhatTheyPublish()
{
    QVERIFY(m_window->pages().madePages().isEmpty());
    QSet<QPair<QString, int>> table;
    for (const PageRegistry::Publisher& publisher : PageRegistry::publishers()) {
        table.insert({publisher.name, toInt(publisher.step)});
        m_window->wiringObject(publisher.name);
        QVERIFY2(!m_window->pages().publishesLater(publisher.name), publisher.name);
        QWidget* page = m_window->pages().page(publisher.step, m_window.get());
        QVERIFY2(page->objectName() == "unavailablePage" || page->objectName() == publisher.name ||
                     page->findChild<QObject*>(publisher.name, Qt::FindDirectChildrenOnly),
                 publisher.name);
    }
    for (const PageRegistry::Entry& entry : PageRegistry::catalogue()) {
        QWidget* page = entry.maker ? m_window->pages().page(entry.step, m_window.get()) : nullptr;
        if (!page || page->objectName() == "unavailablePage")
            continue;
        QStringList names{page->objectName()};
        for (QObject* child : page->children()) {
            if (child->objectName().endsWith("Model"))
                names << child->objectName();
        }
        for (const QString& name : names)
            QVERIFY2(table.contains({name, toInt(entry.step)}),
                     qPrintable(QStringLiteral("%1 of step %2").arg(name).arg(toInt(entry.step))));
    }
    QVERIFY2(m_window->failedWirings().isEmpty(), qPrintable(m_window->failedWirings().join('\n')));
}

// The base product shows the asset pane: every page made there connects its rebuild requests to it, so a
// page whose signal is renamed or missing shows up as a failed wiring.
void TestMainFrame::baseProductWiresItsPagesToTheAssetPane()
{
    inEdition(false, m_window, m_factory.get(), [&] {
        QObject* pane = m_window->wiringObject("assetView");
        QVERIFY(pane);
        for (const PageRegistry::Publisher& publisher : PageRegistry::publishers())
            m_window->pages().page(publisher.step, m_window.get());
        QVERIFY2(m_window->failedWirings().isEmpty(), qPrintable(m_window->failedWirings().join('\n')));
        // Taking a connection back succeeds only where one was made.
        for (const char* name : {"patchSetButton", "DefinePatchChartView", "PatchSetEditorView",
                                 "QAReportView", "DataCompareView"}) {
            QObject* sender = m_window->wiringObject(name);
            QVERIFY2(sender, name);
            QVERIFY2(QObject::disconnect(sender, SIGNAL(sgRebuildAssetView(eWorkflowType)), pane,
                                         SLOT(onRebuildAssetView(eWorkflowType))),
                     name);
        }
    });
}

// The verification page's "Reference:" line follows the reference an opened workflow carries; the
// reference steps' own rows are alike, but their pages are not made in this edition's window.
void TestMainFrame::adoptedReferenceNamesTheVerification()
{
    QObject* workflow = m_window->wiringObject("workflowModel");
    auto* verification = qobject_cast<QWidget*>(m_window->wiringObject("QAReportView"));
    QVERIFY(workflow);
    QVERIFY(verification);
    QVERIFY(QMetaObject::invokeMethod(workflow, "sgReferenceFileSelected", Q_ARG(QString, "Press.mxf")));
    auto* label = verification->findChild<QLabel*>("_referenceFileLbl");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Press.mxf"));
}

void TestMainFrame::openedProfileCheck_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("measurementsLoad");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<int>("questions");
    // A file that is no profile: the printer workflow refuses it once, with the wrapper's warning; the
    // device-link workflow takes it without asking the check at all, unpacks it, offers to copy it into
    // the profile assets and hands it to the printer profile model.
    QTest::newRow("printer profiling refuses") << 6 << true << QStringList{} << 1;
    QTest::newRow("device link skips the check")
        << 20 << true
        << QStringList{"MeasurementModel.loadFromProfile", "LightingParametersModel.loadFromProfile",
                       "PrinterProfileSettingsModel.loadFromProfile", "PrinterIccProfileModel.loadProfile"}
        << 1;
    QTest::newRow("without measurements nothing follows")
        << 20 << false << QStringList{"MeasurementModel.loadFromProfile"} << 0;
}

void TestMainFrame::openedProfileCheck()
{
    QFETCH(int, type);
    QFETCH(bool, measurementsLoad);
    QFETCH(QStringList, calls);
    QFETCH(int, questions);
    const QString notAProfile = m_home.path() + "/not-a-profile.icc";
    QFile file(notAProfile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("plain text");
    file.close();
    QStringList log;
    std::vector<std::unique_ptr<ProfileReader>> models;
    for (const char* name : {"MeasurementModel", "LightingParametersModel", "PrinterProfileSettingsModel",
                             "PrinterIccProfileModel"}) {
        models.push_back(std::make_unique<ProfileReader>(
            name, &log, measurementsLoad || name != QString("MeasurementModel")));
        m_window->addSharedModel(name, models.back().get());
    }
    WorkflowModel::setWorkflowType(toWorkflowType(type), ColorSpaceCMYK);
    os::RecordingMessageBoxAnswerer answerer;
    if (type != 20)
        QTest::qWait(2100); // the wrapper shows one refusal box per two seconds
    m_window->onIccProfileDropped(notAProfile);
    QCOMPARE(log, calls);
    QCOMPARE(answerer.requests().size(), questions);
}

void TestMainFrame::unknownWorkflowButtonChangesNothing()
{
    auto* load = qobject_cast<QWidget*>(m_window->wiringObject("loadWorkflowButton"));
    auto* save = qobject_cast<QWidget*>(m_window->wiringObject("saveWorkflowButton"));
    m_window->onEnableWorkflowButton(1, false);
    m_window->onEnableWorkflowButton(2, true);
    m_window->onEnableWorkflowButton(3, true);
    QVERIFY(!load->isEnabled());
    QVERIFY(save->isEnabled());
}

void TestMainFrame::pointerOverASwitchButtonWhitensBothLinks()
{
    auto* saved = m_window->findChild<QPushButton*>("btnSwitchToSavedWorkflow");
    auto* preset = m_window->findChild<QPushButton*>("btnSwitchToPresetWorkflow");
    QVERIFY(saved && preset);
    // The edition starts on another selector; the saved-workflow switch sits on the workflow page.
    auto* page = m_window->findChild<QWidget*>("workflowPage");
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    QVERIFY(stack);
    stack->setCurrentWidget(page);
    QPushButton* shown = saved;
    QTRY_VERIFY(shown->isVisible() && !shown->rect().isEmpty());
    // Both buttons always share one icon; pressing one shows the white link by definition.
    const auto shared = [&] {
        const qint64 key = saved->icon().cacheKey();
        return key == preset->icon().cacheKey() ? key : -1;
    };

    QTest::mouseMove(shown, shown->rect().center());
    const qint64 over = shared();
    QVERIFY(over != -1);
    QTest::mouseMove(m_window.get(), QPoint(2, 2));
    const qint64 away = shared();
    QVERIFY(away != -1 && away != over);
    // A move the window itself receives counts the same.
    const QPoint global = shown->mapToGlobal(shown->rect().center());
    QMouseEvent move(QEvent::MouseMove, m_window->mapFromGlobal(global), global, Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &move);
    QCOMPARE(shared(), over);

    // Release turns the links black even under the pointer; a press turns them white.
    m_window->onSwitchWorkflowSelectorClicked();
    QCOMPARE(shared(), away);
    m_window->switchBtnImg();
    QCOMPARE(shared(), over);
}

void TestMainFrame::restingOnWhatsThisShowsItsTopic()
{
    QWidget* title = m_window->landingsView()->findChild<QWidget*>("_lblApplicationInfoTitle");
    title->setWhatsThis("applicationinfo");
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(title, &enter);
    QTest::qWait(200);
    QVERIFY(m_window->currentHelpTopic().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(m_window->currentHelpTopic(), QString("applicationinfo"), 1000);

    // Leaving before the half second has passed shows nothing new.
    title->setWhatsThis("other");
    QCoreApplication::sendEvent(title, &leave);
    QCoreApplication::sendEvent(title, &enter);
    QCoreApplication::sendEvent(title, &leave);
    QTest::qWait(700);
    QCOMPARE(m_window->currentHelpTopic(), QString("applicationinfo"));
}

// Walks every workflow of the selector step by step with Next, and gathers the What's This keys of every
// page the window holds: each topic must have a page in the help folder that ships beside the program.
void TestMainFrame::everyStepAndWhatsThisHasAHelpPage()
{
    const QString help = QStringLiteral(TINTORRA_BIN_DIR) + "/Help/en/";
    QMap<QString, QString> asked;
    auto* next = m_window->findChild<QPushButton*>("_nextButton");
    for (QPushButton* selector :
         m_window->findChildren<QPushButton*>(QRegularExpression("^_Tintorra.*Button$"))) {
        if (!selector->isVisible())
            continue;
        selector->click();
        for (int step = 0; step < 20 && WorkflowModel::workflowStep() != eWorkflowStep::LandingsPage;
             ++step) {
            asked.insert(m_window->currentHelpTopic(),
                         selector->objectName() + " step " +
                             QString::number(toInt(WorkflowModel::workflowStep())));
            next->click();
        }
        QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    }
    QVERIFY(asked.size() > 6);
    for (QWidget* widget : m_window->findChildren<QWidget*>()) {
        if (!widget->whatsThis().isEmpty())
            asked.insert(widget->whatsThis(), widget->objectName());
    }
    asked.remove(QString());
    QStringList missing;
    for (auto topic = asked.cbegin(); topic != asked.cend(); ++topic) {
        if (!QFileInfo::exists(help + topic.key() + ".htm"))
            missing << topic.key() + " (" + topic.value() + ")";
    }
    for (const QString& topic : missing)
        qWarning("No help page for %s", qPrintable(topic));
    QVERIFY(missing.isEmpty());
}

// The product selector's captions fit their buttons even in the larger font under the pointer, so none
// is cut; a caption that did not fit would end in an ellipsis and carry the whole text as tool tip.
void TestMainFrame::productSelectorCaptionsShowWhole()
{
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

QTEST_MAIN(TestMainFrame)
#include "tst_mainframe.moc"

void TestMainFrame::windowKeepsItsMinimumSize()
{
    // A 1366 x 768 laptop screen leaves room for the smallest window.
    m_window->resize(600, 400);
    QCOMPARE(m_window->size(), QSize(1024, 640));
    // A workflow's step, with the help pane beside it, fits as well.
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    m_window->resize(600, 400);
    QCOMPARE(m_window->size(), QSize(1024, 640));
}

namespace {

// Counts the leave events (1001) a page receives.
class LeaveCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::User + 1)
            ++count;
        return false;
    }
};

} // namespace

void TestMainFrame::leavingAPageSendsItTheLeaveEvent()
{
    LeaveCounter landing;
    m_window->landingsView()->installEventFilter(&landing);
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    QCOMPARE(landing.count, 1);
    QWidget* displayPage = m_window->currentPage();
    LeaveCounter display;
    displayPage->installEventFilter(&display);
    m_window->onWorkflowButtonPressed(eWorkflowStep::LandingsPage);
    QCOMPARE(display.count, 1);
    QCOMPARE(landing.count, 1);
    // Showing the landing page again leaves the landing page itself.
    m_window->onWorkflowButtonPressed(eWorkflowStep::LandingsPage);
    QCOMPARE(landing.count, 2);
    QCOMPARE(display.count, 1);
}

void TestMainFrame::lockDisablesNavigationUntilUnlocked()
{
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    const QStringList locked{"_workflowFrame", "_workflowActionFrame", "leftAssetStackWidget", "_assetView"};
    m_window->onLockUI(true);
    for (const QString& name : locked)
        QVERIFY2(!m_window->findChild<QWidget*>(name)->isEnabled(), qPrintable(name));
    QVERIFY(!m_window->statusBar()->isEnabled());
    QVERIFY(!m_window->menuBar()->isEnabled());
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
    QCOMPARE(toggle->isChecked(), false);
    QVERIFY(body->isHidden());
    QCOMPARE(Customization::instance()->isPrinterMenuExpanded(), false);
    toggle->click();
    QVERIFY(!body->isHidden());
    QCOMPARE(Customization::instance()->isPrinterMenuExpanded(), true);
}

void TestMainFrame::printerSelectionSurvivesARestart()
{
    using Printers = QList<MainFrame::PrinterEntry>;
    m_window->setPrinterLister([] { return Printers{{"Office RGB", false}, {"Proof CMYK", true}}; });
    auto* selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    const int proof = selector->findText("Proof CMYK");
    QVERIFY(proof > 0);
    QSignalSpy spy(m_window.get(), &MainFrame::sgColorSpaceChanged);
    selector->setCurrentIndex(proof);
    m_window->on_cbColorSpace_activated(proof);
    QCOMPARE(spy.last().first().value<TestChartColorSpace>(), ColorSpaceCMYK);

    // After a restart the printer has moved down the list; it is found again by its name.
    m_window.reset();
    MainFrame::setDefaultPrinterLister([] {
        return Printers{{"Office RGB", false}, {"New Inkjet", false}, {"Proof CMYK", true}};
    });
    m_window = std::make_unique<MainFrame>(m_factory.get());
    MainFrame::setDefaultPrinterLister(nullptr);
    selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    QCOMPARE(selector->currentText(), QString("Proof CMYK"));
    QCOMPARE(WorkflowModel::colorSpace(), ColorSpaceCMYK);

    // A printer that is gone selects the first entry.
    m_window->setPrinterLister([] { return Printers{{"Office RGB", false}}; });
    QCOMPARE(selector->currentIndex(), 0);
}

// The simulated world's queues are listed only once the window exists: at a restart the chosen queue is
// missing from the first fill, and is chosen again, by its name, when the list is filled anew.
void TestMainFrame::aQueueListedAfterTheWindowIsKeptAcrossARestart()
{
    using Printers = QList<MainFrame::PrinterEntry>;
    const Printers queues{{"Office RGB", false}, {"Held CMYK", true}, {"Held RGB", false}};
    m_window->setPrinterLister([queues] { return queues; });
    auto* selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    const int held = selector->findText("Held CMYK");
    QVERIFY(held > 0);
    selector->setCurrentIndex(held);
    m_window->on_cbColorSpace_activated(held);

    m_window.reset();
    MainFrame::setDefaultPrinterLister([] { return Printers{{"Office RGB", false}}; });
    m_window = std::make_unique<MainFrame>(m_factory.get());
    MainFrame::setDefaultPrinterLister(nullptr);
    selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    QCOMPARE(selector->currentIndex(), 0);
    // The queues come; a list where another entry holds the queue's old place still finds it by name.
    m_window->setPrinterLister([] {
        return Printers{{"Held RGB", false}, {"Office RGB", false}, {"Held CMYK", true}};
    });
    QCOMPARE(selector->currentText(), QString("Held CMYK"));
    QCOMPARE(WorkflowModel::colorSpace(), ColorSpaceCMYK);
    m_window->refillPrinters();
    QCOMPARE(selector->currentText(), QString("Held CMYK"));
}

void TestMainFrame::typeSwitchResetsItsModels_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("colorSpace");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<eWorkflowStep>("firstStep");
    // The first switch after start passes the initialise flag as false; every later one as true.
    QTest::newRow("display") << "_TintorraDisplayProfilingButton" << 1
                             << QStringList{"DisplayProfileOptionsModel.initiateWorkflow(0)",
                                            "DisplayPatchSetModel.onEnterWorkflow(0)",
                                            "DisplayIccProfileModel.reset()",
                                            "DisplayUniformityMeasurementModel.reset()"}
                             << eWorkflowStep::DisplayProfileOptions;
    QTest::newRow("printer profiling") << "btnPrinterProfiling" << 2
                                       << QStringList{"PatchSetModel.enterWorkflow(0)",
                                                      "TestChartModel.prepareForWorkflow()",
                                                      "MeasurementModel.markWorkflowEntered()",
                                                      "MeasurementModel.resetMeasurementCalibration(0)",
                                                      "OBCParametersModel.clear()",
                                                      "PrinterProfileSettingsModel.setColorSpace(6,1)",
                                                      "PrinterIccProfileModel.setWorkflowType(6,1)"}
                                       << eWorkflowStep::PatchSet;
    QTest::newRow("uniformity resets nothing")
        << "btnDisplayUniformity" << 1 << QStringList{} << eWorkflowStep::DisplayUniformity;
}

void TestMainFrame::typeSwitchResetsItsModels()
{
    QFETCH(QString, button);
    QFETCH(int, colorSpace);
    QFETCH(QStringList, calls);
    QFETCH(eWorkflowStep, firstStep);
    QStringList log;
    std::vector<std::unique_ptr<RecordingModel>> models;
    for (const char* name :
         {"DisplayProfileOptionsModel", "DisplayPatchSetModel", "DisplayIccProfileModel",
          "DisplayUniformityMeasurementModel", "PatchSetModel", "TestChartModel", "MeasurementModel",
          "OBCParametersModel", "PrinterProfileSettingsModel", "PrinterIccProfileModel"}) {
        models.push_back(std::make_unique<RecordingModel>(name, &log));
        m_window->addSharedModel(name, models.back().get());
    }
    auto* selector = selectorWidget<QComboBox>(m_window.get(), "cbColorSpace");
    selector->setCurrentIndex(colorSpace);
    m_window->on_cbColorSpace_activated(colorSpace);
    m_window->findChild<QPushButton*>(button)->click();
    QCOMPARE(log, calls);
    QCOMPARE(m_window->currentPageStep(), firstStep);

    // Entering the kind again passes the initialise flag as true.
    log.clear();
    m_window->findChild<QPushButton*>(button)->click();
    QStringList again = calls;
    again.replaceInStrings("(0)", "(1)");
    QCOMPARE(log, again);
}

void TestMainFrame::resetOfAModelWithoutTheSlotIsRefused()
{
    QObject plain;
    QObject* found = &plain;
    const QStringList refused = WorkflowTypeResets::apply(
        eWorkflowType::TavikPrinterProfile, ColorSpaceCMYK, true,
        [found](const QString& name) { return name == "TavikPatchSetModel" ? found : nullptr; });
    QCOMPARE(refused, QStringList{"TavikPatchSetModel::prepareForWorkflowType"});
}

void TestMainFrame::doubleClickedAssetOpensInThePageOfItsKind()
{
    RecordingPage page;
    m_window->addSharedModel("PatchSetView", &page);
    m_window->findChild<QPushButton*>("btnPrinterProfiling")->click();
    QCOMPARE(m_window->currentPageStep(), eWorkflowStep::PatchSet);
    QStandardItemModel files;
    files.appendRow(new QStandardItem("Chart.PXF"));
    files.appendRow(new QStandardItem("notes.txt"));
    auto* tree = qobject_cast<QAbstractItemView*>(m_window->wiringObject("assetTree"));
    QVERIFY(tree);
    QMetaObject::invokeMethod(tree, "doubleClicked", Q_ARG(QModelIndex, files.index(1, 0)));
    QVERIFY(page.opened.isEmpty());
    QMetaObject::invokeMethod(tree, "doubleClicked", Q_ARG(QModelIndex, files.index(0, 0)));
    QCOMPARE(page.opened.size(), 1);
    QVERIFY2(page.opened.first().endsWith("/PatchSets/Chart.PXF"), qPrintable(page.opened.first()));

    // A workflow file goes to the workflow model, whatever the step; the model reports that it cannot
    // read this one.
    os::RecordingMessageBoxAnswerer answerer;
    QSignalSpy load(m_window.get(), &MainFrame::sgLoadWorkFlow);
    files.appendRow(new QStandardItem("mine.dwxf"));
    QMetaObject::invokeMethod(tree, "doubleClicked", Q_ARG(QModelIndex, files.index(2, 0)));
    QCOMPARE(load.count(), 1);
    QVERIFY(load.first().first().toString().endsWith("DisplayWorkflows/mine.dwxf"));
}

void TestMainFrame::automationShowsEveryPageButton()
{
    const QString automation = os::KnownFolders::userDataPath() + "automation";
    QVERIFY(QDir().mkpath(automation));
    m_window = std::make_unique<MainFrame>(m_factory.get());
    m_window->show();
    QDir(automation).removeRecursively();
    // The basic display workflow of this product has no page data of its own.
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    auto* load = m_window->findChild<QPushButton*>("_importButton");
    auto* save = m_window->findChild<QPushButton*>("_saveButton");
    QVERIFY(load->isVisible());
    QVERIFY(save->isVisible());
    QVERIFY(m_window->findChild<QLabel*>("_settingsLabel")->isVisible());
    QCOMPARE(load->styleSheet(), QString("mac_btn_left"));
    QCOMPARE(save->styleSheet(), QString("mac_btn_right"));
    QCOMPARE(load->toolTip(), QString("Load data for this page."));
    QCOMPARE(save->toolTip(), QString("Save data from this page."));
    QVERIFY(qobject_cast<QWidget*>(m_window->wiringObject("saveWorkflowButton"))->isEnabled());
}

void TestMainFrame::lockButtonRespectsWriteProtection_data()
{
    QTest::addColumn<bool>("writeProtected");
    QTest::newRow("editable file") << false;
    QTest::newRow("write-protected file") << true;
}

void TestMainFrame::lockButtonRespectsWriteProtection()
{
    QFETCH(bool, writeProtected);
    LockablePatchSet patchSet;
    patchSet.writeProtected = writeProtected;
    m_window->addSharedModel("PatchSetModel", &patchSet);
    os::RecordingMessageBoxAnswerer answerer;
    m_window->findChild<QPushButton*>("_lockButton")->click();
    QCOMPARE(patchSet.locks, writeProtected ? QList<bool>{} : QList<bool>{true});
    QCOMPARE(answerer.requests().size(), writeProtected ? 1 : 0);
    if (writeProtected)
        QCOMPARE(answerer.requests().first().text, QString("This file is locked against editing"));
}

void TestMainFrame::calibrationManagementKeepsTheWorkflow()
{
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    m_window->onHomeButtonClicked();
    m_window->findChild<QPushButton*>("btnManageCalibrations")->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::ManagePrinterCalibration);
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::ManageCalibrations);
    // The display workflow object stays.
    QCOMPARE(WorkFlow::currentType(), eWorkflowType::DisplayProfileEasy);
}

void TestMainFrame::loadedWorkflowRefreshesItsModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("display profiling") << 1 << QStringList{};
    QTest::newRow("OBC profiling") << 8 << QStringList{"OBCParametersModel.refreshAfterWorkflowLoad"};
    QTest::newRow("printer profiling") << 6 << QStringList{"MeasurementModel.announceWorkflowLoaded"};
}

void TestMainFrame::loadedWorkflowRefreshesItsModel()
{
    QFETCH(int, type);
    QStringList log;
    LoadListener measurement("MeasurementModel", &log);
    LoadListener obc("OBCParametersModel", &log);
    m_window->addSharedModel("MeasurementModel", &measurement);
    m_window->addSharedModel("OBCParametersModel", &obc);
    WorkflowModel::setWorkflowType(toWorkflowType(type), ColorSpaceCMYK);
    m_window->onWorkflowLoaded(eWorkflowStep::PatchSet);
    QTEST(log, "calls");
    QCOMPARE(m_window->currentPageStep(), eWorkflowStep::PatchSet);
}

void TestMainFrame::leavingAnEasyWorkflowOffersItsProfile_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("home");
    QTest::newRow("measured, not saved, build it") << true << false << int(QMessageBox::Yes) << true << false;
    QTest::newRow("measured, not saved, leave") << true << false << int(QMessageBox::No) << true << true;
    QTest::newRow("profile saved") << true << true << int(QMessageBox::Yes) << false << true;
    QTest::newRow("nothing measured") << false << false << int(QMessageBox::Yes) << false << true;
}

// Next on the last step of the product's display workflow leads home, unless measurements that never
// became a profile would be left behind: then the user may have the profile built first.
void TestMainFrame::leavingAnEasyWorkflowOffersItsProfile()
{
    QFETCH(bool, complete);
    QFETCH(bool, saved);
    QFETCH(int, answer);
    LeaveProfileModel model;
    model.complete = complete;
    LeaveProfilePage page;
    page.saved = saved;
    m_window->addSharedModel("DisplayIccProfileModel", &model);
    m_window->addSharedModel("DisplayIccProfileView", &page);
    m_window->findChild<QPushButton*>("_TintorraDisplayProfilingButton")->click();
    QCOMPARE(WorkflowModel::workflowType(), eWorkflowType::DisplayProfileEasy);
    auto* next = m_window->findChild<QPushButton*>("_nextButton");
    while (m_window->workflowView()->canGoForward())
        next->click();
    const eWorkflowStep last = m_window->currentPageStep();

    os::RecordingMessageBoxAnswerer answerer;
    answerer.planAnswer(QMessageBox::StandardButton(answer));
    next->click();
    const bool asked = !answerer.requests().isEmpty() &&
                       answerer.requests().first().text.startsWith(
                           "A profile file has not yet been created from your measurement data.");
    QTEST(asked, "asked");
    QCOMPARE(page.builds, asked && answer == QMessageBox::Yes ? 1 : 0);
    QFETCH(bool, home);
    QCOMPARE(WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage, home);
    if (!home)
        QCOMPARE(m_window->currentPageStep(), last);
}

// A workflow file of the current kind dropped alone on a step button opens, and is offered for the
// workspace folder of its kind.
void TestMainFrame::droppedWorkflowFileIsOfferedForTheAssets()
{
    QTemporaryDir outside;
    QVERIFY(outside.isValid());
    const QString path = outside.filePath("Evening.dwxf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a workflow") > 0);
    file.close();
    WorkflowModel::setWorkflowType(eWorkflowType::DisplayProfile, ColorSpaceRGB);
    auto* button = m_window->workflowView()->findChild<WorkflowButton*>("_displayProfileOptionsButton");
    QVERIFY(button);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    os::RecordingMessageBoxAnswerer answerer;
    QSignalSpy opened(button, SIGNAL(sgWorkflowDropped(QString)));
    button->dropEvent(&drop);
    QCOMPARE(opened.count(), 1);
    QStringList texts;
    for (const auto& request : answerer.requests())
        texts << request.text;
    QVERIFY2(texts.contains(QString("Would you like to copy this file to the %1 Assets?")
                                .arg(QCoreApplication::applicationName())),
             qPrintable(texts.join(" | ")));
}

void TestMainFrame::stepBarCarriesTheDragIntroduction()
{
    QVERIFY(m_window->workflowView()->findChild<DragIntroWidget*>());
}

void TestMainFrame::patchOutsideTheChartReturnsTheLeftColumn_data()
{
    QTest::addColumn<bool>("product");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("slides");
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
        column->showPageNow(6);
        WorkflowModel::setWorkflowType(toWorkflowType(type), ColorSpaceCMYK);
        QSignalSpy slid(column, &SlidingStackedWidget::animationFinished);
        m_window->onShowPatchViewerDialog(9999);
        if (!slides) {
            QVERIFY(!column->isSliding());
            QCOMPARE(column->currentIndex(), 6);
            return;
        }
        QVERIFY(slid.wait());
        QCOMPARE(column->currentIndex(), 0);
    });
}
