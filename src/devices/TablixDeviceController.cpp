/*
 * Takes a chart table through a measurement as a state machine: nextStep picks the state that
 * follows, performStep does the work belonging to a state, and the handlers for the device's
 * answers move the run on. A run goes from Ready, through calibration and mode setting where
 * needed, to the start position, three corners, ChartLocated, ScanningRows, Finished and back to
 * Ready. The steps share the recorded corners and the row counters, so prepareChartMeasurement has
 * to come before the scan. While the state is Cancelling, answers to earlier steps do not advance
 * the run. Beside this, a firmware query can end in a warning message.
 */
#include "devices/TablixDeviceController.h"

#include "deviceobjects/Log.h"
#include "devices/DeviceNames.h"
#include "services/Customization.h"
#include "widgets/ConfirmationMessage.h"
#include "widgets/NativeMessageBox.h"

#include <QApplication>
#include <QCoreApplication>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace CorvaneDevice {

namespace {

const std::string firmwareOption = "NQT_FirmwareVersion";
// Version 1.07, the first to allow M1 readings with the second-generation head.
constexpr int firstM1Firmware = 263;
constexpr double degreesPerRadian = 57.295827908797776;
// In degrees: the angle sum worked out in checkChartCorners may lie between 88 and 92.
constexpr float rightAngleTolerance = 2.0f;
// An absolute length in the unit of the arm's coordinates, applied to a whole edge and not to each
// patch.
constexpr float sizeTolerance = 20.0f;

float distance(QPointF a, QPointF b)
{
    float dx = float(a.x()) - float(b.x());
    float dy = float(a.y()) - float(b.y());
    return std::sqrt(dx * dx + dy * dy);
}

// A measurement without representations gives the point (0, 0). If that happens for both the top
// left and the bottom right corner, their distance is 0 and checkChartCorners refuses the chart.
QPointF armPosition(const Measurement& measurement)
{
    if (measurement.representations().empty())
        return QPointF();
    const MeasurementRep& first = measurement.representations().front();
    return QPointF(first.floatAttributeForKey("x"), first.floatAttributeForKey("y"));
}

} // namespace

TablixDeviceController::TablixDeviceController() : DeviceController(names::kKcDeviceIdentifierTablix) {}

int TablixDeviceController::illuminationMode()
{
    return illuminationModeFromAttribute();
}

// True when the illumination mode, as text, contains the character 0. The integer attribute is
// read only if the text one is empty, so an integer 0 becomes "0" and gives true. With neither
// present the text stays empty and the result is false.
bool TablixDeviceController::isUVCut()
{
    Device* unit = device();
    if (!unit)
        return false;
    int value = 0;
    std::string text = unit->stringAttributeForKey(names::kKcDeviceAttributeIlluminationMode);
    if (text.empty() && unit->intAttributeForKey(names::kKcDeviceAttributeIlluminationMode, value))
        text = std::to_string(value);
    return text.find('0') != std::string::npos;
}

void TablixDeviceController::deviceDidBecomeOnline()
{
    setState(Ready, true);
    queryFirmwareVersion();
}

// A page shown while the table still finishes a cancel meets it cancelling: the cancel's answer brings
// the table back to ready for that page, and no step of the run given up reaches it.
void TablixDeviceController::reportOnline(IDeviceControllerListener* listener)
{
    // Cancelling is the one state passed on as it is; from any other state the listener is told
    // Ready.
    reportStateTo(listener, state() == Cancelling ? Cancelling : Ready);
    queryFirmwareVersion();
}

void TablixDeviceController::deviceDidBecomeOffline()
{
    setState(Offline, true);
}

void TablixDeviceController::reportOffline(IDeviceControllerListener* listener)
{
    reportStateTo(listener, Offline);
}

// The answer comes back through handleResponse, which recognises it by the command name used here.
void TablixDeviceController::queryFirmwareVersion()
{
    Device* unit = device();
    if (!unit)
        return;
    Command command("GetOption");
    command.setArgumentForKey(firmwareOption, "key");
    unit->sendCommand(command);
}

