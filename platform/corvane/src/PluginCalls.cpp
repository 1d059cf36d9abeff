// The plug-in side's C calls: device records, commands, responses, the centre's server calls and
// the hardware manager.
#include "PluginProcess.h"

using namespace corvane;

namespace {

// Turns a device handle into its record. A handle of another kind gives null and a log line naming
// the calling function, so callers test the result and just return. The pointer is borrowed:
// nothing is retained here.
__KcDevice* record(KcDeviceRef device, const char* function)
{
    auto* target = as<__KcDevice>(device, Kind::Device);
    if (!target)
        logBadArgument(function);
    return target;
}

// Same contract as record(), for commands: null after logging, and no reference taken.
__KcDeviceCommand* command(KcDeviceCommandRef handle, const char* function)
{
    auto* target = as<__KcDeviceCommand>(handle, Kind::Command);
    if (!target)
        logBadArgument(function);
    return target;
}

// Same contract as record(), for responses.
__KcDeviceCommandResponse* response(KcDeviceCommandResponseRef handle, const char* function)
{
    auto* target = as<__KcDeviceCommandResponse>(handle, Kind::Response);
    if (!target)
        logBadArgument(function);
    return target;
}

// Managers are told by type name through __KcDynamicCastHelper and not by a Kind, so the string
// has to match the handle type exactly. Failure is logged as in record().
__KcHardwareManager* manager(KcHardwareManagerRef handle, const char* function)
{
    auto* target = static_cast<__KcHardwareManager*>(
        const_cast<void*>(__KcDynamicCastHelper(handle, "KcHardwareManagerRef")));
    if (!target)
        logBadArgument(function);
    return target;
}

// Unlike manager() this logs nothing. The getters below simply answer null for a handle that is no
// hardware device.
__KcHardwareDevice* hardware(KcHardwareDeviceRef handle)
{
    return static_cast<__KcHardwareDevice*>(
        const_cast<void*>(__KcDynamicCastHelper(handle, "KcHardwareDeviceRef")));
}

// Lets the setters accept a null or non-string value: both become the empty string, without a log
// line, so a field set through here holds a string and never null.
StringRef stringOrEmpty(KcStringRef value)
{
    auto* text = as<__KcString>(value, Kind::String);
    return StringRef::retain(text ? text : internString(""));
}

// The device's extra values all share one dictionary, so a key written by a dedicated setter such
// as KcDeviceSetProxy is the same entry KcDeviceSetAttributeForKey reaches.
void setAttribute(__KcDevice* device, const char* key, Object* value)
{
    // KcDeviceCreate supplies a dictionary; a record without one gets it at its first attribute.
    if (!device->attributes)
        device->attributes = Ref<__KcDictionary>(new __KcDictionary);
    device->attributes->set(key, value);
}

// Builds the plain values that KcDevicePostStatus publishes. Fields that were never set become
// empty strings, so the receiver cannot tell an unset name from an empty one.
DeviceProperties propertiesOf(const __KcDevice& device)
{
    DeviceProperties properties;
    properties.name = device.name ? device.name->view() : std::string();
    properties.serialNumber = device.serialNumber ? device.serialNumber->view() : std::string();
    properties.mode = device.mode ? device.mode->view() : std::string();
    // KcDeviceSetModes takes list elements of whatever kind, so the filter sits here: a list of
    // "a", a number and "b" yields "a" and "b". Null entries are passed over too.
    if (device.modes)
        for (auto& mode : device.modes->values)
            if (mode && mode->kind == Kind::String)
                properties.modes.push_back(static_cast<__KcString*>(mode.get())->view());
    properties.available = device.available;
    properties.connected = device.connected;
    properties.enabled = device.enabled;
    properties.softwareMeasureAvailable = device.softwareMeasureAvailable;
    properties.calibrationStatus = device.calibrationStatus;
    properties.attributes = copyDictionary(device.attributes.get());
    return properties;
}

} // namespace

