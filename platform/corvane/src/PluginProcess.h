// The plug-in side of the library: what a plug-in registered (command observers, hardware managers,
// its stop handler) and the transport that carries its posts out of it.
#pragma once

#include "CorvaneDevicePlugin.h"
#include "Records.h"

#include <functional>
#include <map>
#include <memory>

struct __KcHardwareDevice : corvane::ExtensionObject
{
    __KcHardwareDevice()
        : ExtensionObject("KcHardwareDeviceRef", corvane::destroyExtension<__KcHardwareDevice>)
    {
    }
    corvane::StringRef path;
    corvane::Ref<__KcNumber> vendor;
    corvane::Ref<__KcNumber> product;
    corvane::StringRef deviceClass;
    corvane::StringRef serialNumber;
};

struct __KcHardwareManager : corvane::ExtensionObject
{
    __KcHardwareManager()
        : ExtensionObject("KcHardwareManagerRef", corvane::destroyExtension<__KcHardwareManager>)
    {
    }
    corvane::Ref<__KcDictionary> criteria;
    KcHardwareManagerCallback matchCallback = nullptr;
    void* matchContext = nullptr;
    KcHardwareManagerCallback removalCallback = nullptr;
    void* removalContext = nullptr;
    bool open = false;
    bool matches(const __KcHardwareDevice& device) const;
};

namespace corvane {

// A plugged instrument as the bus describes it.
struct HardwareInfo
{
    std::string path;
    int vendor = 0;
    int product = 0;
    std::string deviceClass;
    std::string serialNumber;
};

// Where the plug-in's posts go and where its hardware comes from.
class PluginTransport
{
public:
    virtual ~PluginTransport() = default;
    virtual void publish(const std::string& path, const DeviceProperties& properties) = 0;
    virtual void respond(Ref<__KcDeviceCommandResponse> response) = 0;
    virtual Ref<__KcDictionary> reading(const std::string& path, const std::string& kind) = 0;
    virtual void serviceEnded(const std::string& path) = 0;
    // Called once, when the first hardware manager opens.
    virtual void startWatchingHardware() = 0;
};

class PluginProcess
{
public:
    static PluginProcess& instance();
    // In a plug-in process the channel's transport replaces the in-process one before the plug-in starts.
    void setTransport(std::unique_ptr<PluginTransport> transport);
    PluginTransport& transport();

    void serve(const std::string& path) { m_servedPath = path; }
    const std::string& servedPath() const { return m_servedPath; }
    void registerObserver(void* observer, const std::string& deviceName, KcCommandObserverCallback callback);
    void unregisterObserver(void* observer, const std::string& deviceName);
    void deliverCommand(Ref<__KcDeviceCommand> command);
    void setStopHandler(CFRunLoopSourceCallBack handler, void* info);
    void stopRequested();

    void hardwareArrived(const HardwareInfo& info);
    void hardwareRemoved(const std::string& path);
    __KcHardwareDevice* hardware(const std::string& path);
    std::vector<__KcHardwareDevice*> allHardware();
    // The bus is watched from the first hardware query on.
    void ensureWatching();
    void openManager(__KcHardwareManager* manager);
    void closeManager(__KcHardwareManager* manager);

private:
    struct Observer
    {
        void* observer;
        std::string deviceName;
        KcCommandObserverCallback callback;
    };
    PluginProcess();
    void tellManagers(__KcHardwareDevice* device, bool arrived);

    std::unique_ptr<PluginTransport> m_transport;
    std::string m_servedPath;
    std::vector<Observer> m_observers;
    CFRunLoopSourceCallBack m_stopHandler = nullptr;
    void* m_stopInfo = nullptr;
    std::map<std::string, Ref<__KcHardwareDevice>> m_hardware;
    std::vector<__KcHardwareManager*> m_openManagers;
    bool m_watching = false;
};

// Runs fn on a later turn of the process's loop.
void runOnLoop(std::function<void()> fn);
// The transport of a plug-in that runs inside the process of its clients and its world.
std::unique_ptr<PluginTransport> makeInProcessTransport();

} // namespace corvane
