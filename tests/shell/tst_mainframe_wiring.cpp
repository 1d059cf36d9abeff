// The main window's ties to the shared page models and pages, met through stand-ins that record what the
// window asks of them: the wiring table, the pages made for what they publish, the resets of a workflow
// kind, opened profiles and files, the lock, a loaded workflow and leaving an easy workflow.
#include "MainFrameTestSupport.h"
#include "clientprinter/TavikMeasurementModel.h"
#include "devicelinkpage/DeviceLinkPageSet.h"
#include "os/RecordingMessageBoxAnswerer.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/TintorraCustomization.h"
#include "shell/MainFrame.h"
#include "shell/MainFrameWiring.h"
#include "shell/WorkflowTypeResets.h"
#include "shell/pages/PageRegistry.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkflowButton.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowTypes.h"
#include "workflow/WorkflowView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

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
    void resetProfileSettings() { record("resetProfileSettings"); }
    void clear() { record("clear"); }
    void releaseMeasurements() { record("releaseMeasurements"); }
    void clearDataSetA() { record("clearDataSetA"); }
    void clearDataSetB() { record("clearDataSetB"); }
    void releaseChart() { record("releaseChart"); }
    void releaseScan() { record("releaseScan"); }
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

class EditedPatchSet : public QObject
{
    Q_OBJECT
public:
    bool edited = false;
    Q_INVOKABLE bool hasUnsavedChanges() const { return edited; }
};

class TestMainFrameWiring : public MainFrameTestCase
{
    Q_OBJECT

private slots:
    void wiringOfExistingObjectsConnects();
    void pagesAreMadeByWhatTheyPublish();
    void baseProductWiresItsPagesToTheAssetPane();
    void adoptedReferenceNamesTheVerification();
    void openedProfileCheck_data();
    void openedProfileCheck();
    void typeSwitchResetsItsModels_data();
    void typeSwitchResetsItsModels();
    void homeReleasesWhatTheWorkflowHeld();
    void resetOfAModelWithoutTheSlotIsRefused();
    void doubleClickedAssetOpensInThePageOfItsKind();
    void lockButtonRespectsWriteProtection_data();
    void lockButtonRespectsWriteProtection();
    void loadedWorkflowRefreshesItsModel_data();
    void loadedWorkflowRefreshesItsModel();
    void leavingAnEasyWorkflowOffersItsProfile_data();
    void leavingAnEasyWorkflowOffersItsProfile();
    void leavingThePatchSetEditorAsksAboutItsRows_data();
    void leavingThePatchSetEditorAsksAboutItsRows();
    void droppedWorkflowFileIsOfferedForTheAssets();
    void draggedAssetLightsItsStep();
    void profileDroppedOnTheLinkDestinationIsChosen();
    void savedWorkflowOpensFromItsTree();
    void dataSetButtonsShowTheirPatchCounts_data();
    void dataSetButtonsShowTheirPatchCounts();
    // Last: it registers the dial-instrument measurement model for the program.
    void sentCalibrationGoesHome();
};

void TestMainFrameWiring::wiringOfExistingObjectsConnects()
{
    QVERIFY2(m_window->failedWirings().isEmpty(), qPrintable(m_window->failedWirings().join('\n')));
    // Every row names objects the window publishes, so a renamed object cannot drop its row unseen.
    // The client-printer selector is wired in that edition only.
    QSet<QString> optional{"assetsButton",
                           "calibrationSender",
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
void TestMainFrameWiring::pagesAreMadeByWhatTheyPublish()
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
void TestMainFrameWiring::baseProductWiresItsPagesToTheAssetPane()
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
void TestMainFrameWiring::adoptedReferenceNamesTheVerification()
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

void TestMainFrameWiring::openedProfileCheck_data()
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
    QTest::newRow("without measurements nothing follows, and the user is told")
        << 20 << false << QStringList{"MeasurementModel.loadFromProfile"} << 1;
}

void TestMainFrameWiring::openedProfileCheck()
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

void TestMainFrameWiring::typeSwitchResetsItsModels_data()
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
    // Its instruction page is shown at the measuring step only once the measurement model has been told.
    QTest::newRow("easy printer profiling")
        << "_printerProfilingButton" << 2
        << QStringList{"PatchSetModel.enterWorkflow(1)",
                       "TestChartModel.prepareForWorkflow()",
                       "MeasurementModel.markWorkflowEntered()",
                       "PrinterProfileSettingsModel.resetProfileSettings()",
                       "PrinterProfileSettingsModel.setColorSpace(5,1)",
                       "PrinterIccProfileModel.setWorkflowType(5,1)"}
        << eWorkflowStep::EasyModePrinterSelect;
    QTest::newRow("uniformity resets nothing")
        << "btnDisplayUniformity" << 1 << QStringList{} << eWorkflowStep::DisplayUniformity;
}

