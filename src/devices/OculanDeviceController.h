#pragma once

#include "devices/DeviceController.h"

namespace CorvaneDevice {

// The controller of the hand-held spectrophotometers: a white calibration on the tile (only the
// black calibration counts for screens and room light), a mode check against the unit's present
// mode, and the model's own settings sent as attribute commands.
class OculanDeviceController : public DeviceController
{
public:
    enum State
    {
        Offline = 0,
        Ready = 1,
        CalibrationRequired = 2,
        ReadySpot = 3,
        ReadyScanning = 4,
        Error = 6,
        CheckingMode = 200,
        CalibrationPending = 201
    };

    OculanDeviceController();

    int calibrationStatus() override;
    int illuminationMode() override;
    void deviceDidBecomeOnline() override;
    void reportOnline(IDeviceControllerListener* listener) override;
    void deviceDidBecomeOffline() override;
    void reportOffline(IDeviceControllerListener* listener) override;

    static bool isSecondGeneration(const Device& device);
    bool isSecondGeneration();
    void useBasicRecognition();
    bool hasUVCutFilter();
    bool hasZebraRulerSensor();
    bool hasIndicatorLed();
    bool hasAmbientLight();
    bool hasLowResolution();
    bool hasUVLed();
    bool hasWavelengthLed();
    bool supportsUVMeasurement();
    void ensureCalibratesOnButtonPress();

    void requestMode(const std::string& mode);
    void requestCalibration(bool clearFirst);
    int resetState();
    bool calibrationRequired();
    void setLowResolutionScan(bool on);
    bool isLowResolutionScan();
    std::string requestedMode() const { return m_requestedMode; }

protected:
    void didBeginCalibration(const Command& command) override;
    void didCalibrate(const Command& command, int errorCode) override;
    void didBeginMeasurement(const Command& command) override;
    void didMeasure(const Command& command, const std::vector<Measurement>& measurements,
                    int errorCode) override;
    void didSetMode(const Command& command, int errorCode) override;
    void didReceiveResponse(const Command& command, int errorCode) override;
    void calibrationStatusDidChange(int status) override;
    void performStep() override;
    int nextStep() override;
    void stateDidChange() override;

    // Sends SetAttribute straight to the unit: no response is awaited. Nothing without a unit.
    void setAttribute(const std::string& key, const std::string& value);
    // The online steps after the launch-error check.
    void becomeOnline();
    void reportOnlineTo(IDeviceControllerListener* listener);

private:
    std::string m_requestedMode;
};

} // namespace CorvaneDevice
