#include "shell/MainFrame.h"

#include "assets/AssetTreeView.h"
#include "assets/AssetsModel.h"
#include "assets/WorkflowAssetTreeView.h"
#include "assets/WorkspaceUtilities.h"
#include "base/Exception.h"
#include "display/calibration/QuitDisplayHandler.h"
#include "display/workflow/DisplayModelFactory.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/LogMessageObserver.h"
#include "logging/LogStream.h"
#include "logging/Logger.h"
#include "logging/MultiLogger.h"
#include "os/KnownFolders.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "printer/profilesettings/PrinterWorkflowFilesModel.h"
#include "printer/profilesettings/ProfileSettingsPageSet.h"
#include "printer/qa/pages/PrinterQAModels.h"
#include "printer/qa/pages/ReferenceQASettingsModel.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "records/charts/TestChartEnums.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "services/WorkflowSettings.h"
#include "shell/DeferredReceiver.h"
#include "shell/DragIntroWidget.h"
#include "shell/FileRouting.h"
#include "shell/LandingsView.h"
#include "shell/MainFrameWiring.h"
#include "shell/PatchViewerHost.h"
#include "shell/PowerAwareApplication.h"
#include "shell/ProfileLeaveCheck.h"
#include "shell/pages/PageRegistry.h"
#include "widgets/FileChoice.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/PageArea.h"
#include "widgets/SideScrollArea.h"
#include "widgets/iPhotoButton.h"
#include "workflow/ModelFactory.h"
#include "workflow/TavikPrinterProfileWorkflowModel.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"

#include "ui_MainFrameForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScreen>

namespace {

using T = eWorkflowType;

MainFrame::PrinterLister& defaultPrinterLister()
{
    static MainFrame::PrinterLister lister;
    return lister;
}

// The workspace folder a dropped workflow file is offered for: the display sides keep theirs outside
// the colour-space folders.
QString workflowAssetFolder(const QString& name, TestChartColorSpace colorSpace)
{
    const bool display =
        name == QLatin1String("DisplayWorkflows") || name == QLatin1String("ProjectorWorkflows");
    return WorkspaceUtilities::folderPath(display ? -1 : colorSpace, name);
}

void fadeDragIntro(QWidget* intro, bool in)
{
    auto* overlay = qobject_cast<DragIntroWidget*>(intro);
    if (overlay && in)
        overlay->fadeIn();
    else if (overlay)
        overlay->fadeOut();
}

// The colour-space selector lists the colour spaces in key order, so an entry's key is found by its
// position whatever language shows its name; a printer entry after them counts as 0.
int colorSpaceKeyAt(int index)
{
    const QList<int> keys = TestChartEnums::colorSpaceNames().keys();
    return index >= 0 && index < keys.size() ? keys[index] : 0;
}

} // namespace

Logger* MainFrame::mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

MainFrame::MainFrame(ModelFactory* modelFactory, DisplayModelFactory* displayModels, QWidget* parent)
    : QMainWindow(parent), m_form(std::make_unique<Ui::MainFrameForm>()),
      m_pages(std::make_unique<PageRegistry>(modelFactory)), m_modelFactory(modelFactory),
      m_displayModels(displayModels)
{
    setObjectName(QStringLiteral("MainFrame"));
    m_workflowModel = new WorkflowModel(nullptr, nullptr, nullptr, this);
    // The two-chart printer workflows save and open their sessions through the chart pages' files.
    if (TavikChartPageSet* tavikPages = TavikChartPageSet::instance())
        m_workflowModel->setTavikWorkflowModel(tavikPages->makeSessionModel(this));
    // The printer profiling and print-QA workflows save and open theirs through the printer records.
    if (PrinterWorkflowFilesModel* files = ProfileSettingsPageSet::workflowFiles(modelFactory)) {
        m_workflowModel->setPrinterWorkflowModel(files);
        m_workflowModel->setPrintQARecord(files);
    }
    installWorkflowHooks();
    m_automation = QFileInfo(os::KnownFolders::userDataPath() + QStringLiteral("automation")).isDir();
    buildForm();
    buildAssetPanes();
    restoreWindow();
    m_landingsView = new LandingsView(m_scrollArea);
    m_workflowView->setWorkflowModel(m_workflowModel);
    buildNavigationBar();
    m_helpTimer = new QTimer(this);
    m_helpTimer->setSingleShot(true);
    m_helpTimer->setInterval(500);
    qApp->installEventFilter(this);
    wireSignals();
    wireQuitDisplayHandler();
    bindLogChannels();
    m_printerLister = defaultPrinterLister();
    fillColorSpaceSelector();
    setFocusPolicy(Qt::WheelFocus);
    onWorkflowButtonPressed(eWorkflowStep::LandingsPage);
    showWorkflowSelector();
}

