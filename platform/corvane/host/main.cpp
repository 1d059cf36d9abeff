// corvane-plugin-host: runs one device plug-in for one instrument, in a process of its own, joined
// to the device library of the program that started it by descriptor 3.
#include "src/ChannelTransport.h"

#include <QCoreApplication>

#include <dlfcn.h>
#include <fcntl.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kChannelDescriptor = 3;
constexpr int kHostFault = 1;

using Entry = int (*)(int, const wchar_t**);
using CopyInfo = KcDictionaryRef (*)();

} // namespace

// Takes the plug-in file and the hardware path as arguments. Failures before the plug-in starts
// end with kHostFault; after that the exit code is whatever the entry returns.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // F_GETFD fails on a descriptor that is not open, which shows that no channel was inherited.
    if (argc < 3 || ::fcntl(kChannelDescriptor, F_GETFD) < 0) {
        std::fprintf(stderr, "corvane-plugin-host is started by the device library only\n");
        return kHostFault;
    }
    const std::string pluginPath = argv[1];
    const std::string hardwarePath = argv[2];
    // RTLD_NOW makes unresolved functions fail here instead of in the middle of a run.
    void* library = dlopen(pluginPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "the plug-in cannot be loaded: %s\n", dlerror());
        return kHostFault;
    }
    auto entry = reinterpret_cast<Entry>(dlsym(library, "DevicePluginEntry"));
    auto copyInfo = reinterpret_cast<CopyInfo>(dlsym(library, "DevicePluginCopyDeviceInfo"));
    // The channel is attached only once both symbols are found.
    if (!entry || !copyInfo || !CorvanePluginChannelAttach(kChannelDescriptor))
        return kHostFault;
    // The returned reference is owned here and dropped at once.
    KcRelease(copyInfo());
    const std::wstring hardware = QString::fromUtf8(hardwarePath.c_str()).toStdWString();
    const std::wstring plugin = QString::fromLocal8Bit(pluginPath.c_str()).toStdWString();
    const std::wstring source = std::to_wstring(QCoreApplication::applicationPid());
    // These pointers borrow from the three wide strings above, which must outlive the entry call.
    const wchar_t* arguments[] = {hardware.c_str(), plugin.c_str(), source.c_str()};
    return entry(3, arguments);
}
