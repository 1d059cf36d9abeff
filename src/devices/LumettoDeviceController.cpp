/*
 * Drives the instrument through chains of commands in which each successful response triggers the
 * next step. A plain measurement flashes the LED first and starts when that command is answered;
 * selecting a calibration and measuring sets the key, then the screen mode, then joins the same
 * path. Three flags record which step is awaited, handleResponse() consumes them one at a time,
 * and clearChain() drops them on an error, a loss or a reset. Calibration lists and going offline
 * are reported only to listeners that also implement LumettoDeviceControllerListener.
 */
#include "devices/LumettoDeviceController.h"

#include "deviceobjects/Log.h"
#include "devices/DeviceNames.h"
#include "devices/LumettoDeviceControllerListener.h"

#include <cstdlib>

namespace CorvaneDevice {

namespace {

const std::string matrixAttribute = "Calibration_InternalKey";

// One source shared by all controllers of this class. While it is empty, handleResponse() falls
// back to the key applied last.
LumettoDeviceController::MatrixKeySource& matrixKeySource()
{
    static LumettoDeviceController::MatrixKeySource source;
    return source;
}

} // namespace

LumettoDeviceController::LumettoDeviceController() : DeviceController(names::kKcDeviceIdentifierVistrel3) {}

void LumettoDeviceController::setDisplayMatrixKeySource(MatrixKeySource source)
{
    matrixKeySource() = std::move(source);
}

// Gives 1 to 22 for the numbered keys, 23 for the generic one and 0 for everything else. "Generic
// Type 17" gives 17; "Generic Type 23", "Generic Type 2a" and "Generic Type " with no number give
// 0.
int LumettoDeviceController::genericCmfIndex(const std::string& key)
{
    static const std::string prefix = "Generic Type ";
    if (key == "__Generic CMF__")
        return 23;
    if (key.compare(0, prefix.size(), prefix) != 0)
        return 0;
    std::string number = key.substr(prefix.size());
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    int index = std::atoi(number.c_str());
    return index >= 1 && index <= 22 ? index : 0;
}

// AIO support outweighs the key. Otherwise "Generic Type 2" selects CRT, "Generic Type 17" selects
// Burst, and any other key, including one that is not generic, selects LCD.
std::string LumettoDeviceController::screenMeasureModeFor(const std::string& calibrationKey,
                                                          bool aioSupported)
{
    if (aioSupported)
        return "AIO";
    switch (genericCmfIndex(calibrationKey)) {
    case 2:
        return names::kKcDeviceVistrel3ScreenMeasureModeCRT;
    case 17:
        return names::kKcDeviceVistrel3ScreenMeasureModeBurst;
    default:
        return names::kKcDeviceVistrel3ScreenMeasureModeLCD;
    }
}

bool LumettoDeviceController::canSend()
{
    return device() && isOnline();
}

// A broken chain must not fire later: no response after an error, a loss or a reset may start
// a measurement nobody asked for.
void LumettoDeviceController::clearChain()
{
    m_setModeAfterKey = false;
    m_measureAfterModeSet = false;
    m_measureAfterLed = false;
}

void LumettoDeviceController::measure()
{
    if (!canSend())
        return;
    // Marks the coming LED response as the start signal. The reading itself is requested in
    // handleResponse(), so a flash sent by other callers does not measure.
    m_measureAfterLed = true;
    ledSingleFlash();
}

void LumettoDeviceController::deviceDidBecomeOnline()
{
    // Only Offline and Error turn into Ready; another state, such as Measuring, is kept and set
    // again below.
    if (state() == Offline || state() == Error)
        setState(Ready, false);
    setState(state(), true);
}

void LumettoDeviceController::reportOnline(IDeviceControllerListener* listener)
{
    if (state() == Offline || state() == Error)
        setState(Ready, false);
    // Calls just the given listener, with the state as corrected above.
    listener->deviceControllerDidChangeState(this, state());
}

void LumettoDeviceController::deviceDidBecomeOffline()
{
    // The chain is dropped before the state changes, so whoever reacts to Offline finds no step
    // pending.
    clearChain();
    setState(Offline, true);
    for (IDeviceControllerListener* listener : listeners())
        if (auto* family = dynamic_cast<LumettoDeviceControllerListener*>(listener))
            family->deviceControllerDidGoOffline();
}

void LumettoDeviceController::reportOffline(IDeviceControllerListener* listener)
{
    reportStateTo(listener, Offline);
}

void LumettoDeviceController::resetState()
{
    clearChain();
    setState(isOnline() ? Ready : Offline, true);
}

// The answer comes later, through handleResponse() and receiveCalibrations(), to the family
// listeners.
void LumettoDeviceController::requestCalibrations()
{
    if (isOnline())
        sendCommand(Command(names::kKcDeviceVistrel3CommandGetCalibrations));
}

std::string LumettoDeviceController::currentCalibrationKey()
{
    Device* unit = device();
    return unit && isOnline() ? unit->stringAttributeForKey(matrixAttribute) : std::string();
}

bool LumettoDeviceController::selectCalibration(const std::string& key)
{
    return applyCalibrationKey(key, false);
}

// True means the key was sent and the chain has begun. False means nothing was sent, also when the
// key is already the current one, so no measurement will follow from this call.
bool LumettoDeviceController::selectCalibrationAndMeasure(const std::string& key)
{
    return applyCalibrationKey(key, true);
}

bool LumettoDeviceController::isAIOModeSupported()
{
    Device* unit = device();
    return unit && unit->boolAttributeForKey(names::kKcDeviceVistrel3AIOModeSupported);
}

// The values travel as text in the command's arguments; nothing is sent without an online device.
void LumettoDeviceController::setLed(const std::string& config, const std::string& offTime,
                                     const std::string& onTime, const std::string& repetition)
{
    if (!canSend())
        return;
    Command command(names::kKcDeviceVistrel3CommandSetLed);
    command.setArgumentForKey(config, "LEDConfig");
    command.setArgumentForKey(offTime, "LEDOffTime");
    command.setArgumentForKey(onTime, "LEDOnTime");
    command.setArgumentForKey(repetition, "LEDRepetition");
    sendCommand(command);
}

void LumettoDeviceController::ledOff()
{
    setLed("OFF", "0", "0", "0");
}
void LumettoDeviceController::ledSingleFlash()
{
    setLed("FLASH", "0", "0.08", "1");
}
void LumettoDeviceController::ledDoubleFlash()
{
    setLed("FLASH", "1", "1", "2");
}
void LumettoDeviceController::ledFastFlash()
{
    setLed("FLASH", "0.1", "0.1", "128");
}
void LumettoDeviceController::ledPulse()
{
    setLed("PULSE", "7.5", "1.4", "128");
}

bool LumettoDeviceController::applyCalibrationKey(const std::string& key, bool thenMeasure)
{
    if (!canSend() || currentCalibrationKey() == key)
        return false;
    Command command(names::kKcDeviceCommandSetAttribute);
    command.setArgumentForKey(matrixAttribute, "key");
    command.setArgumentForKey(key, "value");
    sendCommand(command);
    m_appliedKey = key;
    // Assigned either way, so a plain selection also cancels a mode step still pending from an
    // earlier one.
    m_setModeAfterKey = thenMeasure;
    return true;
}

void LumettoDeviceController::setScreenMeasureMode(const std::string& calibrationKey)
{
    if (!canSend())
        return;
    Command command(names::kKcDeviceCommandSetAttribute);
    command.setArgumentForKey(names::kKcDeviceVistrel3AttributeScreenMeasureMode, "key");
    command.setArgumentForKey(screenMeasureModeFor(calibrationKey, isAIOModeSupported()), "value");
    sendCommand(command);
}

void LumettoDeviceController::receiveCalibrations(const CommandResponse& response)
{
    std::vector<std::string> keys;
    // The data handle is checked first, so a response without data is logged and reported as an
    // empty list instead of being decoded.
    if (KcDeviceCommandResponseGetData(static_cast<KcDeviceCommandResponseRef>(response.handle()))) {
        for (const auto& entry : response.data().arrayFromData()) {
            auto type = entry.find("Type");
            auto key = entry.find("InternalKey");
            // Entries lacking either field or with a negative type are left out. Text that is not
            // a number reads as 0 and is kept.
            if (type != entry.end() && key != entry.end() && std::atoi(type->second.c_str()) >= 0)
                keys.push_back(key->second);
        }
    } else {
        Log::instance().log("LumettoDeviceController: calibration list without data\n");
    }
    for (IDeviceControllerListener* listener : listeners())
        if (auto* family = dynamic_cast<LumettoDeviceControllerListener*>(listener))
            family->deviceControllerDidReceiveCalibrations(this, keys);
}

// Returns true when the response was used here: a calibration list or a step of a chain. A failed
// response is left alone, flags included.
bool LumettoDeviceController::handleResponse(const CommandResponse& response)
{
    if (response.errorCode() != 0)
        return false;
    std::string name = response.command().name();
    if (name == names::kKcDeviceVistrel3CommandGetCalibrations) {
        try {
            receiveCalibrations(response);
        } catch (const std::exception& failure) {
            // Undecodable data: the list is reported empty rather than thrown into the library.
            Log::instance().log("LumettoDeviceController: calibration list unreadable: %s\n", failure.what());
            for (IDeviceControllerListener* listener : listeners())
                if (auto* family = dynamic_cast<LumettoDeviceControllerListener*>(listener))
                    family->deviceControllerDidReceiveCalibrations(this, {});
        }
        return true;
    }
    if (name == names::kKcDeviceCommandSetAttribute) {
        // The key and the mode are set by the same command, so the name cannot tell their
        // responses apart; the flags do. The first response sends the mode, the second one
        // measures.
        if (m_setModeAfterKey && canSend()) {
            m_setModeAfterKey = false;
            // The source, when set, wins over the key just applied and decides the screen mode.
            std::string key = matrixKeySource() ? matrixKeySource()() : m_appliedKey;
            setScreenMeasureMode(key);
            m_measureAfterModeSet = true;
            return true;
        }
        if (m_measureAfterModeSet && canSend()) {
            m_measureAfterModeSet = false;
            measure();
            return true;
        }
        return false;
    }
    if (name == names::kKcDeviceVistrel3CommandSetLed && m_measureAfterLed) {
        m_measureAfterLed = false;
        // The base version is named on purpose: the override would flash the LED again and wait
        // for another response.
        DeviceController::measure();
        return true;
    }
    return false;
}

void LumettoDeviceController::didCalibrate(const Command&, int) {}

void LumettoDeviceController::didMeasure(const Command&, const std::vector<Measurement>& measurements,
                                         int errorCode)
{
    // A successful but empty result ends the chain just as an error does.
    if (errorCode != 0 || measurements.empty())
        clearChain();
    deliverOrFail(measurements, errorCode, state() == Measuring);
}

void LumettoDeviceController::didReceiveResponse(const Command&, int errorCode)
{
    if (errorCode == 0)
        return;
    // Cleared before the failure is reported, so a listener that starts a new measurement from the
    // report does not lose its flag.
    clearChain();
    failWith(errorCode);
}

void LumettoDeviceController::modeDidChange(const std::string& mode)
{
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidChangeMode(this, mode);
}

void LumettoDeviceController::performStep() {}

// Without a device the answer is Offline whatever the state. With one, Ready leads to Measuring,
// Measuring and Error lead back to Ready, and any other state throws, Offline included.
int LumettoDeviceController::nextStep()
{
    if (!device())
        return Offline;
    switch (state()) {
    case Ready:
        return Measuring;
    case Measuring:
    case Error:
        return Ready;
    default:
        CORVANE_DEVICE_THROW("nextStep undefined");
    }
}

void LumettoDeviceController::stateDidChange()
{
    notifyStateChanged();
}

} // namespace CorvaneDevice