void TablixDeviceController::sendAttribute(const std::string& key, const std::string& value)
{
    if (!device())
        return;
    Command command(names::kKcDeviceCommandSetAttribute);
    command.setArgumentForKey(key, "key");
    command.setArgumentForKey(value, "value");
    sendCommand(command);
}

// Stores the chart's layout and sends the resolution setting. The answer to that setting is what
// advances the run in didReceiveResponse, for example from ChartLocated to ScanningRows. Without a
// device the layout is still stored, but nothing is sent and so nothing advances.
void TablixDeviceController::prepareChartMeasurement(int rows, int columns, bool lowResolution,
                                                     int measurementsPerSpot, int columnsInLastRow)
{
    m_rowCount = rows;
    m_columnCount = columns;
    m_measurementsPerSpot = measurementsPerSpot;
    m_columnsInLastRow = columnsInLastRow;
    sendAttribute(names::kKcDeviceAttributeLowResolutionScan, lowResolution ? "yes" : "no");
}

// Checks the angle first, for every workflow, and then the size, which some workflows skip.
// failureKind is written only when the result is false; a refusal also puts the state back to
// StartPosition so that the corners can be recorded again.
bool TablixDeviceController::checkChartCorners(float patchWidth, float rowHeight, int workflowType,
                                               int& failureKind)
{
    float leftEdge = distance(m_topLeft, m_bottomLeft);
    float bottomEdge = distance(m_bottomRight, m_bottomLeft);
    float diagonal = distance(m_topLeft, m_bottomRight);
    bool rightAngle = false;
    if (diagonal > 0) {
        // In a triangle with its right angle at the bottom left corner the two arcsines add up to
        // 90 degrees. Edges of 300 and 400 with a diagonal of 500 give about 36.9 + 53.1 = 90 and
        // pass; a diagonal of 480 gives about 95 and is refused. The ratios are capped at 1
        // because an edge longer than the diagonal would otherwise make asin return NaN.
        double angle = std::asin(std::min(1.0f, bottomEdge / diagonal)) * degreesPerRadian +
                       std::asin(std::min(1.0f, leftEdge / diagonal)) * degreesPerRadian;
        rightAngle = std::fabs(90.0 - angle) <= rightAngleTolerance;
    }
    if (!rightAngle) {
        failureKind = CornersWrong;
        setState(StartPosition, false);
        return false;
    }
    // Before the first chart is prepared its size is unknown; comparing with zero rows would refuse
    // every chart.
    if (workflowType == 13 || workflowType == 18 || workflowType == 19 || m_rowCount <= 0 ||
        m_columnCount <= 0)
        return true;
    // Each column counts as the patch width plus 1. With 20 rows of height 10 the left edge should
    // be 200, so 185 passes and 175 does not; 30 columns of width 9 should give a bottom edge of
    // 300.
    if (std::fabs(leftEdge - m_rowCount * rowHeight) <= sizeTolerance &&
        std::fabs(bottomEdge - (patchWidth + 1.0f) * m_columnCount) <= sizeTolerance)
        return true;
    failureKind = WrongSize;
    setState(StartPosition, false);
    return false;
}

