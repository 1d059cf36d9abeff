/*
 * Runs the step bar of a workflow. A change of kind resets the panels, shows the ones the kind
 * needs and collects the visible step buttons from left to right into m_stepList; m_currentIndex
 * points at the current one, and Next, Back and the easy-mode overlays work from this pair. Moving
 * forward can be refused and leaving can raise a question, both decided through hooks in
 * WorkflowEnvironment. Completion marks and update wheels are found by step number through the
 * tables at the top, so the list has to be rebuilt whenever the visible buttons change.
 */
#include "workflow/WorkflowView.h"

#include "workflow/LinkWords.h"
#include "workflow/WorkflowEnvironment.h"

#include "base/CheckedConnect.h"
#include "logging/LogLocation.h"
#include "os/NativeMessageBox.h"
#include "services/PalvixSettings.h"
#include "widgets/ClickableWidget.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/WidgetMask.h"
#include "widgets/WidgetTopLabel.h"
#include "workflow/WorkflowModel.h"
#include "workflow/WorkflowProfilePage.h"

#include <QDragEnterEvent>
#include <QLayout>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QTimer>
#include <algorithm>

// The step bar's pictures live in this static library; the resource must be
// registered from outside any namespace.
static void initWorkflowResources()
{
    Q_INIT_RESOURCE(workflow);
}

