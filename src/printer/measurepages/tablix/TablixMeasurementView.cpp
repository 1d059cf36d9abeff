/*
 * Runs the chart table through the measurement of a page as a listener of its controller. The
 * Measure button starts the run, and the states the table then reports are answered with the next
 * command or a prompt, from calibration over the three corners to the rows. Rows arrive in
 * deviceControllerDidReceiveMeasurement, are stored in the model and compared with their target
 * colours before the next row is selected. m_stop carries a Cancel or a failed row to the end of
 * that handler, which stops the table and clears the page. After the last page the model is
 * finalized and the readings are verified.
 */
#include "printer/measurepages/tablix/TablixMeasurementView.h"

#include "colour/LabColorValue.h"
#include "colour/Patch.h"
#include "deviceobjects/DeviceException.h"
#include "devices/DeviceNames.h"
#include "devices/TablixDeviceController.h"
#include "devices/TablixDeviceStatusControl.h"
#include "engine/QuarzelSDKWrapper.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/tablix/TablixInstructions.h"
#include "printer/measurepages/tablix/TablixPatchGridScene.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QTimer>

#include <cstdlib>

using namespace CorvaneDevice;

namespace {

constexpr int kSingleScan = 1;
constexpr int kDualScan = 2;
constexpr int kSpot = 3;
constexpr int kDualSpot = 4;
// A value of measurementDevice(), not a scanning mode; it only shares its number with kDualSpot.
constexpr int kCompatibilityMode = 4;
// Results of processMeasurementsReceived. With kFarFromTargets the row has been stored, but its
// mean colour difference is over the threshold, so the user is asked.
constexpr int kStored = 0;
constexpr int kFailed = 1;
constexpr int kFarFromTargets = 2;

Logger* measurementLog()
{
    return loggerForFile(Customization::measurementLogFileName());
}

Logger* mainLog()
{
    return loggerForFile(Customization::mainLogFileName());
}

bool inWorkflow(eWorkflowType type)
{
    return WorkflowModel::workflowType() == type;
}

// The whole text has to be a decimal number that fits an int: "1234" gives 1234, while an empty
// text or "12A" gives 0.
int serialNumberOf(DeviceController* controller)
{
    bool isNumber = false;
    const int serial = QString::fromStdString(controller->serialNumber()).toInt(&isNumber, 10);
    return isNumber ? serial : 0;
}

// The row and column attributes are decimal texts; anything else counts as 0.
int attributeNumber(const MeasurementRep& representation, const char* key)
{
    return std::atoi(representation.attributeForKey(key).c_str());
}

} // namespace

TablixMeasurementView::TablixMeasurementView(MeasurementModel* model)
    : TablixMeasurementView(model, new TablixPatchGridScene, new TablixDeviceStatusControl)
{
}

// The base gets the scene and the status control as well; the members here keep the same objects
// under their own types, for the corner helpers and the calibration display.
TablixMeasurementView::TablixMeasurementView(MeasurementModel* model, TablixPatchGridScene* scene,
                                             TablixDeviceStatusControl* status)
    : MeasurementViewBase(model, status, scene, new TablixInstructions, nullptr), m_tablixScene(scene),
      m_status(status)
{
    setupControls();
    // measureBtn sits with the instructions and first has to bring up the measuring page, unlike
    // measureButton, whose slot starts the run directly.
    connect(ui.measureBtn, &QAbstractButton::clicked, this,
            &TablixMeasurementView::onMeasureButtonFromInstructions);
    // The form connects its slots by name while the page base is built, before these exist.
    connect(ui.spotMode, &QAbstractButton::clicked, this, &TablixMeasurementView::on_spotMode_clicked);
    connect(ui.singleScan, &QAbstractButton::clicked, this, &TablixMeasurementView::on_singleScan_clicked);
    connect(ui.dualScan, &QAbstractButton::clicked, this, &TablixMeasurementView::on_dualScan_clicked);
    connect(ui.numberOfMeasurementPerPatch, &GlintStyleSliderWidget::dataChanged, this,
            &TablixMeasurementView::on_numberOfMeasurementPerPatch_dataChanged);
    connect(ui.lowResolutionTestChartCheckBox, &QAbstractButton::toggled, this,
            &TablixMeasurementView::on_lowResolutionTestChartCheckBox_toggled);
}

