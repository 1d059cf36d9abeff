/*
 * Drives a display colorimeter through the calbrix library and publishes its state on the KcDevice
 * of the base class. connect() opens the instrument, checks that it is the one at this plugin's
 * path and sets serial number, modes and attributes; measure() then reads according to the
 * device's current mode, and commands change calibration or integration time. Modes have to be on
 * the device before changeMode() can choose one. Readings travel as an array of Y, x, y in that
 * order.
 */
#include "Doravo.h"

#include "Calbrix.h"

#include <strings.h>

using namespace CorvaneDevice;

namespace {

constexpr int kVendorId = 0x0971;
constexpr int kProductId = 0x2003;
constexpr int kPathBufferSize = 4096;
constexpr int kSetAttributeFailed = 9;
constexpr int kUnknownCalibration = 99999;

Owned<KcStringRef> number(double value)
{
    return Owned<KcStringRef>(KcStringCreateWithDouble(value));
}

// The values must come in the order the space's name spells, since only their position tells them
// apart.
void addColour(KcMeasurementRef measurement, const char* space, std::initializer_list<double> values)
{
    Owned<KcMeasurementColorRef> colour(KcMeasurementColorCreate());
    KcMeasurementColorSetColorSpace(colour.get(), constant(space));
    for (double value : values)
        KcMeasurementColorAddValue(colour.get(), number(value).get());
    KcMeasurementAddColor(measurement, colour.get());
}

// A numeric attribute value from a number or from a text; nothing else counts.
bool numericValue(KcTypeRef value, double* result)
{
    if (auto number = static_cast<KcNumberRef>(__KcDynamicCastHelper(value, "KcNumberRef"))) {
        *result = KcNumberGetDoubleValue(number);
        return true;
    }
    if (auto string = static_cast<KcStringRef>(__KcDynamicCastHelper(value, "KcStringRef"))) {
        *result = KcStringGetDoubleValue(string);
        return true;
    }
    return false;
}

} // namespace

Doravo::Doravo(KcStringRef devicePath, KcStringRef pluginPath, KcStringRef sourceId)
    : DevicePlugin(devicePath, pluginPath, sourceId)
{
    calbrixSetVendorProduct(kVendorId, kProductId);
}

void Doravo::displayName(std::string& name)
{
    name = "Vistrel";
}

Error Doravo::sdkError2Error(int error)
{
    return error;
}

std::string Doravo::errorString()
{
    return "{ERROR}";
}

DevicePluginConnectResult Doravo::connect()
{
    KcLogInfo("%s\n", __PRETTY_FUNCTION__);
    // Closes whatever an earlier attempt left open, so that each connect starts from a closed
    // library.
    calbrixCloseCalibrator();
    const std::string path = devicePathText();
    if (calbrixOpenUSBChromaPW(path.c_str()) != 0) {
        if (closesAfterFailedOpen())
            calbrixCloseCalibrator();
        return kConnectFailed;
    }
    char found[kPathBufferSize] = {};
    calbrixGetDevicePath(found, kPathBufferSize);
    KcLogInfo("Input Path: %s\n", path.c_str());
    KcLogInfo("\tFound Path: %s\n", found);
    // The library may have opened another instrument than the one asked for. The paths are
    // compared without regard to case, and on a mismatch the instrument is closed again and the
    // connect fails.
    if (strcasecmp(path.c_str(), found) != 0) {
        calbrixCloseCalibrator();
        return kConnectFailed;
    }
    KcLogInfo("GOOD ONE Path: %s\n", found);
    units = 1;
    measureType = 1;
    Owned<KcStringRef> serial(KcStringCreateWithCString(serialNumber().c_str(), 0));
    KcDeviceSetSerialNumber(device(), serial.get());
    KcDeviceSetCalibrationStatus(device(), 1);
    KcDeviceSetSoftwareMeasureAvailable(device(), 1);
    Owned<KcArrayRef> modes(KcArrayCreate());
    if (offersAmbientLight())
        KcArrayAppendValue(modes.get(), constant("SingleAmbientLight"));
    KcArrayAppendValue(modes.get(), constant("SingleEmission"));
    // changeMode() searches the device's own list, so the modes are set before it is called.
    KcDeviceSetModes(device(), modes.get());
    changeMode("SingleEmission");
    KcDeviceSetMode(device(), constant("SingleEmission"));
    // Nothing is posted from here: didAttach() announces the status once connect() has succeeded.
    updateCalibrationAttributes();
    return kConnected;
}

