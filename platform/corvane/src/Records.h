// Records of the device library: devices as clients see them, commands, receipts, responses and
// measurement sets.
#pragma once

#include "Objects.h"

namespace corvane {
class Unit;
}

// What clients see of a unit. The record changes only when the dispatcher delivers a notice, so a
// notice or response never reports a property that has not been applied yet.
struct DeviceProperties
{
    std::string name;
    std::string serialNumber;
    std::string mode;
    std::vector<std::string> modes;
    bool available = false;
    bool connected = false;
    bool enabled = false;
    bool softwareMeasureAvailable = false;
    int calibrationStatus = 0;
    corvane::Ref<__KcDictionary> attributes;
};

struct __KcDevice : corvane::Object
{
    __KcDevice() : Object(corvane::Kind::Device, false) {}
    corvane::StringRef path;
    corvane::StringRef name;
    corvane::StringRef serialNumber;
    corvane::StringRef mode;
    corvane::Ref<__KcArray> modes;
    bool available = false;
    bool connected = false;
    bool enabled = false;
    bool softwareMeasureAvailable = false;
    int calibrationStatus = 0;
    corvane::Ref<__KcDictionary> attributes;
    // The unit behind the record; cleared when it is removed, so later sends fail cleanly.
    corvane::Unit* unit = nullptr;
    void apply(const DeviceProperties& properties);
};

struct __KcReceipt : corvane::Object
{
    explicit __KcReceipt(std::string value) : Object(corvane::Kind::Receipt, false), text(std::move(value)) {}
    std::string text;
};

struct __KcDeviceCommand : corvane::Object
{
    __KcDeviceCommand() : Object(corvane::Kind::Command, false) {}
    corvane::StringRef name;
    corvane::Ref<__KcDictionary> arguments = corvane::Ref<__KcDictionary>(new __KcDictionary);
    corvane::StringRef devicePath;
    corvane::StringRef deviceName;
    corvane::Ref<__KcReceipt> receipt;
    std::string argument(const std::string& key) const;
    bool hasArgument(const std::string& key) const;
    corvane::Ref<__KcDeviceCommand> copy() const;
};

struct __KcMeasurementColor : corvane::Object
{
    __KcMeasurementColor() : Object(corvane::Kind::Color, false) {}
    corvane::StringRef colorSpace;
    std::vector<corvane::StringRef> values;
    corvane::Ref<__KcDictionary> attributes = corvane::Ref<__KcDictionary>(new __KcDictionary);
    corvane::StringRef rangeFirst;
    corvane::StringRef rangeLast;
};

struct __KcMeasurement : corvane::Object
{
    __KcMeasurement() : Object(corvane::Kind::Measurement, false) {}
    corvane::StringRef mode;
    std::vector<corvane::Ref<__KcMeasurementColor>> colors;
};

struct __KcMeasurementSet : corvane::Object
{
    __KcMeasurementSet() : Object(corvane::Kind::MeasurementSet, false) {}
    std::vector<corvane::Ref<__KcMeasurement>> measurements;
};

struct __KcDeviceCommandResponse : corvane::Object
{
    __KcDeviceCommandResponse() : Object(corvane::Kind::Response, false) {}
    corvane::Ref<__KcDeviceCommand> command;
    int code = 0;
    corvane::StringRef message;
    corvane::Ref<__KcData> data;
    corvane::Ref<__KcMeasurementSet> measurements;
    corvane::StringRef sourceDeviceName;
    // False for readings and calibrations started on the instrument itself: observers that asked
    // only for this process's responses do not get them.
    bool fromThisProcess = true;
};