// This slot and the two after it go through the virtual setScanMode, so a subclass changes what a
// click does by overriding that one method.
void TablixMeasurementView::on_spotMode_clicked()
{
    setScanMode(kSpot);
}

void TablixMeasurementView::on_singleScan_clicked()
{
    setScanMode(kSingleScan);
}

void TablixMeasurementView::on_dualScan_clicked()
{
    setScanMode(kDualScan);
}

void TablixMeasurementView::on_numberOfMeasurementPerPatch_dataChanged(float data)
{
    // The cast drops the fraction, so a slider value of 2.9 is stored as 2.
    m_model->setMeasurementsPerPatch(static_cast<int>(data));
}

void TablixMeasurementView::on_lowResolutionTestChartCheckBox_toggled(bool enable)
{
    m_model->setLowResolutionChart(enable);
}

// Removes the page from the controller's listeners, since the controller would otherwise go on
// calling a destroyed page. The controller is looked up again because there may be none.
TablixMeasurementView::~TablixMeasurementView()
{
    if (TablixDeviceController* controller = tablix())
        controller->removeListener(this);
}

TablixDeviceController* TablixMeasurementView::tablix()
{
    return tablix(DeviceController::controllerForName(names::kKcDeviceIdentifierTablix));
}

// The cast yields null both for a null controller and for one of another kind, so callers need
// just one test before they use the table.
TablixDeviceController* TablixMeasurementView::tablix(DeviceController* controller)
{
    return dynamic_cast<TablixDeviceController*>(controller);
}

// Limit for the mean difference of a row, in Delta E. Four-channel targets get 40, any other count
// gets 50, including the 0 passed when the first patch has no target colour.
double TablixMeasurementView::colorDifferenceThreshold(int targetChannels)
{
    return targetChannels == 4 ? 40.0 : 50.0;
}

void TablixMeasurementView::registerDeviceListener()
{
    if (TablixDeviceController* controller = tablix())
        controller->addListener(this);
}

void TablixMeasurementView::unregisterDeviceListener()
{
    if (TablixDeviceController* controller = tablix())
        controller->removeListener(this);
}

void TablixMeasurementView::stopReading()
{
    if (TablixDeviceController* controller = tablix())
        controller->abandonRun();
}

void TablixMeasurementView::showEvent(QShowEvent* event)
{
    MeasurementViewBase::showEvent(event);
    setupControls();
    TablixDeviceController* controller = tablix();
    // Without a controller there is no state to ask for, so both buttons are locked and the rest
    // is skipped.
    if (!controller) {
        ui.measureButton->setEnabled(false);
        ui.cancelButton->setEnabled(false);
        m_status->showNoDevice();
        return;
    }
    // The easy workflow offers no choice of mode, so each time the page is shown its settings are
    // put back to a full-resolution single scan, whatever the model held.
    if (inWorkflow(eWorkflowType::PrinterProfileEasy)) {
        m_model->setLowResolutionChart(false);
        ui.singleScan->setChecked(true);
        setScanMode(kSingleScan);
        controller->setRecognition(names::kKcDeviceOculanRecognitionBasic);
    }
    // The buttons are reset only when no run is going on. In the other states they stay as the run
    // left them, so a Cancel that was enabled still is when the page is shown again.
    if (controller->state() == TablixDeviceController::Offline ||
        controller->state() == TablixDeviceController::Ready) {
        ui.measureButton->setEnabled(m_deviceReady);
        ui.cancelButton->setEnabled(false);
    }
    if (controller->state() != TablixDeviceController::Offline)
        updateModesForDevice(controller);
    else
        m_status->showNoDevice();
}

// False without a model, too, so setupControls can use it before it makes its own check of the
// model.
bool TablixMeasurementView::modeChoiceAllowed() const
{
    return !inWorkflow(eWorkflowType::PrinterProfileEasy) && m_model &&
           m_model->measurementDevice() != kCompatibilityMode;
}

void TablixMeasurementView::showAveragingControls(bool shown)
{
    ui.averagingButton->setVisible(shown);
    ui.averagingButtonWidget->setVisible(shown);
    ui._averageMeasurementLineFrame->setVisible(shown);
}

