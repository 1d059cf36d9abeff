/*
 * Runs the measuring of a patch chart with an Oculan instrument, row by row or patch by patch.
 * State callbacks bring the instrument to the mode the model wants and select the place to read,
 * while failures and dropped readings free the page and ask for the strip again.
 * processMeasurements takes a batch of readings and picks the row or the spot path by the
 * controller's mode; a row is checked for its count, converted, compared with the chart's order
 * and only then stored. advanceAfterReading is the step after a stored reading: it goes to the
 * next row or page or closes the chart. The place of a reading comes from m_currentPage and the
 * scene's current row and column, which count from one, while the model's rows and columns count
 * from zero.
 */
#include "printer/measurepages/oculan/OculanBaseMeasurementView.h"

#include "colour/Patch.h"
#include "colour/RgbColorValue.h"
#include "deviceobjects/DeviceException.h"
#include "devices/DeviceNames.h"
#include "devices/DeviceStatusControlBase.h"
#include "devices/OculanGen2DeviceController.h"
#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "printer/measurement/MeasurementModel.h"
#include "printer/measurepages/PatchGridScene.h"
#include "printer/measurepages/oculan/OculanCalibration.h"
#include "printer/measurepages/oculan/OculanInstructions.h"
#include "printer/workflow/MeasureReferenceChartWorkflow.h"
#include "records/charts/ChartNameTables.h"
#include "records/charts/TestChartInfo.h"
#include "services/Customization.h"
#include "services/Utilities.h"
#include "widgets/NativeMessageBox.h"
#include "workflow/WorkflowModel.h"

#include <QApplication>
#include <QTimer>

using namespace CorvaneDevice;
using KcCT::MeasuredColor;
using KcCT::MeasuredColorValue;

namespace {

// Compared with calibrationStatus(). It shares the value 1 with kSingleScan below, but the two
// belong to different scales: the other constants are scanning modes kept in the model.
constexpr int kCalibrated = 1;
constexpr int kSpot = 3;
constexpr int kSingleScan = 1;
constexpr int kDualScan = 2;
constexpr int kDualSpot = 4;

Logger* measurementLog()
{
    return loggerForFile(Customization::measurementLogFileName());
}

// Writes out only on success, so a caller has to test the result before using the colour.
// targetToScreen keeps the same rule for the chart's targets.
bool toScreen(const MeasuredColorValue& value, QColor& out)
{
    KcCT::RgbColorValue rgb;
    if (!value.convertTo(rgb))
        return false;
    out = rgb.toQColor();
    return true;
}

bool targetToScreen(KcCT::ColorValue& target, QColor& out)
{
    KcCT::RgbColorValue rgb;
    if (!target.convertToSrgb(rgb))
        return false;
    out = rgb.toQColor();
    return true;
}

} // namespace

// The panels are created here because the base class needs them as arguments and the typed members
// need the same pointers; the delegated constructor serves both from one pair of objects.
OculanBaseMeasurementView::OculanBaseMeasurementView(MeasurementModel* model, DeviceStatusControlBase* status)
    : OculanBaseMeasurementView(model, status, new OculanCalibration, new OculanInstructions)
{
}

OculanBaseMeasurementView::OculanBaseMeasurementView(MeasurementModel* model, DeviceStatusControlBase* status,
                                                     OculanCalibration* calibration,
                                                     OculanInstructions* instructions)
    : MeasurementViewBase(model, status, new PatchGridScene, instructions, calibration),
      m_calibration(calibration), m_instructions(instructions)
{
    setupModeButtons();
    connect(m_scene, &PatchGridScene::sgColorSelected, this,
            &OculanBaseMeasurementView::onColorPatchSelected);
    // The form connects its slots by name while the page base is built, before these exist.
    connect(ui.spotMode, &QAbstractButton::clicked, this, [this] { on_spotMode_clicked(); });
    connect(ui.singleScan, &QAbstractButton::clicked, this, [this] { on_singleScan_clicked(); });
    connect(ui.dualScan, &QAbstractButton::clicked, this, [this] { on_dualScan_clicked(); });
    connect(ui.lowResolutionTestChartCheckBox, &QAbstractButton::toggled, this,
            [this](bool on) { on_lowResolutionTestChartCheckBox_toggled(on); });
    ui._messageLabel->clear();
}

OculanBaseMeasurementView::~OculanBaseMeasurementView()
{
    // Focus changes while the page's widgets are torn down must not reach this part of the page.
    disconnect(qApp, &QApplication::focusChanged, this, &OculanBaseMeasurementView::onFocusChanged);
    // A listener entry left in a controller that outlives the page would point to a destroyed
    // object.
    if (OculanDeviceController* controller = oculan())
        controller->removeListener(this);
}

// Looks the controller up anew on each call, so the page stores no pointer that could go stale
// between two callbacks.
OculanDeviceController* OculanBaseMeasurementView::oculan()
{
    return oculan(DeviceController::controllerForName(names::kKcDeviceIdentifierOculan));
}

// The cast gives null for a null pointer and for a controller of another type, so callers test the
// result before they use it.
OculanDeviceController* OculanBaseMeasurementView::oculan(DeviceController* controller)
{
    return dynamic_cast<OculanDeviceController*>(controller);
}

// The class alone is not taken as proof of the generation: setIndicatorLed and
// showCalibrationPrompt also ask isSecondGeneration().
OculanGen2DeviceController* OculanBaseMeasurementView::secondGeneration()
{
    return dynamic_cast<OculanGen2DeviceController*>(oculan());
}

// Both the single and the dual form count as spot. A mode that is neither spot nor scan makes
// processMeasurements refuse the reading.
bool OculanBaseMeasurementView::isSpotMode(const std::string& mode)
{
    return mode == names::kKcDeviceModeSpotReflectance || mode == names::kKcDeviceModeSpotReflectanceDual;
}

bool OculanBaseMeasurementView::isScanMode(const std::string& mode)
{
    return mode == names::kKcDeviceModeScanningReflectance ||
           mode == names::kKcDeviceModeScanningReflectanceDual;
}