void TestMainFrameWiring::typeSwitchResetsItsModels()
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

// Back on the landing page the finished workflow's measurements, data sets and chart are let go of.
void TestMainFrameWiring::homeReleasesWhatTheWorkflowHeld()
{
    // A page not made holds nothing: Home makes none to let go of what it would hold.
    m_window->findChild<QPushButton*>("btnPrinterProfiling")->click();
    m_window->onHomeButtonClicked();
    QVERIFY(m_window->pages().publishesLater("ScannerLoadTargetView"));

    QStringList log;
    std::vector<std::unique_ptr<RecordingModel>> models;
    for (const char* name : {"DisplayMeasurementModel", "QAReportModel", "DataCompareModel", "PatchSetModel",
                             "TavikPatchSetModel", "ScannerLoadTargetView"}) {
        models.push_back(std::make_unique<RecordingModel>(name, &log));
        m_window->addSharedModel(name, models.back().get());
    }
    m_window->findChild<QPushButton*>("btnPrinterProfiling")->click();
    log.clear();
    m_window->onHomeButtonClicked();
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
    const QStringList released{"DisplayMeasurementModel.releaseMeasurements()",
                               "QAReportModel.clearDataSetA()",
                               "QAReportModel.clearDataSetB()",
                               "DataCompareModel.clearDataSetA()",
                               "DataCompareModel.clearDataSetB()",
                               "PatchSetModel.releaseChart()",
                               "TavikPatchSetModel.releaseChart()",
                               "ScannerLoadTargetView.releaseScan()"};
    QCOMPARE(log, released);
}

void TestMainFrameWiring::resetOfAModelWithoutTheSlotIsRefused()
{
    QObject plain;
    QObject* found = &plain;
    const QStringList refused = WorkflowTypeResets::apply(
        eWorkflowType::TavikPrinterProfile, ColorSpaceCMYK, true,
        [found](const QString& name) { return name == "TavikPatchSetModel" ? found : nullptr; });
    QCOMPARE(refused, QStringList{"TavikPatchSetModel::prepareForWorkflowType"});
}

void TestMainFrameWiring::doubleClickedAssetOpensInThePageOfItsKind()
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

void TestMainFrameWiring::lockButtonRespectsWriteProtection_data()
{
    QTest::addColumn<bool>("writeProtected");
    QTest::newRow("editable file") << false;
    QTest::newRow("write-protected file") << true;
}

void TestMainFrameWiring::lockButtonRespectsWriteProtection()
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

void TestMainFrameWiring::loadedWorkflowRefreshesItsModel_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("display profiling") << 1 << QStringList{};
    QTest::newRow("OBC profiling") << 8 << QStringList{"OBCParametersModel.refreshAfterWorkflowLoad"};
    QTest::newRow("printer profiling") << 6 << QStringList{"MeasurementModel.announceWorkflowLoaded"};
}

void TestMainFrameWiring::loadedWorkflowRefreshesItsModel()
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

