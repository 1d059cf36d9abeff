/*
 * Frames VCP requests as bus packets for DdcMonitor::receive() and unpacks its replies; get()
 * sends the request first and then fetches the reply in a separate call.
 */
#include "DdcChannel.h"

#include "vorq_ddcsim.h"

#include <vector>

namespace vorqsim {

namespace {

bool send(DdcMonitor& monitor, std::vector<std::uint8_t> payload)
{
    std::vector<std::uint8_t> packet{DdcMonitor::kAddress, DdcMonitor::kHost,
                                     std::uint8_t(0x80 | payload.size())};
    packet.insert(packet.end(), payload.begin(), payload.end());
    // The checksum covers the address byte too: brightness 50 goes out as 6E 51 84 03 10 00 32
    // with 9A at the end.
    packet.push_back(DdcMonitor::checksum(packet.data(), packet.size()));
    return monitor.receive(packet.data(), packet.size());
}

} // namespace

bool DdcChannel::set(std::uint8_t code, int value)
{
    if (value < 0 || value > 0xFFFF) {
        return false;
    }
    return send(m_monitor, {DdcMonitor::kVcpSet, code, std::uint8_t(value >> 8), std::uint8_t(value & 0xFF)});
}

bool DdcChannel::get(std::uint8_t code, int& value)
{
    if (!send(m_monitor, {DdcMonitor::kVcpGet, code})) {
        return false;
    }
    // Address, length, result, code, type, maximum (two bytes), value (two bytes), checksum.
    const std::vector<std::uint8_t> reply = m_monitor.reply();
    // The reply is checked before value is written, so a failed read leaves the caller's variable
    // unchanged.
    if (reply.size() != 11 || reply[4] != code ||
        DdcMonitor::checksum(reply.data(), reply.size() - 1) != reply.back()) {
        return false;
    }
    value = reply[8] << 8 | reply[9];
    return true;
}

} // namespace vorqsim
