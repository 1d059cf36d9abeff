#pragma once

#include "shell/MainFrameWiring.h"
#include "shell/StepRules.h"
#include "workflow/WorkflowTypes.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QModelIndex>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>

class AssetsModel;
class DisplayModelFactory;
class HelpView;
class LandingsView;
class Logger;
class LogMessageObserver;
class ModelFactory;
class PatchViewerHost;
class ProfileLeaveCheck;
class PageRegistry;
class QuitDisplayHandler;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTimer;
class SlidingStackedWidget;
class WorkflowModel;
class WorkflowView;
class iPhotoButton;

namespace Ui {
class MainFrameForm;
}

// The program's one main window: the workflow selector and help pane on the left, the current step's
// page with its title, page-data buttons, wizard buttons and step bar in the centre, and the
// navigation bar in the status bar. Step pages come from the page registry; the window shows, hides
// and leaves them, and never deletes one before it is destroyed itself.
class MainFrame : public QMainWindow
{
    Q_OBJECT
public:
    // Pages of the left column, in the order the selector code relies on.
    enum LeftPage
    {
        AssetsPage,
        WorkflowPage,
        BasicPage,
        MyWorkflowPage,
        StraleWorkflowPage,
        TintorraWorkflowPage,
        HelpPage,
        PatchViewerPage
    };
    // Fills the list with the names of the connected displays; false when there are none.
    using DisplayFinder = std::function<bool(QStringList&)>;
    // A printer the chart colour-space selector offers beside the colour spaces.
    struct PrinterEntry
    {
        QString name;
        bool cmyk = false;
    };
    using PrinterLister = std::function<QList<PrinterEntry>()>;

    explicit MainFrame(ModelFactory* modelFactory, DisplayModelFactory* displayModels = nullptr,
                       QWidget* parent = nullptr);
    ~MainFrame() override;

    void setDisplayFinder(DisplayFinder finder) { m_displayFinder = std::move(finder); }
    // Where windows made afterwards take the printers of their colour-space selector from; without
    // one the selector offers the colour spaces only.
    static void setDefaultPrinterLister(PrinterLister lister);
    // Publishes a model that pages share under the name the wiring and the per-kind resets know it by;
    // the window does not own it.
    void addSharedModel(const QString& name, QObject* model);
    // Replaces the printers of the colour-space selector and fills it again.
    void setPrinterLister(PrinterLister lister);
    // Asks the printer lister again and fills the colour-space selector anew: for queues that come
    // after the window was made (the simulated world's, held by the program itself).
    void refillPrinters();
    // Follows the pointer from widget to widget: resting half a second on a widget with a What's This
    // text shows its topic.
    void trackPointer(QWidget* widget);

