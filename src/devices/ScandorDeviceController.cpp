/*
 * Takes the strip reader through one sheet as a chain of states. nextStep holds the order of the
 * states, and the reader's answers call advance when a step is done. The chart settings are shared
 * by the steps: setChartInfo stores them, didPrescan fills in the layout of a barcode sheet, and
 * measure and didMeasure rely on its row count. While the state is Cancelling, late answers that
 * succeed move nothing on. Failures end in failWith, in some cases only after the reader has
 * answered a reset of its chart type.
 */
#include "devices/ScandorDeviceController.h"

#include "devices/DeviceNames.h"
#include "devices/ScandorDeviceControllerListener.h"

#include <sstream>
#include <utility>

namespace CorvaneDevice {

namespace {

// The parts "a" and "b" give "a,b", and an empty list gives empty text. Nothing is escaped, so a
// part must not contain a comma itself.
std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? "," : "") + parts[i];
    return text;
}

// The order is a contract: index 0 is the rows, index 1 the columns, and the nine keys from index
// 2 on pair with layoutNumbers. A change in one list needs the same change in the other.
const std::vector<std::string>& layoutKeys()
{
    static const std::vector<std::string> keys{names::kKcDeviceNqScandorAttributeChartNumberOfRows,
                                               names::kKcDeviceNqScandorAttributeChartNumberOfColumns,
                                               names::kKcDeviceNqScandorAttributeChartWidth,
                                               names::kKcDeviceNqScandorAttributeChartLargeBarWidth,
                                               names::kKcDeviceNqScandorAttributeChartLargeBarHeight,
                                               names::kKcDeviceNqScandorAttributeChartDistanceToLargeBar,
                                               names::kKcDeviceNqScandorAttributeChartDistanceToFirstLineY,
                                               names::kKcDeviceNqScandorAttributeChartMarkerDistance,
                                               names::kKcDeviceNqScandorAttributeChartPatchWidth,
                                               names::kKcDeviceNqScandorAttributeChartPatchHeight,
                                               names::kKcDeviceNqScandorAttributeChartDistanceToFirstField};
    return keys;
}

// The float fields of the layout in the order of the keys after rows and columns.
std::vector<float*> layoutNumbers(ScandorTestChartInfo& layout)
{
    // The pointers lead into the caller's layout, so they serve both to read it and to fill it,
    // and must not outlive it.
    return {&layout.ChartSizeX,
            &layout.BarSizeX,
            &layout.BarSizeY,
            &layout.DistancePaperEdgeToBar,
            &layout.DistanceBarToFirstLine,
            &layout.MarkerDistance,
            &layout.PatchSizeX,
            &layout.PatchSizeY,
            &layout.MarkerPatchDistance};
}

} // namespace

ScandorDeviceController::ScandorDeviceController() : DeviceController(names::kKcDeviceIdentifierNqScandor) {}

std::string ScandorDeviceController::numberText(float value)
{
    std::ostringstream stream;
    // The classic locale keeps the decimal point a point. With a global locale that writes 8,5 for
    // 8.5, the value would fall into two in the comma-separated list of setChartInfo.
    stream.imbue(std::locale::classic());
    stream << value;
    return stream.str();
}

void ScandorDeviceController::measure()
{
    // Without a row count didMeasure could not tell the end of the sheet. For a barcode chart the
    // count usually comes from the prescan, so that has to be answered first.
    if (m_chartSettings.layout.NumberOfRows <= 0) {
        failWith(-1);
        return;
    }
    sendNamed(names::kKcDeviceCommandMeasure);
}

void ScandorDeviceController::deviceDidBecomeOnline()
{
    setState(Ready, true);
}

// A page shown while the reader still finishes a cancel meets it cancelling: the cancel's answer
// brings the reader back to ready for that page, and nothing of the sheet given up reaches it.
void ScandorDeviceController::reportOnline(IDeviceControllerListener* listener)
{
    reportStateTo(listener, state() == Cancelling ? Cancelling : Ready);
}

