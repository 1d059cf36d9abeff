/*
 * CorvaneDevice: the device library's C interface.
 *
 * Every object is an opaque, reference-counted handle. A call named ...Create... or ...Copy...
 * hands the caller a reference it owns and releases with KcRelease; ...Get... answers a borrowed
 * reference valid while its owner lives; callback arguments are borrowed for the duration of the
 * callback. Constant strings (KcConstStringCreateWithCString and every exported kKc... constant)
 * are immortal: releasing them does nothing.
 *
 * Every entry point checks its arguments: a null or wrong-typed handle answers null, 0 or false
 * and writes a line to the library log.
 *
 * All callbacks run on the thread that created the distributed centre (the GUI thread), from its
 * event loop, one event at a time in posting order, never inside the call that caused them.
 *
 * Encoding of KcCoder (little-endian): every value is one tag byte followed by its body.
 *   's' u32 length, UTF-8 bytes      'i' int64        'f' IEEE double      'b' one byte 0/1
 *   'd' u32 length, raw bytes        'a' u32 count, count values
 *   'm' u32 count, count pairs of (string value, value)
 * Decoding accepts exactly one value spanning all input, nesting at most 64 deep; anything else
 * answers null.
 */
#ifndef CORVANE_DEVICE_H
#define CORVANE_DEVICE_H

#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

#if defined(CORVANE_BUILDING)
#define KC_EXPORT __attribute__((visibility("default")))
#else
#define KC_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

typedef const void* KcTypeRef;
typedef unsigned long KcTypeID;
typedef const struct __KcString* KcStringRef;
typedef const struct __KcNumber* KcNumberRef;
typedef const struct __KcArray* KcArrayRef;
typedef const struct __KcDictionary* KcDictionaryRef;
typedef const struct __KcData* KcDataRef;
typedef const struct __KcDevice* KcDeviceRef;
typedef const struct __KcDeviceCenter* KcDeviceCenterRef;
typedef const struct __KcDeviceCommand* KcDeviceCommandRef;
typedef const struct __KcReceipt* KcReceiptRef;
typedef const struct __KcDeviceCommandResponse* KcDeviceCommandResponseRef;
typedef const struct __KcMeasurementSet* KcMeasurementSetRef;
typedef const struct __KcMeasurement* KcMeasurementRef;
typedef const struct __KcMeasurementColor* KcMeasurementColorRef;

/* Change types of a device notice. */
enum
{
    kKcDeviceAdded = 1,
    kKcDeviceRemoved = 2,
    kKcDeviceChanged = 3
};

/* Change flags answered by KcDeviceGetChanges while a notice is delivered. */
enum
{
    kKcDeviceChangeCalibrationStatus = 0x1,
    kKcDeviceChangeMode = 0x4,
    kKcDeviceChangeModes = 0x8,
    kKcDeviceChangeSoftwareMeasure = 0x100,
    kKcDeviceChangeAttributes = 0x400
};

/* Library answer codes beside the devices' own 1..67. */
enum
{
    kKcDeviceErrorRemoved = -1020,
    kKcDeviceErrorLaunch = -1021,
    kKcDeviceErrorLocked = -1022,
    kKcDeviceErrorInternal = -1023,
    kKcDeviceErrorTimeout = -1024
};

/* Log levels: a line is written when its level is at most the library's level. */
enum
{
    kKcLogError = 1,
    kKcLogWarning = 2,
    kKcLogInfo = 3,
    kKcLogDebug = 4,
    kKcLogRuntime = 5
};

typedef void (*KcDeviceObserverCallback)(void* context, KcDeviceRef device, int changeType);
typedef void (*KcCommandResponseObserverCallback)(void* context, KcDeviceCommandResponseRef response);

