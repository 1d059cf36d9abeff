/*
 * Runs one instrument's plugin process: it finds the plugin's own description, registers with the
 * device center and reacts to hardware coming and going. A matched device at the plugin's path
 * leads through didAttach() to the subclass's connect(), a removed one through didDetach() to
 * disconnect(); either can end the process. Status goes out through announceStatus(), which needs
 * a connected device with a name. Locks are taken in the order device lock, family lock,
 * m_connectionLock. The operations at the end are fallbacks for subclasses that do not override
 * them.
 */
#include "DevicePlugin.h"

#include "GlobalLock.h"

#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace CorvaneDevice {

namespace {

// A local static is built on first use, so setSleepFunction() works however early it is called.
// didAttach() waits through this function between its two connect attempts.
std::function<void(int)>& sleepFunction()
{
    static std::function<void(int)> sleep = [](int milliseconds) { QThread::msleep(milliseconds); };
    return sleep;
}

constexpr int kRetryPauseMilliseconds = 5000;
// Leaves room for the terminating null in a buffer of 1024.
constexpr size_t kMaxLogFileName = 1023;

KcDeviceCenterRef center()
{
    return KcDeviceCenterGetDistributedCenter();
}

} // namespace

void DevicePlugin::setSleepFunction(std::function<void(int)> sleep)
{
    sleepFunction() = std::move(sleep);
}

DevicePlugin::DevicePlugin(KcStringRef devicePath, KcStringRef pluginPath, KcStringRef sourceId)
    : m_hardwareManager(KcHardwareManagerCreate()), m_deviceInfo(KcDictionaryCreate())
{
    if (devicePath)
        m_devicePath = Owned<KcStringRef>(
            static_cast<KcStringRef>(__KcDynamicCastHelper(KcCopy(devicePath), "KcStringRef")));
    if (pluginPath)
        m_pluginPath = Owned<KcStringRef>(
            static_cast<KcStringRef>(__KcDynamicCastHelper(KcCopy(pluginPath), "KcStringRef")));
    m_sourceId = text(sourceId);
    // Without both paths the object stays inert: no library, no log, no callbacks and no commands.
    if (!devicePath || !pluginPath)
        return;
    m_library = Owned<KcLibraryRef>(KcLibraryCreate(m_pluginPath.get()));
    // Must precede setUpLog(), which names the log after the device name found in the plugin info.
    readPluginInfo();
    setUpLog();
    KcHardwareManagerRegisterMatchCallback(m_hardwareManager.get(), __hardwareManagerMatchCallback, this);
    KcHardwareManagerRegisterRemovalCallback(m_hardwareManager.get(), __hardwareManagerRemovalCallback, this);
    registerDefaultCommands();
}

DevicePlugin::~DevicePlugin()
{
    killLockTimer();
    // Removes the center's pointers to this object before it goes. They exist only once
    // registerIfNeeded() has run.
    if (m_registered) {
        std::string name;
        deviceName(name);
        KcDeviceCenterUnregisterCommandObserver(center(), this, constant(name.c_str()));
        KcDeviceCenterRegisterStopHandler(center(), nullptr, nullptr);
    }
    // An object built without a device path has nothing to stop.
    if (m_devicePath)
        stop();
}

