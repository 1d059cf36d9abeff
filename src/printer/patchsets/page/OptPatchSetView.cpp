/*
 * Shows the patch-set page with a measuring instrument attached, so that spot colours can be
 * measured into the chart. While the page is visible it listens to the instrument controllers;
 * their callbacks move each instrument towards calibrated spot mode and switch the pages of the
 * spot area to match. A received measurement becomes a spot patch, after which the chart is laid
 * out and drawn again. The remaining slots handle source profiles, the patch count and saved
 * sessions, working on the chart shared with the other printer pages.
 */
#include "printer/patchsets/page/OptPatchSetView.h"

#include "ui_PatchSetForm.h"

#include "assets/LoadSaveSession.h"
#include "assets/WorkspaceUtilities.h"
#include "colour/SpectralColorValue.h"
#include "devices/DeviceController.h"
#include "devices/DeviceNames.h"
#include "devices/TavikCalibration.h"
#include "devices/TavikDeviceController.h"
#include "engine/QuarzelSDKWrapper.h"
#include "printer/chartpages/ChartSession.h"
#include "printer/chartpages/TestChartModel.h"
#include "printer/patchsets/PatchSetModel.h"
#include "records/charts/PatchCollection.h"
#include "records/charts/TestChartInfo.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"
#include "widgets/OverrideCursor.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>

namespace {

using CorvaneDevice::DeviceController;
using CorvaneDevice::TavikDeviceController;

// Gives null for a controller of another kind and for a null pointer, so the callbacks use it to
// ignore foreign devices.
TavikDeviceController* tavikOf(DeviceController* controller)
{
    return dynamic_cast<TavikDeviceController*>(controller);
}

TavikDeviceController* controllerNamed(KcStringRef identifier)
{
    return tavikOf(DeviceController::controllerForName(KcStringGetCString(identifier)));
}

// Calibration status 1 means calibrated; updateCalibrationState treats 0 as waiting for
// calibration and -1 as calibration in progress.
bool isCalibrated(TavikDeviceController* controller)
{
    return controller->calibrationStatus() == 1;
}

bool isAtMeasurePosition(TavikDeviceController* controller)
{
    return controller->sensorPosition() == 1;
}

const std::string& spotMode()
{
    // Converted once and kept, so the callers can compare against a reference without building a
    // new string for each state change.
    static const std::string mode = KcStringGetCString(kKcDeviceModeSpotReflectance);
    return mode;
}

} // namespace

OptPatchSetView::OptPatchSetView(PatchSetModel* model, TestChartModel* chartModel, QWidget* parent,
                                 Switches switches)
    : PatchSetView(model, parent, switches), m_chartModel(chartModel)
{
    Ui::PatchSetForm& f = *form();
    f._spotStackWidget->setCurrentWidget(f._tavikCalibration);
    f._loadSpotBtn->hide();
    f._btnCalibrate->show();
    f._additionalPatchesWidget->hide();
    f._lblSpotColorTotal->show();
    f._additionalPatchesButton->setIconSize(QSize(0, 0));
    // The box is ticked and its widget kept out of sight; showEvent reads the tick and passes it
    // to the chart.
    f._scrambleCheckBox->setChecked(true);
    keepHidden(f._scramblePatchesWidget);
}

OptPatchSetView::~OptPatchSetView()
{
    // The controllers were given this object as a listener, so it has to leave them before it is
    // gone, even if no hide event came first.
    detachFromInstruments();
}

QList<TavikDeviceController*> OptPatchSetView::controllers() const
{
    QList<TavikDeviceController*> list;
    // The order matters: attachToInstruments picks the last online controller in this list. Names
    // without a matching controller are left out, so the list may be empty.
    for (KcStringRef name : {kKcDeviceIdentifierColorTavik, kKcDeviceIdentifierTintorra}) {
        if (TavikDeviceController* controller = controllerNamed(name))
            list << controller;
    }
    return list;
}

// ---- Instruments ----------------------------------------------------------------------------------

// The chart is shared with the other printer pages and made before any workflow is entered, so the
// page's scrambling is handed to the chart when it shows, for the patches generated from then on,
// rather than regenerating the shared chart when the page is made.
void OptPatchSetView::showEvent(QShowEvent* event)
{
    model()->chart()->setScramblePatches(form()->_scrambleCheckBox->isChecked());
    attachToInstruments();
    PatchSetView::showEvent(event);
    // Hidden after the base class has handled the event, so that nothing done there leaves the
    // icon showing.
    form()->_patchSetLabelIcon->hide();
}

