#pragma once

#include "CorvaneDevice.h"
#include "deviceobjects/DeviceException.h"

#include <string>

namespace CorvaneDevice {

// Holds one reference to a library handle and gives it back when it goes. A holder built from a
// create or copy answer takes over the reference that answer handed out; one built from a get
// answer or a callback argument, which are borrowed, takes a reference of its own.
class Type
{
public:
    Type(KcTypeRef handle, bool owned) : m_handle(handle)
    {
        if (!m_handle)
            CORVANE_DEVICE_THROW("NULL value");
        if (!owned)
            KcRetain(m_handle);
    }

    Type(const Type& other) : m_handle(other.m_handle)
    {
        if (!m_handle)
            CORVANE_DEVICE_THROW("NULL KcTypeRef");
        KcRetain(m_handle);
    }

    Type& operator=(const Type& other)
    {
        if (this == &other)
            return *this;
        if (!m_handle || !other.m_handle)
            CORVANE_DEVICE_THROW("NULL KcTypeRef");
        KcRetain(other.m_handle);
        deallocate();
        m_handle = other.m_handle;
        return *this;
    }

    virtual ~Type()
    {
        if (m_handle)
            deallocate();
    }

    void deallocate()
    {
        if (!m_handle)
            CORVANE_DEVICE_THROW("NULL KcTypeRef");
        KcRelease(m_handle);
        m_handle = nullptr;
    }

    KcTypeRef handle() const { return m_handle; }
    bool isEqualTo(const Type& other) const { return KcEqual(m_handle, other.m_handle) != 0; }

protected:
    KcTypeRef checkedHandle() const
    {
        if (!m_handle)
            CORVANE_DEVICE_THROW("NULL KcTypeRef");
        return m_handle;
    }

    static std::string text(KcStringRef string)
    {
        return string ? KcStringGetCString(string) : std::string();
    }
    static KcStringRef constant(const std::string& text)
    {
        return KcConstStringCreateWithCString(text.c_str());
    }

private:
    KcTypeRef m_handle;
};

} // namespace CorvaneDevice
