#pragma once

#include "DevicePlugin.h"

// The two exports of a plug-in file, for the device class it carries.
#define CORVANE_DEVICE_PLUGIN_EXPORTS(DeviceClass)                                                           \
    extern "C" __attribute__((visibility("default"))) int DevicePluginEntry(int argc, const wchar_t* argv[]) \
    {                                                                                                        \
        if (argc < 2)                                                                                        \
            return 1;                                                                                        \
        KcStringRef devicePath = KcStringCreateWithWideString(argv[0]);                                      \
        KcStringRef pluginPath = KcStringCreateWithWideString(argv[1]);                                      \
        KcStringRef sourceId = KcStringCreateWithWideString(argc > 2 ? argv[2] : L"");                       \
        auto* plugin = new DeviceClass(devicePath, pluginPath, sourceId);                                    \
        KcRelease(devicePath);                                                                               \
        KcRelease(pluginPath);                                                                               \
        KcRelease(sourceId);                                                                                 \
        const int code = CorvaneDevice::__InternalDevicePluginRunWithInstance(plugin, argc, argv);           \
        KcLogRuntime("[DevicePluginEntry] - Exiting with code %d\n", code);                                  \
        return code;                                                                                         \
    }                                                                                                        \
    extern "C" __attribute__((visibility("default"))) KcDictionaryRef DevicePluginCopyDeviceInfo(void)       \
    {                                                                                                        \
        auto* plugin = new DeviceClass(nullptr, nullptr, nullptr);                                           \
        auto info = static_cast<KcDictionaryRef>(                                                            \
            __KcDynamicCastHelper(KcCopy(plugin->deviceInfo()), "KcDictionaryRef"));                         \
        plugin->release();                                                                                   \
        return info;                                                                                         \
    }
