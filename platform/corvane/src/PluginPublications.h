// The devices that plug-ins publish, as this process's clients see them: one client device per
// served path, fed by the plug-in's posts and responses, whose commands go back to the plug-in.
#pragma once

#include "Center.h"

#include <functional>
#include <map>

namespace corvane {

class PluginPublications
{
public:
    using CommandSink = std::function<void(Ref<__KcDeviceCommand>)>;

    static PluginPublications& instance();
    // Names no client may send: only the host ends a plug-in, over its own channel.
    static bool isKillCommand(const std::string& name);

    void publish(const std::string& path, const DeviceProperties& properties, CommandSink sink);
    void respond(Ref<__KcDeviceCommandResponse> response);
    // The plug-in of that path has ended: its device is removed.
    void remove(const std::string& path);
    bool has(const std::string& path) const { return m_entries.count(path) != 0; }
    // Forgets every published device without telling anyone; only the world's reset uses it.
    void discardEverything() { m_entries.clear(); }

private:
    class Endpoint;
    struct Entry
    {
        Ref<__KcDevice> device;
        DeviceProperties last;
        std::shared_ptr<Endpoint> endpoint;
    };
    static unsigned changes(const DeviceProperties& before, const DeviceProperties& after);

    std::map<std::string, Entry> m_entries;
};

} // namespace corvane
