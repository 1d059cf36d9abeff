/*
 * Runs the measuring page for an instrument that reports itself as second generation with a UV
 * LED. In a dual scan the controller's scanning direction records which pass a row is in: a good
 * forward pass turns it to backward, and the backward pass, good or bad, turns it to forward
 * again. m_awaitingBackward marks the shorter time until the LED has shown the way back. Spot and
 * single-scan clicks and the showing of the page lead into handleDeviceMeasurementMode, which asks
 * before measured data is lost and drops a held forward pass. A ready scanning state or a dropped
 * file sends the chart's patches per line to the instrument.
 */
#include "printer/measurepages/oculan/OculanGen2MeasurementView.h"

#include "devices/DeviceNames.h"
#include "devices/Oculan2DeviceStatusControl.h"
#include "devices/OculanGen2DeviceController.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/PatchGridScene.h"
#include "records/charts/TestChartInfo.h"
#include "services/PalvixSettings.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

using namespace CorvaneDevice;

namespace {

constexpr int kSingleScan = 1;
constexpr int kDualScan = 2;
constexpr int kSpot = 3;
constexpr int kForward = 1;
constexpr int kBackward = 2;
constexpr int kOculan2Chart = 1;
// The conditions a complete backward pass brings: M0, M1 and M2.
constexpr int kDualConditions = 3;

} // namespace

OculanGen2MeasurementView::OculanGen2MeasurementView(MeasurementModel* model)
    : OculanBaseMeasurementView(model, new Oculan2DeviceStatusControl)
{
    // Virtual calls made while the base constructor runs do not reach this class's override, so
    // the buttons are set up here, once the base is complete.
    setupModeButtons();
}

bool OculanGen2MeasurementView::isSecondGeneration(DeviceController* controller)
{
    OculanDeviceController* spectro = oculan(controller);
    return spectro && spectro->isSecondGeneration() && spectro->hasUVLed();
}

// Asks the instrument for its present mode, not the model for the wanted one, so a mode that is
// chosen but not yet taken over by the instrument does not count.
bool OculanGen2MeasurementView::inDualScan() const
{
    OculanDeviceController* controller = oculan();
    return controller && controller->mode() == names::kKcDeviceModeScanningReflectanceDual;
}

// Without a second-generation controller the result is 0, which is neither kForward nor kBackward,
// so the checks for a held or awaited pass all fail.
int OculanGen2MeasurementView::scanningDirection() const
{
    OculanGen2DeviceController* controller = secondGeneration();
    return controller ? controller->scanningDirection() : 0;
}

void OculanGen2MeasurementView::setScanningDirection(int direction)
{
    if (OculanGen2DeviceController* controller = secondGeneration())
        controller->setScanningDirection(direction);
}

void OculanGen2MeasurementView::deviceControllerDidChangeState(DeviceController* controller, int state)
{
    // Offline is let through from any unit, because one that has gone may no longer pass the
    // generation check and the base must still hear of it.
    if (state != OculanDeviceController::Offline && !isSecondGeneration(controller))
        return;
    OculanBaseMeasurementView::deviceControllerDidChangeState(controller, state);
    if (state != OculanDeviceController::ReadyScanning || !m_model ||
        m_model->measurementDevice() != kOculan2Chart)
        return;
    // Ready for scanning normally means a new row, so the direction starts at forward. While a
    // backward pass is awaited or a measurement is just beginning, the reset would make the
    // instrument's second pass count as a first one.
    if (!m_awaitingBackward && !m_startGuard && inDualScan())
        setScanningDirection(kForward);
    configureRowRecognition(controller);
}

void OculanGen2MeasurementView::deviceControllerDidReceiveMeasurement(
    DeviceController* controller, const std::vector<Measurement>& measurements)
{
    if (!isSecondGeneration(controller) || !m_model)
        return;
    // The direction is read before processing, because convertMeasurements can turn it back to
    // forward. In a backward pass the start patch is the last reading, not the first.
    const std::vector<Measurement> readings =
        withoutStartPatch(measurements, inDualScan() && scanningDirection() == kBackward);
    resetToKcGA();
    const bool ok = processMeasurements(controller, readings);
    // A good forward pass stops here with the direction at backward, so the page stays on the same
    // row. A backward pass sets forward again and falls through, to move on if it was good. A
    // failed forward pass takes neither branch and keeps forward, so the same pass is repeated.
    if (inDualScan()) {
        if (scanningDirection() != kForward) {
            setScanningDirection(kForward);
            m_awaitingBackward = false;
        } else if (ok) {
            setScanningDirection(kBackward);
            m_awaitingBackward = true;
            ui._messageLabel->setText(tr("Forward scan complete: Please scan the row again in the opposite "
                                         "direction to complete the measurement"));
            Utilities::beep(1);
            return;
        }
    }
    if (!ok) {
        askForTheStripAgain();
        return;
    }
    const bool completed = advanceAfterReading(controller);
    // The brightener result is looked at only when the last reading has completed the chart, since
    // until then the paper has not been judged on all its patches.
    if (completed && WorkflowModel::workflowType() == eWorkflowType::PrinterProfileOBC &&
        !m_model->isOpticalBrightenerPresent())
        NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(this), tr("No optical brighteners detected"),
            tr("OBC is not necessary for this paper."), QMessageBox::Ok, QMessageBox::Ok);
}

