/*
 * Adds the second generation's features on top of the shared Oculan controller, mostly by reading
 * and writing named attributes of the unit. Setters check that the unit is online before they
 * send. Readers go through onlineAttribute, which gives empty text when there is no unit to ask,
 * and each caller decides what that means. Coming online starts with the launch error code, and a
 * failed launch ends in the Error state instead of going on to becomeOnline. Measurement results
 * pass through here on their way to the base class, so that the scanning direction can be put
 * right first.
 */
#include "devices/OculanGen2DeviceController.h"

#include "devices/DeviceNames.h"
#include "devices/OculanDeviceControllerListener.h"
#include "widgets/NativeMessageBox.h"

#include <QCoreApplication>

namespace CorvaneDevice {

void OculanGen2DeviceController::deviceDidBecomeOnline()
{
    // Any code other than 0 means the launch failed. The early return keeps the LED setup and
    // becomeOnline from running for such a unit.
    int code = lastLaunchErrorCode();
    if (code != 0) {
        setState(Error, false);
        notifyError(code);
        return;
    }
    disableSuccessLedIndication();
    becomeOnline();
}

void OculanGen2DeviceController::reportOnline(IDeviceControllerListener* listener)
{
    // The same launch check as in deviceDidBecomeOnline, but the failure goes straight to the one
    // listener passed in.
    int code = lastLaunchErrorCode();
    if (code != 0) {
        setState(Error, false);
        listener->deviceControllerDidFail(this, code);
        return;
    }
    reportOnlineTo(listener);
}

void OculanGen2DeviceController::recalibrate(bool clearFirst)
{
    requestCalibration(clearFirst);
    if (clearFirst && isOnline())
        setAttribute("Reset", "All");
}

// Empty text stands both for an absent or offline unit and for an attribute that is itself empty.
// A caller that must tell these apart has to check isOnline and device itself, as
// lastScanningDirection does.
std::string OculanGen2DeviceController::onlineAttribute(const std::string& key)
{
    Device* unit = device();
    return isOnline() && unit ? unit->stringAttributeForKey(key) : std::string();
}

void OculanGen2DeviceController::setPatchesPerLine(int count)
{
    Device* unit = device();
    if (!isOnline() || !unit)
        return;
    // Sent just when the value differs: a unit already at 20 that is asked for 20 gets no command.
    if (unit->intAttributeForKey(names::kKcDeviceOculanAttributeNumberOfPatchesPerLine) != count)
        setAttribute(names::kKcDeviceOculanAttributeNumberOfPatchesPerLine, std::to_string(count));
}

void OculanGen2DeviceController::usePositionRecognition()
{
    setRecognition(names::kKcDeviceOculanRecognitionPosition);
}

void OculanGen2DeviceController::enablePrecisionCalibration()
{
    if (isOnline())
        setAttribute(names::kKcDeviceOculanAttributePrecisionCalibration, "yes");
}

void OculanGen2DeviceController::simulateLampRestore()
{
    if (isOnline())
        setAttribute("SimulateLampRestore", "yes");
}

void OculanGen2DeviceController::setScanningDirection(int direction)
{
    // The number goes out as text, so direction 2 is sent as "2"; the range is not checked.
    if (isOnline())
        setAttribute(names::kKcDeviceOculanAttributeScanningDirection, std::to_string(direction));
}

int OculanGen2DeviceController::scanningDirection()
{
    // Forward gives 1 and backward 2. Anything else, including the empty text of an offline unit,
    // gives 0.
    std::string value = onlineAttribute(names::kKcDeviceOculanAttributeScanningDirection);
    if (value == names::kKcDeviceOculanScanningDirectionForward)
        return 1;
    if (value == names::kKcDeviceOculanScanningDirectionBackward)
        return 2;
    return 0;
}

std::string OculanGen2DeviceController::lastScanningDirection()
{
    // Without a unit the caller gets the named undefined value rather than empty text.
    if (!isOnline() || !device())
        return names::kKcDeviceOculanLastScanningDirectionUndefined;
    return onlineAttribute(names::kKcDeviceOculanAttributeLastScanningDirection);
}

// Accelerated is the opposite of adaptive measuring. The online and device checks are needed
// because the comparison is "not true": the empty text of an absent unit would otherwise count as
// accelerated.
bool OculanGen2DeviceController::isAcceleratedMode()
{
    return isOnline() && device() &&
           onlineAttribute(names::kKcDeviceOculanAttributeAdaptiveMeasurements) != names::kKcDeviceTrue;
}

bool OculanGen2DeviceController::registeredUnitNeedsLongCycle()
{
    // A missing controller or one of another type becomes null here, and the answer is then false.
    auto* unit =
        dynamic_cast<OculanGen2DeviceController*>(controllerForName(names::kKcDeviceIdentifierOculan));
    return unit && unit->isSecondGeneration() && unit->isAcceleratedMode();
}

// The flag is inverted on the way out: accelerated true writes the false value to the adaptive
// attribute, which isAcceleratedMode turns back.
void OculanGen2DeviceController::setAcceleratedMode(bool accelerated)
{
    if (isOnline())
        setAttribute(names::kKcDeviceOculanAttributeAdaptiveMeasurements,
                     accelerated ? names::kKcDeviceFalse : names::kKcDeviceTrue);
}

void OculanGen2DeviceController::setIndicatorLed(int signal)
{
    if (!isSecondGeneration())
        return;
    std::string value;
    switch (signal) {
    case MeasureFailed:
        value = names::kKcDeviceOculanIndicatorLedMeasureFailed;
        break;
    case MeasureWrongRow:
        value = names::kKcDeviceOculanIndicatorLedMeasureWrongRow;
        break;
    case WaitForScanLeft:
        value = names::kKcDeviceOculanIndicatorLedWaitForScanLeft;
        break;
    case WaitForScanRight:
        value = names::kKcDeviceOculanIndicatorLedWaitForScanRight;
        break;
    case WaitForScan:
        value = names::kKcDeviceOculanIndicatorLedWaitForScan;
        break;
    case LedOff:
        value = names::kKcDeviceOculanIndicatorLedOff;
        break;
    // Any signal outside 2 to 7, such as 0 or 1, is shown as a success.
    default:
        value = names::kKcDeviceOculanIndicatorLedMeasureSucceeded;
    }
    // The LED is driven from here just when the unit reports that its own success indication is
    // off, the setting disableSuccessLedIndication writes. Offline, the empty answer does not
    // match and nothing is sent.
    if (onlineAttribute(names::kKcDeviceOculanAttributeOnMeasurementSuccessNoLedIndication) ==
        names::kKcDeviceTrue)
        setAttribute(names::kKcDeviceOculanAttributeIndicatorLed, value);
}

void OculanGen2DeviceController::disableSuccessLedIndication()
{
    if (!isOnline() || !isSecondGeneration())
        return;
    // Written just when the unit reports the false value, so a unit already set gets no second
    // command and any other answer leaves it alone.
    if (onlineAttribute(names::kKcDeviceOculanAttributeOnMeasurementSuccessNoLedIndication) ==
        names::kKcDeviceFalse)
        setAttribute(names::kKcDeviceOculanAttributeOnMeasurementSuccessNoLedIndication,
                     names::kKcDeviceTrue);
}

void OculanGen2DeviceController::didMeasure(const Command& command,
                                            const std::vector<Measurement>& measurements, int errorCode)
{
    // A dual scan that failed or came back empty starts again from direction 1. This is sent
    // before the base class handles the result.
    if ((errorCode != 0 || measurements.empty()) && mode() == names::kKcDeviceModeScanningReflectanceDual)
        setScanningDirection(1);
    OculanDeviceController::didMeasure(command, measurements, errorCode);
}

void OculanGen2DeviceController::attributesDidChange(
    const std::map<std::string, std::string>& changedAttributes)
{
    // The cast serves as a filter only: the call itself belongs to the common interface, but just
    // the Oculan listeners get it.
    for (IDeviceControllerListener* listener : listeners())
        if (dynamic_cast<OculanDeviceControllerListener*>(listener))
            listener->deviceControllerDidChangeAttributes(this, changedAttributes);
}

// The notice is shown once for each lamp-restore response, whoever listens.
bool OculanGen2DeviceController::handleResponse(const CommandResponse& response)
{
    // A LampRestore response that carries an error is not claimed here and returns false, like the
    // response to any other command.
    if (response.errorCode() != 0 || response.command().name() != "LampRestore")
        return false;
    NativeMessageBox::showNativeInformation(
        NativeMessageBox::parentFor(nullptr),
        QCoreApplication::translate("OculanGen2DeviceController", "Precision Calibration"),
        QCoreApplication::translate(
            "OculanGen2DeviceController",
            "A precision calibration is necessary.\n This process can take several minutes."),
        QMessageBox::Ok, QMessageBox::NoButton);
    return true;
}

} // namespace CorvaneDevice
