// The host side of the device plug-ins: the plug-ins of a folder, matched against the simulated USB
// bus, one child process for each matching instrument, each behind its private channel.
#pragma once

#include "CorvaneSim.h"
#include "src/PluginChannel.h"

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

namespace CorvaneSim {

class PluginHost : public QObject
{
    Q_OBJECT

public:
    PluginHost(const QString& pluginFolder, const QString& hostProgram);
    ~PluginHost() override;
    bool hasPlugins() const { return !m_plugins.empty(); }
    // The exit status of the last plug-in process of that instrument, -1 while none has ended.
    int exitStatus(const QString& hardwarePath) const;

private:
    struct Plugin
    {
        QString path;
        int vendor = 0;
        int product = 0;
        QString deviceClass;
    };
    struct Child
    {
        pid_t pid = -1;
        std::unique_ptr<corvane::PluginChannel> channel;
        QString pluginPath;
    };

    void scan(const QString& folder);
    void onUsb(const UsbDevice& device, bool plugged);
    void startChild(const QString& pluginPath, const UsbDevice& device);
    void onMessage(const QString& hardwarePath, const __KcDictionary& message);
    void onChildEnded(const QString& hardwarePath);
    void stopChild(Child& child);
    const Plugin* pluginFor(const UsbDevice& device) const;

    QString m_hostProgram;
    std::vector<Plugin> m_plugins;
    std::map<QString, Child> m_children;
    std::map<QString, int> m_exitStatuses;
    int m_listener = 0;
};

} // namespace CorvaneSim
