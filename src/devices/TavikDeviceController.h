#pragma once

#include "devices/DeviceController.h"

namespace CorvaneDevice {

// The controller of the dial instruments: the dial sets the measuring position, calibration is a
// clear followed by a button press on the white tile, and the unit's mode decides the ready state.
class TavikDeviceController : public DeviceController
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
        ReadyOtherMode = 7,
        CheckingMode = 200,
        CalibrationPending = 201
    };

    TavikDeviceController();

    int calibrationStatus() override;
    void deviceDidBecomeOnline() override;
    void reportOnline(IDeviceControllerListener* listener) override;
    void deviceDidBecomeOffline() override;
    void reportOffline(IDeviceControllerListener* listener) override;

    void requestMode(const std::string& mode);
    void requestCalibration(bool clearFirst);
    void resetState();
    bool calibrationRequired();
    void ensureAutoCalibration();
    std::string requestedMode() const { return m_requestedMode; }

protected:
    explicit TavikDeviceController(const std::string& identifier);

    void didBeginCalibration(const Command& command) override;
    void didCalibrate(const Command& command, int errorCode) override;
    void didBeginMeasurement(const Command& command) override;
    void didMeasure(const Command& command, const std::vector<Measurement>& measurements,
                    int errorCode) override;
    void didSetMode(const Command& command, int errorCode) override;
    void didReceiveResponse(const Command& command, int errorCode) override;
    void calibrationStatusDidChange(int status) override;
    void modeDidChange(const std::string& mode) override;
    void modesDidChange(const std::vector<std::string>& modes) override;
    void performStep() override;
    int nextStep() override;
    void stateDidChange() override;

private:
    std::string m_requestedMode;
    // A clear of the calibration is sent and its status notice not yet come.
    bool m_clearing = false;
};

} // namespace CorvaneDevice
