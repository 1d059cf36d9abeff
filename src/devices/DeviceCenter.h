#pragma once

#include "devices/DeviceObservers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace CorvaneDevice {

// The process-wide device centre with its table of known devices. Its own device observer is the
// first one registered, so the table is up to date before any controller hears of a device.
class DeviceCenter : public Type
{
public:
    static DeviceCenter& distributedCenter()
    {
        static DeviceCenter* center = new DeviceCenter;
        return *center;
    }

    Device* deviceByPath(const std::string& path) const
    {
        checkedHandle();
        auto found = m_table.find(path);
        return found == m_table.end() ? nullptr : found->second;
    }

    // The first connected unit of a model, entered in the table as its arrival would have: an
    // observer registered after the unit arrived learns of it only by asking.
    Device* attachedDevice(const std::string& modelName)
    {
        KcDeviceRef handle = KcDeviceCenterGetDeviceByName(own(), constant(modelName));
        if (!handle)
            return nullptr;
        Device unit(handle, false);
        track(unit, kKcDeviceAdded);
        return deviceByPath(unit.path());
    }

    void registerDeviceObserver(IDeviceObserver* observer, const std::string& modelName)
    {
        KcDeviceCenterRegisterDeviceObserver(own(), context(observer), constant(modelName), &deviceCallback);
    }

    void unregisterDeviceObserver(IDeviceObserver* observer, const std::string& modelName)
    {
        KcDeviceCenterUnregisterDeviceObserver(own(), context(observer), constant(modelName));
    }

    void registerCommandResponseObserver(ICommandResponseObserver* observer, const std::string& modelName,
                                         bool allResponses)
    {
        KcDeviceCenterRegisterCommandResponseObserver(own(), context(observer), constant(modelName),
                                                      &responseCallback, allResponses);
    }

    void unregisterCommandResponseObserver(ICommandResponseObserver* observer, const std::string& modelName)
    {
        KcDeviceCenterUnregisterCommandResponseObserver(own(), context(observer), constant(modelName));
    }

private:
    DeviceCenter() : Type(KcDeviceCenterGetDistributedCenter(), false)
    {
        KcDeviceCenterRegisterDeviceObserver(own(), this, nullptr, &centerCallback);
    }

    KcDeviceCenterRef own() const { return static_cast<KcDeviceCenterRef>(checkedHandle()); }

    template <typename T> static void* context(T* observer)
    {
        if (!observer)
            CORVANE_DEVICE_THROW("NULL value");
        return observer;
    }

    static void deviceCallback(void* context, KcDeviceRef device, int changeType)
    {
        if (!context || !device)
            return;
        try {
            static_cast<IDeviceObserver*>(context)->onDeviceChanged(Device(device, false), changeType);
        } catch (const std::exception&) {
        }
    }

    static void responseCallback(void* context, KcDeviceCommandResponseRef response)
    {
        if (!response || !context)
            return;
        try {
            static_cast<ICommandResponseObserver*>(context)->onCommandResponse(
                CommandResponse(response, false));
        } catch (const std::exception&) {
        }
    }

    static void centerCallback(void* context, KcDeviceRef device, int changeType)
    {
        if (!context || !device)
            return;
        try {
            static_cast<DeviceCenter*>(context)->track(Device(device, false), changeType);
        } catch (const std::exception&) {
        }
    }

    void track(const Device& device, int changeType)
    {
        std::string path = device.path();
        if (m_table.find(path) == m_table.end()) {
            m_devices.push_back(std::make_unique<Device>(device.handle(), false));
            m_table[path] = m_devices.back().get();
        }
        if (changeType == kKcDeviceRemoved) {
            Device* known = m_table[path];
            m_table.erase(path);
            m_devices.erase(std::remove_if(m_devices.begin(), m_devices.end(),
                                           [known](const std::unique_ptr<Device>& entry) {
                                               return entry.get() == known;
                                           }),
                            m_devices.end());
        }
    }

    std::vector<std::unique_ptr<Device>> m_devices;
    std::map<std::string, Device*> m_table;
};

} // namespace CorvaneDevice