void OptPatchSetView::hideEvent(QHideEvent* event)
{
    detachFromInstruments();
    PatchSetView::hideEvent(event);
}

// Each controller tells its state at once; the own instrument, when online, speaks last so that its
// state is the one the page shows.
void OptPatchSetView::attachToInstruments()
{
    // Show events can come without a hide event between them; the flag keeps the page from being
    // added as a listener twice.
    if (m_listening)
        return;
    m_listening = true;
    const QList<TavikDeviceController*> list = controllers();
    for (TavikDeviceController* controller : list)
        controller->addListener(this);
    TavikDeviceController* online = nullptr;
    // The loop runs to the end on purpose of the order: with both instruments online, the second
    // in the list is the one that reports.
    for (TavikDeviceController* controller : list) {
        if (controller->isOnline())
            online = controller;
    }
    if (online)
        online->reportOnline(this);
    else
        showNoDevicePage();
}

void OptPatchSetView::detachFromInstruments()
{
    if (!m_listening)
        return;
    m_listening = false;
    for (TavikDeviceController* controller : controllers())
        controller->removeListener(this);
}

// Drives the instrument's sequence from its reported state. advance() lets it go on to its next
// step, so leaving the call out, as for a calibrated instrument with its dial elsewhere, makes the
// sequence wait for the user.
void OptPatchSetView::deviceControllerDidChangeState(DeviceController* device, int state)
{
    TavikDeviceController* controller = tavikOf(device);
    if (!controller)
        return;
    switch (state) {
    case TavikDeviceController::Offline:
        showNoDevicePage();
        break;
    case TavikDeviceController::Ready:
        showCalibrationPanel();
        // An uncalibrated instrument goes on towards calibration, and a calibrated one at the
        // measure position goes on towards measuring. Calibrated with the dial elsewhere, it stays
        // here.
        if (!isCalibrated(controller) || isAtMeasurePosition(controller))
            controller->advance();
        break;
    case TavikDeviceController::ReadySpot:
    case TavikDeviceController::ReadyScanning:
        // Ready to measure needs both conditions, calibrated and at the measure position; if
        // either is missing the instrument is moved on.
        if (!isCalibrated(controller) || !isAtMeasurePosition(controller))
            controller->advance();
        // The page is not updated when a mode has to be requested first:
        // deviceControllerDidChangeMode does so once the mode has changed.
        if (controller->mode() != spotMode())
            controller->requestMode(spotMode());
        else
            updateCalibrationState(controller);
        break;
    case TavikDeviceController::Error:
        controller->resetState();
        break;
    case TavikDeviceController::CheckingMode:
        controller->advance();
        break;
    case TavikDeviceController::CalibrationPending:
        controller->requestCalibration(true);
        break;
    default:
        break;
    }
}

void OptPatchSetView::showNoDevicePage()
{
    form()->_spotStackWidget->setCurrentWidget(form()->_noDevicePage);
    form()->_btnCalibrate->setEnabled(false);
}

void OptPatchSetView::showCalibrationPanel()
{
    form()->_spotStackWidget->setCurrentWidget(form()->_tavikCalibration);
    form()->_btnCalibrate->setEnabled(true);
}

// Fits the spot area to the instrument and answers true only when it is calibrated and at the
// measure position. Status 1 with position 1 shows the spots or the instructions, status 1 with
// another position asks for the dial to be turned, and -1 shows the calibrating message. A null
// controller changes nothing and gives false.
bool OptPatchSetView::updateCalibrationState(TavikDeviceController* controller)
{
    if (!controller)
        return false;
    Ui::PatchSetForm& f = *form();
    const int status = controller->calibrationStatus();
    f._btnCalibrate->setVisible(status == 0);
    if (status == 0)
        f._btnCalibrate->setEnabled(false);
    const int position = controller->sensorPosition();
    const bool calibrated = status == 1;
    f._tavikCalibration->showDialTransition(position, calibrated ? 1 : 0);
    if (calibrated) {
        if (position == 1) {
            // With no spot patch yet the instructions are shown and there is nothing to remove;
            // from the first patch on, the spot display and the remove button appear.
            const bool spots = model()->spotPatchCount() >= 1;
            f._spotStackWidget->setCurrentWidget(spots ? f._spotDropDisplay : f._instructionsPage);
            f._removeSpotBtn->setVisible(spots);
        } else {
            f._tavikCalibration->setMessage(
                tr("Device is calibrated, but not ready to measure. Turn the device "
                   "dial to the indicated measure position to proceed."));
        }
        return position == 1;
    }
    f._spotStackWidget->setCurrentWidget(f._tavikCalibration);
    f._removeSpotBtn->hide();
    if (status == -1) {
        f._tavikCalibration->setMessage(tr("Calibrating ...\nThis may take a few seconds"));
        f._btnCalibrate->setEnabled(false);
    } else {
        Utilities::highlightWidget(f._btnCalibrate);
        // This undoes the disabling done above for status 0, so a waiting instrument ends with a
        // visible, highlighted and usable button.
        f._btnCalibrate->setEnabled(true);
    }
    return false;
}

