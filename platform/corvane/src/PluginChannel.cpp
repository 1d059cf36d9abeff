/*
 * Carries dictionaries over a socket as frames, each a four-byte little-endian length and an
 * encoded body, and translates commands, device properties and responses to and from such
 * dictionaries. Outgoing bytes queue in m_outgoing, where m_sent marks what has gone; incoming
 * ones gather in m_buffer, where m_consumed marks the frames already taken. Messages come out
 * either through the blocking receive() or through the handler given to startReading(), and both
 * rely on takeFrame(). An m_fd of -1 means closed, which is why loops test it again after calls
 * that may end the channel.
 */
#include "PluginChannel.h"

#include <QSocketNotifier>

#include <cerrno>
#include <climits>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace corvane {

// The channel owns the descriptor from here on, and close() closes it.
PluginChannel::PluginChannel(int fd) : m_fd(fd) {}

// Uses close() and not end(), so destruction does not announce ended().
PluginChannel::~PluginChannel()
{
    close();
}

// The notifiers may be the very ones whose signal is being handled, so they go once it has returned.
void PluginChannel::close()
{
    for (QSocketNotifier* notifier : {m_notifier, m_writeNotifier}) {
        if (notifier) {
            // Deletion is deferred to the event loop, so the notifier is disabled first; otherwise
            // it could still fire for a descriptor that is already closed.
            notifier->setEnabled(false);
            notifier->deleteLater();
        }
    }
    m_notifier = nullptr;
    m_writeNotifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd);
    // Makes a second close() harmless and stops the loops that test m_fd. A descriptor number can
    // be reused by the system, so closing it twice could hit something else.
    m_fd = -1;
    // Bytes not yet sent are dropped.
    m_outgoing.clear();
    m_sent = 0;
}

// The channel ends by itself. ended() is queued, so that a caller inside send() or a handler
// never sees its owner react (and perhaps delete the channel) under its feet.
void PluginChannel::end()
{
    // Keeps ended() to one announcement, however many callers notice the failure. A channel its
    // owner has closed stays silent too.
    if (m_fd < 0)
        return;
    close();
    QMetaObject::invokeMethod(this, &PluginChannel::ended, Qt::QueuedConnection);
}

// Queues the frame and writes what the socket takes now; the rest follows when the socket is
// writable again, so a peer that stops reading never holds up this thread. One whose backlog
// outgrows kMaxPendingBytes has stopped for good, and the channel ends.
bool PluginChannel::send(const __KcDictionary& message)
{
    if (m_fd < 0)
        return false;
    // A message that cannot be encoded or is too large is refused with false, but the channel
    // stays open, as nothing of it has been queued.
    Ref<__KcData> data(const_cast<__KcData*>(KcCoderCopyEncodedDataWithRootObject(&message)));
    if (!data || data->bytes.size() > kMaxFrameBytes)
        return false;
    // Counts only what is still unsent, plus the new frame with its 4 length bytes. The test comes
    // before anything is appended, so a frame is queued whole or not at all.
    if (m_outgoing.size() - m_sent + 4 + data->bytes.size() > kMaxPendingBytes) {
        KcLogWithLevel(kKcLogError, "the plug-in channel's peer stopped reading; the channel ends\n");
        end();
        return false;
    }
    // Lowest byte first, to match takeFrame(): a body of 300 bytes is announced as 2c 01 00 00,
    // that is 44 + 1 * 256.
    const uint32_t length = static_cast<uint32_t>(data->bytes.size());
    for (int i = 0; i < 4; ++i)
        m_outgoing += static_cast<char>((length >> (8 * i)) & 0xff);
    m_outgoing += data->bytes;
    flush();
    // flush() may have ended the channel. True means the frame was queued, not that the peer has
    // received it.
    return m_fd >= 0;
}

