// The simulated colorimeters: instruments on the simulated USB bus whose readings come from what the
// device library's world shows them.
#include "Calbrix.h"

#include "CorvaneDevicePlugin.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

// The values cross the C interface as plain ints, so they must stay equal to the numbered list in
// the header.
enum CalbrixError
{
    kOk = 0,
    kNotFound = 1,
    kAlreadyOpen = 2,
    kNotOpen = 3,
    kTooDark = 4,
    kNoDiffuser = 5,
    kBadCalibration = 6,
    kBadIntegrationTime = 7,
    kUnplugged = 8
};

// Sizes the factor table and bounds the index check in calbrixSelectCalibration, so the two cannot
// drift apart.
constexpr int kCalibrationCount = 5;
// Index 1 has the factor 1.0, so a freshly opened instrument reports luminance unchanged.
constexpr int kDefaultCalibration = 1;
constexpr double kMinIntegration = 0.2;
constexpr double kMaxIntegration = 5.0;
// Compared with the luminance after the calibration factor has been applied.
constexpr double kDarkestReadable = 0.02;
// How each calibration answers an ordinary display: the matching ones read it as it is, the others
// misjudge its luminance a little, as a colorimeter with the wrong correction does.
constexpr double kLuminanceFactor[kCalibrationCount] = {0.96, 1.0, 1.0, 0.98, 1.03};

// The one instrument of the process. The path and serial mean something only while open is true;
// vendor and product are set beforehand and survive a close, so the same kind can be reopened
// without selecting it again.
struct State
{
    std::mutex mutex;
    int vendor = 0;
    int product = 0;
    bool open = false;
    std::string path;
    std::string serial;
    int calibration = kDefaultCalibration;
    double integration = 1.0;
};

// The function-local static is built on the first call, and the language makes that construction
// thread-safe.
State& state()
{
    static State instance;
    return instance;
}

// Constant strings are immortal, so callers pass the result straight on and never release it.
KcStringRef text(const std::string& value)
{
    return KcConstStringCreateWithCString(value.c_str());
}

// A missing id becomes -1 rather than 0, so it does not match the 0 that vendor and product hold
// before a kind is selected.
long numberValue(KcNumberRef number)
{
    return number ? static_cast<long>(KcNumberGetIntValue(number)) : -1;
}

// The reading of the open instrument, or null when it has gone.
KcDictionaryRef copyReading(const State& s, const char* kind)
{
    return KcHardwareDeviceCopyReading(text(s.path), KcConstStringCreateWithCString(kind));
}

// An absent key or a value that is not a number reads as 0.0. The number is borrowed from the
// reading, so call this before releasing the dictionary.
double value(KcDictionaryRef reading, const char* key)
{
    auto number = static_cast<KcNumberRef>(__KcDynamicCastHelper(
        KcDictionaryGetValueForKey(reading, KcConstStringCreateWithCString(key)), "KcNumberRef"));
    return number ? KcNumberGetDoubleValue(number) : 0.0;
}

// Text that does not fit is cut and still terminated: "CT-12" into 4 bytes gives "CT-". A null
// buffer or a size below 1 writes nothing.
void copyText(const std::string& source, char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    std::snprintf(buffer, static_cast<size_t>(size), "%s", source.c_str());
}

} // namespace

extern "C" {

int calbrixSetVendorProduct(int vendorId, int productId)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    // Only the next open uses the selection; an instrument already open stays as it is.
    s.vendor = vendorId;
    s.product = productId;
    return kOk;
}

void calbrixCloseCalibrator(void)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.open = false;
    s.path.clear();
    s.serial.clear();
}

int calbrixOpenUSBChromaPW(const char* devicePath)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (s.open)
        return kAlreadyOpen;
    KcArrayRef devices = KcHardwareCopyDevices();
    int result = kNotFound;
    for (long i = 0; i < KcArrayGetCount(devices); ++i) {
        auto device = static_cast<KcHardwareDeviceRef>(KcArrayGetValueAtIndex(devices, i));
        const std::string path = KcStringGetCString(KcHardwareDeviceGetPath(device));
        // Both ids must match; a null devicePath drops the path condition, so the first device of
        // the kind wins.
        if (numberValue(KcHardwareDeviceGetVendorID(device)) != s.vendor ||
            numberValue(KcHardwareDeviceGetProductID(device)) != s.product ||
            (devicePath && path != devicePath))
            continue;
        s.open = true;
        // The strings are copied because the device, and the texts borrowed from it, are only sure
        // to live as long as the array released below.
        s.path = path;
        s.serial = KcStringGetCString(KcHardwareDeviceGetSerialNumber(device));
        // Settings of the previous session end here, since closing leaves them in place.
        s.calibration = kDefaultCalibration;
        s.integration = 1.0;
        result = kOk;
        break;
    }
    KcRelease(devices);
    return result;
}

