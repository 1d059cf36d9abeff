#include "DevicePlugin.h"

#include <dlfcn.h>

#include <cwchar>

namespace CorvaneDevice {

namespace {

KcDeviceCenterRef center()
{
    return KcDeviceCenterGetDistributedCenter();
}

// The manifest of the plug-in file this code was loaded from, found through the code's own address.
std::string ownManifestRevision()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ownManifestRevision), &info) == 0 || !info.dli_fname)
        return {};
    Owned<KcStringRef> path(KcStringCreateWithCString(info.dli_fname, 0));
    Owned<KcLibraryRef> library(KcLibraryCreate(path.get()));
    Owned<KcTypeRef> value(KcLibraryCopyPropertyForKey(library.get(), constant("KcBuildRevsion")));
    return text(static_cast<KcStringRef>(__KcDynamicCastHelper(value.get(), "KcStringRef")));
}

} // namespace

bool wantsNoRunLoop(int argc, const wchar_t* argv[])
{
    return argc == 3 && argv && argv[2] && std::wcscmp(argv[2], L"-norunloop") == 0;
}

int __InternalDevicePluginRunWithInstance(DevicePlugin* plugin, int argc, const wchar_t* argv[])
{
    if (wantsNoRunLoop(argc, argv)) {
        const bool started = plugin->startWithoutRunLoop();
        const int code = plugin->exitCode();
        // A plug-in that could not start serves nobody: the entry's reference is its last.
        if (!started)
            plugin->release();
        return code;
    }
    plugin->start();
    return plugin->exitCode();
}

void DevicePlugin::start()
{
    m_runLoopMode = true;
    if (startWithoutRunLoop())
        KcDeviceCenterRunLoop(center());
}

bool DevicePlugin::startWithoutRunLoop()
{
    // The host's stop message takes the place of a death-watching thread; it arrives on the run loop.
    registerIfNeeded();
    KcHardwareManagerOpen(m_hardwareManager.get());
    Owned<KcHardwareDeviceRef> hardware(KcHardwareDeviceCreateWithPath(m_devicePath.get()));
    if (!hardware) {
        m_exitCode = kKcDeviceErrorRemoved;
        return false;
    }
    didStart();
    announceStatus();
    if (wantsPolling())
        beginPolling();
    return true;
}

void DevicePlugin::stop()
{
    stopPolling();
    KcHardwareManagerClose(m_hardwareManager.get());
    didStop();
    announceStatus();
    if (m_runLoopMode)
        KcDeviceCenterStopRunLoop(center());
}

void DevicePlugin::die_a_QuickDeath()
{
    KcLogRuntime("[DevicePlugin::die_a_QuickDeath]\n");
    if (!TestAndSetDying())
        return;
    KcLogRuntime("[DevicePlugin::die_a_QuickDeath] - IN\n");
    m_connected = false;
    {
        std::lock_guard<std::recursive_mutex> guard(m_connectionLock);
        try {
            disconnect();
        } catch (...) {
            KcLogError("[DevicePlugin::die_a_QuickDeath()] - disconnect excetion\n");
        }
    }
    KcLogRuntime("[DevicePlugin::die_a_QuickDeath] - OUT\n");
    exitDeviceService(0);
}

void DevicePlugin::exitDeviceService(int code)
{
    KcLogRuntime("[DevicePlugin::exitDeviceService] - error code: %d\n", code);
    m_exitCode = code;
    if (m_runLoopMode)
        KcDeviceCenterRunLoopOnce(center());
    KcLogRuntime("[DevicePlugin::exitDeviceService] - finished running the run loop one last time\n");
    KcDeviceCenterStopRunLoop(center());
    KcLogRuntime("[DevicePlugin::exitDeviceService] - technically, the process should be so dead that you "
                 "never see this logged out\n");
}

bool DevicePlugin::TestAndSetDying()
{
    std::lock_guard<std::mutex> guard(m_dyingLock);
    KcLogRuntime("[DevicePlugin::TestAndSetDying] - {%s}\n", devicePathText().c_str());
    if (m_dying)
        return false;
    KcLogRuntime("[DevicePlugin::TestAndSetDying] - device was not dying, setting it up to die now\n");
    m_dying = true;
    return true;
}

void DevicePlugin::ResetDying()
{
    std::lock_guard<std::mutex> guard(m_dyingLock);
    KcLogRuntime("[DevicePlugin::ResetDying] {%s}\n", devicePathText().c_str());
    m_dying = false;
}

void DevicePlugin::serviceVersion(std::string& version)
{
    static const std::string revision = ownManifestRevision();
    version = revision;
}

} // namespace CorvaneDevice
