// The controller registry: one controller per supported instrument model, made on first request.
#include "devices/DeviceController.h"
#include "devices/DeviceNames.h"
#include "devices/LumettoDeviceController.h"
#include "devices/OculanGen2DeviceController.h"
#include "devices/ScandorDeviceController.h"
#include "devices/TablixDeviceController.h"
#include "devices/TintorraDeviceController.h"

#include "logging/LogLocation.h"
#include "logging/Logger.h"
#include "services/Customization.h"

#include <mutex>

namespace CorvaneDevice {

namespace {

// A function-local static is built on first use, so the lock also works when a controller is
// requested during another file's static initialisation.
std::mutex& registryLock()
{
    static std::mutex lock;
    return lock;
}

// The table is allocated once and never deleted, so the controllers stay reachable while other
// statics are destroyed at exit. Use it only with registryLock() held.
std::map<std::string, DeviceController*>& controllerTable()
{
    static auto* table = new std::map<std::string, DeviceController*>;
    return *table;
}

} // namespace

DeviceController* DeviceController::controllerForName(const std::string& identifier)
{
    // Asked on every request and before the lock, so an unsupported model gets null without
    // touching the table.
    if (!isSupported(identifier))
        return nullptr;
    // Held until return, so two threads making the first request share one controller. The mutex
    // is not recursive: nothing called below may call controllerForName on this thread.
    std::lock_guard<std::mutex> lock(registryLock());
    auto& table = controllerTable();
    auto found = table.find(identifier);
    if (found != table.end())
        return found->second;
    DeviceController* controller = createForName(identifier);
    if (controller) {
        table[identifier] = controller;
        // Observing starts before adoption, so a unit plugged in between the two calls is not
        // missed.
        controller->registerObservers();
        controller->adoptAttachedUnit();
    }
    return controller;
}

bool DeviceController::isSupported(const std::string& identifier)
{
    const Customization* product = Customization::instance();
    if (identifier == names::kKcDeviceIdentifierTintorra)
        return product->supportsTintorraInstrument();
    if (identifier == names::kKcDeviceIdentifierColorTavik)
        return product->supportsColorTavik();
    if (identifier == names::kKcDeviceIdentifierVistrel3)
        return product->supportsVistrel3();
    if (identifier == names::kKcDeviceIdentifierOculan)
        return product->supportsOculan();
    if (identifier == names::kKcDeviceIdentifierTablix)
        return product->supportsTablix();
    if (identifier == names::kKcDeviceIdentifierNqScandor)
        return product->supportsNqScandor();
    // Only an identifier that matches no model gets here; a known model the product lacks returns
    // false above without a log entry.
    loggerForFile(Customization::mainLogFileName())
        ->error(TINTORRA_LOG_LOCATION,
                QStringLiteral("Unhandled device: %1").arg(QString::fromStdString(identifier)));
    return false;
}

// Each call makes a new controller, neither tabled nor observing yet. Keep these identifiers in
// step with isSupported: a model added only there makes controllerForName return null, and one
// added only here is refused before this is reached.
DeviceController* DeviceController::createForName(const std::string& identifier)
{
    if (identifier == names::kKcDeviceIdentifierTintorra)
        return new TintorraDeviceController;
    if (identifier == names::kKcDeviceIdentifierColorTavik)
        return new TavikDeviceController;
    if (identifier == names::kKcDeviceIdentifierVistrel3)
        return new MultiLumettoDeviceController;
    if (identifier == names::kKcDeviceIdentifierOculan)
        return new OculanGen2DeviceController;
    if (identifier == names::kKcDeviceIdentifierTablix)
        return new TablixDeviceController;
    if (identifier == names::kKcDeviceIdentifierNqScandor)
        return new ScandorDeviceController;
    return nullptr;
}

} // namespace CorvaneDevice