namespace {

using ButtonMember = WorkflowButton* Ui::WorkflowViewForm::*;
using Form = Ui::WorkflowViewForm;

// White at an alpha of 150 out of 255, so the buttons under a click area stay visible through it.
// The constructor applies it only when the flat style is off.
const char* const kAreaStyle = "background-color: rgba(255, 255, 255, 150);";
// Distance in pixels from the top of the view to the click areas beside the indicator. The
// indicator itself starts two pixels higher while it is shown on a step.
constexpr int kAreaTop = 30;
constexpr int kIndicatorTop = 28;

// Ties a button to a step number. The button is a pointer to a form member, not to a widget, so
// the table can be constant and exist before any view does; this->*button finds the widget of one
// particular view.
struct StepSetup
{
    ButtonMember button;
    int step;
};

// The step each button opens; the display-measurement button is re-set by
// the kind when the step list is rebuilt.
const StepSetup kSteps[] = {{&Form::_easyModePrinterSelectButton, 5},
                            {&Form::_patchSetButton, 6},
                            {&Form::_testChartButton, 7},
                            {&Form::_measurementButton, 8},
                            {&Form::_printerQAReferenceButton, 9},
                            {&Form::_secondChartPrintButton, 42},
                            {&Form::_secondChartMeasureButton, 41},
                            {&Form::_linearizationButton, 10},
                            {&Form::_obcButton, 11},
                            {&Form::_lightingButton, 12},
                            {&Form::_profileSettingsButton, 13},
                            {&Form::_iccProfileButton, 14},
                            {&Form::_qaReportButton, 15},
                            {&Form::_displayQAReferenceButton, 26},
                            {&Form::_displayProfileOptionsButton, 16},
                            {&Form::_displayProfileSettingsButton, 17},
                            {&Form::_displayPatchSetButton, 18},
                            {&Form::_displayPatchesMeasurementButton, 19},
                            {&Form::_iccDisplayProfileButton, 20},
                            {&Form::_displayQAReportButton, 15},
                            {&Form::_displayQATrendsButton, 28},
                            {&Form::_referixProofButton, 4},
                            {&Form::_dataSetAButton, 36},
                            {&Form::_dataSetBButton, 37},
                            {&Form::_comparisonButton, 38},
                            {&Form::_displayUniformitySelectButton, 29},
                            {&Form::_displayUniformityMeasurementButton, 30},
                            {&Form::_displayUniformityResultsButton, 31},
                            {&Form::_manageProfilesButton, 43},
                            {&Form::_selectProfilesButton, 44},
                            {&Form::_createLinkProfileButton, 44},
                            {&Form::_btnDefineChart, 62},
                            {&Form::_btnDefineMeasurement, 8},
                            {&Form::_btnSourceProfile, 50},
                            {&Form::_btnDestinationProfile, 49},
                            {&Form::_btnLinkProfileSettings, 45},
                            {&Form::_btnICCLinkProfile, 44},
                            {&Form::_scannerLoadTargetButton, 58},
                            {&Form::_scannerReferenceButton, 59},
                            {&Form::_iccScannerProfileButton, 61},
                            {&Form::_lightingWorkflowButton, 12},
                            {&Form::_btnPatchSetEditor, 63},
                            {&Form::_btnSpotColorMeasurement, 66},
                            {&Form::_simpleSelectProfilesButton, 46},
                            {&Form::_simpleLinkProfileSettingsButton, 47},
                            {&Form::_simpleCreateLinkProfileButton, 48}};

// Buttons that use the check mark and count as done when a workflow starts. The list is read
// twice: setUpStepButtons switches their check on, and restoreStartMarks turns them green. An
// entry moved to another list therefore changes both.
const ButtonMember kCheckedGreen[] = {&Form::_printerQAReferenceButton,
                                      &Form::_patchSetButton,
                                      &Form::_profileSettingsButton,
                                      &Form::_obcButton,
                                      &Form::_lightingButton,
                                      &Form::_qaReportButton,
                                      &Form::_displayQAReferenceButton,
                                      &Form::_displayQATrendsButton,
                                      &Form::_displayProfileOptionsButton,
                                      &Form::_displayProfileSettingsButton,
                                      &Form::_displayPatchSetButton,
                                      &Form::_btnLinkProfileSettings,
                                      &Form::_selectProfilesButton,
                                      &Form::_manageProfilesButton,
                                      &Form::_simpleSelectProfilesButton,
                                      &Form::_simpleLinkProfileSettingsButton,
                                      &Form::_simpleCreateLinkProfileButton};

// These use the check mark but start undone: restoreStartMarks clears every button and does not
// name these again.
const ButtonMember kCheckedNotGreen[] = {&Form::_easyModePrinterSelectButton,
                                         &Form::_linearizationButton,
                                         &Form::_displayUniformitySelectButton,
                                         &Form::_displayUniformityMeasurementButton,
                                         &Form::_btnSourceProfile,
                                         &Form::_btnDestinationProfile,
                                         &Form::_btnICCLinkProfile,
                                         &Form::_scannerReferenceButton,
                                         &Form::_iccScannerProfileButton,
                                         &Form::_scannerLoadTargetButton};

// Handled here exactly like the list before it: check mark on, not green at the start. What they
// stand for, such as a chart, a measurement or a profile, is completed during the run.
const ButtonMember kCheckedDefault[] = {
    &Form::_testChartButton,         &Form::_measurementButton,
    &Form::_iccProfileButton,        &Form::_displayPatchesMeasurementButton,
    &Form::_iccDisplayProfileButton, &Form::_dataSetAButton,
    &Form::_dataSetBButton,          &Form::_btnDefineMeasurement,
    &Form::_secondChartPrintButton,  &Form::_secondChartMeasureButton,
    &Form::_createLinkProfileButton};

// Buttons whose state flag is switched on during set-up. This is independent of the check lists:
// _btnPatchSetEditor has the flag but no check mark, and _easyModePrinterSelectButton the reverse.
const ButtonMember kWithBadge[] = {&Form::_printerQAReferenceButton,
                                   &Form::_patchSetButton,
                                   &Form::_testChartButton,
                                   &Form::_iccProfileButton,
                                   &Form::_displayQAReferenceButton,
                                   &Form::_displayProfileOptionsButton,
                                   &Form::_displayProfileSettingsButton,
                                   &Form::_displayPatchSetButton,
                                   &Form::_displayPatchesMeasurementButton,
                                   &Form::_iccDisplayProfileButton,
                                   &Form::_dataSetAButton,
                                   &Form::_dataSetBButton,
                                   &Form::_btnSourceProfile,
                                   &Form::_btnDestinationProfile,
                                   &Form::_btnICCLinkProfile,
                                   &Form::_btnPatchSetEditor,
                                   &Form::_createLinkProfileButton};

// The buttons whose completion mark a step sets.
QList<ButtonMember> markedButtons(int step)
{
    // Display and projector steps that share a button lead to the same entry, so 19, 24, 27 and 35
    // all mark the one measurement button. A step without a case gives an empty list, which makes
    // onWorkflowStepSetGreen do nothing and isStepDone answer false.
    switch (step) {
    case 5:
        return {&Form::_easyModePrinterSelectButton};
    case 6:
        return {&Form::_patchSetButton};
    case 7:
        return {&Form::_testChartButton};
    case 8:
        // Two panels have their own measurement button for step 8, and both are marked together.
        // isStepDone reads only the first of a list, so the buttons of one entry have to be kept
        // alike.
        return {&Form::_measurementButton, &Form::_btnDefineMeasurement};
    case 9:
        return {&Form::_printerQAReferenceButton};
    case 10:
        return {&Form::_linearizationButton};
    case 11:
        return {&Form::_obcButton};
    case 13:
        return {&Form::_profileSettingsButton};
    case 14:
        return {&Form::_iccProfileButton};
    case 16:
    case 21:
        return {&Form::_displayProfileOptionsButton};
    case 17:
        return {&Form::_displayProfileSettingsButton};
    case 18:
    case 23:
        return {&Form::_displayPatchSetButton};
    case 19:
    case 24:
    case 27:
    case 35:
        return {&Form::_displayPatchesMeasurementButton};
    case 20:
    case 25:
        return {&Form::_iccDisplayProfileButton};
    case 29:
        return {&Form::_displayUniformitySelectButton};
    case 30:
        return {&Form::_displayUniformityMeasurementButton};
    case 36:
        return {&Form::_dataSetAButton};
    case 37:
        return {&Form::_dataSetBButton};
    case 41:
        return {&Form::_secondChartMeasureButton};
    case 42:
        return {&Form::_secondChartPrintButton};
    case 44:
        return {&Form::_btnICCLinkProfile};
    case 49:
        return {&Form::_btnDestinationProfile};
    case 50:
        return {&Form::_btnSourceProfile};
    case 58:
        return {&Form::_scannerLoadTargetButton};
    case 59:
        return {&Form::_scannerReferenceButton};
    case 61:
        return {&Form::_iccScannerProfileButton};
    default:
        return {};
    }
}

// One button's share of an update: the button and the time in milliseconds that onAnimateUpdate
// passes to its animateUpdate.
struct Wheel
{
    ButtonMember button;
    int durationMs;
};

// The wheels a changed step spins: the step's own button the longest, the
// steps that fed it shorter, so the change reads from left to right.
QList<Wheel> updateWheels(int step)
{
    switch (step) {
    case 4:
        return {{&Form::_referixProofButton, 1600}};
    case 6:
        return {{&Form::_patchSetButton, 1600}};
    case 7:
        return {{&Form::_patchSetButton, 1200}, {&Form::_testChartButton, 1600}};
    case 8:
        // The animations are requested one right after another, so the staggering comes from the
        // durations alone: patch set 960 ms, test chart 1280 ms, measurement 1600 ms. A button
        // added to the chain needs a duration between those of its neighbours.
        return {{&Form::_patchSetButton, 960},
                {&Form::_testChartButton, 1280},
                {&Form::_measurementButton, 1600}};
    case 10:
        return {{&Form::_patchSetButton, 1120},
                {&Form::_testChartButton, 1280},
                {&Form::_measurementButton, 1440},
                {&Form::_linearizationButton, 1600}};
    case 11:
        return {{&Form::_patchSetButton, 1120},
                {&Form::_testChartButton, 1280},
                {&Form::_measurementButton, 1440},
                {&Form::_obcButton, 1600}};
    case 12:
        return {{&Form::_lightingButton, 1600}};
    case 13:
        return {{&Form::_profileSettingsButton, 1600}};
    case 14:
        // A new profile touches the whole printer road: seven buttons rise in steps of 160 ms from
        // 640 to 1600. The QA reference and the QA report are spun as well, with the same times as
        // the last two buttons of that chain.
        return {{&Form::_patchSetButton, 640},    {&Form::_testChartButton, 800},
                {&Form::_measurementButton, 960}, {&Form::_obcButton, 1120},
                {&Form::_lightingButton, 1280},   {&Form::_profileSettingsButton, 1440},
                {&Form::_iccProfileButton, 1600}, {&Form::_printerQAReferenceButton, 1440},
                {&Form::_qaReportButton, 1600}};
    case 16:
    case 21:
        return {{&Form::_displayProfileOptionsButton, 1600}};
    case 17:
    case 22:
        return {{&Form::_displayProfileSettingsButton, 1600}};
    case 18:
    case 23:
        return {{&Form::_displayPatchSetButton, 1600}};
    case 19:
    case 24:
    case 27:
    case 35:
        return {{&Form::_displayPatchesMeasurementButton, 1600}};
    case 20:
    case 25:
        return {{&Form::_displayProfileOptionsButton, 960},
                {&Form::_displayProfileSettingsButton, 1120},
                {&Form::_displayPatchSetButton, 1280},
                {&Form::_displayPatchesMeasurementButton, 1440},
                {&Form::_iccDisplayProfileButton, 1600}};
    case 26:
    case 34:
        return {{&Form::_displayQAReferenceButton, 1600}};
    case 36:
        return {{&Form::_dataSetAButton, 1600}};
    case 37:
        return {{&Form::_dataSetBButton, 1600}};
    case 41:
        return {{&Form::_testChartButton, 1600},
                {&Form::_measurementButton, 960},
                {&Form::_secondChartPrintButton, 1600}};
    case 44:
        return {{&Form::_btnSourceProfile, 960},
                {&Form::_btnDestinationProfile, 1120},
                {&Form::_btnLinkProfileSettings, 1280},
                {&Form::_btnICCLinkProfile, 1600}};
    case 45:
        return {{&Form::_btnLinkProfileSettings, 1600}};
    case 49:
        return {{&Form::_btnDestinationProfile, 1600}};
    case 50:
        return {{&Form::_btnSourceProfile, 1600}};
    default:
        return {};
    }
}

// One measurement button serves every display kind; the step it opens, and
// so the page shown, depends on the kind. 0 for kinds without one.
int displayMeasurementStep(eWorkflowType type)
{
    switch (type) {
    case eWorkflowType::DisplayProfile:
    case eWorkflowType::DisplayProfileEasy:
        return 19;
    case eWorkflowType::ProjectorProfile:
    case eWorkflowType::ProjectorProfileEasy:
        return 24;
    case eWorkflowType::DisplayQA:
        return 27;
    case eWorkflowType::DisplayUniformity:
        return 30;
    case eWorkflowType::ProjectorQA:
        return 35;
    default:
        return 0;
    }
}

bool isDisplayMeasurementStep(int step)
{
    // Lists the numbers displayMeasurementStep can return, apart from 0. rebuildStepList uses it
    // to recognise the measurement button by whatever number the previous kind left on it, so a
    // number added to that function belongs here too.
    return step == 19 || step == 24 || step == 27 || step == 30 || step == 35;
}

} // namespace

