#include "devices/DeviceController.h"

#include "deviceobjects/Log.h"

#include <algorithm>

namespace CorvaneDevice {

namespace {

constexpr int codeDeviceMissing = 1;
// Every family numbers its error state 6.
constexpr int kErrorState = 6;

std::string commandText(KcStringRef constant)
{
    return KcStringGetCString(constant);
}

} // namespace

DeviceController::DeviceController(const std::string& modelName) : m_modelName(modelName) {}

// Controllers live until the process ends; getting here means someone deleted one.
DeviceController::~DeviceController()
{
    DeviceCenter& center = DeviceCenter::distributedCenter();
    center.unregisterDeviceObserver(this, m_modelName);
    center.unregisterCommandResponseObserver(this, m_modelName);
    m_modelName.clear();
    m_devicePath.clear();
    m_online = false;
    Log::instance().log("DeviceController destructor should never be called\n");
    DeviceException(__LINE__, __PRETTY_FUNCTION__, __FILE__,
                    "DeviceController destructor should never be called");
}

void DeviceController::registerObservers()
{
    DeviceCenter& center = DeviceCenter::distributedCenter();
    center.registerDeviceObserver(this, m_modelName);
    center.registerCommandResponseObserver(this, m_modelName, true);
}

// The arrival notice of a unit plugged before the controller existed went to the observers of that
// time only; without this the controller would wait for the unit's next change, which may never come.
void DeviceController::adoptAttachedUnit()
{
    if (!m_devicePath.empty())
        return;
    if (Device* unit = DeviceCenter::distributedCenter().attachedDevice(m_modelName))
        onDeviceChanged(*unit, kKcDeviceAdded);
}

void DeviceController::addListener(IDeviceControllerListener* listener)
{
    if (!listener || std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end())
        return;
    m_listeners.push_back(listener);
    if (m_online)
        reportOnline(listener);
    else
        reportOffline(listener);
}

void DeviceController::removeListener(IDeviceControllerListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void DeviceController::setState(int state, bool notify)
{
    m_state = state;
    if (notify)
        stateDidChange();
}

void DeviceController::advance()
{
    int code = lastLaunchErrorCode();
    if (code != 0) {
        notifyError(code);
        return;
    }
    const int before = state();
    try {
        setState(nextStep(), false);
        performStep();
    } catch (const std::exception& failure) {
        // advance runs inside the device library's callbacks; an exception
        // must not unwind into the library or the event loop. Report the
        // failed step and stay in the state we were in.
        Log::instance().log("DeviceController::advance failed in state %d: %s\n", before, failure.what());
        setState(before, false);
        notifyError(kKcDeviceErrorInternal);
        return;
    }
    stateDidChange();
}

void DeviceController::notifyError(int errorCode)
{
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidFail(this, errorCode);
}

void DeviceController::notifyUpdated()
{
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidUpdate(this);
}

Device* DeviceController::device() const
{
    return DeviceCenter::distributedCenter().deviceByPath(m_devicePath);
}

void DeviceController::sendCommand(const Command& command)
{
    Device* unit = device();
    if (!unit)
        return;
    // A cancel supersedes what it cancels: the answers of the cancelled measurement are no longer wanted.
    if (command.name() == commandText(kKcDeviceCommandCancelMeasure))
        m_awaited.clear();
    m_awaited.push_back(unit->sendCommand(command));
}

void DeviceController::sendNamed(const std::string& name)
{
    if (device())
        sendCommand(Command(name));
}

bool DeviceController::hasFeature(const std::string& name)
{
    Device* unit = device();
    if (!unit)
        return false;
    auto features = unit->features();
    auto found = features.find(name);
    return found != features.end() && found->second;
}

bool DeviceController::selectDevice(const std::string& path)
{
    KcDeviceRef handle = KcDeviceCenterGetDeviceByPath(KcDeviceCenterGetDistributedCenter(),
                                                       KcConstStringCreateWithCString(path.c_str()));
    if (!handle)
        return false;
    m_online = false;
    m_state = 0;
    m_awaited.clear();
    m_lastAttributes.clear();
    m_devicePath = path;
    onDeviceChanged(Device(handle, false), kKcDeviceChanged);
    return true;
}

bool DeviceController::usableDevices(std::vector<Device>& list)
{
    KcArrayRef devices = KcDeviceCenterCopyDevicesWithName(
        KcDeviceCenterGetDistributedCenter(), KcConstStringCreateWithCString(m_modelName.c_str()));
    if (!devices)
        return false;
    for (long i = 0; i < KcArrayGetCount(devices); ++i) {
        auto handle = static_cast<KcDeviceRef>(
            __KcDynamicCastHelper(KcArrayGetValueAtIndex(devices, i), "KcDeviceRef"));
        if (handle && KcDeviceGetConnected(handle) && KcDeviceGetAvailable(handle) &&
            KcDeviceGetEnabled(handle))
            list.emplace_back(handle, false);
    }
    KcRelease(devices);
    return true;
}

bool DeviceController::isOwnDevice(const Device& unit)
{
    if (m_devicePath.empty())
        m_devicePath = unit.path();
    return unit.path() == m_devicePath;
}

void DeviceController::onDeviceChanged(Device unit, int changeType)
{
    if (isOwnDevice(unit)) {
        updateAvailability();
        if (changeType == kKcDeviceChanged)
            applyDeviceChanges(unit.changesSinceLastUpdate());
    }
    if (changeType == kKcDeviceRemoved && unit.path() == m_devicePath) {
        // What the gone unit last showed is no baseline for the next one: a chart it held would hide
        // the chart fed to its successor.
        m_lastAttributes.clear();
        std::vector<Device> usable;
        bool switched = false;
        if (usableDevices(usable)) {
            for (const Device& other : usable) {
                if (other.path() != m_devicePath) {
                    switched = selectDevice(other.path());
                    break;
                }
            }
        }
        if (!switched)
            m_devicePath.clear();
    }
    notifyUpdated();
}

void DeviceController::updateAvailability()
{
    Device* unit = device();
    if (!unit || !unit->connected()) {
        deviceDidBecomeOffline();
        notifyError(codeDeviceMissing);
        m_online = false;
        m_awaited.clear();
        return;
    }
    int code = lastLaunchErrorCode();
    if (code != 0) {
        deviceDidBecomeOffline();
        notifyError(code);
        return;
    }
    bool usable = unit->available() && unit->enabled();
    if (usable == m_online)
        return;
    m_online = usable;
    m_awaited.clear();
    if (usable)
        deviceDidBecomeOnline();
    else
        deviceDidBecomeOffline();
}

void DeviceController::applyDeviceChanges(unsigned flags)
{
    Device* unit = device();
    if (!m_online || !unit)
        return;
    if (flags & kKcDeviceChangeCalibrationStatus)
        calibrationStatusDidChange(unit->calibrationStatus());
    if (flags & kKcDeviceChangeMode)
        modeDidChange(unit->mode());
    if (flags & kKcDeviceChangeModes)
        modesDidChange(unit->modes());
    if (flags & kKcDeviceChangeSoftwareMeasure)
        softwareMeasurementAvailabilityDidChange(unit->softwareMeasurementAvailable());
    if (flags & kKcDeviceChangeAttributes) {
        auto present = unit->attributes();
        auto difference = changedAttributes(m_lastAttributes, present);
        m_lastAttributes = present;
        if (!difference.empty())
            attributesDidChange(difference);
    }
}

std::map<std::string, std::string>
DeviceController::changedAttributes(const std::map<std::string, std::string>& before,
                                    const std::map<std::string, std::string>& after)
{
    std::map<std::string, std::string> difference;
    for (auto& entry : before) {
        auto found = after.find(entry.first);
        if (found == after.end())
            difference[entry.first] = std::string();
        else if (found->second != entry.second)
            difference[entry.first] = found->second;
    }
    for (auto& entry : after)
        if (before.find(entry.first) == before.end())
            difference[entry.first] = entry.second;
    return difference;
}

// While its own commands are unanswered the controller hears only their answers, and the start of a
// calibration by the instrument's button, which ends the wait as the unit then calibrates; answers to
// commands of other programs and readings by the button are left out.
bool DeviceController::acceptAnswer(const Command& command)
{
    const auto own = std::find_if(m_awaited.begin(), m_awaited.end(), [&command](const Receipt& receipt) {
        return command.receipt().isEqualTo(receipt);
    });
    if (own != m_awaited.end()) {
        m_awaited.erase(own);
        return true;
    }
    if (command.name() == commandText(kKcDeviceCommandBeginCalibrate)) {
        m_awaited.clear();
        return true;
    }
    return m_awaited.empty();
}

void DeviceController::onCommandResponse(CommandResponse response)
{
    Command command = response.command();
    if (command.devicePath() != m_devicePath)
        return;
    std::string name = command.name();
    int code = response.errorCode();
    if (!acceptAnswer(command))
        return;
    if (name == commandText(kKcDeviceCommandBeginCalibrate)) {
        didBeginCalibration(command);
    } else if (name == commandText(kKcDeviceCommandCalibrate) ||
               name == commandText(kKcDeviceOculanCommandCalibrateBlack)) {
        didCalibrate(command, code);
    } else if (name == commandText(kKcDeviceCommandCancelMeasure)) {
        didCancelMeasurement(command);
    } else if (name == commandText(kKcDeviceCommandBeginMeasure)) {
        didBeginMeasurement(command);
    } else if (name == commandText(kKcDeviceCommandMeasure)) {
        std::vector<Measurement> measurements;
        if (response.containsMeasurements())
            measurements = response.measurements();
        didMeasure(command, measurements, code);
    } else if (name == commandText(kKcDeviceCommandSetMode)) {
        didSetMode(command, code);
    } else if (name == commandText(kKcDeviceNqScandorCommandPrescan)) {
        didPrescan(command, code);
    } else if (!handleResponse(response)) {
        didReceiveResponse(command, code);
    }
}

void DeviceController::measure()
{
    sendNamed("Measure");
}
void DeviceController::enable()
{
    sendNamed("Enable");
}
void DeviceController::disable()
{
    sendNamed("Disable");
}
void DeviceController::calibrate()
{
    sendNamed("Calibrate");
}
void DeviceController::calibrateBlack()
{
    sendNamed("CalibrateBlack");
}

bool DeviceController::isEnabled()
{
    Device* unit = device();
    return unit && unit->enabled();
}

int DeviceController::calibrationStatus()
{
    Device* unit = device();
    if (!unit)
        return 0;
    int status = unit->calibrationStatus();
    return status == 1 || status == -1 ? status : 0;
}

bool DeviceController::isBlackCalibrated()
{
    Device* unit = device();
    return unit && unit->stringAttributeForKey("IsBlackCalibrated") == "true";
}

int DeviceController::sensorPosition()
{
    Device* unit = device();
    if (!unit)
        return -1;
    static const char* positions[] = {"WhiteTile", "Substrate", "Projector", "Ambient"};
    std::string position = unit->stringAttributeForKey("SensorPosition");
    for (int i = 0; i < 4; ++i)
        if (position == positions[i])
            return i;
    return -1;
}

std::string DeviceController::mode()
{
    Device* unit = device();
    return unit ? unit->mode() : std::string();
}

void DeviceController::setMode(const std::string& mode)
{
    if (!device())
        return;
    Command command("SetMode");
    command.setArgumentForKey(mode, "Mode");
    sendCommand(command);
}

bool DeviceController::supportsMode(const std::string& mode)
{
    auto list = modes();
    return std::find(list.begin(), list.end(), mode) != list.end();
}

std::vector<std::string> DeviceController::modes()
{
    Device* unit = device();
    return unit ? unit->modes() : std::vector<std::string>();
}

int DeviceController::illuminationMode()
{
    return -1;
}

void DeviceController::setRecognition(const std::string& value)
{
    Device* unit = device();
    if (!m_online || !unit)
        return;
    std::string key = commandText(kKcDeviceOculanAttributeRecognition);
    if (unit->stringAttributeForKey(key) == value)
        return;
    Command command(commandText(kKcDeviceCommandSetAttribute));
    command.setArgumentForKey(key, "key");
    command.setArgumentForKey(value, "value");
    unit->sendCommand(command);
}

int DeviceController::lastLaunchErrorCode()
{
    Device* unit = device();
    int code = 0;
    if (!unit || !unit->intAttributeForKey(commandText(kKcDeviceLastLaunchErrorCode), code))
        return 0;
    return code;
}

std::string DeviceController::serialNumber()
{
    Device* unit = device();
    return unit ? unit->serialNumber() : std::string();
}

std::string DeviceController::calibrationMatrix()
{
    Device* unit = device();
    return unit ? unit->calibrationMatrix() : std::string();
}

void DeviceController::setOnlineReported(bool reported)
{
    m_onlineReported = reported;
}
bool DeviceController::onlineReported()
{
    return m_onlineReported;
}

// A listener may move the state on from inside its handler; the move tells every listener the
// new state itself, so the rest of them are not told the old one afterwards. Otherwise two
// listeners that each advance on a state would keep answering each other's stale news.
void DeviceController::notifyStateChanged()
{
    const int notified = state();
    for (IDeviceControllerListener* listener : listeners()) {
        if (state() != notified)
            return;
        listener->deviceControllerDidChangeState(this, notified);
    }
}

void DeviceController::failWith(int errorCode)
{
    notifyError(errorCode);
    setState(kErrorState, true);
}

void DeviceController::announcePresentMode()
{
    Device* unit = device();
    if (!unit)
        return;
    std::string present = unit->mode();
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidChangeMode(this, present);
}

void DeviceController::announceBeginCalibration()
{
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidBeginCalibration(this);
}

void DeviceController::announceFinishedCalibration(bool button, int errorCode)
{
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidFinishCalibration(this, button, errorCode);
}

void DeviceController::deliverMeasurements(const std::vector<Measurement>& measurements)
{
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidReceiveMeasurement(this, measurements);
}

void DeviceController::finishCalibration(const Command& command, int errorCode)
{
    if (errorCode != 0)
        failWith(errorCode);
    announceFinishedCalibration(fromHardwareButton(command), errorCode);
}

void DeviceController::deliverOrFail(const std::vector<Measurement>& measurements, int errorCode,
                                     bool measuring)
{
    if (errorCode != 0 || measurements.empty()) {
        failWith(errorCode);
    } else if (measuring) {
        deliverMeasurements(measurements);
    } else {
        for (IDeviceControllerListener* listener : listeners())
            listener->deviceControllerDidDropMeasurement(this);
    }
}

void DeviceController::modeSetThenAdvance(int errorCode)
{
    if (errorCode != 0) {
        failWith(errorCode);
        return;
    }
    announcePresentMode();
    advance();
}

void DeviceController::reportCalibrationStatus(int status, int calibrationRequiredState)
{
    if (status == 0)
        setState(calibrationRequiredState, true);
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidChangeCalibrationStatus(this, status);
}

void DeviceController::reportStateTo(IDeviceControllerListener* listener, int state)
{
    setState(state, false);
    listener->deviceControllerDidChangeState(this, state);
}

bool DeviceController::fromHardwareButton(const Command& command)
{
    return command.argumentForKey(commandText(kKcDeviceCommandArgSource)) ==
           commandText(kKcDeviceCommandArgHardware);
}

int DeviceController::illuminationModeFromAttribute()
{
    Device* unit = device();
    int value = 0;
    if (!unit || !unit->intAttributeForKey(commandText(kKcDeviceAttributeIlluminationMode), value))
        return -1;
    return value == 0 ? 2 : value == 1 ? 0 : -1;
}

bool DeviceController::hasSecondGenerationRevision(const Device& unit)
{
    std::string revision = unit.stringAttributeForKey(commandText(kKcDeviceHardwareRevision));
    return !revision.empty() && revision[0] >= 'E' && revision[0] <= 'Z';
}

bool DeviceController::hasSecondGenerationRevision()
{
    Device* unit = device();
    return unit && hasSecondGenerationRevision(*unit);
}

void DeviceController::didBeginCalibration(const Command&) {}
void DeviceController::didBeginMeasurement(const Command&) {}
void DeviceController::didSetMode(const Command&, int) {}
void DeviceController::didReceiveResponse(const Command&, int) {}
void DeviceController::didCancelMeasurement(const Command&) {}
void DeviceController::didPrescan(const Command&, int) {}
void DeviceController::calibrationStatusDidChange(int) {}
void DeviceController::modeDidChange(const std::string&) {}
void DeviceController::modesDidChange(const std::vector<std::string>&) {}
void DeviceController::softwareMeasurementAvailabilityDidChange(bool) {}
void DeviceController::attributesDidChange(const std::map<std::string, std::string>&) {}
bool DeviceController::handleResponse(const CommandResponse&)
{
    return false;
}

} // namespace CorvaneDevice
