// The simulated DDC monitor in front of a display of the simulated world.
#include "vorq_ddcsim.h"

#include "CorvaneSim.h"

namespace vorqsim {

void DdcMonitor::attachToWorldDisplay(int display)
{
    CorvaneSim::World::instance().display(display).setMonitorElectronics(
        [this](const std::array<double, 3>& signal) {
            return CorvaneSim::Display::MonitorStage{panelDrive(signal), backlightFactor()};
        });
}

} // namespace vorqsim
