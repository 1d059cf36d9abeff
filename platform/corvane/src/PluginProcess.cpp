#include "PluginProcess.h"

#include <QCoreApplication>

bool __KcHardwareManager::matches(const __KcHardwareDevice& device) const
{
    if (!criteria)
        return true;
    auto sameNumber = [this](const char* key, const __KcNumber* value) {
        corvane::Object* wanted = criteria->find(key);
        return !wanted || corvane::equalObjects(wanted, value);
    };
    corvane::Object* wantedClass = criteria->find(KcStringGetCString(kKcHardwareDeviceClass));
    const bool sameClass = !wantedClass || corvane::equalObjects(wantedClass, device.deviceClass.get());
    return sameNumber(KcStringGetCString(kKcHardwareVendorID), device.vendor.get()) &&
           sameNumber(KcStringGetCString(kKcHardwareProductID), device.product.get()) && sameClass;
}

namespace corvane {

void runOnLoop(std::function<void()> fn)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, std::move(fn), Qt::QueuedConnection);
}

PluginProcess& PluginProcess::instance()
{
    static PluginProcess process;
    return process;
}

PluginProcess::PluginProcess() : m_transport(makeInProcessTransport()) {}

void PluginProcess::setTransport(std::unique_ptr<PluginTransport> transport)
{
    m_transport = std::move(transport);
}

PluginTransport& PluginProcess::transport()
{
    return *m_transport;
}

void PluginProcess::registerObserver(void* observer, const std::string& deviceName,
                                     KcCommandObserverCallback callback)
{
    m_observers.push_back({observer, deviceName, callback});
}

void PluginProcess::unregisterObserver(void* observer, const std::string& deviceName)
{
    for (auto it = m_observers.begin(); it != m_observers.end();) {
        if (it->observer == observer && it->deviceName == deviceName)
            it = m_observers.erase(it);
        else
            ++it;
    }
}

void PluginProcess::deliverCommand(Ref<__KcDeviceCommand> command)
{
    const std::string name = command->deviceName ? command->deviceName->view() : std::string();
    // A snapshot: an observer may unregister itself while it handles the command.
    const std::vector<Observer> observers = m_observers;
    for (const Observer& observer : observers) {
        if (observer.deviceName != name)
            continue;
        try {
            observer.callback(observer.observer, command.get());
        } catch (...) {
            KcLogWithLevel(kKcLogError, "a plug-in's command handler threw an exception\n");
        }
    }
}

void PluginProcess::setStopHandler(CFRunLoopSourceCallBack handler, void* info)
{
    m_stopHandler = handler;
    m_stopInfo = info;
}

void PluginProcess::stopRequested()
{
    if (m_stopHandler)
        m_stopHandler(m_stopInfo);
}

void PluginProcess::hardwareArrived(const HardwareInfo& info)
{
    Ref<__KcHardwareDevice> device(new __KcHardwareDevice);
    device->path = makeString(info.path);
    device->vendor = Ref<__KcNumber>(const_cast<__KcNumber*>(KcNumberCreateWithInt(info.vendor)));
    device->product = Ref<__KcNumber>(const_cast<__KcNumber*>(KcNumberCreateWithInt(info.product)));
    device->deviceClass = makeString(info.deviceClass);
    device->serialNumber = makeString(info.serialNumber);
    m_hardware[info.path] = device;
    tellManagers(device.get(), true);
}

void PluginProcess::hardwareRemoved(const std::string& path)
{
    auto found = m_hardware.find(path);
    if (found == m_hardware.end())
        return;
    Ref<__KcHardwareDevice> device = found->second;
    m_hardware.erase(found);
    tellManagers(device.get(), false);
}

void PluginProcess::tellManagers(__KcHardwareDevice* device, bool arrived)
{
    for (__KcHardwareManager* manager : m_openManagers) {
        if (!manager->matches(*device))
            continue;
        KcHardwareManagerCallback callback = arrived ? manager->matchCallback : manager->removalCallback;
        void* context = arrived ? manager->matchContext : manager->removalContext;
        if (!callback)
            continue;
        Ref<__KcHardwareManager> keptManager = Ref<__KcHardwareManager>::retain(manager);
        Ref<__KcHardwareDevice> keptDevice = Ref<__KcHardwareDevice>::retain(device);
        runOnLoop([keptManager, keptDevice, callback, context] {
            if (keptManager->open)
                callback(keptManager.get(), keptDevice.get(), context);
        });
    }
}

__KcHardwareDevice* PluginProcess::hardware(const std::string& path)
{
    ensureWatching();
    auto found = m_hardware.find(path);
    return found == m_hardware.end() ? nullptr : found->second.get();
}

std::vector<__KcHardwareDevice*> PluginProcess::allHardware()
{
    ensureWatching();
    std::vector<__KcHardwareDevice*> devices;
    for (auto& entry : m_hardware)
        devices.push_back(entry.second.get());
    return devices;
}

void PluginProcess::ensureWatching()
{
    if (m_watching)
        return;
    m_watching = true;
    m_transport->startWatchingHardware();
}

void PluginProcess::openManager(__KcHardwareManager* manager)
{
    ensureWatching();
    if (manager->open)
        return;
    manager->open = true;
    KcRetain(manager);
    m_openManagers.push_back(manager);
    for (auto& entry : m_hardware) {
        if (!manager->matches(*entry.second.get()) || !manager->matchCallback)
            continue;
        Ref<__KcHardwareManager> keptManager = Ref<__KcHardwareManager>::retain(manager);
        Ref<__KcHardwareDevice> keptDevice = entry.second;
        runOnLoop([keptManager, keptDevice] {
            if (keptManager->open)
                keptManager->matchCallback(keptManager.get(), keptDevice.get(), keptManager->matchContext);
        });
    }
}

void PluginProcess::closeManager(__KcHardwareManager* manager)
{
    if (!manager->open)
        return;
    manager->open = false;
    for (auto it = m_openManagers.begin(); it != m_openManagers.end(); ++it) {
        if (*it == manager) {
            m_openManagers.erase(it);
            KcRelease(manager);
            break;
        }
    }
}

} // namespace corvane
