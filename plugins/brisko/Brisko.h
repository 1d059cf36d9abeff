#pragma once

#include "Doravo.h"

// The family's colorimeter without ambient light: it measures screens only, names itself by its
// customer serial text and passes the colorimeter library's errors on unchanged.
class Brisko : public Doravo
{
public:
    Brisko(KcStringRef devicePath, KcStringRef pluginPath, KcStringRef sourceId);

    void displayName(std::string& name) override;
    CorvaneDevice::Error sdkError2Error(int error) override;
    std::string errorString() override;
    CorvaneDevice::Error measure(CorvaneDevice::MutableMeasurementSet& measurements) override;
    bool processCommand(const CorvaneDevice::Command& command,
                        CorvaneDevice::MutableResponse& response) override;

protected:
    bool closesAfterFailedOpen() const override { return false; }
    std::string serialNumber() const override;
    bool offersAmbientLight() const override { return false; }
};