void DevicePlugin::readPluginInfo()
{
    Owned<KcHardwareDeviceRef> hardware(KcHardwareDeviceCreateWithPath(m_devicePath.get()));
    // Without the hardware m_pluginInfo stays empty, and the lookups that depend on it give null
    // or empty text.
    if (!hardware)
        return;
    KcNumberRef vendor = KcHardwareDeviceGetVendorID(hardware.get());
    KcNumberRef product = KcHardwareDeviceGetProductID(hardware.get());
    Owned<KcTypeRef> property(KcLibraryCopyPropertyForKey(m_library.get(), constant("KcDevicePluginInfo")));
    auto entries = static_cast<KcArrayRef>(__KcDynamicCastHelper(property.get(), "KcArrayRef"));
    // The first entry whose vendor and product both equal the hardware's wins. A missing or
    // mistyped property makes entries null and skips the loop.
    for (long i = 0; entries && i < KcArrayGetCount(entries); ++i) {
        auto entry = static_cast<KcDictionaryRef>(
            __KcDynamicCastHelper(KcArrayGetValueAtIndex(entries, i), "KcDictionaryRef"));
        if (!entry)
            continue;
        KcTypeRef entryVendor = KcDictionaryGetValueForKey(entry, constant("KcDevicePluginVendorID"));
        KcTypeRef entryProduct = KcDictionaryGetValueForKey(entry, constant("KcDevicePluginProductID"));
        if (entryVendor && entryProduct && KcEqual(entryVendor, vendor) && KcEqual(entryProduct, product)) {
            // The copy outlives property, which owns the list and is released at the end of this
            // method.
            m_pluginInfo = Owned<KcDictionaryRef>(static_cast<KcDictionaryRef>(KcCopy(entry)));
            break;
        }
    }
    auto handles = static_cast<KcNumberRef>(
        __KcDynamicCastHelper(pluginInfoValue("KcDevicePluginHandlesDisconnection"), "KcNumberRef"));
    m_handlesDisconnection = handles && KcNumberGetBoolValue(handles) == 1;
}

void DevicePlugin::setUpLog()
{
    std::string name;
    // This runs from the constructor, where an override in a subclass is not reached.
    deviceName(name);
    char buffer[kMaxLogFileName + 1] = {};
    // The process id keeps apart the logs of several instruments of one kind: the name Abc in
    // process 4711 gives device_Abc_4711.log. snprintf cuts an overlong name to fit the buffer.
    std::snprintf(buffer, sizeof buffer, "%s_%d.log", ("device_" + name).c_str(), static_cast<int>(getpid()));
    m_logFileName = buffer;
    Owned<KcStringRef> file(KcStringCreateWithCString(buffer, 0));
    KcLogSetOutputFile(file.get());
    KcLogRuntime("[DevicePlugin::DevicePlugin] - Plugin Device Path: %s\n", devicePathText().c_str());
    KcLogRuntime("[DevicePlugin::DevicePlugin] - Plugin: %s\n", text(m_pluginPath.get()).c_str());
    KcLogBuildInformationForPlatform(0);
}

KcTypeRef DevicePlugin::pluginInfoValue(const char* key) const
{
    return m_pluginInfo ? KcDictionaryGetValueForKey(m_pluginInfo.get(), constant(key)) : nullptr;
}

std::string DevicePlugin::pluginInfoText(const char* key) const
{
    return text(static_cast<KcStringRef>(__KcDynamicCastHelper(pluginInfoValue(key), "KcStringRef")));
}

// Creates the device on first use, so every method can call it without caring about order. The
// object stays the same afterwards, and attributes set at different times collect on it.
KcDeviceRef DevicePlugin::device()
{
    if (!m_device) {
        m_device = Owned<KcDeviceRef>(KcDeviceCreate());
        KcDeviceSetProxy(m_device.get(), 0);
        KcDeviceSetEnabled(m_device.get(), 1);
        KcDeviceSetAvailable(m_device.get(), 1);
        KcDeviceSetConnected(m_device.get(), 1);
    }
    return m_device.get();
}

void DevicePlugin::deviceName(std::string& name)
{
    // Without an entry the caller's text is left untouched, so callers pass in an empty string or
    // their own default.
    if (m_pluginInfo && pluginInfoValue("KcPluginDeviceName"))
        name = pluginInfoText("KcPluginDeviceName");
}

void DevicePlugin::displayName(std::string& name)
{
    if (m_pluginInfo && pluginInfoValue("KcPluginDeviceDisplayName"))
        name = pluginInfoText("KcPluginDeviceDisplayName");
}

