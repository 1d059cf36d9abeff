#pragma once

#include <cstdint>

namespace vorqsim {

class DdcMonitor;

// The host's side of a monitor's control channel: VCP values written and
// read in the packets the bus carries.
class DdcChannel
{
public:
    explicit DdcChannel(DdcMonitor& monitor) : m_monitor(monitor) {}

    bool set(std::uint8_t code, int value);
    bool get(std::uint8_t code, int& value);

private:
    DdcMonitor& m_monitor;
};

} // namespace vorqsim