bool Doravo::disconnect()
{
    KcLogInfo("%s\n", __PRETTY_FUNCTION__);
    KcDeviceSetSerialNumber(device(), constant(""));
    KcDeviceSetCalibrationStatus(device(), 0);
    KcDeviceSetSoftwareMeasureAvailable(device(), 0);
    Owned<KcArrayRef> none(KcArrayCreate());
    KcDeviceSetModes(device(), none.get());
    calbrixCloseCalibrator();
    // True tells didDetach() to stop the plugin and end its process.
    return true;
}

// Talks to no instrument. It posts status -1 with measuring switched off, then status 1 with
// measuring on again, so listeners see a calibration begin and end.
Error Doravo::calibrate()
{
    KcLogInfo("%s\n", __PRETTY_FUNCTION__);
    KcDeviceSetCalibrationStatus(device(), -1);
    KcDeviceSetSoftwareMeasureAvailable(device(), 0);
    announceStatus();
    KcDeviceSetCalibrationStatus(device(), 1);
    KcDeviceSetSoftwareMeasureAvailable(device(), 1);
    announceStatus();
    return 0;
}

std::string Doravo::serialNumber() const
{
    return std::to_string(calbrixGetCalibratorSerialNumber());
}

bool Doravo::offersAmbientLight() const
{
    return calbrixSupportsFunction(kCalbrixFunctionAmbient) != 0;
}

void Doravo::addEmissiveColours(KcMeasurementRef measurement, const double r[3])
{
    addColour(measurement, "yxY", {r[2], r[1], r[0]});
    // X = x * Y / y and Z = (1 - x - y) * Y / y, so the caller must have ruled out a y of zero. Y
    // = 100, x = 0.3127, y = 0.3290 gives about 95.0, 100 and 108.9.
    addColour(measurement, "XYZ", {r[0] * r[1] / r[2], r[0], (1 - r[1] - r[2]) * r[0] / r[2]});
}

// Sets the mode only if the device offers it, handing over the list's own string; otherwise the
// mode stays and the result is 7. Unlike setMode() it posts no status, which lets connect() use it
// before the device is announced.
Error Doravo::changeMode(const std::string& mode)
{
    KcArrayRef modes = KcDeviceGetModes(device());
    for (long i = 0; i < KcArrayGetCount(modes); ++i) {
        auto entry = static_cast<KcStringRef>(KcArrayGetValueAtIndex(modes, i));
        if (text(entry) == mode) {
            KcDeviceSetMode(device(), entry);
            return 0;
        }
    }
    return 7;
}

Error Doravo::setMode(const std::string& mode)
{
    KcLogInfo("%s\n", __PRETTY_FUNCTION__);
    const Error result = changeMode(mode);
    if (result != 0)
        return result;
    // Measuring is open only at calibration status 1, so a mode change after disconnect(), which
    // sets 0, does not open it.
    KcDeviceSetSoftwareMeasureAvailable(device(), KcDeviceGetCalibrationStatus(device()) == 1);
    announceStatus();
    return 0;
}

std::string Doravo::measurementTypeForMode(const std::string& mode)
{
    if (mode == "SingleEmission")
        return "Emissive";
    if (mode == "SingleAmbientLight")
        return "Ambient";
    return "Unknown";
}