void DevicePlugin::registerIfNeeded()
{
    if (m_registered)
        return;
    // Makes later calls return at once and tells the destructor that there is something to
    // unregister.
    m_registered = true;
    std::string name;
    deviceName(name);
    Owned<KcStringRef> nameText(KcStringCreateWithCString(name.c_str(), 0));
    // announceStatusNoRunLoop() posts nothing for a device without a name.
    KcDeviceSetName(device(), nameText.get());
    KcDeviceSetSerialNumber(device(), constant(""));
    // Until connect() succeeds the device counts as uncalibrated and not ready to measure.
    KcDeviceSetCalibrationStatus(device(), 0);
    KcDeviceSetSoftwareMeasureAvailable(device(), 0);
    Owned<KcStringRef> source(KcStringCreateWithCString(m_sourceId.c_str(), 0));
    KcDeviceSetAttributeForKey(device(), constant("_sid_"), source.get());
    KcDeviceCenterRegisterSourceNameAsServer(center(), m_devicePath.get());
    KcDeviceCenterRegisterCommandObserver(center(), this, nameText.get(), commandCallback, 1);
    KcDeviceCenterRegisterStopHandler(center(), stopCallback, this);
    Owned<KcDictionaryRef> criteria(KcDictionaryCreate());
    if (KcTypeRef vendor = pluginInfoValue("KcDevicePluginVendorID"))
        KcDictionarySetObjectForKey(criteria.get(), vendor, kKcHardwareVendorID);
    if (KcTypeRef product = pluginInfoValue("KcDevicePluginProductID"))
        KcDictionarySetObjectForKey(criteria.get(), product, kKcHardwareProductID);
    // Every system this runs on is a 64-bit one.
    if (KcTypeRef deviceClass = pluginInfoValue("KcDevicePluginDeviceClassx64"))
        KcDictionarySetObjectForKey(criteria.get(), deviceClass, kKcHardwareDeviceClass);
    // Comes last, when the command observer and stop handler are in place; the match and removal
    // callbacks were already registered by the constructor.
    KcHardwareManagerSetDeviceMatchingCriteria(m_hardwareManager.get(), criteria.get());
}

void DevicePlugin::commandCallback(void* observer, KcDeviceCommandRef command)
{
    // observer is the this pointer given at registration.
    static_cast<DevicePlugin*>(observer)->didReceiveCommand(Command(command));
}

void DevicePlugin::stopCallback(void* info)
{
    KcLogRuntime("About to die a quick death because the death watching thread told us to\n");
    static_cast<DevicePlugin*>(info)->die_a_QuickDeath();
}

void DevicePlugin::__hardwareManagerMatchCallback(KcHardwareManagerRef, KcHardwareDeviceRef device,
                                                  void* context)
{
    KcLogRuntime("[DevicePlugin::__hardwareManagerMatchCallback]\n");
    if (context)
        static_cast<DevicePlugin*>(context)->hardwareWasMatched(device);
}

void DevicePlugin::__hardwareManagerRemovalCallback(KcHardwareManagerRef, KcHardwareDeviceRef device,
                                                    void* context)
{
    KcLogRuntime("[DevicePlugin::__hardwareManagerRemovalCallback]\n");
    if (context)
        static_cast<DevicePlugin*>(context)->hardwareWasRemoved(device);
}

void DevicePlugin::hardwareWasMatched(KcHardwareDeviceRef device)
{
    KcLogRuntime("[DevicePlugin::hardwareWasMatched]\n");
    // The criteria name a kind of device, so a second instrument of the same kind matches as well.
    // Only the one at this plugin's path is attached.
    if (KcStringCompare(KcHardwareDeviceGetPath(device), m_devicePath.get(), 1) == 0)
        didAttach(device);
}

void DevicePlugin::hardwareWasRemoved(KcHardwareDeviceRef device)
{
    KcLogRuntime("[DevicePlugin::hardwareWasRemoved]\n");
    if (KcStringCompare(KcHardwareDeviceGetPath(device), m_devicePath.get(), 1) == 0)
        didDetach(device);
}

