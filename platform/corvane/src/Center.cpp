#include "Center.h"

#include "world/WorldHooks.h"

#include <QCoreApplication>
#include <QThread>

#include <unistd.h>

namespace corvane {

namespace {

const QEvent::Type deliverEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

// Autoreleased objects, drained when the delivery that was running when they were handed over ends.
thread_local std::vector<KcTypeRef> autoreleasePool;

class AutoreleaseScope
{
public:
    AutoreleaseScope() : m_mark(autoreleasePool.size()) {}
    ~AutoreleaseScope()
    {
        while (autoreleasePool.size() > m_mark) {
            KcTypeRef object = autoreleasePool.back();
            autoreleasePool.pop_back();
            KcRelease(object);
        }
    }

private:
    size_t m_mark;
};

std::atomic<Center*> createdCenter{nullptr};

} // namespace

Center::Center() = default;

Center* Center::instance()
{
    if (Center* center = createdCenter.load())
        return center;
    if (!QCoreApplication::instance())
        return nullptr;
    static std::mutex mutex;
    bool created = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!createdCenter.load()) {
            auto* center = new Center;
            center->moveToThread(QCoreApplication::instance()->thread());
            createdCenter = center;
            created = true;
        }
    }
    // Outside the lock: the world plugs its start-up units through this very centre.
    if (created)
        world::centerCreated();
    return createdCenter.load();
}

__KcDeviceCenter* Center::handle()
{
    static __KcDeviceCenter center;
    return &center;
}

void Center::autorelease(KcTypeRef object)
{
    autoreleasePool.push_back(object);
}

void Center::enqueue(Pending pending)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(pending));
    }
    QCoreApplication::postEvent(this, new QEvent(deliverEventType));
}

void Center::postNotice(__KcDevice* device, int changeType, unsigned flags,
                        const DeviceProperties& properties)
{
    Pending pending;
    pending.device = Ref<__KcDevice>::retain(device);
    pending.changeType = changeType;
    pending.flags = flags;
    pending.properties = properties;
    pending.properties.attributes = copyDictionary(properties.attributes.get());
    enqueue(std::move(pending));
}

void Center::postResponse(Ref<__KcDeviceCommandResponse> response, __KcDevice* device,
                          const DeviceProperties* properties)
{
    Pending pending;
    pending.response = std::move(response);
    if (device && properties) {
        pending.device = Ref<__KcDevice>::retain(device);
        pending.properties = *properties;
        pending.properties.attributes = copyDictionary(properties->attributes.get());
        pending.hasProperties = true;
    }
    enqueue(std::move(pending));
}

void Center::dispatchCommand(Ref<__KcDevice> device, Ref<__KcDeviceCommand> command)
{
    // On the centre's thread the unit queues the command at once (it starts it on a later turn), so
    // a removal right after the send still answers it before the removal notice.
    if (QThread::currentThread() == thread()) {
        if (device->unit)
            device->unit->receive(command);
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [device, command] {
            if (device->unit)
                device->unit->receive(command);
        },
        Qt::QueuedConnection);
}

bool Center::hasPendingEvents() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_queue.empty();
}

void Center::discardEverything()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.clear();
    for (auto& device : m_devices)
        device->unit = nullptr;
    m_devices.clear();
}

bool Center::event(QEvent* event)
{
    if (event->type() != deliverEventType)
        return QObject::event(event);
    Pending pending;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A discarded queue leaves delivery events without work behind it.
        if (m_queue.empty())
            return true;
        pending = std::move(m_queue.front());
        m_queue.pop_front();
    }
    AutoreleaseScope scope;
    deliver(pending);
    return true;
}

void Center::deliver(Pending& pending)
{
    if (pending.response)
        deliverResponse(pending);
    else
        deliverNotice(pending);
}