bool OculanBaseMeasurementView::inWorkflow(eWorkflowType type) const
{
    return WorkflowModel::workflowType() == type;
}

// The switch for all handling of the start patch: when it is false, withoutStartPatch returns the
// readings unchanged and firstReadColumn returns 0.
bool OculanBaseMeasurementView::readsStartPatch() const
{
    if (!inWorkflow(eWorkflowType::MeasureReferenceChart))
        return false;
    const MeasureReferenceChartWorkflow* workflow = MeasureReferenceChartWorkflow::current();
    return workflow && workflow->isQuorletImport();
}

// Works on a copy and drops exactly one reading. In a forward scan the start patch comes first and
// goes from the front, in a backward scan it comes last and goes from the end: five readings a b c
// d e become b c d e or a b c d.
std::vector<Measurement>
OculanBaseMeasurementView::withoutStartPatch(const std::vector<Measurement>& measurements,
                                             bool readBackwards) const
{
    std::vector<Measurement> kept = measurements;
    if (!readsStartPatch() || kept.empty())
        return kept;
    kept.erase(readBackwards ? kept.end() - 1 : kept.begin());
    return kept;
}

// Only a short last row whose first cell is empty starts further in: a layout of that XML read by
// rows leaves the empty cells at the row's end, where the readings reach no further anyway.
int OculanBaseMeasurementView::firstReadColumn() const
{
    if (!m_model || !readsStartPatch())
        return 0;
    const QList<int>& rows = m_model->chart()->rowsPerPage();
    // The current page has to be the last one both by the chart's list of rows per page and by
    // pageCount(); on earlier pages the readings start in column 0.
    if (rows.isEmpty() || rows.size() != m_currentPage || m_currentPage != pageCount())
        return 0;
    int chartRows = 0;
    for (int count : rows)
        chartRows += count;
    // The selected row must also be the last of the whole chart and have an empty first cell. A
    // negative index from patchIndexAt stands for a cell without a patch.
    if (currentChartRow() != chartRows ||
        m_model->patchIndexAt(m_currentPage, m_scene->currentRow() - 1, 0) >= 0)
        return 0;
    // The cells of the full grid less the patches gives the empty cells at the start of the row: 3
    // rows of 10 columns with 27 patches give 3, so the first reading belongs to column index 3.
    return chartRows * m_model->numberPatchColumns() - m_model->patchCount();
}

void OculanBaseMeasurementView::registerDeviceListener()
{
    if (OculanDeviceController* controller = oculan())
        controller->addListener(this);
}

void OculanBaseMeasurementView::unregisterDeviceListener()
{
    if (OculanDeviceController* controller = oculan())
        controller->removeListener(this);
}

void OculanBaseMeasurementView::showEvent(QShowEvent* event)
{
    MeasurementViewBase::showEvent(event);
    // Repeated at each show because the visible buttons depend on the workflow type, which may
    // have changed since the page was built.
    setupModeButtons();
    // The easy workflow hides the spot button, so a spot mode left in the model would have no
    // visible button; the page falls back to a single scan.
    if (inWorkflow(eWorkflowType::PrinterProfileEasy) && m_model && m_model->scanningMode() == kSpot)
        m_model->setScanningMode(kSingleScan);
    // The flag keeps a repeated show event from connecting twice, which would run onFocusChanged
    // twice for one change of focus. hideEvent takes the connection down again.
    if (!m_focusConnected) {
        connect(qApp, &QApplication::focusChanged, this, &OculanBaseMeasurementView::onFocusChanged);
        m_focusConnected = true;
    }
    OculanDeviceController* controller = oculan();
    ui.calibrateButton->setEnabled(controller && controller->state() != OculanDeviceController::Offline);
    if (controller && controller->state() != OculanDeviceController::Offline)
        updateModeLabels(controller);
    else
        m_statusWidget->showNoDevice();
    explainMissingInstrument();
}

// A page left while the instrument calibrates no longer hears the calibration end: its wait cursor
// goes with it.
void OculanBaseMeasurementView::hideEvent(QHideEvent* event)
{
    MeasurementViewBase::hideEvent(event);
    // Lets a hardware fault open its message box again once the page is back on screen.
    m_hardwareErrorReported = false;
    // Override cursors are stacked in Qt, so the page takes one off only if the flag says that a
    // calibration has put one on.
    if (m_calibrating)
        QApplication::restoreOverrideCursor();
    m_calibrating = false;
    if (m_focusConnected) {
        disconnect(qApp, &QApplication::focusChanged, this, &OculanBaseMeasurementView::onFocusChanged);
        m_focusConnected = false;
    }
}

// The instrument is read with its own button, so the page's measure and cancel buttons go.
void OculanBaseMeasurementView::setupModeButtons()
{
    ui.measureBtn->hide();
    ui.measureButton->hide();
    ui.cancelButton->hide();
    // A workflow that does not offer a mode hides its button: no spot mode in the easy workflow,
    // no single scan in the OBC workflow.
    ui.spotMode->setVisible(!inWorkflow(eWorkflowType::PrinterProfileEasy));
    ui.dualSpotMode->hide();
    ui.singleScan->setVisible(!inWorkflow(eWorkflowType::PrinterProfileOBC));
    for (QWidget* widget :
         {static_cast<QWidget*>(ui.lblBarcode), static_cast<QWidget*>(ui.barcodeCheckBox),
          static_cast<QWidget*>(ui.numberOfMeasurementPerPatch), static_cast<QWidget*>(ui.averagingButton),
          static_cast<QWidget*>(ui._averageMeasurementLineFrame), static_cast<QWidget*>(ui.lblMpp)})
        widget->hide();
    m_scene->setClickSelection(true);
}

