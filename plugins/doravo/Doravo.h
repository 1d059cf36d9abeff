#pragma once

#include "DevicePlugin.h"

// The older display colorimeter with an ambient-light diffuser, driven through the colorimeter
// library.
class Doravo : public CorvaneDevice::DevicePlugin
{
public:
    Doravo(KcStringRef devicePath, KcStringRef pluginPath, KcStringRef sourceId);

    void displayName(std::string& name) override;
    CorvaneDevice::Error sdkError2Error(int error) override;
    std::string errorString() override;
    CorvaneDevice::DevicePluginConnectResult connect() override;
    bool disconnect() override;
    CorvaneDevice::Error calibrate() override;
    CorvaneDevice::Error measure(CorvaneDevice::MutableMeasurementSet& measurements) override;
    CorvaneDevice::Error setMode(const std::string& mode) override;
    bool processCommand(const CorvaneDevice::Command& command,
                        CorvaneDevice::MutableResponse& response) override;
    virtual void updateCalibrationAttributes();

    CorvaneDevice::Error changeMode(const std::string& mode);
    static std::string measurementTypeForMode(const std::string& mode);

    // A reading whose chromaticity y is not above zero cannot be turned into XYZ.
    static constexpr int kUnreadableReading = 4;
    // The calibration index of LCD screens in the colorimeter's list.
    static constexpr int kLcdCalibration = 1;

protected:
    // What the other colorimeter of the family does differently at connect.
    virtual bool closesAfterFailedOpen() const { return true; }
    virtual std::string serialNumber() const;
    virtual bool offersAmbientLight() const;
    CorvaneDevice::Error setAttribute(const CorvaneDevice::Command& command);
    // Y, x, y of a screen reading: "yxY" and "XYZ".
    static void addEmissiveColours(KcMeasurementRef measurement, const double reading[3]);

    int measureType = 1;
    int units = 1;
};