// The order matters. The resources come before setupUi, as the form may load pictures from them;
// the overlays and the drag intro come before connectSignals, which connects to them; and the step
// buttons can be set up only once the form has created them.
WorkflowView::WorkflowView(QWidget* parent) : QFrame(parent)
{
    initWorkflowResources();
    setupUi(this);
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // The form's group cannot hold our own button class, so it is filled here
    // from the buttons the form marks as members.
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName("buttonGroup");
    for (WorkflowButton* button : findChildren<WorkflowButton*>()) {
        // A button without this property gives an invalid QVariant, which reads as false, so it
        // stays outside the group. QButtonGroup is exclusive by default: checking one member
        // unchecks the one checked before, and the checked member can't be unchecked directly.
        if (button->property("inStepGroup").toBool())
            buttonGroup->addButton(button);
    }

    // The three overlays are children of the view but are not put in a layout here, so their
    // geometry is set by hand and moved by the animations below.
    m_indicator = new WidgetTopLabel(this);
    m_nextArea = new ClickableWidget(this);
    m_previousArea = new ClickableWidget(this);
    setButtonIcon(_iccProfileButton, environment.workflowButtonImageFolder + "Profile-icon-75x75.png");
    setButtonIcon(_iccDisplayProfileButton, environment.workflowButtonImageFolder + "Profile-icon-75x75.png");
    if (!environment.flatStyle) {
        m_nextArea->setStyleSheet(kAreaStyle);
        m_previousArea->setStyleSheet(kAreaStyle);
    }

    // Starts the overlays at zero width, so they cover no button until updateEasyModeIndicator
    // gives them a target. The raise calls that follow leave the indicator above the two click
    // areas, where these overlap.
    collapseEasyModeOverlays();
    m_previousArea->raise();
    m_nextArea->raise();
    m_indicator->raise();
    // The group is created without a parent, so the destructor has to delete it. addAnimation
    // hands the group ownership of each animation, and none of the three may be deleted on its
    // own. Running them as a group keeps the indicator and both areas moving in step.
    m_overlayGroup = new QParallelAnimationGroup;
    m_indicatorAnimation = new QPropertyAnimation(m_indicator, "geometry");
    m_nextAreaAnimation = new QPropertyAnimation(m_nextArea, "geometry");
    m_previousAreaAnimation = new QPropertyAnimation(m_previousArea, "geometry");
    for (QPropertyAnimation* animation :
         {m_indicatorAnimation, m_nextAreaAnimation, m_previousAreaAnimation}) {
        animation->setDuration(500);
        animation->setEasingCurve(QEasingCurve::InOutCubic);
        m_overlayGroup->addAnimation(animation);
    }

    ensureDropMask();
    // The intro is built only if the user still wants it and the environment supplies a factory.
    // Later code therefore has to test m_dragIntro for null, even when the setting has been turned
    // on since.
    if (showDragIntroSetting() && environment.createDragIntro)
        m_dragIntro = environment.createDragIntro(this);
    // A new intro stays hidden until the view is first shown with a suitable workflow. Without
    // one, m_introPending is cleared, so nothing waits for an intro that does not exist.
    if (m_dragIntro)
        m_dragIntro->hide();
    else
        m_introPending = false;
    m_introTimer.setSingleShot(true);
    setUpStepButtons();
    // Set after setupUi so that this name is the one that remains, whatever name the form gave the
    // view.
    setObjectName("_workflowView");
    connectSignals();
    setAcceptDrops(true);
}

WorkflowView::~WorkflowView()
{
    // Stops the movement first, then deletes the animations before the widgets they move. The
    // widgets are children of the view; deleting them here takes them off its child list, so
    // QWidget does not delete them a second time.
    m_overlayGroup->stop();
    // The group owns the three animations.
    delete m_overlayGroup;
    delete m_indicator;
    delete m_nextArea;
    delete m_previousArea;
}

// The steps' marks as a workflow starts: what a run completes (charts, measurements, profiles, data
// sets) undone, the steps a workflow may take as they are (settings, references, results) done. A
// workflow entered after another starts from these, never from the other's marks.
void WorkflowView::restoreStartMarks()
{
    // Everything is cleared first and the done steps are set afterwards; the other way round would
    // wipe the marks just made. The search covers the buttons of all panels, hidden ones included,
    // so no mark survives in a panel that is shown later.
    for (WorkflowButton* button : findChildren<WorkflowButton*>())
        button->setIsGreen(false);
    for (ButtonMember member : kCheckedGreen)
        (this->*member)->setIsGreen(true);
    // Named by itself because this button starts green without using the check mark, while each
    // button in kCheckedGreen has both.
    _displayUniformityResultsButton->setIsGreen(true);
}

// Gives each button its step and its fixed display options. It runs once, from the constructor;
// the start marks alone can be set again later through restoreStartMarks.
void WorkflowView::setUpStepButtons()
{
    // The numbers are not unique: 44 and 8, for example, belong to buttons of different panels. A
    // step therefore identifies a button only within m_stepList, which holds the visible ones.
    for (const StepSetup& setup : kSteps)
        (this->*setup.button)->setWorkflowStep(toWorkflowStep(setup.step));
    for (ButtonMember member : kCheckedGreen)
        (this->*member)->setUseCheck(true);
    for (ButtonMember member : kCheckedNotGreen)
        (this->*member)->setUseCheck(true);
    for (ButtonMember member : kCheckedDefault)
        (this->*member)->setUseCheck(true);
    for (WorkflowButton* button : {_referixProofButton, _lightingWorkflowButton, _btnPatchSetEditor})
        button->setUseCheck(false);
    _displayUniformityResultsButton->setUseCheck(false);
    restoreStartMarks();
    _btnDefineChart->setUseCheck(false);
    _btnSpotColorMeasurement->setUseCheck(false);
    for (ButtonMember member : kWithBadge)
        (this->*member)->setStateFlag(true);
    _easyModePrinterSelectButton->setStateFlag(false);
    _referixProofButton->setVisible(false);
    _referixProofLabel->setVisible(true);
    _btnPatchSetEditor->setVisible(true);
    // These three start disabled and are switched on later, the first two by
    // onEnableIterativeWorkflow and the QA one by onEnableDisplayQAButton.
    _iterativeProcessButton->setEnabled(false);
    _linkToReferixProofButton->setEnabled(false);
    _displayQAButton->setEnabled(false);
}

// Deduces the slot's type, so slots with or without the bool that clicked carries can both be
// passed. The definition is in this source file and has to stay ahead of connectSignals, which
// instantiates it.
template <typename Slot> void WorkflowView::connectClick(QAbstractButton* button, Slot slot)
{
    connect(button, &QAbstractButton::clicked, this, slot);
}