void OculanGen2MeasurementView::deviceControllerDidBeginCalibration(DeviceController* controller)
{
    if (isSecondGeneration(controller))
        OculanBaseMeasurementView::deviceControllerDidBeginCalibration(controller);
}

void OculanGen2MeasurementView::deviceControllerDidFinishCalibration(DeviceController* controller,
                                                                     bool fromHardwareButton, int errorCode)
{
    if (isSecondGeneration(controller))
        OculanBaseMeasurementView::deviceControllerDidFinishCalibration(controller, fromHardwareButton,
                                                                        errorCode);
}

void OculanGen2MeasurementView::deviceControllerDidChangeCalibrationStatus(DeviceController* controller,
                                                                           int status)
{
    if (isSecondGeneration(controller))
        OculanBaseMeasurementView::deviceControllerDidChangeCalibrationStatus(controller, status);
}

// A mode change or a failure ends a begun row whichever unit the controller now serves, and a unit
// gone no longer counts as the second generation: the window is freed before that check.
void OculanGen2MeasurementView::deviceControllerDidChangeMode(DeviceController* controller,
                                                              const std::string& mode)
{
    setMeasurementInProgress(false);
    if (!isSecondGeneration(controller))
        return;
    OculanBaseMeasurementView::deviceControllerDidChangeMode(controller, mode);
    // Entering dual scan starts at the forward pass; entering any other mode drops a forward pass
    // still held, with a message to the user.
    if (mode == names::kKcDeviceModeScanningReflectanceDual)
        setScanningDirection(kForward);
    else
        discardHeldForwardPass();
}

// An instrument error drops an awaited backward pass: the row is read again from the forward pass.
void OculanGen2MeasurementView::deviceControllerDidFail(DeviceController* controller, int errorCode)
{
    setMeasurementInProgress(false);
    if (!isSecondGeneration(controller))
        return;
    OculanBaseMeasurementView::deviceControllerDidFail(controller, errorCode);
    m_awaitingBackward = false;
}

// The LED tells the user which way to scan back once the forward pass has been taken.
void OculanGen2MeasurementView::deviceControllerDidChangeAttributes(
    DeviceController* controller, const std::map<std::string, std::string>& changedAttributes)
{
    if (!isSecondGeneration(controller) || !m_awaitingBackward)
        return;
    // When the last direction is itself among the changes, its value decides at once: left to
    // right gives LED state 4, anything else 5. Clearing the flag keeps later attribute changes
    // from setting the LED again for this row.
    auto last = changedAttributes.find(names::kKcDeviceOculanAttributeLastScanningDirection);
    if (last != changedAttributes.end()) {
        setIndicatorLed(last->second == names::kKcDeviceOculanLastScanningDirectionLeftToRight ? 4 : 5);
        m_awaitingBackward = false;
        return;
    }
    if (changedAttributes.count(names::kKcDeviceOculanAttributeScanningDirection) == 0)
        return;
    // Here only the scanning direction was reported, so the last direction is fetched from the
    // controller. A value that is neither way leaves the flag set, and a later change can still
    // light the LED.
    const std::string lastDirection = secondGeneration()->lastScanningDirection();
    if (lastDirection == names::kKcDeviceOculanLastScanningDirectionLeftToRight) {
        setIndicatorLed(4);
        m_awaitingBackward = false;
    } else if (lastDirection == names::kKcDeviceOculanLastScanningDirectionRightToLeft) {
        setIndicatorLed(5);
        m_awaitingBackward = false;
    }
}

void OculanGen2MeasurementView::deviceControllerDidBeginMeasurement(DeviceController* controller,
                                                                    bool fromHardwareButton)
{
    if (!isSecondGeneration(controller))
        return;
    // The guard covers state changes reported while the base handles the start: without it, a
    // ready state arriving in that call could set a backward pass to forward.
    m_startGuard = true;
    OculanBaseMeasurementView::deviceControllerDidBeginMeasurement(controller, fromHardwareButton);
    m_startGuard = false;
}

