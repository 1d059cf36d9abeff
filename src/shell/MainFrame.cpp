#include "shell/MainFrame.h"

#include "assets/AssetTreeView.h"
#include "assets/AssetView.h"
#include "assets/AssetsModel.h"
#include "assets/InfoView.h"
#include "assets/WorkflowAssetTreeView.h"
#include "assets/WorkflowAssetView.h"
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
#include "printer/charts/TestChartEnums.h"
#include "printer/patchsets/TavikPatchSetModel.h"
#include "printer/profiles/ProfileSettingsInfo.h"
#include "printer/profilesettings/PrinterWorkflowFilesModel.h"
#include "printer/profilesettings/ProfileSettingsPageSet.h"
#include "printer/tavikpages/TavikChartPageSet.h"
#include "services/Customization.h"
#include "services/HelpView.h"
#include "services/PalvixSettings.h"
#include "services/WorkflowSettings.h"
#include "shell/FileRouting.h"
#include "shell/LandingsView.h"
#include "shell/MainFrameWiring.h"
#include "shell/PatchViewerHost.h"
#include "shell/PowerAwareApplication.h"
#include "shell/WorkflowTypeResets.h"
#include "shell/pages/PageRegistry.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "widgets/SlidingStackedWidget.h"
#include "widgets/iPhotoButton.h"
#include "workflow/DemoWorkflowButton.h"
#include "workflow/ModelFactory.h"
#include "workflow/TavikPrinterProfileWorkflowModel.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowEnvironment.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowView.h"

#include "ui_MainFrameForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace {

bool s_typeSwitching = false;
bool s_helpShown = false;
eWorkflowType s_enteredType = eWorkflowType::Unknown;
QRect s_pageArea;

MainFrame::PrinterLister& defaultPrinterLister()
{
    static MainFrame::PrinterLister lister;
    return lister;
}

// The device of a selector entry: the colour space the workflow model holds at the click, or a fixed one.
constexpr int kCurrentDevice = -2;
// What a selector entry does to the glow of the Next button before the switch.
enum class Glow
{
    Keep,
    Off,
    On
};

struct SelectorEntry
{
    const char* objectName;
    const char* caption;
    eWorkflowType type;
    int device;
    Glow glow;
};

using T = eWorkflowType;

