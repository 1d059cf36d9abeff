/*
 * Runs the on-screen side of a display measurement as a loop: a colour is shown full screen, the
 * instrument reads it after a short wait, the reading goes to the model, and the state the model
 * returns decides what is shown next. When the patches are done, and the uniformity patches if
 * they were asked for, the model builds a profile while a patch stays on screen, and white and
 * black are then measured to close the run. m_running spans all of this, from the start of a page
 * until endRun clears it and emits sgMeasurementsDone. Delayed calls, readings and the profiling
 * result check it, so those that arrive after a run has stopped have no effect. A shorter entry,
 * startWhiteAndBlackPoint, skips the patches and the profile and goes from the luminance
 * adjustment straight to white.
 */
#include "display/pages/DisplayMeasureTestPatchesView.h"

#include "display/pages/DisplayMeasureTestPatchesModel.h"
#include "display/pages/DisplayPageClock.h"
#include "display/pages/ScreenPatchesPainter.h"

#include "colour/MeasuredColorValue.h"
#include "colour/RgbColorValue.h"
#include "devices/DeviceController.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/LumettoDeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"
#include "services/DisplayControllerProvider.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kEmissive = 5;
// Both waits add up for the first patch: it is painted 1000 ms after the page starts and read 250
// ms later, so the first reading is asked for at about 1250 ms. Later patches wait only the 250
// ms.
constexpr int kFirstPatchDelayMs = 1000;
constexpr int kMeasureDelayMs = 250;
constexpr int kCursorMargin = 20;

Logger* displayLog()
{
    return loggerForFile(Customization::displayLogFileName());
}

} // namespace

// The button, label and progress bar are created without a parent; adding them to the layout of
// the bottom bar makes them its children, and the bar in turn becomes a child of this page, so Qt
// deletes them with it.
DisplayMeasureTestPatchesView::DisplayMeasureTestPatchesView(DisplayMeasureTestPatchesModel* model,
                                                             ScreenPatchesPainter* painter,
                                                             std::string controllerName, QWidget* parent)
    : BaseDeviceView(painter, std::move(controllerName), parent), m_model(model),
      m_cancelButton(new QPushButton(tr("Cancel"))), m_statusLabel(new QLabel),
      m_progressBar(new QProgressBar), m_ownPainter(makeOwnPainter())
{
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::black);
    setPalette(background);
    setAutoFillBackground(true);

    auto* bottomBar = new QWidget;
    // Qt delivers move events without a pressed button only to widgets that track the mouse. The
    // bar covers part of the page, so it needs tracking as well as the page, or the cursor would
    // not come back over it.
    bottomBar->setMouseTracking(true);
    bottomBar->setPalette(background);
    bottomBar->setAutoFillBackground(true);
    auto* bar = new QHBoxLayout(bottomBar);
    bar->setSpacing(0);
    bar->addSpacing(20);
    bar->addStretch();
    bar->addWidget(m_cancelButton);
    bar->addSpacing(50);
    m_statusLabel->setStyleSheet(QStringLiteral("color: white;"));
    bar->addWidget(m_statusLabel);
    // A range of 0 to 0 turns the bar into Qt's busy indicator, which shows activity without a
    // percentage.
    m_progressBar->setRange(0, 0);
    bar->addWidget(m_progressBar);
    bar->addStretch();
    bar->addSpacing(20);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch(1);
    layout->addWidget(bottomBar);
    setMouseTracking(true);

    connect(m_cancelButton, &QPushButton::clicked, this, &DisplayMeasureTestPatchesView::onCancel);
    connect(m_model, &DisplayMeasureTestPatchesModel::sgStatusMessage, this,
            &DisplayMeasureTestPatchesView::onStatusMessage);
    connect(m_model, &DisplayMeasureTestPatchesModel::sgProfilingDone, this,
            &DisplayMeasureTestPatchesView::onProfilingDone);
}

