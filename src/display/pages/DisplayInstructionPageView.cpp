/*
 * Runs a full-screen page that shows where the instrument goes and then checks that it reads the
 * display. Next asks the model for patches and shows the first colour; after a short pause
 * measure() is called, and the reading comes back through deviceControllerDidReceiveMeasurement.
 * The model either wants another patch, which repeats the loop, or gives its verdict by
 * sgDeviceOnScreen. m_measuring is set while a check runs, and delayed calls and readings that
 * arrive without it are dropped. The page is left through sgChangePage, which carries the
 * direction and the current workflow type.
 */
#include "display/pages/DisplayInstructionPageView.h"

#include "display/pages/DisplayInstructionPageModel.h"
#include "display/pages/DisplayMeasurePatchesUtility.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/MonitorCalibrationIndicatorWindow.h"
#include "records/display/options/DisplayProfileOptionsInfo.h"

#include "CorvaneDevice.h"
#include "colour/MeasuredColorValue.h"
#include "devices/DeviceController.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "workflow/WorkflowModel.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The measurement condition given to the value that a raw reading is processed into.
constexpr int kEmissive = 5;
// The pause between showing a patch colour and asking for its reading. It returns control to the
// event loop, so the new colour can be painted first.
constexpr int kMeasureDelayMs = 250;

// The type is read from the workflow at each call and not kept, so one page object can serve
// different workflows from one showing to the next.
int workflowType()
{
    return int(WorkflowModel::workflowType());
}

QString detectionWarning()
{
    return QObject::tr("Could not detect the display. Check that the device is on the screen and the device "
                       "shutter is open.\n");
}

} // namespace

// The model is kept as a plain pointer and is not deleted here, so it must outlive the page. The
// steps, the controls box and the three check boxes start without a parent; startPage gives them
// one when it first needs them.
DisplayInstructionPageView::DisplayInstructionPageView(DisplayInstructionPageModel* model,
                                                       std::string controllerName, QWidget* parent)
    : BaseDeviceView(nullptr, std::move(controllerName), parent), m_model(model),
      m_window(new MonitorCalibrationIndicatorWindow(this)), m_picture(new QLabel), m_instruction(new QLabel),
      m_warning(new QLabel), m_steps(new QWidget), m_controls(new QWidget), m_brightness(new QCheckBox),
      m_contrast(new QCheckBox), m_rgb(new QCheckBox)
{
    makeOwnPainter();
    // startPage takes this margin and maximum size to work out how large the picture may be, so a
    // change here changes the scaling too.
    m_picture->setMargin(50);
    m_picture->setMaximumSize(1200, 700);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_picture, 0, Qt::AlignCenter);
    layout->addStretch();

    m_instruction->setWordWrap(true);
    m_instruction->setStyleSheet(QStringLiteral("color: white;"));
    m_window->addWidget(m_instruction);
    m_window->setTask(DisplayMeasurePatchesUtility::instance()->makeStatusPixmap(tr("Instruction Page")));
    m_warning->setWordWrap(true);
    m_warning->setAlignment(Qt::AlignCenter);
    m_warning->setStyleSheet(QStringLiteral("font-weight: bold; color: red"));
    m_warning->setText(detectionWarning());
    m_window->addWidget(m_warning);
    // Both containers start empty and hidden. A widget without a parent is a window of its own
    // when shown, so they must stay hidden until they are in the panel.
    m_steps->setLayout(new QVBoxLayout);
    m_steps->layout()->setContentsMargins(0, 0, 0, 0);
    m_controls->setLayout(new QVBoxLayout);
    m_controls->layout()->setContentsMargins(10, 10, 10, 10);
    m_steps->hide();
    m_controls->hide();
    m_controls->setObjectName(QStringLiteral("displayControls"));

    connect(m_model, &DisplayInstructionPageModel::sgDeviceOnScreen, this,
            &DisplayInstructionPageView::onDeviceOnScreen);
    connect(m_window, &MonitorCalibrationIndicatorWindow::sgNextPageClicked, this,
            &DisplayInstructionPageView::onNextPageClicked);
    connect(m_window, &MonitorCalibrationIndicatorWindow::sgPreviousPageClicked, this,
            &DisplayInstructionPageView::onPreviousPageClicked);
    // toggled also fires when code changes a box, not just on a click, so the setChecked calls in
    // startPage reach these slots as well.
    connect(m_brightness, &QCheckBox::toggled, this, &DisplayInstructionPageView::onBrightnessChecked);
    connect(m_contrast, &QCheckBox::toggled, this, &DisplayInstructionPageView::onContrastChecked);
    connect(m_rgb, &QCheckBox::toggled, this, &DisplayInstructionPageView::onRGBChecked);
    setDisplayedColor(Qt::white);
}