void TestMainFrameWiring::leavingAnEasyWorkflowOffersItsProfile_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("home");
    // How the user leaves: 0 Next on the last step, 1 the window's Home, 2 Back on the first step.
    QTest::addColumn<int>("way");
    QTest::newRow("measured, not saved, build it")
        << true << false << int(QMessageBox::Yes) << true << false << 0;
    QTest::newRow("measured, not saved, leave") << true << false << int(QMessageBox::No) << true << true << 0;
    QTest::newRow("profile saved") << true << true << int(QMessageBox::Yes) << false << true << 0;
    QTest::newRow("nothing measured") << false << false << int(QMessageBox::Yes) << false << true << 0;
    QTest::newRow("Home, measured, not saved, build it")
        << true << false << int(QMessageBox::Yes) << true << false << 1;
    QTest::newRow("Home, measured, not saved, leave")
        << true << false << int(QMessageBox::No) << true << true << 1;
    QTest::newRow("Home, profile saved") << true << true << int(QMessageBox::Yes) << false << true << 1;
    QTest::newRow("Back, measured, not saved, leave")
        << true << false << int(QMessageBox::No) << true << true << 2;
    QTest::newRow("Back, nothing measured") << false << false << int(QMessageBox::Yes) << false << true << 2;
}

// Leaving the product's display workflow (Next on its last step, the window's Home, Back on its first
// step) leads home, unless measurements that never became a profile would be left behind: then the user
// may have the profile built first.
void TestMainFrameWiring::leavingAnEasyWorkflowOffersItsProfile()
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
    QFETCH(int, way);
    while (way == 0 && m_window->workflowView()->canGoForward())
        next->click();
    const eWorkflowStep last = m_window->currentPageStep();

    os::RecordingMessageBoxAnswerer answerer;
    answerer.planAnswer(QMessageBox::StandardButton(answer));
    if (way == 0)
        next->click();
    else if (way == 1)
        QMetaObject::invokeMethod(m_window->wiringObject("homeButton"), "sgClicked");
    else
        m_window->findChild<QPushButton*>("_backButton")->click();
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

void TestMainFrameWiring::leavingThePatchSetEditorAsksAboutItsRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("home");
    QTest::addColumn<QString>("question");
    const QString rows = QStringLiteral("The patch set has changes that have not been saved.");
    const int editor = int(eWorkflowType::PatchSetEditor);
    const int editorStep = int(eWorkflowStep::PatchSetEditor);
    const int obc = int(eWorkflowType::PrinterProfileOBC);
    const int patchSet = int(eWorkflowStep::PatchSet);
    const QString editorModel = QStringLiteral("PatchSetEditorModel");
    const QString obcModel = QStringLiteral("PatchSetModel");
    QTest::newRow("unsaved rows, stay")
        << editor << editorStep << editorModel << true << int(QMessageBox::No) << true << false << rows;
    QTest::newRow("unsaved rows, leave them")
        << editor << editorStep << editorModel << true << int(QMessageBox::Yes) << true << true << rows;
    QTest::newRow("saved rows") << editor << editorStep << editorModel << false << int(QMessageBox::No)
                                << false << true << rows;
    QTest::newRow("OBC patch set, unsaved rows, stay")
        << obc << patchSet << obcModel << true << int(QMessageBox::No) << true << false << rows;
    QTest::newRow("OBC patch set, unsaved rows, leave them")
        << obc << patchSet << obcModel << true << int(QMessageBox::Yes) << true << true << rows;
    QTest::newRow("OBC patch set, saved rows")
        << obc << patchSet << obcModel << false << int(QMessageBox::No) << false << true << rows;
    // Past the patch-set page the printed chart carries the rows.
    QTest::newRow("OBC chart page") << obc << int(eWorkflowStep::TestChart) << obcModel << true
                                    << int(QMessageBox::No) << false << true << rows;
    const int spot = int(eWorkflowType::SpotColorEditor);
    const int spotStep = int(eWorkflowStep::SpotColorEditorMeasurement);
    const QString spotPage = QStringLiteral("_SpotColorEditorMeasurementView");
    const QString colour = QStringLiteral("The spot colour has not been saved to the printer.");
    QTest::newRow("spot colour not on the printer, stay")
        << spot << spotStep << spotPage << true << int(QMessageBox::No) << true << false << colour;
    QTest::newRow("spot colour on the printer")
        << spot << spotStep << spotPage << false << int(QMessageBox::No) << false << true << colour;
}

