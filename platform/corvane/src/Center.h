// The distributed device centre: the client side of every unit in this process, and the dispatcher
// that delivers device notices and command responses on the centre's thread, one at a time, in
// posting order.
#pragma once

#include "Records.h"

#include <QEvent>
#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

struct __KcDeviceCenter : corvane::Object
{
    constexpr __KcDeviceCenter() : Object(corvane::Kind::Center, true) {}
};

namespace corvane {

// The simulated hardware behind a device record.
class Unit
{
public:
    virtual ~Unit() = default;
    // Takes a command a client sent; runs on the centre's thread, never inside the send.
    virtual void receive(Ref<__KcDeviceCommand> command) = 0;
};

class Center : public QObject
{
    Q_OBJECT

public:
    // Null until the application object exists.
    static Center* instance();
    static __KcDeviceCenter* handle();
    static void autorelease(KcTypeRef object);

    void postNotice(__KcDevice* device, int changeType, unsigned flags, const DeviceProperties& properties);
    // A response that reports property changes of its own (a mode set by SetMode) carries them, and
    // they are applied to the device just before the response is delivered.
    void postResponse(Ref<__KcDeviceCommandResponse> response, __KcDevice* device = nullptr,
                      const DeviceProperties* properties = nullptr);
    // Hands a stamped command to the device's unit on the next event-loop turn.
    void dispatchCommand(Ref<__KcDevice> device, Ref<__KcDeviceCommand> command);

    bool hasPendingEvents() const;
    // Forgets every device and pending event without telling anyone; only the world's reset uses it.
    void discardEverything();

    __KcDevice* deviceByPath(const std::string& path) const;
    std::vector<__KcDevice*> devicesWithName(const std::string& name) const;
    unsigned changesFor(const __KcDevice* device) const;

    void registerDeviceObserver(void* context, const __KcString* model, KcDeviceObserverCallback callback);
    void unregisterDeviceObserver(void* context, const __KcString* model);
    void registerResponseObserver(void* context, const __KcString* model,
                                  KcCommandResponseObserverCallback callback, bool allResponses);
    void unregisterResponseObserver(void* context, const __KcString* model);
    void setSourceName(const std::string& name);
    std::string nextReceiptText(bool fromHardware);

protected:
    bool event(QEvent* event) override;

private:
    struct Pending
    {
        Ref<__KcDevice> device;
        int changeType = 0;
        unsigned flags = 0;
        DeviceProperties properties;
        Ref<__KcDeviceCommandResponse> response;
        bool hasProperties = false;
    };
    struct Registration
    {
        void* context;
        std::string model;
        bool anyModel;
        KcDeviceObserverCallback deviceCallback;
        KcCommandResponseObserverCallback responseCallback;
        bool allResponses;
        bool alive = true;
    };
    using RegistrationList = std::vector<std::shared_ptr<Registration>>;

    Center();
    void enqueue(Pending pending);
    void deliver(Pending& pending);
    void deliverNotice(Pending& pending);
    void deliverResponse(Pending& pending);
    static bool matches(const Registration& registration, const __KcString* name);
    static void unregister(RegistrationList& list, void* context, const __KcString* model);

    mutable std::mutex m_mutex;
    std::deque<Pending> m_queue;
    std::vector<Ref<__KcDevice>> m_devices;
    RegistrationList m_deviceObservers;
    RegistrationList m_responseObservers;
    // The notices being delivered, innermost last: a modal box inside a callback delivers the next
    // notice while the outer one is still on the stack.
    std::vector<std::pair<const __KcDevice*, unsigned>> m_noticeStack;
    std::string m_sourceName;
    unsigned long m_receiptSequence = 0;
};

} // namespace corvane