void ScandorDeviceController::deviceDidBecomeOffline()
{
    // Passes counted before the reader went away must not count towards a later sheet.
    m_passCount = 0;
    setState(Offline, true);
}

void ScandorDeviceController::reportOffline(IDeviceControllerListener* listener)
{
    reportStateTo(listener, Offline);
}

void ScandorDeviceController::prescan()
{
    sendNamed(names::kKcDeviceNqScandorCommandPrescan);
}

void ScandorDeviceController::setChartInfo(const ScandorChartSettings& settings)
{
    // Stored before the device check below, so the settings are kept even when there is no reader
    // to send them to.
    m_chartSettings = settings;
    std::string chartType = settings.isBarcodeChart ? names::kKcDeviceNqScandorChartTypeBarcodeChartInfo
                                                    : names::kKcDeviceNqScandorChartTypeNative;
    std::string illumination = settings.isDualScan ? "0" : "1";
    std::vector<std::string> keys{names::kKcDeviceNqScandorAttributeChartType,
                                  names::kKcDeviceAttributeIlluminationMode};
    std::vector<std::string> values{chartType, illumination};
    // A barcode chart sends two keys, since its layout is read back after the prescan. Otherwise
    // 13 go out: these two, rows, columns and nine lengths. Keys and values are matched by
    // position, so both lists must grow together.
    if (!settings.isBarcodeChart) {
        keys.insert(keys.end(), layoutKeys().begin(), layoutKeys().end());
        values.push_back(std::to_string(settings.layout.NumberOfRows));
        values.push_back(std::to_string(settings.layout.NumberOfColumns));
        // Reads the stored copy because layoutNumbers needs a layout it may change and the
        // argument is const; the numbers are the same.
        for (float* number : layoutNumbers(m_chartSettings.layout))
            values.push_back(numberText(*number));
    }
    if (!device())
        return;
    // The name of this command matters: didReceiveResponse advances on the answer to it, but not
    // on the single-attribute command that resetChartType sends.
    Command command(names::kKcDeviceCommandSetAttributes);
    command.setArgumentForKey(joined(keys), "keys");
    command.setArgumentForKey(joined(values), "values");
    sendCommand(command);
}

// The passes of a dual scan given up are not counted for the next sheet.
void ScandorDeviceController::cancelMeasurement()
{
    m_passCount = 0;
    // The state changes before the command goes out, so that rows and answers arriving in the
    // meantime already meet Cancelling and are dropped.
    setState(Cancelling, true);
    sendNamed(names::kKcDeviceCommandCancelMeasure);
}

void ScandorDeviceController::abandonRun()
{
    switch (state()) {
    case WaitingForPaper:
    case ChartSettings:
    case Prescan:
    case ScanMode:
    case Measuring:
        // Set before the cancel so that didCancelMeasurement finds it and brings the reader back
        // to Ready. In states outside this list nothing is sent and the mark is not set.
        m_runAbandoned = true;
        cancelMeasurement();
        return;
    default:
        return;
    }
}

std::string ScandorDeviceController::barCodeText()
{
    Device* unit = device();
    return unit ? unit->stringAttributeForKey(names::kKcDeviceNqScandorAttributeBarCodeText) : std::string();
}

// Sets Ready directly instead of following nextStep.
void ScandorDeviceController::setReady()
{
    setState(Ready, false);
}

bool ScandorDeviceController::isXl()
{
    Device* unit = device();
    return unit && unit->stringAttributeForKey(names::kKcDeviceNqScandorAttributeIsXl) == "YES";
}