    void selectWorkflowType(eWorkflowType type, TestChartColorSpace device);
    eWorkflowStep currentPageStep() const { return m_pageStep; }
    QWidget* currentPage() const;
    // The first non-empty answer of the shown page, or a widget on it, to its method of that name.
    QString pageAnswer(const char* method) const;
    // What the object's method of that name (no arguments, a text) answers; empty without one.
    static QString objectAnswer(QObject* object, const char* method);
    QString currentTitle() const;
    LandingsView* landingsView() const { return m_landingsView; }
    WorkflowView* workflowView() const { return m_workflowView; }
    WorkflowModel* workflowModel() const { return m_workflowModel; }
    PageRegistry& pages() const { return *m_pages; }
    // Named objects of the window that the signal wiring connects; a page's object has its page made
    // (hidden) when it is first asked for.
    QObject* wiringObject(const QString& name) const;
    // Every object published under the name, the pages that publish it made first.
    QList<QObject*> wiringObjects(const QString& name) const;
    // The wirings that failed, at construction and as pages were made, as checkedConnect reports them.
    QStringList failedWirings() const { return m_failedWirings; }
    static bool isWorkflowTypeChanging();
    static eWorkflowType enteredWorkflowType();
    // The left column shows, or is to show, the help pane.
    static bool isHelpShown();

public slots:
    void onWorkflowButtonPressed(eWorkflowStep step);
    void onWorkFlowTypeChanged(eWorkflowType type, TestChartColorSpace device);
    void onSelectorButtonClicked();
    // The step bar's buttons that start the next round of a display or projector workflow.
    void on_btnStralePrinterProfiling_clicked();
    void on_btnManageCalibrations_clicked();
    void onIterativeDisplay();
    void onIterativeDisplayQA();
    void onIterativeProjector();
    void onIterativeProjectorQA();
    // A profile page starts a workflow of that kind on the profile it made.
    void onStartIterativeProfileWithProfileName(const QString& profileName, eWorkflowType type);
    void onHomeButtonClicked();
    // The window's Home: home once the step bar has asked about what would be left unsaved.
    void onHomeRequested();
    void onLandingsButtonClicked();
    void onHelpButtonClicked();
    void onAssetsButtonClicked();
    void onMaxButtonClicked();
    void onLoadWorkFlowButtonClicked();
    void onSaveWorkFlowButtonClicked();
    void onGlowNext(bool glow);
    void onGlowNext();
    void onLockUI(bool lock);
    // A printer reading locks the window as a computation does, but Home still answers.
    void onLockForReading(bool lock);
    void onUpdateWriteProtection(bool lockWriteProtection, bool isWriteProtected);
    // The title bar's lock: locks or unlocks the shared patch set, unless its file is write-protected.
    void onLockButtonToggled(bool checked);
    void onInitializePatches(bool initialize);
    void onInfoButtonClicked();
    void onShowAdvancedEditor(bool& show);
    void slideLeftStack(bool showPatchViewer);
    // A chart patch asks for the patch viewer with its index in the current chart.
    void onShowPatchViewerDialog(int index);
    void on_displayWidgetButton_clicked(bool checked);
    void on_projectorWidgetButton_clicked(bool checked);
    void on_printerWidgetButton_clicked(bool checked);
    void on_toolsWidgetButton_clicked(bool checked);
    void on_scannerWidgetButton_clicked(bool checked);
    void switchBtnImg();
    void onSwitchWorkflowSelectorClicked();
    void onEasyModeButtonToggled(bool checked);
    void onProModeButtonToggled(bool checked);
    void on__nextButton_clicked();
    void on__backButton_clicked();
    void on_cbColorSpace_activated(int index);
    void on__importButton_clicked();
    void on__saveButton_clicked();
    void onWorkflowLoaded(eWorkflowStep step);
    // 1 is the Load Workflow button, 2 the Save Workflow button.
    void onEnableWorkflowButton(int button, bool enable);
    void onIccProfileDropped(const QString& profilePath);
    // A file double-clicked in the asset tree: handed to the page of its kind at the current step.
    void onFileSelectedForLoading(const QModelIndex& index);
    void on_assetsRefresh_clicked();
    void updateHelp();

signals:
    void sgGlowNext(bool glow);
    void sgMoveApplication();
    void sgImportButtonPressed(eWorkflowStep step);
    void sgSaveButtonPressed(eWorkflowStep step);
    void sgSaveWorkFlow(const QString& filePath);
    void sgLoadWorkFlow(const QString& filePath);
    // A profile was copied into the profile assets.
    void sgRebuildAssetView(eWorkflowType type);
    void sgColorSpaceChanged(TestChartColorSpace colorSpace);
    // The user entered a workflow, or left one for the landing page.
    void sgWorkflowChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void letStepBarScroll();
    void buildAssetPanes();
    void routeFile(const QString& fileName);
    void loadOpenedProfile(const QString& profilePath, eWorkflowType type);
    bool modelLoadsProfile(const char* model, const char* method, const QString& profilePath) const;
    void offerProfileCopy(const QString& profilePath, eWorkflowType type);
    void nameSelectorButtons();
    static void fitCaption(QPushButton* button, const QString& caption);
    void buildNavigationBar();
    void fillColorSpaceSelector();
    void restoreColorSpaceSelection();
    // Shows what the entry stands for (its colour space, the printer buttons it enables) and hands the
    // colour space on, without storing the entry as the user's choice.
    void applyColorSpaceSelection(int index);
    void enablePrinterButtonsForColorSpace(TestChartColorSpace colorSpace);
    void bindLogChannels();
    void restoreWindow();
    void saveWindow() const;
    void wireSignals();
    void publishSharedModels();
    void publishStepButtons();
    void enterWorkflowType(eWorkflowType type, TestChartColorSpace device);
    void applyUserMode(bool basic);
    void setBasicModeChrome(bool basic);
    void showHelpPage(bool show);
    void showWorkflowSelector();
    void updateWorkflowFileButtons(eWorkflowType type);
    void setPageActions(bool save, bool load, bool settingsLabel);
    void updateWizardButtons();
    void updateHelpForStep();
    void showPage(QWidget* page);
    // The chart page of the Tavik and client-printer kinds for steps 5 and 42; null for other kinds.
    QWidget* tavikChartPage(eWorkflowStep step);
    QWidget* pageForStep(eWorkflowStep step, bool editions);
    void tellMeasuringPage(QWidget* page, eWorkflowStep step, bool editions) const;
    QString stepAnswer(eWorkflowStep step, const char* method) const;
    void leaveSelectorPage(eWorkflowStep step);
    void applySelectorSwitches();
    void setSwitchIcons(bool white);
    // The selector switch buttons show the white link while the pointer is over either of them.
    void followPointerOverSwitches(const QPoint& globalPos);
    QString titleFor(eWorkflowStep step) const;
    bool findDisplays(QStringList& names) const;
    void installWorkflowHooks();
    // The published page of that name that belongs to the workflow being left.
    QObject* profilePageOfWorkflow(const QString& name, eWorkflowStep step) const;
    // Whether the published editor of that name answers that it holds work not saved.
    bool hasUnsavedChanges(const QString& editorName) const;
    void adoptSelectedPrinter();
    // A named object already made; unlike wiringObject, never makes the page that publishes it.
    QObject* madeWiringObject(const QString& name) const { return m_wiringObjects.value(name); }
    // At quit during a display workflow the display gets its profile and
    // tables back and the keep-awake request goes.
    void wireQuitDisplayHandler();
    QString workflowFileDialog(bool save);
    StepRules::Edition edition() const;
    bool isEditions() const;
    iPhotoButton* makeNavigationButton(const QString& image, const QString& pushedImage,
                                       const QString& caption);
    void publishSelectorButtons();
    static Logger* mainLog();