// Runs at construction and again on every show. It hides the dual modes, which this table does not
// offer; a page that does offer them has to show them afterwards.
void TablixMeasurementView::setupControls()
{
    ui.calibrateButton->hide();
    const bool choice = modeChoiceAllowed();
    showAveragingControls(choice && ui.spotMode->isChecked());
    ui.lblLowResolutionTestChart->show();
    ui.lowResolutionTestChartCheckBox->show();
    ui.lblBarcode->hide();
    ui.barcodeCheckBox->hide();
    ui.spotMode->setVisible(choice);
    ui.singleScan->setVisible(choice);
    ui.lblMeasurementMode->setVisible(choice);
    ui.dualSpotMode->hide();
    ui.dualScan->hide();
    // The slider covers one to five readings per spot. A scan keeps 0 in the model, which lies
    // outside this range, but the averaging controls are hidden then.
    ui.numberOfMeasurementPerPatch->setLowerLimit(1.0f);
    ui.numberOfMeasurementPerPatch->setUpperLimit(5.0f);
    if (m_model)
        ui.numberOfMeasurementPerPatch->setData(m_model->measurementsPerPatch());
}

void TablixMeasurementView::updateModesForDevice(DeviceController* controller)
{
    m_status->deviceConnected(controller);
    TablixDeviceController* table = tablix(controller);
    // A UV-cut filter means measuring condition M2, otherwise the labels say M0. A controller that
    // is not a chart table counts as having no filter.
    const bool uvCut = table && table->isUVCut();
    ui.spotMode->setText(uvCut ? tr("Spot (M2)") : tr("Spot (M0)"));
    ui.singleScan->setText(uvCut ? tr("Single scan (M2)") : tr("Single scan (M0)"));
}

void TablixMeasurementView::setScanMode(int mode)
{
    // Dual spot is refused here: the model keeps the mode and the readings per patch it had.
    if (mode == kDualSpot || !m_model)
        return;
    if (mode == kSpot) {
        // A count of 1 or more survives a repeated call. After a scan has set it to 0 it starts
        // again at 1, so going from spot with 3 readings to single scan and back gives 1, not 3.
        if (m_model->measurementsPerPatch() < 1)
            m_model->setMeasurementsPerPatch(1);
        ui.lblLowResolutionTestChart->hide();
        ui.lowResolutionTestChartCheckBox->hide();
        showAveragingControls(true);
    } else {
        // 0 readings per patch marks a scan. The value is handed to the table at its start
        // position, so it must be set before the run gets there.
        m_model->setMeasurementsPerPatch(0);
        const bool lowResolution = !inWorkflow(eWorkflowType::PrinterProfileEasy);
        ui.lblLowResolutionTestChart->setVisible(lowResolution);
        ui.lowResolutionTestChartCheckBox->setVisible(lowResolution);
        showAveragingControls(false);
    }
    m_model->setScanningMode(mode);
}

// setChecked does not emit clicked, so the mode slots do not run and this only changes what is
// shown. A mode without a case, such as 0, checks single scan.
void TablixMeasurementView::checkModeButtonOf(int mode)
{
    switch (mode) {
    case kDualScan:
        ui.dualScan->setChecked(true);
        break;
    case kSpot:
        ui.spotMode->setChecked(true);
        break;
    case kDualSpot:
        ui.dualSpotMode->setChecked(true);
        break;
    default:
        ui.singleScan->setChecked(true);
        break;
    }
}

void TablixMeasurementView::onUpdateView()
{
    MeasurementViewBase::onUpdateView();
    if (!m_model)
        return;
    if (m_model->measurementDevice() == kCompatibilityMode) {
        m_model->setMeasurementsPerPatch(1);
    } else {
        const int mode = m_model->scanningMode();
        // On a table without dual scan a stored dual spot is shown as single scan. The setScanMode
        // below returns early for it, so the stored mode itself stays as it was.
        checkModeButtonOf(mode == kDualSpot && !supportsDualScan() ? kSingleScan : mode);
        setScanMode(mode);
    }
    // Read back from the model after setScanMode, which may just have changed the count.
    ui.numberOfMeasurementPerPatch->setData(m_model->measurementsPerPatch());
    // Stops setChecked from firing toggled, whose slot would write the value back to the model
    // while the page is only being refreshed.
    const QSignalBlocker quiet(ui.lowResolutionTestChartCheckBox);
    ui.lowResolutionTestChartCheckBox->setChecked(m_model->lowResolutionChart());
}

void TablixMeasurementView::onMeasureButtonFromInstructions()
{
    showMeasurementPageIfGuided();
    on_measureButton_clicked();
}

