#pragma once

#include "devices/DeviceCenter.h"
#include "devices/IDeviceControllerListener.h"

#include <map>
#include <string>
#include <vector>

namespace CorvaneDevice {

// The base of the instrument controllers: follows one unit of its model, sends it commands and
// keeps the receipt of the last one, sorts responses by command name into handlers, and runs a step
// machine whose states the model's subclass defines.
class DeviceController : public IDeviceObserver, public ICommandResponseObserver
{
public:
    explicit DeviceController(const std::string& modelName);
    ~DeviceController() override;
    DeviceController(const DeviceController&) = delete;
    DeviceController& operator=(const DeviceController&) = delete;

    void onDeviceChanged(Device device, int changeType) override;
    virtual void measure();
    virtual void enable();
    virtual bool isEnabled();
    virtual void disable();
    virtual void calibrate();
    virtual void calibrateBlack();
    virtual int calibrationStatus();
    virtual bool isBlackCalibrated();
    virtual int sensorPosition();
    virtual std::string mode();
    virtual void setMode(const std::string& mode);
    virtual bool supportsMode(const std::string& mode);
    virtual std::vector<std::string> modes();
    virtual int illuminationMode();
    virtual void setRecognition(const std::string& value);
    virtual int lastLaunchErrorCode();
    virtual std::string serialNumber();
    virtual std::string calibrationMatrix();
    virtual void deviceDidBecomeOnline() = 0;
    virtual void reportOnline(IDeviceControllerListener* listener) = 0;
    virtual void deviceDidBecomeOffline() = 0;
    virtual void reportOffline(IDeviceControllerListener* listener) = 0;
    virtual void setOnlineReported(bool reported);
    virtual bool onlineReported();

    void onCommandResponse(CommandResponse response) override;

    // The registry: the controller of a supported model, made and registered on the first request.
    static DeviceController* controllerForName(const std::string& identifier);
    static bool isSupported(const std::string& identifier);
    static DeviceController* createForName(const std::string& identifier);

    std::string modelName() const { return m_modelName; }
    void registerObservers();
    // Follows a unit of the model that was plugged before the controller observed the model.
    void adoptAttachedUnit();
    void addListener(IDeviceControllerListener* listener);
    void removeListener(IDeviceControllerListener* listener);
    std::vector<IDeviceControllerListener*> listeners() const { return m_listeners; }
    int state() const { return m_state; }
    void setState(int state, bool notify);
    void advance();
    void notifyError(int errorCode);
    void notifyUpdated();
    Device* device() const;
    void sendCommand(const Command& command);
    bool hasFeature(const std::string& name);
    bool selectDevice(const std::string& path);
    bool usableDevices(std::vector<Device>& list);
    bool isOwnDevice(const Device& device);
    bool isOnline() const { return m_online; }
    std::string devicePath() const { return m_devicePath; }
    void updateAvailability();
    void applyDeviceChanges(unsigned flags);
    static std::map<std::string, std::string>
    changedAttributes(const std::map<std::string, std::string>& before,
                      const std::map<std::string, std::string>& after);

protected:
    virtual void didBeginCalibration(const Command& command);
    virtual void didCalibrate(const Command& command, int errorCode) = 0;
    virtual void didBeginMeasurement(const Command& command);
    virtual void didMeasure(const Command& command, const std::vector<Measurement>& measurements,
                            int errorCode) = 0;
    virtual void didSetMode(const Command& command, int errorCode);
    virtual void didReceiveResponse(const Command& command, int errorCode);
    virtual void didCancelMeasurement(const Command& command);
    virtual void didPrescan(const Command& command, int errorCode);
    virtual void calibrationStatusDidChange(int status);
    virtual void modeDidChange(const std::string& mode);
    virtual void modesDidChange(const std::vector<std::string>& modes);
    virtual void softwareMeasurementAvailabilityDidChange(bool available);
    virtual void attributesDidChange(const std::map<std::string, std::string>& changedAttributes);
    virtual void performStep() = 0;
    virtual int nextStep() = 0;
    virtual void stateDidChange() = 0;
    virtual bool handleResponse(const CommandResponse& response);

    void sendNamed(const std::string& name);

    // What several families tell their listeners in the same words.
    void notifyStateChanged();
    // The listeners hear the code, then the error state.
    void failWith(int errorCode);
    // With a unit: the listeners hear its present mode.
    void announcePresentMode();
    void announceBeginCalibration();
    void announceFinishedCalibration(bool fromHardwareButton, int errorCode);
    void deliverMeasurements(const std::vector<Measurement>& measurements);
    // The handler forms of the hand-held families: a failed calibration also enters the error
    // state; readings reach the listeners only while measuring (the listeners hear of one dropped),
    // and an empty or failed one is an error; a mode set is announced and advances; a lost calibration
    // requires a new one.
    void finishCalibration(const Command& command, int errorCode);
    void deliverOrFail(const std::vector<Measurement>& measurements, int errorCode, bool measuring);
    void modeSetThenAdvance(int errorCode);
    void reportCalibrationStatus(int status, int calibrationRequiredState);
    template <class FamilyListener> void announceBeginMeasurement(const Command& command)
    {
        bool button = fromHardwareButton(command);
        for (IDeviceControllerListener* listener : listeners())
            if (auto* family = dynamic_cast<FamilyListener*>(listener))
                family->deviceControllerDidBeginMeasurement(this, button);
    }
    // Sets the state quietly and tells only this listener.
    void reportStateTo(IDeviceControllerListener* listener, int state);
    static bool fromHardwareButton(const Command& command);
    // The integer illumination attribute as a condition: 0 (UV cut) gives 2 (M2), 1 gives 0 (M0), else -1.
    int illuminationModeFromAttribute();
    // The unit's hardware revision begins with a capital from "E" to "Z".
    static bool hasSecondGenerationRevision(const Device& unit);
    bool hasSecondGenerationRevision();

private:
    // Whether an answer is heard now; an own command's answer is no longer awaited once heard.
    bool acceptAnswer(const Command& command);

    int m_state = 0;
    bool m_online = false;
    std::vector<IDeviceControllerListener*> m_listeners;
    std::string m_devicePath;
    std::string m_modelName;
    std::map<std::string, std::string> m_lastAttributes;
    // The receipts of the commands sent and not yet answered, oldest first. A command may be sent
    // before the one before it is answered (a reading asked while the mode is still being set); each
    // answer is still the controller's own.
    std::vector<Receipt> m_awaited;
    bool m_onlineReported = true;
};

} // namespace CorvaneDevice