    // What the window's parts share across the workflow switch and the help pane; one window per process.
    static inline bool s_typeSwitching = false;
    static inline bool s_helpShown = false;
    static inline eWorkflowType s_enteredType = eWorkflowType::Unknown;

    std::unique_ptr<Ui::MainFrameForm> m_form;
    std::unique_ptr<PageRegistry> m_pages;
    ModelFactory* m_modelFactory;
    DisplayModelFactory* m_displayModels;
    std::unique_ptr<QuitDisplayHandler> m_quitDisplayHandler;
    std::unique_ptr<ProfileLeaveCheck> m_leaveCheck;
    QList<LogMessageObserver*> m_observers;
    void publishObject(const QString& name, QObject* object);
    MainFrameWiring::Deferral deferral();
    void wirePage(QWidget* page);
    static void reportFailedWirings(const QStringList& failures);
    // Page names may repeat: one page class can serve several steps.
    QMultiHash<QString, QObject*> m_wiringObjects;
    QStringList m_failedWirings;
    DisplayFinder m_displayFinder;
    PrinterLister m_printerLister;
    QList<PrinterEntry> m_printers;
    WorkflowModel* m_workflowModel = nullptr;
    AssetsModel* m_assetsModel = nullptr;
    WorkflowView* m_workflowView = nullptr;
    LandingsView* m_landingsView = nullptr;
    HelpView* m_helpView = nullptr;
    QTimer* m_helpTimer = nullptr;
    QPointer<QWidget> m_hovered;
    // The link pictures of the switch buttons, made once; the form starts them black.
    QIcon m_whiteLink{QStringLiteral(":/Nqg2style/LandingPage/Link-icon-white-12x12.png")};
    QIcon m_blackLink{QStringLiteral(":/Nqg2style/LandingPage/Link-icon-black-12x12.png")};
    bool m_switchLinksWhite = false;
    QSplitter* m_splitter = nullptr;
    QComboBox* m_colorSpaceSelector = nullptr;
    QLabel* m_colorSpacePicture = nullptr;
    SlidingStackedWidget* m_leftStack = nullptr;
    PatchViewerHost* m_patchViewer = nullptr;
    QWidget* m_titleWidget = nullptr;
    QLabel* m_titleLabel = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_actionFrame = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QLabel* m_settingsLabel = nullptr;
    QWidget* m_resultsWidget = nullptr;
    QPushButton* m_backButton = nullptr;
    QLabel* m_backLabel = nullptr;
    QPushButton* m_nextButton = nullptr;
    QLabel* m_nextLabel = nullptr;
    iPhotoButton* m_helpButton = nullptr;
    iPhotoButton* m_homeButton = nullptr;
    iPhotoButton* m_assetsButton = nullptr;
    iPhotoButton* m_maxButton = nullptr;
    iPhotoButton* m_loadWorkflowButton = nullptr;
    iPhotoButton* m_saveWorkflowButton = nullptr;
    QLabel* m_statusLabel = nullptr;
    eWorkflowStep m_pageStep = eWorkflowStep::Unknown;
    // The advanced selector's scanner button switched to basic mode; Home switches back.
    bool m_forcedBasic = false;
    // Test automation runs with every page-data and workflow-file button available and shows help
    // topics as tool tips; it is on while the folder "automation" exists in the user data folder.
    bool m_automation = false;
    bool m_glow = false;
    bool m_fullScreen = false;
    // What the per-kind resets of the shared models receive; pages lower it before a workflow loads.
    bool m_initialize = false;
};
