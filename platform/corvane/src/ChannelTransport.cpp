#include "ChannelTransport.h"

#include "PluginChannel.h"
#include "PluginProcess.h"

#include <deque>

namespace corvane {

namespace {

HardwareInfo hardwareOf(const __KcDictionary& message)
{
    HardwareInfo info;
    info.path = channel::textOf(message, "path");
    info.vendor = channel::intOf(message, "vendor");
    info.product = channel::intOf(message, "product");
    info.deviceClass = channel::textOf(message, "class");
    info.serialNumber = channel::textOf(message, "serial");
    return info;
}

class ChannelTransport : public PluginTransport
{
public:
    explicit ChannelTransport(std::unique_ptr<PluginChannel> channel) : m_channel(std::move(channel)) {}

    void begin(const __KcDictionary& first)
    {
        PluginProcess::instance().hardwareArrived(hardwareOf(first));
        QObject::connect(m_channel.get(), &PluginChannel::ended,
                         [] { PluginProcess::instance().stopRequested(); });
        m_channel->startReading([this](Ref<__KcDictionary> message) { handle(*message.get()); });
    }

    void publish(const std::string& path, const DeviceProperties& properties) override
    {
        Ref<__KcDictionary> message = channel::message("post");
        channel::setText(*message.get(), "path", path);
        Ref<__KcDictionary> encoded = channel::encodeProperties(properties);
        message->set("properties", encoded.get());
        m_channel->send(*message.get());
    }

    void respond(Ref<__KcDeviceCommandResponse> response) override
    {
        Ref<__KcDictionary> message = channel::message("response");
        Ref<__KcDictionary> encoded = channel::encodeResponse(*response.get());
        message->set("response", encoded.get());
        m_channel->send(*message.get());
    }

    // Asks the host and waits for its answer; messages that come first are handled after it.
    Ref<__KcDictionary> reading(const std::string& path, const std::string& kind) override
    {
        Ref<__KcDictionary> message = channel::message("query");
        channel::setText(*message.get(), "path", path);
        channel::setText(*message.get(), "kind", kind);
        if (!m_channel->send(*message.get()))
            return {};
        while (Ref<__KcDictionary> answer = m_channel->receive()) {
            if (channel::type(*answer.get()) != "reading") {
                m_deferred.push_back(answer);
                runOnLoop([this] { handleDeferred(); });
                continue;
            }
            Object* reading = answer->find("reading");
            if (!reading || reading->kind != Kind::Dictionary)
                return {};
            return Ref<__KcDictionary>::retain(static_cast<__KcDictionary*>(reading));
        }
        return {};
    }

    void serviceEnded(const std::string&) override {}
    void startWatchingHardware() override {}

private:
    void handleDeferred()
    {
        while (!m_deferred.empty()) {
            Ref<__KcDictionary> message = m_deferred.front();
            m_deferred.pop_front();
            handle(*message.get());
        }
    }

    void handle(const __KcDictionary& message)
    {
        const std::string type = channel::type(message);
        PluginProcess& process = PluginProcess::instance();
        if (type == "hardware") {
            if (channel::textOf(message, "event") == "removed")
                process.hardwareRemoved(channel::textOf(message, "path"));
            else
                process.hardwareArrived(hardwareOf(message));
        } else if (type == "command") {
            Object* command = message.find("command");
            if (command && command->kind == Kind::Dictionary)
                process.deliverCommand(channel::decodeCommand(*static_cast<__KcDictionary*>(command)));
        } else if (type == "stop") {
            process.stopRequested();
        }
    }

    std::unique_ptr<PluginChannel> m_channel;
    std::deque<Ref<__KcDictionary>> m_deferred;
};

} // namespace

} // namespace corvane

extern "C" int CorvanePluginChannelAttach(int fd)
{
    using namespace corvane;
    auto channel = std::make_unique<PluginChannel>(fd);
    Ref<__KcDictionary> first = channel->receive();
    if (!first || channel::type(*first.get()) != "hardware")
        return 0;
    auto transport = std::make_unique<ChannelTransport>(std::move(channel));
    ChannelTransport* attached = transport.get();
    PluginProcess::instance().setTransport(std::move(transport));
    attached->begin(*first.get());
    return 1;
}
