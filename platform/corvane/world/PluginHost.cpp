/*
 * Runs each matching plug-in in a child process of its own and links it to the simulated world
 * over a socket pair. The manifests in a folder say which USB devices a plug-in serves; a device
 * that appears starts a child, which is told of its hardware and then posts its instrument,
 * answers commands and asks for readings through onMessage. The map of children, keyed by hardware
 * path, is the shared state: callbacks keep the path and look the child up again, because it may
 * have ended meanwhile. When a channel ends, the child is reaped, its publication withdrawn and
 * its exit status kept, and one particular status leads to a new start.
 */
#include "PluginHost.h"

#include "WorldReading.h"
#include "src/OutsideJson.h"
#include "src/PluginPublications.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <csignal>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

using namespace corvane;

namespace CorvaneSim {

namespace {

// A plug-in that ends with the restart code is started once more after this pause.
constexpr int kRestartMilliseconds = 5000;
// The limit for one wait; stopChild makes up to three, so a stubborn child can hold it for about 9
// seconds.
constexpr int kStopWaitMilliseconds = 3000;
// An exit status keeps only the low eight bits, so a plug-in that ends with -1020 is seen here as
// 4.
constexpr int kRestartExitStatus = (-1020) & 0xff;

Ref<__KcDictionary> hardwareMessage(const UsbDevice& device, const char* event)
{
    Ref<__KcDictionary> message = channel::message("hardware");
    __KcDictionary& m = *message.get();
    channel::setText(m, "event", event);
    channel::setText(m, "path", device.path.toStdString());
    channel::setNumber(m, "vendor", device.vendor);
    channel::setNumber(m, "product", device.product);
    channel::setText(m, "class", device.deviceClass.toStdString());
    channel::setText(m, "serial", device.serial.toStdString());
    return message;
}

// Waits for the child's end for up to the given time; its exit status, or -1 while it runs on.
int waitForExit(pid_t pid, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // The check comes before the clock is read, so a child that has already ended is found even
    // with a wait of 0.
    do {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // Death by a signal is mapped as shells do it: SIGKILL, number 9, gives 137.
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        // waitpid fails when there is no such child left to reap; that counts as ended, with
        // status 0.
        if (done < 0)
            return 0;
        QThread::msleep(10);
    } while (clock.elapsed() < milliseconds);
    return -1;
}

} // namespace

PluginHost::PluginHost(const QString& pluginFolder, const QString& hostProgram) : m_hostProgram(hostProgram)
{
    // Scanning comes first, because onUsb can start nothing until the plug-ins are known. The loop
    // at the end covers devices that were plugged in earlier.
    scan(pluginFolder);
    World& world = World::instance();
    m_listener =
        world.addUsbListener([this](const UsbDevice& device, bool plugged) { onUsb(device, plugged); });
    for (UsbDevice* device : world.usbDevices())
        onUsb(*device, true);
}

PluginHost::~PluginHost()
{
    // With the listener gone first, no device can start a new child while the old ones are being
    // stopped.
    World::instance().removeUsbListener(m_listener);
    for (auto& entry : m_children)
        stopChild(entry.second);
}

// Manifests are data: a plug-in whose manifest cannot be read, or names no instrument, is skipped.
void PluginHost::scan(const QString& folder)
{
    // Sorting by name fixes the order of m_plugins, and with it which plug-in wins when two claim
    // the same device.
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.kcdevice")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString path = QDir(folder).absoluteFilePath(file);
        QFile manifest(path + QStringLiteral(".json"));
        if (!manifest.open(QIODevice::ReadOnly) || manifest.size() > (1 << 20))
            continue;
        QString error;
        const QJsonObject properties = parseOutsideJson(manifest.readAll(), error).object();
        for (const QJsonValue& entry : properties.value(QStringLiteral("KcDevicePluginInfo")).toArray()) {
            const QJsonObject info = entry.toObject();
            // Both numbers must be JSON numbers; an id written as text drops this entry but not
            // its neighbours. A manifest with several entries adds the same path several times.
            if (!info.value(QStringLiteral("KcDevicePluginVendorID")).isDouble() ||
                !info.value(QStringLiteral("KcDevicePluginProductID")).isDouble())
                continue;
            m_plugins.push_back({path, info.value(QStringLiteral("KcDevicePluginVendorID")).toInt(),
                                 info.value(QStringLiteral("KcDevicePluginProductID")).toInt(),
                                 info.value(QStringLiteral("KcDevicePluginDeviceClassx64")).toString()});
        }
    }
}