// Runs from send(), from the write notifier and from flushWaiting(). It sends from m_sent on: with
// 10 bytes queued and 6 accepted, m_sent becomes 6 and the next round offers the last 4.
void PluginChannel::flush()
{
    while (m_fd >= 0 && m_sent < m_outgoing.size()) {
        // MSG_DONTWAIT keeps this one call from blocking whatever mode the socket is in, and
        // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would kill
        // the process.
        const ssize_t n =
            ::send(m_fd, m_outgoing.data() + m_sent, m_outgoing.size() - m_sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        // The socket's buffer is full. This is no failure: the rest stays queued and the write
        // notifier below brings control back here.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0) {
            end();
            return;
        }
        m_sent += static_cast<size_t>(n);
    }
    if (m_fd < 0)
        return;
    // The queue is reset only once all of it has gone; until then the sent bytes stay at its
    // front.
    if (m_sent == m_outgoing.size()) {
        m_outgoing.clear();
        m_sent = 0;
    }
    const bool pending = !m_outgoing.empty();
    // Created at the first backlog and then kept until the channel closes.
    if (pending && !m_writeNotifier) {
        m_writeNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
        connect(m_writeNotifier, &QSocketNotifier::activated, this, &PluginChannel::flush);
    }
    // A socket is writable nearly all the time, so a notifier left enabled with nothing to send
    // would wake the event loop over and over.
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(pending);
}

// Waits until everything queued has gone, for the blocking receive.
void PluginChannel::flushWaiting()
{
    // Needed where no event loop runs to fire the write notifier. The poll has no timeout, so this
    // lasts until the peer reads or the connection fails; a hang-up wakes the poll and flush()
    // then meets the error.
    while (m_fd >= 0 && !m_outgoing.empty()) {
        pollfd ready{m_fd, POLLOUT, 0};
        if (::poll(&ready, 1, -1) < 0 && errno != EINTR) {
            end();
            return;
        }
        flush();
    }
}

// Appends what the socket holds, at most a few chunks, never waiting unless asked to; false when
// the peer ended or the socket broke. What arrived before that stays in the buffer.
bool PluginChannel::readAvailable(bool wait)
{
    // Bounds one call to 16 * 65536 bytes, 1 MiB, so a peer that keeps sending cannot hold the
    // event loop here. What remains in the socket makes the notifier fire again.
    constexpr int kChunksPerCall = 16;
    for (int i = 0; i < kChunksPerCall; ++i) {
        char chunk[65536];
        // Only the first read may block. Once something has arrived, waiting for more could hang
        // although a whole frame is already there.
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, wait && i == 0 ? 0 : MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) {
            // An interrupted read does not use up a round, and i returns to 0 if it was the first,
            // so a waiting call still waits.
            --i;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        // Zero bytes is the peer's orderly end; other errors are treated alike. The flag is only
        // noted here, and callers end the channel after the buffered frames have been handed out.
        if (n <= 0) {
            m_peerClosed = true;
            return false;
        }
        m_buffer.append(chunk, static_cast<size_t>(n));
    }
    return true;
}

// One whole frame out of the buffer when it holds one. A frame beyond the limit, or one whose root
// is no dictionary (told by its first byte, before anything is decoded), or that does not decode,
// breaks the protocol and closes the channel.
bool PluginChannel::takeFrame(Ref<__KcDictionary>* message)
{
    // False has two meanings: the frame is not complete yet, or the channel has just ended.
    // Callers tell them apart by m_fd.
    const size_t available = m_buffer.size() - m_consumed;
    if (available < 4)
        return false;
    const char* head = m_buffer.data() + m_consumed;
    uint32_t length = 0;
    // The cast to unsigned char matters where char is signed: the byte c8 would otherwise widen to
    // a negative number and set the upper bits, instead of adding 200.
    for (int i = 0; i < 4; ++i)
        length |= static_cast<uint32_t>(static_cast<unsigned char>(head[i])) << (8 * i);
    // Tested as soon as the length is known, so an oversized frame is refused without first
    // gathering its body.
    if (length > kMaxFrameBytes || (available > 4 && head[4] != 'm')) {
        end();
        return false;
    }
    if (available < 4 + size_t(length))
        return false;
    Ref<__KcData> data(new __KcData(std::string(head + 4, length)));
    // Only the mark moves; the bytes stay until compactBuffer(), so several frames can be taken
    // without shifting the buffer each time.
    m_consumed += 4 + size_t(length);
    Ref<Object> decoded(
        static_cast<Object*>(const_cast<void*>(KcCoderCopyDecodedObjectFromData(data.get()))));
    if (!decoded || decoded->kind != Kind::Dictionary) {
        end();
        return false;
    }
    *message = Ref<__KcDictionary>(static_cast<__KcDictionary*>(decoded.take()));
    return true;
}

// Drops the frames already handed out, so the buffer holds at most the frame still arriving.
void PluginChannel::compactBuffer()
{
    // With 120 bytes held and 100 consumed, the last 20 move to the front. Both steps belong
    // together, since m_consumed counts from the buffer's start.
    m_buffer.erase(0, m_consumed);
    m_consumed = 0;
}