// Asks the instruments directly instead of waiting for a callback. With two online, the later one
// in the list decides what the page shows.
void OptPatchSetView::refreshDeviceState()
{
    bool anyOnline = false;
    for (TavikDeviceController* controller : controllers()) {
        if (controller->isOnline()) {
            anyOnline = true;
            updateCalibrationState(controller);
        }
    }
    if (!anyOnline)
        showNoDevicePage();
}

void OptPatchSetView::on__btnCalibrate_clicked()
{
    for (TavikDeviceController* controller : controllers())
        controller->calibrate();
    emit sgGlowNext(true);
}

void OptPatchSetView::deviceControllerDidBeginCalibration(DeviceController* device)
{
    if (!tavikOf(device))
        return;
    // Pushed here and popped in deviceControllerDidFinishCalibration; both ignore the same foreign
    // devices, so the cursor is not changed for those.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    form()->_tavikCalibration->setMessage(tr("Calibrating...\n This may take a few seconds."));
    form()->_btnCalibrate->hide();
}

// The wait cursor of the begun calibration ends with it, however it ended.
void OptPatchSetView::deviceControllerDidFinishCalibration(DeviceController* device, bool, int errorCode)
{
    TavikDeviceController* controller = tavikOf(device);
    if (!controller)
        return;
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Success is judged by the error code alone; the unnamed bool parameter is not consulted.
    if (errorCode == 0) {
        controller->advance();
        updateCalibrationState(controller);
    } else {
        form()->_btnCalibrate->setEnabled(true);
    }
}

void OptPatchSetView::deviceControllerDidChangeMode(DeviceController* device, const std::string&)
{
    TavikDeviceController* controller = tavikOf(device);
    if (!controller)
        return;
    updateCalibrationState(controller);
    controller->advance();
}

// ---- Spot colours ---------------------------------------------------------------------------------

void OptPatchSetView::deviceControllerDidReceiveMeasurement(
    DeviceController* device, const std::vector<CorvaneDevice::Measurement>& measurements)
{
    if (!tavikOf(device) || measurements.empty())
        return;
    // Only the first measurement of a delivery is used, as a spectrum; an empty delivery has
    // already been turned away, so front() has something to return.
    const std::vector<double> values = measurements.front().representationForColorspace("Spectral").values();
    addSpotMeasurement(QVector<double>(values.begin(), values.end()));
}

// A spot is added only with a source profile selected, fewer than kMaxSpotColors spots present,
// the spot widget enabled and a spectrum that is not empty. Only the full chart brings up the
// warning here; a disabled widget or an empty spectrum is passed over silently.
void OptPatchSetView::addSpotMeasurement(const QVector<double>& spectrum)
{
    if (!checkSourceProfileSelected())
        return;
    Ui::PatchSetForm& f = *form();
    if (model()->spotPatchCount() >= kMaxSpotColors) {
        NativeMessageBox::showNativeWarning(this, QCoreApplication::applicationName(),
                                            tr("Sorry. %1 supports only up to %2 spot color measurements.")
                                                .arg(QCoreApplication::applicationName())
                                                .arg(kMaxSpotColors),
                                            QMessageBox::Ok, QMessageBox::Ok);
    } else if (f._additionalPatchesWidget->isEnabled() && !spectrum.isEmpty()) {
        KcCT::SpectralColorValue colour(spectrum, 0);
        // The new patch has to be placed by a fresh layout before the spots are drawn; if the
        // chart does not take the colour, neither happens.
        if (model()->chart()->appendEngineColors({colour.kcUpdate()})) {
            m_chartModel->relayoutChart();
            showSpotColors();
        }
    }
    f._removeSpotBtn->setVisible(model()->spotPatchCount() >= 1);
}

// The spot area goes back to the instructions, since the instrument is still in hand.
void OptPatchSetView::on__removeSpotBtn_clicked(bool)
{
    model()->removeSpotColors();
    // The spot group is drawn again after the removal, so the view no longer shows the removed
    // patches.
    drawGroup(form()->_spotPatchView, PatchCollection::Spot);
    form()->_spotStackWidget->setCurrentWidget(form()->_instructionsPage);
    form()->_removeSpotBtn->hide();
}

