#include "DevicePlugin.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

namespace CorvaneDevice {

namespace {

constexpr double kMaxLockSeconds = 30.0;
constexpr double kPollingSeconds = 3.0;

// Commands any client may send while another holds the lock: they read, they change nothing.
bool isReadOnly(const std::string& name)
{
    return name == "GetCommands" || name == "Poll" || name == "poll" || name == "Status";
}

bool isKillCommand(const std::string& name)
{
    return name == "DieAQuickDeath" || name == "_KillInstanceNow" || name == "__Unproxy__";
}

bool fromButton(const Command& command)
{
    return command.argumentText("source") == "hardware";
}

} // namespace

void DevicePlugin::registerDefaultCommands()
{
    if (m_commands)
        return;
    m_commands = Owned<KcDictionaryRef>(KcDictionaryCreate());
    for (const char* name : {"GetCommands", "Poll", "poll", "Status", "Disable", "Enable", "Quit"})
        registerCommand(name);
    registerCommandArgument("Measure", "source");
    registerCommandArgument("SetMode", "Mode");
    registerCommandArgument("Calibrate", "source");
    registerCommandArgument("SetAttribute", "Key");
    registerCommandArgument("SetAttribute", "value");
}

void DevicePlugin::registerCommand(const char* name)
{
    registerDefaultCommands();
    if (KcDictionaryGetValueForKey(m_commands.get(), constant(name)))
        return;
    Owned<KcArrayRef> arguments(KcArrayCreate());
    KcDictionarySetObjectForKey(m_commands.get(), arguments.get(), constant(name));
}

void DevicePlugin::registerCommandArgument(const char* command, const char* argument)
{
    registerCommand(command);
    auto arguments = static_cast<KcArrayRef>(KcDictionaryGetValueForKey(m_commands.get(), constant(command)));
    KcArrayAppendValue(arguments, constant(argument));
}

bool DevicePlugin::isOtherDevice(const Command& command) const
{
    const std::string path = command.devicePath();
    if (path.empty() || !m_devicePath)
        return false;
    Owned<KcStringRef> commandPath(KcStringCreateWithCString(path.c_str(), 0));
    return KcStringCompare(commandPath.get(), m_devicePath.get(), 1) != 0;
}

void DevicePlugin::didReceiveCommand(const Command& command)
{
    const std::string name = command.name();
    if (!handlesDisconnection() &&
        !KcHardwareManagerGetDeviceWithPath(m_hardwareManager.get(), m_devicePath.get())) {
        KcLogRuntime("--------> [DevicePlugin::deviceExistsAndIsStillPluggedIn] - device not connnected to "
                     "computer anymore!\n");
        die_a_QuickDeath();
        return;
    }
    if (isOtherDevice(command))
        return;
    if (strcasecmp(name.c_str(), "poll") != 0)
        KcLogRuntime("[DevicePlugin::didReceiveCommand] %s\n", name.c_str());
    // Only the host ends a plug-in, through its own stop message; these names from a client are dropped.
    if (isKillCommand(name))
        return;
    std::string deviceNameText;
    deviceName(deviceNameText);
    Owned<KcStringRef> nameString(KcStringCreateWithCString(deviceNameText.c_str(), 0));
    command.setDeviceName(nameString.get());
    command.setArgument("Device", nameString.get());
    command.setDevicePath(m_devicePath.get());
    MutableResponse response(command);
    response.setCode(0);
    if (checkLockAndRespondAccordinglyForCommand(command)) {
        response.setCode(kKcDeviceErrorLocked);
        response.post();
        return;
    }
    bool answer = true;
    if (name == "Lock") {
        m_lockHolder = command.clientProcess();
        startLockTimer();
        announceStatus();
    } else if (name == "Unlock") {
        if (command.clientProcess() == m_lockHolder) {
            m_lockHolder.clear();
            killLockTimer();
        } else if (!m_lockHolder.empty()) {
            response.setCode(kKcDeviceErrorLocked);
        }
        announceStatus();
    } else if (name == "ClearCalibration") {
        KcDeviceSetCalibrationStatus(device(), 0);
        clearCalibration();
        announceStatus();
    } else if (name == "GetCommands") {
        Owned<KcDataRef> data(KcCoderCopyEncodedDataWithRootObject(m_commands.get()));
        KcDeviceCommandResponseSetData(response.handle(), data.get());
    } else if (isReadOnly(name)) {
        announceStatus();
        answer = false;
    } else if (name == "Disable" || name == "Enable") {
        KcLogWarning(name == "Disable"
                         ? "[DevicePlugin::didReceiveCommand] - Cmd Disable call is deprecated\n"
                         : "[DevicePlugin::didReceiveCommand] - Cmd Enable call is deprecated\n");
    } else if (name == "SetAttribute") {
        answerSetAttribute(command, response);
    } else if (name == "Quit") {
    } else if (name == "Calibrate") {
        answerCalibrate(command, response);
    } else if (name == "Measure") {
        answerMeasure(command, response, answer);
    } else if (name == "SetMode") {
        response.setCode(
            KcDeviceGetCalibrationStatus(device()) == -1 ? 8 : setMode(command.argumentText("Mode")));
    } else if (!processCommand(command, response)) {
        response.setCode(15);
    }
    announceStatus();
    if (!answer)
        return;
    KcLogRuntime("[DevicePlugin::didReceiveCommand] - posting response for cmd %s\n", name.c_str());
    const int code = KcDeviceCommandResponseGetCode(response.handle());
    if (code != 0) {
        const std::string message = errorString();
        if (!message.empty())
            response.setMessage(message);
    }
    response.post();
}

void DevicePlugin::answerSetAttribute(const Command& command, MutableResponse& response)
{
    const std::string key = command.argumentText("key");
    if (key != "AutoCalibratesOnButtonPress") {
        if (!processCommand(command, response))
            response.setCode(15);
        announceStatus();
        return;
    }
    const std::string value = command.argumentText("value");
    const char first =
        value.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(value[0])));
    setAutoCalibrateOnButtonPress(first == 't' || first == 'y');
    response.setCode(0);
}