int calbrixGetDevicePath(char* buffer, int size)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    copyText(s.open ? s.path : std::string(), buffer, size);
    return s.open ? kOk : kNotOpen;
}

unsigned long calbrixGetCalibratorSerialNumber(void)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    // Parsing stops at the first character that is not a digit: "12A7" gives 12. A serial without
    // leading digits gives 0, the same answer as when nothing is open.
    return s.open ? std::strtoul(s.serial.c_str(), nullptr, 10) : 0;
}

int calbrixGetCustomerSerialNumber(char* buffer, int size)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    copyText(s.open ? "CT-" + s.serial : std::string(), buffer, size);
    return s.open ? kOk : kNotOpen;
}

int calbrixSupportsFunction(int function)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    // The answer is a yes or no, so 0 means unsupported here, not success.
    if (!s.open || function != kCalbrixFunctionAmbient)
        return 0;
    KcDictionaryRef capabilities = copyReading(s, "Capabilities");
    auto ambient = static_cast<KcNumberRef>(__KcDynamicCastHelper(
        KcDictionaryGetValueForKey(capabilities, KcConstStringCreateWithCString("Ambient")), "KcNumberRef"));
    // The flag is read before the release because ambient is borrowed from the dictionary.
    const int supported = ambient && KcNumberGetBoolValue(ambient) ? 1 : 0;
    KcRelease(capabilities);
    return supported;
}

int calbrixAutoMeasureYxy(short, double* Y, double* x, double* y)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (!s.open)
        return kNotOpen;
    KcDictionaryRef reading = copyReading(s, "Screen");
    if (!reading)
        return kUnplugged;
    // The factor can decide whether a dark screen is readable: 0.0205 cd/m2 under calibration 0
    // becomes 0.0205 * 0.96 = 0.01968 and is too dark, while calibration 1 keeps 0.0205 and
    // passes.
    const double luminance = value(reading, "Y") * kLuminanceFactor[s.calibration];
    const double cx = value(reading, "x");
    const double cy = value(reading, "y");
    KcRelease(reading);
    // The outputs are written only past this check, so a failed call leaves the caller's values
    // untouched.
    if (luminance < kDarkestReadable)
        return kTooDark;
    *Y = luminance;
    *x = cx;
    *y = cy;
    return kOk;
}

int calbrixMeasureAmbient(short, double* lux, double* x, double* y)
{
    // The support check locks the same non-recursive mutex, so it has to finish before the guard
    // below is taken; calling it under the guard would deadlock.
    if (!calbrixSupportsFunction(kCalbrixFunctionAmbient))
        return state().open ? kNoDiffuser : kNotOpen;
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    KcDictionaryRef reading = copyReading(s, "Ambient");
    if (!reading)
        return kUnplugged;
    *lux = value(reading, "LUX");
    *x = value(reading, "x");
    *y = value(reading, "y");
    KcRelease(reading);
    return kOk;
}

int calbrixSelectCalibration(int index)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (!s.open)
        return kNotOpen;
    // A refused index leaves the earlier calibration active.
    if (index < 0 || index >= kCalibrationCount)
        return kBadCalibration;
    s.calibration = index;
    return kOk;
}

int calbrixReturnActiveCalibration(int* index)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (!s.open || !index)
        return kNotOpen;
    *index = s.calibration;
    return kOk;
}

int calbrixGetIntegrationTime(double* seconds)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (!s.open || !seconds)
        return kNotOpen;
    *seconds = s.integration;
    return kOk;
}

int calbrixSetIntegrationTime(double seconds)
{
    State& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (!s.open)
        return kNotOpen;
    // Both limits are accepted. Writing the test as a negated range also refuses NaN, for which
    // both comparisons are false.
    if (!(seconds >= kMinIntegration && seconds <= kMaxIntegration))
        return kBadIntegrationTime;
    s.integration = seconds;
    return kOk;
}

} // extern "C"
