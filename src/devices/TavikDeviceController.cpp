#include "devices/TavikDeviceController.h"

#include "devices/TavikDeviceControllerListener.h"

namespace CorvaneDevice {

namespace {

std::string constantText(KcStringRef constant)
{
    return KcStringGetCString(constant);
}

} // namespace

TavikDeviceController::TavikDeviceController()
    : TavikDeviceController(constantText(kKcDeviceIdentifierColorTavik))
{
}

TavikDeviceController::TavikDeviceController(const std::string& identifier)
    : DeviceController(identifier), m_requestedMode(constantText(kKcDeviceModeScanningReflectance))
{
}

// A calibration being cleared counts as gone from the request on: a page that asks in between must not
// offer a measurement on it.
int TavikDeviceController::calibrationStatus()
{
    Device* unit = device();
    if (!unit || m_clearing)
        return 0;
    int status = unit->calibrationStatus();
    return status == 1 || status == -1 ? status : 0;
}

void TavikDeviceController::deviceDidBecomeOnline()
{
    if (state() != Offline && state() != Error) {
        setState(state(), true);
    } else {
        setState(Ready, true);
        ensureAutoCalibration();
    }
    setOnlineReported(true);
}

void TavikDeviceController::reportOnline(IDeviceControllerListener* listener)
{
    reportStateTo(listener, Ready);
    ensureAutoCalibration();
    setOnlineReported(true);
}

void TavikDeviceController::deviceDidBecomeOffline()
{
    m_clearing = false;
    if (onlineReported())
        setState(Offline, true);
    setOnlineReported(false);
}

void TavikDeviceController::reportOffline(IDeviceControllerListener* listener)
{
    if (onlineReported())
        reportStateTo(listener, Offline);
    setOnlineReported(false);
}

void TavikDeviceController::requestMode(const std::string& mode)
{
    m_requestedMode = mode;
    setState(CheckingMode, false);
    if (isOnline())
        setMode(mode);
}

// A calibration asked for with a clear first waits for the clear's status notice; asked for again
// meanwhile, by another page or by a listener told of the pending state, no second clear is sent: it
// would wipe the calibration the user makes after the first.
void TavikDeviceController::requestCalibration(bool clearFirst)
{
    setState(CalibrationPending, false);
    if (!clearFirst) {
        advance();
        return;
    }
    if (m_clearing || !device())
        return;
    m_clearing = true;
    sendCommand(Command(constantText(kKcDeviceCommandClearCalibration)));
}

void TavikDeviceController::resetState()
{
    setState(isOnline() ? Ready : Offline, true);
}

bool TavikDeviceController::calibrationRequired()
{
    Device* unit = device();
    return unit && (m_clearing || unit->calibrationStatus() != 1);
}

void TavikDeviceController::ensureAutoCalibration()
{
    Device* unit = device();
    if (!unit || unit->stringAttributeForKey("AutoCalibratesOnButtonPress") != "false")
        return;
    Command command(constantText(kKcDeviceCommandSetAttribute));
    command.setArgumentForKey("AutoCalibratesOnButtonPress", "key");
    command.setArgumentForKey("true", "value");
    unit->sendCommand(command);
}

void TavikDeviceController::didBeginCalibration(const Command&)
{
    announceBeginCalibration();
}

void TavikDeviceController::didCalibrate(const Command& command, int errorCode)
{
    finishCalibration(command, errorCode);
}

void TavikDeviceController::didBeginMeasurement(const Command& command)
{
    announceBeginMeasurement<TavikDeviceControllerListener>(command);
}

void TavikDeviceController::didMeasure(const Command&, const std::vector<Measurement>& measurements,
                                       int errorCode)
{
    deliverOrFail(measurements, errorCode, state() == ReadySpot || state() == ReadyScanning);
}

void TavikDeviceController::didSetMode(const Command&, int errorCode)
{
    modeSetThenAdvance(errorCode);
}

// A unit that answers the clear without a notice of its status (it was not calibrated) leaves the
// request waiting no longer: the calibration's state decides the step.
void TavikDeviceController::didReceiveResponse(const Command& command, int)
{
    if (!m_clearing || command.name() != constantText(kKcDeviceCommandClearCalibration))
        return;
    m_clearing = false;
    if (state() == CalibrationPending)
        advance();
}

void TavikDeviceController::calibrationStatusDidChange(int status)
{
    m_clearing = false;
    reportCalibrationStatus(status, CalibrationRequired);
}

void TavikDeviceController::modeDidChange(const std::string& mode)
{
    for (IDeviceControllerListener* listener : listeners())
        listener->deviceControllerDidChangeMode(this, mode);
}

void TavikDeviceController::modesDidChange(const std::vector<std::string>& modes)
{
    if (modes.empty())
        setState(CalibrationRequired, true);
}

void TavikDeviceController::performStep() {}

int TavikDeviceController::nextStep()
{
    if (!device())
        return Offline;
    switch (state()) {
    case Ready:
        return calibrationRequired() ? CalibrationRequired : CheckingMode;
    case CalibrationRequired:
        return CheckingMode;
    // Until the clear is through, whatever moves the controller on (a mode notice, a page that shows
    // itself) leaves it waiting; then the unit's calibration decides.
    case CalibrationPending:
        if (m_clearing)
            return CalibrationPending;
        return calibrationRequired() ? CalibrationRequired : CheckingMode;
    case ReadySpot:
    case ReadyScanning:
    case ReadyOtherMode:
    case Error:
        return Ready;
    case CheckingMode: {
        if (calibrationRequired())
            return CalibrationRequired;
        std::string present = mode();
        if (present == constantText(kKcDeviceModeSpotEmission) ||
            present == constantText(kKcDeviceModeSpotReflectance) ||
            present == constantText(kKcDeviceModeSpotAmbientLight))
            return ReadySpot;
        if (present == constantText(kKcDeviceModeScanningReflectance) ||
            present == constantText(kKcDeviceModeScanningReflectanceDual))
            return ReadyScanning;
        return ReadyOtherMode;
    }
    default:
        CORVANE_DEVICE_THROW("nextStep undefined");
    }
}

void TavikDeviceController::stateDidChange()
{
    notifyStateChanged();
}

} // namespace CorvaneDevice