// Called once, from the constructor. Qt keeps duplicate connections, so a second call would make
// every click run its slot twice.
void WorkflowView::connectSignals()
{
    connect(&m_introTimer, &QTimer::timeout, this, &WorkflowView::onHideIntroWidget);
    connect(m_indicator, &WidgetTopLabel::sgDropFile, this, &WorkflowView::onDropMask);
    connect(m_previousArea, &ClickableWidget::sgClicked, this, &WorkflowView::on_widgetLeftClicked);
    connect(m_nextArea, &ClickableWidget::sgClicked, this, &WorkflowView::on_widgetRightClicked);
    connectClick(_referixProofButton, &WorkflowView::onReferixProofButtonPressed);
    connectClick(_patchSetButton, &WorkflowView::onPatchSetButtonPressed);
    connectClick(_testChartButton, &WorkflowView::onTestChartButtonPressed);
    connectClick(_measurementButton, &WorkflowView::onMeasurementButtonPressed);
    connectClick(_printerQAReferenceButton, &WorkflowView::onQAReferenceButtonPressed);
    connectClick(_linearizationButton, &WorkflowView::onLinearizationButtonPressed);
    connectClick(_obcButton, &WorkflowView::onOBCParametersButtonPressed);
    connectClick(_lightingButton, &WorkflowView::onLightingParametersButtonPressed);
    connectClick(_profileSettingsButton, &WorkflowView::onProfileSettingsButtonPressed);
    connectClick(_iccProfileButton, &WorkflowView::onIccProfileButtonPressed);
    connectClick(_displayProfileOptionsButton, &WorkflowView::onDisplayProfileOptionsButtonPressed);
    connectClick(_displayProfileSettingsButton, &WorkflowView::onDisplayProfileSettingsButtonPressed);
    connectClick(_displayPatchSetButton, &WorkflowView::onDisplayPatchSetButtonPressed);
    connectClick(_iccDisplayProfileButton, &WorkflowView::onDisplayIccProfileButtonPressed);
    connectClick(_displayQAReferenceButton, &WorkflowView::onDisplayQAReferenceButtonPressed);
    connectClick(_displayQATrendsButton, &WorkflowView::onDisplayQATrendsButtonPressed);
    connectClick(_displayUniformitySelectButton, &WorkflowView::onDisplayUniformitySelectButtonPressed);
    connectClick(_displayUniformityMeasurementButton,
                 &WorkflowView::onDisplayUniformityMeasurementButtonPressed);
    connectClick(_displayUniformityResultsButton, &WorkflowView::onDisplayUniformityResultsButtonPressed);
    connectClick(_dataSetAButton, &WorkflowView::onDataSetAButtonPressed);
    connectClick(_dataSetBButton, &WorkflowView::onDataSetBButtonPressed);
    connectClick(_comparisonButton, &WorkflowView::onComparisonButtonPressed);
    connectClick(_secondChartMeasureButton, &WorkflowView::onSecondChartMeasureButtonPressed);
    connectClick(_secondChartPrintButton, &WorkflowView::onSecondChartPrintButtonPressed);
    connectClick(_btnICCLinkProfile, &WorkflowView::onICCLinkProfileButtonPressed);
    connectClick(_btnLinkProfileSettings, &WorkflowView::onLinkProfileSettingsButtonPressed);
    connectClick(_btnDestinationProfile, &WorkflowView::onDestinationProfileButtonPressed);
    connectClick(_btnSourceProfile, &WorkflowView::onSourceProfileButtonPressed);
    connectClick(_scannerLoadTargetButton, &WorkflowView::onScannerLoadTargetButtonPressed);
    connectClick(_scannerReferenceButton, &WorkflowView::onScannerReferenceButtonPressed);
    connectClick(_iccScannerProfileButton, &WorkflowView::onScannerIccProfileButtonPressed);
    connectClick(_btnDefineChart, &WorkflowView::onDefineChartButtonPressed);
    connectClick(_btnSpotColorMeasurement, &WorkflowView::onSpotColorMeasurementButtonPressed);
    connectClick(_easyModePrinterSelectButton, &WorkflowView::onEasyModePrinterSelectButtonPressed);
    connectClick(_btnDefineMeasurement, &WorkflowView::onDefineMeasurementButtonPressed);
    // Two report buttons, one in the printer panel's road and one for the display kinds, both open
    // step 15 and share a slot.
    connectClick(_qaReportButton, &WorkflowView::onReportQAButtonPressed);
    connectClick(_displayQAReportButton, &WorkflowView::onReportQAButtonPressed);
    connectClick(_displayPatchesMeasurementButton, &WorkflowView::onDisplayMeasurementButtonPressed);
    connectClick(_iterativeProcessButton, &WorkflowView::onIterativeProcessButtonClicked);
    connectClick(_displayQAButton, &WorkflowView::onDisplayQAButtonClicked);
    connectClick(_displayButton, &WorkflowView::onDisplayButtonClicked);
    connectClick(_projectorButton, &WorkflowView::onProjectorButtonClicked);
    // Signal connected to signal: the view does nothing of its own here and passes the click on to
    // whoever listens.
    connect(_linkToReferixProofButton, &QAbstractButton::clicked, this,
            &WorkflowView::sgReferixProofProcessButtonClicked);
    for (const auto& row : std::initializer_list<std::pair<QLabel*, QAbstractButton*>>{
             {_displayQALabel, _displayQAButton},
             {_displayLabel, _displayButton},
             {_projectorLabel, _projectorButton},
             {_iterativeLabel, _iterativeProcessButton},
             {_linkToReferixProofLabel, _linkToReferixProofButton}})
        new LinkWords(row.first, row.second);
    // The signal carries a step, not a button. onAnimateUpdate looks up the wheels for that step,
    // so one button's signal can spin several others; the profile step, 14, reaches nine.
    for (WorkflowButton* button :
         {_btnSourceProfile, _btnDestinationProfile, _btnLinkProfileSettings, _displayProfileOptionsButton,
          _displayProfileSettingsButton, _displayPatchesMeasurementButton, _iccDisplayProfileButton,
          _referixProofButton, _patchSetButton, _testChartButton, _measurementButton, _linearizationButton,
          _obcButton, _lightingButton, _profileSettingsButton, _iccProfileButton, _printerQAReferenceButton,
          _iccScannerProfileButton})
        connect(button, &WorkflowButton::sgAnimateUpdate, this, &WorkflowView::onAnimateUpdate);
    connect(_btnDefineChart, &WorkflowButton::sgDefineChartDropped, this,
            &WorkflowView::sgDefineChartDropped);
    // A connection by text is matched at run time. Renaming the signal or slot, or changing its
    // bool parameter, would still compile, so the strings here have to be changed along with them.
    if (m_dragIntro)
        checkedConnect(m_dragIntro, SIGNAL(sgDragIntroWidgetUpdate(bool)), this,
                       SLOT(onDragIntroWidgetUpdate(bool)));
}

bool WorkflowView::showDragIntroSetting()
{
    // Read from the settings at each call, so a changed choice counts at the next check without a
    // restart. The intro is wanted as long as nothing has been stored.
    return PalvixSettings::instance()->value("Show Drag Intro", true).toBool();
}