void OculanBaseMeasurementView::onColorPatchSelected(int rowIndex, int columnIndex)
{
    // The message names a row or a patch, which makes no sense once the selection is gone.
    if (!m_scene->hasSelection())
        return;
    // The row shown counts through the whole chart: with 20 rows a page, row 3 of page 2 reads as
    // row 23. Both indices count from one, hence the minus one for columnLabel, which counts from
    // zero.
    int row = rowIndex;
    if (m_currentPage > 1 && m_model)
        row += m_model->numberPatchRows() * (m_currentPage - 1);
    if (selectedMeasurementMode() == kSpot)
        ui._messageLabel->setText(tr("Measuring row %1 column %2 on page %3")
                                      .arg(row)
                                      .arg(columnLabel(columnIndex - 1))
                                      .arg(m_currentPage));
    else
        ui._messageLabel->setText(tr("Measuring row %1 on page %2").arg(row).arg(m_currentPage));
}

void OculanBaseMeasurementView::on_calibrateButton_clicked()
{
    onCalibrateDevice();
}

void OculanBaseMeasurementView::onCalibrateDevice()
{
    OculanDeviceController* controller = oculan();
    if (!controller)
        return;
    // The status panel is told first, so that a callback arriving from within calibrate() finds it
    // already set and is not overwritten afterwards.
    m_statusWidget->calibrationStarted(controller);
    controller->calibrate();
}

// While another program is active the page does not follow the instrument.
void OculanBaseMeasurementView::onFocusChanged(QWidget* oldWidget, QWidget* newWidget)
{
    OculanDeviceController* controller = oculan();
    // A null old widget stands for focus coming into the program, a null new widget for focus
    // leaving it. A move between two of the program's own widgets matches neither branch.
    if (!oldWidget && newWidget) {
        registerDeviceListener();
        if (controller)
            controller->resetState();
        // A calibration that ended while the page was not listening sent its finish callback past
        // it. If the instrument now counts as calibrated, the wait cursor is taken off here
        // instead.
        if (m_calibrating && controller && controller->calibrationStatus() == kCalibrated) {
            QApplication::restoreOverrideCursor();
            m_calibrating = false;
        }
    } else if (oldWidget && !newWidget) {
        unregisterDeviceListener();
    }
}

void OculanBaseMeasurementView::on_lowResolutionTestChartCheckBox_toggled(bool on)
{
    OculanDeviceController* controller = oculan();
    if (!controller)
        return;
    // The model keeps the choice even if the instrument has no low resolution; the instrument is
    // told only if it has. Without a controller neither is changed.
    if (m_model)
        m_model->setLowResolutionChart(on);
    if (controller->hasLowResolution())
        controller->setLowResolutionScan(on);
}

void OculanBaseMeasurementView::on_spotMode_clicked()
{
    handleDeviceMeasurementMode(kSpot);
}

void OculanBaseMeasurementView::on_dualScan_clicked()
{
    handleDeviceMeasurementMode(kDualScan);
}

void OculanBaseMeasurementView::on_singleScan_clicked()
{
    handleDeviceMeasurementMode(kSingleScan);
}

void OculanBaseMeasurementView::deviceBecameOffline()
{
    setMeasurementInProgress(false);
    showConnectionPage();
    m_statusWidget->showNoDevice();
    m_online = false;
    m_deviceReady = false;
    m_hardwareErrorReported = false;
    m_scene->clearSelection();
    // Has to come before explainMissingInstrument(), which writes its text to the same label.
    ui._messageLabel->clear();
    explainMissingInstrument();
    ui.calibrateButton->setEnabled(false);
    QApplication::restoreOverrideCursor();
}

void OculanBaseMeasurementView::explainMissingInstrument()
{
    // A missing controller and an offline one are treated alike. With an instrument online the
    // label is left to the measuring messages.
    OculanDeviceController* controller = oculan();
    if (!m_model || (controller && controller->state() != OculanDeviceController::Offline))
        return;
    // A chart made for no instrument is measured with the second generation.
    const int chosen = m_model->measurementDevice() < 0 ? 1 : m_model->measurementDevice();
    ui._messageLabel->setText(
        tr("The chart's device setup chose %1. To measure with another instrument, choose it under "
           "Device setup on the Test Chart step and print the chart again.")
            .arg(ChartNameTables::measurementDeviceNames().value(chosen)));
}

void OculanBaseMeasurementView::deviceBecameOnline(DeviceController* controller)
{
    m_online = true;
    m_deviceReady = true;
    ui.calibrateButton->setEnabled(true);
    // The pictures are redrawn without running the event loop inside the device callback.
    m_calibration->updateImage();
    m_instructions->updateImage();
    if (!oculan(controller))
        return;
    updateModeLabels(controller);
    if (inWorkflow(eWorkflowType::PrinterProfileEasy) && m_model && m_model->scanningMode() == kSpot)
        m_model->setScanningMode(kSingleScan);
    ui.deviceInfoWidget->setEnabled(true);
    ui.calibrateButton->setEnabled(true);
}

// Only shows the mode. setChecked() does not emit clicked, so the handlers connected in the
// constructor do not run and no mode request is sent. A value without a case of its own checks the
// single scan.
void OculanBaseMeasurementView::checkModeButton(int mode)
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

void OculanBaseMeasurementView::handleDeviceMeasurementMode(int mode)
{
    // The model is set first because applyDesiredMode() asks desiredMode(), which reads the mode
    // back from the model.
    if (m_model)
        m_model->setScanningMode(mode);
    checkModeButton(mode);
    applyDesiredMode();
}

// Of the model's modes, kSpot alone leads to spot reflectance. Any other value, the dual scan
// included, and a missing model give the plain scanning mode.
std::string OculanBaseMeasurementView::desiredMode() const
{
    return m_model && m_model->scanningMode() == kSpot ? names::kKcDeviceModeSpotReflectance
                                                       : names::kKcDeviceModeScanningReflectance;
}

void OculanBaseMeasurementView::applyDesiredMode()
{
    OculanDeviceController* controller = oculan();
    if (!controller)
        return;
    // If the instrument is already in the wanted mode there is nothing to request, so the
    // controller is told to advance instead.
    if (controller->mode() != desiredMode())
        controller->requestMode(desiredMode());
    else
        controller->advance();
}