// Decides how many passes a dual scan needs in didMeasure. No device, no attribute or a value that
// is not an array all give false.
bool ScandorDeviceController::supportsM1()
{
    Device* unit = device();
    if (!unit)
        return false;
    KcTypeRef value = KcDeviceGetAttributeForKey(
        static_cast<KcDeviceRef>(unit->handle()),
        KcConstStringCreateWithCString(names::kKcDeviceAttributeAvailableIlluminations.c_str()));
    // The type has to be checked first, because the static_cast below does not check it. The
    // entries are tested in the same way before they are read as strings.
    if (!value || KcGetTypeID(value) != KcArrayGetTypeID())
        return false;
    auto array = static_cast<KcArrayRef>(value);
    for (long i = 0; i < KcArrayGetCount(array); ++i) {
        KcTypeRef entry = KcArrayGetValueAtIndex(array, i);
        if (entry && KcGetTypeID(entry) == KcStringGetTypeID() &&
            std::string(KcStringGetCString(static_cast<KcStringRef>(entry))).find("M1") != std::string::npos)
            return true;
    }
    return false;
}

bool ScandorDeviceController::isChartInDevice()
{
    Device* unit = device();
    return unit && unit->stringAttributeForKey(names::kKcDeviceNqScandorAttributeIsChartInDevice) == "YES";
}

// Sets the reader back to barcode charts; with the code, the failure is reported on its response.
void ScandorDeviceController::resetChartType(int errorCode, bool withCode)
{
    m_passCount = 0;
    if (!device())
        return;
    Command command(names::kKcDeviceCommandSetAttribute);
    command.setArgumentForKey(names::kKcDeviceNqScandorAttributeChartType, "key");
    command.setArgumentForKey(names::kKcDeviceNqScandorChartTypeBarcodeChartInfo, "value");
    // The code travels with the command and is read again in didReceiveResponse. For example,
    // reportDeviceError(7) sends 7 along, and the response to the reset then leads to failWith(7).
    if (withCode)
        command.setFloatArgumentForKey(float(errorCode), "ErrorCode");
    sendCommand(command);
}

void ScandorDeviceController::reportDeviceError(int errorCode)
{
    resetChartType(errorCode, true);
}

void ScandorDeviceController::didCalibrate(const Command&, int) {}

void ScandorDeviceController::didMeasure(const Command&, const std::vector<Measurement>& measurements,
                                         int errorCode)
{
    // An empty result without an error code is reported as codeFailedToMeasure, which is 6.
    if (errorCode != 0 || measurements.empty()) {
        // Told at once: the reader may be gone, so the report does not wait on its answer.
        failWith(errorCode != 0 ? errorCode : codeFailedToMeasure);
        // Sent without a code, as the failure has already been told and would otherwise be
        // reported again on the response.
        resetChartType(0, false);
        return;
    }
    // The rows read while the cancel reaches the reader belong to the sheet given up.
    if (state() == Cancelling)
        return;
    deliverMeasurements(measurements);
    const Measurement& last = measurements.back();
    // The last measurement tells how far the reader has come. If it has no representations, the
    // earlier row stays.
    if (!last.representations().empty())
        m_lastRow = int(last.representations().front().floatAttributeForKey("Row"));
    // Rows count from 0: on a sheet of 24 rows the last is row 23, and 23 + 1 equals 24.
    bool sheetEnd = m_chartSettings.layout.NumberOfRows == m_lastRow + 1;
    bool complete = sheetEnd;
    // A dual scan reaches the sheet's end once per pass. Without M1, the first end makes the count
    // 1 and the reader goes on; the second makes it 2 and the sheet is complete. With M1 it takes
    // three.
    if (m_chartSettings.isDualScan) {
        if (sheetEnd)
            ++m_passCount;
        complete = m_passCount >= (supportsM1() ? 3 : 2);
    }
    if (complete) {
        // Cleared before advance, so that whatever the state change sets off starts from zero
        // passes.
        m_passCount = 0;
        advance();
    }
}

void ScandorDeviceController::didSetMode(const Command&, int errorCode)
{
    if (errorCode != 0)
        failWith(errorCode);
    else if (state() != Cancelling)
        announcePresentMode();
}

