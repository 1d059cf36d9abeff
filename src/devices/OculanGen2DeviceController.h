#pragma once

#include "devices/OculanDeviceController.h"

namespace CorvaneDevice {

// The spectrophotometer controller the registry makes; serves both generations and adds the second
// generation's LED, scanning direction, adaptive measuring, precision calibration and launch checks.
class OculanGen2DeviceController : public OculanDeviceController
{
public:
    enum IndicatorSignal
    {
        MeasureFailed = 2,
        MeasureWrongRow = 3,
        WaitForScanLeft = 4,
        WaitForScanRight = 5,
        WaitForScan = 6,
        LedOff = 7
    };

    void deviceDidBecomeOnline() override;
    void reportOnline(IDeviceControllerListener* listener) override;
    virtual void recalibrate(bool clearFirst);

    void setPatchesPerLine(int count);
    void usePositionRecognition();
    void enablePrecisionCalibration();
    void simulateLampRestore();
    void setScanningDirection(int direction);
    int scanningDirection();
    std::string lastScanningDirection();
    bool isAcceleratedMode();
    void setAcceleratedMode(bool accelerated);
    void setIndicatorLed(int signal);
    void disableSuccessLedIndication();
    // Whether the registry's spectrophotometer reads a display patch in its long cycle: a unit of the
    // second generation (revision E or later) with adaptive measuring off.
    static bool registeredUnitNeedsLongCycle();

protected:
    void didMeasure(const Command& command, const std::vector<Measurement>& measurements,
                    int errorCode) override;
    void attributesDidChange(const std::map<std::string, std::string>& changedAttributes) override;
    bool handleResponse(const CommandResponse& response) override;

private:
    std::string onlineAttribute(const std::string& key);
};

} // namespace CorvaneDevice
