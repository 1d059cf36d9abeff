// The private channel between the plug-in host and one plug-in process: one end of a socket pair,
// length-prefixed frames of the coder's encoding, each a dictionary with a "type".
#pragma once

#include "Records.h"

#include <QObject>

#include <deque>
#include <functional>

class QSocketNotifier;

namespace corvane {

// Exported so that the channel can be driven from outside the library, as its tests do.
class KC_EXPORT PluginChannel : public QObject
{
    Q_OBJECT

public:
    // Frames above this size end the channel: no message of the protocol comes near it.
    static constexpr uint32_t kMaxFrameBytes = 16u << 20;
    // Bytes queued for a peer that does not read; past this it has stopped, and the channel ends.
    static constexpr size_t kMaxPendingBytes = size_t(kMaxFrameBytes) * 2;

    // Takes the descriptor over.
    explicit PluginChannel(int fd);
    ~PluginChannel() override;

    // Never waits for the peer; false when the channel is closed or ends through this message.
    bool send(const __KcDictionary& message);
    // Blocks until a whole message arrives; null when the channel ended or sent garbage. Frames
    // the peer sent before it closed its end still arrive, one per call.
    Ref<__KcDictionary> receive();
    // From now on messages arrive through the handler on the event loop; ended() follows the last.
    void startReading(std::function<void(Ref<__KcDictionary>)> handler);
    bool isOpen() const { return m_fd >= 0; }
    // Closes this end on the owner's behalf; ended() is for a channel that ends by itself.
    void close();

signals:
    // Once, after the last message, whenever the peer went, broke the protocol or stopped reading.
    void ended();

private:
    void end();
    void onReadable();
    void flush();
    void flushWaiting();
    bool readAvailable(bool wait);
    bool takeFrame(Ref<__KcDictionary>* message);
    void compactBuffer();

    int m_fd;
    QSocketNotifier* m_notifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    std::function<void(Ref<__KcDictionary>)> m_handler;
    // Bytes received; m_consumed of them belong to frames already handed out.
    std::string m_buffer;
    size_t m_consumed = 0;
    // The peer closed its end: what the buffer holds is all that comes.
    bool m_peerClosed = false;
    // Bytes queued to send; m_sent of them have gone.
    std::string m_outgoing;
    size_t m_sent = 0;
};

// The pieces of messages, both ways.
namespace channel {

Ref<__KcDictionary> message(const char* type);
std::string type(const __KcDictionary& message);
std::string textOf(const __KcDictionary& dictionary, const char* key);
// The whole number under key when it is one an int holds, else fallback.
int intOf(const __KcDictionary& dictionary, const char* key, int fallback = 0);
void setText(__KcDictionary& dictionary, const char* key, const std::string& value);
void setNumber(__KcDictionary& dictionary, const char* key, int64_t value);

Ref<__KcDictionary> encodeProperties(const DeviceProperties& properties);
DeviceProperties decodeProperties(const __KcDictionary& encoded);
Ref<__KcDictionary> encodeCommand(const __KcDeviceCommand& command);
Ref<__KcDeviceCommand> decodeCommand(const __KcDictionary& encoded);
Ref<__KcDictionary> encodeResponse(const __KcDeviceCommandResponse& response);
KC_EXPORT Ref<__KcDeviceCommandResponse> decodeResponse(const __KcDictionary& encoded);

} // namespace channel

} // namespace corvane
