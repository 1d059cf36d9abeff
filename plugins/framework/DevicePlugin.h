#pragma once

#include "DeviceSdk.h"

#include <functional>
#include <mutex>
#include <string>

namespace CorvaneDevice {

// What a device class offers the command dispatch of its plug-in.
class ICommandObserver
{
public:
    virtual ~ICommandObserver() = default;
    virtual void didReceiveCommand(const Command& command) = 0;
};

// The base of every device class of the plug-ins: the plug-in's identity, its published device
// record, the instrument being plugged in and out, the commands of its clients with their lock, and
// the life of its process.
class DevicePlugin : public RefCountable, public ICommandObserver
{
public:
    DevicePlugin(KcStringRef devicePath, KcStringRef pluginPath, KcStringRef sourceId);

    // Commands (dispatch, client lock).
    void didReceiveCommand(const Command& command) override;
    // The device class's own operations, with the base behaviour.
    virtual void displayName(std::string& name);
    virtual void logIfError(const char* function, int error);
    virtual Error sdkError2Error(int error);
    virtual std::string errorString();
    virtual DevicePluginConnectResult connect();
    virtual bool disconnect();
    virtual Error calibrate();
    virtual Error measure(MutableMeasurementSet& measurements);
    virtual Error setMode(const std::string& mode);
    virtual bool supportsAdvancedMeasure();
    virtual void advancedMeasure(const Command& command);
    virtual bool canMeasureUncalibrated();
    virtual void clearCalibration();
    virtual bool processCommand(const Command& command, MutableResponse& response);
    virtual bool wantsPolling();
    virtual void pollDevice();
    virtual void didStart();
    virtual void didStop();
    virtual bool handlesDisconnection();
    virtual double lockTimeout();
    virtual void die_a_QuickDeath();
    virtual void hardwareWasMatched(KcHardwareDeviceRef device);
    virtual void hardwareWasRemoved(KcHardwareDeviceRef device);

    // Process life.
    void start();
    bool startWithoutRunLoop();
    void stop();
    void exitDeviceService(int code);
    bool TestAndSetDying();
    void ResetDying();
    void serviceVersion(std::string& version);
    int exitCode() const { return m_exitCode; }

    void registerIfNeeded();
    void didAttach(KcHardwareDeviceRef device);
    void didDetach(KcHardwareDeviceRef device);
    void announceStatus();
    void announceStatusNoRunLoop();
    void deviceName(std::string& name);
    KcDictionaryRef deviceInfo() const { return m_deviceInfo.get(); }

    void registerDefaultCommands();
    void registerCommand(const char* name);
    void registerCommandArgument(const char* command, const char* argument);
    bool checkLockAndRespondAccordinglyForCommand(const Command& command);
    void startLockTimer();
    void killLockTimer();
    void setAutoCalibrateOnButtonPress(bool enabled);
    void beginPolling();
    void stopPolling();
    const std::string& lockHolder() const { return m_lockHolder; }
    bool autoCalibratesOnButtonPress() const { return m_autoCalibratesOnButtonPress; }
    bool connected() const { return m_connected; }
    const std::string& sourceId() const { return m_sourceId; }
    const std::string& logFileName() const { return m_logFileName; }
    std::string devicePathText() const { return text(m_devicePath.get()); }

    // The pause before a second connect; tests make it instant.
    static void setSleepFunction(std::function<void(int milliseconds)> sleep);

protected:
    ~DevicePlugin() override;
    // The device record, made on first need.
    KcDeviceRef device();
    KcTypeRef pluginInfoValue(const char* key) const;
    std::string pluginInfoText(const char* key) const;

private:
    static void __hardwareManagerMatchCallback(KcHardwareManagerRef manager, KcHardwareDeviceRef device,
                                               void* context);
    static void __hardwareManagerRemovalCallback(KcHardwareManagerRef manager, KcHardwareDeviceRef device,
                                                 void* context);
    static void commandCallback(void* observer, KcDeviceCommandRef command);
    static void stopCallback(void* info);
    static void deviceLockTimerCallback(CFRunLoopTimerRef timer, void* info);
    static void pollingTimerCallback(CFRunLoopTimerRef timer, void* info);
    static const void* retainCallback(const void* info);
    static void releaseCallback(const void* info);
    void readPluginInfo();
    void setUpLog();
    DevicePluginConnectResult connectUnderFamilyLock(const char* failureLog,
                                                     DevicePluginConnectResult fallback);
    void answerCalibrate(const Command& command, MutableResponse& response);
    void answerMeasure(const Command& command, MutableResponse& response, bool& answer);
    void answerSetAttribute(const Command& command, MutableResponse& response);
    bool isOtherDevice(const Command& command) const;
    void postBeginCalibrate();
    CFRunLoopTimerRef createTimer(double fireSeconds, double interval, CFRunLoopTimerCallBack callout);

    std::mutex m_dyingLock;
    bool m_dying = false;
    Owned<KcHardwareManagerRef> m_hardwareManager;
    bool m_autoCalibratesOnButtonPress = true;
    bool m_registered = false;
    Owned<KcDictionaryRef> m_commands;
    int m_pollingCount = 0;
    CFRunLoopTimerRef m_pollingTimer = nullptr;
    std::mutex m_pollingLock;
    CFRunLoopTimerRef m_lockTimer = nullptr;
    std::string m_lockHolder;
    Owned<KcDeviceRef> m_device;
    bool m_connected = false;
    bool m_handlesDisconnection = false;
    Owned<KcStringRef> m_devicePath;
    Owned<KcStringRef> m_pluginPath;
    std::string m_sourceId;
    Owned<KcLibraryRef> m_library;
    Owned<KcHardwareDeviceRef> m_hardwareDevice;
    std::string m_logFileName;
    int m_exitCode = 0;
    std::recursive_mutex m_connectionLock;
    Owned<KcDictionaryRef> m_deviceInfo;
    Owned<KcDictionaryRef> m_pluginInfo;
    bool m_runLoopMode = false;
};

// Runs a constructed plug-in: with "-norunloop" as the third of exactly three arguments it only
// starts, and the caller's loop runs it (a plug-in that fails to start is released); otherwise it
// runs the device centre's loop until the end.
int __InternalDevicePluginRunWithInstance(DevicePlugin* plugin, int argc, const wchar_t* argv[]);
// Whether the arguments ask for a start without the run loop: exactly three, the third "-norunloop"
// as written (case-sensitive).
bool wantsNoRunLoop(int argc, const wchar_t* argv[]);

} // namespace CorvaneDevice