// Turns the row selected on the page into the row of the whole chart, counted from one: with 20
// rows a page, row 4 on page 3 gives 4 + 20 * 2 = 44. Messages name the row this way, and
// firstReadColumn uses it to recognise the last row.
int OculanBaseMeasurementView::currentChartRow() const
{
    int row = m_scene->currentRow();
    if (m_currentPage > 1 && m_model)
        row += m_model->numberPatchRows() * (m_currentPage - 1);
    return row;
}

// The index counts from zero. 0 to 25 give A to Z; from 26 on a number that starts at 2 stands
// before the letter, so 26 gives 2A and 53 gives 3B.
QString OculanBaseMeasurementView::columnLabel(int index)
{
    const QChar letter(QLatin1Char('A').unicode() + index % 26);
    if (index < 26)
        return QString(letter);
    return QStringLiteral("%1%2").arg(index / 26 + 1).arg(letter);
}

void OculanBaseMeasurementView::selectFirstPatchIfCalibrated(DeviceController* controller)
{
    OculanDeviceController* spectro = oculan(controller);
    // An existing selection is kept, so the place already chosen on the chart is not lost.
    if (spectro && spectro->calibrationStatus() == kCalibrated && !m_scene->hasSelection())
        m_scene->selectFirst();
}

// More than a test: when the OBC workflow meets an instrument that is not second generation or
// lacks a UV LED, it shows the error and disables the controls before it returns false. A
// controller of another type is turned down without a message. Other workflows accept any Oculan
// controller.
bool OculanBaseMeasurementView::acceptsController(DeviceController* controller)
{
    OculanDeviceController* spectro = oculan(controller);
    if (!spectro)
        return false;
    if (!inWorkflow(eWorkflowType::PrinterProfileOBC) ||
        (spectro->isSecondGeneration() && spectro->hasUVLed()))
        return true;
    ui.deviceInfoWidget->setEnabled(false);
    m_statusWidget->showDeviceError(9999);
    m_statusWidget->showStatusText(tr("Device not supported for OBC scanning"));
    ui.calibrateButton->setEnabled(false);
    return false;
}

// Does nothing on an instrument that is not second generation, so callers need not ask first. The
// callers pass 1 for an accepted reading, 2 for a refused one and 3 when the colours of a row do
// not fit the chart.
void OculanBaseMeasurementView::setIndicatorLed(int state)
{
    if (OculanGen2DeviceController* controller = secondGeneration();
        controller && controller->isSecondGeneration())
        controller->setIndicatorLed(state);
}

// Judges the whole chart by its first patch, and the target itself is not used.
// getReferenceAndMeasuredQColors therefore still tests the target of each patch it looks up.
bool OculanBaseMeasurementView::hasTargetColors()
{
    if (!m_model)
        return false;
    const KcCT::PatchList_t& patches = m_model->patchesInMeasuringOrder();
    KcCT::ColorValue* target = nullptr;
    return !patches.isEmpty() && patches.first().firstTargetColor(target);
}

// The acknowledgement waits on the event loop, so that the device callback never blocks.
void OculanBaseMeasurementView::beepAfterDelay(int milliseconds)
{
    // The page is the timer's context object, so the beep is dropped if the page is destroyed
    // before the time is up.
    QTimer::singleShot(milliseconds, this, [] { Utilities::beep(1); });
}

QString OculanBaseMeasurementView::decodeError(int responseCode)
{
    // The messages name the row as counted through the chart, not within the page. Codes without a
    // case here go to the base class.
    const int row = currentChartRow();
    switch (responseCode) {
    case 20:
        return tr("Error: The scan was started before the lamp was ready. Press the scan button and wait 2 "
                  "seconds before reading the row. Please scan row %1 again")
            .arg(row);
    case 25:
        return tr("Error reading strip. Make sure the printed target matches the number of columns expected "
                  "to be measured. Please rescan row %1 again.")
            .arg(row);
    case 27:
        return tr("Error: An internal error has occurred. Please rescan row %1 again.").arg(row);
    case 63:
    case 64:
    case 67:
        return tr("Error: Incomplete measurement. Do not release the scan button until the entire row is "
                  "read. Please scan row %1 again.")
            .arg(row);
    case 66:
        return tr("Error: Incomplete measurement. Please rescan row %1 at a slower speed.").arg(row);
    default:
        return MeasurementViewBase::decodeError(responseCode);
    }
}

// The result tells the caller who deals with the code. False means it is not one of the faults
// listed here and the ordinary handling goes on; true means the message is shown and the controls
// are disabled.
bool OculanBaseMeasurementView::handleHardwareError(int code, DeviceController*)
{
    QString text;
    switch (code) {
    case 28:
        text = tr("The internal diagnostic of your Oculan 2 has discovered a problem with the instrument. "
                  "Please launch NqDiagnostics to obtain more information");
        break;
    case 62:
        text = tr("The internal diagnostic of your Oculan 2 has discovered a problem with the power supply "
                  "of your USB port. if you run the instrument on a self-powered USB hub check the hub`s "
                  "power supply. If you run the instrument on a bus powered USB hub reduce the number of "
                  "devices on the hub or switch to a self-powered USB hub.");
        break;
    case 65:
        text = tr("The internal diagnostic of your Oculan 2 has discovered a problem with the spectral "
                  "sensor. Please launch NqDiagnostics to obtain more information");
        break;
    default:
        return false;
    }
    m_statusWidget->showDeviceError(code);
    m_statusWidget->showStatusText(tr("Hardware error"));
    // The status panel is updated on each report, but the message box opens once and then stays
    // away until the page is hidden or the instrument goes offline.
    if (!m_hardwareErrorReported) {
        NativeMessageBox::showNativeCritical(NativeMessageBox::parentFor(this), tr("Hardware Error"), text,
                                             QMessageBox::Ok);
        m_hardwareErrorReported = true;
    }
    for (QWidget* widget :
         {static_cast<QWidget*>(ui._pageForwardButton), static_cast<QWidget*>(ui._pageBackButton),
          static_cast<QWidget*>(ui.deviceInfoWidget),
          static_cast<QWidget*>(ui.lowResolutionTestChartCheckBox),
          static_cast<QWidget*>(ui.calibrateButton)})
        widget->setEnabled(false);
    return true;
}