extern "C" {

// No Ref holds the new record, so its first reference belongs to the caller. Attributes and modes
// start as empty containers, not null.
KcDeviceRef KcDeviceCreate(void)
{
    auto* device = new __KcDevice;
    device->attributes = Ref<__KcDictionary>(new __KcDictionary);
    device->modes = Ref<__KcArray>(new __KcArray);
    return device;
}

// The flag is kept as text under "Proxy", not as a bool field: 0 gives "false", and any other
// value, 5 for instance, gives "true".
void KcDeviceSetProxy(KcDeviceRef device, int proxy)
{
    if (auto* target = record(device, __func__))
        setAttribute(target, "Proxy", makeString(proxy ? "true" : "false").get());
}

// Generates one exported setter per bool field. #function turns the setter's name into the text
// that record() logs, and the comparison with 0 makes a value such as 2 count as true.
#define RECORD_FLAG_SETTER(function, field)                                                                  \
    void function(KcDeviceRef device, int value)                                                             \
    {                                                                                                        \
        if (auto* target = record(device, #function))                                                        \
            target->field = value != 0;                                                                      \
    }
RECORD_FLAG_SETTER(KcDeviceSetEnabled, enabled)
RECORD_FLAG_SETTER(KcDeviceSetAvailable, available)
RECORD_FLAG_SETTER(KcDeviceSetConnected, connected)
RECORD_FLAG_SETTER(KcDeviceSetSoftwareMeasureAvailable, softwareMeasureAvailable)
#undef RECORD_FLAG_SETTER

void KcDeviceSetName(KcDeviceRef device, KcStringRef name)
{
    if (auto* target = record(device, __func__))
        target->name = stringOrEmpty(name);
}

void KcDeviceSetSerialNumber(KcDeviceRef device, KcStringRef serialNumber)
{
    if (auto* target = record(device, __func__))
        target->serialNumber = stringOrEmpty(serialNumber);
}

// The status is stored as given, with no check of its range.
void KcDeviceSetCalibrationStatus(KcDeviceRef device, int status)
{
    if (auto* target = record(device, __func__))
        target->calibrationStatus = status;
}

// Replaces the whole list. The array is copied, so later additions to the caller's array don't
// reach the record, but the elements themselves are shared. A null or non-array argument leaves
// the device with an empty list.
void KcDeviceSetModes(KcDeviceRef device, KcArrayRef modes)
{
    auto* target = record(device, __func__);
    auto* list = as<__KcArray>(modes, Kind::Array);
    if (!target)
        return;
    Ref<__KcArray> copy(new __KcArray);
    if (list)
        copy->values = list->values;
    target->modes = copy;
}

void KcDeviceSetMode(KcDeviceRef device, KcStringRef mode)
{
    if (auto* target = record(device, __func__))
        target->mode = stringOrEmpty(mode);
}

// A null holder stores an empty "LockHolder"; the key is not removed.
void KcDeviceSetLockHolder(KcDeviceRef device, KcStringRef holder)
{
    if (auto* target = record(device, __func__))
        setAttribute(target, "LockHolder", stringOrEmpty(holder).get());
}

void KcDeviceSetServiceVersion(KcDeviceRef device, KcStringRef version)
{
    if (auto* target = record(device, __func__))
        setAttribute(target, "ServiceVersion", stringOrEmpty(version).get());
}

// The value may be an object of any kind, but neither key nor value may be null.
void KcDeviceSetAttributeForKey(KcDeviceRef device, KcStringRef key, KcTypeRef value)
{
    auto* target = record(device, __func__);
    auto* name = as<__KcString>(key, Kind::String);
    if (!target || !name || !value) {
        logBadArgument(__func__);
        return;
    }
    setAttribute(target, name->text, static_cast<Object*>(const_cast<void*>(value)));
}

// The setters above only change the record. Nothing is published until this call, so a plug-in has
// to post again after further changes.
void KcDevicePostStatus(KcDeviceRef device)
{
    auto* target = record(device, __func__);
    if (!target)
        return;
    PluginProcess& process = PluginProcess::instance();
    // A record can name its own path in the "DevicePath" attribute. Without a string there, the
    // path the process serves is used.
    Object* path = target->attributes ? target->attributes->find("DevicePath") : nullptr;
    const std::string served =
        path && path->kind == Kind::String ? static_cast<__KcString*>(path)->view() : process.servedPath();
    if (served.empty()) {
        KcLogWithLevel(kKcLogWarning, "a device record was posted before its plug-in served a path\n");
        return;
    }
    process.transport().publish(served, propertiesOf(*target));
}

// Null means the handle was no command; a command without a name gives the empty string. The
// result is borrowed, so the caller must not release it.
KcStringRef KcDeviceCommandGetDeviceName(KcDeviceCommandRef handle)
{
    auto* target = command(handle, __func__);
    return target ? (target->deviceName ? target->deviceName.get() : internString("")) : nullptr;
}

void KcDeviceCommandSetDeviceName(KcDeviceCommandRef handle, KcStringRef name)
{
    if (auto* target = command(handle, __func__))
        target->deviceName = stringOrEmpty(name);
}

void KcDeviceCommandSetDevicePath(KcDeviceCommandRef handle, KcStringRef path)
{
    if (auto* target = command(handle, __func__))
        target->devicePath = stringOrEmpty(path);
}

// Prepares an answer tied to its command. The caller owns the result and still has to pass it to
// KcDeviceCommandResponsePost.
KcDeviceCommandResponseRef KcDeviceCommandResponseCreate(KcDeviceCommandRef handle)
{
    auto* source = command(handle, __func__);
    if (!source)
        return nullptr;
    auto* created = new __KcDeviceCommandResponse;
    created->command = source->copy();
    // Shares the current name string. Naming the command anew later swaps the command's own
    // reference and leaves this one as it was.
    created->sourceDeviceName = source->deviceName ? source->deviceName : StringRef::retain(internString(""));
    created->message = StringRef::retain(internString(""));
    return created;
}

void KcDeviceCommandResponseSetCode(KcDeviceCommandResponseRef handle, int code)
{
    if (auto* target = response(handle, __func__))
        target->code = code;
}

void KcDeviceCommandResponseSetMessage(KcDeviceCommandResponseRef handle, KcStringRef message)
{
    if (auto* target = response(handle, __func__))
        target->message = stringOrEmpty(message);
}

// Passing null, or something that is no data object, clears data set earlier and logs nothing.
void KcDeviceCommandResponseSetData(KcDeviceCommandResponseRef handle, KcDataRef data)
{
    auto* target = response(handle, __func__);
    auto* bytes = as<__KcData>(data, Kind::Data);
    if (target)
        target->data = bytes ? Ref<__KcData>::retain(bytes) : Ref<__KcData>();
}

// Follows KcDeviceCommandResponseSetData: an argument of the wrong kind clears the earlier
// measurements.
void KcDeviceCommandResponseSetMeasurementSet(KcDeviceCommandResponseRef handle,
                                              KcMeasurementSetRef measurements)
{
    auto* target = response(handle, __func__);
    auto* set = as<__KcMeasurementSet>(measurements, Kind::MeasurementSet);
    if (target)
        target->measurements = set ? Ref<__KcMeasurementSet>::retain(set) : Ref<__KcMeasurementSet>();
}

// The transport gets a reference of its own, so the caller's stays valid and is still the caller's
// to release.
void KcDeviceCommandResponsePost(KcDeviceCommandResponseRef handle)
{
    if (auto* target = response(handle, __func__))
        PluginProcess::instance().transport().respond(Ref<__KcDeviceCommandResponse>::retain(target));
}

// Has to come before KcDevicePostStatus for records without a "DevicePath", as those are published
// under the served path. The centre argument is not used.
void KcDeviceCenterRegisterSourceNameAsServer(KcDeviceCenterRef, KcStringRef name)
{
    auto* text = as<__KcString>(name, Kind::String);
    if (!text) {
        logBadArgument(__func__);
        return;
    }
    PluginProcess::instance().serve(text->view());
}

// The observer pointer is passed on untouched and unchecked; together with the name it is what
// KcDeviceCenterUnregisterCommandObserver later hands over. The last argument is ignored.
void KcDeviceCenterRegisterCommandObserver(KcDeviceCenterRef, void* observer, KcStringRef deviceName,
                                           KcCommandObserverCallback callback, int)
{
    auto* name = as<__KcString>(deviceName, Kind::String);
    if (!name || !callback) {
        logBadArgument(__func__);
        return;
    }
    PluginProcess::instance().registerObserver(observer, name->view(), callback);
}

// A name that is no string is ignored without a log line, unlike on registration.
void KcDeviceCenterUnregisterCommandObserver(KcDeviceCenterRef, void* observer, KcStringRef deviceName)
{
    if (auto* name = as<__KcString>(deviceName, Kind::String))
        PluginProcess::instance().unregisterObserver(observer, name->view());
}

void KcDeviceCenterRegisterStopHandler(KcDeviceCenterRef, CFRunLoopSourceCallBack handler, void* info)
{
    PluginProcess::instance().setStopHandler(handler, info);
}

KcHardwareManagerRef KcHardwareManagerCreate(void)
{
    return new __KcHardwareManager;
}

void KcHardwareManagerOpen(KcHardwareManagerRef handle)
{
    if (auto* target = manager(handle, __func__))
        PluginProcess::instance().openManager(target);
}

void KcHardwareManagerClose(KcHardwareManagerRef handle)
{
    if (auto* target = manager(handle, __func__))
        PluginProcess::instance().closeManager(target);
}

// The manager keeps the result of copyDictionary, not the caller's dictionary. A criteria argument
// of the wrong kind is treated like null.
void KcHardwareManagerSetDeviceMatchingCriteria(KcHardwareManagerRef handle, KcDictionaryRef criteria)
{
    auto* target = manager(handle, __func__);
    auto* dictionary = as<__KcDictionary>(criteria, Kind::Dictionary);
    if (target)
        target->criteria = copyDictionary(dictionary);
}

// Only stores callback and context, replacing the earlier pair; nothing is called from here. The
// context is not retained, so it has to outlive its use by the callback.
void KcHardwareManagerRegisterMatchCallback(KcHardwareManagerRef handle, KcHardwareManagerCallback callback,
                                            void* context)
{
    if (auto* target = manager(handle, __func__)) {
        target->matchCallback = callback;
        target->matchContext = context;
    }
}

void KcHardwareManagerRegisterRemovalCallback(KcHardwareManagerRef handle, KcHardwareManagerCallback callback,
                                              void* context)
{
    if (auto* target = manager(handle, __func__)) {
        target->removalCallback = callback;
        target->removalContext = context;
    }
}

// The manager handle is only checked, not consulted: the lookup goes to the process by path,
// whatever the manager's criteria are. The device is borrowed, in contrast to
// KcHardwareDeviceCreateWithPath.
KcHardwareDeviceRef KcHardwareManagerGetDeviceWithPath(KcHardwareManagerRef handle, KcStringRef path)
{
    auto* text = as<__KcString>(path, Kind::String);
    if (!manager(handle, __func__) || !text)
        return nullptr;
    return PluginProcess::instance().hardware(text->view());
}

// Creates no new device: it finds the one the process holds for the path and adds a reference,
// which the caller must release. An unknown path gives null.
KcHardwareDeviceRef KcHardwareDeviceCreateWithPath(KcStringRef path)
{
    auto* text = as<__KcString>(path, Kind::String);
    if (!text)
        return nullptr;
    __KcHardwareDevice* device = PluginProcess::instance().hardware(text->view());
    return device ? static_cast<KcHardwareDeviceRef>(KcRetain(device)) : nullptr;
}

// This getter and the three after it return borrowed objects, or null for a wrong handle.
KcStringRef KcHardwareDeviceGetPath(KcHardwareDeviceRef device)
{
    __KcHardwareDevice* target = hardware(device);
    return target ? target->path.get() : nullptr;
}

KcNumberRef KcHardwareDeviceGetVendorID(KcHardwareDeviceRef device)
{
    __KcHardwareDevice* target = hardware(device);
    return target ? target->vendor.get() : nullptr;
}

KcNumberRef KcHardwareDeviceGetProductID(KcHardwareDeviceRef device)
{
    __KcHardwareDevice* target = hardware(device);
    return target ? target->product.get() : nullptr;
}

KcStringRef KcHardwareDeviceGetSerialNumber(KcHardwareDeviceRef device)
{
    __KcHardwareDevice* target = hardware(device);
    return target ? target->serialNumber.get() : nullptr;
}

// The caller owns the array, and the array holds a reference to each device in it. With no
// hardware the result is an empty array, not null.
KcArrayRef KcHardwareCopyDevices(void)
{
    auto* array = new __KcArray;
    for (__KcHardwareDevice* device : PluginProcess::instance().allHardware())
        array->values.push_back(ObjectRef::retain(device));
    return array;
}

KcDictionaryRef KcHardwareDeviceCopyReading(KcStringRef path, KcStringRef kind)
{
    auto* where = as<__KcString>(path, Kind::String);
    auto* what = as<__KcString>(kind, Kind::String);
    if (!where || !what) {
        logBadArgument(__func__);
        return nullptr;
    }
    // take() gives up the Ref's hold without releasing, so the reference passes to the caller.
    return PluginProcess::instance().transport().reading(where->view(), what->view()).take();
}

} // extern "C"
