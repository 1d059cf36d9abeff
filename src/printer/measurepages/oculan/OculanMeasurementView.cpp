/*
 * Adapts the shared Oculan page by wrapping its callbacks: each override filters or prepares, lets
 * the base class do the main work, and then restores what this page needs on top. Controller
 * events pass through the base first, after which the recognition setting and the low-resolution
 * controls are brought in line with the connected instrument. Readings take a different path: they
 * are stripped of the start patch, checked against the chart, and then either move the page on or
 * lead to a request to scan the strip again.
 */
#include "printer/measurepages/oculan/OculanMeasurementView.h"

#include "devices/DeviceNames.h"
#include "devices/OculanDeviceController.h"
#include "devices/OculanDeviceStatusControl.h"
#include "printer/measurement/MeasurementModel.h"
#include "workflow/WorkflowModel.h"

using namespace CorvaneDevice;

namespace {

constexpr int kSingleScan = 1;
constexpr int kDualScan = 2;
constexpr int kSpot = 3;

} // namespace

OculanMeasurementView::OculanMeasurementView(MeasurementModel* model)
    : OculanBaseMeasurementView(model, new OculanDeviceStatusControl)
{
    // Virtual calls made while the base class is being constructed cannot reach this class's
    // override, so the buttons are set up here, once the base is complete.
    setupModeButtons();
}

void OculanMeasurementView::deviceControllerDidChangeState(DeviceController* controller, int state)
{
    if (!oculan(controller))
        return;
    // Offline and Ready get through from any Oculan controller, so connecting and disconnecting
    // are noticed even when acceptsController() refuses it; the other states need its consent.
    if (state != OculanDeviceController::Offline && state != OculanDeviceController::Ready &&
        !acceptsController(controller))
        return;
    OculanBaseMeasurementView::deviceControllerDidChangeState(controller, state);
    if (state == OculanDeviceController::CheckingMode)
        applyRecognitionForSingleScan(controller);
}

void OculanMeasurementView::deviceControllerDidReceiveMeasurement(
    DeviceController* controller, const std::vector<Measurement>& measurements)
{
    if (!acceptsController(controller) || !m_model)
        return;
    // The start patch is removed before the order check, so that the readings line up with the
    // patches of the row.
    const std::vector<Measurement> readings = withoutStartPatch(measurements, false);
    resetToKcGA();
    if (processMeasurements(controller, readings))
        advanceAfterReading(controller);
    else
        askForTheStripAgain();
}

void OculanMeasurementView::deviceControllerDidBeginCalibration(DeviceController* controller)
{
    OculanBaseMeasurementView::deviceControllerDidBeginCalibration(controller);
    updateLowResolutionControls(controller);
}

void OculanMeasurementView::deviceControllerDidFinishCalibration(DeviceController* controller,
                                                                 bool fromHardwareButton, int errorCode)
{
    OculanBaseMeasurementView::deviceControllerDidFinishCalibration(controller, fromHardwareButton,
                                                                    errorCode);
    updateLowResolutionControls(controller);
}

void OculanMeasurementView::deviceControllerDidFail(DeviceController* controller, int errorCode)
{
    OculanBaseMeasurementView::deviceControllerDidFail(controller, errorCode);
    updateLowResolutionControls(controller);
}

// This view has no dual scan, so a chart set to it is read in single scans.
void OculanMeasurementView::showEvent(QShowEvent* event)
{
    if (m_model && m_model->scanningMode() == kDualScan)
        m_model->setScanningMode(kSingleScan);
    OculanBaseMeasurementView::showEvent(event);
    if (OculanDeviceController* controller = oculan()) {
        applyRecognitionForSingleScan(controller);
        updateLowResolutionControls(controller);
        selectFirstPatchIfCalibrated(controller);
    }
}

void OculanMeasurementView::setupModeButtons()
{
    OculanBaseMeasurementView::setupModeButtons();
    ui.dualScan->hide();
    ui.dualSpotMode->hide();
    const bool lowResolution = WorkflowModel::workflowType() != eWorkflowType::StralePrinterCalibration;
    ui.lblLowResolutionTestChart->setVisible(lowResolution);
    ui.lowResolutionTestChartCheckBox->setVisible(lowResolution);
    ui.spotMode->setText(tr("Spot (M0)"));
}

void OculanMeasurementView::deviceBecameOnline(DeviceController* controller)
{
    OculanBaseMeasurementView::deviceBecameOnline(controller);
    // Hidden again after the base handler, so that nothing it does to the mode buttons can bring
    // dual scan back.
    ui.dualScan->hide();
    if (oculan(controller)) {
        applyRecognitionForSingleScan(controller);
        updateLowResolutionControls(controller);
    }
}

void OculanMeasurementView::handleDeviceMeasurementMode(int mode)
{
    ui.lblLowResolutionTestChart->setVisible(mode != kSpot);
    ui.lowResolutionTestChartCheckBox->setVisible(mode != kSpot);
    OculanBaseMeasurementView::handleDeviceMeasurementMode(mode);
}

QColor OculanMeasurementView::placeholderReferenceColor() const
{
    // Alpha 0 makes this white fully transparent.
    return QColor(255, 255, 255, 0);
}

// A second-generation instrument read here measures without its UV light, so its modes say M2.
void OculanMeasurementView::updateModeLabels(DeviceController* controller)
{
    m_statusWidget->deviceConnected(controller);
    OculanDeviceController* spectro = oculan(controller);
    // Without an Oculan controller this is false, so the labels fall back to M0.
    const bool second = spectro && spectro->isSecondGeneration();
    ui.spotMode->setText(second ? tr("Spot (M2)") : tr("Spot (M0)"));
    ui.singleScan->setText(second ? tr("Single scan (M2)") : tr("Single scan (M0)"));
}

void OculanMeasurementView::applyRecognitionForSingleScan(DeviceController* controller)
{
    OculanDeviceController* spectro = oculan(controller);
    // Basic recognition is requested only for a second-generation instrument already in
    // reflectance scanning mode; spot mode and first-generation instruments are left alone.
    if (spectro && spectro->isSecondGeneration() &&
        spectro->mode() == names::kKcDeviceModeScanningReflectance)
        spectro->useBasicRecognition();
}

void OculanMeasurementView::updateLowResolutionControls(DeviceController* controller)
{
    OculanDeviceController* spectro = oculan(controller);
    const bool available = spectro && spectro->hasLowResolution();
    ui.lblLowResolutionTestChart->setEnabled(available);
    ui.lowResolutionTestChartCheckBox->setEnabled(available);
    // The test of available comes first because it also guards the pointer: with no controller the
    // box is cleared and spectro is never dereferenced.
    ui.lowResolutionTestChartCheckBox->setChecked(available && spectro->isLowResolutionScan());
}