// Home from the patch-set editor, the OBC patch-set page or the spot colour editor asks before work that
// was never saved is left behind.
void TestMainFrameWiring::leavingThePatchSetEditorAsksAboutItsRows()
{
    QFETCH(int, type);
    QFETCH(int, step);
    QFETCH(QString, model);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(QString, question);
    EditedPatchSet editor;
    editor.edited = edited;
    WorkflowModel::setWorkflowType(eWorkflowType(type), ColorSpaceCMYK);
    m_window->onWorkflowButtonPressed(eWorkflowStep(step));
    // Published after the page's own model, it stands in for it.
    m_window->addSharedModel(model, &editor);
    os::RecordingMessageBoxAnswerer answerer;
    answerer.planAnswer(QMessageBox::StandardButton(answer));
    QMetaObject::invokeMethod(m_window->wiringObject("homeButton"), "sgClicked");
    const bool asked =
        !answerer.requests().isEmpty() && answerer.requests().first().text.startsWith(question);
    QTEST(asked, "asked");
    QFETCH(bool, home);
    QCOMPARE(WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage, home);
    m_window->onHomeButtonClicked();
}

// A workflow file of the current kind dropped alone on a step button opens, and is offered for the
// workspace folder of its kind.
void TestMainFrameWiring::droppedWorkflowFileIsOfferedForTheAssets()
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

// While an asset is dragged out of the tree, the step that takes it stands out, and only until it is let
// go of.
void TestMainFrameWiring::draggedAssetLightsItsStep()
{
    m_window->findChild<QPushButton*>("btnPrinterProfiling")->click();
    auto* bar = qobject_cast<WorkflowView*>(m_window->wiringObject("workflowView"));
    QObject* tree = m_window->wiringObject("assetTree");
    QVERIFY(bar);
    QVERIFY(tree);
    const int patchSet = 5;
    QVERIFY(QMetaObject::invokeMethod(tree, "sgAssetDragged", Q_ARG(int, patchSet)));
    QVERIFY(bar->dropTarget());
    QCOMPARE(bar->dropTarget()->objectName(), QStringLiteral("_patchSetButton"));
    QVERIFY(QMetaObject::invokeMethod(tree, "sgAssetReleased"));
    QCOMPARE(bar->dropTarget(), nullptr);
}

// A printer profile dropped on the device link's Destination step is that step's choice: its list shows
// it and the step is no longer waiting for one.
void TestMainFrameWiring::profileDroppedOnTheLinkDestinationIsChosen()
{
    const QString path = QFileInfo(m_home.filePath("Press.icc")).absoluteFilePath();
    QVERIFY(QFile::copy(QStringLiteral(TINTORRA_BIN_DIR "/Profiles/cmykPreview.icc"), path));
    // The program registers the link record before it makes its window.
    DeviceLinkPageSet::registerModels();
    ModelFactory factory(nullptr, nullptr);
    auto restore = qScopeGuard([&] {
        m_window.reset();
        WorkflowModel::setWorkflowType(eWorkflowType::Unknown, ColorSpaceNone);
    });
    m_window = std::make_unique<MainFrame>(&factory);
    m_window->show();
    WorkflowModel::setWorkflowType(eWorkflowType::DeviceLinkProfile, ColorSpaceCMYK);
    auto* button = m_window->workflowView()->findChild<WorkflowButton*>("_btnDestinationProfile");
    QVERIFY(button);
    button->setWorkflowStep(eWorkflowStep::SelectDestinationProfile);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    os::RecordingMessageBoxAnswerer answerer;
    button->dropEvent(&drop);
    QVERIFY2(answerer.requests().isEmpty(), qPrintable(answerer.captions().join(" | ")));
    QWidget* page = m_window->findChild<QWidget*>("SelectDestinationProfileView");
    QVERIFY(page);
    auto* list = page->findChild<QComboBox*>("cbDestinationProfile");
    QVERIFY(list);
    QCOMPARE(list->currentData().toString(), path);
    QCOMPARE(list->currentText(), QStringLiteral("Press"));
}

