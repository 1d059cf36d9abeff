// A plug-in that runs inside the process of its clients: its device meets this process's centre
// and its colorimeter reads this process's world, with no channel in between.
#include "CorvaneSim.h"
#include "src/PluginProcess.h"
#include "src/PluginPublications.h"
#include "world/WorldReading.h"

#include <dlfcn.h>

using namespace corvane;

namespace CorvaneSim {

namespace {

// The path copied here is the key for everything that follows: readings, commands and the later
// removal all find the device by it. Texts become std::string, so the plug-in side needs no Qt
// types.
HardwareInfo infoOf(const UsbDevice& device)
{
    HardwareInfo info;
    info.path = device.path.toStdString();
    info.vendor = device.vendor;
    info.product = device.product;
    info.deviceClass = device.deviceClass.toStdString();
    info.serialNumber = device.serial.toStdString();
    return info;
}

// The const_cast is needed because the create function hands out a pointer to const while Ref
// holds a plain one.
void setNumber(__KcDictionary& dictionary, const char* key, double value)
{
    Ref<__KcNumber> number(const_cast<__KcNumber*>(KcNumberCreateWithDouble(value)));
    dictionary.set(key, number.get());
}

class InProcessTransport : public PluginTransport
{
public:
    // The lambda is the way back: a command for this path goes by direct call to deliverCommand,
    // which takes over the reference. Nothing is encoded on the way, unlike the commands
    // PluginHost forwards to a child process.
    void publish(const std::string& path, const DeviceProperties& properties) override
    {
        PluginPublications::instance().publish(path, properties, [](Ref<__KcDeviceCommand> command) {
            PluginProcess::instance().deliverCommand(std::move(command));
        });
    }
    void respond(Ref<__KcDeviceCommandResponse> response) override
    {
        PluginPublications::instance().respond(std::move(response));
    }
    Ref<__KcDictionary> reading(const std::string& path, const std::string& kind) override
    {
        return WorldReading::make(path, kind);
    }
    void serviceEnded(const std::string& path) override { PluginPublications::instance().remove(path); }
    // Devices that are in the world already are announced by the loop, later plugging and
    // unplugging by the listener. The listener captures nothing and reaches the plug-in process
    // through its singleton, so it does not depend on this transport staying alive.
    void startWatchingHardware() override
    {
        World& world = World::instance();
        for (UsbDevice* device : world.usbDevices())
            PluginProcess::instance().hardwareArrived(infoOf(*device));
        world.addUsbListener([](const UsbDevice& device, bool plugged) {
            if (plugged)
                PluginProcess::instance().hardwareArrived(infoOf(device));
            else
                PluginProcess::instance().hardwareRemoved(device.path.toStdString());
        });
    }
};

} // namespace

// An empty result stands for two cases, a path without a device and an unknown kind. PluginHost
// then sends its answer without a "reading" entry, so a caller has to test the Ref before using
// it.
Ref<__KcDictionary> WorldReading::make(const std::string& path, const std::string& kind)
{
    World& world = World::instance();
    UsbDevice* device = world.usbDevice(QString::fromStdString(path));
    if (!device)
        return {};
    Ref<__KcDictionary> result(new __KcDictionary);
    if (kind == "Capabilities") {
        Ref<__KcNumber> ambient(const_cast<__KcNumber*>(KcNumberCreateWithBool(device->ambientDiffuser)));
        result->set("Ambient", ambient.get());
    } else if (kind == "Ambient") {
        // Room light is given as illuminance under "LUX", whereas a screen reading has its
        // luminance under "Y"; both carry the chromaticity as "x" and "y".
        const QPointF xy = world.room().chromaticity();
        setNumber(*result.get(), "LUX", world.room().illuminance());
        setNumber(*result.get(), "x", xy.x());
        setNumber(*result.get(), "y", xy.y());
    } else if (kind == "Screen") {
        // The display, the point and whether the device lies on the screen are taken from the
        // device at each call, so moving it between two queries changes the next reading.
        const Light light =
            world.measureScreenAt(device->display, device->screenPoint, device->placedOnScreen);
        const QPointF xy = light.xyz.chromaticity();
        setNumber(*result.get(), "Y", light.xyz.y);
        setNumber(*result.get(), "x", xy.x());
        setNumber(*result.get(), "y", xy.y());
    } else {
        return {};
    }
    return result;
}

// Failure shows in the result's error text; startCode is set only once the entry point has run and
// returned.
InProcessPlugin World::runPluginInProcess(const QString& pluginPath, const QString& hardwarePath)
{
    InProcessPlugin result;
    // RTLD_NOW resolves every symbol at load, so a missing one fails here with a message instead
    // of in the middle of a later call. RTLD_LOCAL keeps the plug-in's symbols from serving
    // libraries loaded afterwards.
    void* library = dlopen(pluginPath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        // dlerror describes the latest failure and clears it, so it is read before any other call
        // of the dl family.
        result.error = QString::fromLocal8Bit(dlerror());
        return result;
    }
    using Entry = int (*)(int, const wchar_t**);
    // The lookup is by plain name, so the plug-in must export the function with C linkage, and its
    // signature must match Entry because the cast checks nothing.
    auto entry = reinterpret_cast<Entry>(dlsym(library, "DevicePluginEntry"));
    if (!entry) {
        result.error = QStringLiteral("the plug-in has no entry point");
        return result;
    }
    // The plug-in keeps its code loaded for the life of the process, as in its own process.
    const std::wstring hardware = hardwarePath.toStdWString();
    // Both wide strings are named variables because the argument array only points into them;
    // temporaries would be gone before the entry point runs.
    const std::wstring plugin = pluginPath.toStdWString();
    const wchar_t* arguments[] = {hardware.c_str(), plugin.c_str(), L"-norunloop"};
    result.startCode = entry(3, arguments);
    return result;
}

// Posts a command as if another process had sent it. The return is null when a reference has the
// wrong kind, when there is no centre, or when the device has no unit behind it.
KcReceiptRef World::sendCommandAsProcess(KcDeviceRef device, KcDeviceCommandRef command, int processId)
{
    auto* target = as<__KcDevice>(device, Kind::Device);
    auto* source = as<__KcDeviceCommand>(command, Kind::Command);
    Center* center = Center::instance();
    if (!target || !source || !center || !target->unit)
        return nullptr;
    // The caller's command stays untouched, so it can be sent again; the target and the receipt
    // are written to the copy alone.
    Ref<__KcDeviceCommand> copy = source->copy();
    copy->devicePath = target->path;
    copy->deviceName = target->name;
    // The part of the receipt text before the colon is replaced by the given process id. With a
    // text of "17:5" and process 4242, substr keeps ":5" and the receipt reads "4242:5". The text
    // must contain a colon, since substr throws when find returns npos.
    const std::string sequence = center->nextReceiptText(false);
    copy->receipt =
        Ref<__KcReceipt>(new __KcReceipt(std::to_string(processId) + sequence.substr(sequence.find(':'))));
    // A second reference is held across the dispatch, and take hands it to the caller, who has to
    // release it.
    Ref<__KcReceipt> receipt = copy->receipt;
    center->dispatchCommand(Ref<__KcDevice>::retain(target), copy);
    return receipt.take();
}

} // namespace CorvaneSim

namespace corvane {

std::unique_ptr<PluginTransport> makeInProcessTransport()
{
    return std::make_unique<CorvaneSim::InProcessTransport>();
}

} // namespace corvane