Error Doravo::measure(MutableMeasurementSet& measurements)
{
    KcLogInfo("%s\n", __PRETTY_FUNCTION__);
    const std::string type = measurementTypeForMode(text(KcDeviceGetMode(device())));
    double r[3] = {};
    // Any type other than "Ambient", "Unknown" included, is read as a screen.
    const int result = type == "Ambient"
                           ? calbrixMeasureAmbient(static_cast<short>(units), &r[0], &r[1], &r[2])
                           : calbrixAutoMeasureYxy(static_cast<short>(units), &r[0], &r[1], &r[2]);
    if (result != 0)
        return sdkError2Error(result);
    // Holds for ambient readings too, although they are not converted to XYZ.
    if (r[2] <= 0)
        return kUnreadableReading;
    Owned<KcMeasurementRef> measurement(KcMeasurementCreate(constant(type.c_str())));
    Owned<KcMeasurementColorRef> light(KcMeasurementColorCreate());
    if (type == "Emissive") {
        addEmissiveColours(measurement.get(), r);
    } else if (type == "Ambient") {
        addColour(measurement.get(), "yxY", {r[2], r[1], r[0]});
        // The illuminance is the reading's Y, published a second time under its own colour space.
        KcMeasurementColorSetColorSpace(light.get(), constant("LUX"));
        KcMeasurementColorAddValue(light.get(), number(r[0]).get());
    }
    KcMeasurementAddColor(measurement.get(), light.get());
    KcMeasurementSetAddMeasurement(measurements.handle(), measurement.get());
    return 0;
}

bool Doravo::processCommand(const Command& command, MutableResponse& response)
{
    KcLogInfo("%s\n", __PRETTY_FUNCTION__);
    const std::string name = command.name();
    if (name == "SetDisplayMeasureType") {
        KcLog("SetDisplayMeasureType\n");
        // False, with the response untouched, is also the answer for names this method does not
        // know.
        return false;
    }
    if (name == "SetScreenType") {
        // Any value but exactly "LCD", a missing one included, selects calibration 0.
        const int index = command.argumentText("value") == "LCD" ? kLcdCalibration : 0;
        response.setCode(calbrixSelectCalibration(index) == 0 ? 0 : kSetAttributeFailed);
        updateCalibrationAttributes();
        announceStatus();
        return true;
    }
    if (name == "SetAttribute") {
        response.setCode(setAttribute(command));
        return true;
    }
    return false;
}

// Accepts two keys, active calibration and integration time, with the value as a number or a text:
// "2" selects calibration 2. A library error of any kind comes back as kSetAttributeFailed, so the
// exact code is found only in the log, and only for calibrations.
Error Doravo::setAttribute(const Command& command)
{
    KcStringRef key = command.argument("key");
    KcStringRef value = command.argument("value");
    if (!key || !value)
        return kSetAttributeFailed;
    int result = 0;
    double numeric = 0;
    if (KcEqual(key, kKcDeviceAttributeActiveCalibration)) {
        // A value that is neither number nor text is still passed on, as kUnknownCalibration, and
        // the library's answer decides the result.
        const int index = numericValue(value, &numeric) ? static_cast<int>(numeric) : kUnknownCalibration;
        result = calbrixSelectCalibration(index);
        KcLog("calbrixSelectCalibration which: %d", index);
        KcLog("    calbrixSelectCalibration return code: %d", result);
    } else if (KcEqual(key, kKcDeviceAttributeIntegrationTime)) {
        result = calbrixSetIntegrationTime(numericValue(value, &numeric) ? numeric : 0);
    } else {
        return kSetAttributeFailed;
    }
    // Done after a refused change as well, so that the device shows what the instrument reports
    // and not what was asked for.
    updateCalibrationAttributes();
    announceStatus();
    return result == 0 ? 0 : kSetAttributeFailed;
}

// Only values the instrument actually reported are published.
void Doravo::updateCalibrationAttributes()
{
    int active = 0;
    // The two values are read independently. A failed read leaves the attribute as last published
    // and does not keep the other from being updated.
    if (calbrixReturnActiveCalibration(&active) == 0) {
        Owned<KcNumberRef> value(KcNumberCreateWithInt(active));
        KcDeviceSetAttributeForKey(device(), kKcDeviceAttributeActiveCalibration, value.get());
    }
    double integration = 0;
    if (calbrixGetIntegrationTime(&integration) == 0) {
        Owned<KcNumberRef> value(KcNumberCreateWithDouble(integration));
        KcDeviceSetAttributeForKey(device(), kKcDeviceAttributeIntegrationTime, value.get());
    }
}