// Row and column count from zero, as the model does. The log keeps them so, while the message adds
// one to the row and turns the column into its letter.
void OculanBaseMeasurementView::refuseMissingPatch(int page, int row, int column)
{
    measurementLog()->error(TINTORRA_LOG_LOCATION,
                            QStringLiteral("No patch at page %1, row %2, column %3 for a reading.")
                                .arg(page)
                                .arg(row)
                                .arg(column));
    ui._messageLabel->setText(
        tr("Invalid measurement: The chart has no patch at row %1 column %2. Please check "
           "the test chart and measure again.")
            .arg(row + 1)
            .arg(columnLabel(column)));
}

// A reading whose place no patch has is refused, so that the page never moves on as if it were stored.
bool OculanBaseMeasurementView::updatePatchWithMeasurement(const MeasuredColor& color, int page, int row,
                                                           int column)
{
    // NoPatchAtLocation is the one result treated as a failure; any other counts as stored.
    if (m_model->storeReading(page, row, column, color) == ReadingResult::NoPatchAtLocation) {
        refuseMissingPatch(page, row, column);
        return false;
    }
    return true;
}

bool OculanBaseMeasurementView::processMeasurements(DeviceController* controller,
                                                    const std::vector<Measurement>& measurements)
{
    // The path is chosen by the mode the instrument is in, not by the mode the model asks for,
    // because the readings were taken in the former.
    const std::string mode = controller->mode();
    // Comes before the mode is looked at, so that a refused reading frees the page just as a
    // stored one does.
    setMeasurementInProgress(false);
    if (isScanMode(mode))
        return processMeasurementsReceivedPerRow(measurements);
    if (isSpotMode(mode))
        return processMeasurementReceivedPerSpot(measurements);
    refuseInvalidRow();
    return false;
}

bool OculanBaseMeasurementView::processMeasurementReceivedPerSpot(
    const std::vector<Measurement>& measurements)
{
    setMeasurementInProgress(false);
    // The scene counts from one, the model's cells from zero.
    const int row = m_scene->currentRow() - 1;
    const int column = m_scene->currentColumn() - 1;
    int absoluteRow = row;
    if (m_currentPage > 1)
        absoluteRow += m_model->numberPatchRows() * (m_currentPage - 1);
    // Besides enforcing one reading for one patch, this guards front() below, which must not be
    // called on an empty vector.
    if (measurements.size() != 1) {
        ui._messageLabel->setText(
            tr("Invalid measurement: Expected to find %1 patches but got %2. Please try "
               "scanning row %3 and column %4 again.")
                .arg(1)
                .arg(measurements.size())
                .arg(absoluteRow + 1)
                .arg(columnLabel(column)));
        setIndicatorLed(2);
        return false;
    }
    MeasuredColor color;
    bool converted = false;
    try {
        // An exception from the device layer leaves converted false, so it ends in the same
        // refusal as a conversion that reports failure.
        converted = color.setMeasuredColorValues(measurements.front());
    } catch (const DeviceException&) {
    }
    if (!converted) {
        measurementLog()->error(TINTORRA_LOG_LOCATION,
                                QStringLiteral("OculanBaseMeasurementView::processMeasurementReceivedPerSpot."
                                               " Error converting KcD Measurements"));
        setIndicatorLed(2);
        return false;
    }
    if (!updatePatchWithMeasurement(color, m_currentPage, row, column)) {
        setIndicatorLed(2);
        Utilities::beepThreeTimes();
        return false;
    }
    setIndicatorLed(1);
    return true;
}

// Rows of a page are full except the chart's last, which brings only its filled cells.
int OculanBaseMeasurementView::patchesInCurrentRow() const
{
    const int row = m_scene->currentRow() - 1;
    int count = 0;
    for (int column = 0; column < m_model->numberPatchColumns(); ++column)
        count += m_model->patchIndexAt(m_currentPage, row, column) >= 0 ? 1 : 0;
    // A row without any patch would otherwise expect zero readings. The full width is compared
    // instead, and placeRow later refuses the cells that have no patch.
    return count > 0 ? count : m_model->numberPatchColumns();
}

bool OculanBaseMeasurementView::checkRowPatchCount(const std::vector<Measurement>& measurements)
{
    // With 10 patches expected, 10 and 11 readings pass while 9 and 12 are refused. Too few
    // readings get the text that asks for a slower scan.
    const int expected = patchesInCurrentRow();
    const int received = static_cast<int>(measurements.size());
    // One reading more is a scan begun on the paper before the row: the order check recognises it as
    // shifted by one and drops it.
    if (received == expected || received == expected + 1)
        return true;
    const QString text =
        received < expected
            ? tr("Error: Expected to find %1 patches but got %2. Please try scanning row number %3 at a "
                 "slower "
                 "speed.")
            : tr("Error: Expected to find %1 patches but got %2. Please try scanning row number %3 again.");
    ui._messageLabel->setText(text.arg(expected).arg(received).arg(currentChartRow()));
    Utilities::beepThreeTimes();
    return false;
}

bool OculanBaseMeasurementView::convertMeasurements(const std::vector<Measurement>& measurements,
                                                    Readings& out)
{
    // Stops at the first reading that fails to convert or comes out empty, and refuses the row
    // itself, so the caller just returns. The readings converted before it are still in out and
    // must not be used then.
    for (const Measurement& measurement : measurements) {
        MeasuredColor color;
        if (!color.setMeasuredColorValues(measurement) || color.isEmpty()) {
            measurementLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral(
                    "OculanBaseMeasurementView::convertMeasurements. Error converting KcD Measurements"));
            refuseInvalidRow();
            return false;
        }
        out.append(color);
    }
    return true;
}