MainFrame::~MainFrame()
{
    m_helpTimer->stop();
    // No page is made while the window goes.
    m_pages->setPageMade(nullptr);
    const QObjectList ownChildren = children();
    for (QObject* child : ownChildren)
        delete dynamic_cast<DeferredReceiver*>(child);
    // Pages are children of the scroll area or of this window; they go with the window, before the
    // page models that main destroys afterwards.
    for (QWidget* page : m_pages->madePages())
        delete page;
    delete m_landingsView;
    for (LogMessageObserver* observer : m_observers) {
        for (int channel = 0; channel <= 4; ++channel) {
            if (LogStream* stream = MultiLogger::logStream(channel))
                stream->detachMessageObserver(observer);
        }
        delete observer;
    }
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    environment.enteredWorkflowType = nullptr;
    environment.workflowTypeChanging = nullptr;
    environment.profilePage = nullptr;
    environment.copyToAssets = nullptr;
    environment.forwardRefusal = nullptr;
    environment.leaveQuestion = nullptr;
    environment.stepAnswer = nullptr;
    environment.holdReading = nullptr;
    environment.stepLeaveQuestion = nullptr;
    environment.patchSetEdited = nullptr;
    environment.spotColourEdited = nullptr;
    environment.createDragIntro = nullptr;
    environment.fadeInDragIntro = nullptr;
    environment.fadeOutDragIntro = nullptr;
}

// The step bar reaches through these what lies beyond the workflow framework: the window's switch
// state, the profile pages it asks before an easy workflow is left with measurements that never
// became a profile, the copy of a dropped workflow file into the workspace and the drag-and-drop
// introduction over its buttons.
void MainFrame::installWorkflowHooks()
{
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    environment.enteredWorkflowType = [] { return s_enteredType; };
    environment.workflowTypeChanging = [] { return s_typeSwitching; };
    environment.profilePage = [this](bool display) -> WorkflowProfilePage* {
        const QString side = display ? QStringLiteral("Display") : QStringLiteral("Printer");
        const eWorkflowStep step = display ? eWorkflowStep::IccDisplayProfile : eWorkflowStep::IccProfile;
        m_leaveCheck = std::make_unique<ProfileLeaveCheck>(
            wiringObject(side + QStringLiteral("IccProfileModel")), [this, side, step] {
                return profilePageOfWorkflow(side + QStringLiteral("IccProfileView"), step);
            });
        return m_leaveCheck.get();
    };
    // The editor's rows, or those of the OBC patch-set page, whose generated set is the user's work.
    environment.patchSetEdited = [this] {
        return hasUnsavedChanges(WorkflowModel::workflowType() == eWorkflowType::PatchSetEditor
                                     ? QStringLiteral("PatchSetEditorModel")
                                     : QStringLiteral("PatchSetModel"));
    };
    environment.spotColourEdited = [this] {
        return hasUnsavedChanges(QStringLiteral("_SpotColorEditorMeasurementView"));
    };
    // A page that may hold Next back says why through a method "forwardRefusal" of its own, and a page
    // whose work is lost on leaving the workflow asks through "leaveQuestion"; print QA's printed wedge
    // waits to be read whichever of its pages is shown, so its model asks as well.
    environment.forwardRefusal = [this] { return pageAnswer("forwardRefusal"); };
    environment.leaveQuestion = [this] {
        const QString page = pageAnswer("leaveQuestion");
        return page.isEmpty()
                   ? objectAnswer(wiringObject(QStringLiteral("ReferenceQASettingsModel")), "leaveQuestion")
                   : page;
    };
    environment.stepAnswer = [this](eWorkflowStep step, const char* method) {
        return stepAnswer(step, method);
    };
    environment.holdReading = [this](bool hold) {
        if (QWidget* page = currentPage())
            if (page->metaObject()->indexOfMethod("holdReading(bool)") >= 0)
                QMetaObject::invokeMethod(page, "holdReading", Qt::DirectConnection, Q_ARG(bool, hold));
    };
    environment.stepLeaveQuestion = [this] { return pageAnswer("stepLeaveQuestion"); };
    environment.copyToAssets = [](const QString& folder, TestChartColorSpace colorSpace,
                                  const QString& filePath) {
        return WorkspaceUtilities::copyFileToAssets(workflowAssetFolder(folder, colorSpace), filePath);
    };
    environment.createDragIntro = [](QWidget* parent) -> QWidget* { return new DragIntroWidget(parent); };
    environment.fadeInDragIntro = [](QWidget* intro) { fadeDragIntro(intro, true); };
    environment.fadeOutDragIntro = [](QWidget* intro) { fadeDragIntro(intro, false); };
}

bool MainFrame::hasUnsavedChanges(const QString& editorName) const
{
    bool edited = false;
    QObject* editor = wiringObject(editorName);
    return editor &&
           QMetaObject::invokeMethod(editor, "hasUnsavedChanges", Qt::DirectConnection,
                                     Q_RETURN_ARG(bool, edited)) &&
           edited;
}

// Several pages publish a side's profile page (the display's and the projector's steps each make one);
// the one that knows whether this workflow's profile was saved is the page the user is on, else the page
// of the step bar's profile step, which the display and the projector share.
QObject* MainFrame::profilePageOfWorkflow(const QString& name, eWorkflowStep step) const
{
    QObject* last = wiringObject(name);
    const QList<QObject*> published = m_wiringObjects.values(name);
    QWidget* shown = currentPage();
    if (shown && published.contains(shown))
        return shown;
    QWidget* own = m_pages->madePage(step);
    return own && published.contains(own) ? own : last;
}

