#pragma once

#include "CorvaneDevice.h"
#include "devices/DeviceException.h"

#include <string>

namespace CorvaneDevice {

// Holds one library handle. Every holder takes a reference; only a holder whose release flag is
// set (one built from a create or copy answer) gives one back. The library tolerates the extra
// references this leaves: they cost memory, never behaviour.
class Type
{
public:
    Type(KcTypeRef handle, bool release) : m_handle(handle), m_release(release)
    {
        if (!m_handle)
            CORVANE_DEVICE_THROW("NULL value");
        KcRetain(m_handle);
    }

    Type(const Type& other) : m_handle(other.m_handle), m_release(false)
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
        deallocate();
        m_handle = other.m_handle;
        KcRetain(m_handle);
        m_release = false;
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
        if (m_release)
            KcRelease(m_handle);
        m_handle = nullptr;
        m_release = false;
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
    bool m_release;
};

} // namespace CorvaneDevice