// The two editions show different link panels. The client printer edition's button stands for step
// 48 (LinkProfile), the other for step 44 (DeviceLinkProfile), so callers should ask here rather
// than name a button.
WorkflowButton* WorkflowView::deviceLinkProfileButton() const
{
    return WorkflowEnvironment::instance().clientPrinterEdition ? _simpleCreateLinkProfileButton
                                                                : _btnICCLinkProfile;
}

// Connects the model's signals to the view; a change of kind reaches onWorkFlowTypeChanged this
// way. Earlier connections are not removed, so each model should be set only once.
void WorkflowView::setWorkflowModel(WorkflowModel* model)
{
    m_workflowModel = model;
    connect(model, &WorkflowModel::sgWorkFlowTypeChangedUpdateView, this,
            &WorkflowView::onWorkFlowTypeChanged);
    connect(model, &WorkflowModel::sgWorkflowSaved, this, &WorkflowView::onWorkflowSaved);
    connect(model, &WorkflowModel::sgWorkflowLoaded, this, &WorkflowView::onWorkflowLoaded);
}

void WorkflowView::setButtonIcon(QAbstractButton* button, const QString& path)
{
    button->setIcon(QIcon(path));
}

// The picture is registered for the normal mode and the On state, the state of a checked button.
// An empty QSize leaves the size to the file. The new QIcon replaces the whole icon, including
// pictures set before for other states.
void WorkflowView::setCheckedOnlyIcon(QAbstractButton* button, const QString& path)
{
    QIcon icon;
    icon.addFile(path, QSize(), QIcon::Normal, QIcon::On);
    button->setIcon(icon);
}

// ---- Kind change -----------------------------------------------------------

void WorkflowView::onWorkFlowTypeChanged(eWorkflowType type, TestChartColorSpace colorSpace)
{
    // Each stage builds on the one before: resetPanels returns to a neutral state,
    // setWorkflowWidget and configureKind adapt it to the kind, and rebuildStepList reads which
    // buttons ended up visible. Visibility changed after the rebuild would not be reflected in
    // Next and Back.
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    resetPanels();
    // The mask belongs to the previous kind's panel and is replaced. Both pointers are cleared at
    // once, so that nothing sees the deleted widget before ensureDropMask runs.
    delete m_dropMask;
    m_dropMask = nullptr;
    m_dropTarget = nullptr;
    ensureDropMask();
    setWorkflowWidget(toInt(type));
    // Only plain RGB gets the RGB icon. CMYK, CMYK with extra inks and no colour space at all (-1)
    // show the CMYK one.
    _iconLabel->setPixmap(QPixmap(colorSpace == ColorSpaceRGB ? ":/Printer-RGB-icon-16x16.png"
                                                              : ":/Printer-CMYK-icon-16x16.png"));
    setButtonIcon(_patchSetButton, environment.workflowButtonImageFolder + "IconPatchSet.png");
    _patchSetLabel->setText(tr("Patch Set"));
    // Lifts a block left over from the previous kind. It comes before configureKind, so a block
    // set there for the new kind would remain.
    m_pressesBlocked = false;
    configureKind(type);
    rebuildStepList();
    // This has to follow rebuildStepList, which unchecks the buttons it visits. resetPanels
    // cleared the pointer, so it is null unless a first step was chosen for this kind.
    if (m_firstStepButton)
        m_firstStepButton->setChecked(true);
}

// Undoes what any earlier kind may have changed, so configureKind can start from one known state.
// The printer panel starts with its buttons and labels hidden, while the display panel starts with
// its widgets shown. A widget that some kind hides, or a label it rewrites, has to be restored
// here or it leaks into the next kind.
void WorkflowView::resetPanels()
{
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    _referixProofButton->setVisible(false);
    _referixProofButton->setChecked(false);
    _btnDefineChart->setVisible(true);
    _btnDefineMeasurement->setVisible(true);
    for (WorkflowButton* button : _printerWorkflowWidget->findChildren<WorkflowButton*>())
        button->hide();
    for (QLabel* label : _printerWorkflowWidget->findChildren<QLabel*>())
        label->hide();
    _iterativeLabel->setText(tr("2nd iteration\nof profile"));
    _iterativeProcessButton->hide();
    _linkToReferixProofButton->hide();
    if (environment.clientPrinterEdition || environment.ownDialInstrument)
        setButtonIcon(_measurementButton, ":/IconMeasurementData.png");
    // The printer step is done once its chart was printed or saved, not because a workflow began.
    _easyModePrinterSelectButton->setIsGreen(false);
    _patchSetButton->setChecked(true);
    _patchSetLabel->setText(tr("Patch Set"));
    setCheckedOnlyIcon(_testChartButton, ":/IconTestChart.png");
    _testChartLabel->setText(tr("Test Chart"));
    _displayQAReferenceButton->show();
    _displayQAReferenceLabel->show();
    _btnSpotColorMeasurement->setVisible(true);
    for (QWidget* widget : QList<QWidget*>{_displayProfileOptionsButton, _displayProfileOptionsLabel,
                                           _arrowToProfileSettingsImage, _displayProfileSettingsButton,
                                           _displayProfileSettingsLabel, _arrowToPatchSetImage,
                                           _displayPatchSetButton,       _displayPatchSetLabel,
                                           _arrowToMeasurementImage,     _displayPatchesMeasurementButton,
                                           _displayMeasurementLabel,     _arrowToIccProfileImage,
                                           _iccDisplayProfileButton,     _iccDisplayProfileLabel,
                                           _displayQAReportButton,       _displayQAReportLabel,
                                           _displayQATrendsButton,       _displayQATrendsLabel,
                                           _arrowToTrendingImage,        _displayQAWidget})
        widget->show();
    for (WorkflowButton* button : {_btnSourceProfile, _simpleSelectProfilesButton,
                                   _simpleLinkProfileSettingsButton, _simpleCreateLinkProfileButton})
        button->setChecked(true);
    for (WorkflowButton* button : {_btnDestinationProfile, _btnLinkProfileSettings, _btnICCLinkProfile})
        button->setChecked(false);
    // Drops the former kind's first step, so onWorkFlowTypeChanged can't check a button that
    // belongs to another panel.
    m_firstStepButton = nullptr;
}

// The panels whose layouts rebuildStepList brings up to date. A panel left out could still have
// old button positions when they are sorted, and so a wrong step order.
QList<QWidget*> WorkflowView::panels() const
{
    return {_printerWorkflowWidget,           _displayWorkflowWidget,
            _loadCalibrationWorkflowWidget,   _advancedEditorWorkflowWidget,
            _referixProofWorkflowWidget,      _dataAnalysisWorkflowWidget,
            _displayUniformityWorkflowWidget, _straleProfilesWidget,
            _straleMatchWorkflowWidget,       _printerMeasureChartWidget,
            _linkProfileWorkflowWidget,       _scannerProfileWorkflowWidget,
            _lightingWorkflowWidget,          _patchSetEditorWidget,
            _spotColorEditorWidget,           _straleCustomProfileWorkflowWidget};
}