void MainFrame::wireQuitDisplayHandler()
{
    if (!m_displayModels || !m_displayModels->getDisplayProfileOptionsInfo())
        return;
    m_quitDisplayHandler =
        std::make_unique<QuitDisplayHandler>(m_displayModels->getDisplayProfileOptionsInfo());
    connect(qApp, &QCoreApplication::aboutToQuit, m_quitDisplayHandler.get(),
            &QuitDisplayHandler::aboutToQuit);
    connect(m_quitDisplayHandler.get(), &QuitDisplayHandler::sgReleaseKeepAwake, this, [] {
        if (PowerAwareApplication* application = PowerAwareApplication::instance())
            application->allowSleep();
    });
}

// An object takes part in the wiring once, however often it is named.
void MainFrame::publishObject(const QString& name, QObject* object)
{
    if (!m_wiringObjects.contains(name, object))
        m_wiringObjects.insert(name, object);
}

void MainFrame::addSharedModel(const QString& name, QObject* model)
{
    publishObject(name, model);
}

bool MainFrame::isWorkflowTypeChanging()
{
    return s_typeSwitching;
}

bool MainFrame::isHelpShown()
{
    return s_helpShown;
}

eWorkflowType MainFrame::enteredWorkflowType()
{
    return s_enteredType;
}

// ---- Construction ----------------------------------------------------------

void MainFrame::buildForm()
{
    m_form->setupUi(this);
    m_splitter = m_form->splitter;
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    // The left column opens wide enough for its widest selector page, so no
    // section title is cut off whatever the font.
    m_splitter->setSizes({qMax(280, m_form->leftAssetStackWidget->minimumSizeHint().width()), 1000});
    m_form->splitter_2->setStretchFactor(1, 0);
    m_form->splitter_2->setStretchFactor(0, 1);
    m_leftStack = m_form->leftAssetStackWidget;
    m_leftStack->setAnimation(QEasingCurve::InOutCubic);
    m_patchViewer = new PatchViewerHost(m_form->patchViewerPage, m_modelFactory, this);
    m_helpView = m_form->_helpDockWidget;
    m_colorSpaceSelector = m_form->cbColorSpace;
    m_colorSpacePicture = m_form->lblColorSpacePixmap;
    m_titleWidget = m_form->_titleWidget;
    m_titleLabel = m_form->_titleLabel;
    m_scrollArea = m_form->_scrollArea;
    m_actionFrame = m_form->_workflowActionFrame;
    m_backButton = m_form->_backButton;
    m_backLabel = m_form->_backLabel;
    m_settingsLabel = m_form->_settingsLabel;
    m_importButton = m_form->_importButton;
    m_saveButton = m_form->_saveButton;
    // The form's tips speak of settings; every page's data is meant, whatever it holds.
    m_settingsLabel->setToolTip(tr("Load or save page data."));
    m_importButton->setToolTip(tr("Load data for this page."));
    m_saveButton->setToolTip(tr("Save data from this page."));
    m_resultsWidget = m_form->_resultsWidget;
    m_nextLabel = m_form->_nextLabel;
    m_nextButton = m_form->_nextButton;
    m_workflowView = m_form->_workflowFrame;
    letStepBarScroll();
    nameSelectorButtons();
}

// A long workflow's step bar is wider than a small window leaves beside the help pane; it scrolls
// sideways there, so the pane keeps the width its text is read in. The left column gives up room down
// to that width before the step bar scrolls, as the bar's scroll bar costs the page its height.
void MainFrame::letStepBarScroll()
{
    // A help text line of some two dozen characters, with the pane's margins and scroll bar.
    constexpr int kReadableLeftColumn = 225;
    auto* scroller = new SideScrollArea(m_form->centerWidget);
    scroller->setObjectName(QStringLiteral("_workflowFrameScroller"));
    delete m_form->verticalLayout->replaceWidget(m_workflowView, scroller);
    scroller->setRow(m_workflowView);
    m_form->leftMainWidget->setMinimumWidth(kReadableLeftColumn);
}

// The asset pane and the saved-workflow pane hand their trees to the form's layouts; both panes and the
// information panel list what the assets model finds in the workspace.
void MainFrame::buildAssetPanes()
{
    if (m_modelFactory)
        m_assetsModel = qobject_cast<AssetsModel*>(m_modelFactory->createAssetsModel());
    if (m_assetsModel)
        m_assetsModel->setParent(this);
    m_form->_layoutAssetTree->addWidget(m_form->_assetView->assetTreeView());
    m_form->_layoutSaveWorkflow->addWidget(m_form->_savedWorkflowView->workflowTreeView());
    if (!m_assetsModel)
        return;
    m_form->_assetView->setAssetsModel(m_assetsModel);
    m_form->_savedWorkflowView->setAssetsModel(m_assetsModel);
    m_form->_infoDetails->setAssetsModel(m_assetsModel);
}

iPhotoButton* MainFrame::makeNavigationButton(const QString& image, const QString& pushedImage,
                                              const QString& caption)
{
    return new iPhotoButton(nullptr, image, pushedImage, caption, false);
}