// Prepares the page for a new run and, unless m_startOnShow was cleared, starts it. The button is
// reset here because a cancelled run leaves it disabled with another text, and verification hides
// it.
void DisplayMeasureTestPatchesView::startPage()
{
    BaseDeviceView::showPage(NextPage);
    m_cancelButton->setText(tr("Cancel"));
    m_cancelButton->setEnabled(true);
    m_cancelButton->show();
    m_statusLabel->clear();
    m_displayIndex = m_model->displayIndex();
    m_colorSource.reset();
    placeOnMeasuredScreen();
    m_cancelButton->setMinimumWidth(width() / 2);
    m_progressBar->setMaximumWidth(width() / 2);
    showPageOnly();
    // The flag holds for one call only: startWhiteAndBlackPoint clears it to get the page without
    // the patch run, and it is set again here so that the next startPage measures as usual.
    if (!m_startOnShow) {
        m_startOnShow = true;
        return;
    }
    // Must be set before onPageShown is asked for targets: finishMeasuring emits the end signal
    // and shows its message only for a run that is marked as running.
    m_running = true;
    m_retried = false;
    if (!m_model->onPageShown()) {
        // Without targets there is nothing to measure: the run ends here.
        finishMeasuring(false, QString());
        return;
    }
    // The delayed call is not withdrawn when the run stops within this second; onMeasureNextPatch
    // checks m_running for that case.
    DisplayPageClock::after(kFirstPatchDelayMs, this, [this] { onMeasureNextPatch(); });
}

void DisplayMeasureTestPatchesView::showPageOnly()
{
    showFullScreen();
    setMouseTracking(true);
    show();
}

void DisplayMeasureTestPatchesView::hidePageOnly()
{
    hidePage();
}

void DisplayMeasureTestPatchesView::hidePage()
{
    m_ownPainter->setPaintingEnabled(false);
    m_statusLabel->clear();
    hide();
}

void DisplayMeasureTestPatchesView::showPatchColor(const QColor& color)
{
    // During the uniformity pass the monitor's own scaling makes the colour; the signal shows white
    // or black, also when the monitor refuses the scaling.
    QColor shown = color;
    // Only phase 1 goes through m_colorSource. In the other phases the colour reaches the base
    // class unchanged.
    if (m_model->uniformityPhase() == 1)
        m_colorSource.displayColor(color, shown);
    BaseDeviceView::showPatchColor(shown);
}

void DisplayMeasureTestPatchesView::hideCursor()
{
    setCursor(Qt::BlankCursor);
}

void DisplayMeasureTestPatchesView::onMeasureNextPatch()
{
    if (!m_running) {
        return;
    }
    hideCursor();
    showAndMeasure(m_model->currentTargetColor());
}

void DisplayMeasureTestPatchesView::showAndMeasure(const QColor& color)
{
    showPatchColor(color);
    measureAfterDelay();
}

// Also used alone, without showPatchColor, to read again the patch that is already on screen.
void DisplayMeasureTestPatchesView::measureAfterDelay()
{
    DisplayPageClock::after(kMeasureDelayMs, this, [this] { onDelayedMeasureNextPatch(); });
}

void DisplayMeasureTestPatchesView::onDelayedMeasureNextPatch()
{
    if (m_running) {
        measure();
    }
}

// The label and the progress bar take turns: a text hides the bar, and an empty message brings the
// bar back.
void DisplayMeasureTestPatchesView::onStatusMessage(const QString& message)
{
    m_statusLabel->setText(message);
    m_statusLabel->setVisible(!message.isEmpty());
    m_progressBar->setVisible(message.isEmpty());
}

// This text is drawn by the page's own painter, not by the status label, so it needs a repaint to
// appear.
void DisplayMeasureTestPatchesView::onShowMessage(const QString& message)
{
    m_ownPainter->setText(message);
    update();
}

void DisplayMeasureTestPatchesView::onHideMessage()
{
    m_ownPainter->clearText();
    update();
}

// Order matters: the uniformity switch and the message both depend on m_running, so endRun, which
// clears it, comes last.
void DisplayMeasureTestPatchesView::onCancel()
{
    m_statusLabel->clear();
    m_cancelButton->setText(tr("Canceling...."));
    m_cancelButton->setEnabled(false);
    setCursor(Qt::ArrowCursor);
    if (m_running && m_model->uniformityPhase() == 1)
        m_colorSource.setUniformityEnabled(false);
    hidePage();
    tellWhyTheRunStopped(tr("The measurement was cancelled."));
    endRun(false);
}

// Left by the user, the run ends as a Cancel does, without the box: the user knows why.
void DisplayMeasureTestPatchesView::stopPage()
{
    setCursor(Qt::ArrowCursor);
    if (m_running && m_model->uniformityPhase() == 1)
        m_colorSource.setUniformityEnabled(false);
    BaseDeviceView::stopPage();
    endRun(false);
}