// The first match wins, and an empty device class fits any class. The pointer leads into m_plugins
// and is valid only while that list is unchanged.
const PluginHost::Plugin* PluginHost::pluginFor(const UsbDevice& device) const
{
    for (const Plugin& plugin : m_plugins)
        if (plugin.vendor == device.vendor && plugin.product == device.product &&
            (plugin.deviceClass.isEmpty() || plugin.deviceClass == device.deviceClass))
            return &plugin;
    return nullptr;
}

void PluginHost::onUsb(const UsbDevice& device, bool plugged)
{
    const Plugin* plugin = pluginFor(device);
    if (!plugin)
        return;
    auto found = m_children.find(device.path);
    if (!plugged) {
        // Removal is only reported to the child. Its entry stays until the channel ends and
        // onChildEnded clears it away.
        if (found != m_children.end())
            found->second.channel->send(*hardwareMessage(device, "removed").get());
        return;
    }
    // A device that already has a child is not given a second one.
    if (found == m_children.end())
        startChild(plugin->path, device);
}

void PluginHost::startChild(const QString& pluginPath, const UsbDevice& device)
{
    int fds[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) {
        KcLogWithLevel(kKcLogError, "no channel for the plug-in of %s\n", device.path.toUtf8().constData());
        return;
    }
    // The child's end becomes its descriptor 3; nothing else of this process is inherited.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends are opened close-on-exec, while the copy made by dup2 is not, so in the child only
    // descriptor 3 outlives the exec.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    // These byte arrays are named because the argument list points into them and must stay valid
    // until the spawn has returned.
    const QByteArray program = m_hostProgram.toLocal8Bit();
    const QByteArray plugin = pluginPath.toLocal8Bit();
    const QByteArray hardware = device.path.toUtf8();
    char* arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(plugin.constData()),
                         const_cast<char*>(hardware.constData()), nullptr};
    std::vector<QByteArray> environment;
    // The child gets this environment except for the scenario, which is dropped here and set to
    // "none" below, so the variable does not occur twice.
    for (char** entry = environ; *entry; ++entry)
        if (qstrncmp(*entry, "CORVANE_SIM_SCENARIO=", 21) != 0)
            environment.emplace_back(*entry);
    environment.emplace_back("CORVANE_SIM_SCENARIO=none");
    // Pointers are gathered only once the list of entries is complete; the null added at the end
    // marks the end of the array for posix_spawn.
    std::vector<char*> environmentPointers;
    for (QByteArray& entry : environment)
        environmentPointers.push_back(entry.data());
    environmentPointers.push_back(nullptr);
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, program.constData(), &actions, nullptr, arguments, environmentPointers.data());
    // This process must also close its copy of the child's end. While that stayed open, the end of
    // the child would not show as the end of the stream.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        KcLogWithLevel(kKcLogError, "the plug-in host could not be started for %s\n", hardware.constData());
        return;
    }
    Child& child = m_children[device.path];
    child.pid = pid;
    child.pluginPath = pluginPath;
    child.channel = std::make_unique<PluginChannel>(fds[0]);
    // The arrival is sent before reading starts, so it is the first message the child receives.
    child.channel->send(*hardwareMessage(device, "arrived").get());
    const QString path = device.path;
    // Connected before reading begins, so that an early end is not missed. The path is copied
    // because the device may be gone by the time either callback runs.
    connect(child.channel.get(), &PluginChannel::ended, this, [this, path] { onChildEnded(path); });
    child.channel->startReading(
        [this, path](Ref<__KcDictionary> message) { onMessage(path, *message.get()); });
}

void PluginHost::onMessage(const QString& hardwarePath, const __KcDictionary& message)
{
    const std::string type = channel::type(message);
    auto found = m_children.find(hardwarePath);
    // A message can still arrive for a child whose entry has been erased; it is dropped.
    if (found == m_children.end())
        return;
    PluginChannel* childChannel = found->second.channel.get();
    if (type == "post") {
        Object* properties = message.find("properties");
        if (!properties || properties->kind != Kind::Dictionary)
            return;
        // A plug-in publishes only the instrument it was started for.
        PluginPublications::instance().publish(
            hardwarePath.toStdString(), channel::decodeProperties(*static_cast<__KcDictionary*>(properties)),
            [this, hardwarePath](Ref<__KcDeviceCommand> command) {
                // Looked up anew for each command, since the child may have ended or been started
                // again after it published.
                auto child = m_children.find(hardwarePath);
                if (child == m_children.end())
                    return;
                Ref<__KcDictionary> forward = channel::message("command");
                Ref<__KcDictionary> encoded = channel::encodeCommand(*command.get());
                forward->set("command", encoded.get());
                child->second.channel->send(*forward.get());
            });
    } else if (type == "response") {
        Object* response = message.find("response");
        if (response && response->kind == Kind::Dictionary)
            PluginPublications::instance().respond(
                channel::decodeResponse(*static_cast<__KcDictionary*>(response)));
    } else if (type == "query") {
        // An answer goes back in every case. Without a reading it simply lacks that entry, so the
        // plug-in is not left waiting.
        Ref<__KcDictionary> answer = channel::message("reading");
        // Only the plug-in's own instrument can be read.
        if (channel::textOf(message, "path") == hardwarePath.toStdString()) {
            Ref<__KcDictionary> reading =
                WorldReading::make(hardwarePath.toStdString(), channel::textOf(message, "kind"));
            if (reading)
                answer->set("reading", reading.get());
        }
        childChannel->send(*answer.get());
    }
}