// Frames already in the buffer come first: the peer may have sent several, and closed, in one go.
Ref<__KcDictionary> PluginChannel::receive()
{
    // The awaited message may be the answer to one still queued here; waiting to read before that
    // has gone could block both sides for good.
    flushWaiting();
    Ref<__KcDictionary> message;
    while (m_fd >= 0) {
        if (takeFrame(&message)) {
            compactBuffer();
            return message;
        }
        // takeFrame() ended the channel over a broken frame, so there is nothing left to read
        // from.
        if (m_fd < 0)
            break;
        compactBuffer();
        // No whole frame is left and no more bytes will come, so a partial one can never be
        // completed.
        if (m_peerClosed)
            end();
        else
            readAvailable(true);
    }
    // An empty Ref tells the caller that the channel has closed.
    return {};
}

// A second call replaces the handler but keeps the notifier, so frames are not announced twice. On
// a closed channel the handler is stored and nothing else happens.
void PluginChannel::startReading(std::function<void(Ref<__KcDictionary>)> handler)
{
    m_handler = std::move(handler);
    if (m_fd < 0 || m_notifier)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PluginChannel::onReadable);
}

// Takes what has arrived without waiting: a partial frame stays in the buffer until the rest comes,
// so one slow or stalled plug-in holds up nothing else of the event loop.
void PluginChannel::onReadable()
{
    if (!m_peerClosed)
        readAvailable(false);
    Ref<__KcDictionary> message;
    // The handler may close the channel, hence the test of m_fd before each further frame.
    while (m_fd >= 0 && takeFrame(&message)) {
        m_handler(message);
    }
    if (m_fd >= 0) {
        compactBuffer();
        // The end comes after the loop, so frames sent just before the peer closed still reach the
        // handler.
        if (m_peerClosed)
            end();
    }
}

