// The private channel between the plug-in host and one plug-in process: one end of a socket pair,
// length-prefixed frames of the coder's encoding, each a dictionary with a "type".
#pragma once

#include "Records.h"

#include <QObject>

#include <deque>
#include <functional>

class QSocketNotifier;

namespace corvane {

class PluginChannel : public QObject
{
    Q_OBJECT

public:
    // Frames above this size end the channel: no message of the protocol comes near it.
    static constexpr uint32_t kMaxFrameBytes = 16u << 20;

    // Takes the descriptor over.
    explicit PluginChannel(int fd);
    ~PluginChannel() override;

    bool send(const __KcDictionary& message);
    // Blocks until a whole message arrives; null when the channel ended or sent garbage.
    Ref<__KcDictionary> receive();
    // From now on messages arrive through the handler on the event loop; ended() follows the last.
    void startReading(std::function<void(Ref<__KcDictionary>)> handler);
    bool isOpen() const { return m_fd >= 0; }
    void close();

signals:
    void ended();

private:
    void onReadable();
    bool readFrame(bool wait, Ref<__KcDictionary>* message);

    int m_fd;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void(Ref<__KcDictionary>)> m_handler;
    std::string m_buffer;
};

// The pieces of messages, both ways.
namespace channel {

Ref<__KcDictionary> message(const char* type);
std::string type(const __KcDictionary& message);
std::string textOf(const __KcDictionary& dictionary, const char* key);
int64_t numberOf(const __KcDictionary& dictionary, const char* key);
void setText(__KcDictionary& dictionary, const char* key, const std::string& value);
void setNumber(__KcDictionary& dictionary, const char* key, int64_t value);

Ref<__KcDictionary> encodeProperties(const DeviceProperties& properties);
DeviceProperties decodeProperties(const __KcDictionary& encoded);
Ref<__KcDictionary> encodeCommand(const __KcDeviceCommand& command);
Ref<__KcDeviceCommand> decodeCommand(const __KcDictionary& encoded);
Ref<__KcDictionary> encodeResponse(const __KcDeviceCommandResponse& response);
Ref<__KcDeviceCommandResponse> decodeResponse(const __KcDictionary& encoded);

} // namespace channel

} // namespace corvane