// The client-printer edition: once the measured calibration was sent and the user is done, the window is
// back on its start page.
void TestMainFrameWiring::sentCalibrationGoesHome()
{
    class ClientPrinterEdition : public TintorraCustomization
    {
    public:
        bool isClientPrinterEdition() const override { return true; }
    };
    ModelFactory::registerRecord(ModelFactory::Record::ChartDefinition, [] { return new TestChartInfo; });
    TavikMeasurementModel::registerMaker();
    ClientPrinterEdition edition;
    Customization* product = Customization::instance();
    Customization::setInstance(&edition);
    ModelFactory factory(nullptr, nullptr);
    auto restore = qScopeGuard([&] {
        m_window.reset();
        // The measurement model is the program's to delete, as it does at its end.
        delete factory.madeMeasurementModel();
        Customization::setInstance(product);
    });
    m_window = std::make_unique<MainFrame>(&factory);
    m_window->show();
    QVERIFY2(m_window->failedWirings().isEmpty(), qPrintable(m_window->failedWirings().join('\n')));
    QObject* model = m_window->wiringObject("calibrationSender");
    QVERIFY(qobject_cast<TavikMeasurementModel*>(model));
    m_window->findChild<QPushButton*>("btnPrinterProfiling")->click();
    QVERIFY(WorkflowModel::workflowStep() != eWorkflowStep::LandingsPage);
    QVERIFY(QMetaObject::invokeMethod(model, "sgGoHome"));
    QCOMPARE(WorkflowModel::workflowStep(), eWorkflowStep::LandingsPage);
}

// A workflow chosen in the saved-workflow tree reaches the workflow model, which tries to open it.
void TestMainFrameWiring::savedWorkflowOpensFromItsTree()
{
    QObject* tree = m_window->wiringObject("savedWorkflowTree");
    QObject* workflow = m_window->wiringObject("workflowModel");
    QVERIFY(tree);
    QVERIFY(workflow);
    QSignalSpy loaded(workflow, SIGNAL(sgWorkflowLoaded(bool)));
    os::RecordingMessageBoxAnswerer answerer;
    const QString missing = m_home.path() + "/gone.pwxf";
    QVERIFY(QMetaObject::invokeMethod(tree, "sgLoadWorkFlow", Q_ARG(QString, missing)));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(loaded.first().first().toBool(), false);
}

void TestMainFrameWiring::dataSetButtonsShowTheirPatchCounts_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("button");
    QTest::newRow("comparison, set A") << "DataCompareView"
                                       << "sgUpdateMetaInfoA"
                                       << "dataSetAButton";
    QTest::newRow("comparison, set B") << "DataCompareView"
                                       << "sgUpdateMetaInfoB"
                                       << "dataSetBButton";
    QTest::newRow("set A page") << "DataSetViewA"
                                << "sgUpdateMetaInfo"
                                << "dataSetAButton";
    QTest::newRow("set B page") << "DataSetViewB"
                                << "sgUpdateMetaInfo"
                                << "dataSetBButton";
}

// The data set steps' buttons carry the number of patches their set holds.
void TestMainFrameWiring::dataSetButtonsShowTheirPatchCounts()
{
    QFETCH(QString, sender);
    QFETCH(QString, signal);
    QFETCH(QString, button);
    QObject* page = m_window->wiringObject(sender);
    auto* step = qobject_cast<KcGlossyButton*>(m_window->wiringObject(button));
    QVERIFY(page);
    QVERIFY(step);
    QVERIFY(QMetaObject::invokeMethod(page, qPrintable(signal), Q_ARG(QString, "1617")));
    QCOMPARE(step->metaInfo(), QStringLiteral("1617"));
}

QTEST_MAIN(TestMainFrameWiring)
#include "tst_mainframe_wiring.moc"