void ScandorDeviceController::didReceiveResponse(const Command& command, int errorCode)
{
    // The carried code is looked at before the response's own error. A reset that itself fails
    // therefore ends in failWith instead of sending yet another reset.
    int reported = int(command.floatAttributeForKey("ErrorCode"));
    if (reported != 0) {
        failWith(reported);
    } else if (errorCode != 0) {
        reportDeviceError(errorCode);
    } else if (command.name() == names::kKcDeviceCommandSetAttributes && state() != Cancelling) {
        advance();
    }
}

void ScandorDeviceController::didCancelMeasurement(const Command&)
{
    setState(Cancelled, true);
    // The exchange comes first so that the mark is cleared in any case. The state is read again
    // because setState tells the listeners, and one of them may already have moved the reader on;
    // only a reader still in Cancelled advances to Ready.
    if (std::exchange(m_runAbandoned, false) && state() == Cancelled)
        advance();
}

void ScandorDeviceController::didPrescan(const Command&, int errorCode)
{
    if (errorCode != 0) {
        reportDeviceError(errorCode);
        return;
    }
    // The answers to the steps of a sheet being cancelled move nothing on.
    Device* unit = device();
    if (!unit || state() == Cancelling)
        return;
    // Other charts keep the layout given to setChartInfo.
    if (m_chartSettings.isBarcodeChart) {
        ScandorTestChartInfo& layout = m_chartSettings.layout;
        layout.NumberOfRows = unit->intAttributeForKey(layoutKeys()[0]);
        layout.NumberOfColumns = unit->intAttributeForKey(layoutKeys()[1]);
        std::vector<float*> numbers = layoutNumbers(layout);
        // The offset of 2 skips rows and columns: number 0, ChartSizeX, is read from key 2, the
        // chart width.
        for (size_t i = 0; i < numbers.size(); ++i)
            *numbers[i] = unit->floatAttributeForKey(layoutKeys()[i + 2]);
    }
    // Told after the layout is filled, so a listener can already use rowCount. There is no advance
    // here; the next step is left to whoever drives the sheet.
    for (IDeviceControllerListener* listener : listeners())
        if (auto* family = dynamic_cast<ScandorDeviceControllerListener*>(listener))
            family->deviceControllerDidPrescan(this);
}

void ScandorDeviceController::attributesDidChange(const std::map<std::string, std::string>& changedAttributes)
{
    // A sheet put in at another time is ignored here; nextStep asks isChartInDevice itself when it
    // leaves Ready.
    if (state() != WaitingForPaper)
        return;
    auto found = changedAttributes.find(names::kKcDeviceNqScandorAttributeIsChartInDevice);
    if (found != changedAttributes.end() && found->second == "YES")
        advance();
}

void ScandorDeviceController::performStep()
{
    // A new reading must not begin with the row of the previous sheet in lastRow.
    if (state() == Measuring)
        m_lastRow = 0;
}

// A full run goes Ready, WaitingForPaper, ChartSettings, Prescan, ScanMode, Measuring, Finished
// and back to Ready. With a sheet already in the reader, WaitingForPaper is skipped.
int ScandorDeviceController::nextStep()
{
    switch (state()) {
    case Ready:
        return isChartInDevice() ? ChartSettings : WaitingForPaper;
    case WaitingForPaper:
        return ChartSettings;
    case ChartSettings:
        return Prescan;
    case Prescan:
        return ScanMode;
    case ScanMode:
        return Measuring;
    case Measuring:
        return Finished;
    case Cancelling:
        return Cancelled;
    case Error:
    case Cancelled:
    case Finished:
        return Ready;
    // Offline ends up here: it has no next step and is left through deviceDidBecomeOnline.
    default:
        CORVANE_DEVICE_THROW("nextStep undefined");
    }
}

void ScandorDeviceController::stateDidChange()
{
    notifyStateChanged();
}

} // namespace CorvaneDevice