// The direction is settled with the change itself: a change the user declines keeps the forward pass
// the instrument holds, and its backward pass completes the row.
void OculanGen2MeasurementView::on_spotMode_clicked()
{
    handleDeviceMeasurementMode(kSpot);
}

void OculanGen2MeasurementView::on_singleScan_clicked()
{
    handleDeviceMeasurementMode(kSingleScan);
}

// This view follows the page base's showing only: the focus rule and the calibrate button of the
// first generation's page do not apply here.
void OculanGen2MeasurementView::showEvent(QShowEvent* event)
{
    MeasurementViewBase::showEvent(event);
    setupModeButtons();
    OculanDeviceController* controller = oculan();
    if (!isSecondGeneration(controller) || !m_model) {
        // Replaces the text setupModeButtons has just set, as the further conditions need the
        // second-generation instrument.
        ui.spotMode->setText(tr("Spot (M0)"));
        explainMissingInstrument();
        return;
    }
    ui.dualSpotMode->hide();
    ui.spotMode->setText(tr("Spot (M0,M1,M2 and OBC)"));
    int mode = m_model->scanningMode();
    // The brightener workflow forces dual scan and hides single scan; linearization allows single
    // scan alone. Other workflows offer all three modes and keep the model's.
    switch (WorkflowModel::workflowType()) {
    case eWorkflowType::PrinterProfileOBC:
        mode = kDualScan;
        ui.spotMode->show();
        ui.singleScan->hide();
        ui.dualScan->show();
        ui.dualScan->setChecked(true);
        break;
    case eWorkflowType::PrinterProfileLinearization:
        mode = kSingleScan;
        ui.spotMode->hide();
        ui.singleScan->show();
        ui.dualScan->hide();
        ui.singleScan->setChecked(true);
        break;
    default:
        ui.spotMode->show();
        ui.singleScan->show();
        ui.dualScan->show();
        (mode == kSingleScan ? ui.singleScan : ui.dualScan)->setChecked(true);
        break;
    }
    // Takes the same path as a click, so a chart partly read in single scan (1) and opened in the
    // brightener workflow (2) brings up the question about losing data.
    handleDeviceMeasurementMode(mode);
    selectFirstPatchIfCalibrated(controller);
}

void OculanGen2MeasurementView::setupModeButtons()
{
    OculanBaseMeasurementView::setupModeButtons();
    ui.lblLowResolutionTestChart->hide();
    ui.lowResolutionTestChartCheckBox->hide();
    ui.dualSpotMode->hide();
    ui.spotMode->setText(tr("Spot (M0,M1,M2 and OBC)"));
}

void OculanGen2MeasurementView::deviceBecameOnline(DeviceController* controller)
{
    OculanBaseMeasurementView::deviceBecameOnline(controller);
    auto* spectro = dynamic_cast<OculanGen2DeviceController*>(controller);
    if (!spectro || !isSecondGeneration(controller))
        return;
    PalvixSettings* settings = PalvixSettings::instance();
    const QString precisionKey = QString::fromStdString(names::kKcDeviceOculanAttributePrecisionCalibration);
    // Precision calibration is on unless the setting turns it off; the lamp simulation below is
    // off unless turned on.
    if (settings->value(precisionKey, true).toBool())
        spectro->enablePrecisionCalibration();
    if (settings->value(QStringLiteral("SimulateLampRestore"), false).toBool())
        spectro->simulateLampRestore();
}

// Going from single scan to any mode, or from dual scan or spot to single scan, changes which
// conditions the patches hold, so the measured data would be mixed.
bool OculanGen2MeasurementView::modeChangeLosesData(int from, int to) const
{
    if (from == to)
        return false;
    // Dual scan to spot (2 to 3) and back loses nothing, since desiredMode gives both a dual
    // reflectance mode. Single scan to spot (1 to 3) does.
    return from == kSingleScan || (to == kSingleScan && (from == kDualScan || from == kSpot));
}

