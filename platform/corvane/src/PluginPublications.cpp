#include "PluginPublications.h"

#include <unistd.h>

namespace corvane {

// Takes the commands clients send to a plug-in's device and hands them on, on a later turn of the
// centre's loop, never inside the send.
class PluginPublications::Endpoint : public Unit
{
public:
    Endpoint(std::string path, CommandSink sink) : m_path(std::move(path)), m_sink(std::move(sink)) {}
    void receive(Ref<__KcDeviceCommand> command) override
    {
        if (isKillCommand(command->name ? command->name->view() : std::string())) {
            KcLogWithLevel(kKcLogWarning, "a client's '%s' for %s was refused\n", command->name->text,
                           m_path.c_str());
            return;
        }
        std::weak_ptr<bool> alive = m_alive;
        CommandSink sink = m_sink;
        QMetaObject::invokeMethod(
            Center::instance(),
            [alive, sink, command] {
                if (!alive.expired())
                    sink(command);
            },
            Qt::QueuedConnection);
    }

private:
    std::string m_path;
    CommandSink m_sink;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

PluginPublications& PluginPublications::instance()
{
    static PluginPublications publications;
    return publications;
}

bool PluginPublications::isKillCommand(const std::string& name)
{
    return name == "DieAQuickDeath" || name == "_KillInstanceNow" || name == "__Unproxy__";
}

unsigned PluginPublications::changes(const DeviceProperties& before, const DeviceProperties& after)
{
    unsigned flags = 0;
    if (before.calibrationStatus != after.calibrationStatus)
        flags |= kKcDeviceChangeCalibrationStatus;
    if (before.mode != after.mode)
        flags |= kKcDeviceChangeMode;
    if (before.modes != after.modes)
        flags |= kKcDeviceChangeModes;
    if (before.softwareMeasureAvailable != after.softwareMeasureAvailable)
        flags |= kKcDeviceChangeSoftwareMeasure;
    if (!equalObjects(before.attributes.get(), after.attributes.get()))
        flags |= kKcDeviceChangeAttributes;
    return flags;
}

void PluginPublications::publish(const std::string& path, const DeviceProperties& properties,
                                 CommandSink sink)
{
    Center* center = Center::instance();
    if (!center)
        return;
    auto found = m_entries.find(path);
    if (found == m_entries.end()) {
        Entry entry;
        entry.endpoint = std::make_shared<Endpoint>(path, std::move(sink));
        entry.device = Ref<__KcDevice>(new __KcDevice);
        entry.device->path = makeString(path);
        entry.device->unit = entry.endpoint.get();
        entry.last = properties;
        center->postNotice(entry.device.get(), kKcDeviceAdded, 0, properties);
        m_entries.emplace(path, std::move(entry));
        return;
    }
    Entry& entry = found->second;
    const unsigned flags = changes(entry.last, properties);
    const DeviceProperties& last = entry.last;
    const bool same = flags == 0 && last.name == properties.name &&
                      last.serialNumber == properties.serialNumber &&
                      last.available == properties.available && last.connected == properties.connected &&
                      last.enabled == properties.enabled;
    if (same)
        return;
    entry.last = properties;
    entry.last.attributes = copyDictionary(properties.attributes.get());
    center->postNotice(entry.device.get(), kKcDeviceChanged, flags, properties);
}

void PluginPublications::respond(Ref<__KcDeviceCommandResponse> response)
{
    Center* center = Center::instance();
    if (!center || !response)
        return;
    const __KcReceipt* receipt = response->command ? response->command->receipt.get() : nullptr;
    response->fromThisProcess =
        !receipt || KcReceiptGetProcessIdentifier(receipt) == static_cast<int>(getpid());
    center->postResponse(std::move(response));
}

void PluginPublications::remove(const std::string& path)
{
    auto found = m_entries.find(path);
    if (found == m_entries.end())
        return;
    Entry entry = std::move(found->second);
    m_entries.erase(found);
    entry.device->unit = nullptr;
    DeviceProperties properties = entry.last;
    properties.connected = false;
    properties.available = false;
    if (Center* center = Center::instance())
        center->postNotice(entry.device.get(), kKcDeviceRemoved, 0, properties);
}

} // namespace corvane