void WorkflowView::rebuildStepList()
{
    // Geometry must be current: the page order is read from the x positions.
    if (layout())
        layout()->activate();
    // The view's own layout was activated first, because it gives the panels their size; only then
    // can each visible panel place its buttons. Hidden panels contribute no steps and are skipped.
    for (QWidget* panel : panels()) {
        if (panel->isVisible() && panel->layout())
            panel->layout()->activate();
    }
    // Zero for the printer, scanner and link kinds, which leaves every button's step untouched in
    // the loop below.
    const int measurementStep = displayMeasurementStep(WorkflowModel::workflowType());
    m_stepList.clear();
    m_currentIndex = 0;
    for (WorkflowButton* button : findChildren<WorkflowButton*>()) {
        // Qt reports a widget as visible only if its parents are visible too. Buttons of hidden
        // panels drop out this way, and the list is empty while the view itself is not shown,
        // which is why its users check for that.
        if (button->isVisible()) {
            // Renumbers the shared measurement button for the current kind. After a display
            // profile it carries 19; on entering a projector QA it becomes 35, so selectStep and
            // the page lookup find the right step.
            if (measurementStep && isDisplayMeasurementStep(toInt(button->workflowStep())))
                button->setWorkflowStep(toWorkflowStep(measurementStep));
            m_stepList << button;
        }
        // The checked member of the exclusive group keeps its check.
        button->setChecked(false);
    }
    // x() is relative to the parent widget, so the order holds for buttons that share a panel. The
    // sort is stable: buttons at the same x keep the order in which findChildren returned them.
    std::stable_sort(m_stepList.begin(), m_stepList.end(),
                     [](const WorkflowButton* a, const WorkflowButton* b) { return a->x() < b->x(); });
    updateEasyModeIndicator();
}

// Moves the check and the indicator to a step without clicking, so no page is opened from here. If
// no button has the step, m_currentIndex stays where it was; if several have it, the last one
// wins.
void WorkflowView::selectStep(eWorkflowStep step)
{
    for (int i = 0; i < m_stepList.size(); ++i) {
        const bool match = m_stepList[i]->workflowStep() == step;
        m_stepList[i]->setChecked(match);
        if (match)
            m_currentIndex = i;
    }
    updateEasyModeIndicator();
}

namespace {

// The steps whose chart is read before the steps after it may use its readings.
bool isMeasuringStep(eWorkflowStep step)
{
    return step == eWorkflowStep::Measurement || step == eWorkflowStep::SecondChartMeasurement;
}

} // namespace

// Why the step bar may not go from the current step to the one at that index, as Next would not:
// the current page holds Next back, or a measuring step on the way waits for its chart to be read.
QString WorkflowView::refusalOnTheWayTo(int index) const
{
    // Going back, or staying, is not refused here. The index may be one past the last button, as
    // when Next is pressed on the final step, but not beyond that, because the loop below reads
    // the list up to it.
    if (index <= m_currentIndex)
        return QString();
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // A hook that is not installed means no objection. The current page is asked first, and its
    // answer ends the search.
    QString refusal = environment.forwardRefusal ? environment.forwardRefusal() : QString();
    // Asks only the steps strictly between here and the target. From index 1 to 4 these are 2 and
    // 3; the target may itself be a measuring step, as going there is how its chart gets read. For
    // a move by one step the loop does not run.
    for (int i = m_currentIndex + 1; refusal.isEmpty() && environment.stepAnswer && i < index; ++i) {
        const eWorkflowStep step = m_stepList[i]->workflowStep();
        if (isMeasuringStep(step))
            refusal = environment.stepAnswer(step, "forwardRefusal");
    }
    return refusal;
}

// A refused move says why, and the step bar stays on the current step.
bool WorkflowView::refusesMoveTo(int index)
{
    const QString refusal = refusalOnTheWayTo(index);
    if (refusal.isEmpty())
        return false;
    // A click on another button has already moved the check there before the refusal is known, so
    // it is put back. setChecked does not emit clicked, so the page slot does not run again.
    if (m_currentIndex >= 0 && m_currentIndex < m_stepList.size())
        m_stepList[m_currentIndex]->setChecked(true);
    NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this),
                                            QCoreApplication::applicationName(), refusal, QMessageBox::Ok,
                                            QMessageBox::Ok);
    return true;
}

void WorkflowView::nextStep()
{
    // Asked before the end of the list is considered, so a page that holds Next back also keeps
    // the user from leaving the workflow from its last step.
    if (refusesMoveTo(m_currentIndex + 1))
        return;
    if (canGoForward()) {
        // The index moves before the click, because click() runs the connected slots at once. A
        // refusal check made from such a slot then finds the step already current and lets it
        // pass.
        ++m_currentIndex;
        WorkflowButton* button = m_stepList[m_currentIndex];
        updateEasyModeIndicator();
        button->click();
    } else if (confirmLeaveWorkflow()) {
        emit sgHomeButtonClicked();
    }
}

void WorkflowView::previousStep()
{
    // Unlike nextStep, this asks no refusal: going back needs nothing finished. Only leaving from
    // the first step can raise a question.
    if (canGoBack()) {
        --m_currentIndex;
        WorkflowButton* button = m_stepList[m_currentIndex];
        updateEasyModeIndicator();
        button->click();
    } else if (confirmLeaveWorkflow()) {
        // Back from the first step leaves the workflow as Next from the last one does.
        emit sgHomeButtonClicked();
    }
}

void WorkflowView::resetToFirstStep(bool click)
{
    // While the kind is changing the step list may still be the old one, and clicking its first
    // button would open a page of the workflow being left.
    if (WorkflowEnvironment::instance().typeChanging())
        return;
    m_currentIndex = 0;
    if (m_stepList.isEmpty())
        return;
    updateEasyModeIndicator();
    // A workflow with a single step is only checked, not clicked, and so its slot is not run from
    // here. The same happens when the caller asks for no click.
    if (click && m_stepList.size() > 1)
        m_stepList.first()->click();
    else
        m_stepList.first()->setChecked(true);
}

