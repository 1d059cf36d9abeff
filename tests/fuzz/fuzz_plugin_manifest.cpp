// Plug-in manifests: the JSON file beside a plug-in, read into the library's
// values, then every property asked for and encoded as the channel would.
#include "FuzzInput.h"

#include "CorvaneDevice.h"
#include "CorvaneDevicePlugin.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzInput input(data, size, ".kcdevice.json");
    QString plugin = input.path();
    plugin.chop(5);
    KcStringRef path = KcStringCreateWithCString(plugin.toUtf8().constData(), 0);
    KcLibraryRef library = KcLibraryCreate(path);
    KcRelease(path);
    for (const char* name : {"KcDevicePluginInfo", "KcBuildRevsion"}) {
        KcTypeRef value = KcLibraryCopyPropertyForKey(library, KcConstStringCreateWithCString(name));
        if (value)
            KcRelease(KcCoderCopyEncodedDataWithRootObject(value));
        KcRelease(value);
    }
    KcRelease(library);
    return 0;
}
