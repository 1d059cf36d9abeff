/*
 * Adapts Doravo to a colorimeter that measures screens only. Connecting, modes and attributes run
 * through the base class, while the ids, the serial text, the measurement and the set of accepted
 * commands are its own.
 */
#include "Brisko.h"

#include "Calbrix.h"

using namespace CorvaneDevice;

namespace {

constexpr int kVendorId = 0x0765;
constexpr int kProductId = 0x6003;
constexpr int kSerialBufferSize = 1024;

} // namespace

Brisko::Brisko(KcStringRef devicePath, KcStringRef pluginPath, KcStringRef sourceId)
    : Doravo(devicePath, pluginPath, sourceId)
{
    // Runs after Doravo's constructor, which has set that class's own ids, and so has the last
    // word.
    calbrixSetVendorProduct(kVendorId, kProductId);
}

void Brisko::displayName(std::string& name)
{
    name = "ColorTavik Glimra";
}

Error Brisko::sdkError2Error(int error)
{
    return DevicePlugin::sdkError2Error(error);
}

std::string Brisko::errorString()
{
    return DevicePlugin::errorString();
}

std::string Brisko::serialNumber() const
{
    char serial[kSerialBufferSize] = {};
    calbrixGetCustomerSerialNumber(serial, kSerialBufferSize);
    return serial;
}

Error Brisko::measure(MutableMeasurementSet& measurements)
{
    KcLogRuntime("Measuring with units: %d and type: %d\n", units, measureType);
    double r[3] = {};
    const int result = calbrixAutoMeasureYxy(static_cast<short>(units), &r[0], &r[1], &r[2]);
    // The library's code goes out as it is; sdkError2Error() would turn it into 14.
    if (result != 0)
        return result;
    // addEmissiveColours() divides by this y.
    if (r[2] <= 0)
        return kUnreadableReading;
    const std::string type = measurementTypeForMode(text(KcDeviceGetMode(device())));
    Owned<KcMeasurementRef> measurement(KcMeasurementCreate(constant(type.c_str())));
    addEmissiveColours(measurement.get(), r);
    KcMeasurementSetAddMeasurement(measurements.handle(), measurement.get());
    return 0;
}

bool Brisko::processCommand(const Command& command, MutableResponse& response)
{
    // Doravo's SetScreenType is not taken over here.
    if (command.name() != "SetAttribute")
        return false;
    response.setCode(setAttribute(command));
    return true;
}