void MainFrame::buildNavigationBar()
{
    const QString images = Customization::instance()->imageFolder();
    const QString bar = QStringLiteral(":/Nqg2style/BarNavigator/");
    QStatusBar* status = statusBar();
    status->setFixedHeight(48);
    status->setStyleSheet(QStringLiteral("navigation_mode_background"));
    m_maxButton = makeNavigationButton(images + "Full-screen-mode-32x20.png",
                                       images + "Full-screen-mode-pushed-32x20.png", tr("Full Screen"));
    m_helpButton = makeNavigationButton(bar + "Help-32x20.png", bar + "Help-pushed32x20.png", tr("Help"));
    m_helpButton->setFixedWidth(45);
    m_homeButton =
        makeNavigationButton(images + "Home-32x20.png", images + "Home-pushed32x20.png", tr("Home"));
    m_assetsButton =
        makeNavigationButton(bar + "Assets-32x20.png", bar + "Assets-pushed32x20.png", tr("Assets"));
    m_loadWorkflowButton = makeNavigationButton(bar + "Import-workflow-32x20.png",
                                                bar + "Import-workflow-pushed32x20.png", tr("Load Workflow"));
    m_saveWorkflowButton = makeNavigationButton(bar + "Save-workflow-32x20.png",
                                                bar + "Save-workflow-pushed32x20.png", tr("Save Workflow"));
    const bool product = Customization::instance()->isTintorraEdition();

    auto* left = new QWidget(status);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(15);
    leftLayout->addSpacing(30);
    leftLayout->addWidget(m_maxButton);
    if (!product)
        leftLayout->addWidget(m_assetsButton);
    else
        m_assetsButton->setParent(left);
    m_assetsButton->setVisible(!product);
    leftLayout->addWidget(m_helpButton);
    leftLayout->addWidget(m_homeButton);
    leftLayout->addStretch(1);
    status->addWidget(left, 1);

    m_statusLabel = new QLabel(status);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    status->addWidget(m_statusLabel, 1);

    auto* right = new QWidget(status);
    auto* rightLayout = new QHBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(15);
    rightLayout->addStretch(1);
    rightLayout->addWidget(m_loadWorkflowButton);
    rightLayout->addWidget(m_saveWorkflowButton);
    rightLayout->addSpacing(10);
    status->addPermanentWidget(right, 1);
}

void MainFrame::wireSignals()
{
    m_wiringObjects = {{QStringLiteral("mainFrame"), this},
                       {QStringLiteral("workflowView"), m_workflowView},
                       {QStringLiteral("workflowModel"), m_workflowModel},
                       {QStringLiteral("iccProfileButton"), m_workflowView->iccProfileButton()},
                       {QStringLiteral("secondChartPrintButton"), m_workflowView->secondChartPrintButton()},
                       {QStringLiteral("landingsView"), m_landingsView},
                       {QStringLiteral("helpTimer"), m_helpTimer},
                       {QStringLiteral("helpButton"), m_helpButton},
                       {QStringLiteral("homeButton"), m_homeButton},
                       {QStringLiteral("maxButton"), m_maxButton},
                       {QStringLiteral("saveButton"), m_saveButton},
                       {QStringLiteral("loadWorkflowButton"), m_loadWorkflowButton},
                       {QStringLiteral("saveWorkflowButton"), m_saveWorkflowButton},
                       {QStringLiteral("btnSwitchToSavedWorkflow"), m_form->btnSwitchToSavedWorkflow},
                       {QStringLiteral("btnSwitchToPresetWorkflow"), m_form->btnSwitchToPresetWorkflow},
                       {QStringLiteral("assetTree"), m_form->_assetView->assetTreeView()},
                       {QStringLiteral("lockButton"), m_form->_lockButton},
                       {QStringLiteral("infoDetails"), m_form->_infoDetails},
                       {QStringLiteral("savedWorkflowView"), m_form->_savedWorkflowView},
                       {QStringLiteral("savedWorkflowTree"), m_form->_savedWorkflowView->workflowTreeView()}};
    if (m_assetsModel)
        publishObject(QStringLiteral("assetsModel"), m_assetsModel);
    if (!Customization::instance()->isTintorraEdition()) {
        publishObject(QStringLiteral("assetsButton"), m_assetsButton);
        publishObject(QStringLiteral("assetView"), m_form->_assetView);
    }
    publishSharedModels();
    publishStepButtons();
    publishSelectorButtons();
    m_failedWirings = MainFrameWiring::connectAdded(m_wiringObjects, nullptr, deferral());
    reportFailedWirings(m_failedWirings);
    m_pages->setPageMade([this](QWidget* page) { wirePage(page); });
    connect(Customization::instance(), &Customization::sgShowAdvancedEditorWorkflow, this,
            &MainFrame::onShowAdvancedEditor);
}

// Pages are made when first needed: their step is shown, one of their objects is asked for, or a
// signal comes for them.
MainFrameWiring::Deferral MainFrame::deferral()
{
    MainFrameWiring::Deferral deferral;
    deferral.publishedLater = [this](const QString& name) { return m_pages->publishesLater(name); };
    deferral.made = [this](const QString& name) {
        m_pages->makePagesPublishing(name, m_scrollArea);
        return m_wiringObjects.values(name);
    };
    deferral.owner = this;
    return deferral;
}