void PluginHost::onChildEnded(const QString& hardwarePath)
{
    auto found = m_children.find(hardwarePath);
    if (found == m_children.end())
        return;
    // Copied out because the entry is erased below, while the log and the restart still need them.
    const pid_t pid = found->second.pid;
    const QString pluginPath = found->second.pluginPath;
    int status = waitForExit(pid, kStopWaitMilliseconds);
    // The channel can end while the process lives on, so one that outlasts the wait is killed and
    // then reaped.
    if (status < 0) {
        ::kill(pid, SIGKILL);
        status = waitForExit(pid, kStopWaitMilliseconds);
    }
    KcLogWithLevel(kKcLogInfo, "the plug-in of %s ended with %d\n", hardwarePath.toUtf8().constData(),
                   status);
    // This runs from a signal of the channel itself, so deleting it at once would destroy the
    // sender in mid-call; deleteLater waits for the event loop.
    found->second.channel.release()->deleteLater();
    m_children.erase(found);
    PluginPublications::instance().remove(hardwarePath.toStdString());
    m_exitStatuses[hardwarePath] = status;
    if (status != kRestartExitStatus)
        return;
    // With this host as context, the timer is dropped if the host is destroyed during the pause.
    QTimer::singleShot(kRestartMilliseconds, this, [this, hardwarePath, pluginPath] {
        UsbDevice* device = World::instance().usbDevice(hardwarePath);
        // During the pause the device may have been unplugged, or plugged in again and given a
        // child by onUsb; in both cases nothing is started.
        if (device && !m_children.count(hardwarePath))
            startChild(pluginPath, *device);
    });
}

// Gives the status of the latest end, or -1 while none is recorded for this path.
int PluginHost::exitStatus(const QString& hardwarePath) const
{
    auto found = m_exitStatuses.find(hardwarePath);
    return found == m_exitStatuses.end() ? -1 : found->second;
}

// Returned by reference so that the functions below can replace or clear the one host of the
// process.
std::unique_ptr<PluginHost>& runningHost()
{
    static std::unique_ptr<PluginHost> host;
    return host;
}

bool World::startPluginHost(const QString& pluginFolder, const QString& hostProgram)
{
    if (!QFileInfo(hostProgram).isExecutable())
        return false;
    // The old host is destroyed first. Assigning alone would build the new one, children included,
    // while the old children were still running. If the program is not executable, the return
    // above leaves the old host at work.
    runningHost().reset();
    runningHost() = std::make_unique<PluginHost>(pluginFolder, hostProgram);
    return runningHost()->hasPlugins();
}

void World::stopPluginHost()
{
    runningHost().reset();
}

// The statuses belong to the host, so after stopPluginHost the answer is -1 for every path.
int World::pluginExitStatus(const QString& hardwarePath)
{
    return runningHost() ? runningHost()->exitStatus(hardwarePath) : -1;
}

// The host's own stop message, then the end of its own child by its process id if it does not go.
void PluginHost::stopChild(Child& child)
{
    if (!child.channel)
        return;
    child.channel->send(*channel::message("stop").get());
    // Each step is tried only if the one before has not ended the child in time. The last wait
    // reaps the killed process, so that no zombie stays behind.
    if (waitForExit(child.pid, kStopWaitMilliseconds) >= 0)
        return;
    ::kill(child.pid, SIGTERM);
    if (waitForExit(child.pid, kStopWaitMilliseconds) >= 0)
        return;
    ::kill(child.pid, SIGKILL);
    waitForExit(child.pid, kStopWaitMilliseconds);
}

} // namespace CorvaneSim