void OptPatchSetView::on__additionalPatchesButton_clicked(bool checked)
{
    form()->_additionalPatchesWidget->hide();
    form()->_lblSpotColorTotal->show();
    if (checked)
        refreshDeviceState();
}

void OptPatchSetView::on__spotBtn_clicked(bool clicked)
{
    // The base class handles the click first, and the instrument's state then decides which page
    // of the spot area stays in front.
    PatchSetView::on__spotBtn_clicked(clicked);
    if (clicked)
        refreshDeviceState();
}

// ---- Source profiles and patches ------------------------------------------------------------------

void OptPatchSetView::collectSourceProfiles()
{
    sourceProfiles() = WorkspaceUtilities::collectProfiles(
        {WorkspaceUtilities::RgbPrinterKind, WorkspaceUtilities::CmykPrinterKind}, true, tr("None"));
}

bool OptPatchSetView::onOptimizeProfileDropped(const QString& optimizeProfileName)
{
    QuarzelSDKWrapper* engine = QuarzelSDKWrapper::instance();
    // Without an engine the kind is 0. A kind that is neither RGB nor CMYK printer leaves the
    // colour space as it is, and the base class still receives the name.
    const int kind = engine ? engine->getProfileClassAndColorSpace(optimizeProfileName) : 0;
    if (kind == WorkspaceUtilities::RgbPrinterKind)
        WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), ColorSpaceRGB);
    else if (kind == WorkspaceUtilities::CmykPrinterKind)
        WorkflowModel::setWorkflowType(WorkflowModel::workflowType(), ColorSpaceCMYK);
    return PatchSetView::onOptimizeProfileDropped(optimizeProfileName);
}

void OptPatchSetView::onColorSpaceChanged(TestChartColorSpace colorSpace, bool)
{
    setupForColorSpace(colorSpace);
    // Set after setupForColorSpace, so that 100 stands whatever limit the set-up may have chosen.
    form()->_numberPatchesGss->setUpperLimit(100);
}

void OptPatchSetView::on__numberPatchesGss_dataChanged(float data)
{
    {
        // The inner block ends the wait cursor as soon as the patches are made, before the drawing
        // starts.
        OverrideCursor wait(Qt::WaitCursor);
        // A value up to the default count is passed on as 0, a larger one loses its fraction: with
        // a default of 30, 30 gives 0 and 45.7 gives 45.
        const int count = data <= model()->defaultPatchCount() ? 0 : static_cast<int>(data);
        model()->setPatchCount(count);
    }
    drawGroup(generatedView(), PatchCollection::Core);
    drawAllPatches();
    showMinimumPatchesNote();
}

// ---- Sessions -------------------------------------------------------------------------------------

void OptPatchSetView::on_btnCreateSession_clicked()
{
    // Tested before the workflow step is switched, so this early return leaves the step untouched.
    if (model()->chart()->patchCount() < kMinimumSessionPatches) {
        NativeMessageBox::showNativeInformation(
            NativeMessageBox::parentFor(this), tr("Unable to save session"),
            tr("At least 8 patches are required to save a session."), QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    // The session records the step its chart is measured in.
    const eWorkflowStep current = WorkflowModel::workflowStep();
    WorkflowModel::setWorkflowStep(eWorkflowStep::SecondChartMeasurement);
    LoadSaveSession session(sessionChartOf(m_chartModel));
    const QString saved = session.saveSession(this, QString(), LoadSaveSession::sessionNamePrefix(), false);
    model()->chart()->setSessionFilePath(saved);
    LoadSaveSession::showSession(form()->lblActiveSession, saved);
    // The step was changed for the save alone; it has to be put back before sgGlowNext, so that
    // listeners find the page's real step.
    WorkflowModel::setWorkflowStep(current);
    Utilities::resetWidgetHighlight(form()->btnCreateSession);
    emit sgGlowNext(true);
}

void OptPatchSetView::on_btnLoadSavedSession_clicked()
{
    LoadSaveSession session(sessionChartOf(m_chartModel));
    const QString loaded = session.loadSession(this, LoadSaveSession::sessionNamePrefix());
    // An empty name means that no session was loaded: the chart then keeps its session path and
    // the loaded image stays. The highlight is reset in both cases.
    if (!loaded.isEmpty()) {
        model()->chart()->setSessionFilePath(loaded);
        clearLoadedImage();
    }
    Utilities::resetWidgetHighlight(form()->btnLoadSavedSession);
    emit sgGlowNext(true);
}