// Silent when no run is active, so an instrument that fails or is unplugged while nothing is
// measured raises no box here. Callers have to call it before endRun.
void DisplayMeasureTestPatchesView::tellWhyTheRunStopped(const QString& reason)
{
    if (!m_running || reason.isEmpty())
        return;
    NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this),
                                            QCoreApplication::applicationName(), reason, QMessageBox::Ok,
                                            QMessageBox::Ok);
}

// The flag is cleared before the signal goes out. A slot that calls back into this page finds no
// active run, and a second endRun returns early, so each run reports its end once.
void DisplayMeasureTestPatchesView::endRun(bool success)
{
    if (!m_running) {
        return;
    }
    m_running = false;
    emit sgMeasurementsDone(success);
}

// Takes the first measurement of the list and lets the model judge it. The controller is
// remembered even without a run, because onShowDummyPatches uses it later to flash the light.
void DisplayMeasureTestPatchesView::deviceControllerDidReceiveMeasurement(
    CorvaneDevice::DeviceController* controller, const std::vector<CorvaneDevice::Measurement>& list)
{
    if (!controller || list.empty()) {
        m_currentController = nullptr;
        return;
    }
    m_currentController = controller;
    if (!m_running) {
        return;
    }
    KcCT::MeasuredColorValue value(kEmissive, nullptr);
    // Stays in force when processMeasurements yields no value. The model is then not called and
    // does not move on, so the retry reads the same patch.
    int state = DisplayMeasureTestPatchesModel::PreCalStatus_NoMeasurementData;
    if (processMeasurements(list.front(), value)) {
        state = m_model->processMeasurement(value);
    }
    actOnState(state);
}

// Chooses the next step from the model's answer. States that show a colour keep the loop going, as
// the reading they ask for comes back through deviceControllerDidReceiveMeasurement; the failing
// ones end in finishMeasuring.
void DisplayMeasureTestPatchesView::actOnState(int state)
{
    using M = DisplayMeasureTestPatchesModel;
    // Only consecutive failures count. No data, good, no data gives each failure its own retry,
    // while no data twice in a row ends the run.
    if (state != M::PreCalStatus_NoMeasurementData) {
        m_retried = false;
    }
    switch (state) {
    case M::PreCalStatus_MeasurePatch:
        showAndMeasure(m_model->currentTargetColor());
        break;
    case M::PreCalStatus_MeasureWhite:
        if (!m_model->measureUniformity()) {
            showAndMeasure(Qt::white);
        }
        break;
    case M::PreCalStatus_MeasureBlack:
        showAndMeasure(Qt::black);
        break;
    case M::PreCalStatus_UniformityDone:
        displayLog()->info(
            QStringLiteral("Uniformity Measurements complete. Next step is to display the uniformity grid."));
        // Phase 2 has to be set before finishMeasuring, which shows a patch again: while the phase
        // is 1, showPatchColor would still send that colour through the monitor's scaling.
        m_model->setUniformityPhase(2);
        // The rest of the run is shown through the video signal again.
        m_colorSource.setUniformityEnabled(false);
        finishMeasuring(true, QString());
        emit sgGetUniformityMeasurements();
        break;
    case 6:
    case M::PreCalStatus_UniformitySetLuminance:
        break;
    case M::PreCalStatus_ResultsDone:
        resultsDone();
        break;
    case M::PreCalStatus_NoMeasurementData:
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("XYZ data not available: %1").arg(state));
        // One more reading of the same patch; a second one without data ends the run.
        if (m_retried) {
            finishMeasuring(false, tr("The instrument returned no usable reading. Please check that it hangs "
                                      "on the display and start over."));
        } else {
            m_retried = true;
            measureAfterDelay();
        }
        break;
    case M::PreCalStatus_SetMeasureError:
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("PreCalStatus_SetMeasureError detected."));
        finishMeasuring(false, QString());
        break;
    case M::PreCalStatus_SetTargetError:
        displayLog()->error(TINTORRA_LOG_LOCATION, QStringLiteral("PreCalStatus_SetTargetError detected."));
        finishMeasuring(false, QString());
        break;
    // The end of the normal patches. With uniformity on, phase 1 is set first and the model then
    // prepares its next targets; without it, profile creation starts at once.
    case M::PreCalStatus_PatchesDone:
    case 4:
        if (m_model->measureUniformity()) {
            m_model->setUniformityPhase(1);
            // Without uniformity patches there is nothing to show: the run ends here.
            if (m_model->prepareNextTargets()) {
                showAndMeasure(m_model->currentTargetColor());
            } else {
                finishMeasuring(false, QString());
            }
        } else {
            finishMeasuring(true, QString());
        }
        break;
    default:
        displayLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("Unhandled status detected: %1").arg(state));
        finishMeasuring(false, QString());
        break;
    }
}

