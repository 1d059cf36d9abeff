// Joins a simulated unit to the device centre: commands come in here, and the unit's timers live
// on this object, so they die with the unit.
#pragma once

#include "CorvaneSim.h"
#include "src/Center.h"

#include <QObject>

namespace CorvaneSim {

class UnitEndpoint : public QObject, public corvane::Unit
{
public:
    explicit UnitEndpoint(CorvaneSim::Unit& owner) : m_owner(owner) {}
    void receive(corvane::Ref<__KcDeviceCommand> command) override { m_owner.receive(command.get()); }
    DeviceProperties properties;

private:
    CorvaneSim::Unit& m_owner;
};

} // namespace CorvaneSim