void OculanGen2MeasurementView::handleDeviceMeasurementMode(int mode)
{
    // Any reading counts: a chart read in part in one mode and finished in another mixes two modes.
    if (secondGeneration() && m_model && modeChangeLosesData(m_model->scanningMode(), mode) &&
        m_model->chart()->hasAnyMeasurement()) {
        const int answer = NativeMessageBox::showNativeQuestion(
            NativeMessageBox::parentFor(this), tr("Clear measured data"),
            tr("Warning: All measured data will be lost. Change measurement mode?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            // The click has already moved the button, so it is put back to the mode the model
            // still holds.
            checkModeButton(m_model->scanningMode());
            return;
        }
        m_model->clearMeasurements();
        m_scene->selectFirst();
        onUpdateView();
    }
    // The model is compared before the base handles the new mode. Choosing the current mode again
    // keeps a held forward pass.
    if (m_model && mode != m_model->scanningMode())
        discardHeldForwardPass();
    OculanBaseMeasurementView::handleDeviceMeasurementMode(mode);
    ui.WidgetChkBox->hide();
}

std::string OculanGen2MeasurementView::desiredMode() const
{
    // Without a model, and for any value other than spot or single scan, the mode is dual scan.
    const int mode = m_model ? m_model->scanningMode() : kDualScan;
    if (mode == kSpot)
        return names::kKcDeviceModeSpotReflectanceDual;
    if (mode == kSingleScan)
        return names::kKcDeviceModeScanningReflectance;
    return names::kKcDeviceModeScanningReflectanceDual;
}

// The forward pass of a dual scan is checked only; the backward pass brings the row's conditions.
bool OculanGen2MeasurementView::rowAwaitsAnotherPass()
{
    // Answers for the pass being processed: deviceControllerDidReceiveMeasurement changes the
    // direction to backward only after processMeasurements has returned.
    return inDualScan() && scanningDirection() == kForward;
}

bool OculanGen2MeasurementView::convertMeasurements(const std::vector<Measurement>& measurements,
                                                    Readings& out)
{
    if (!OculanBaseMeasurementView::convertMeasurements(measurements, out)) {
        setIndicatorLed(2);
        return false;
    }
    // Only a backward dual pass must bring three conditions, and the first reading stands for the
    // row. With one condition, or no readings, the direction returns to forward and the false
    // result makes the user repeat both passes.
    if (!inDualScan() || scanningDirection() != kBackward ||
        (!out.isEmpty() && out.first().size() == kDualConditions))
        return true;
    setScanningDirection(kForward);
    setIndicatorLed(2);
    ui._messageLabel->setText(
        tr("Error: Incomplete dual measurement. Wait until the blue light on the device is "
           "flashing before starting backward scanning. Please scan row %1 again.")
            .arg(currentChartRow()));
    return false;
}

QColor OculanGen2MeasurementView::placeholderReferenceColor() const
{
    // Alpha 0 makes this grey fully transparent.
    return QColor(210, 210, 210, 0);
}

void OculanGen2MeasurementView::updateModeLabels(DeviceController* controller)
{
    OculanDeviceController* spectro = oculan(controller);
    // Wider than the static isSecondGeneration: a unit without a UV LED also updates the status
    // widget.
    if (spectro && spectro->isSecondGeneration())
        m_statusWidget->deviceConnected(controller);
}

// The backward pass starts right after the press, so its start beep cannot wait.
void OculanGen2MeasurementView::beepAfterDelay(int milliseconds)
{
    OculanBaseMeasurementView::beepAfterDelay(
        inDualScan() && scanningDirection() == kBackward ? 1 : milliseconds);
}

// A forward pass taken in dual scan is only half a reading: in any other mode the row's conditions
// would come from two modes. It is dropped and the row is read again from its start.
void OculanGen2MeasurementView::discardHeldForwardPass()
{
    // The direction, not m_awaitingBackward, tells that a forward pass is held, because the flag
    // is already cleared once the LED has shown the way back.
    if (scanningDirection() != kBackward)
        return;
    setScanningDirection(kForward);
    m_awaitingBackward = false;
    ui._messageLabel->setText(tr("The measurement mode changed before row %1 was scanned back; its first "
                                 "pass is discarded. Please scan row %1 again.")
                                  .arg(currentChartRow()));
    askForTheStripAgain();
}

void OculanGen2MeasurementView::configureRowRecognition(DeviceController* controller)
{
    // A null controller, as a dropped file may pass when no instrument is there, also gives null
    // here and ends the call.
    auto* spectro = dynamic_cast<OculanGen2DeviceController*>(controller);
    if (!spectro || !isSecondGeneration(controller) || !m_model)
        return;
    const std::string mode = spectro->mode();
    // Spot modes read single patches, so a number of patches per line is set for the two scanning
    // modes only.
    if (mode != names::kKcDeviceModeScanningReflectanceDual &&
        mode != names::kKcDeviceModeScanningReflectance)
        return;
    spectro->usePositionRecognition();
    spectro->setPatchesPerLine(m_model->numberPatchColumns());
}

void OculanGen2MeasurementView::onMeasurementDropped(QString fileName)
{
    OculanBaseMeasurementView::onMeasurementDropped(fileName);
    // Comes after the base has handled the file, so the column count is taken from the model as
    // the drop left it.
    configureRowRecognition(oculan());
}