// The selector buttons of the advanced selector, section by section, and of the product selector.
const SelectorEntry kDisplaySection[] = {
    {"btnDisplayProfiling", QT_TRANSLATE_NOOP("MainFrame", "Profiling"), T::DisplayProfile, kCurrentDevice,
     Glow::Keep},
    {"btnAdvancedEditor", QT_TRANSLATE_NOOP("MainFrame", "Advanced Calibration Editor"), T::AdvancedEditor,
     kCurrentDevice, Glow::Keep},
    {"btnLoadCalibration", QT_TRANSLATE_NOOP("MainFrame", "Load Calibration"), T::LoadCalibration,
     kCurrentDevice, Glow::Keep},
    {"btnDisplayQA", QT_TRANSLATE_NOOP("MainFrame", "Quality"), T::DisplayQA, kCurrentDevice, Glow::Keep},
    {"btnDisplayUniformity", QT_TRANSLATE_NOOP("MainFrame", "Uniformity"), T::DisplayUniformity,
     kCurrentDevice, Glow::Keep},
};
const SelectorEntry kProjectorSection[] = {
    {"btnProjectorProfiling", QT_TRANSLATE_NOOP("MainFrame", "Profiling"), T::ProjectorProfile,
     kCurrentDevice, Glow::Keep},
    {"btnProjectorQA", QT_TRANSLATE_NOOP("MainFrame", "Quality"), T::ProjectorQA, kCurrentDevice, Glow::Keep},
};
const SelectorEntry kPrinterSection[] = {
    {"btnPrinterLinearization", QT_TRANSLATE_NOOP("MainFrame", "Linearization"),
     T::PrinterProfileLinearization, kCurrentDevice, Glow::Keep},
    {"btnPrinterProfiling", QT_TRANSLATE_NOOP("MainFrame", "Profiling"), T::PrinterProfilePro, kCurrentDevice,
     Glow::Keep},
    {"btnPrinterOBCProfiling", QT_TRANSLATE_NOOP("MainFrame", "OBC Profiling"), T::PrinterProfileOBC,
     kCurrentDevice, Glow::Keep},
    {"btnPrinterProfileOptimization", QT_TRANSLATE_NOOP("MainFrame", "Optimization"),
     T::PrinterProfileOptimization, kCurrentDevice, Glow::Off},
    {"btnPrinterQA", QT_TRANSLATE_NOOP("MainFrame", "Quality"), T::PrinterQA, kCurrentDevice, Glow::Keep},
    {"btnPrinterMeasureChart", QT_TRANSLATE_NOOP("MainFrame", "Measure Chart"), T::MeasureChart,
     kCurrentDevice, Glow::Keep},
    {"btnPrinterMeasureReference", QT_TRANSLATE_NOOP("MainFrame", "Measure Reference Chart"),
     T::MeasureReferenceChart, kCurrentDevice, Glow::Keep},
    {"btnLinkProfiling", QT_TRANSLATE_NOOP("MainFrame", "Device Link Profiling"), T::DeviceLinkProfile,
     kCurrentDevice, Glow::Keep},
};
const SelectorEntry kToolsSection[] = {
    {"btnReferixProof", QT_TRANSLATE_NOOP("MainFrame", "Referix Proof"), T::ReferixProof, kCurrentDevice,
     Glow::Keep},
    {"btnLighting", QT_TRANSLATE_NOOP("MainFrame", "Lighting"), T::Lighting, kCurrentDevice, Glow::Keep},
    {"btnDataAnalysis", QT_TRANSLATE_NOOP("MainFrame", "Data Analysis"), T::DataAnalysis, kCurrentDevice,
     Glow::Keep},
    {"btnPatchSetEditor", QT_TRANSLATE_NOOP("MainFrame", "Patch Set Editor"), T::PatchSetEditor,
     kCurrentDevice, Glow::Keep},
    {"btnSpotColorEditor", QT_TRANSLATE_NOOP("MainFrame", "Spot Color Editor"), T::SpotColorEditor,
     kCurrentDevice, Glow::Keep},
};
const SelectorEntry kScannerSection[] = {
    {"btnScannerProfiling", QT_TRANSLATE_NOOP("MainFrame", "Basic Profiling"), T::ScannerProfileEasy, 0,
     Glow::Off},
};
// The basic selector's buttons keep the two-line captions of the form.
const SelectorEntry kBasicSelector[] = {
    {"_displayProfilingButton", nullptr, T::DisplayProfileEasy, -1, Glow::On},
    {"_projectorProfilingButton", nullptr, T::ProjectorProfileEasy, -1, Glow::On},
    {"_printerProfilingButton", nullptr, T::PrinterProfileEasy, 1, Glow::Keep},
    {"_scannerProfilingButton", nullptr, T::ScannerProfileEasy, 0, Glow::Off},
};
// The client-printer edition's selector; its buttons are wired only in that edition.
const SelectorEntry kClientSelector[] = {
    {"btnTavikDisplayProfiling", nullptr, T::DisplayProfileEasy, -1, Glow::On},
    {"btnStraleCalibration", nullptr, T::StralePrinterCalibration, 1, Glow::Keep},
    {"btnTavikPrinterProfiling", nullptr, T::TavikPrinterProfile, 1, Glow::Off},
    {"btnTavikPrinterProfileOptimization", nullptr, T::PrinterProfileOptimization, kCurrentDevice, Glow::Off},
    {"btnLinkProfile", nullptr, T::DeviceLinkProfile, kCurrentDevice, Glow::Keep},
    {"btnManageProfiles", nullptr, T::ManageCustomColor, 1, Glow::Keep},
    {"btnStraleSpotColorEditor", nullptr, T::SpotColorEditor, kCurrentDevice, Glow::Keep},
};
const SelectorEntry kProductSelector[] = {
    {"_TintorraDisplayProfilingButton", QT_TRANSLATE_NOOP("MainFrame", "Display"), T::DisplayProfileEasy, -1,
     Glow::On},
    {"_TintorraProjectorProfilingButton", QT_TRANSLATE_NOOP("MainFrame", "Projector"),
     T::ProjectorProfileEasy, -1, Glow::On},
    {"_TintorraColorPrinterCalibrationButton", QT_TRANSLATE_NOOP("MainFrame", "Color Print"),
     T::TavikPrinterProfile, 1, Glow::Off},
    {"_TintorraBWPrinterCalibrationButton", QT_TRANSLATE_NOOP("MainFrame", "B/W Print"),
     T::TavikBWPrinterProfile, 1, Glow::Off},
    {"_TintorraOptimizePrinterCalibrationButton", QT_TRANSLATE_NOOP("MainFrame", "Optimize Profile"),
     T::PrinterProfileOptimization, kCurrentDevice, Glow::Off},
    {"_TintorraScannerCalibrationButton", QT_TRANSLATE_NOOP("MainFrame", "Scanner"), T::ScannerProfileEasy, 0,
     Glow::Off},
};

// The product buttons' caption font under the pointer (the style sheet's "easy_mode_button" hover rule)
// and the room their icon spacing and border take beside the icon.
const int kHoveredCaptionPixels = 18;
const int kCaptionMargin = 12;

template <size_t N> const SelectorEntry* findEntry(const SelectorEntry (&entries)[N], const QString& name)
{
    for (const SelectorEntry& entry : entries) {
        if (name == QLatin1String(entry.objectName))
            return &entry;
    }
    return nullptr;
}

const SelectorEntry* selectorEntry(const QString& name)
{
    for (const SelectorEntry* found :
         {findEntry(kDisplaySection, name), findEntry(kProjectorSection, name),
          findEntry(kPrinterSection, name), findEntry(kToolsSection, name), findEntry(kScannerSection, name),
          findEntry(kBasicSelector, name), findEntry(kProductSelector, name)}) {
        if (found)
            return found;
    }
    return nullptr;
}

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

} // namespace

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
    WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    environment.enteredWorkflowType = [] { return s_enteredType; };
    environment.workflowTypeChanging = [] { return s_typeSwitching; };
    m_automation = QFileInfo(os::KnownFolders::userDataPath() + QStringLiteral("automation")).isDir();
    buildForm();
    buildAssetPanes();
    restoreWindow();
    m_landingsView = new LandingsView(m_scrollArea);
    m_pages->makeAvailablePages(m_scrollArea);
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