void TablixMeasurementView::on_measureButton_clicked()
{
    TablixDeviceController* controller = tablix();
    if (!controller) {
        ui._messageLabel->setText(tr("Error initializing device. Please restart."));
        return;
    }
    // After an error or a finished page the table gets one extra advance() to leave that state;
    // the one at the end of this method then starts the new run.
    if (controller->state() == TablixDeviceController::Error ||
        controller->state() == TablixDeviceController::Finished)
        controller->advance();
    MeasurementViewBase::on_measureButton_clicked();
    ui._messageLabel->setText(tr("Initializing device. Please wait..."));
    setMeasuring(true);
    // A stop left over from an earlier run would make the first row received cancel this one and
    // clear the page.
    m_stop = false;
    // Rows are followed through the scene's selection, so it has to select whole rows, starting
    // from none, before the table begins to move.
    m_scene->setSelectionMode(PatchGridScene::RowSelection);
    m_scene->clearSelection();
    controller->advance();
}

// Only leaves a request: the table is not told here. The handler for the next received row sees
// m_stop, cancels the run and clears the page. The button is locked because a second press would
// add nothing.
void TablixMeasurementView::on_cancelButton_clicked()
{
    MeasurementViewBase::on_cancelButton_clicked();
    m_stop = true;
    ui.cancelButton->setEnabled(false);
}

// Takes the text from the message label when it runs, not when its timer was started.
void TablixMeasurementView::onShowErrorDialog()
{
    NativeMessageBox::showNativeInformation(NativeMessageBox::parentFor(this),
                                            Customization::instance()->applicationName(),
                                            ui._messageLabel->text(), QMessageBox::Ok, QMessageBox::Ok);
}

// Switched off while the table goes through its steps, and on again once a run has failed, been
// cancelled or finished.
void TablixMeasurementView::setPatchSelection(bool on)
{
    m_scene->setDoubleClickSelection(on);
}

void TablixMeasurementView::deviceBecameOffline()
{
    showConnectionPage();
    m_status->showNoDevice();
    m_tablixScene->hideHelpers();
    m_scene->clearSelection();
    ui._messageLabel->setText(tr("Device not connected"));
    // showEvent enables Measure from this flag, so the button also stays locked when the page is
    // hidden and shown again without a device.
    m_deviceReady = false;
    ui.cancelButton->setEnabled(false);
    ui.measureButton->setEnabled(false);
    setMeasurementInProgress(false);
}

void TablixMeasurementView::deviceBecameOnline(DeviceController* controller)
{
    showStartPage(true);
    m_status->deviceConnected(controller);
    ui._messageLabel->setText(
        tr("Press \"Measure\" to begin measuring. The Tablix will calibrate automatically."));
    m_deviceReady = true;
    ui.cancelButton->setEnabled(false);
    ui.measureButton->setEnabled(true);
}

// Spot and single scan use the same mode here. What differs is the readings per patch given to
// prepareChartMeasurement: 0 for a scan, at least 1 for spots.
void TablixMeasurementView::chooseReadingMode(TablixDeviceController* controller)
{
    controller->setMode(names::kKcDeviceModeScanningReflectance);
}