// Builds the two lists that verifyPatchOrder compares: one screen colour for each reading, and the
// chart's colours for the same row. A failure is logged but not shown to the user; that is left to
// the caller, unlike in convertMeasurements.
bool OculanBaseMeasurementView::getReferenceAndMeasuredQColors(const Readings& colors, int row,
                                                               QList<QColor>& reference,
                                                               QList<QColor>& measured)
{
    const bool targets = hasTargetColors();
    const int first = firstReadColumn();
    for (int i = 0; i < colors.size(); ++i) {
        MeasuredColorValue* value = nullptr;
        if (!colors[i].first(value)) {
            measurementLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("OculanBaseMeasurementView::getReferenceAndMeasuredQColors. "
                               "Could not find any measured color values"));
            return false;
        }
        QColor screen;
        if (!toScreen(*value, screen)) {
            measurementLog()->error(
                TINTORRA_LOG_LOCATION,
                QStringLiteral("OculanBaseMeasurementView::getReferenceAndMeasuredQColors. "
                               "Could not convert spectrals to srgb"));
            return false;
        }
        measured.append(screen);
        bool appended = false;
        if (targets) {
            // Readings and cells are paired by position: if the row starts at column 3, reading 0
            // is set against the patch in column 3. Whether that order is right is decided later
            // by verifyPatchOrder.
            const int index = m_model->patchIndexAt(m_currentPage, row, first + i);
            if (index >= 0) {
                KcCT::ColorValue* target = nullptr;
                QColor targetScreen;
                if (!m_model->patchesInMeasuringOrder()[index].firstTargetColor(target) ||
                    !targetToScreen(*target, targetScreen)) {
                    measurementLog()->error(
                        TINTORRA_LOG_LOCATION,
                        QStringLiteral("OculanBaseMeasurementView::"
                                       "getReferenceAndMeasuredQColors. Could not convert "
                                       "target to srgb"));
                    return false;
                }
                reference.append(targetScreen);
                appended = true;
            }
        }
        // A reading without a target gets a placeholder, but not beyond the grid's width, so that
        // a surplus reading does not lengthen the reference. On a chart without targets, 11
        // readings over 10 columns give 11 measured and 10 reference colours.
        if (!appended && i < m_model->numberPatchColumns())
            reference.append(placeholderReferenceColor());
    }
    return true;
}

void OculanBaseMeasurementView::refuseRow(const QString& message, int led)
{
    ui._messageLabel->setText(message);
    Utilities::beepThreeTimes();
    setIndicatorLed(led);
}

void OculanBaseMeasurementView::refuseInvalidRow()
{
    refuseRow(tr("Invalid measurement: Please try scanning row %1 again.").arg(currentChartRow()), 2);
}

// Every reading needs its patch before any is stored, so that a row is taken whole or refused.
bool OculanBaseMeasurementView::placeRow(const Readings& colors, int code, int row, int referenceCount)
{
    // The two lists run in parallel: the reading at sources[k] goes to the column at columns[k].
    QList<int> sources;
    QList<int> columns;
    switch (code) {
    // The readings lie in chart order. The loop takes every one of them, so a surplus reading
    // would need a patch of its own and is refused below if it has none.
    case 0:
        for (int j = 0; j < colors.size(); ++j) {
            sources << j;
            columns << j;
        }
        break;
    // The row was read backwards, and code 3 also skips one reading at the start. With code 3, a
    // reference of 4 and five readings, readings 1, 2, 3 and 4 go to columns 3, 2, 1 and 0.
    case 1:
    case 3:
        for (int k = referenceCount - 1, next = code == 3 ? 1 : 0; k >= 0 && next < colors.size();
             --k, ++next) {
            sources << next;
            columns << k;
        }
        break;
    // The row was read forwards with one reading too many at the start: of five readings for a
    // reference of 4, reading 0 is dropped and readings 1 to 4 go to columns 0 to 3.
    case 2:
        for (int i = 0; i < referenceCount && i + 1 < colors.size(); ++i) {
            sources << i + 1;
            columns << i;
        }
        break;
    default:
        refuseRow(
            tr("Error: Reference colors do not match measured values. Make sure you are scanning row %1 "
               "and try again ")
                .arg(currentChartRow()),
            3);
        return false;
    }
    // Up to here the columns count from the first filled cell of the row. The shift turns them
    // into chart columns, which must happen before the patch is looked up.
    const int first = firstReadColumn();
    for (int& column : columns) {
        column += first;
        if (m_model->patchIndexAt(m_currentPage, row, column) < 0) {
            refuseMissingPatch(m_currentPage, row, column);
            Utilities::beepThreeTimes();
            setIndicatorLed(2);
            return false;
        }
    }
    // The loop above has found a patch for each of these cells, so the result is not tested again.
    for (int k = 0; k < sources.size(); ++k)
        updatePatchWithMeasurement(colors[sources[k]], m_currentPage, row, columns[k]);
    return true;
}

// Takes a row through its checks in order and writes nothing to the chart before placeRow. A true
// result means the scan was accepted, which includes a pass that waits for another one; on false
// the user has already been told why.
bool OculanBaseMeasurementView::processMeasurementsReceivedPerRow(
    const std::vector<Measurement>& measurements)
{
    const int row = m_scene->currentRow() - 1;
    try {
        if (!checkRowPatchCount(measurements)) {
            setIndicatorLed(2);
            return false;
        }
        Readings colors;
        QList<QColor> reference;
        QList<QColor> measured;
        // convertMeasurements has already shown the refusal, so this step just returns, while a
        // failure of the next one still has to be reported here.
        if (!convertMeasurements(measurements, colors))
            return false;
        if (!getReferenceAndMeasuredQColors(colors, row, reference, measured)) {
            refuseInvalidRow();
            return false;
        }
        const int code = m_model->verifyPatchOrder(reference, measured);
        if (code >= 0 && code <= 3) {
            // Another pass is still due: the method returns true before the light is set and
            // before placeRow, so this pass stores nothing through placeRow.
            if (rowAwaitsAnotherPass())
                return true;
            setIndicatorLed(1);
        }
        // Codes outside 0 to 3 are passed on as well, because the default case of placeRow holds
        // their refusal.
        return placeRow(colors, code, row, reference.size());
    } catch (const std::exception&) {
        // Any fault of the device layer or the colour conversions refuses the row alike.
    }
    refuseInvalidRow();
    return false;
}