QRect MainFrame::pageAreaGeometry()
{
    return s_pageArea;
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
    nameSelectorButtons();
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

// A product selector button has a fixed width and a larger font under the pointer: a caption too long
// for it there (a translation, say) is cut with an ellipsis and shown whole as the tool tip.
void MainFrame::fitCaption(QPushButton* button, const QString& caption)
{
    QFont hovered = button->font();
    hovered.setBold(true);
    hovered.setPixelSize(kHoveredCaptionPixels);
    const int room = button->maximumWidth() - button->iconSize().width() - kCaptionMargin;
    const QString shown = QFontMetrics(hovered).elidedText(caption, Qt::ElideRight, room);
    button->setText(shown);
    button->setToolTip(shown == caption ? QString() : caption);
}

// The selector tables hold each button's caption beside what the button does, so the two cannot drift.
// The advanced selector's buttons carry their caption in a title label of their own.
void MainFrame::nameSelectorButtons()
{
    for (QPushButton* button : m_leftStack->findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        const SelectorEntry* entry = selectorEntry(name);
        if (!entry || !entry->caption)
            continue;
        if (findEntry(kProductSelector, name))
            fitCaption(button, tr(entry->caption));
        else if (auto* demo = dynamic_cast<DemoWorkflowButton*>(button))
            demo->setTitle(QCoreApplication::translate("MainFrame", entry->caption));
    }
    m_form->btnLighting->hide();
    m_form->DisplayLoadCalibration->setVisible(Customization::instance()->showsDisplayLoadCalibration());
    m_form->DisplayAdvancedEditor->hide();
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
                       {QStringLiteral("loadWorkflowButton"), m_loadWorkflowButton},
                       {QStringLiteral("saveWorkflowButton"), m_saveWorkflowButton},
                       {QStringLiteral("btnSwitchToSavedWorkflow"), m_form->btnSwitchToSavedWorkflow},
                       {QStringLiteral("btnSwitchToPresetWorkflow"), m_form->btnSwitchToPresetWorkflow},
                       {QStringLiteral("assetTree"), m_form->_assetView->assetTreeView()},
                       {QStringLiteral("lockButton"), m_form->_lockButton},
                       {QStringLiteral("infoDetails"), m_form->_infoDetails},
                       {QStringLiteral("savedWorkflowView"), m_form->_savedWorkflowView}};
    if (m_assetsModel)
        publishObject(QStringLiteral("assetsModel"), m_assetsModel);
    if (!Customization::instance()->isTintorraEdition()) {
        publishObject(QStringLiteral("assetsButton"), m_assetsButton);
        publishObject(QStringLiteral("assetView"), m_form->_assetView);
    }
    for (QWidget* page : m_pages->madePages()) {
        publishObject(page->objectName(), page);
        // A page's own model takes part under its name too.
        for (QObject* child : page->children()) {
            if (child->objectName().endsWith(QLatin1String("Model")))
                publishObject(child->objectName(), child);
        }
    }
    publishSharedModels();
    const bool clientPrinter = Customization::instance()->isClientPrinterEdition();
    for (QPushButton* button : m_leftStack->findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        if (selectorEntry(name) && (clientPrinter || !findEntry(kClientSelector, name)))
            publishObject(name, button);
    }
    m_failedWirings = MainFrameWiring::connectAll(m_wiringObjects);
    connect(Customization::instance(), &Customization::sgShowAdvancedEditorWorkflow, this,
            &MainFrame::onShowAdvancedEditor);
    for (const QString& failure : m_failedWirings)
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Signal wiring failed: %1").arg(failure));
}