// The steps of a running measurement return from the switch, so patch selection stays as they set
// it. Cases that break out, and states without a case, reach the last line, which allows selection
// again. A new step that belongs to a run therefore has to return.
void TablixMeasurementView::deviceControllerDidChangeState(DeviceController* controller, int state)
{
    TablixDeviceController* table = tablix(controller);
    if (!table || !m_model)
        return;
    using S = TablixDeviceController;
    switch (state) {
    case S::Offline:
        deviceBecameOffline();
        return;
    case S::Ready:
        deviceBecameOnline(controller);
        return;
    case S::CalibrationRequired:
        // No advance() here: deviceControllerDidFinishCalibration moves the table on, and only
        // when calibration reported no error.
        table->calibrate();
        return;
    case S::SettingMode:
        // The corners are recorded in spot mode. The mode for the rows replaces it at
        // ChartLocated, and in both places it is set before advance() lets the table go on.
        table->setMode(names::kKcDeviceModeSpotReflectance);
        setPatchSelection(false);
        table->advance();
        return;
    case S::StartPosition:
        // The row count is that of the current page, not of a full one, so a last page with fewer
        // rows is laid out correctly.
        table->prepareChartMeasurement(m_model->rowsOnPage(m_currentPage), m_model->numberPatchColumns(),
                                       m_model->lowResolutionChart(), m_model->measurementsPerPatch(), 0);
        return;
    case S::TopLeftCorner:
        // The three corner states only show a helper and a prompt. They send no command, because
        // the next step waits for the user to record the position on the device.
        m_tablixScene->showTopLeftHelper();
        ui._messageLabel->setText(
            tr("Set position 1: Move the arm of the Tablix and place the crosshair over "
               "the center of the patch located at the TOP LEFT of the test chart. To record "
               "the patch position, click the measurement button on the Nq."));
        return;
    case S::BottomLeftCorner:
        m_tablixScene->showBottomLeftHelper();
        ui._messageLabel->setText(
            tr("Set position 2: Move the arm of the Tablix and place the crosshair over "
               "the center of the patch located at the BOTTOM LEFT of the test chart. To record "
               "the patch position, click the measurement button on the Nq."));
        return;
    case S::BottomRightCorner:
        m_tablixScene->showBottomRightHelper();
        ui._messageLabel->setText(
            tr("Set position 3: Move the arm of the Tablix and place the crosshair over "
               "the center of the patch located at the BOTTOM RIGHT of the test chart. To record "
               "the patch position, click the measurement button on the Nq."));
        return;
    case S::ChartLocated:
        chooseReadingMode(table);
        setPatchSelection(false);
        table->advance();
        return;
    case S::ScanningRows:
        // No row is read yet: the recorded corners are checked first, and measure() is called only
        // from startReadingRows.
        checkCorners(table);
        return;
    case S::Error:
        setPatchSelection(true);
        m_status->deviceConnected(controller);
        return;
    case S::Cancelled:
        // Calls advance() itself at its end, so nothing more is sent to the table here.
        resetMeasurement(table);
        break;
    case S::Finished:
        pageMeasurementFinished(table);
        break;
    default:
        break;
    }
    setPatchSelection(true);
}