void TablixDeviceController::measure()
{
    // Rows count from 0, so for a chart of 10 rows the last command goes out with row 9, and at 10
    // nothing is sent.
    if (m_rowToScan >= m_rowCount || !device())
        return;
    Command command(names::kKcDeviceCommandMeasure);
    command.setFloatArgumentForKey(float(m_topLeft.x()), names::kKcDeviceTablixCmdArgChartTopLeftX);
    command.setFloatArgumentForKey(float(m_topLeft.y()), names::kKcDeviceTablixCmdArgChartTopLeftY);
    command.setFloatArgumentForKey(float(m_bottomLeft.x()), names::kKcDeviceTablixCmdArgChartBotLeftX);
    command.setFloatArgumentForKey(float(m_bottomLeft.y()), names::kKcDeviceTablixCmdArgChartBotLeftY);
    command.setFloatArgumentForKey(float(m_bottomRight.x()), names::kKcDeviceTablixCmdArgChartBotRightX);
    command.setFloatArgumentForKey(float(m_bottomRight.y()), names::kKcDeviceTablixCmdArgChartBotRightY);
    command.setIntArgumentForKey(m_rowCount, names::kKcDeviceTablixCmdArgChartNumberOfRows);
    command.setIntArgumentForKey(m_columnCount, names::kKcDeviceTablixCmdArgChartNumberOfColumns);
    command.setIntArgumentForKey(m_columnsInLastRow,
                                 names::kKcDeviceTablixCmdArgChartNumberOfColumnsInLastRow);
    // The row is named only when there is a number of measurements per spot. In that case
    // didMeasure calls this method again for each following row; with 0 it sends no further
    // command between rows.
    if (m_measurementsPerSpot > 0)
        command.setIntArgumentForKey(m_rowToScan, names::kKcDeviceTablixCmdArgChartRowToScan);
    command.setIntArgumentForKey(m_measurementsPerSpot,
                                 names::kKcDeviceTablixCmdArgChartNumberOfMeasurementsPerSpot);
    sendCommand(command);
}

void TablixDeviceController::cancelMeasurement()
{
    // The state changes before the command goes out, so that an answer still arriving from the run
    // finds Cancelling and does not advance it.
    setState(Cancelling, true);
    sendCommand(Command(names::kKcDeviceCommandCancelMeasure));
}

void TablixDeviceController::abandonRun()
{
    switch (state()) {
    case ScanningRows:
    case CalibrationRequired:
    case SettingMode:
    case TopLeftCorner:
    case BottomLeftCorner:
    case BottomRightCorner:
    case StartPosition:
    case ChartLocated:
        // Set only for states that belong to a run. Set in any other state, the flag would stay
        // behind until some later cancel, which would then return to Ready by itself.
        m_runAbandoned = true;
        cancelMeasurement();
        return;
    default:
        return;
    }
}

void TablixDeviceController::setReady()
{
    setState(Ready, false);
}

void TablixDeviceController::setCanceled()
{
    setState(Cancelled, false);
}

bool TablixDeviceController::isSecondGeneration()
{
    return hasSecondGenerationRevision();
}

bool TablixDeviceController::hasUVLed()
{
    return hasFeature(names::kKcDeviceOculanFeatureHasUVLed);
}

void TablixDeviceController::setElectrostaticFoilEnabled(bool on)
{
    if (!on) {
        setElectrostaticFoil("no");
        return;
    }
    Device* unit = device();
    if (!unit)
        return;
    // The foil's button has to be enabled before the foil. If it is not yet, only the button is
    // switched on here, and didReceiveResponse switches on the foil once that is answered.
    if (unit->stringAttributeForKey(names::kKcDeviceTablixAttributeEnableElectrostaticFoilButton) == "yes")
        setElectrostaticFoil("yes");
    else
        setElectrostaticFoilButton("yes");
}

void TablixDeviceController::setElectrostaticFoil(const std::string& value)
{
    sendAttribute(names::kKcDeviceTablixAttributeEnableElectrostaticFoil, value);
}

void TablixDeviceController::setElectrostaticFoilButton(const std::string& value)
{
    sendAttribute(names::kKcDeviceTablixAttributeEnableElectrostaticFoilButton, value);
}

void TablixDeviceController::moveToStartPosition()
{
    if (!device())
        return;
    Command command(names::kKcDeviceTablixCommandSetDevicePosition);
    command.setArgumentForKey("283.299988", "x");
    command.setArgumentForKey("137.199997", "y");
    sendCommand(command);
}

void TablixDeviceController::didBeginCalibration(const Command&)
{
    announceBeginCalibration();
}

void TablixDeviceController::didCalibrate(const Command&, int errorCode)
{
    if (errorCode != 0) {
        notifyError(errorCode);
        return;
    }
    // The answers to the steps of a run being cancelled move nothing on.
    if (state() != Cancelling)
        announceFinishedCalibration(true, 0);
}