// A connect that throws, or that the family lock keeps from running, keeps the fallback result.
DevicePluginConnectResult DevicePlugin::connectUnderFamilyLock(const char* failureLog,
                                                               DevicePluginConnectResult fallback)
{
    // Plugins that name the same shared lock connect one at a time. Without such a name the device
    // name serves, which still holds back instruments of the same kind.
    std::string familyName = pluginInfoText("KcDevicePluginSharedFamilyLockName");
    if (familyName.empty())
        deviceName(familyName);
    DevicePluginConnectResult result = fallback;
    GlobalLock family(familyName);
    if (family.take()) {
        // Keeps connect() and the disconnect() in didDetach() from running at the same time.
        std::lock_guard<std::recursive_mutex> guard(m_connectionLock);
        try {
            result = connect();
        } catch (...) {
            KcLogError("%s", failureLog);
        }
    } else {
        KcLogError("[DevicePlugin::didAttach] - Failed to aquire connection lock {%s}\n",
                   family.name().c_str());
    }
    family.release();
    return result;
}

void DevicePlugin::didAttach(KcHardwareDeviceRef device)
{
    KcStringRef path = KcHardwareDeviceGetPath(device);
    KcLogRuntime("[DevicePlugin::didAttach] - %s\n", path ? KcStringGetCString(path) : "no path");
    GlobalLock deviceLock(devicePathText());
    // Held through both attempts and the pause between them, while the family lock is given back
    // after each attempt, so relatives can connect during the pause.
    deviceLock.take();
    m_connected = false;
    // Takes a reference of its own, so the hardware object stays valid after the callback returns.
    m_hardwareDevice = Owned<KcHardwareDeviceRef>::retain(device);
    DevicePluginConnectResult result =
        connectUnderFamilyLock("[DevicePlugin::didAttach] - connect 1st try excetion\n", kConnectFailed);
    // Only an explicit kConnectRetry earns a second attempt. An exception or a missed family lock
    // in the first gives kConnectFailed and goes straight to the failure branch.
    if (result == kConnectRetry) {
        KcLogWarning(
            "[DevicePlugin::didAttach] - Sleeping a bit then trying to connect again in 5 seconds\n");
        sleepFunction()(kRetryPauseMilliseconds);
        result =
            connectUnderFamilyLock("[DevicePlugin::didAttach] - connect 2nd try excetion\n", kConnectRetry);
    }
    // A second kConnectRetry lands here too; there is no third attempt.
    if (result != kConnected) {
        KcLogRuntime("The connection result was not okay, it was %d\n", result);
        // didDetach() asks the same flag, so an ending already under way there is not started
        // again here.
        if (TestAndSetDying()) {
            KcLogError(
                "[DevicePlugin::didAttach] - Failed to connect to device, killing with restart error code\n");
            KcHardwareManagerClose(m_hardwareManager.get());
            stopPolling();
            exitDeviceService(kKcDeviceErrorRemoved);
        }
    } else {
        KcLogRuntime("Device is now available\n");
        KcDeviceSetAvailable(this->device(), 1);
        // Has to be set before announceStatus(), which posts nothing while it is false. This
        // announcement is the one that makes public what connect() put on the device.
        m_connected = true;
        announceStatus();
    }
    deviceLock.release();
}

void DevicePlugin::didDetach(KcHardwareDeviceRef)
{
    KcLogRuntime("[DevicePlugin::didDetach]\n");
    if (!TestAndSetDying())
        return;
    // Holds back status posts while the instrument is being disconnected.
    m_connected = false;
    // Stays true if disconnect() throws, so an exception counts as disconnected and the process
    // still ends.
    bool disconnected = true;
    {
        std::lock_guard<std::recursive_mutex> guard(m_connectionLock);
        try {
            disconnected = disconnect();
        } catch (...) {
            KcLogError("[DevicePlugin::didDetach] - disconnect exception\n");
        }
    }
    if (disconnected) {
        stop();
        exitDeviceService(0);
    } else {
        // A refused disconnect puts everything back: statuses are posted again, and with the dying
        // flag reset a later removal can try once more.
        m_connected = true;
        ResetDying();
    }
}