/* Objects */
KC_EXPORT KcTypeRef KcRetain(KcTypeRef obj);
KC_EXPORT void KcRelease(KcTypeRef obj);
KC_EXPORT KcTypeRef KcAutorelease(KcTypeRef obj);
KC_EXPORT KcTypeRef KcCopy(KcTypeRef obj);
KC_EXPORT int KcEqual(KcTypeRef a, KcTypeRef b);
KC_EXPORT KcTypeID KcGetTypeID(KcTypeRef obj);
KC_EXPORT KcTypeID KcStringGetTypeID(void);
KC_EXPORT KcTypeID KcNumberGetTypeID(void);
KC_EXPORT KcTypeID KcArrayGetTypeID(void);
KC_EXPORT KcTypeID KcDictionaryGetTypeID(void);
KC_EXPORT KcTypeID KcDataGetTypeID(void);
KC_EXPORT KcTypeID KcDeviceGetTypeID(void);
KC_EXPORT KcTypeRef __KcDynamicCastHelper(KcTypeRef obj, const char* typeName);

/* Strings */
KC_EXPORT KcStringRef KcConstStringCreateWithCString(const char* utf8);
KC_EXPORT KcStringRef KcStringWithCStringUsingEncoding(const char* text, int encoding);
KC_EXPORT KcStringRef KcStringCreateWithCString(const char* text, int encoding);
KC_EXPORT KcStringRef KcStringCreateWithWideString(const wchar_t* text);
KC_EXPORT KcStringRef KcStringCreateWithDouble(double value);
KC_EXPORT const char* KcStringGetCString(KcStringRef s);
KC_EXPORT size_t KcStringGetLength(KcStringRef s);
KC_EXPORT int KcStringGetBoolValue(KcStringRef s);
KC_EXPORT int KcStringGetIntValue(KcStringRef s);
KC_EXPORT double KcStringGetDoubleValue(KcStringRef s);
KC_EXPORT int KcStringCompare(KcStringRef a, KcStringRef b, int options);

/* Numbers */
KC_EXPORT KcNumberRef KcNumberCreateWithInt(int64_t value);
KC_EXPORT KcNumberRef KcNumberCreateWithDouble(double value);
KC_EXPORT KcNumberRef KcNumberCreateWithBool(int value);
KC_EXPORT int64_t KcNumberGetIntValue(KcNumberRef n);
KC_EXPORT double KcNumberGetDoubleValue(KcNumberRef n);
KC_EXPORT int KcNumberGetBoolValue(KcNumberRef n);

/* Arrays */
KC_EXPORT KcArrayRef KcArrayCreate(void);
KC_EXPORT void KcArrayAppendValue(KcArrayRef array, KcTypeRef value);
KC_EXPORT long KcArrayGetCount(KcArrayRef array);
KC_EXPORT KcTypeRef KcArrayGetValueAtIndex(KcArrayRef array, long index);

/* Dictionaries (note the value-before-key order of the setter) */
KC_EXPORT KcDictionaryRef KcDictionaryCreate(void);
KC_EXPORT void KcDictionarySetObjectForKey(KcDictionaryRef dict, KcTypeRef value, KcStringRef key);
KC_EXPORT KcTypeRef KcDictionaryGetValueForKey(KcDictionaryRef dict, KcStringRef key);
KC_EXPORT KcArrayRef KcDictionaryCopyKeys(KcDictionaryRef dict);
KC_EXPORT long KcDictionaryGetCount(KcDictionaryRef dict);

/* Data and coder */
KC_EXPORT KcDataRef KcDataCreate(const void* bytes, size_t length);
KC_EXPORT size_t KcDataGetLength(KcDataRef data);
KC_EXPORT const void* KcDataGetBytes(KcDataRef data);
KC_EXPORT KcDataRef KcCoderCopyEncodedDataWithRootObject(KcTypeRef root);
KC_EXPORT KcTypeRef KcCoderCopyDecodedObjectFromData(KcDataRef data);

/* Device centre */
KC_EXPORT KcDeviceCenterRef KcDeviceCenterGetDistributedCenter(void);
KC_EXPORT KcStringRef KcDeviceCenterGetVersion(KcDeviceCenterRef center);
KC_EXPORT void KcDeviceCenterRegisterSourceName(KcDeviceCenterRef center, KcStringRef name);
KC_EXPORT KcDeviceRef KcDeviceCenterGetDeviceByPath(KcDeviceCenterRef center, KcStringRef path);
KC_EXPORT KcDeviceRef KcDeviceCenterGetDeviceByName(KcDeviceCenterRef center, KcStringRef model);
KC_EXPORT KcArrayRef KcDeviceCenterCopyDevicesWithName(KcDeviceCenterRef center, KcStringRef model);
KC_EXPORT void KcDeviceCenterRegisterDeviceObserver(KcDeviceCenterRef center, void* context,
                                                    KcStringRef model, KcDeviceObserverCallback callback);
