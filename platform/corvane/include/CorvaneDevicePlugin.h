/*
 * CorvaneDevicePlugin: the side of the device library that a device plug-in sees.
 *
 * A plug-in serves one instrument. It publishes a device record, answers the commands that clients
 * send to it and learns of its hardware through a hardware manager. Everything runs on the run loop
 * of the plug-in's process (a Qt event loop underneath): commands, hardware notices, timers and
 * scheduled calls, one at a time.
 *
 * Run inside a plug-in process (started by corvane-plugin-host), the calls travel over the private
 * channel to the host; run inside a test process, they meet the test's own device centre and
 * simulated world directly. The plug-in cannot tell the difference.
 */
#ifndef CORVANE_DEVICE_PLUGIN_H
#define CORVANE_DEVICE_PLUGIN_H

#include "CorvaneDevice.h"

#ifdef __cplusplus
#include <atomic>
extern "C" {
#endif

typedef const struct __KcLibrary* KcLibraryRef;
typedef const struct __KcHardwareManager* KcHardwareManagerRef;
typedef const struct __KcHardwareDevice* KcHardwareDeviceRef;
typedef struct __CFRunLoop* CFRunLoopRef;
typedef struct __CFRunLoopTimer* CFRunLoopTimerRef;
typedef double CFTimeInterval;

typedef void (*KcCommandObserverCallback)(void* observer, KcDeviceCommandRef command);
typedef void (*KcHardwareManagerCallback)(KcHardwareManagerRef manager, KcHardwareDeviceRef device,
                                          void* context);
typedef void (*CFRunLoopTimerCallBack)(CFRunLoopTimerRef timer, void* info);
typedef void (*CFRunLoopSourceCallBack)(void* info);

typedef struct
{
    long version;
    void* info;
    const void* (*retain)(const void* info);
    void (*release)(const void* info);
    void* copyDescription;
} CFRunLoopTimerContext;

/* The plug-in's properties: the manifest beside the plug-in file ("<path>.json"), read strictly. */
KC_EXPORT KcLibraryRef KcLibraryCreate(KcStringRef pluginPath);
KC_EXPORT KcTypeRef KcLibraryCopyPropertyForKey(KcLibraryRef library, KcStringRef key);

/* Hardware. Callbacks run on the run loop after Open, for each matching arrival and removal,
 * hardware already present included. */
KC_EXPORT KcHardwareManagerRef KcHardwareManagerCreate(void);
KC_EXPORT void KcHardwareManagerOpen(KcHardwareManagerRef manager);
KC_EXPORT void KcHardwareManagerClose(KcHardwareManagerRef manager);
KC_EXPORT void KcHardwareManagerSetDeviceMatchingCriteria(KcHardwareManagerRef manager,
                                                          KcDictionaryRef criteria);
KC_EXPORT void KcHardwareManagerRegisterMatchCallback(KcHardwareManagerRef manager,
                                                      KcHardwareManagerCallback callback, void* context);
KC_EXPORT void KcHardwareManagerRegisterRemovalCallback(KcHardwareManagerRef manager,
                                                        KcHardwareManagerCallback callback, void* context);
KC_EXPORT KcHardwareDeviceRef KcHardwareManagerGetDeviceWithPath(KcHardwareManagerRef manager,
                                                                 KcStringRef path);
KC_EXPORT KcHardwareDeviceRef KcHardwareDeviceCreateWithPath(KcStringRef path);
KC_EXPORT KcStringRef KcHardwareDeviceGetPath(KcHardwareDeviceRef device);
KC_EXPORT KcNumberRef KcHardwareDeviceGetVendorID(KcHardwareDeviceRef device);
KC_EXPORT KcNumberRef KcHardwareDeviceGetProductID(KcHardwareDeviceRef device);
KC_EXPORT KcStringRef KcHardwareDeviceGetSerialNumber(KcHardwareDeviceRef device);
/* +1 array of every plugged hardware device. */
KC_EXPORT KcArrayRef KcHardwareCopyDevices(void);
/* What the instrument at that path sees: kind "Screen" answers {"Y","x","y"} of the display under
 * it, "Ambient" {"LUX","x","y"} of the room, "Capabilities" {"Ambient": boolean}; null when the
 * hardware is gone. +1. */
KC_EXPORT KcDictionaryRef KcHardwareDeviceCopyReading(KcStringRef path, KcStringRef kind);

/* Device centre, plug-in side. */
KC_EXPORT void KcDeviceCenterRegisterSourceNameAsServer(KcDeviceCenterRef center, KcStringRef name);
KC_EXPORT void KcDeviceCenterRegisterCommandObserver(KcDeviceCenterRef center, void* observer,
                                                     KcStringRef deviceName,
                                                     KcCommandObserverCallback callback, int flag);
KC_EXPORT void KcDeviceCenterUnregisterCommandObserver(KcDeviceCenterRef center, void* observer,
                                                       KcStringRef deviceName);
/* The host's request to end the plug-in arrives here, on the run loop. */
KC_EXPORT void KcDeviceCenterRegisterStopHandler(KcDeviceCenterRef center, CFRunLoopSourceCallBack handler,
                                                 void* info);
KC_EXPORT void KcDeviceCenterRunLoop(KcDeviceCenterRef center);
KC_EXPORT void KcDeviceCenterRunLoopOnce(KcDeviceCenterRef center);
KC_EXPORT void KcDeviceCenterStopRunLoop(KcDeviceCenterRef center);
KC_EXPORT CFRunLoopRef KcDeviceCenterGetRunLoop(KcDeviceCenterRef center);

/* Device records. */
KC_EXPORT KcDeviceRef KcDeviceCreate(void);
KC_EXPORT void KcDeviceSetProxy(KcDeviceRef device, int proxy);
KC_EXPORT void KcDeviceSetEnabled(KcDeviceRef device, int enabled);
KC_EXPORT void KcDeviceSetAvailable(KcDeviceRef device, int available);
KC_EXPORT void KcDeviceSetConnected(KcDeviceRef device, int connected);
KC_EXPORT void KcDeviceSetName(KcDeviceRef device, KcStringRef name);
KC_EXPORT void KcDeviceSetSerialNumber(KcDeviceRef device, KcStringRef serialNumber);
KC_EXPORT void KcDeviceSetCalibrationStatus(KcDeviceRef device, int status);
KC_EXPORT void KcDeviceSetSoftwareMeasureAvailable(KcDeviceRef device, int available);
KC_EXPORT void KcDeviceSetModes(KcDeviceRef device, KcArrayRef modes);
KC_EXPORT void KcDeviceSetMode(KcDeviceRef device, KcStringRef mode);
KC_EXPORT void KcDeviceSetLockHolder(KcDeviceRef device, KcStringRef holder);
KC_EXPORT void KcDeviceSetServiceVersion(KcDeviceRef device, KcStringRef version);
KC_EXPORT void KcDeviceSetAttributeForKey(KcDeviceRef device, KcStringRef key, KcTypeRef value);
/* Publishes the record under the source name this process serves. */
KC_EXPORT void KcDevicePostStatus(KcDeviceRef device);

/* Commands and responses, plug-in side. */
KC_EXPORT KcStringRef KcDeviceCommandGetDeviceName(KcDeviceCommandRef command);
KC_EXPORT void KcDeviceCommandSetDeviceName(KcDeviceCommandRef command, KcStringRef name);
KC_EXPORT void KcDeviceCommandSetDevicePath(KcDeviceCommandRef command, KcStringRef path);
KC_EXPORT KcDeviceCommandResponseRef KcDeviceCommandResponseCreate(KcDeviceCommandRef command);
KC_EXPORT void KcDeviceCommandResponseSetCode(KcDeviceCommandResponseRef response, int code);
KC_EXPORT void KcDeviceCommandResponseSetMessage(KcDeviceCommandResponseRef response, KcStringRef message);
KC_EXPORT void KcDeviceCommandResponseSetData(KcDeviceCommandResponseRef response, KcDataRef data);
KC_EXPORT void KcDeviceCommandResponseSetMeasurementSet(KcDeviceCommandResponseRef response,
                                                        KcMeasurementSetRef measurements);
KC_EXPORT void KcDeviceCommandResponsePost(KcDeviceCommandResponseRef response);

/* Run-loop services. Fire times are seconds from now. */
KC_EXPORT CFRunLoopRef CFRunLoopGetMain(void);
KC_EXPORT CFRunLoopTimerRef CFRunLoopTimerCreate(void* allocator, CFTimeInterval fireSeconds,
                                                 CFTimeInterval interval, unsigned long flags, long order,
                                                 CFRunLoopTimerCallBack callout,
                                                 CFRunLoopTimerContext* context);
KC_EXPORT void CFRunLoopAddTimer(CFRunLoopRef loop, CFRunLoopTimerRef timer, const char* mode);
KC_EXPORT void CFRunLoopTimerInvalidate(CFRunLoopTimerRef timer);
KC_EXPORT void CFRelease(const void* object);
KC_EXPORT void CFRunLoopScheduleSource(CFRunLoopRef loop, CFRunLoopSourceCallBack callout, void* info);

#ifdef __cplusplus
}

/* The reference count the plug-ins give their objects; the object deletes itself at zero. */
class RefCountable
{
public:
    RefCountable() = default;
    RefCountable(const RefCountable&) = delete;
    RefCountable& operator=(const RefCountable&) = delete;
    void retain() { ++m_references; }
    void release()
    {
        if (--m_references == 0)
            delete this;
    }

protected:
    virtual ~RefCountable() = default;

private:
    std::atomic<int> m_references{1};
};
#endif

#endif
