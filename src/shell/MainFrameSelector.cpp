#include "shell/MainFrame.h"

#include "assets/AssetsModel.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "os/ProcessMemory.h"
#include "printer/chartpages/EasyModePrinterSelectView.h"
#include "records/charts/TestChartInfo.h"
#include "records/profiles/ProfileSettingsInfo.h"
#include "services/Customization.h"
#include "services/PalvixSettings.h"
#include "services/WorkflowSettings.h"
#include "shell/PatchViewerHost.h"
#include "shell/WorkflowTypeResets.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "widgets/iPhotoButton.h"
#include "workflow/ModelFactory.h"
#include "workflow/WorkFlow.h"
#include "workflow/WorkflowModel.h"

#include <QPixmapCache>
#include <QScreen>
#include <QTimer>

#include "ui_MainFrameForm.h"

namespace {

using T = eWorkflowType;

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

} // namespace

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

// Only the client-printer edition wires its own selector's buttons.
void MainFrame::publishSelectorButtons()
{
    const bool clientPrinter = Customization::instance()->isClientPrinterEdition();
    for (QPushButton* button : m_leftStack->findChildren<QPushButton*>()) {
        const QString name = button->objectName();
        if (selectorEntry(name) && (clientPrinter || !findEntry(kClientSelector, name)))
            publishObject(name, button);
    }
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
    // The basic printer workflow lays its chart out on its own page; its models stop redrawing the
    // patches until that page is shown and lifts the suspension. An edition that never shows that page
    // does not suspend them, or they would stay frozen for the session.
    if (entry->type == T::PrinterProfileEasy && !isEditions()) {
        if (auto* page = qobject_cast<EasyModePrinterSelectView*>(
                wiringObject(QStringLiteral("EasyModePrinterSelectView"))))
            page->suspendPatchViewUpdates();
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
        if (QObject* target = wiringObject(QLatin1String(object)))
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
    emit sgWorkflowChanged();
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
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this),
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
    m_workflowView->restoreStartMarks();
    WorkflowModel::setWorkflowType(type, device);
    m_workflowModel->emitWorkflowTypeChangedUpdateView();
    if (m_assetsModel)
        m_assetsModel->requestAssetViewRebuild();
    const QStringList refused = WorkflowTypeResets::applyToEvery(
        type, device, m_initialize, [this](const QString& name) { return wiringObjects(name); });
    for (const QString& call : refused)
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Workflow reset refused: %1").arg(call));
    adoptSelectedPrinter();
    onWorkflowButtonPressed(StepRules::firstStep(type, edition()));
    m_assetsButton->setVisible(!Customization::instance()->isTintorraEdition());
    m_homeButton->setVisible(true);
    m_initialize = true;
}

// A printer chosen in the device selection is the printer the workflow's chart is printed on: the pages
// that show the chart's printer, and the profile named after it, take it from there.
void MainFrame::adoptSelectedPrinter()
{
    const int index = m_colorSpaceSelector ? m_colorSpaceSelector->currentIndex() : -1;
    if (index < 0 || m_colorSpaceSelector->itemData(index).toBool() ||
        m_colorSpaceSelector->itemText(index).isEmpty())
        return;
    auto* chart =
        m_modelFactory
            ? qobject_cast<TestChartInfo*>(m_modelFactory->record(ModelFactory::Record::ChartDefinition))
            : nullptr;
    if (chart)
        chart->setPrinterName(m_colorSpaceSelector->itemText(index));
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
    m_leftStack->showPageNow(index);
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

// Only the printer chart workflows and the data analysis keep a patch viewer in the left column; the
// product's own column holds the help pane instead. A patch that is not in the chart sends the column
// back to its help or asset page.
void MainFrame::onShowPatchViewerDialog(int index)
{
    const QList<eWorkflowType> viewerTypes{T::PrinterProfilePro, T::PrinterProfileOptimization,
                                           T::PrinterProfileOBC, T::PrinterProfileLinearization,
                                           T::PrinterQA,         T::DataAnalysis,
                                           T::MeasureChart,      T::MeasureReferenceChart};
    if (Customization::instance()->isTintorraEdition() ||
        !viewerTypes.contains(WorkflowModel::workflowType()))
        return;
    slideLeftStack(m_patchViewer->showPatch(index));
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
    emit sgWorkflowChanged();
    // Only what the session made holds anything: a page never shown is not made for its release.
    const QStringList refused =
        WorkflowTypeResets::release([this](const QString& name) { return madeWiringObject(name); });
    for (const QString& call : refused)
        mainLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("Workflow release refused: %1").arg(call));
    // What the finished workflow's builds and pages freed goes back to the system once the objects that
    // go with the workflow are gone. Qt's pixmap cache keeps what it drew of the workflow's icons and
    // buttons under keys of icons that die with it, until its limit pushes them out; the next page
    // draws its own again.
    QTimer::singleShot(0, this, [] {
        QPixmapCache::clear();
        os::ProcessMemory::releaseFreedPages();
    });
}

void MainFrame::onHomeRequested()
{
    if (m_workflowView->confirmLeaveWorkflow())
        onHomeButtonClicked();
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
