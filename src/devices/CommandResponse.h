#pragma once

#include "deviceobjects/Measurement.h"
#include "devices/Command.h"
#include "devices/Data.h"

namespace CorvaneDevice {

class CommandResponse : public Type
{
public:
    using Type::Type;

    Command command() const
    {
        KcDeviceCommandRef command = KcDeviceCommandResponseCopyCommand(own());
        if (!command)
            CORVANE_DEVICE_THROW("NULL value");
        return Command(command, true);
    }

    std::string devicePath() const { return command().devicePath(); }
    int errorCode() const { return KcDeviceCommandResponseGetCode(own()); }
    bool containsMeasurements() const { return KcDeviceCommandResponseContainsMeasurementSet(own()) != 0; }

    std::vector<Measurement> measurements() const
    {
        KcMeasurementSetRef set = KcDeviceCommandResponseCopyMeasurementSet(own());
        if (!set)
            CORVANE_DEVICE_THROW("NULL value");
        std::vector<Measurement> list;
        for (long i = 0; i < KcMeasurementSetGetCount(set); ++i)
            if (KcMeasurementRef measurement = KcMeasurementSetGetMeasurementAtIndex(set, i))
                list.emplace_back(measurement, false);
        KcRelease(set);
        return list;
    }

    Data data() const
    {
        KcDataRef data = KcDeviceCommandResponseGetData(own());
        if (!data)
            CORVANE_DEVICE_THROW("NULL value");
        return Data(data, false);
    }

private:
    KcDeviceCommandResponseRef own() const
    {
        return static_cast<KcDeviceCommandResponseRef>(checkedHandle());
    }
};

} // namespace CorvaneDevice