namespace channel {

Ref<__KcDictionary> message(const char* type)
{
    Ref<__KcDictionary> result(new __KcDictionary);
    setText(*result.get(), "type", type);
    return result;
}

// A missing key, a value of another kind and an empty string all give the empty string. Callers
// that must know whether a key is there use find().
std::string textOf(const __KcDictionary& dictionary, const char* key)
{
    Object* value = dictionary.find(key);
    return value && value->kind == Kind::String ? static_cast<__KcString*>(value)->view() : std::string();
}

std::string type(const __KcDictionary& message)
{
    return textOf(message, "type");
}

// Gives the fallback for whatever does not fit an int exactly: a missing key, text, 2.5, or
// 3000000000, which exceeds INT_MAX. Nothing is rounded or cut down.
int intOf(const __KcDictionary& dictionary, const char* key, int fallback)
{
    Object* value = dictionary.find(key);
    if (!value || value->kind != Kind::Number)
        return fallback;
    auto* number = static_cast<__KcNumber*>(value);
    if (number->type == __KcNumber::Type::Double && !isWholeInt64(number->doubleValue))
        return fallback;
    if (number->intValue < INT_MIN || number->intValue > INT_MAX)
        return fallback;
    return static_cast<int>(number->intValue);
}

// The temporary string reference ends with the statement, so this relies on set() keeping its own.
void setText(__KcDictionary& dictionary, const char* key, const std::string& value)
{
    dictionary.set(key, makeString(value).get());
}

void setNumber(__KcDictionary& dictionary, const char* key, int64_t value)
{
    Ref<__KcNumber> number(const_cast<__KcNumber*>(KcNumberCreateWithInt(value)));
    dictionary.set(key, number.get());
}

// The keys are a contract with decodeProperties(): a key renamed on one side only is read as
// missing, without an error. Flags travel as the numbers 0 and 1.
Ref<__KcDictionary> encodeProperties(const DeviceProperties& properties)
{
    Ref<__KcDictionary> encoded(new __KcDictionary);
    __KcDictionary& d = *encoded.get();
    setText(d, "name", properties.name);
    setText(d, "serial", properties.serialNumber);
    setText(d, "mode", properties.mode);
    Ref<__KcArray> modes(new __KcArray);
    for (const std::string& mode : properties.modes)
        modes->values.push_back(ObjectRef(makeString(mode).take()));
    d.set("modes", modes.get());
    setNumber(d, "available", properties.available);
    setNumber(d, "connected", properties.connected);
    setNumber(d, "enabled", properties.enabled);
    setNumber(d, "software", properties.softwareMeasureAvailable);
    setNumber(d, "calibration", properties.calibrationStatus);
    Ref<__KcDictionary> attributes = copyDictionary(properties.attributes.get());
    d.set("attributes", attributes.get());
    return encoded;
}

// Tolerates what does not fit: missing text becomes empty, modes that are no strings are skipped,
// and any flag number other than 0 counts as true.
DeviceProperties decodeProperties(const __KcDictionary& d)
{
    DeviceProperties properties;
    properties.name = textOf(d, "name");
    properties.serialNumber = textOf(d, "serial");
    properties.mode = textOf(d, "mode");
    Object* modes = d.find("modes");
    if (modes && modes->kind == Kind::Array)
        for (auto& mode : static_cast<__KcArray*>(modes)->values)
            if (mode && mode->kind == Kind::String)
                properties.modes.push_back(static_cast<__KcString*>(mode.get())->view());
    properties.available = intOf(d, "available") != 0;
    properties.connected = intOf(d, "connected") != 0;
    properties.enabled = intOf(d, "enabled") != 0;
    properties.softwareMeasureAvailable = intOf(d, "software") != 0;
    properties.calibrationStatus = intOf(d, "calibration");
    Object* attributes = d.find("attributes");
    properties.attributes = copyDictionary(attributes && attributes->kind == Kind::Dictionary
                                               ? static_cast<__KcDictionary*>(attributes)
                                               : nullptr);
    return properties;
}

Ref<__KcDictionary> encodeCommand(const __KcDeviceCommand& command)
{
    Ref<__KcDictionary> encoded(new __KcDictionary);
    __KcDictionary& d = *encoded.get();
    setText(d, "name", command.name ? command.name->view() : std::string());
    Ref<__KcDictionary> arguments = copyDictionary(command.arguments.get());
    d.set("arguments", arguments.get());
    setText(d, "path", command.devicePath ? command.devicePath->view() : std::string());
    setText(d, "device", command.deviceName ? command.deviceName->view() : std::string());
    // Written only when there is one, because decodeCommand() goes by the key's presence.
    if (command.receipt)
        setText(d, "receipt", command.receipt->text);
    return encoded;
}

// The counterpart of encodeCommand(). Only string arguments are taken over; entries of another
// kind are dropped without failing the command.
Ref<__KcDeviceCommand> decodeCommand(const __KcDictionary& d)
{
    Ref<__KcDeviceCommand> command(new __KcDeviceCommand);
    command->name = makeString(textOf(d, "name"));
    Object* arguments = d.find("arguments");
    if (arguments && arguments->kind == Kind::Dictionary)
        for (auto& entry : static_cast<__KcDictionary*>(arguments)->entries)
            if (entry.second && entry.second->kind == Kind::String)
                command->arguments->set(entry.first->view(), entry.second.get());
    command->devicePath = makeString(textOf(d, "path"));
    command->deviceName = makeString(textOf(d, "device"));
    // Asks for the key and not for its text, so a receipt with empty text still arrives as a
    // receipt.
    if (d.find("receipt"))
        command->receipt = Ref<__KcReceipt>(new __KcReceipt(textOf(d, "receipt")));
    return command;
}

namespace {

// Nests three levels: measurements, their colours, and the values of a colour. take() moves each
// finished dictionary into its array without an extra reference.
Ref<__KcArray> encodeMeasurements(const __KcMeasurementSet& set)
{
    Ref<__KcArray> measurements(new __KcArray);
    for (auto& measurement : set.measurements) {
        Ref<__KcDictionary> m(new __KcDictionary);
        setText(*m.get(), "mode", measurement->mode ? measurement->mode->view() : std::string());
        Ref<__KcArray> colours(new __KcArray);
        for (auto& colour : measurement->colors) {
            Ref<__KcDictionary> c(new __KcDictionary);
            setText(*c.get(), "space", colour->colorSpace ? colour->colorSpace->view() : std::string());
            Ref<__KcArray> values(new __KcArray);
            for (auto& value : colour->values)
                values->values.push_back(ObjectRef::retain(value.get()));
            c->set("values", values.get());
            Ref<__KcDictionary> attributes = copyDictionary(colour->attributes.get());
            c->set("attributes", attributes.get());
            setText(*c.get(), "first", colour->rangeFirst ? colour->rangeFirst->view() : std::string());
            setText(*c.get(), "last", colour->rangeLast ? colour->rangeLast->view() : std::string());
            colours->values.push_back(ObjectRef(c.take()));
        }
        m->set("colours", colours.get());
        measurements->values.push_back(ObjectRef(m.take()));
    }
    return measurements;
}

// Looks up a value and checks its kind before the cast; null covers both a missing key and a wrong
// kind. The pointer is borrowed from the dictionary.
template <typename T> T* member(const __KcDictionary& d, const char* key, Kind kind)
{
    Object* value = d.find(key);
    return value && value->kind == kind ? static_cast<T*>(value) : nullptr;
}

// Entries of the wrong kind are skipped one by one, so the rest of the set survives. A measurement
// without a colour list is kept, with no colours.
Ref<__KcMeasurementSet> decodeMeasurements(const __KcArray& encoded)
{
    Ref<__KcMeasurementSet> set(new __KcMeasurementSet);
    for (auto& entry : encoded.values) {
        if (!entry || entry->kind != Kind::Dictionary)
            continue;
        auto& m = *static_cast<__KcDictionary*>(entry.get());
        Ref<__KcMeasurement> measurement(new __KcMeasurement);
        measurement->mode = makeString(textOf(m, "mode"));
        if (auto* colours = member<__KcArray>(m, "colours", Kind::Array)) {
            for (auto& colourEntry : colours->values) {
                if (!colourEntry || colourEntry->kind != Kind::Dictionary)
                    continue;
                auto& c = *static_cast<__KcDictionary*>(colourEntry.get());
                Ref<__KcMeasurementColor> colour(new __KcMeasurementColor);
                const std::string space = textOf(c, "space");
                // A colour without a space was encoded as empty text; leaving the field null here
                // restores that state.
                if (!space.empty())
                    colour->colorSpace = makeString(space);
                if (auto* values = member<__KcArray>(c, "values", Kind::Array))
                    for (auto& value : values->values)
                        if (value && value->kind == Kind::String)
                            colour->values.push_back(
                                StringRef::retain(static_cast<__KcString*>(value.get())));
                colour->attributes =
                    copyDictionary(member<__KcDictionary>(c, "attributes", Kind::Dictionary));
                const std::string first = textOf(c, "first");
                // The first name decides whether there is a range. If it is empty, both ends stay
                // null, even when "last" holds text.
                if (!first.empty()) {
                    colour->rangeFirst = makeString(first);
                    colour->rangeLast = makeString(textOf(c, "last"));
                }
                measurement->colors.push_back(colour);
            }
        }
        set->measurements.push_back(measurement);
    }
    return set;
}

} // namespace

// Data and measurements are left out when absent, so decodeResponse() leaves those fields null
// rather than empty.
Ref<__KcDictionary> encodeResponse(const __KcDeviceCommandResponse& response)
{
    Ref<__KcDictionary> encoded(new __KcDictionary);
    __KcDictionary& d = *encoded.get();
    if (response.command) {
        Ref<__KcDictionary> command = encodeCommand(*response.command.get());
        d.set("command", command.get());
    }
    setNumber(d, "code", response.code);
    setText(d, "message", response.message ? response.message->view() : std::string());
    if (response.data)
        d.set("data", response.data.get());
    if (response.measurements) {
        Ref<__KcArray> measurements = encodeMeasurements(*response.measurements.get());
        d.set("measurements", measurements.get());
    }
    setText(d, "source", response.sourceDeviceName ? response.sourceDeviceName->view() : std::string());
    return encoded;
}

// The command is optional as well: a response whose "command" is missing or no dictionary has a
// null command, which users of the result must expect.
Ref<__KcDeviceCommandResponse> decodeResponse(const __KcDictionary& d)
{
    Ref<__KcDeviceCommandResponse> response(new __KcDeviceCommandResponse);
    if (auto* command = member<__KcDictionary>(d, "command", Kind::Dictionary))
        response->command = decodeCommand(*command);
    // A code that is no whole number of the range is no answer the plug-in meant: never success.
    response->code = intOf(d, "code", kKcDeviceErrorInternal);
    response->message = makeString(textOf(d, "message"));
    if (auto* data = member<__KcData>(d, "data", Kind::Data))
        response->data = Ref<__KcData>::retain(data);
    if (auto* measurements = member<__KcArray>(d, "measurements", Kind::Array))
        response->measurements = decodeMeasurements(*measurements);
    response->sourceDeviceName = makeString(textOf(d, "source"));
    return response;
}

} // namespace channel

} // namespace corvane
