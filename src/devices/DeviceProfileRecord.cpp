#include "devices/DeviceProfileRecord.h"

bool DeviceProfileRecord::operator==(const DeviceProfileRecord& other) const
{
    return deviceType == other.deviceType && name == other.name && spareText == other.spareText &&
           spareDateTime == other.spareDateTime && calibrationMatrix == other.calibrationMatrix &&
           reminder == other.reminder && ambientMonitoringMode == other.ambientMonitoringMode &&
           ambientLightPeriod == other.ambientLightPeriod;
}