KC_EXPORT void KcDeviceCenterUnregisterDeviceObserver(KcDeviceCenterRef center, void* context,
                                                      KcStringRef model);
KC_EXPORT void KcDeviceCenterRegisterCommandResponseObserver(KcDeviceCenterRef center, void* context,
                                                             KcStringRef model,
                                                             KcCommandResponseObserverCallback callback,
                                                             int allResponses);
KC_EXPORT void KcDeviceCenterUnregisterCommandResponseObserver(KcDeviceCenterRef center, void* context,
                                                               KcStringRef model);

/* Devices */
KC_EXPORT KcStringRef KcDeviceGetPath(KcDeviceRef device);
KC_EXPORT KcStringRef KcDeviceGetName(KcDeviceRef device);
KC_EXPORT KcStringRef KcDeviceGetSerialNumber(KcDeviceRef device);
KC_EXPORT KcStringRef KcDeviceGetMode(KcDeviceRef device);
KC_EXPORT KcArrayRef KcDeviceGetModes(KcDeviceRef device);
KC_EXPORT int KcDeviceGetAvailable(KcDeviceRef device);
KC_EXPORT int KcDeviceGetConnected(KcDeviceRef device);
KC_EXPORT int KcDeviceGetEnabled(KcDeviceRef device);
KC_EXPORT int KcDeviceGetSoftwareMeasureAvailable(KcDeviceRef device);
KC_EXPORT int KcDeviceGetCalibrationStatus(KcDeviceRef device);
KC_EXPORT unsigned int KcDeviceGetChanges(KcDeviceRef device);
KC_EXPORT KcDictionaryRef KcDeviceGetAttributes(KcDeviceRef device);
KC_EXPORT KcTypeRef KcDeviceGetAttributeForKey(KcDeviceRef device, KcStringRef key);
KC_EXPORT KcTypeRef KcDeviceGetAttribute(KcDeviceRef device, KcStringRef key);

/* Commands and receipts */
KC_EXPORT KcDeviceCommandRef KcDeviceCommandCreate(KcStringRef name);
KC_EXPORT void KcDeviceCommandSetArgument(KcDeviceCommandRef command, KcStringRef key, KcStringRef value);
KC_EXPORT KcStringRef KcDeviceCommandGetArgument(KcDeviceCommandRef command, KcStringRef key);
KC_EXPORT KcStringRef KcDeviceCommandGetCommandName(KcDeviceCommandRef command);
KC_EXPORT KcStringRef KcDeviceCommandGetDevicePath(KcDeviceCommandRef command);
KC_EXPORT KcReceiptRef KcDeviceCommandGetReceipt(KcDeviceCommandRef command);
KC_EXPORT KcReceiptRef KcReceiptCreate(KcStringRef text);
KC_EXPORT int KcReceiptGetProcessIdentifier(KcReceiptRef receipt);
KC_EXPORT KcReceiptRef KcDeviceSendCommand(KcDeviceRef device, KcDeviceCommandRef command);
KC_EXPORT KcReceiptRef KcDeviceSendEnableCommand(KcDeviceRef device, int enable);
KC_EXPORT KcReceiptRef KcDeviceSendMeasureCommand(KcDeviceRef device);
KC_EXPORT KcReceiptRef KcDeviceSendSetModeCommand(KcDeviceRef device, KcStringRef mode);
KC_EXPORT KcReceiptRef KcDeviceSendLockCommand(KcDeviceRef device);
KC_EXPORT KcReceiptRef KcDeviceSendUnlockCommand(KcDeviceRef device);