void Center::deliverNotice(Pending& pending)
{
    __KcDevice* device = pending.device.get();
    device->apply(pending.properties);
    if (pending.changeType == kKcDeviceAdded) {
        m_devices.push_back(pending.device);
    } else if (pending.changeType == kKcDeviceRemoved) {
        device->unit = nullptr;
        for (auto it = m_devices.begin(); it != m_devices.end(); ++it) {
            if (it->get() == device) {
                m_devices.erase(it);
                break;
            }
        }
    }
    RegistrationList observers = m_deviceObservers;
    m_noticeStack.emplace_back(device, pending.flags);
    for (auto& registration : observers) {
        if (!registration->alive || !matches(*registration, device->name.get()))
            continue;
        try {
            registration->deviceCallback(registration->context, device, pending.changeType);
        } catch (...) {
            KcLogWithLevel(kKcLogError, "device observer threw an exception; it was dropped\n");
        }
    }
    m_noticeStack.pop_back();
}

void Center::deliverResponse(Pending& pending)
{
    __KcDeviceCommandResponse* response = pending.response.get();
    if (pending.hasProperties)
        pending.device->apply(pending.properties);
    RegistrationList observers = m_responseObservers;
    for (auto& registration : observers) {
        if (!registration->alive || !matches(*registration, response->sourceDeviceName.get()))
            continue;
        if (!registration->allResponses && !response->fromThisProcess)
            continue;
        try {
            registration->responseCallback(registration->context, response);
        } catch (...) {
            KcLogWithLevel(kKcLogError, "response observer threw an exception; it was dropped\n");
        }
    }
}

bool Center::matches(const Registration& registration, const __KcString* name)
{
    return registration.anyModel || (name && registration.model == name->view());
}

__KcDevice* Center::deviceByPath(const std::string& path) const
{
    for (auto& device : m_devices)
        if (device->path->view() == path)
            return device.get();
    return nullptr;
}

std::vector<__KcDevice*> Center::devicesWithName(const std::string& name) const
{
    std::vector<__KcDevice*> found;
    for (auto& device : m_devices)
        if (device->name && device->name->view() == name && device->connected)
            found.push_back(device.get());
    return found;
}

unsigned Center::changesFor(const __KcDevice* device) const
{
    for (auto it = m_noticeStack.rbegin(); it != m_noticeStack.rend(); ++it)
        if (it->first == device)
            return it->second;
    return 0;
}

void Center::registerDeviceObserver(void* context, const __KcString* model, KcDeviceObserverCallback callback)
{
    auto registration = std::make_shared<Registration>(
        Registration{context, model ? model->view() : std::string(), model == nullptr || model->length == 0,
                     callback, nullptr, false});
    m_deviceObservers.push_back(registration);
}

void Center::unregisterDeviceObserver(void* context, const __KcString* model)
{
    unregister(m_deviceObservers, context, model);
}

void Center::registerResponseObserver(void* context, const __KcString* model,
                                      KcCommandResponseObserverCallback callback, bool allResponses)
{
    auto registration = std::make_shared<Registration>(
        Registration{context, model ? model->view() : std::string(), model == nullptr || model->length == 0,
                     nullptr, callback, allResponses});
    m_responseObservers.push_back(registration);
}

void Center::unregisterResponseObserver(void* context, const __KcString* model)
{
    unregister(m_responseObservers, context, model);
}

void Center::unregister(RegistrationList& list, void* context, const __KcString* model)
{
    bool anyModel = model == nullptr || model->length == 0;
    for (auto it = list.begin(); it != list.end();) {
        auto& registration = **it;
        if (registration.context == context && registration.anyModel == anyModel &&
            (anyModel || registration.model == model->view())) {
            registration.alive = false;
            it = list.erase(it);
        } else {
            ++it;
        }
    }
}

void Center::setSourceName(const std::string& name)
{
    m_sourceName = name;
    KcLogWithLevel(kKcLogInfo, "client registered as '%s'\n", name.c_str());
}

std::string Center::nextReceiptText(bool fromHardware)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_receiptSequence;
    return std::to_string(fromHardware ? 0 : static_cast<long>(getpid())) + ":" +
           std::to_string(m_receiptSequence);
}

} // namespace corvane
