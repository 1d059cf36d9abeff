#pragma once

#include "devices/Command.h"

#include <map>
#include <vector>

namespace CorvaneDevice {

class Device : public Type
{
public:
    using Type::Type;

    std::string path() const { return text(KcDeviceGetPath(own())); }
    std::string serialNumber() const { return text(KcDeviceGetSerialNumber(own())); }
    std::string mode() const { return text(KcDeviceGetMode(own())); }

    std::vector<std::string> modes() const
    {
        std::vector<std::string> list;
        KcArrayRef modes = KcDeviceGetModes(own());
        for (long i = 0; i < KcArrayGetCount(modes); ++i)
            if (auto value = stringValue(KcArrayGetValueAtIndex(modes, i)))
                list.push_back(KcStringGetCString(value));
        return list;
    }

    bool available() const { return KcDeviceGetAvailable(own()) != 0; }
    bool connected() const { return KcDeviceGetConnected(own()) != 0; }
    bool enabled() const { return KcDeviceGetEnabled(own()) != 0; }
    bool softwareMeasurementAvailable() const { return KcDeviceGetSoftwareMeasureAvailable(own()) != 0; }
    int calibrationStatus() const { return KcDeviceGetCalibrationStatus(own()); }
    unsigned changesSinceLastUpdate() const { return KcDeviceGetChanges(own()); }

    std::map<std::string, std::string> attributes() const
    {
        std::map<std::string, std::string> map;
        KcDictionaryRef attributes = KcDeviceGetAttributes(own());
        KcArrayRef keys = KcDictionaryCopyKeys(attributes);
        for (long i = 0; i < KcArrayGetCount(keys); ++i) {
            auto key = stringValue(KcArrayGetValueAtIndex(keys, i));
            if (auto value = stringValue(KcDictionaryGetValueForKey(attributes, key)))
                map[KcStringGetCString(key)] = KcStringGetCString(value);
        }
        KcRelease(keys);
        return map;
    }

    std::map<std::string, bool> features() const
    {
        std::map<std::string, bool> map;
        KcTypeRef features = KcDeviceGetAttributeForKey(own(), constant("Features"));
        if (!features || KcGetTypeID(features) != KcDictionaryGetTypeID())
            return map;
        auto dictionary = static_cast<KcDictionaryRef>(features);
        KcArrayRef keys = KcDictionaryCopyKeys(dictionary);
        for (long i = 0; i < KcArrayGetCount(keys); ++i) {
            auto key = stringValue(KcArrayGetValueAtIndex(keys, i));
            KcTypeRef value = KcDictionaryGetValueForKey(dictionary, key);
            if (value && KcGetTypeID(value) == KcNumberGetTypeID())
                map[KcStringGetCString(key)] = KcNumberGetBoolValue(static_cast<KcNumberRef>(value)) != 0;
        }
        KcRelease(keys);
        return map;
    }

    std::string stringAttributeForKey(const std::string& key) const
    {
        auto value = stringValue(attribute(key));
        return value ? KcStringGetCString(value) : std::string();
    }

    // Whether the key exists; out is 14 when it does not, -1 for a value neither number nor text.
    bool intAttributeForKey(const std::string& key, int& out) const
    {
        KcTypeRef value = attribute(key);
        if (!value) {
            out = 14;
            return false;
        }
        out = intValue(value);
        return true;
    }

    int intAttributeForKey(const std::string& key) const
    {
        KcTypeRef value = attribute(key);
        return value ? intValue(value) : -1;
    }

    float floatAttributeForKey(const std::string& key) const
    {
        KcTypeRef value = attribute(key);
        if (value && KcGetTypeID(value) == KcNumberGetTypeID())
            return static_cast<float>(KcNumberGetDoubleValue(static_cast<KcNumberRef>(value)));
        if (auto string = stringValue(value))
            return static_cast<float>(KcStringGetDoubleValue(string));
        return -1.0f;
    }

    bool boolAttributeForKey(const std::string& key) const
    {
        KcTypeRef value = attribute(key);
        if (!value)
            return true;
        if (KcGetTypeID(value) == KcNumberGetTypeID())
            return KcNumberGetBoolValue(static_cast<KcNumberRef>(value)) != 0;
        if (auto string = stringValue(value))
            return KcStringGetBoolValue(string) != 0;
        return false;
    }

    std::string calibrationMatrix() const { return stringAttributeForKey("CalibrationMatrixToken"); }

    Receipt sendCommand(const Command& command) const
    {
        KcReceiptRef receipt = KcDeviceSendCommand(own(), static_cast<KcDeviceCommandRef>(command.handle()));
        if (!receipt)
            CORVANE_DEVICE_THROW("NULL value");
        return Receipt(receipt, true);
    }

private:
    KcDeviceRef own() const { return static_cast<KcDeviceRef>(checkedHandle()); }
    KcTypeRef attribute(const std::string& key) const
    {
        return KcDeviceGetAttributeForKey(own(), constant(key));
    }

    static KcStringRef stringValue(KcTypeRef value)
    {
        return value && KcGetTypeID(value) == KcStringGetTypeID() ? static_cast<KcStringRef>(value) : nullptr;
    }

    static int intValue(KcTypeRef value)
    {
        if (KcGetTypeID(value) == KcNumberGetTypeID())
            return static_cast<int>(KcNumberGetIntValue(static_cast<KcNumberRef>(value)));
        if (auto string = stringValue(value))
            return KcStringGetIntValue(string);
        return -1;
    }
};

} // namespace CorvaneDevice