// The step and control widgets join the indicator window only on the pages
// that show them; those never shown there belong to no parent.
DisplayInstructionPageView::~DisplayInstructionPageView()
{
    // All parents are looked at before anything is deleted. Deleting m_controls takes its child
    // boxes with it, so a loop that tested and deleted in one go could ask a box that is already
    // gone for its parent. Boxes with a parent are left to that parent.
    QList<QWidget*> unowned;
    for (QWidget* widget : {static_cast<QWidget*>(m_steps), static_cast<QWidget*>(m_controls),
                            static_cast<QWidget*>(m_brightness), static_cast<QWidget*>(m_contrast),
                            static_cast<QWidget*>(m_rgb)}) {
        if (!widget->parent())
            unowned << widget;
    }
    qDeleteAll(unowned);
}

// The page opens just for NextPage. For another action it passes the action straight on, so a user
// going back is carried past this page without seeing it.
void DisplayInstructionPageView::showPage(ePageAction pageAction)
{
    BaseDeviceView::showPage(pageAction);
    if (pageAction != NextPage) {
        emit sgChangePage(pageAction, eWorkflowType(workflowType()));
        return;
    }
    startPage();
}

void DisplayInstructionPageView::startPage()
{
    // Clears what an earlier showing may have left behind: its warning and a check that had not
    // ended.
    m_warning->hide();
    m_measuring = false;
    if (showsDisplayControls()) {
        m_window->setMinimumHeight(390);
        showControlSteps();
        m_brightness->setText(tr("Brightness"));
        m_contrast->setText(tr("Contrast"));
        m_rgb->setText(tr("RGB Controls"));
        // The record is loaded before the boxes are set. Each setChecked that changes a box writes
        // all the controls back through its slot, and at that point the model must already hold
        // the loaded values for the other two.
        m_model->loadDisplayControls();
        m_brightness->setChecked(m_model->brightnessControl());
        m_contrast->setChecked(m_model->contrastControl());
        m_rgb->setChecked(m_model->rgbControl());
        // Adding the boxes to this layout makes them children of m_controls. From then on the
        // destructor no longer counts them as unowned.
        for (QCheckBox* box : {m_contrast, m_rgb, m_brightness}) {
            m_controls->layout()->addWidget(box);
        }
        m_window->addWidget(m_controls);
        m_steps->show();
        m_controls->show();
    } else {
        m_window->setMinimumHeight(120);
        updateInstructionText();
        m_steps->hide();
        m_controls->hide();
        // Without the boxes the user has no say, so the model gets fixed answers: no RGB and no
        // contrast control, and brightness only on an Apple display.
        m_model->setRGBControl(false);
        m_model->setContrastControl(false);
        m_model->setBrightnessControl(m_model->options()->isAppleDisplay());
    }
    m_window->setPreviousEnabled(true);
    m_window->setNextEnabled(true);
    // Kept for paintEvent, which passes it on at each repaint.
    m_displayIndex = m_model->displayIndex();
    // The page is placed before it goes full screen, because showFullScreen fills the screen the
    // window is on.
    placeOnMeasuredScreen();
    updateTexts();
    showFullScreen();
    m_window->show();
    // The instrument family knows where its instrument goes, for the workflow of this showing. The picture
    // takes the room inside the label's margins, never more than the screen holds, so the label shows it
    // whole.
    const int margin = m_picture->margin();
    // With the margin of 50 the label leaves 1100 x 600 of its 1200 x 700. On a 1920 x 1080 screen
    // that stands; on 1024 x 768 the room becomes 1024 x 600. A 2000 x 1500 picture is then scaled
    // to 800 x 600, since its proportions are kept.
    const QSize room = (m_picture->maximumSize() - QSize(2 * margin, 2 * margin))
                           .boundedTo(QGuiApplication::primaryScreen()->geometry().size());
    m_picture->setPixmap(placementPixmap().scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_picture->show();
    // The page is activated first and the panel raised after it; in the other order the
    // full-screen page could cover the panel and its buttons.
    activateWindow();
    DisplayMeasurePatchesUtility::instance()->moveToDisplay(m_window, m_displayIndex, true);
    m_window->raise();
    m_warning->hide();
    // Comes last because it may disable the Previous and Next buttons that were enabled above.
    applySensorPositionCheck();
}

ConfirmationMessage* DisplayInstructionPageView::confirmationBox(QWidget*) const
{
    return nullptr;
}

// The position message sits beside the indicator panel, where it does not hide the patches.
void DisplayInstructionPageView::applySensorPositionCheck()
{
    // The version of confirmationBox in this class answers null, and the buttons then keep the
    // state they had. A subclass that returns a message turns the check on.
    if (ConfirmationMessage* box = confirmationBox(this)) {
        const bool placed = checkSensorPosition(box, QPoint(700, 0));
        m_window->setPreviousEnabled(placed);
        m_window->setNextEnabled(placed);
    }
}

// The current mode is replayed through onDeviceModeChanged after the general texts are set, so an
// override of that hook can replace them to suit the mode. With no controller for the name, the
// general texts stand.
void DisplayInstructionPageView::updateTexts()
{
    updateTitle();
    updateInstructionText();
    CorvaneDevice::DeviceController* controller =
        CorvaneDevice::DeviceController::controllerForName(controllerName());
    if (controller) {
        onDeviceModeChanged(controller, controller->mode());
    }
}

void DisplayInstructionPageView::updateTitle()
{
    switch (workflowType()) {
    case 1:
    case 3:
        m_window->setTitle(tr("Profile My Display"));
        m_window->setImage(DisplayMeasurePatchesUtility::instance()->monitorPixmap());
        break;
    case 12:
        m_window->setTitle(tr("Check My Projector"));
        m_window->setImage(DisplayMeasurePatchesUtility::instance()->monitorPixmap());
        break;
    case 10:
        m_window->setTitle(tr("Check My Display"));
        m_window->setImage(DisplayMeasurePatchesUtility::instance()->monitorPixmap());
        break;
    case 2:
    case 4:
        m_window->setTitle(tr("Profile My Projector"));
        m_window->setImage(DisplayMeasurePatchesUtility::instance()->projectorPixmap());
        break;
    // Other workflow types leave the title and image as the panel last had them.
    default:
        break;
    }
}

// The "1. " appears just when steps 2 and 3 follow in the panel. Type 10 shares this text but gets
// no number, since showsDisplayControls is limited to types 1 and 3. Other types keep the text
// already there.
void DisplayInstructionPageView::updateInstructionText()
{
    const int type = workflowType();
    if (type == 2 || type == 4 || type == 12) {
        setInstructionText(tr("Please target the center of the projected image and press Next."));
    } else if (type == 1 || type == 3 || type == 10) {
        setInstructionText(tr("%1Please hang the device at the center of the display and press Next.")
                               .arg(showsDisplayControls() ? QStringLiteral("1. ") : QString()));
    }
}

void DisplayInstructionPageView::setInstructionText(const QString& text)
{
    m_instruction->setText(text);
}

QString DisplayInstructionPageView::instructionText() const
{
    return m_instruction->text();
}

// Changes the small image in the indicator panel, not the large placement picture in m_picture.
void DisplayInstructionPageView::setPicture(const QPixmap& picture)
{
    m_window->setImage(picture);
}

void DisplayInstructionPageView::setDisplayControlsShown(bool shown)
{
    // Without a parent a widget stays hidden even when asked to show, or it would open as a
    // separate window.
    for (QWidget* widget : {m_steps, m_controls}) {
        widget->setVisible(shown && widget->parentWidget());
    }
}

void DisplayInstructionPageView::showControlSteps()
{
    // The labels are made on the first showing and reused later; without the count test each
    // showing would add the two steps again.
    if (m_steps->layout()->count() == 0) {
        auto* first = new QLabel(tr("2. Perform a factory reset on your display if possible."));
        first->setWordWrap(true);
        auto* second = new QLabel(tr("3. Choose the settings that are manually adjustable on your display:"));
        second->setWordWrap(true);
        m_steps->layout()->addWidget(first);
        m_steps->layout()->addWidget(second);
    }
    m_window->addWidget(m_steps);
}

// Example: type 1 with DDC calibration on a non-Apple display shows the boxes, while type 10 with
// the same options does not.
bool DisplayInstructionPageView::showsDisplayControls() const
{
    const int type = workflowType();
    const DisplayProfileOptionsInfo* options = m_model->options();
    return (type == 1 || type == 3) && (options->usePreCalibration() || options->useDdcCalibration()) &&
           !options->isAppleDisplay();
}

// A hook that does nothing here. It is called on each mode change and once from updateTexts.
void DisplayInstructionPageView::onDeviceModeChanged(CorvaneDevice::DeviceController*, const std::string&) {}

// Both buttons go off first so that a second press cannot start a check over the running one.
// m_measuring must be set before the delay ends, or the delayed call does nothing.
void DisplayInstructionPageView::onNextPageClicked()
{
    m_window->setPreviousEnabled(false);
    m_window->setNextEnabled(false);
    m_picture->hide();
    m_warning->hide();
    m_model->preparePatches();
    m_measuring = true;
    showPatchColor(m_model->currentPatchColor());
    measureAfterDelay();
}

void DisplayInstructionPageView::measureAfterDelay()
{
    DisplayPageClock::after(kMeasureDelayMs, this, [this] { onDelayedMeasureNextPatch(); });
}

// The check may have been ended during the pause, by stopPage or by a change of the controller's
// state, so the flag is tested again before measuring.
void DisplayInstructionPageView::onDelayedMeasureNextPatch()
{
    if (m_measuring) {
        measure();
    }
}

// Readings from another mode than spot emission, and those that arrive outside a check, are
// ignored without a message. Of a list just the first reading is used.
void DisplayInstructionPageView::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    if (!controller || list.empty() || !m_measuring ||
        controller->mode() != KcStringGetCString(kKcDeviceModeSpotEmission)) {
        return;
    }
    KcCT::MeasuredColorValue value(kEmissive, nullptr);
    if (!processMeasurements(list.front(), value)) {
        onDeviceOnScreen(false);
        return;
    }
    // True means a further patch, so the loop goes round again. On false the verdict should have
    // come through onDeviceOnScreen, which clears m_measuring; a flag still set means there was
    // none.
    if (m_model->addMeasurement(value)) {
        showPatchColor(m_model->currentPatchColor());
        measureAfterDelay();
        return;
    }
    // The check has answered unless the reading held no colour; such a reading fails the check, so
    // Previous and Next are not left disabled on a full-screen page the user cannot leave.
    if (m_measuring) {
        onDeviceOnScreen(false);
    }
}