// The models the factories share between pages take part in the wiring and the per-kind resets;
// those whose subsystem is not in the build are null and stay out.
void MainFrame::publishSharedModels()
{
    const auto publish = [this](const char* name, QObject* model) {
        if (model)
            publishObject(QLatin1String(name), model);
    };
    if (m_modelFactory) {
        publish("MeasurementModel", m_modelFactory->measurementModel());
        publish("profileSettingsRecord", m_modelFactory->record(ModelFactory::Record::ProfileSettings));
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

void MainFrame::restoreWindow()
{
    const Customization* customization = Customization::instance();
    QSettings settings(customization->organizationName(), customization->applicationName());
    restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray());
    restoreState(settings.value(QStringLiteral("state")).toByteArray());
}

void MainFrame::saveWindow() const
{
    const Customization* customization = Customization::instance();
    QSettings settings(customization->organizationName(), customization->applicationName());
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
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
    on_cbColorSpace_activated(index);
}

void MainFrame::on_cbColorSpace_activated(int index)
{
    PalvixSettings* settings = PalvixSettings::instance();
    settings->setLastDeviceSelectionIndex(index);
    const QString text = m_colorSpaceSelector->itemText(index);
    int key = 0;
    if (m_colorSpaceSelector->itemData(index).toBool()) {
        // Entries are the untranslated names in key order, so the key is found by position.
        const QList<int> keys = TestChartEnums::colorSpaceNames().keys();
        key = index >= 0 && index < keys.size() ? keys[index] : 0;
    } else {
        settings->setLastDeviceSelection(text);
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

// ---- Workflow selection ----------------------------------------------------

void MainFrame::onSelectorButtonClicked()
{
    const SelectorEntry* entry = selectorEntry(sender() ? sender()->objectName() : QString());
    if (!entry)
        return;
    // The scanner workflow only has a basic form; the advanced selector borrows it until Home.
    const bool forcesBasic = entry == &kScannerSection[0];
    if (forcesBasic)
        WorkflowSettings::instance()->setUseEasyMode(true);
    if (entry->glow != Glow::Keep)
        emit sgGlowNext(entry->glow == Glow::On);
    // The basic printer workflow lays its chart out itself; the chart models stop redrawing the patches.
    if (entry->type == T::PrinterProfileEasy) {
        for (const char* model : {"PatchSetModel", "TestChartModel"}) {
            if (QObject* target = m_wiringObjects.value(QLatin1String(model)))
                QMetaObject::invokeMethod(target, "setPatchViewUpdatesSuppressed", Qt::DirectConnection,
                                          Q_ARG(bool, true));
        }
    }
    const TestChartColorSpace device = entry->device == kCurrentDevice
                                           ? WorkflowModel::colorSpace()
                                           : static_cast<TestChartColorSpace>(entry->device);
    selectWorkflowType(entry->type, device);
    m_forcedBasic = m_forcedBasic || forcesBasic;
}

// The client printer's own profile and its calibrations are entered without replacing the workflow.
void MainFrame::on_btnStralePrinterProfiling_clicked()
{
    onWorkFlowTypeChanged(T::StralePrinterProfile, ColorSpaceCMYK);
}

void MainFrame::on_btnManageCalibrations_clicked()
{
    onWorkFlowTypeChanged(T::ManagePrinterCalibration, ColorSpaceCMYK);
}

void MainFrame::onIterativeDisplay()
{
    selectWorkflowType(T::DisplayProfile, ColorSpaceNone);
}

void MainFrame::onIterativeDisplayQA()
{
    selectWorkflowType(T::DisplayQA, ColorSpaceNone);
}

void MainFrame::onIterativeProjector()
{
    selectWorkflowType(T::ProjectorProfile, ColorSpaceNone);
}

void MainFrame::onIterativeProjectorQA()
{
    selectWorkflowType(T::ProjectorQA, ColorSpaceNone);
}

void MainFrame::onStartIterativeProfileWithProfileName(const QString& profileName, eWorkflowType type)
{
    OverrideCursor wait(Qt::WaitCursor);
    const auto hand = [this, &profileName](const char* object, const char* method) {
        if (QObject* target = m_wiringObjects.value(QLatin1String(object)))
            QMetaObject::invokeMethod(target, method, Qt::DirectConnection, Q_ARG(QString, profileName));
    };
    if (type == T::ReferixProof)
        hand("ReferixProofView", "setActiveProfile");
    selectWorkflowType(type, WorkflowModel::colorSpace());
    if (type == T::PrinterProfilePro)
        hand("PatchSetModel", "onProfileDropped");
    else if (type == T::PrinterProfileOptimization)
        hand("PatchSetView", "onProfileDropped");
}

void MainFrame::selectWorkflowType(eWorkflowType type, TestChartColorSpace device)
{
    WorkFlow::switchTo(type);
    if (m_modelFactory) {
        // A new workflow starts from the stored profile version and the default profile settings.
        if (auto* settings = dynamic_cast<ProfileSettingsInfo*>(
                m_modelFactory->record(ModelFactory::Record::ProfileSettings)))
            settings->setDefaults(true);
    }
    onWorkFlowTypeChanged(type, device);
    m_splitter->setStyleSheet(WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage
                                  ? QStringLiteral("splitterHorWorkflow")
                                  : QStringLiteral("splitterHorAssets"));
}

bool MainFrame::findDisplays(QStringList& names) const
{
    if (m_displayFinder)
        return m_displayFinder(names);
    QList<DisplayEntry> displays;
    if (Customization::instance()->connectedDisplays(displays)) {
        for (const DisplayEntry& display : displays)
            names.append(display.name);
        return true;
    }
    // Until a display controller is installed, the screens the window system reports are the displays.
    for (const QScreen* screen : QGuiApplication::screens())
        names.append(screen->name());
    return !names.isEmpty();
}

void MainFrame::onWorkFlowTypeChanged(eWorkflowType type, TestChartColorSpace device)
{
    s_typeSwitching = true;
    QStringList displays;
    if (!findDisplays(displays)) {
        NativeMessageBox::showNativeCritical(QApplication::activeWindow(),
                                             QCoreApplication::applicationName(),
                                             Customization::instance()->noDisplaysMessage(), QMessageBox::Ok);
        s_typeSwitching = false;
        return;
    }
    OverrideCursor wait(Qt::WaitCursor);
    enterWorkflowType(type, device);
    const bool basic = WorkflowSettings::instance()->useEasyMode();
    applyUserMode(basic);
    updateWorkflowFileButtons(type);
    s_typeSwitching = false;
    updateWizardButtons();
    showHelpPage(basic);
}

void MainFrame::enterWorkflowType(eWorkflowType type, TestChartColorSpace device)
{
    s_enteredType = type;
    if (!WorkFlow::hasInstance() || type == eWorkflowType::Unknown)
        return;
    WorkflowModel::setWorkflowType(type, device);
    m_workflowModel->emitWorkflowTypeChangedUpdateView();
    if (m_assetsModel)
        m_assetsModel->requestAssetViewRebuild();
    const QStringList refused = WorkflowTypeResets::apply(
        type, device, m_initialize, [this](const QString& name) { return m_wiringObjects.value(name); });
    for (const QString& call : refused)
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Workflow reset refused: %1").arg(call));
    onWorkflowButtonPressed(StepRules::firstStep(type, edition()));
    m_assetsButton->setVisible(!Customization::instance()->isTintorraEdition());
    m_homeButton->setVisible(true);
    m_initialize = true;
}

void MainFrame::applyUserMode(bool basic)
{
    setBasicModeChrome(basic);
    if (!basic) {
        m_leftStack->slideInIdx(AssetsPage);
        m_helpButton->setVisible(true);
    }
}

void MainFrame::setBasicModeChrome(bool basic)
{
    m_workflowView->setEasyMode(basic);
    s_helpShown = basic;
    m_helpButton->setVisible(!basic);
    if (!Customization::instance()->isTintorraEdition())
        m_assetsButton->setVisible(!basic);
}

void MainFrame::showHelpPage(bool show)
{
    s_helpShown = show;
    if (WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage)
        return;
    const bool basic = WorkflowSettings::instance()->useEasyMode();
    m_leftStack->slideInIdx(s_helpShown || basic ? HelpPage : AssetsPage);
}

void MainFrame::showWorkflowSelector()
{
    const Customization* customization = Customization::instance();
    int index = customization->startPageIndex();
    if (index < 0)
        index = WorkflowSettings::instance()->useEasyMode() ? BasicPage : WorkflowPage;
    m_leftStack->setCurrentIndex(index);
    const eWorkflowStep step = WorkflowModel::workflowStep();
    if (step != eWorkflowStep::Unknown && step != eWorkflowStep::LandingsPage) {
        m_form->_assetView->clearSelection();
        s_helpShown = false;
    }
    m_loadWorkflowButton->hide();
    m_saveWorkflowButton->hide();
    m_homeButton->hide();
    m_helpButton->hide();
    if (!customization->isTintorraEdition())
        m_assetsButton->hide();
    if (index == TintorraWorkflowPage) {
        m_form->TintorraWorkflowWidget->show();
        for (QWidget* widget : m_form->TintorraWorkflowWidget->findChildren<QWidget*>()) {
            widget->show();
            widget->setEnabled(true);
        }
        return;
    }
    applySelectorSwitches();
}

// The advanced and basic selectors show what the product offers, with each section expanded or
// collapsed as the user left it.
void MainFrame::applySelectorSwitches()
{
    const Customization* c = Customization::instance();
    const QString landing = c->landingImageFolder();
    const auto section = [](QWidget* toggle, QWidget* body, bool expanded) {
        static_cast<QPushButton*>(toggle)->setChecked(expanded);
        body->setVisible(expanded);
    };
    Ui::MainFrameForm& f = *m_form;
    f.displaySectionWidget->setVisible(c->showsDisplaySection());
    section(f.displayWidgetButton, f.displayWidget, c->isDisplayMenuExpanded());
    f._displayProfilingButton->setVisible(c->showsDisplayProfilingButton());
    f._displayProfilingButton->setIcon(QIcon(landing + QStringLiteral("Display_Icon_large_87x70.png")));
    f.projectorSectionWidget->setVisible(c->showsProjectorSection());
    section(f.projectorWidgetButton, f.projectorWidget, c->isProjectorMenuExpanded());
    f._projectorProfilingButton->setVisible(c->showsProjectorProfilingButton());
    f.printerSectionWidget->setVisible(c->showsPrinterSection());
    section(f.printerWidgetButton, f.printerWorkflows, c->isPrinterMenuExpanded());
    f._printerProfilingButton->setVisible(c->showsPrinterProfilingButton());
    f.scannerSectionWidget->setVisible(c->showsScannerSection());
    section(f.scannerWidgetButton, f.btnScannerProfiling, c->isScannerMenuExpanded());
    f._scannerProfilingButton->setVisible(c->showsScannerProfilingButton());
    f.toolsSectionWidget->setVisible(c->showsToolsSection());
    section(f.toolsWidgetButton, f.toolsWidget, c->isToolsMenuExpanded());
    f.btnPatchSetEditor->setVisible(c->showsPatchSetEditorButton());
    f.btnSpotColorEditor->setVisible(c->showsSpotColorEditorButton());
    f.lblDisplaySectionIcon->setPixmap(QPixmap(landing + QStringLiteral("Display-icon-39x30.png")));
}

void MainFrame::on_displayWidgetButton_clicked(bool checked)
{
    m_form->displayWidget->setVisible(checked);
    PalvixSettings::instance()->setDisplayProfilingMenu(checked);
}

void MainFrame::on_projectorWidgetButton_clicked(bool checked)
{
    m_form->projectorWidget->setVisible(checked);
    PalvixSettings::instance()->setProjectorProfilingMenu(checked);
}

void MainFrame::on_printerWidgetButton_clicked(bool checked)
{
    m_form->printerWorkflows->setVisible(checked);
    PalvixSettings::instance()->setPrinterProfilingMenu(checked);
}

void MainFrame::on_toolsWidgetButton_clicked(bool checked)
{
    m_form->toolsWidget->setVisible(checked);
    PalvixSettings::instance()->setToolsMenu(checked);
}

void MainFrame::on_scannerWidgetButton_clicked(bool checked)
{
    m_form->btnScannerProfiling->setVisible(checked);
    PalvixSettings::instance()->setScannerProfilingMenu(checked);
}

void MainFrame::setSwitchIcons(bool white)
{
    // Called on every pointer move: the icons are only replaced when the picture changes.
    if (white == m_switchLinksWhite)
        return;
    m_switchLinksWhite = white;
    const QIcon& icon = white ? m_whiteLink : m_blackLink;
    m_form->btnSwitchToSavedWorkflow->setIcon(icon);
    m_form->btnSwitchToPresetWorkflow->setIcon(icon);
}

void MainFrame::switchBtnImg()
{
    setSwitchIcons(true);
}

void MainFrame::followPointerOverSwitches(const QPoint& globalPos)
{
    const auto under = [&globalPos](const QWidget* button) {
        return button->isVisible() && button->rect().contains(button->mapFromGlobal(globalPos));
    };
    const bool over = under(m_form->btnSwitchToSavedWorkflow) || under(m_form->btnSwitchToPresetWorkflow);
    setSwitchIcons(over);
}

void MainFrame::onSwitchWorkflowSelectorClicked()
{
    setSwitchIcons(false);
    m_form->_savedWorkflowView->onRebuildWorkflowSelector(false);
    m_leftStack->slideInIdx(m_form->workflowPage->isVisible() ? MyWorkflowPage : WorkflowPage);
}

void MainFrame::onShowAdvancedEditor(bool& show)
{
    m_form->DisplayAdvancedEditor->setVisible(show);
}

void MainFrame::slideLeftStack(bool showPatchViewer)
{
    int index = AssetsPage;
    if (showPatchViewer)
        index = PatchViewerPage;
    else if (s_helpShown)
        index = HelpPage;
    m_leftStack->slideInIdx(index);
    s_helpShown = false;
}

void MainFrame::onShowPatchViewerDialog(int index)
{
    if (m_patchViewer->showPatch(index))
        slideLeftStack(true);
}

void MainFrame::onInitializePatches(bool initialize)
{
    m_initialize = initialize;
}

void MainFrame::updateWorkflowFileButtons(eWorkflowType type)
{
    const bool show = StepRules::showsWorkflowFileButtons(type, WorkflowSettings::instance()->useEasyMode());
    m_loadWorkflowButton->setVisible(show);
    m_saveWorkflowButton->setVisible(show);
}

void MainFrame::onLandingsButtonClicked()
{
    onWorkflowButtonPressed(eWorkflowStep::LandingsPage);
    showWorkflowSelector();
}

void MainFrame::onHomeButtonClicked()
{
    m_splitter->setStyleSheet(QStringLiteral("splitterHorWorkflow"));
    if (m_forcedBasic) {
        WorkflowSettings::instance()->setUseEasyMode(false);
        m_forcedBasic = false;
    }
    if (WorkflowModel::workflowStep() == eWorkflowStep::LandingsPage)
        return;
    setBasicModeChrome(false);
    onLandingsButtonClicked();
    restoreColorSpaceSelection();
    m_helpButton->setChecked(false);
    if (!Customization::instance()->isTintorraEdition())
        m_assetsButton->hide();
    m_homeButton->hide();
}

void MainFrame::onHelpButtonClicked()
{
    showHelpPage(!s_helpShown);
}

void MainFrame::onAssetsButtonClicked()
{
    if (!WorkflowSettings::instance()->useEasyMode())
        m_leftStack->slideInIdx(AssetsPage);
    s_helpShown = false;
}

void MainFrame::onEasyModeButtonToggled(bool checked)
{
    if (!checked)
        return;
    m_leftStack->slideInIdx(BasicPage);
    showHelpPage(false);
}

void MainFrame::onProModeButtonToggled(bool checked)
{
    if (checked)
        m_leftStack->slideInIdx(WorkflowPage);
}

// ---- Step pages ------------------------------------------------------------

QString MainFrame::titleFor(eWorkflowStep step) const
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool projector =
        type == T::ProjectorProfile || type == T::ProjectorProfileEasy || type == T::ProjectorQA;
    switch (step) {
    case eWorkflowStep::DisplayProfileOptions:
    case eWorkflowStep::ProjectorProfileOptions:
        return projector ? tr("Projector Settings") : tr("Display Settings");
    case eWorkflowStep::DisplayQAMeasurement:
    case eWorkflowStep::ProjectorQAMeasurement:
        return type == T::ProjectorQA ? tr("Projector QA Measurement") : tr("Display QA Measurement");
    case eWorkflowStep::PatchSet:
        return type == T::PrinterQA ? tr("Control Wedge") : tr("Patch Set");
    case eWorkflowStep::TestChart:
        return type == T::PrinterQA ? tr("Wedge Layout") : tr("Test Chart");
    case eWorkflowStep::DeviceLinkProfile:
    case eWorkflowStep::LinkProfile:
        return isEditions() ? m_pages->title(step) : tr("Create and Save Device Link Profile");
    case eWorkflowStep::DeviceLinkProfileSettings:
    case eWorkflowStep::LinkProfileSettings:
        return isEditions() ? m_pages->title(step) : tr("Select DeviceLink Profile Settings");
    default:
        return m_pages->title(step);
    }
}

void MainFrame::showPage(QWidget* page)
{
    if (QWidget* leaving = m_scrollArea->widget()) {
        // Pages finish their work when they are left (event 1001 is what they listen for).
        QEvent leave(static_cast<QEvent::Type>(QEvent::User + 1));
        QCoreApplication::sendEvent(leaving, &leave);
        m_scrollArea->takeWidget();
        leaving->hide();
        leaving->setParent(this);
    }
    if (page) {
        m_scrollArea->setWidget(page);
        page->show();
    }
}

QWidget* MainFrame::currentPage() const
{
    return m_scrollArea->widget();
}

QString MainFrame::currentTitle() const
{
    return m_titleWidget->isVisibleTo(this) ? m_titleLabel->text() : QString();
}

void MainFrame::onWorkflowButtonPressed(eWorkflowStep step)
{
    WorkflowModel::setWorkflowStep(step);
    m_pageStep = step;
    m_titleWidget->show();
    m_resultsWidget->hide();
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool editions = isEditions();
    const bool quietKind = type == T::DisplayProfileEasy || type == T::ProjectorProfileEasy ||
                           type == T::PrinterProfileEasy || type == T::ScannerProfileEasy ||
                           type == T::Lighting;
    m_form->frame->hide();
    m_form->frame_2->hide();
    if (quietKind || editions) {
        setPageActions(false, false, false);
    } else {
        m_importButton->setText(tr("Load"));
        setPageActions(true, true, true);
        leaveSelectorPage(step);
    }
    const bool backVisible = type != T::Lighting;
    m_form->_lockButton->hide();
    m_form->_lblWriteProtect->hide();
    m_workflowView->show();
    m_actionFrame->show();

    if (step == eWorkflowStep::LandingsPage) {
        showPage(m_landingsView);
        setPageActions(false, false, false);
        m_titleWidget->hide();
        m_workflowView->hide();
        m_actionFrame->hide();
        m_helpTopic.clear();
        return;
    }
    if (step == eWorkflowStep::LoadCalibration || step == eWorkflowStep::AdvancedEditor) {
        // These kinds have no page in this product; the centre stays empty.
        showPage(nullptr);
        mainLog()->error(TINTORRA_LOG_LOCATION,
                         step == eWorkflowStep::LoadCalibration
                             ? QStringLiteral("LoadCalibrationView is not defined for this configuration.")
                             : QStringLiteral("AdvancedEditorView is not defined for this configuration."));
    } else {
        showPage(pageForStep(step, editions));
    }
    m_workflowView->rebuildStepList();
    updateWorkflowFileButtons(type);
    m_workflowView->selectStep(step);
    updateWizardButtons();
    m_backButton->setVisible(backVisible);
    m_backLabel->setVisible(backVisible);
    updateHelpForStep();
}

// The page of a step with its title and page-data buttons; null, with the title strip hidden, for a
// step without a page.
QWidget* MainFrame::pageForStep(eWorkflowStep step, bool editions)
{
    const bool chartStep =
        step == eWorkflowStep::EasyModePrinterSelect || step == eWorkflowStep::SecondChartPrint;
    const bool qaStep = WorkflowModel::workflowType() == T::PrinterQA &&
                        (step == eWorkflowStep::PatchSet || step == eWorkflowStep::TestChart);
    QWidget* page = nullptr;
    if (qaStep)
        page =
            m_pages->chartPage(step == eWorkflowStep::PatchSet ? PageRegistry::ChartPage::PrinterQAWedge
                                                               : PageRegistry::ChartPage::PrinterQAWedgeChart,
                               step, m_scrollArea);
    else if (chartStep && (editions || step == eWorkflowStep::SecondChartPrint))
        page = tavikChartPage(step);
    else
        page = m_pages->page(step, m_scrollArea);
    // The printer measuring page serves both charts and is told which one it shows.
    const bool measuringStep =
        step == eWorkflowStep::Measurement || step == eWorkflowStep::SecondChartMeasurement;
    if (page && measuringStep && page->metaObject()->indexOfMethod("setChartIndex(int)") >= 0)
        QMetaObject::invokeMethod(page, "setChartIndex", Qt::DirectConnection,
                                  Q_ARG(int, step == eWorkflowStep::Measurement ? 1 : 2));
    const PageRegistry::Entry* entry = m_pages->entry(step);
    if (!entry || (!page && !chartStep)) {
        m_pageStep = eWorkflowStep::Unknown;
        m_titleLabel->clear();
        m_titleWidget->hide();
        if (!entry)
            mainLog()->error(TINTORRA_LOG_LOCATION,
                             QStringLiteral("No page is defined for step %1.").arg(toInt(step)));
        return nullptr;
    }
    m_titleLabel->setText(titleFor(step));
    if (entry->hasActions)
        setPageActions(entry->actions.save, entry->actions.load, entry->actions.settingsLabel);
    if (step == eWorkflowStep::PrinterQAReference)
        m_importButton->setText(tr("Import Reference"));
    if (step == eWorkflowStep::QAReport || step == eWorkflowStep::Comparison)
        m_resultsWidget->show();
    return page;
}

QWidget* MainFrame::tavikChartPage(eWorkflowStep step)
{
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool second = step == eWorkflowStep::SecondChartPrint;
    PageRegistry::ChartPage kind;
    if (type == T::StralePrinterCalibration)
        kind = PageRegistry::ChartPage::ClientCalibrationChart;
    else if (type == T::StralePrinterProfile)
        kind =
            second ? PageRegistry::ChartPage::ClientSecondChart : PageRegistry::ChartPage::ClientFirstChart;
    else if (type == T::TavikPrinterProfile || type == T::TavikBWPrinterProfile)
        kind = second ? PageRegistry::ChartPage::TavikSecondChart : PageRegistry::ChartPage::TavikFirstChart;
    else
        return nullptr;
    if (second && type != T::StralePrinterCalibration)
        m_titleLabel->setText(tr("Print Second Chart"));
    return m_pages->chartPage(kind, type == T::StralePrinterCalibration ? toWorkflowStep(64) : step,
                              m_scrollArea);
}

void MainFrame::leaveSelectorPage(eWorkflowStep step)
{
    if (Customization::instance()->isTintorraEdition() || toInt(step) <= 2)
        return;
    if (m_leftStack->currentIndex() == MyWorkflowPage) {
        m_leftStack->slideInIdx(AssetsPage);
        m_assetsButton->show();
        m_homeButton->show();
        m_helpButton->show();
        s_helpShown = false;
        return;
    }
    const bool chartSteps = step == eWorkflowStep::PatchSet || step == eWorkflowStep::TestChart ||
                            step == eWorkflowStep::Measurement;
    if (!chartSteps && m_leftStack->currentIndex() == HelpPage)
        m_leftStack->slideInIdx(AssetsPage);
}

void MainFrame::setPageActions(bool save, bool load, bool settingsLabel)
{
    save = save || m_automation;
    load = load || m_automation;
    settingsLabel = settingsLabel || m_automation;
    if (save && load) {
        m_importButton->setStyleSheet(QStringLiteral("mac_btn_left"));
        m_saveButton->setStyleSheet(QStringLiteral("mac_btn_right"));
    } else if (load) {
        m_importButton->setStyleSheet(QStringLiteral("mac_btn_single"));
    } else if (save) {
        m_saveButton->setStyleSheet(QStringLiteral("mac_btn_single"));
    }
    if (m_saveWorkflowButton)
        m_saveWorkflowButton->setEnabled(save);
    if (m_loadWorkflowButton)
        m_loadWorkflowButton->setEnabled(load);
    m_saveButton->setVisible(save);
    m_importButton->setVisible(load);
    m_settingsLabel->setVisible(settingsLabel);
}

void MainFrame::updateWizardButtons()
{
    m_nextButton->setVisible(m_workflowView->stepCount() >= 2);
    m_nextLabel->setVisible(m_workflowView->stepCount() >= 2);
    const bool forward = m_workflowView->canGoForward();
    const QString word = forward ? QStringLiteral("wizard_btn_next") : QStringLiteral("wizard_btn_home");
    m_nextButton->setStyleSheet(m_glow ? word + QStringLiteral("_active") : word);
    if (m_glow) {
        auto* shadow = new QGraphicsDropShadowEffect(m_nextButton);
        shadow->setOffset(0);
        shadow->setBlurRadius(20);
        shadow->setColor(QColor(255, 165, 50, 255));
        m_nextButton->setGraphicsEffect(shadow);
    } else {
        m_nextButton->setGraphicsEffect(nullptr);
    }
    m_nextLabel->setText(forward ? tr("Next") : tr("Home"));
    const bool back = m_workflowView->canGoBack();
    m_backButton->setStyleSheet(back ? QStringLiteral("wizard_btn_back") : QStringLiteral("wizard_btn_home"));
    m_backLabel->setText(back ? tr("Previous") : tr("Home"));
}

void MainFrame::onGlowNext(bool glow)
{
    m_glow = glow;
    updateWizardButtons();
}

void MainFrame::on__nextButton_clicked()
{
    m_glow = false;
    m_workflowView->nextStep();
}

void MainFrame::on__backButton_clicked()
{
    m_workflowView->previousStep();
}

void MainFrame::onGlowNext()
{
    onGlowNext(false);
}

// While a page measures or computes, nothing that changes the step or the workflow may be used.
void MainFrame::onLockUI(bool lock)
{
    m_leftStack->setEnabled(!lock);
    m_form->_assetView->setEnabled(!lock);
    m_workflowView->setEnabled(!lock);
    m_actionFrame->setEnabled(!lock);
    statusBar()->setEnabled(!lock);
    menuBar()->setEnabled(!lock);
}

void MainFrame::onUpdateWriteProtection(bool, bool isWriteProtected)
{
    m_form->_lblWriteProtect->setVisible(isWriteProtected);
}

void MainFrame::onLockButtonToggled(bool checked)
{
    QObject* patchSet = m_wiringObjects.value(QStringLiteral("PatchSetModel"));
    if (!patchSet)
        return;
    bool writeProtected = false;
    QMetaObject::invokeMethod(patchSet, "isWriteProtected", Qt::DirectConnection,
                              Q_RETURN_ARG(bool, writeProtected));
    if (writeProtected) {
        NativeMessageBox::showNativeInformation(
            QApplication::activeWindow(), tr("Cannot unlock write protection"),
            tr("This file is locked against editing"), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    QMetaObject::invokeMethod(patchSet, "setLocked", Qt::DirectConnection, Q_ARG(bool, checked));
}

void MainFrame::onInfoButtonClicked()
{
    m_form->splitter_2->setSizes({m_form->splitter_2->height()});
}

// ---- Help --------------------------------------------------------------------

void MainFrame::updateHelpForStep()
{
    const QString definePageName =
        WorkFlow::hasInstance() ? WorkFlow::getInstance()->defineChartPageName() : QString();
    const QString topic = StepRules::helpTopic(WorkflowModel::workflowType(), WorkflowModel::workflowStep(),
                                               edition(), definePageName);
    if (topic.isEmpty())
        return;
    m_helpTopic = topic;
    m_helpView->showTopic(topic);
}

void MainFrame::updateHelp()
{
    if (!m_hovered)
        return;
    const QString topic = m_hovered->whatsThis();
    // The patch viewer's text names its own panel, not a help topic of this product.
    if (Customization::instance()->isTintorraEdition() && topic == QLatin1String("patchviewer"))
        return;
    m_helpTopic = topic;
    m_helpView->showTopic(topic);
}

void MainFrame::trackPointer(QWidget* widget)
{
    if (widget && !widget->whatsThis().isEmpty()) {
        if (widget != m_hovered) {
            m_helpTimer->start(500);
            if (m_automation)
                widget->setToolTip(widget->whatsThis());
            m_hovered = widget;
        }
        return;
    }
    m_helpTimer->stop();
    m_hovered = nullptr;
}

bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Enter and Leave reach every widget the pointer crosses, with or without mouse tracking.
    if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == this)
            trackPointer(event->type() == QEvent::Enter ? widget : widget->parentWidget());
    }
    // The application's filters see every move, also over widgets without mouse tracking.
    if (event->type() == QEvent::MouseMove && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        followPointerOverSwitches(static_cast<QMouseEvent*>(event)->globalPos());
    // Leaving the window straight from a switch button brings no further move.
    if (event->type() == QEvent::Leave &&
        (watched == m_form->btnSwitchToSavedWorkflow || watched == m_form->btnSwitchToPresetWorkflow))
        followPointerOverSwitches(QCursor::pos());
    return QMainWindow::eventFilter(watched, event);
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
    return save ? QFileDialog::getSaveFileName(this, tr("Save Workflow File"), folder, filter)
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
        if (QObject* model = m_wiringObjects.value(obc ? QStringLiteral("OBCParametersModel")
                                                       : QStringLiteral("MeasurementModel")))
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
    QObject* target = m_wiringObjects.value(QLatin1String(model));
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
        if (QObject* target = m_wiringObjects.value(QLatin1String(model)))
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
        QObject* target = m_wiringObjects.value(QLatin1String(receiver.object));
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
        const int colorSpace = TestChartEnums::colorSpaceNames().key(m_colorSpaceSelector->currentText(), 0);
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
    s_pageArea = m_scrollArea->geometry();
}

void MainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    s_pageArea = m_scrollArea->geometry();
    if (WorkflowModel::workflowStep() == eWorkflowStep::Unknown)
        onWorkflowButtonPressed(eWorkflowStep::LandingsPage);
    onInfoButtonClicked();
}

void MainFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    emit sgMoveApplication();
}