// A page made takes part in the wiring under its name, and its own models under theirs.
void MainFrame::wirePage(QWidget* page)
{
    QSet<QObject*> added{page};
    publishObject(page->objectName(), page);
    for (QObject* child : page->children()) {
        if (child->objectName().endsWith(QLatin1String("Model"))) {
            publishObject(child->objectName(), child);
            added.insert(child);
        }
    }
    const QStringList failed = MainFrameWiring::connectAdded(m_wiringObjects, &added, deferral());
    m_failedWirings += failed;
    reportFailedWirings(failed);
}

void MainFrame::reportFailedWirings(const QStringList& failures)
{
    for (const QString& failure : failures)
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Signal wiring failed: %1").arg(failure));
}

QObject* MainFrame::wiringObject(const QString& name) const
{
    if (!m_wiringObjects.contains(name) && m_pages->publishesLater(name))
        m_pages->makePagesPublishing(name, m_scrollArea);
    return m_wiringObjects.value(name);
}

QList<QObject*> MainFrame::wiringObjects(const QString& name) const
{
    return wiringObject(name) ? m_wiringObjects.values(name) : QList<QObject*>();
}

// The models the factories share between pages, and the printer pages' chart generator, take part in
// the wiring, the per-kind resets and the release at Home; those whose subsystem is not in the build
// are null and stay out.
void MainFrame::publishSharedModels()
{
    const auto publish = [this](const char* name, QObject* model) {
        if (model)
            publishObject(QLatin1String(name), model);
    };
    if (m_modelFactory) {
        publish("MeasurementModel", m_modelFactory->measurementModel());
        publish("testChartWrapper", m_modelFactory->chartWrapper());
        publish("profileSettingsRecord", m_modelFactory->record(ModelFactory::Record::ProfileSettings));
        publish("ReferenceQASettingsModel", PrinterQAModels::referenceSettings(m_modelFactory));
        // Only the client-printer edition sends a measured calibration to its printer and then goes home.
        if (Customization::instance()->isClientPrinterEdition())
            publish("calibrationSender", m_modelFactory->measurementModel());
        if (PrinterWorkflowFilesModel* files = ProfileSettingsPageSet::workflowFiles(m_modelFactory))
            publish("ProfileWorkflowModel", files->filesModel());
    }
    if (TavikChartPageSet* tavik = TavikChartPageSet::instance()) {
        publish("TestChartModel", tavik->chartModel());
        publish("TavikPatchSetModel", tavik->patchSetModel());
    }
    if (m_displayModels) {
        publish("DisplayMeasureQAPatchesModel", m_displayModels->getDisplayMeasureQAPatchesModel());
        publish("DisplayQAMeasurementModel", m_displayModels->getDisplayQAMeasurementModel());
        if (QObject* files = m_displayModels->createDisplayWorkflowModel(nullptr)) {
            files->setParent(this);
            m_workflowModel->setDisplayWorkflowModel(dynamic_cast<DisplayWorkflowFiles*>(files));
            publish("DisplayWorkflowModel", files);
        }
    }
}

// The step buttons that hand dropped files on to the pages and that the pages report their state to.
void MainFrame::publishStepButtons()
{
    const WorkflowView* bar = m_workflowView;
    const QList<QPair<const char*, WorkflowButton*>> buttons{
        {"patchSetButton", bar->patchSetButton()},
        {"testChartButton", bar->testChartButton()},
        {"measurementButton", bar->measurementButton()},
        {"linearizationButton", bar->linearizationButton()},
        {"obcButton", bar->obcButton()},
        {"lightingButton", bar->lightingButton()},
        {"profileSettingsButton", bar->profileSettingsButton()},
        {"printerQAReferenceButton", bar->printerQAReferenceButton()},
        {"qaReportButton", bar->qaReportButton()},
        {"referixProofButton", bar->referixProofButton()},
        {"dataSetAButton", bar->dataSetAButton()},
        {"dataSetBButton", bar->dataSetBButton()},
        {"displayProfileOptionsButton", bar->displayProfileOptionsButton()},
        {"displayProfileSettingsButton", bar->displayProfileSettingsButton()},
        {"displayPatchSetButton", bar->displayPatchSetButton()},
        {"displayPatchesMeasurementButton", bar->displayPatchesMeasurementButton()},
        {"iccDisplayProfileButton", bar->iccDisplayProfileButton()},
        {"displayQAReferenceButton", bar->displayQAReferenceButton()},
        {"defineMeasurementButton", bar->defineMeasurementButton()},
        {"defineChartButton", bar->defineChartButton()},
        {"sourceProfileButton", bar->sourceProfileButton()},
        {"destinationProfileButton", bar->destinationProfileButton()},
        {"linkProfileSettingsButton", bar->linkProfileSettingsButton()},
        {"deviceLinkProfileButton", bar->deviceLinkProfileButton()},
        {"patchSetEditorButton", bar->patchSetEditorButton()}};
    for (const auto& button : buttons) {
        if (button.second)
            publishObject(QLatin1String(button.first), button.second);
    }
}

