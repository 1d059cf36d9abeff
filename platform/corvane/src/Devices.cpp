// The client calls of the centre, devices, commands, receipts and responses.
#include "Center.h"

#include <QCoreApplication>

using namespace corvane;

namespace {

const char* libraryVersion = "3.0.0 (simulated instruments)";

__KcString* textOrEmpty(const StringRef& string)
{
    return string ? string.get() : internString("");
}

Center* centerFor(KcDeviceCenterRef center, const char* function)
{
    if (center != Center::handle()) {
        logBadArgument(function);
        return nullptr;
    }
    return Center::instance();
}

Ref<__KcReceipt> stampAndSend(__KcDevice* device, const __KcDeviceCommand* command)
{
    Center* center = Center::instance();
    if (!center || !device->unit) {
        KcLogWithLevel(kKcLogWarning, "send to a removed device refused\n");
        return {};
    }
    Ref<__KcDeviceCommand> copy = command->copy();
    copy->devicePath = device->path;
    copy->deviceName = device->name;
    copy->receipt = Ref<__KcReceipt>(new __KcReceipt(center->nextReceiptText(false)));
    Ref<__KcReceipt> receipt = copy->receipt;
    center->dispatchCommand(Ref<__KcDevice>::retain(device), copy);
    return receipt;
}

KcReceiptRef sendNamed(KcDeviceRef device, const char* name, const char* key = nullptr,
                       KcStringRef value = nullptr)
{
    auto* target = as<__KcDevice>(device, Kind::Device);
    if (!target) {
        logBadArgument("KcDeviceSend...Command");
        return nullptr;
    }
    __KcDeviceCommand command;
    command.name = StringRef::retain(internString(name));
    if (key && value)
        command.arguments->set(key, const_cast<__KcString*>(value));
    return stampAndSend(target, &command).take();
}

} // namespace

void __KcDevice::apply(const DeviceProperties& properties)
{
    name = StringRef::retain(internString(properties.name));
    serialNumber = makeString(properties.serialNumber);
    mode = StringRef::retain(internString(properties.mode));
    Ref<__KcArray> list(new __KcArray);
    for (auto& entry : properties.modes)
        list->values.push_back(ObjectRef::retain(internString(entry)));
    modes = list;
    available = properties.available;
    connected = properties.connected;
    enabled = properties.enabled;
    softwareMeasureAvailable = properties.softwareMeasureAvailable;
    calibrationStatus = properties.calibrationStatus;
    attributes = copyDictionary(properties.attributes.get());
}

std::string __KcDeviceCommand::argument(const std::string& key) const
{
    Object* value = arguments->find(key);
    if (!value || value->kind != Kind::String)
        return {};
    return static_cast<__KcString*>(value)->view();
}

bool __KcDeviceCommand::hasArgument(const std::string& key) const
{
    return arguments->find(key) != nullptr;
}

Ref<__KcDeviceCommand> __KcDeviceCommand::copy() const
{
    Ref<__KcDeviceCommand> result(new __KcDeviceCommand);
    result->name = name;
    result->arguments = copyDictionary(arguments.get());
    result->devicePath = devicePath;
    result->deviceName = deviceName;
    result->receipt = receipt;
    return result;
}

