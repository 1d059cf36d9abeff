// The simulated USB bus that the plug-in host and the colorimeter library watch.
#include "CorvaneSim.h"

namespace CorvaneSim {

namespace {

// The mask keeps the low 16 bits, so a negative or larger number still gives four digits: 0x2a
// becomes 002a and 0x1002a does too.
QString hex4(int value)
{
    return QStringLiteral("%1").arg(value & 0xffff, 4, 16, QLatin1Char('0'));
}

} // namespace

// The world owns the device; the caller gets a borrowed pointer, or null when the path is already
// taken.
UsbDevice* World::plugUsb(int vendor, int product, const QString& deviceClass, const QString& serial)
{
    auto device = std::make_unique<UsbDevice>();
    device->vendor = vendor;
    device->product = product;
    device->deviceClass = deviceClass;
    device->serial = serial.isEmpty() ? QString::number(m_nextSerial++) : serial;
    device->path = QStringLiteral("sim:usb/%1:%2/%3").arg(hex4(vendor), hex4(product), device->serial);
    // The path is the key for lookup and unplugging, so it must stay unique. A duplicate is
    // dropped before any listener hears of it.
    if (usbDevice(device->path))
        return nullptr;
    UsbDevice* plugged = device.get();
    m_usbDevices.push_back(std::move(device));
    // Listeners may add or remove listeners while they are told.
    const auto listeners = m_usbListeners;
    // The device is already in the list, so a listener can find it by its path.
    for (auto& entry : listeners)
        entry.second(*plugged, true);
    return plugged;
}

// An unknown path changes nothing and tells no listener.
void World::unplugUsb(const QString& path)
{
    for (auto it = m_usbDevices.begin(); it != m_usbDevices.end(); ++it) {
        if ((*it)->path != path)
            continue;
        // Moving the device out keeps it alive until the listeners have been told, while a lookup
        // of its path already fails. The erase invalidates the iterator, so the loop must be left
        // by the return below.
        std::unique_ptr<UsbDevice> removed = std::move(*it);
        m_usbDevices.erase(it);
        const auto listeners = m_usbListeners;
        for (auto& entry : listeners)
            entry.second(*removed, false);
        return;
    }
}

std::vector<UsbDevice*> World::usbDevices() const
{
    std::vector<UsbDevice*> devices;
    for (auto& device : m_usbDevices)
        devices.push_back(device.get());
    return devices;
}

UsbDevice* World::usbDevice(const QString& path) const
{
    for (auto& device : m_usbDevices)
        if (device->path == path)
            return device.get();
    return nullptr;
}

int World::addUsbListener(UsbListener listener)
{
    // Ids only count up, so an old id cannot remove a listener added later.
    const int id = m_nextUsbListener++;
    m_usbListeners.emplace(id, std::move(listener));
    return id;
}

void World::removeUsbListener(int id)
{
    m_usbListeners.erase(id);
}

} // namespace CorvaneSim