void MainFrame::bindLogChannels()
{
    MultiLogger* logger = MultiLogger::instance();
    const char* names[] = {"MAIN", "DISPLAY", "LINKPROFILE", "SCANNER", "MEASUREMENT"};
    const QString files[] = {Customization::mainLogFileName(), Customization::displayLogFileName(),
                             Customization::linkLogFileName(), Customization::scannerLogFileName(),
                             Customization::measurementLogFileName()};
    for (int channel = 0; channel <= 4; ++channel) {
        if (!MultiLogger::logStream(channel))
            logger->addLogStream(channel, QLatin1String(names[channel]));
        LogStream* stream = MultiLogger::logStream(channel);
        auto* observer = new LogMessageObserver(loggerForFile(files[channel]));
        if (stream)
            stream->attachMessageObserver(observer);
        m_observers.append(observer);
    }
}

// The window comes back where its contents were, by its own rectangle without the frame: a geometry
// restored by the frame before the window system has drawn one is taken for the contents' place, and
// the window opened lower by a title bar at every start.
void MainFrame::restoreWindow()
{
    const Customization* customization = Customization::instance();
    QSettings settings(customization->organizationName(), customization->applicationName());
    const QRect place = settings.value(QStringLiteral("windowGeometry")).toRect();
    if (place.isValid() && QGuiApplication::screenAt(place.center()))
        setGeometry(place);
    if (settings.value(QStringLiteral("windowMaximized")).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
    restoreState(settings.value(QStringLiteral("state")).toByteArray());
}

void MainFrame::saveWindow() const
{
    const Customization* customization = Customization::instance();
    QSettings settings(customization->organizationName(), customization->applicationName());
    const bool enlarged = isMaximized() || isFullScreen();
    settings.setValue(QStringLiteral("windowGeometry"), enlarged ? normalGeometry() : geometry());
    settings.setValue(QStringLiteral("windowMaximized"), isMaximized());
    settings.setValue(QStringLiteral("state"), saveState());
}

StepRules::Edition MainFrame::edition() const
{
    const Customization* customization = Customization::instance();
    return {customization->isClientPrinterEdition(), customization->isTintorraEdition()};
}

// Both editions share the dial-instrument pages and their shorter step titles.
bool MainFrame::isEditions() const
{
    const StepRules::Edition current = edition();
    return current.clientPrinter || current.tintorra;
}

// ---- Chart colour space ----------------------------------------------------

void MainFrame::setDefaultPrinterLister(PrinterLister lister)
{
    defaultPrinterLister() = std::move(lister);
}

void MainFrame::setPrinterLister(PrinterLister lister)
{
    m_printerLister = std::move(lister);
    fillColorSpaceSelector();
}

void MainFrame::refillPrinters()
{
    fillColorSpaceSelector();
}

// The colour spaces (item data true) and, after a separator, the printers (item data false).
void MainFrame::fillColorSpaceSelector()
{
    m_colorSpaceSelector->clear();
    for (const QString& name : TestChartEnums::colorSpaceNames())
        m_colorSpaceSelector->addItem(tr(qPrintable(name)), true);
    m_printers = m_printerLister ? m_printerLister() : QList<PrinterEntry>();
    if (!m_printers.isEmpty()) {
        m_colorSpaceSelector->insertSeparator(m_colorSpaceSelector->count());
        for (const PrinterEntry& printer : m_printers)
            m_colorSpaceSelector->addItem(printer.name, false);
    }
    restoreColorSpaceSelection();
}

// The stored choice is shown, not stored again: a queue that is not listed yet (the simulated world's
// come after the window) stays the choice, so a later fill finds it by its name.
void MainFrame::restoreColorSpaceSelection()
{
    PalvixSettings* settings = PalvixSettings::instance();
    int index = settings->lastDeviceSelectionIndex();
    const QVariant data = m_colorSpaceSelector->itemData(index);
    if (!data.isValid() || !data.toBool()) {
        index = m_colorSpaceSelector->findText(settings->lastDeviceSelection(),
                                               Qt::MatchExactly | Qt::MatchCaseSensitive);
        index = qMax(index, 0);
    }
    m_colorSpaceSelector->setCurrentIndex(index);
    applyColorSpaceSelection(index);
}

void MainFrame::on_cbColorSpace_activated(int index)
{
    PalvixSettings* settings = PalvixSettings::instance();
    settings->setLastDeviceSelectionIndex(index);
    if (!m_colorSpaceSelector->itemData(index).toBool())
        settings->setLastDeviceSelection(m_colorSpaceSelector->itemText(index));
    applyColorSpaceSelection(index);
}

void MainFrame::applyColorSpaceSelection(int index)
{
    const QString text = m_colorSpaceSelector->itemText(index);
    int key = 0;
    if (m_colorSpaceSelector->itemData(index).toBool()) {
        key = colorSpaceKeyAt(index);
    } else {
        for (const PrinterEntry& printer : m_printers) {
            if (printer.name == text)
                key = printer.cmyk ? ColorSpaceCMYK : ColorSpaceRGB;
        }
    }
    const auto colorSpace = static_cast<TestChartColorSpace>(key);
    static const QMap<int, QString> pictures = {{1, "Colorspace-CMYK-93x10.png"},
                                                {2, "Colorspace-CMYK1-93x10.png"},
                                                {3, "Colorspace-CMYK12-93x10.png"},
                                                {4, "Colorspace-CMYK123-93x10.png"},
                                                {5, "Colorspace-CMYK1234-93x10.png"}};
    const QString picture = QStringLiteral(":/Nqg2style/LandingPage/") +
                            pictures.value(key, QStringLiteral("Colorspace-RGB-93x10.png"));
    m_colorSpacePicture->setPixmap(QPixmap(picture));
    m_colorSpacePicture->setProperty("picture", picture);
    enablePrinterButtonsForColorSpace(colorSpace);
    WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), colorSpace);
    emit sgColorSpaceChanged(colorSpace);
}