extern "C" {

KcDeviceCenterRef KcDeviceCenterGetDistributedCenter(void)
{
    if (!Center::instance()) {
        KcLogWithLevel(kKcLogError, "the device centre needs the application object; none exists yet\n");
        return nullptr;
    }
    return Center::handle();
}

KcStringRef KcDeviceCenterGetVersion(KcDeviceCenterRef center)
{
    if (!centerFor(center, __func__))
        return nullptr;
    return internString(libraryVersion);
}

void KcDeviceCenterRegisterSourceName(KcDeviceCenterRef center, KcStringRef name)
{
    Center* target = centerFor(center, __func__);
    auto* text = as<__KcString>(name, Kind::String);
    if (!target || !text) {
        logBadArgument(__func__);
        return;
    }
    target->setSourceName(text->view());
}

KcDeviceRef KcDeviceCenterGetDeviceByPath(KcDeviceCenterRef center, KcStringRef path)
{
    Center* target = centerFor(center, __func__);
    auto* text = as<__KcString>(path, Kind::String);
    if (!target || !text)
        return nullptr;
    return target->deviceByPath(text->view());
}

KcDeviceRef KcDeviceCenterGetDeviceByName(KcDeviceCenterRef center, KcStringRef model)
{
    Center* target = centerFor(center, __func__);
    auto* text = as<__KcString>(model, Kind::String);
    if (!target || !text)
        return nullptr;
    auto devices = target->devicesWithName(text->view());
    return devices.empty() ? nullptr : devices.front();
}

KcArrayRef KcDeviceCenterCopyDevicesWithName(KcDeviceCenterRef center, KcStringRef model)
{
    Center* target = centerFor(center, __func__);
    auto* text = as<__KcString>(model, Kind::String);
    if (!target || !text)
        return nullptr;
    auto devices = target->devicesWithName(text->view());
    if (devices.empty())
        return nullptr;
    auto* array = new __KcArray;
    for (auto* device : devices)
        array->values.push_back(ObjectRef::retain(device));
    return array;
}

void KcDeviceCenterRegisterDeviceObserver(KcDeviceCenterRef center, void* context, KcStringRef model,
                                          KcDeviceObserverCallback callback)
{
    Center* target = centerFor(center, __func__);
    if (!target || !callback) {
        logBadArgument(__func__);
        return;
    }
    target->registerDeviceObserver(context, as<__KcString>(model, Kind::String), callback);
}

void KcDeviceCenterUnregisterDeviceObserver(KcDeviceCenterRef center, void* context, KcStringRef model)
{
    if (Center* target = centerFor(center, __func__))
        target->unregisterDeviceObserver(context, as<__KcString>(model, Kind::String));
}

void KcDeviceCenterRegisterCommandResponseObserver(KcDeviceCenterRef center, void* context, KcStringRef model,
                                                   KcCommandResponseObserverCallback callback,
                                                   int allResponses)
{
    Center* target = centerFor(center, __func__);
    if (!target || !callback) {
        logBadArgument(__func__);
        return;
    }
    target->registerResponseObserver(context, as<__KcString>(model, Kind::String), callback,
                                     allResponses != 0);
}

void KcDeviceCenterUnregisterCommandResponseObserver(KcDeviceCenterRef center, void* context,
                                                     KcStringRef model)
{
    if (Center* target = centerFor(center, __func__))
        target->unregisterResponseObserver(context, as<__KcString>(model, Kind::String));
}

#define KC_DEVICE_OR(answer)                                                                                 \
    auto* target = as<__KcDevice>(device, Kind::Device);                                                     \
    if (!target) {                                                                                           \
        logBadArgument(__func__);                                                                            \
        return answer;                                                                                       \
    }

KcStringRef KcDeviceGetPath(KcDeviceRef device)
{
    KC_DEVICE_OR(nullptr)
    return textOrEmpty(target->path);
}

KcStringRef KcDeviceGetName(KcDeviceRef device)
{
    KC_DEVICE_OR(nullptr)
    return textOrEmpty(target->name);
}

KcStringRef KcDeviceGetSerialNumber(KcDeviceRef device)
{
    KC_DEVICE_OR(nullptr)
    return textOrEmpty(target->serialNumber);
}

KcStringRef KcDeviceGetMode(KcDeviceRef device)
{
    KC_DEVICE_OR(nullptr)
    return textOrEmpty(target->mode);
}

KcArrayRef KcDeviceGetModes(KcDeviceRef device)
{
    KC_DEVICE_OR(nullptr)
    if (!target->modes)
        target->modes = Ref<__KcArray>(new __KcArray);
    return target->modes.get();
}

int KcDeviceGetAvailable(KcDeviceRef device)
{
    KC_DEVICE_OR(0)
    return target->available;
}

int KcDeviceGetConnected(KcDeviceRef device)
{
    KC_DEVICE_OR(0)
    return target->connected;
}

int KcDeviceGetEnabled(KcDeviceRef device)
{
    KC_DEVICE_OR(0)
    return target->enabled;
}

int KcDeviceGetSoftwareMeasureAvailable(KcDeviceRef device)
{
    KC_DEVICE_OR(0)
    return target->softwareMeasureAvailable;
}

int KcDeviceGetCalibrationStatus(KcDeviceRef device)
{
    KC_DEVICE_OR(0)
    return target->calibrationStatus;
}

unsigned int KcDeviceGetChanges(KcDeviceRef device)
{
    KC_DEVICE_OR(0)
    Center* center = Center::instance();
    return center ? center->changesFor(target) : 0;
}

KcDictionaryRef KcDeviceGetAttributes(KcDeviceRef device)
{
    KC_DEVICE_OR(nullptr)
    if (!target->attributes)
        target->attributes = Ref<__KcDictionary>(new __KcDictionary);
    return target->attributes.get();
}

KcTypeRef KcDeviceGetAttributeForKey(KcDeviceRef device, KcStringRef key)
{
    KC_DEVICE_OR(nullptr)
    auto* name = as<__KcString>(key, Kind::String);
    if (!name || !target->attributes)
        return nullptr;
    return target->attributes->find(name->view());
}

KcTypeRef KcDeviceGetAttribute(KcDeviceRef device, KcStringRef key)
{
    return KcDeviceGetAttributeForKey(device, key);
}

KcDeviceCommandRef KcDeviceCommandCreate(KcStringRef name)
{
    auto* text = as<__KcString>(name, Kind::String);
    if (!text) {
        logBadArgument(__func__);
        return nullptr;
    }
    auto* command = new __KcDeviceCommand;
    command->name = StringRef::retain(text);
    return command;
}

void KcDeviceCommandSetArgument(KcDeviceCommandRef command, KcStringRef key, KcStringRef value)
{
    auto* target = as<__KcDeviceCommand>(command, Kind::Command);
    auto* name = as<__KcString>(key, Kind::String);
    auto* text = as<__KcString>(value, Kind::String);
    if (!target || !name || !text) {
        logBadArgument(__func__);
        return;
    }
    target->arguments->set(name->view(), text);
}

KcStringRef KcDeviceCommandGetArgument(KcDeviceCommandRef command, KcStringRef key)
{
    auto* source = as<__KcDeviceCommand>(command, Kind::Command);
    auto* name = as<__KcString>(key, Kind::String);
    if (!source || !name)
        return nullptr;
    return as<__KcString>(source->arguments->find(name->view()), Kind::String);
}

KcStringRef KcDeviceCommandGetCommandName(KcDeviceCommandRef command)
{
    auto* source = as<__KcDeviceCommand>(command, Kind::Command);
    if (!source) {
        logBadArgument(__func__);
        return nullptr;
    }
    return source->name.get();
}

KcStringRef KcDeviceCommandGetDevicePath(KcDeviceCommandRef command)
{
    auto* source = as<__KcDeviceCommand>(command, Kind::Command);
    return source ? source->devicePath.get() : nullptr;
}

KcReceiptRef KcDeviceCommandGetReceipt(KcDeviceCommandRef command)
{
    auto* source = as<__KcDeviceCommand>(command, Kind::Command);
    return source ? source->receipt.get() : nullptr;
}

KcReceiptRef KcReceiptCreate(KcStringRef text)
{
    auto* value = as<__KcString>(text, Kind::String);
    if (!value) {
        logBadArgument(__func__);
        return nullptr;
    }
    // Stamped receipts are never empty, so the receipt of "" matches no command.
    return new __KcReceipt(value->view());
}

int KcReceiptGetProcessIdentifier(KcReceiptRef receipt)
{
    auto* source = as<__KcReceipt>(receipt, Kind::Receipt);
    if (!source)
        return 0;
    return std::atoi(source->text.c_str());
}

KcReceiptRef KcDeviceSendCommand(KcDeviceRef device, KcDeviceCommandRef command)
{
    auto* target = as<__KcDevice>(device, Kind::Device);
    auto* source = as<__KcDeviceCommand>(command, Kind::Command);
    if (!target || !source) {
        logBadArgument(__func__);
        return nullptr;
    }
    return stampAndSend(target, source).take();
}

KcReceiptRef KcDeviceSendEnableCommand(KcDeviceRef device, int enable)
{
    return sendNamed(device, enable ? "Enable" : "Disable");
}

KcReceiptRef KcDeviceSendMeasureCommand(KcDeviceRef device)
{
    return sendNamed(device, "Measure");
}

KcReceiptRef KcDeviceSendSetModeCommand(KcDeviceRef device, KcStringRef mode)
{
    if (!as<__KcString>(mode, Kind::String)) {
        logBadArgument(__func__);
        return nullptr;
    }
    return sendNamed(device, "SetMode", "Mode", mode);
}

KcReceiptRef KcDeviceSendLockCommand(KcDeviceRef device)
{
    return sendNamed(device, "Lock");
}

KcReceiptRef KcDeviceSendUnlockCommand(KcDeviceRef device)
{
    return sendNamed(device, "Unlock");
}

#define KC_RESPONSE_OR(answer)                                                                               \
    auto* source = as<__KcDeviceCommandResponse>(response, Kind::Response);                                  \
    if (!source) {                                                                                           \
        logBadArgument(__func__);                                                                            \
        return answer;                                                                                       \
    }

KcDeviceCommandRef KcDeviceCommandResponseCopyCommand(KcDeviceCommandResponseRef response)
{
    KC_RESPONSE_OR(nullptr)
    return source->command ? source->command->copy().take() : nullptr;
}

int KcDeviceCommandResponseGetCode(KcDeviceCommandResponseRef response)
{
    KC_RESPONSE_OR(kKcDeviceErrorInternal)
    return source->code;
}

KcStringRef KcDeviceCommandResponseGetMessage(KcDeviceCommandResponseRef response)
{
    KC_RESPONSE_OR(nullptr)
    return textOrEmpty(source->message);
}

int KcDeviceCommandResponseContainsMeasurementSet(KcDeviceCommandResponseRef response)
{
    KC_RESPONSE_OR(0)
    return source->measurements ? 1 : 0;
}

KcMeasurementSetRef KcDeviceCommandResponseCopyMeasurementSet(KcDeviceCommandResponseRef response)
{
    KC_RESPONSE_OR(nullptr)
    return source->measurements ? Ref<__KcMeasurementSet>(source->measurements).take() : nullptr;
}

KcDataRef KcDeviceCommandResponseGetData(KcDeviceCommandResponseRef response)
{
    KC_RESPONSE_OR(nullptr)
    return source->data.get();
}

KcStringRef KcDeviceCommandResponseGetSourceDeviceName(KcDeviceCommandResponseRef response)
{
    KC_RESPONSE_OR(nullptr)
    return source->sourceDeviceName.get();
}

} // extern "C"
