#include "devices/OculanDeviceController.h"

#include "devices/DeviceNames.h"
#include "devices/OculanDeviceControllerListener.h"

namespace CorvaneDevice {

namespace {

bool isSpotMode(const std::string& mode)
{
    return mode == names::kKcDeviceModeSpotEmission || mode == names::kKcDeviceModeSpotReflectance ||
           mode == names::kKcDeviceModeSpotReflectanceDual || mode == names::kKcDeviceModeSpotAmbientLight;
}

// For screens and room light only the black calibration counts.
bool countsBlackOnly(const std::string& mode)
{
    return mode == names::kKcDeviceModeSpotEmission || mode == names::kKcDeviceModeSpotAmbientLight;
}

} // namespace

OculanDeviceController::OculanDeviceController()
    : DeviceController(names::kKcDeviceIdentifierOculan), m_requestedMode(names::kKcDeviceModeSpotReflectance)
{
}

int OculanDeviceController::calibrationStatus()
{
    Device* unit = device();
    if (!unit)
        return 0;
    if (countsBlackOnly(m_requestedMode))
        return isBlackCalibrated() ? 1 : 0;
    int status = unit->calibrationStatus();
    return status == 1 || status == -1 ? status : 0;
}

int OculanDeviceController::illuminationMode()
{
    return illuminationModeFromAttribute();
}

void OculanDeviceController::becomeOnline()
{
    if (state() != Offline && state() != Error) {
        setState(state(), true);
        return;
    }
    setState(Ready, true);
    ensureCalibratesOnButtonPress();
}

void OculanDeviceController::deviceDidBecomeOnline()
{
    becomeOnline();
}

void OculanDeviceController::reportOnlineTo(IDeviceControllerListener* listener)
{
    if (state() != Offline && state() != Error) {
        listener->deviceControllerDidChangeState(this, state());
        return;
    }
    reportStateTo(listener, Ready);
    ensureCalibratesOnButtonPress();
}

void OculanDeviceController::reportOnline(IDeviceControllerListener* listener)
{
    reportOnlineTo(listener);
}

void OculanDeviceController::deviceDidBecomeOffline()
{
    setState(Offline, true);
}

void OculanDeviceController::reportOffline(IDeviceControllerListener* listener)
{
    reportStateTo(listener, Offline);
}

bool OculanDeviceController::isSecondGeneration(const Device& unit)
{
    return hasSecondGenerationRevision(unit);
}

bool OculanDeviceController::isSecondGeneration()
{
    return hasSecondGenerationRevision();
}

void OculanDeviceController::useBasicRecognition()
{
    setRecognition(names::kKcDeviceOculanRecognitionBasic);
}

bool OculanDeviceController::hasUVCutFilter()
{
    return hasFeature(names::kKcDeviceOculanFeatureHasUVCutFilter);
}
bool OculanDeviceController::hasZebraRulerSensor()
{
    return hasFeature(names::kKcDeviceOculanFeatureHasZebraRulerSensor);
}
bool OculanDeviceController::hasIndicatorLed()
{
    return hasFeature(names::kKcDeviceOculanFeatureHasIndicatorLed);
}
bool OculanDeviceController::hasAmbientLight()
{
    return hasFeature(names::kKcDeviceOculanFeatureHasAmbientLight);
}
bool OculanDeviceController::hasLowResolution()
{
    return hasFeature(names::kKcDeviceOculanFeatureHasLowResolution);
}
bool OculanDeviceController::hasUVLed()
{
    return hasFeature(names::kKcDeviceOculanFeatureHasUVLed);
}
bool OculanDeviceController::hasWavelengthLed()
{
    return hasFeature(names::kKcDeviceOculanFeatureHasWavelengthLed);
}
bool OculanDeviceController::supportsUVMeasurement()
{
    return hasUVLed();
}

void OculanDeviceController::setAttribute(const std::string& key, const std::string& value)
{
    Device* unit = device();
    if (!unit)
        return;
    Command command(names::kKcDeviceCommandSetAttribute);
    command.setArgumentForKey(key, "key");
    command.setArgumentForKey(value, "value");
    unit->sendCommand(command);
}

void OculanDeviceController::ensureCalibratesOnButtonPress()
{
    Device* unit = device();
    if (unit && unit->stringAttributeForKey(names::kKcDeviceAttributeCalibratesOnButtonPress) ==
                    names::kKcDeviceFalse)
        setAttribute(names::kKcDeviceAttributeCalibratesOnButtonPress, names::kKcDeviceTrue);
}

void OculanDeviceController::requestMode(const std::string& mode)
{
    m_requestedMode = mode;
    setState(CheckingMode, false);
    if (isOnline())
        setMode(mode);
}

void OculanDeviceController::requestCalibration(bool clearFirst)
{
    setState(CalibrationPending, false);
    if (clearFirst)
        sendCommand(Command(names::kKcDeviceCommandClearCalibration));
    else
        advance();
}

int OculanDeviceController::resetState()
{
    int code = lastLaunchErrorCode();
    if (code != 0)
        return code;
    setState(isOnline() ? Ready : Offline, true);
    return 0;
}

bool OculanDeviceController::calibrationRequired()
{
    Device* unit = device();
    if (!unit)
        return false;
    if (countsBlackOnly(m_requestedMode))
        return !isBlackCalibrated();
    return unit->calibrationStatus() != 1;
}

void OculanDeviceController::setLowResolutionScan(bool on)
{
    if (isOnline())
        setAttribute(names::kKcDeviceAttributeLowResolutionScan,
                     on ? names::kKcDeviceTrue : names::kKcDeviceFalse);
}

bool OculanDeviceController::isLowResolutionScan()
{
    Device* unit = device();
    return unit &&
           unit->stringAttributeForKey(names::kKcDeviceAttributeLowResolutionScan) == names::kKcDeviceTrue;
}

void OculanDeviceController::didBeginCalibration(const Command&)
{
    announceBeginCalibration();
}

void OculanDeviceController::didCalibrate(const Command& command, int errorCode)
{
    finishCalibration(command, errorCode);
}

void OculanDeviceController::didBeginMeasurement(const Command& command)
{
    announceBeginMeasurement<OculanDeviceControllerListener>(command);
}

void OculanDeviceController::didMeasure(const Command&, const std::vector<Measurement>& measurements,
                                        int errorCode)
{
    deliverOrFail(measurements, errorCode, state() == ReadySpot || state() == ReadyScanning);
}

void OculanDeviceController::didSetMode(const Command&, int errorCode)
{
    modeSetThenAdvance(errorCode);
}

void OculanDeviceController::didReceiveResponse(const Command& command, int errorCode)
{
    if (errorCode != 0) {
        failWith(errorCode);
        return;
    }
    if (command.name() == names::kKcDeviceCommandClearCalibration)
        advance();
}

void OculanDeviceController::calibrationStatusDidChange(int status)
{
    reportCalibrationStatus(status, CalibrationRequired);
}

void OculanDeviceController::performStep() {}

int OculanDeviceController::nextStep()
{
    if (!device())
        return Offline;
    switch (state()) {
    case Ready:
        return CalibrationPending;
    case CalibrationRequired:
    case CheckingMode:
        if (calibrationRequired())
            return CalibrationRequired;
        return isSpotMode(mode()) ? ReadySpot : ReadyScanning;
    case ReadySpot:
    case ReadyScanning:
    case Error:
        return Ready;
    case CalibrationPending:
        return CheckingMode;
    default:
        CORVANE_DEVICE_THROW("nextStep undefined");
    }
}

void OculanDeviceController::stateDidChange()
{
    notifyStateChanged();
}

} // namespace CorvaneDevice