void MainFrame::enablePrinterButtonsForColorSpace(TestChartColorSpace colorSpace)
{
    const int cs = colorSpace;
    const auto enable = [this](const char* name, bool on) {
        if (QWidget* button = m_leftStack->findChild<QWidget*>(QLatin1String(name)))
            button->setEnabled(on);
    };
    enable("btnPrinterOBCProfiling", cs == 0 || cs == 1);
    enable("btnPrinterLinearization", cs == 1);
    enable("btnPrinterQA", cs == 1);
    enable("btnLinkProfiling", cs >= 0 && cs <= 5);
}

// ---- Workflow files, window events -------------------------------------------

QString MainFrame::workflowFileDialog(bool save)
{
    const StepRules::WorkflowFileKind kind = StepRules::workflowFileKind(WorkflowModel::workflowType());
    const QString filter = tr(save ? kind.saveFilter : kind.loadFilter).arg(QLatin1String(kind.extension));
    const eWorkflowType type = WorkflowModel::workflowType();
    // A kind without a workflow folder opens the dialog in its own default folder.
    const QString folder = qstrlen(kind.folder) > 0
                               ? WorkspaceUtilities::folderPath(
                                     StepRules::workflowFolderLevel(type, WorkflowModel::colorSpace(), save),
                                     QLatin1String(kind.folder))
                               : QString();
    return save ? FileChoice::saveFile(this, tr("Save Workflow File"), folder, filter)
                : QFileDialog::getOpenFileName(this, tr("Load Workflow File"), folder, filter);
}

void MainFrame::onLoadWorkFlowButtonClicked()
{
    const QString file = workflowFileDialog(false);
    if (!file.isEmpty())
        emit sgLoadWorkFlow(file);
}

void MainFrame::onSaveWorkFlowButtonClicked()
{
    const QString file = workflowFileDialog(true);
    if (file.isEmpty())
        return;
    emit sgSaveWorkFlow(file);
    // The saved file shows in the asset tree whether or not the workflow model could write it.
    if (m_assetsModel)
        m_assetsModel->requestAssetViewRebuild();
}

// A loaded printer workflow brings new measurements or brightener data; the models that hold them
// refresh before the stored step is shown.
void MainFrame::onWorkflowLoaded(eWorkflowStep step)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool obc = type == T::PrinterProfileOBC;
    if (type != T::DisplayProfile) {
        if (QObject* model =
                wiringObject(obc ? QStringLiteral("OBCParametersModel") : QStringLiteral("MeasurementModel")))
            QMetaObject::invokeMethod(model, obc ? "refreshAfterWorkflowLoad" : "announceWorkflowLoaded",
                                      Qt::DirectConnection);
    }
    onWorkflowButtonPressed(step);
}

void MainFrame::onEnableWorkflowButton(int button, bool enable)
{
    if (button == 1)
        m_loadWorkflowButton->setEnabled(enable);
    else if (button == 2)
        m_saveWorkflowButton->setEnabled(enable);
    else
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("MainFrame::onEnableWorkflowButton(): Unknown button code."));
}

void MainFrame::on__importButton_clicked()
{
    emit sgImportButtonPressed(m_pageStep);
}

void MainFrame::on__saveButton_clicked()
{
    emit sgSaveButtonPressed(m_pageStep);
}

void MainFrame::onIccProfileDropped(const QString& profilePath)
{
    try {
        const eWorkflowType type = WorkflowModel::workflowType();
        const bool cmyk = WorkflowModel::colorSpace() != ColorSpaceRGB;
        // A refusal has already been explained to the user by the engine wrapper.
        if (StepRules::checksOpenedProfile(type) &&
            !QuarzelSDKWrapper::instance()->checkProfileForWorkflow(profilePath, cmyk, toInt(type)))
            return;
        loadOpenedProfile(profilePath, type);
    } catch (const Exception&) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("CMD caught exception; command canceled."));
    } catch (...) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("CMD caught unexpected exception; command canceled."));
    }
}

// Asks a shared model to read the profile; a model this build does not have reads nothing.
bool MainFrame::modelLoadsProfile(const char* model, const char* method, const QString& profilePath) const
{
    QObject* target = wiringObject(QLatin1String(model));
    bool loaded = false;
    return target &&
           QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_RETURN_ARG(bool, loaded),
                                     Q_ARG(QString, profilePath)) &&
           loaded;
}

void MainFrame::offerProfileCopy(const QString& profilePath, eWorkflowType type)
{
    if (WorkspaceUtilities::copyFileToAssets(WorkspaceUtilities::systemProfilesFolder(), profilePath))
        emit sgRebuildAssetView(type);
}