// The flag is cleared before anything else, so a reading that arrives while the page is being left
// is dropped.
void DisplayInstructionPageView::onDeviceOnScreen(bool deviceIsOnScreen)
{
    m_measuring = false;
    if (deviceIsOnScreen) {
        m_warning->hide();
        leave(NextPage);
        return;
    }
    // The user may retry with Next or go back; neither is ever left disabled.
    m_warning->setText(detectionWarning());
    m_warning->setAlignment(Qt::AlignLeft);
    m_warning->show();
    m_window->setPreviousEnabled(true);
    m_window->setNextEnabled(true);
    m_picture->show();
}

// Also serves as the way out when the controller's state ends the page. The display profile is
// restored before the page change is announced.
void DisplayInstructionPageView::onPreviousPageClicked()
{
    m_measuring = false;
    m_model->restoreDisplayProfile();
    leave(PreviousPage);
}

// The signal goes out before the page hides, so directly connected slots run while this page is
// still up.
void DisplayInstructionPageView::leave(ePageAction action)
{
    emit sgChangePage(action, eWorkflowType(workflowType()));
    hidePage();
}

void DisplayInstructionPageView::hidePage()
{
    loggerForFile(Customization::displayLogFileName())->info(QStringLiteral("hidePage"));
    // Drops the 390 or 120 that startPage set, so the panel can shrink again.
    m_window->setMinimumHeight(100);
    hide();
    m_window->close();
    m_picture->hide();
    // The picture is scaled to the screen for each showing (a few MB); it is not kept for the next.
    m_picture->clear();
}

