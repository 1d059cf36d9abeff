#pragma once

#include "devices/DeviceController.h"

#include <functional>

namespace CorvaneDevice {

// The colorimeter controller: no calibration step; before a screen reading it selects the matrix
// of the display's technology, derives the screen measure mode from it and flashes the LED. Each
// step of that chain is sent on the previous command's response.
class LumettoDeviceController : public DeviceController
{
public:
    enum State
    {
        Offline = 0,
        Ready = 1,
        Measuring = 3,
        Error = 6
    };
    using MatrixKeySource = std::function<std::string()>;

    LumettoDeviceController();

    void measure() override;
    void deviceDidBecomeOnline() override;
    void reportOnline(IDeviceControllerListener* listener) override;
    void deviceDidBecomeOffline() override;
    void reportOffline(IDeviceControllerListener* listener) override;

    void resetState();
    void requestCalibrations();
    std::string currentCalibrationKey();
    bool selectCalibration(const std::string& key);
    bool selectCalibrationAndMeasure(const std::string& key);
    bool isAIOModeSupported();
    void setLed(const std::string& config, const std::string& offTime, const std::string& onTime,
                const std::string& repetition);
    void ledOff();
    void ledSingleFlash();
    void ledDoubleFlash();
    void ledFastFlash();
    void ledPulse();

    // Where the chain reads the matrix key of the current display (the display selection sets it);
    // without one it keeps the key it has just selected.
    static void setDisplayMatrixKeySource(MatrixKeySource source);
    // The display-type number of a matrix key: "Generic Type N" gives N, "__Generic CMF__" 23, else 0.
    static int genericCmfIndex(const std::string& key);
    static std::string screenMeasureModeFor(const std::string& calibrationKey, bool aioSupported);

protected:
    void didCalibrate(const Command& command, int errorCode) override;
    void didMeasure(const Command& command, const std::vector<Measurement>& measurements,
                    int errorCode) override;
    void didReceiveResponse(const Command& command, int errorCode) override;
    void modeDidChange(const std::string& mode) override;
    void performStep() override;
    int nextStep() override;
    void stateDidChange() override;
    bool handleResponse(const CommandResponse& response) override;

private:
    bool applyCalibrationKey(const std::string& key, bool thenMeasure);
    void setScreenMeasureMode(const std::string& calibrationKey);
    bool canSend();
    void clearChain();
    void receiveCalibrations(const CommandResponse& response);

    bool m_setModeAfterKey = false;
    bool m_measureAfterModeSet = false;
    bool m_measureAfterLed = false;
    std::string m_appliedKey;
};

// The registry's class for the colorimeter; behaves as its base.
class MultiLumettoDeviceController : public LumettoDeviceController
{
};

} // namespace CorvaneDevice