// For row readings a page is finished once its last row is current. For spot readings the column
// has to match too; location().column() counts from zero, so one is added before it is compared
// with the scene's column.
bool OculanBaseMeasurementView::pageFinished(bool spot) const
{
    const int rows = m_model->rowsOnPage(m_currentPage);
    if (!spot)
        return m_scene->currentRow() >= rows;
    const KcCT::PatchList_t& patches = m_model->patchesInMeasuringOrder();
    const int lastColumn = patches.isEmpty() ? 0 : patches.last().location().column() + 1;
    return m_scene->currentRow() == rows && m_scene->currentColumn() == lastColumn;
}

bool OculanBaseMeasurementView::awaitsReading() const
{
    // A chart that has all its readings waits for none, even where the base class would still
    // expect one.
    return MeasurementViewBase::awaitsReading() && !m_model->hasAllMeasurements();
}

// Meant to run after a reading has been taken. It returns true only when that reading completed
// the chart and completeChart has run; on the other paths it has moved on to the next row or page
// and returns false.
bool OculanBaseMeasurementView::advanceAfterReading(DeviceController* controller)
{
    Utilities::beep(1);
    const bool spot = isSpotMode(controller->mode());
    const int pages = pageCount();
    // Kept before the page turns, because the message names the page just finished: after page 1
    // of 3 it says that page 1 is completed and that page 2 follows.
    const int page = m_currentPage;
    if (page < pages) {
        if (!pageFinished(spot)) {
            advanceToNextRow();
            return false;
        }
        // The page turns first, so that selecting its first row does not hide the message.
        on__pageForwardButton_clicked();
        ui._messageLabel->setText(tr("Page %1 of %2 completed. Continue with test chart page %3")
                                      .arg(page)
                                      .arg(pages)
                                      .arg(page + 1));
        return false;
    }
    // Standing at the end of the last page is not enough. If a patch was left out earlier, the
    // chart stays open and the selection moves on instead.
    const bool last = spot ? pageFinished(true) : m_scene->currentRow() == m_model->rowsOnPage(page);
    if (last && m_model->hasAllMeasurements()) {
        completeChart(controller);
        return true;
    }
    advanceToNextRow();
    return false;
}

void OculanBaseMeasurementView::completeChart(DeviceController* controller)
{
    bool isNumber = false;
    const int serial = QString::fromStdString(controller->serialNumber()).toInt(&isNumber, 10);
    // A serial number that does not read as a decimal integer is stored as 0. It is set before
    // finalizeMeasurement(), so the model has it when it closes the measurement.
    m_model->setMeasurementDeviceSerialNumber(isNumber ? serial : 0);
    m_model->finalizeMeasurement();
    m_scene->selectFirst();
    emit sgWorkflowStepSetGreen(eWorkflowStep::Measurement, true);
    // Written last, because selecting the first place can lead to onColorPatchSelected, which
    // writes to the same label.
    ui._messageLabel->setText(tr("Measurement completed successfully. Double Click to view Patch Data."));
}

void OculanBaseMeasurementView::showCalibrationPrompt(OculanDeviceController* controller)
{
    ui._messageLabel->clear();
    // Nothing may look ready to be read while the instrument still waits for its calibration.
    m_scene->clearSelection();
    showStartPage(false);
    if (dynamic_cast<OculanGen2DeviceController*>(controller) && controller->isSecondGeneration())
        m_statusWidget->setStatusText(
            tr("Open the protective slider for the white reference tile and place the "
               "Oculan 2 device over it. Press \"Calibrate\" to begin calibration"));
    else
        m_statusWidget->setStatusText(
            tr("Please place the device on the white calibration plaque and press \"Calibrate\" to begin "
               "calibration"));
}

void OculanBaseMeasurementView::readyToMeasure(OculanDeviceController* controller, int state)
{
    showStartPage(true);
    // The instrument's ready state alone is not enough. If it is uncalibrated or in another mode
    // than the page wants, it is reset and nothing is selected; a later state report brings the
    // page back here.
    if (controller->calibrationStatus() != kCalibrated || controller->mode() != desiredMode()) {
        controller->resetState();
        return;
    }
    checkModeButton(m_model->scanningMode());
    // A chart with readings keeps its place, while an untouched one starts at the beginning.
    if (m_model->hasMeasurements())
        m_scene->ensureSelection();
    else
        m_scene->selectFirst();
    // A spot reading fills one patch and a scan fills a row, so the selection takes the same
    // shape.
    m_scene->setSelectionMode(state == OculanDeviceController::ReadySpot ? PatchGridScene::PatchSelection
                                                                         : PatchGridScene::RowSelection);
    // Called directly, so that the message is written whether or not the selection calls above
    // emitted a signal.
    onColorPatchSelected(m_scene->currentRow(), m_scene->currentColumn());
}