// Compares the recorded corners with the chart's patch size before any row is read. Good corners
// still need the user's OK; bad ones lead to a retry or, at the user's wish, to reading with them
// anyway.
void TablixMeasurementView::checkCorners(TablixDeviceController* controller)
{
    // Filled in by the check. For a value other than the two handled below the reason stays empty
    // and the warning shows its general text alone.
    int failure = -1;
    if (controller->checkChartCorners(float(m_model->chart()->patchSizeWidthValue()),
                                      float(m_model->chart()->patchSizeHeightValue()),
                                      toInt(WorkflowModel::workflowType()), failure)) {
        confirmCornerPatches(controller);
        return;
    }
    QString reason;
    if (failure == TablixDeviceController::CornersWrong)
        reason = tr(
            "Error detecting the corner positions of the test chart. Please make sure that the cross hairs "
            "on the Tablix arm are positioned correctly on the corner patches.");
    else if (failure == TablixDeviceController::WrongSize)
        reason = tr("Test chart appears to have incorrect dimensions. It may be in the wrong orientation.");
    const int answer = NativeMessageBox::showNativeWarning(
        NativeMessageBox::parentFor(this), tr("Warning"),
        tr("Incorrect corner point selection. Press 'Retry' to try again or 'Cancel' to continue anyway.") +
            reason,
        QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    if (answer == QMessageBox::Retry) {
        // Retry puts the table back to ready and advances from there, so the positions are asked
        // for again.
        controller->setReady();
        controller->advance();
        return;
    }
    // The failed check took the table back to its start position; reading on with the recorded
    // corners needs it back in its reading state, or the rows it reads would be dropped.
    controller->setState(TablixDeviceController::ScanningRows, false);
    startReadingRows(controller);
    setPatchSelection(false);
}

void TablixMeasurementView::confirmCornerPatches(TablixDeviceController* controller)
{
    const int answer = NativeMessageBox::showNativeInformation(
        NativeMessageBox::parentFor(this), tr("Tablix info"),
        tr("The corner patches have been located.") + tr("If the corner patch locations are correct, "
                                                         "click 'OK' to read all patches, or 'Cancel' to "
                                                         "start over."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer == QMessageBox::Ok) {
        startReadingRows(controller);
        setPatchSelection(false);
        return;
    }
    // Any answer but OK rejects the corners, so no row is read with them.
    restartPositioning(controller);
}

// The user rejected the recorded corners: the table stops its steps and the corners are asked for
// again from the start.
void TablixMeasurementView::restartPositioning(TablixDeviceController* controller)
{
    // Has to come before resetMeasurement, which ends with advance(): the table must already count
    // as cancelled when it is moved on.
    controller->setCanceled();
    resetMeasurement(controller);
    m_tablixScene->hideHelpers();
}

void TablixMeasurementView::startReadingRows(TablixDeviceController* controller)
{
    m_tablixScene->hideHelpers();
    // The first row must be selected before the message is built, as showMeasuringRow reads the
    // scene's current row.
    m_scene->selectFirst();
    showMeasuringRow();
    controller->measure();
    // Cancel becomes available only now, since its request is acted on when a row arrives, and
    // none does before measure().
    ui.cancelButton->setEnabled(true);
}

void TablixMeasurementView::showMeasuringRow()
{
    int row = m_scene->currentRow();
    // Rows are numbered through the whole chart. With 20 rows per page, current row 3 on page 2 is
    // shown as 3 + 20 * (2 - 1) = 23; on page 1 it stays 3.
    if (m_currentPage > 1)
        row += m_model->numberPatchRows() * (m_currentPage - 1);
    ui._messageLabel->setText(tr("Measuring row %1 on page %2").arg(row).arg(m_currentPage));
}

// Locks the page buttons during a run because readings are stored under m_currentPage: turning the
// page halfway would file the remaining rows under the wrong one. Resolution and readings per
// patch are locked too, as the table already has them.
void TablixMeasurementView::setMeasuring(bool busy)
{
    for (QWidget* widget :
         {static_cast<QWidget*>(ui._pageForwardButton), static_cast<QWidget*>(ui._pageBackButton),
          static_cast<QWidget*>(ui.lowResolutionTestChartCheckBox),
          static_cast<QWidget*>(ui.numberOfMeasurementPerPatch)})
        widget->setEnabled(!busy);
    ui.measureButton->setEnabled(!busy);
    // Off in both cases: a starting run enables it in startReadingRows, and an idle table has
    // nothing to cancel.
    ui.cancelButton->setEnabled(false);
    setMeasurementInProgress(busy);
}

void TablixMeasurementView::deviceControllerDidReceiveMeasurement(
    DeviceController* controller, const std::vector<Measurement>& measurements)
{
    TablixDeviceController* table = tablix(controller);
    if (!table || !m_model)
        return;
    resetToKcGA();
    switch (processMeasurementsReceived(measurements)) {
    case kFarFromTargets:
        // The row has already been stored. OK keeps it and goes on; Cancel sets m_stop, and the
        // code below then clears the whole page.
        if (confirmColorDifference())
            advanceToNextRow();
        else
            m_stop = true;
        break;
    case kFailed:
        // The timer lets this handler return first, so the table is cancelled and the page cleared
        // before the modal dialog blocks.
        QTimer::singleShot(50, this, &TablixMeasurementView::onShowErrorDialog);
        m_stop = true;
        break;
    default:
        m_model->setMeasurementDeviceSerialNumber(serialNumberOf(controller));
        m_model->setSelectedMeasurementCondition(KcCT::eIlluminationMode(controller->illuminationMode()));
        advanceToNextRow();
        break;
    }
    // m_stop may come from this row or from a Cancel pressed while it was being read. Either way
    // the row has been processed before the run is stopped.
    if (!m_stop) {
        showMeasuringRow();
        return;
    }
    table->requestCancel();
    clearCurrentPage();
    m_model->setSelectedMeasurementCondition(KcCT::eIlluminationMode(controller->illuminationMode()));
    onUpdateView();
    m_stop = false;
}

// A stopped run leaves the page it was reading unmeasured; the other pages keep their readings.
void TablixMeasurementView::clearCurrentPage()
{
    // Pages count from 1 but rows from 0, here as in storeReading.
    for (int row = 0; row < m_model->rowsOnPage(m_currentPage); ++row)
        m_model->clearRowMeasurements(m_currentPage, row);
}

// Stores one delivery of readings and judges it as a whole. On a failure it returns at once, with
// the patches before it already stored; the caller then sets m_stop, which clears them with the
// rest of the page.
int TablixMeasurementView::processMeasurementsReceived(const std::vector<Measurement>& measurements)
{
    double sum = 0;
    try {
        for (const Measurement& measurement : measurements) {
            const MeasurementRep spectral = measurement.representationForColorspace("Spectral");
            const int row = attributeNumber(spectral, "Row");
            const int column = attributeNumber(spectral, "Column");
            const int index = m_model->patchIndexAt(m_currentPage, row, column);
            // No patch of the chart lies at this row and column, so the reading is passed over
            // without an error.
            if (index < 0)
                continue;
            KcCT::MeasuredColor color;
            if (!color.setMeasuredColorValues(measurement)) {
                measurementLog()->error(
                    TINTORRA_LOG_LOCATION,
                    QStringLiteral("TablixMeasurementView::processMeasurementsReceived. Error converting KcD "
                                   "Measurements"));
                return kFailed;
            }
            if (m_model->storeReading(m_currentPage, row, column, color) != ReadingResult::Stored) {
                measurementLog()->error(
                    TINTORRA_LOG_LOCATION,
                    QStringLiteral("TablixMeasurementView::processMeasurementsReceived. Error "
                                   "Adding MeasureColor into patch"));
                return kFailed;
            }
            // Plain chart measuring does not compare with targets. The sum stays 0, so the result
            // is kStored however the colours look.
            if (inWorkflow(eWorkflowType::MeasureChart))
                continue;
            // Has to follow storeReading, because the difference is worked out from the reading
            // now held by the patch.
            const double difference = targetToMeasurementDeltaE(m_model->patchesInMeasuringOrder()[index]);
            // A negative difference is the error mark of targetToMeasurementDeltaE, never a
            // distance, and must not get into the sum.
            if (difference < 0) {
                measurementLog()->error(
                    TINTORRA_LOG_LOCATION,
                    QStringLiteral("TablixMeasurementView::processMeasurementsReceived. Error "
                                   "calling getTarget2MeasurementDeltaE()"));
                return kFailed;
            }
            sum += difference;
        }
    } catch (const DeviceException&) {
        measurementLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral(
                "TablixMeasurementView::processMeasurementsReceived. Error converting KcD Measurements"));
        return kFailed;
    }
    // An empty delivery counts as stored, which also keeps the division below from dividing by
    // zero.
    if (measurements.empty())
        return kStored;
    const KcCT::PatchList_t& patches = m_model->patchesInMeasuringOrder();
    KcCT::ColorValue* target = nullptr;
    // The first patch of the chart stands for all: its number of target channels picks the
    // threshold.
    const int channels =
        !patches.isEmpty() && patches.first().firstTargetColor(target) ? target->coordinates().size() : 0;
    // Ten readings with a sum of 450 have a mean of 45. That is over 40, so a four-channel chart
    // gives kFarFromTargets, while a three-channel one with its limit of 50 gives kStored. A mean
    // exactly on the limit still passes.
    return sum / double(measurements.size()) > colorDifferenceThreshold(channels) ? kFarFromTargets : kStored;
}

// Distance between the Lab value estimated from the patch's target and the one measured, or -1
// when either cannot be had. Targets need at least three channels.
double TablixMeasurementView::targetToMeasurementDeltaE(const KcCT::Patch& patch) const
{
    KcCT::ColorValue* target = nullptr;
    if (!patch.firstTargetColor(target) || target->coordinates().size() < 3) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("TablixMeasurementView::getTarget2MeasurementDeltaE(): Couldn't get target "
                           "color."));
        return -1;
    }
    // Targets with more than four channels are not estimated. They add 0 to the sum, so they
    // cannot cause the colour warning.
    if (target->coordinates().size() > 4)
        return 0;
    KcCT::LabColorValue estimated;
    if (!QuarzelSDKWrapper::instance()->convertTargetColorToEstimatedLab(target->coordinates(), estimated)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("TablixMeasurementView::convertTargetColorToEstimatedLab(): Couldn't get "
                           "estimated Lab"));
        return -1;
    }
    KcCT::MeasuredColorValue* measured = nullptr;
    KcCT::LabColorValue lab;
    if (!patch.measuredColor(0u, measured) || !measured->labValue(lab)) {
        mainLog()->error(
            TINTORRA_LOG_LOCATION,
            QStringLiteral("TablixMeasurementView::getTarget2MeasurementDeltaE(): Couldn't get Lab "
                           "values."));
        return -1;
    }
    return estimated.deltaE(1, lab);
}

