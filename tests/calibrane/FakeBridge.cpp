// A stand-in for the USB-to-I2C bridge's driver library: two bridge devices,
// each reaching the simulated monitor's control bus.
#include "vorq_ddcsim.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kDevices = 2;
// Handles point into this static array, so they stay valid for the whole run and closing one has
// nothing to free.
int handles[kDevices] = {1, 2};

} // namespace

extern "C" {

Q_DECL_EXPORT int AvailableDevices()
{
    return kDevices;
}

Q_DECL_EXPORT void* GetHIDDev(int)
{
    return nullptr;
}

Q_DECL_EXPORT void* OpenDevice(int index)
{
    // Indexes 0 and 1 give a handle; any other gives null.
    return index >= 0 && index < kDevices ? &handles[index] : nullptr;
}

Q_DECL_EXPORT int SetBusSpeed(void*, int)
{
    return 1;
}

Q_DECL_EXPORT int WriteI2C(unsigned char address, const unsigned char* data, unsigned short length)
{
    // The address goes in front because the simulated monitor receives the whole packet, and the
    // sender's checksum covers that byte too.
    std::vector<std::uint8_t> packet{address};
    packet.insert(packet.end(), data, data + length);
    return vorqsim::ddcMonitor().receive(packet.data(), packet.size()) ? 1 : 0;
}

Q_DECL_EXPORT int ReadI2C(unsigned char, unsigned char* buffer, unsigned char length)
{
    const std::vector<std::uint8_t> reply = vorqsim::ddcMonitor().reply();
    // An oversized reply is refused before the buffer is touched; a shorter one leaves the rest of
    // the buffer as it was.
    if (reply.size() > length) {
        return 0;
    }
    std::copy(reply.begin(), reply.end(), buffer);
    return 1;
}

Q_DECL_EXPORT int CloseDevice(void* handle)
{
    return handle ? 1 : 0;
}

} // extern "C"