void DevicePlugin::announceStatus()
{
    KcLogRuntime("%s\n", __PRETTY_FUNCTION__);
    announceStatusNoRunLoop();
}

void DevicePlugin::announceStatusNoRunLoop()
{
    std::string name = text(KcDeviceGetName(device()));
    // Calls made before the connect has finished end here, with only a log line.
    if (!m_connected || name.empty()) {
        KcLogRuntime("[DevicePlugin::announceStatusNoRunLoop] - Cannot annouce status at this time.\n");
        return;
    }
    // Attributes travel as text, numbers and booleans included, such as the process id below.
    auto setText = [this](const char* key, const std::string& value) {
        Owned<KcStringRef> string(KcStringCreateWithCString(value.c_str(), 0));
        KcDeviceSetAttributeForKey(device(), constant(key), string.get());
    };
    std::string display;
    // The subclass's override supplies the name, as Doravo and Brisko do; the base version reads
    // it from the plugin info.
    displayName(display);
    std::string version;
    serviceVersion(version);
    setText("AutoCalibratesOnButtonPress", m_autoCalibratesOnButtonPress ? "true" : "false");
    setText("DisplayName", display);
    setText("_sid_", m_sourceId);
    Owned<KcStringRef> holder(KcStringCreateWithCString(m_lockHolder.c_str(), 0));
    KcDeviceSetLockHolder(device(), holder.get());
    setText("DevicePath", devicePathText());
    setText("DeviceProcessPID", std::to_string(getpid()));
    setText("DeviceLogName", m_logFileName);
    Owned<KcStringRef> versionText(KcStringCreateWithCString(version.c_str(), 0));
    KcDeviceSetServiceVersion(device(), versionText.get());
    // Posting comes after all attributes are set, so that one post carries the complete status.
    KcDevicePostStatus(device());
}

// The device class's operations, as far as the base has them.
void DevicePlugin::logIfError(const char* function, int error)
{
    if (error != 0)
        KcLogRuntime("[DevicePlugin::logIfError] - { func: %s, err: %d, msg: %s }\n", function, error,
                     errorString().c_str());
}

// Maps every library error to the same code. Subclasses that want the library's own codes override
// it, as Doravo does.
Error DevicePlugin::sdkError2Error(int)
{
    return 14;
}

std::string DevicePlugin::errorString()
{
    return "<No error string, see KcError.h for the meaning of this error>";
}

// A subclass that does not override this never gets connected: didAttach() takes the failure as
// final and ends the process.
DevicePluginConnectResult DevicePlugin::connect()
{
    return kConnectFailed;
}

// False makes didDetach() keep the process running and the device marked as connected.
bool DevicePlugin::disconnect()
{
    return false;
}

Error DevicePlugin::calibrate()
{
    // Here and in measure() and setMode() below, -1 is the answer of an operation the subclass
    // does not have.
    return -1;
}

Error DevicePlugin::measure(MutableMeasurementSet&)
{
    return -1;
}

Error DevicePlugin::setMode(const std::string&)
{
    return -1;
}

bool DevicePlugin::supportsAdvancedMeasure()
{
    return false;
}

void DevicePlugin::advancedMeasure(const Command&) {}

bool DevicePlugin::canMeasureUncalibrated()
{
    return false;
}

void DevicePlugin::clearCalibration() {}

bool DevicePlugin::processCommand(const Command&, MutableResponse&)
{
    // False leaves the response unfilled, as in the subclasses for commands they do not know.
    return false;
}

bool DevicePlugin::wantsPolling()
{
    return false;
}

void DevicePlugin::pollDevice() {}

void DevicePlugin::didStart() {}

void DevicePlugin::didStop() {}

bool DevicePlugin::handlesDisconnection()
{
    // Set once by readPluginInfo() from the matching plugin entry; it is true only if that entry
    // holds a number that reads as 1.
    return m_handlesDisconnection;
}

double DevicePlugin::lockTimeout()
{
    return 30.0;
}

} // namespace CorvaneDevice