// The editors' work exists nowhere else: the user chooses whether to leave it unsaved.
bool WorkflowView::confirmLeavingEditedWork(const std::function<bool()>& edited, const QString& question)
{
    // With no hook installed, or nothing edited, leaving needs no question. Otherwise No is the
    // default button, so a hasty Enter keeps the user's work.
    if (!edited || !edited())
        return true;
    const int answer = NativeMessageBox::showNativeQuestion(
        NativeMessageBox::parentFor(this), QCoreApplication::applicationName(), question,
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

// What leaving now loses: the shown page's readings, or those of a chart printed and measured on an
// earlier step of the road, whose steps after it are of no use without them.
QString WorkflowView::readingsLostByLeaving() const
{
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // The shown page is asked first; earlier steps are asked only if it has nothing to lose. The
    // first non-empty answer becomes the question, so the user is not asked about several steps at
    // once.
    QString loss = environment.leaveQuestion ? environment.leaveQuestion() : QString();
    // Stops short of the current index, as that page has just been asked, and also of the list's
    // end, because the index and the list may be out of step. Steps after the current one are not
    // asked.
    for (int i = 0; loss.isEmpty() && environment.stepAnswer && i < m_currentIndex && i < m_stepList.size();
         ++i) {
        const eWorkflowStep step = m_stepList[i]->workflowStep();
        if (isMeasuringStep(step))
            loss = environment.stepAnswer(step, "leaveQuestion");
    }
    return loss;
}

// The reading holds while the user is asked; where it still changed what leaving loses (a reading
// under way came back), the question asked anew answers what the page holds now. True when leaving.
bool WorkflowView::confirmLosingReadings(QString loss)
{
    // Asks until question and state agree. If the user accepts losing A and the page still answers
    // A, the result is true; if it now answers B, B is asked as well; if it answers nothing any
    // more, the loop ends and leaving is allowed.
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    while (!loss.isEmpty()) {
        if (environment.holdReading)
            environment.holdReading(true);
        // The hold is released after the box closes and before the answer is looked at, so a
        // reading is not left held when the user decides to stay.
        const bool leave = confirmLoss(loss);
        if (environment.holdReading)
            environment.holdReading(false);
        if (!leave)
            return false;
        const QString now = readingsLostByLeaving();
        if (now == loss)
            return true;
        loss = now;
    }
    return true;
}

// Nothing to lose counts as agreement and shows no box. Any answer but Yes, including closing the
// box, means staying.
bool WorkflowView::confirmLoss(const QString& loss)
{
    return loss.isEmpty() || NativeMessageBox::showNativeQuestion(
                                 NativeMessageBox::parentFor(this), QCoreApplication::applicationName(), loss,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool WorkflowView::confirmLeaveWorkflow()
{
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // Lost readings come first and their answer is final: whoever accepts losing them is not asked
    // again about unsaved edits or a missing profile.
    const QString loss = readingsLostByLeaving();
    if (!loss.isEmpty())
        return confirmLosingReadings(loss);
    const eWorkflowType type = WorkflowModel::workflowType();
    // On the OBC patch-set page the rows are still only on the page; from the next steps on, the
    // printed chart and its measurements carry them.
    if (type == eWorkflowType::PatchSetEditor || (type == eWorkflowType::PrinterProfileOBC &&
                                                  WorkflowModel::workflowStep() == eWorkflowStep::PatchSet))
        return confirmLeavingEditedWork(
            WorkflowEnvironment::instance().patchSetEdited,
            tr("The patch set has changes that have not been saved.\nDo you want to "
               "leave without saving them?"));
    if (type == eWorkflowType::SpotColorEditor)
        return confirmLeavingEditedWork(
            WorkflowEnvironment::instance().spotColourEdited,
            tr("The spot colour has not been saved to the printer.\nDo you want to "
               "leave without saving it?"));
    // Selects which of the two profile pages is asked: display and projector share one, the easy
    // printer kind has the other. All remaining kinds leave without a question.
    const bool display =
        type == eWorkflowType::DisplayProfileEasy || type == eWorkflowType::ProjectorProfileEasy;
    if (!display && type != eWorkflowType::PrinterProfileEasy)
        return true;
    WorkflowProfilePage* page = environment.profilePage ? environment.profilePage(display) : nullptr;
    // Offering a profile makes sense only if the page exists, its data are complete and no profile
    // has been saved from them; otherwise the user may leave at once. The null test has to come
    // first, as the other two call the page.
    if (!page || !page->isDataComplete() || page->isProfileSaved())
        return true;
    const int answer = NativeMessageBox::showNativeQuestion(
        NativeMessageBox::parentFor(this), QCoreApplication::applicationName(),
        tr("A profile file has not yet been created from your measurement data.\nDo you want to create a "
           "profile "
           "before leaving this workflow?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Yes has the opposite effect here from the questions above: it creates the profile and
    // returns false, so the user stays in the workflow. Any other answer gives up the profile and
    // leaves.
    if (answer != QMessageBox::Yes)
        return true;
    page->createAndSaveProfile();
    return false;
}

void WorkflowView::onDisplayMeasurementButtonPressed()
{
    // The kind decides the step, as one button serves them all: a projector profile opens 24, a
    // display QA 27. Kinds without a measurement step return 0, and the click is ignored.
    const int step = displayMeasurementStep(WorkflowModel::workflowType());
    if (step)
        pressStep(_displayPatchesMeasurementButton, step);
}

// ---- Link buttons and workflow files ------------------------------------------

void WorkflowView::onEnableIterativeWorkflow(bool enable)
{
    // Buttons and their labels are switched together, so a label does not look usable beside a
    // disabled button.
    for (QWidget* widget : QList<QWidget*>{_iterativeProcessButton, _iterativeLabel,
                                           _linkToReferixProofButton, _linkToReferixProofLabel})
        widget->setEnabled(enable);
}

void WorkflowView::onEnableDisplayQAButton(bool enable)
{
    _displayQAButton->setEnabled(enable);
    _displayQALabel->setEnabled(enable);
}

void WorkflowView::onIterativeProcessButtonClicked()
{
    // Linearization has a second iteration of its own and so its own signal; the other kinds share
    // the general one.
    if (WorkflowModel::workflowType() == eWorkflowType::PrinterProfileLinearization)
        emit sgIterativeLinearizationProcessButtonClicked();
    else
        emit sgIterativeProcessButtonClicked();
}

void WorkflowView::onDisplayQAButtonClicked()
{
    emit sgIterativeDisplayQA();
}

void WorkflowView::onDisplayButtonClicked()
{
    emit sgIterativeDisplay();
}

void WorkflowView::onProjectorButtonClicked()
{
    emit sgIterativeProjector();
}

void WorkflowView::onWorkflowSaved(bool success)
{
    QWidget* parent = NativeMessageBox::parentFor(this);
    // Failure is handled first and looks the same in every edition; only the message for success
    // depends on the instrument.
    if (!success)
        NativeMessageBox::showNativeCritical(parent, tr("Workflow"), tr("Error saving workflow"),
                                             QMessageBox::Ok);
    else if (WorkflowEnvironment::instance().ownDialInstrument)
        // A plain box, without the information icon of the general notice.
        os::NativeMessageBox::ask({QMessageBox::NoIcon, tr("Workflow"),
                                   tr("Your session and test chart have been saved."), QMessageBox::Ok,
                                   QMessageBox::Ok},
                                  parent);
    else
        NativeMessageBox::showNativeInformation(parent, tr("Workflow"), tr("Workflow has been saved."),
                                                QMessageBox::Ok, QMessageBox::Ok);
}

void WorkflowView::onWorkflowLoaded(bool success)
{
    // The loaded workflow may show other buttons, so the list is collected anew, which also sets
    // the current index back to 0. After a failed load the step bar is left as it was.
    if (success)
        rebuildStepList();
    else
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this), tr("Workflow"),
                                             tr("Error loading workflow"), QMessageBox::Ok);
}

// ---- Completion marks and update wheels ----------------------------------------

void WorkflowView::onWorkflowStepSetGreen(eWorkflowStep step, bool setGreen)
{
    // Step 8 sets two buttons, and a step without an entry, such as 15, sets none.
    for (ButtonMember member : markedButtons(toInt(step)))
        (this->*member)->setIsGreen(setGreen);
}

bool WorkflowView::isStepDone(eWorkflowStep step) const
{
    // The first button speaks for the step. A step that marks no button counts as not done,
    // whatever its button shows: the QA report, 15, starts green and still gives false.
    const QList<ButtonMember> marked = markedButtons(toInt(step));
    return !marked.isEmpty() && (this->*marked.first())->isGreen();
}

void WorkflowView::onAnimateUpdate(eWorkflowStep workflowStep)
{
    // Wheels are requested for hidden buttons as well, since the table is not filtered by panel.
    for (const Wheel& wheel : updateWheels(toInt(workflowStep)))
        (this->*wheel.button)->animateUpdate(wheel.durationMs);
}

// ---- Easy-mode overlays --------------------------------------------------------

void WorkflowView::collapseEasyModeOverlays()
{
    const int h = geometry().height();
    // Zero width hides an overlay without changing its visibility and gives the next animation a
    // starting point at the left edge. The heights leave 30 pixels above and below: in a view 120
    // high, this area runs from 30 to 90.
    m_previousArea->setGeometry(0, kAreaTop, 0, h - 60);
    m_nextArea->setGeometry(0, kIndicatorTop, 0, h - 28);
    m_indicator->setGeometry(0, kAreaTop, 0, h - 60);
}

void WorkflowView::updateEasyModeIndicator()
{
    const WorkflowEnvironment& environment = WorkflowEnvironment::instance();
    // The indicator belongs to easy mode and to the flat style. With both off the overlays stay as
    // they are, so callers may call this freely.
    if (!environment.easyMode && !environment.flatStyle)
        return;
    // The list is empty before the first rebuild and while the view is hidden, and the index may
    // point outside it, so both are checked before any button is touched.
    if (m_stepList.isEmpty() || m_currentIndex < 0 || m_currentIndex >= m_stepList.size() ||
        !m_stepList[m_currentIndex])
        return;
    // The indicator marks the current step; that step's attention mark would show through it.
    for (int i = 0; i < m_stepList.size(); ++i)
        m_stepList[i]->setAttentionMarkHidden(i == m_currentIndex);
    const QPixmap pixmap = m_indicator->pixmap(Qt::ReturnByValue);
    const int pw = pixmap.width();
    const int ph = pixmap.height();
    WorkflowButton* button = m_stepList[m_currentIndex];
    // geometry() is relative to the panel, so the left and top edges are replaced by the button's
    // place in the view. setLeft moves that edge alone and keeps the right one. With the panel at
    // x 0 and a button at 100, 80 wide, the right edge is 179 and the centre 139; the flat style's
    // 10 pixels move the centre by half, to 144.
    QRect rect = button->geometry();
    const QPoint origin = button->mapTo(this, QPoint(0, 0)) + QPoint(environment.flatStyle ? 10 : 0, 0);
    rect.setLeft(origin.x());
    rect.setTop(origin.y());
    const int cx = (rect.left() + rect.right()) / 2;
    const int right = geometry().right();
    // The areas fill the room on both sides and tuck slightly under the indicator, so no gap opens
    // between them. With the centre at 139 and a pixmap 40 wide, the indicator starts at 119, the
    // left area ends just short of 129 and the right one starts at 157. The right area reaches
    // beyond the view's edge, where it is clipped.
    m_previousAreaAnimation->setEndValue(QRect(0, kAreaTop, cx - pw / 2 + 10, ph - 12));
    m_nextAreaAnimation->setEndValue(QRect(cx + pw / 2 - 2, kAreaTop, right - cx + pw / 2 + 3, ph - 12));
    m_indicatorAnimation->setEndValue(QRect(cx - pw / 2, kIndicatorTop, pw, ph));
    // The animations have no start value, so Qt takes the overlays' present geometry when they
    // start. Stopping and restarting in mid-movement therefore carries on from where the overlays
    // are, without a jump.
    m_overlayGroup->stop();
    m_overlayGroup->start();
}

void WorkflowView::setEasyMode(bool on)
{
    // The flag lives in the shared environment and is set first, because rebuildStepList ends in
    // updateEasyModeIndicator, which reads it.
    WorkflowEnvironment::instance().easyMode = on;
    rebuildStepList();
    if (on) {
        if (m_dragIntro)
            m_dragIntro->hide();
        // The raise order settles who receives the mouse: the indicator lies above the Next area,
        // the drop mask above both, and the Back area, raised last, on top of them all.
        m_nextArea->raise();
        m_indicator->raise();
        m_previousArea->show();
        m_nextArea->show();
        m_indicator->show();
        if (m_dropMask)
            m_dropMask->raise();
        m_previousArea->raise();
        // The first step is clicked, so its page opens together with easy mode, unless the kind is
        // changing at that moment or there is only one step.
        resetToFirstStep(true);
    } else {
        if (WorkflowEnvironment::instance().flatStyle && !m_introShowing)
            m_indicator->raise();
        // The intro returns only if it has not been used up, the user still wants it and an asset
        // pane exists. The indicator is lowered first, so it does not show through the intro.
        if (m_dragIntro && m_introPending && showDragIntroSetting() &&
            WorkflowEnvironment::instance().assetPane) {
            m_indicator->lower();
            m_dragIntro->show();
            m_dragIntro->raise();
        }
        collapseEasyModeOverlays();
        m_nextArea->hide();
        m_previousArea->hide();
        // The click areas are hidden and also put below the buttons, so outside easy mode they
        // can't intercept a click meant for a step.
        m_nextArea->lower();
        m_previousArea->lower();
    }
    m_currentIndex = 0;
    // Outside easy mode this matters for the flat style alone: there the indicator, collapsed a
    // moment ago, glides to the first step. Otherwise the call returns at once.
    updateEasyModeIndicator();
}

void WorkflowView::on_widgetRightClicked()
{
    // The click only reports the wish; the step changes when the receiver acts on the signal. The
    // left area below works the same way.
    emit sgNextWorkflowStep();
}

void WorkflowView::on_widgetLeftClicked()
{
    emit sgPeviousWorkflowStep();
}

void WorkflowView::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // A hidden view has no visible buttons and possibly stale positions, so the indicator is
    // placed again now that the view is shown.
    updateEasyModeIndicator();
    const eWorkflowType type = WorkflowModel::workflowType();
    const bool easyKind = type == eWorkflowType::DisplayProfileEasy ||
                          type == eWorkflowType::ProjectorProfileEasy ||
                          type == eWorkflowType::PrinterProfileEasy;
    // Leaving here keeps m_introPending as it is. A first showing with an easy kind or without a
    // current step therefore does not use up the intro, and a later showing can still launch it.
    if (!m_dragIntro || easyKind || WorkflowModel::workflowStep() == eWorkflowStep::Unknown ||
        !m_introPending || !showDragIntroSetting())
        return;
    // These two kinds use up the intro without showing it, because the pending flag is cleared
    // below in either case.
    if (type == eWorkflowType::DisplayUniformity || type == eWorkflowType::LoadCalibration)
        m_dragIntro->hide();
    else
        onLaunchIntroWidget();
    m_introPending = false;
    // The intro is not managed by a layout here, so it is stretched over the whole view by hand,
    // now and again in resizeEvent.
    m_dragIntro->setGeometry(0, 0, width(), height());
}

void WorkflowView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (m_dragIntro && m_dragIntro->isVisible())
        m_dragIntro->setGeometry(0, 0, event->size().width(), event->size().height());
    // Waits 50 ms so that the panels' layouts can move the buttons before their positions are
    // read. With the view as context, Qt drops the call if the view is destroyed in the meantime.
    // A series of resizes queues one call each, and each restarts the movement towards the latest
    // place.
    QTimer::singleShot(50, this, &WorkflowView::updateEasyModeIndicator);
}