/* Responses */
KC_EXPORT KcDeviceCommandRef KcDeviceCommandResponseCopyCommand(KcDeviceCommandResponseRef response);
KC_EXPORT int KcDeviceCommandResponseGetCode(KcDeviceCommandResponseRef response);
KC_EXPORT KcStringRef KcDeviceCommandResponseGetMessage(KcDeviceCommandResponseRef response);
KC_EXPORT int KcDeviceCommandResponseContainsMeasurementSet(KcDeviceCommandResponseRef response);
KC_EXPORT KcMeasurementSetRef KcDeviceCommandResponseCopyMeasurementSet(KcDeviceCommandResponseRef response);
KC_EXPORT KcDataRef KcDeviceCommandResponseGetData(KcDeviceCommandResponseRef response);
KC_EXPORT KcStringRef KcDeviceCommandResponseGetSourceDeviceName(KcDeviceCommandResponseRef response);

/* Measurement sets, measurements and their colours */
KC_EXPORT long KcMeasurementSetGetCount(KcMeasurementSetRef set);
KC_EXPORT KcMeasurementRef KcMeasurementSetGetMeasurementAtIndex(KcMeasurementSetRef set, long index);
KC_EXPORT long KcMeasurementGetColorCount(KcMeasurementRef measurement);
KC_EXPORT KcMeasurementColorRef KcMeasurementGetColorAtIndex(KcMeasurementRef measurement, long index);
KC_EXPORT KcMeasurementColorRef KcMeasurementGetColorForColorSpace(KcMeasurementRef measurement,
                                                                   KcStringRef colorSpace);
KC_EXPORT KcArrayRef KcMeasurementCopyColorSpaces(KcMeasurementRef measurement);
KC_EXPORT KcArrayRef KcMeasurementCopyColorValuesForColorSpace(KcMeasurementRef measurement,
                                                               KcStringRef colorSpace);
KC_EXPORT KcStringRef KcMeasurementGetMode(KcMeasurementRef measurement);
KC_EXPORT KcStringRef KcMeasurementColorGetColorSpace(KcMeasurementColorRef color);
KC_EXPORT long KcMeasurementColorGetNumberOfValues(KcMeasurementColorRef color);
KC_EXPORT long KcMeasurementColorGetDoubleValues(KcMeasurementColorRef color, double* out, long capacity);
KC_EXPORT KcArrayRef KcMeasurementColorCopySpectralRange(KcMeasurementColorRef color);
KC_EXPORT KcStringRef KcMeasurementColorGetAttribute(KcMeasurementColorRef color, KcStringRef key);

/* Builders of measurement sets, used by the simulated units and the plug-ins */
KC_EXPORT KcMeasurementSetRef KcMeasurementSetCreate(void);
KC_EXPORT void KcMeasurementSetAddMeasurement(KcMeasurementSetRef set, KcMeasurementRef measurement);
KC_EXPORT KcMeasurementRef KcMeasurementCreate(KcStringRef mode);
KC_EXPORT void KcMeasurementAddColor(KcMeasurementRef measurement, KcMeasurementColorRef color);
KC_EXPORT KcMeasurementColorRef KcMeasurementColorCreate(void);
KC_EXPORT void KcMeasurementColorSetColorSpace(KcMeasurementColorRef color, KcStringRef colorSpace);
KC_EXPORT void KcMeasurementColorAddValue(KcMeasurementColorRef color, KcStringRef numberText);
KC_EXPORT void KcMeasurementColorSetAttribute(KcMeasurementColorRef color, KcStringRef key,
                                              KcStringRef value);
KC_EXPORT void KcMeasurementColorSetSpectralRange(KcMeasurementColorRef color, KcStringRef first,
                                                  KcStringRef last);

/* Library log. Formats are the callers' own literals; outside text goes in as an argument. */
KC_EXPORT int KcLogGetLevel(void);
KC_EXPORT void KcLogWithLevel(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
KC_EXPORT void KcLogSetOutputFile(KcStringRef fileName);
KC_EXPORT void KcLogBuildInformationForPlatform(int platform);
KC_EXPORT void KcLogRuntime(const char* format, ...) __attribute__((format(printf, 1, 2)));
KC_EXPORT void KcLogDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
KC_EXPORT void KcLogInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
KC_EXPORT void KcLogWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
KC_EXPORT void KcLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));
KC_EXPORT void KcLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

/* Exported constant texts */
#define KC_CONSTANT(name, text) KC_EXPORT extern const KcStringRef name;
#include "CorvaneConstants.inc"
#undef KC_CONSTANT

#ifdef __cplusplus
}
#endif

#endif