// A display profile goes to the display profile page; a printer profile first gives up the
// measurements, lighting and profile settings it carries, then goes to the printer profile page.
void MainFrame::loadOpenedProfile(const QString& profilePath, eWorkflowType type)
{
    const auto load = [this, &profilePath](const char* model) {
        if (QObject* target = wiringObject(QLatin1String(model)))
            QMetaObject::invokeMethod(target, "loadProfile", Qt::DirectConnection,
                                      Q_ARG(QString, profilePath));
    };
    if (type == T::DisplayProfile || type == T::ProjectorProfile) {
        offerProfileCopy(profilePath, type);
        load("DisplayIccProfileModel");
        return;
    }
    const bool measurements = type == T::PrinterProfileOBC
                                  ? modelLoadsProfile("OBCParametersModel", "loadFromProfile", profilePath)
                                  : modelLoadsProfile("MeasurementModel", "loadFromProfile", profilePath);
    if (!measurements) {
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Failed to load measurements from Profile."));
        // Without a word the user would take the page for loaded.
        NativeMessageBox::showNativeWarning(
            NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
            tr("The profile %1 holds no measured colours this page can load: it was not made from "
               "measurements, or it was made by another program.")
                .arg(QFileInfo(profilePath).fileName()),
            QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    offerProfileCopy(profilePath, type);
    if (!modelLoadsProfile("LightingParametersModel", "loadFromProfile", profilePath)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to load lighting settings from Profile."));
        return;
    }
    if (!modelLoadsProfile("PrinterProfileSettingsModel", "loadFromProfile", profilePath)) {
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         QStringLiteral("Failed to load profile settings from Profile."));
        return;
    }
    load("PrinterIccProfileModel");
}

void MainFrame::on_assetsRefresh_clicked()
{
    if (m_assetsModel)
        m_assetsModel->requestAssetViewRebuild();
}

void MainFrame::onFileSelectedForLoading(const QModelIndex& index)
{
    routeFile(index.data().toString());
}

void MainFrame::routeFile(const QString& fileName)
{
    const FileRouting::Route route =
        FileRouting::route(fileName, WorkflowModel::workflowType(), WorkflowModel::workflowStep(),
                           WorkflowModel::colorSpace(), [this](const QString& name) {
                               return m_assetsModel ? m_assetsModel->folderOfFile(name) : QString();
                           });
    const QString path = route.path(fileName);
    if (route.workflowFile) {
        emit sgLoadWorkFlow(path);
        return;
    }
    for (const FileRouting::Receiver& receiver : route.receivers) {
        QObject* target = wiringObject(QLatin1String(receiver.object));
        if (!target)
            continue;
        bool delivered = false;
        switch (receiver.argument) {
        case FileRouting::Argument::Path:
            delivered =
                QMetaObject::invokeMethod(target, receiver.slot, Qt::DirectConnection, Q_ARG(QString, path));
            break;
        case FileRouting::Argument::FileName:
            delivered = QMetaObject::invokeMethod(target, receiver.slot, Qt::DirectConnection,
                                                  Q_ARG(QString, fileName));
            break;
        case FileRouting::Argument::PathAndNoSelection:
            delivered = QMetaObject::invokeMethod(target, receiver.slot, Qt::DirectConnection,
                                                  Q_ARG(QString, path), Q_ARG(QString, QString()));
            break;
        }
        if (!delivered)
            mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("%1 does not take %2 files in %3.")
                                                        .arg(QLatin1String(receiver.object), fileName,
                                                             QLatin1String(receiver.slot)));
    }
}

void MainFrame::onMaxButtonClicked()
{
    m_fullScreen = !m_fullScreen;
    if (m_fullScreen)
        showFullScreen();
    else
        showNormal();
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    if (m_fullScreen)
        onMaxButtonClicked();
    saveWindow();
    // The help pane stops its video player with the window.
    QCoreApplication::sendEvent(m_helpView, event);
    QMainWindow::closeEvent(event);
}

void MainFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F6)
        return;
    if (event->key() == Qt::Key_F7 && !WorkflowSettings::instance()->useEasyMode()) {
        const int colorSpace = colorSpaceKeyAt(m_colorSpaceSelector->currentIndex());
        if (colorSpace == ColorSpaceRGB || colorSpace == ColorSpaceCMYK)
            return;
    }
    if (event->key() == Qt::Key_F1) {
        // In basic mode the help pane is always shown and the Help button hidden: F1 brings back the
        // current step's topic after hovering has shown another one.
        if (m_helpButton->isVisible())
            m_helpButton->click();
        else if (WorkflowModel::workflowStep() != eWorkflowStep::LandingsPage)
            updateHelpForStep();
        return;
    }
    if (event->key() == Qt::Key_Escape && m_fullScreen) {
        onMaxButtonClicked();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_form->scrollAreaWidgetContents->setMaximumSize(m_scrollArea->geometry().size());
    PageArea::record(m_scrollArea->geometry());
}

void MainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    PageArea::record(m_scrollArea->geometry());
    if (WorkflowModel::workflowStep() == eWorkflowStep::Unknown)
        onWorkflowButtonPressed(eWorkflowStep::LandingsPage);
    onInfoButtonClicked();
}

void MainFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    emit sgMoveApplication();
}