bool TablixMeasurementView::confirmColorDifference()
{
    // The user is asked once. Later rows that are off as well go on without a question until
    // resetMeasurement clears the flag.
    if (m_colorWarningShown)
        return true;
    m_colorWarningShown = true;
    const int answer = NativeMessageBox::showNativeInformation(
        NativeMessageBox::parentFor(this), Customization::instance()->applicationName(),
        tr("The test chart colors differ significantly from the measurements.") +
            tr("Please make sure that you are measuring the correct test chart page and press 'OK' to "
               "continue"),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    return answer == QMessageBox::Ok;
}

void TablixMeasurementView::pageMeasurementFinished(TablixDeviceController* controller)
{
    if (m_currentPage < pageCount()) {
        // The text is set before the page is turned, as it names the next page from the current
        // number: on page 1 of 3 it asks for page 2.
        ui._messageLabel->setText(
            tr("Please place page %1 on the Tablix table and press \"Measure\" to continue...")
                .arg(m_currentPage + 1));
        on__pageForwardButton_clicked();
    } else {
        // Reached only on the last page, when the pages before it have had their turn.
        m_model->finalizeMeasurement();
        const int condition = controller->illuminationMode();
        m_model->chart()->setSelectedMeasurementCondition(condition);
        // A condition of -1 counts as verified and is not cast to an illumination mode; any other
        // one is checked.
        const bool verified = condition == -1 || verifyMeasurements(KcCT::eIlluminationMode(condition));
        m_status->deviceConnected(controller);
        m_scene->clearSelection();
        ui._messageLabel->setText(
            verified ? tr("Measurement completed successfully. Double Click to view Patch Data.")
                     : tr("Measurement completed with errors. Please verify all measurements "
                          "and re-measure if necessary"));
        emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    }
    // Unlocks the controls after each page, so that Measure can be pressed for the next sheet.
    setMeasuring(false);
}

void TablixMeasurementView::resetMeasurement(TablixDeviceController* controller)
{
    ui._messageLabel->setText(
        tr("Press \"Measure\" to begin measuring. The Tablix will calibrate automatically."));
    setMeasuring(false);
    m_status->deviceConnected(controller);
    m_colorWarningShown = false;
    // Last, so that the page is idle and the warning flag cleared before the table moves on and
    // reports its next state.
    controller->advance();
}

void TablixMeasurementView::deviceControllerDidBeginCalibration(DeviceController* controller)
{
    m_status->calibrationStarted(controller);
    ui.deviceInfoWidget->setEnabled(false);
}

void TablixMeasurementView::deviceControllerDidFinishCalibration(DeviceController* controller, bool,
                                                                 int errorCode)
{
    m_status->calibrationFinished(controller, errorCode);
    // Carries on the run that stopped at CalibrationRequired. After a failed calibration the table
    // is not advanced, but the device panel is enabled again in both cases.
    if (errorCode == 0)
        controller->advance();
    ui.deviceInfoWidget->setEnabled(true);
}

void TablixMeasurementView::deviceControllerDidChangeMode(DeviceController* controller, const std::string&)
{
    m_status->deviceModeChanged(controller);
}

void TablixMeasurementView::deviceControllerDidChangeCalibrationStatus(DeviceController*, int) {}

void TablixMeasurementView::deviceControllerDidFail(DeviceController* controller, int errorCode)
{
    // The status control shows the error only if it came while calibration was due; other failures
    // appear in the message and the dialog alone.
    if (controller->state() == TablixDeviceController::CalibrationRequired)
        m_status->deviceError(controller, errorCode);
    QString text = decodeError(errorCode);
    // A code without a text of its own falls back to the text of code 14, so the dialog is not
    // left empty by an unknown code.
    if (text.isEmpty())
        text = decodeError(14);
    ui._messageLabel->setText(text);
    // The label must be set by now, because the dialog reads it when the timer fires. The controls
    // are unlocked before that, once this handler has gone on to its last line.
    QTimer::singleShot(30, this, &TablixMeasurementView::onShowErrorDialog);
    setMeasuring(false);
}

void TablixMeasurementView::deviceControllerDidChangeAttributes(
    DeviceController* controller, const std::map<std::string, std::string>& changed)
{
    // Of the changed attributes only the illumination mode matters to the status display; the
    // others are ignored.
    if (changed.count(names::kKcDeviceAttributeIlluminationMode) != 0)
        m_status->deviceConnected(controller);
}

void TablixMeasurementView::deviceControllerDidUpdate(DeviceController*) {}