void DevicePlugin::postBeginCalibrate()
{
    Command begin = Command::create("BeginCalibrate");
    std::string deviceNameText;
    deviceName(deviceNameText);
    Owned<KcStringRef> nameString(KcStringCreateWithCString(deviceNameText.c_str(), 0));
    begin.setDeviceName(nameString.get());
    begin.setArgument("Device", nameString.get());
    begin.setDevicePath(m_devicePath.get());
    MutableResponse response(begin);
    response.setCode(0);
    response.post();
    if (m_runLoopMode)
        KcDeviceCenterRunLoopOnce(KcDeviceCenterGetDistributedCenter());
}

void DevicePlugin::answerCalibrate(const Command& command, MutableResponse& response)
{
    postBeginCalibrate();
    if (fromButton(command) && !m_autoCalibratesOnButtonPress)
        response.setCode(47);
    else
        response.setCode(calibrate());
}

void DevicePlugin::answerMeasure(const Command& command, MutableResponse& response, bool& answer)
{
    if (KcDeviceGetCalibrationStatus(device()) != 1 && !canMeasureUncalibrated()) {
        response.setCode(m_autoCalibratesOnButtonPress ? 11 : 47);
        return;
    }
    if (!fromButton(command) && KcDeviceGetSoftwareMeasureAvailable(device()) != 1) {
        response.setCode(13);
        return;
    }
    if (supportsAdvancedMeasure()) {
        advancedMeasure(command);
        answer = false;
        return;
    }
    MutableMeasurementSet measurements;
    const Error code = measure(measurements);
    response.setCode(code);
    if (code == 0)
        KcDeviceCommandResponseSetMeasurementSet(response.handle(), measurements.handle());
}

bool DevicePlugin::checkLockAndRespondAccordinglyForCommand(const Command& command)
{
    if (m_lockHolder.empty() || fromButton(command))
        return false;
    if (command.clientProcess() == m_lockHolder) {
        startLockTimer();
        return false;
    }
    return !isReadOnly(command.name());
}

const void* DevicePlugin::retainCallback(const void* info)
{
    static_cast<DevicePlugin*>(const_cast<void*>(info))->retain();
    return info;
}

void DevicePlugin::releaseCallback(const void* info)
{
    static_cast<DevicePlugin*>(const_cast<void*>(info))->release();
}

CFRunLoopTimerRef DevicePlugin::createTimer(double fireSeconds, double interval,
                                            CFRunLoopTimerCallBack callout)
{
    CFRunLoopTimerContext context{0, this, retainCallback, releaseCallback, nullptr};
    return CFRunLoopTimerCreate(nullptr, fireSeconds, interval, 0, 0, callout, &context);
}

void DevicePlugin::startLockTimer()
{
    killLockTimer();
    m_lockTimer = createTimer(std::clamp(lockTimeout(), 0.0, kMaxLockSeconds), 0, deviceLockTimerCallback);
    CFRunLoopAddTimer(CFRunLoopGetMain(), m_lockTimer, "");
}

void DevicePlugin::killLockTimer()
{
    if (!m_lockTimer)
        return;
    CFRunLoopTimerRef timer = m_lockTimer;
    m_lockTimer = nullptr;
    CFRunLoopTimerInvalidate(timer);
    CFRelease(timer);
}

void DevicePlugin::deviceLockTimerCallback(CFRunLoopTimerRef, void* info)
{
    auto* plugin = static_cast<DevicePlugin*>(info);
    // The plug-in outlives its own timer's release: the timer holds a reference until then.
    plugin->retain();
    plugin->killLockTimer();
    plugin->m_lockHolder.clear();
    plugin->announceStatus();
    plugin->release();
}

void DevicePlugin::setAutoCalibrateOnButtonPress(bool enabled)
{
    if (enabled == m_autoCalibratesOnButtonPress)
        return;
    m_autoCalibratesOnButtonPress = enabled;
    announceStatus();
}

void DevicePlugin::beginPolling()
{
    std::lock_guard<std::mutex> guard(m_pollingLock);
    if (++m_pollingCount == 1 && !m_pollingTimer) {
        m_pollingTimer = createTimer(0, kPollingSeconds, pollingTimerCallback);
        CFRunLoopAddTimer(KcDeviceCenterGetRunLoop(KcDeviceCenterGetDistributedCenter()), m_pollingTimer, "");
    }
}

void DevicePlugin::stopPolling()
{
    CFRunLoopTimerRef timer = nullptr;
    {
        std::lock_guard<std::mutex> guard(m_pollingLock);
        if (m_pollingCount == 1) {
            timer = m_pollingTimer;
            m_pollingTimer = nullptr;
        }
        m_pollingCount = 0;
    }
    if (timer) {
        CFRunLoopTimerInvalidate(timer);
        CFRelease(timer);
    }
}

void DevicePlugin::pollingTimerCallback(CFRunLoopTimerRef, void* info)
{
    auto* plugin = static_cast<DevicePlugin*>(info);
    int count = 0;
    {
        std::lock_guard<std::mutex> guard(plugin->m_pollingLock);
        count = plugin->m_pollingCount;
    }
    if (count > 0)
        plugin->pollDevice();
}

} // namespace CorvaneDevice