// Turns the states reported by the instrument into page actions. The recurring pattern is that the
// mode is settled first: where the instrument's mode differs from desiredMode(), it is reset
// before the user is asked for anything. Without a model, or with a controller of another type,
// the report is ignored.
void OculanBaseMeasurementView::deviceControllerDidChangeState(DeviceController* controller, int state)
{
    OculanDeviceController* spectro = oculan(controller);
    if (!spectro || !m_model)
        return;
    using S = OculanDeviceController;
    // A spot mode in the easy workflow is corrected to a single scan before the modes are
    // compared, since desiredMode() reads the model.
    const bool easySpot = inWorkflow(eWorkflowType::PrinterProfileEasy) && m_model->scanningMode() == kSpot;
    switch (state) {
    case S::Offline:
        deviceBecameOffline();
        break;
    case S::Ready:
        deviceBecameOnline(controller);
        spectro->advance();
        break;
    case S::CalibrationRequired:
        if (easySpot)
            m_model->setScanningMode(kSingleScan);
        // The prompt waits until the mode is right, so that the user is not asked to calibrate for
        // a mode the page does not want.
        if (spectro->mode() != desiredMode())
            spectro->resetState();
        else
            showCalibrationPrompt(spectro);
        break;
    case S::ReadySpot:
    case S::ReadyScanning:
        readyToMeasure(spectro, state);
        break;
    case S::Error:
        if (easySpot)
            m_model->setScanningMode(kSingleScan);
        // A reset is tried only if the instrument supports the wanted mode and is not in it;
        // otherwise the error state is left as it is.
        if (spectro->supportsMode(desiredMode()) && spectro->mode() != desiredMode())
            spectro->resetState();
        break;
    case S::CheckingMode:
        checkModeButton(m_model->scanningMode());
        // Writes the model's own mode back to it; what counts is the applyDesiredMode() inside,
        // which requests the mode or lets the controller advance.
        handleDeviceMeasurementMode(m_model->scanningMode());
        break;
    case S::CalibrationPending:
        spectro->requestCalibration(false);
        break;
    default:
        break;
    }
}

// One source for the text, because the finish callback recognises its own message by comparing the
// label with it.
QString OculanBaseMeasurementView::calibratingModeText()
{
    return tr("The instrument is calibrating: the measurement mode can be changed when the calibration has "
              "finished.");
}

void OculanBaseMeasurementView::deviceControllerDidBeginCalibration(DeviceController* controller)
{
    if (!acceptsController(controller))
        return;
    m_statusWidget->calibrationStarted(controller);
    ui.calibrateButton->setEnabled(false);
    ui.deviceInfoWidget->setEnabled(false);
    // The mode buttons wait for the instrument; the page says so instead of ignoring a click.
    ui._messageLabel->setText(calibratingModeText());
    ui.MModeWidget->setToolTip(calibratingModeText());
    // Marks that this page has put a wait cursor on. The finish callback, hideEvent and
    // onFocusChanged test the flag before they take it off.
    m_calibrating = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void OculanBaseMeasurementView::deviceControllerDidFinishCalibration(DeviceController* controller, bool,
                                                                     int errorCode)
{
    if (!acceptsController(controller))
        return;
    m_statusWidget->calibrationFinished(controller, errorCode);
    // The controller moves on only after a successful calibration; the controls below are enabled
    // again in either case.
    if (errorCode == 0)
        controller->advance();
    ui.calibrateButton->setEnabled(true);
    ui.deviceInfoWidget->setEnabled(true);
    ui.MModeWidget->setToolTip(QString());
    // Clears just the calibration notice. The advance() above may already have led to a new
    // message, such as the row to measure, which has to stay.
    if (ui._messageLabel->text() == calibratingModeText())
        ui._messageLabel->clear();
    if (m_calibrating)
        QApplication::restoreOverrideCursor();
    m_calibrating = false;
}

void OculanBaseMeasurementView::deviceControllerDidChangeMode(DeviceController* controller,
                                                              const std::string&)
{
    setMeasurementInProgress(false);
    if (acceptsController(controller))
        m_statusWidget->deviceModeChanged(controller);
}

void OculanBaseMeasurementView::deviceControllerDidChangeCalibrationStatus(DeviceController* controller,
                                                                           int status)
{
    if (acceptsController(controller))
        m_statusWidget->calibrationStatusChanged(controller, status);
}

void OculanBaseMeasurementView::deviceControllerDidFail(DeviceController* controller, int errorCode)
{
    // Comes before the controller is checked, so that a reading in progress is ended even when
    // acceptsController turns the controller down.
    setMeasurementInProgress(false);
    if (!acceptsController(controller))
        return;
    // A failure while calibration is required concerns no strip, so it goes to the status panel
    // without the beeps and without asking for a strip again.
    if (controller->state() == OculanDeviceController::CalibrationRequired) {
        m_statusWidget->showDeviceError(errorCode);
    } else {
        ui._messageLabel->setText(decodeError(errorCode));
        // Has to return here, because the lines at the end would enable the controls that the
        // hardware fault has just disabled.
        if (handleHardwareError(errorCode, controller))
            return;
        Utilities::beepThreeTimes();
        askForTheStripAgain();
    }
    // After an ordinary failure the page can be used again, including controls that an earlier
    // hardware fault had disabled. Calibrating also needs the instrument online.
    ui._pageForwardButton->setEnabled(true);
    ui._pageBackButton->setEnabled(true);
    ui.deviceInfoWidget->setEnabled(true);
    ui.calibrateButton->setEnabled(m_online);
}

void OculanBaseMeasurementView::deviceControllerDidChangeAttributes(DeviceController*,
                                                                    const std::map<std::string, std::string>&)
{
}

void OculanBaseMeasurementView::deviceControllerDidUpdate(DeviceController*) {}

void OculanBaseMeasurementView::deviceControllerDidBeginMeasurement(DeviceController* controller,
                                                                    bool fromHardwareButton)
{
    if (!acceptsController(controller))
        return;
    showMeasurementPageIfGuided();
    // An instrument still in the error state of an earlier reading is moved on before the new one
    // counts as in progress.
    if (controller->state() == OculanDeviceController::Error)
        controller->advance();
    setMeasurementInProgress(true);
    // Only a reading begun with the instrument's own button is acknowledged, half a second after
    // it began.
    if (fromHardwareButton)
        beepAfterDelay(500);
}

// The row begun is not stored: the window is freed and the user told to read the row again.
void OculanBaseMeasurementView::deviceControllerDidDropMeasurement(DeviceController* controller)
{
    setMeasurementInProgress(false);
    if (!acceptsController(controller))
        return;
    // The selection has not moved on, so currentChartRow() still names the row that has to be read
    // again.
    ui._messageLabel->setText(tr("The reading of row %1 was not taken: the instrument was not ready to "
                                 "measure. Please measure the row again.")
                                  .arg(currentChartRow()));
    Utilities::beepThreeTimes();
    askForTheStripAgain();
}
