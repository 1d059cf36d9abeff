#pragma once

#include "CorvaneDevicePlugin.h"

#include <string>

namespace CorvaneDevice {

// An int result code; 0 is success.
using Error = int;
// 0 connected, 2 failed, 3 try once more after a pause.
using DevicePluginConnectResult = int;
enum
{
    kConnected = 0,
    kConnectFailed = 2,
    kConnectRetry = 3
};

// Holds one reference to a library object and releases it when destroyed.
template <typename T> class Owned
{
public:
    Owned() = default;
    explicit Owned(T handle) : m_handle(handle) {}
    static Owned retain(T handle)
    {
        KcRetain(handle);
        return Owned(handle);
    }
    Owned(const Owned& other) : m_handle(other.m_handle) { KcRetain(m_handle); }
    Owned& operator=(Owned other)
    {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Owned() { KcRelease(m_handle); }
    T get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

private:
    T m_handle = nullptr;
};

// Text of a library string, empty for null.
inline std::string text(KcStringRef string)
{
    return string ? std::string(KcStringGetCString(string)) : std::string();
}

inline KcStringRef constant(const char* text)
{
    return KcConstStringCreateWithCString(text);
}

// A command received from a client, or made by the plug-in.
class Command
{
public:
    explicit Command(KcDeviceCommandRef handle) : m_handle(Owned<KcDeviceCommandRef>::retain(handle)) {}
    static Command create(const char* name)
    {
        return Command(Owned<KcDeviceCommandRef>(KcDeviceCommandCreate(constant(name))));
    }
    KcDeviceCommandRef handle() const { return m_handle.get(); }
    std::string name() const { return text(KcDeviceCommandGetCommandName(handle())); }
    KcStringRef argument(const char* key) const
    {
        return KcDeviceCommandGetArgument(handle(), constant(key));
    }
    std::string argumentText(const char* key) const { return text(argument(key)); }
    void setArgument(const char* key, KcStringRef value) const
    {
        KcDeviceCommandSetArgument(handle(), constant(key), value);
    }
    std::string devicePath() const { return text(KcDeviceCommandGetDevicePath(handle())); }
    void setDeviceName(KcStringRef name) const { KcDeviceCommandSetDeviceName(handle(), name); }
    void setDevicePath(KcStringRef path) const { KcDeviceCommandSetDevicePath(handle(), path); }
    // The sending client's process id as the library stamped it; "" for commands made here.
    std::string clientProcess() const
    {
        KcReceiptRef receipt = KcDeviceCommandGetReceipt(handle());
        return receipt ? std::to_string(KcReceiptGetProcessIdentifier(receipt)) : std::string();
    }

private:
    explicit Command(Owned<KcDeviceCommandRef> handle) : m_handle(std::move(handle)) {}
    Owned<KcDeviceCommandRef> m_handle;
};

// A response under construction.
class MutableResponse
{
public:
    explicit MutableResponse(const Command& command)
        : m_handle(KcDeviceCommandResponseCreate(command.handle()))
    {
    }
    KcDeviceCommandResponseRef handle() const { return m_handle.get(); }
    void setCode(int code) const { KcDeviceCommandResponseSetCode(handle(), code); }
    void setMessage(const std::string& message) const
    {
        Owned<KcStringRef> value(KcStringCreateWithCString(message.c_str(), 0));
        KcDeviceCommandResponseSetMessage(handle(), value.get());
    }
    void post() const { KcDeviceCommandResponsePost(handle()); }

private:
    Owned<KcDeviceCommandResponseRef> m_handle;
};

// A set of measurements under construction.
class MutableMeasurementSet
{
public:
    MutableMeasurementSet() : m_handle(KcMeasurementSetCreate()) {}
    KcMeasurementSetRef handle() const { return m_handle.get(); }
    long count() const { return KcMeasurementSetGetCount(handle()); }

private:
    Owned<KcMeasurementSetRef> m_handle;
};

} // namespace CorvaneDevice