// Success here means that the patches are read, not that the run is over: m_running stays true
// while the profile is built and white and black are measured, and resultsDone ends the run.
// Failure ends it at once, with a standard text if the message is empty.
void DisplayMeasureTestPatchesView::finishMeasuring(bool success, const QString& message)
{
    setCursor(Qt::ArrowCursor);
    if (success) {
        if (m_model->measureUniformity()) {
            hidePage();
        }
        m_model->startProfileCreation();
        m_dummyIndex = 0;
        onShowDummyPatches();
        return;
    }
    // Remembered because endRun clears the flag. Without an active run no error box appears.
    const bool wasRunning = m_running;
    endRun(false);
    hidePage();
    if (!wasRunning) {
        return;
    }
    const QString text = message.isEmpty()
                             ? QObject::tr("%1 detected an error in measurements. Start Over...")
                                   .arg(Customization::instance()->applicationName())
                             : message;
    NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this), QObject::tr("Application Error"),
                                         text, QMessageBox::Ok);
}

// Keeps a patch on screen while the profile is being built. It does nothing once profiling has
// finished, so it cannot paint over the white patch that onProfilingDone shows for measuring.
void DisplayMeasureTestPatchesView::onShowDummyPatches()
{
    if (m_model->profilingFinished() || !m_running) {
        return;
    }
    hideCursor();
    // One flash of the colorimeter's light tells the user the last patch is read.
    if (auto* lumetto = dynamic_cast<CorvaneDevice::LumettoDeviceController*>(m_currentController)) {
        lumetto->ledSingleFlash();
    }
    m_cancelButton->hide();
    m_statusLabel->setText(tr("Verifying..."));
    m_statusLabel->show();
    const KcCT::PatchList_t patches = m_model->currentPatches();
    // The index moves on before it is used and wraps at the end: with four patches, 0 becomes 1
    // and 3 becomes 0. The empty list is handled first, since the remainder by zero is undefined.
    m_dummyIndex = patches.isEmpty() ? 0 : (m_dummyIndex + 1) % patches.size();
    QColor color = Qt::black;
    KcCT::ColorValue* first = nullptr;
    // Black remains when there are no patches, when the patch has no target colour, or when that
    // colour is not an RGB value.
    if (!patches.isEmpty() && patches[m_dummyIndex].firstTargetColor(first)) {
        if (auto* rgb = dynamic_cast<KcCT::RgbColorValue*>(first)) {
            color = rgb->toQColor();
        }
    }
    showPatchColor(color);
}

// Continues with white when the profile is ready, or ends the run with a text chosen by the error
// code. A result that arrives after a cancel is dropped by the first check.
void DisplayMeasureTestPatchesView::onProfilingDone(int errorStatus)
{
    if (!m_running) {
        return;
    }
    if (errorStatus == 0) {
        onMeasureWhitePatch();
        return;
    }
    QString text;
    switch (errorStatus) {
    case 12:
        text =
            tr("%Failed to process measurements. Please make sure that the device is properly hanging on the "
               "display and try again.");
        break;
    case 82:
        text = tr(
            "Failed to apply video LUTs. This may be due to error during measurements. Please start over...");
        break;
    case 125:
        text = tr("Failed to apply display LUTs. This may be due to error during measurements. Please start "
                  "over...");
        break;
    default:
        text = tr("Failed to verify the profile. This may be due to error during measurements. Please start "
                  "over...");
        break;
    }
    finishMeasuring(false, text);
}

// The model's state is set before the reading is requested, because the model receives that
// reading next. The cancel button returns here after verification hid it.
void DisplayMeasureTestPatchesView::onMeasureWhitePatch()
{
    m_model->setState(DisplayMeasureTestPatchesModel::PreCalStatus_MeasureWhite);
    m_cancelButton->show();
    showAndMeasure(Qt::white);
}