// The check under way is dropped: its readings go to no page once the run has ended.
void DisplayInstructionPageView::stopPage()
{
    // Cleared before the base class stops the page, so nothing that arrives during that call is
    // taken as part of the check.
    m_measuring = false;
    BaseDeviceView::stopPage();
}

// Each change is saved at once, so there is no separate step that could be missed when the page is
// left.
void DisplayInstructionPageView::onBrightnessChecked(bool checked)
{
    m_model->setBrightnessControl(checked);
    m_model->saveDisplayControls();
}

void DisplayInstructionPageView::onContrastChecked(bool checked)
{
    m_model->setContrastControl(checked);
    m_model->saveDisplayControls();
}

void DisplayInstructionPageView::onRGBChecked(bool checked)
{
    m_model->setRGBControl(checked);
    m_model->saveDisplayControls();
}

void DisplayInstructionPageView::deviceControllerDidChangeState(CorvaneDevice::DeviceController* controller,
                                                                int state)
{
    if (!controller) {
        return;
    }
    // The visibility test keeps a hidden page from restoring the profile and sending a page change
    // while another page is up.
    if (state == 0 || state == 6) {
        if (isVisible()) {
            onPreviousPageClicked();
        }
    } else if (state == 1) {
        controller->advance();
    }
}

void DisplayInstructionPageView::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                               const std::string& mode)
{
    onDeviceModeChanged(controller, mode);
}

// Paints with the display index taken at the last startPage, or 0 before the first one.
void DisplayInstructionPageView::paintEvent(QPaintEvent*)
{
    paintShownPatch(m_displayIndex);
}