void TablixDeviceController::didMeasure(const Command&, const std::vector<Measurement>& measurements,
                                        int errorCode)
{
    // An answer without measurements is treated as a failure even when its error code is 0. Past
    // this point measurements.front() is valid.
    if (errorCode != 0 || measurements.empty()) {
        failWith(errorCode);
        return;
    }
    switch (state()) {
    case ScanningRows:
        // Counted before delivery, so whoever receives the measurements already sees the next row
        // in rowToScan. With 10 rows the tenth answer makes it 10, which equals m_rowCount and
        // ends the scan.
        ++m_rowToScan;
        deliverMeasurements(measurements);
        // A requested cancel takes effect here, between two rows, and goes before the check for
        // the last row: asked for during the last row, it still leads to Cancelling and not to
        // Finished.
        if (m_cancelRequested)
            cancelMeasurement();
        else if (m_rowToScan == m_rowCount)
            advance();
        else if (m_measurementsPerSpot > 0)
            measure();
        return;
    case TopLeftCorner:
        m_topLeft = armPosition(measurements.front());
        break;
    case BottomLeftCorner:
        m_bottomLeft = armPosition(measurements.front());
        break;
    case BottomRightCorner:
        m_bottomRight = armPosition(measurements.front());
        break;
    default:
        return;
    }
    advance();
}

// An error is reported even while cancelling; only the success is held back then.
void TablixDeviceController::didSetMode(const Command&, int errorCode)
{
    if (errorCode != 0)
        failWith(errorCode);
    else if (state() != Cancelling)
        announcePresentMode();
}

void TablixDeviceController::didReceiveResponse(const Command& command, int errorCode)
{
    if (errorCode != 0) {
        failWith(errorCode);
        return;
    }
    if (command.name() != names::kKcDeviceCommandSetAttribute)
        return;
    std::string key = command.argumentForKey("key");
    // Second half of setElectrostaticFoilEnabled(true). It depends on the value "yes", so an
    // answer to switching the button off does not turn the foil on.
    if (key == names::kKcDeviceTablixAttributeEnableElectrostaticFoilButton &&
        command.argumentForKey("value") == "yes")
        setElectrostaticFoil("yes");
    if (key == names::kKcDeviceAttributeLowResolutionScan && state() != Cancelling)
        advance();
}

void TablixDeviceController::didCancelMeasurement(const Command&)
{
    // Cleared so that the request does not carry over once the cancel has been answered.
    m_cancelRequested = false;
    setState(Cancelled, false);
    // For Cancelled this switches the foil off, before the listeners hear of the new state.
    performStep();
    stateDidChange();
    // A listener may have moved the state on during the notification, for instance through
    // setReady, so it is looked at again before advancing to Ready. The exchange stands first in
    // the condition so that the flag is cleared in either case.
    if (std::exchange(m_runAbandoned, false) && state() == Cancelled)
        advance();
}

void TablixDeviceController::attributesDidChange(const std::map<std::string, std::string>& changedAttributes)
{
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidChangeAttributes(this, changedAttributes);
}

void TablixDeviceController::performStep()
{
    switch (state()) {
    case ScanningRows:
        // Every scan starts at the first row and without a cancel request left over from before.
        m_rowToScan = 0;
        m_cancelRequested = false;
        break;
    case TopLeftCorner:
        setElectrostaticFoilEnabled(true);
        break;
    case StartPosition:
        moveToStartPosition();
        break;
    case Cancelled:
    case Finished:
        setElectrostaticFoilEnabled(false);
        break;
    default:
        break;
    }
}

// SettingMode is skipped when the device is already in spot reflectance mode.
int TablixDeviceController::modeCheck()
{
    return mode() == names::kKcDeviceModeSpotReflectance ? StartPosition : SettingMode;
}