// Measures white and black without patches or profile creation. startPage returns early because of
// the cleared flag, so m_running has to be set here for the readings to be accepted.
void DisplayMeasureTestPatchesView::startWhiteAndBlackPoint()
{
    showPatchColor(Qt::white);
    m_startOnShow = false;
    startPage();
    m_running = true;
    DisplayPageClock::after(kMeasureDelayMs, this, [this] { onSetTargetLuminance(); });
}

void DisplayMeasureTestPatchesView::onSetTargetLuminance()
{
    m_model->setState(DisplayMeasureTestPatchesModel::PreCalStatus_UniformitySetLuminance);
    Customization* customization = Customization::instance();
    DisplayControllerProvider* provider = customization->displayControllerProvider();
    // When the adjustment starts, nothing more happens here: this page is handed over as the
    // receiver, and onLuminanceComplete carries on with white.
    if (!provider || !provider->startLuminanceAdjustment(customization->currentDisplayController(),
                                                         m_model->targetLuminance(), this)) {
        // Nothing can set the display's luminance: white and black are measured as it stands.
        displayLog()->info(QStringLiteral("No display controller adjusts the luminance."));
        onMeasureWhitePatch();
    }
}

// Closes the adjustment opened by onSetTargetLuminance before white is measured. The argument is
// not used, so white follows whatever it holds.
void DisplayMeasureTestPatchesView::onLuminanceComplete(int)
{
    Customization* customization = Customization::instance();
    if (DisplayControllerProvider* provider = customization->displayControllerProvider()) {
        provider->endLuminanceAdjustment(customization->currentDisplayController());
    }
    onMeasureWhitePatch();
}

// The only place where a run ends with success. The provider, if there is one, finishes the
// calibration before sgMeasurementsDone(true) is emitted.
void DisplayMeasureTestPatchesView::resultsDone()
{
    Customization* customization = Customization::instance();
    if (DisplayControllerProvider* provider = customization->displayControllerProvider()) {
        provider->finishCalibration(customization->currentDisplayController());
    }
    hidePage();
    endRun(true);
}

// State 1 moves the controller on; states 0 and 6 leave the page and end the run with the
// disconnection message. Other states only update the remembered controller, which may become
// null.
void DisplayMeasureTestPatchesView::deviceControllerDidChangeState(
    CorvaneDevice::DeviceController* controller, int state)
{
    m_currentController = controller;
    if (!controller) {
        return;
    }
    if (state == 1) {
        controller->advance();
    } else if (state == 0 || state == 6) {
        returnToPreviousPage();
        hidePage();
        tellWhyTheRunStopped(tr("The instrument was disconnected during the measurement."));
        endRun(false);
    }
}

// The page is hidden before the message box opens, so the full-screen patch does not stay up
// behind it. The run ends after the box, which needs m_running still set.
void DisplayMeasureTestPatchesView::deviceControllerDidFail(CorvaneDevice::DeviceController* controller,
                                                            int errorCode)
{
    BaseDeviceView::deviceControllerDidFail(controller, errorCode);
    hidePage();
    tellWhyTheRunStopped(CorvaneDevice::deviceErrorText(errorCode));
    endRun(false);
}

void DisplayMeasureTestPatchesView::deviceControllerDidChangeMode(CorvaneDevice::DeviceController* controller,
                                                                  const std::string& mode)
{
    BaseDeviceView::deviceControllerDidChangeMode(controller, mode);
    hidePage();
    tellWhyTheRunStopped(tr("The instrument's measuring position changed during the measurement. Set the "
                            "instrument as the measuring page shows and start the measurement again."));
    endRun(false);
}

// Hides the cursor over the patch area and shows it near the bottom bar. With the top of the
// cancel button at y = 1000, the cursor is hidden up to 980 and visible from 981 downwards.
void DisplayMeasureTestPatchesView::mouseMoveEvent(QMouseEvent* event)
{
    const int edge = m_cancelButton->mapToGlobal(QPoint(0, 0)).y();
    if (event->globalPos().y() <= edge - kCursorMargin) {
        hideCursor();
    } else {
        setCursor(Qt::ArrowCursor);
    }
    BaseDeviceView::mouseMoveEvent(event);
}

// Paints for the display index that startPage read from the model, so a repaint during a run does
// not ask the model again.
void DisplayMeasureTestPatchesView::paintEvent(QPaintEvent*)
{
    paintShownPatch(m_displayIndex);
}
