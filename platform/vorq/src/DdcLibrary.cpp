// The control-channel library over the simulated monitor.
#include "vorq_ddc.h"

#include "DdcAdjustment.h"
#include "DdcChannel.h"
#include "vorq_ddcsim.h"

#include "os/DisplayList.h"

namespace {

// Reading brightness serves as the probe, so a monitor with its channel switched off counts as
// absent.
bool channelAnswers()
{
    vorqsim::DdcChannel channel(vorqsim::ddcMonitor());
    int brightness = 0;
    return channel.get(vorqsim::DdcMonitor::kBrightness, brightness);
}

// A run that did not end leaves the monitor as it found it.
void restore(vorqsim::DdcChannel& channel, const vorqsim::DdcControls& controls)
{
    using vorqsim::DdcMonitor;
    // Results are ignored: a monitor without gains refuses those writes, and a dead channel
    // refuses all of them. These five controls are the ones a run can change.
    channel.set(DdcMonitor::kBrightness, controls.brightness);
    channel.set(DdcMonitor::kContrast, controls.contrast);
    const unsigned char gains[3] = {DdcMonitor::kRedGain, DdcMonitor::kGreenGain, DdcMonitor::kBlueGain};
    for (std::size_t c = 0; c < 3; ++c) {
        channel.set(gains[c], controls.gains[c]);
    }
}

} // namespace

bool Cvorq_ddc_win::ddc_Init()
{
    m_initialised = channelAnswers();
    m_error = DDC_NO_ERROR;
    return m_initialised;
}

void Cvorq_ddc_win::ddc_CleanUp()
{
    // PreCalibrate() refuses with DDC_FAIL from here until ddc_Init() succeeds again; the last
    // error stays readable.
    m_initialised = false;
}

void Cvorq_ddc_win::GetDisplayIndex(short* index, int x, int y)
{
    // Asks the monitor afresh, so it does not depend on an earlier ddc_Init().
    if (!index || !channelAnswers()) {
        return;
    }
    for (const os::DisplayRecord& display : os::DisplayList::displays()) {
        if (display.geometry.contains(x, y)) {
            *index = short(display.id);
            return;
        }
    }
}

bool Cvorq_ddc_win::PreCalibrate(CGenericCalibrator* calibrator, short displayIndex, double targetLuminance,
                                 double whiteX, double whiteY)
{
    vorqsim::DdcMonitor& monitor = vorqsim::ddcMonitor();
    const unsigned int faults = monitor.panel().faults;
    // Among the faults only the DDC_FAIL bit stops the run here; the others let it go ahead and
    // are added to its error bits afterwards.
    if (!m_initialised || !calibrator || displayIndex < 0 || (faults & DDC_FAIL)) {
        m_error = eDDC_ERROR(DDC_FAIL | faults);
        return false;
    }
    // From the first run on, what the instruments read of that display goes through the
    // monitor's controls.
    monitor.attachToWorldDisplay(displayIndex);
    vorqsim::DdcChannel channel(monitor);
    // Taken before the run's first write, so that restore() can return to it.
    const vorqsim::DdcControls before = monitor.controls();
    vorqsim::DdcAdjustment adjustment(channel);
    m_error = eDDC_ERROR(adjustment.run(*calibrator, targetLuminance, whiteX, whiteY) | faults);
    if (m_error & DDC_FAIL) {
        restore(channel, before);
        return false;
    }
    return true;
}