int TablixDeviceController::nextStep()
{
    if (!device())
        return Offline;
    switch (state()) {
    // Only a calibration status of 1 lets the run go on. From Ready any other value leads to
    // CalibrationRequired; if the status is still not 1 after that step, the run falls back to
    // Ready.
    case Ready:
        return calibrationStatus() != 1 ? CalibrationRequired : modeCheck();
    case CalibrationRequired:
        return calibrationStatus() == 1 ? modeCheck() : Ready;
    case ScanningRows:
        return Finished;
    case Cancelling:
        return Cancelled;
    case Error:
    case Cancelled:
    case Finished:
        return Ready;
    case SettingMode:
        return StartPosition;
    case StartPosition:
        return TopLeftCorner;
    case TopLeftCorner:
        return BottomLeftCorner;
    case BottomLeftCorner:
        return BottomRightCorner;
    case BottomRightCorner:
        return ChartLocated;
    case ChartLocated:
        return ScanningRows;
    default:
        // Reached for a state without a successor, such as Offline while a device is present.
        CORVANE_DEVICE_THROW("nextStep undefined");
    }
}

void TablixDeviceController::stateDidChange()
{
    notifyStateChanged();
}

int TablixDeviceController::firmwareVersion(const std::string& data)
{
    // At most 127 bytes are accepted, so that the zeroed buffer of 128 keeps a terminating zero
    // for atoi. The data itself need not end in one. Text that does not start with a number also
    // gives 0.
    if (data.size() <= 2 || data.size() >= 128)
        return 0;
    char buffer[128] = {};
    std::memcpy(buffer, data.data(), data.size());
    return std::atoi(buffer);
}

QString TablixDeviceController::firmwareMessageText(int version)
{
    // The minor part is padded to two digits: 262 is 1 * 256 + 6 and reads 1.06.
    return QCoreApplication::translate("TablixDeviceController",
                                       "Your Tablix table runs firmware version %1.%2\n")
        .arg(version / 256)
        .arg(version % 256, 2, 10, QLatin1Char('0'));
}

void TablixDeviceController::showFirmwareMessage(int version)
{
    // Cleared before exec, which runs its own event loop: a firmware answer arriving while the
    // message is open would otherwise bring up a second one.
    m_firmwareCheckPending = false;
    QApplication::restoreOverrideCursor();
    ConfirmationMessage message(QMessageBox::Warning, Customization::instance()->applicationName(),
                                firmwareMessageText(version),
                                QCoreApplication::translate("TablixDeviceController", "Do not show again."),
                                QMessageBox::Ok, NativeMessageBox::parentFor(nullptr));
    message.setInformativeText(QCoreApplication::translate(
        "TablixDeviceController",
        "To enable M1 measurements using an Oculan2 device, please visit the internet website "
        "https://support.tintorra.example/tablix for upgrading your device to Tablix firmware version 1.07 "
        "or later."));
    message.exec();
}

// Every firmware answer stops here: a failed query is only logged, so it never puts a working
// table into the error state.
bool TablixDeviceController::handleResponse(const CommandResponse& response)
{
    Command command = response.command();
    // Only the command name is compared, not the option's key, so the answer to any GetOption
    // command is taken as the firmware version.
    if (command.name() != "GetOption")
        return false;
    if (response.errorCode() != 0) {
        Log::instance().log("TablixDeviceController: firmware query failed with %d\n", response.errorCode());
        return true;
    }
    KcDataRef data =
        KcDeviceCommandResponseGetData(static_cast<KcDeviceCommandResponseRef>(response.handle()));
    if (!data || !m_firmwareCheckPending)
        return true;
    std::string text(static_cast<const char*>(KcDataGetBytes(data)), KcDataGetLength(data));
    int version = firmwareVersion(text);
    // An unreadable version (0) brings no message. Neither that nor a version from 263 up clears
    // m_firmwareCheckPending, so the next answer is examined again.
    if (version != 0 && version < firstM1Firmware)
        showFirmwareMessage(version);
    return true;
}

} // namespace CorvaneDevice
