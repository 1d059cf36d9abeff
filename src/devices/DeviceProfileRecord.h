#pragma once

#include <QDateTime>
#include <QString>

// What the program keeps about one output device: its calibration matrix,
// its picture controls and its re-profiling reminder. A plain value; a
// device without a stored group reads as a default-constructed record.
struct DeviceProfileRecord
{
    int deviceType = -1;
    QString name;
    // Carried for the stored format's sake; nothing fills them yet.
    QString spareText;
    QDateTime spareDateTime;
    bool brightness = true;
    bool contrast = true;
    bool rgbGains = false;
    QString calibrationMatrix;
    // Days between re-profiling reminders.
    int reminder = 0;
    int ambientMonitoringMode = 0;
    int ambientLightPeriod = 0;

    // The picture-control flags are left out: they describe the monitor's
    // buttons, not which record this is.
    bool operator==(const DeviceProfileRecord& other) const;
    bool operator!=(const DeviceProfileRecord& other) const { return !(*this == other); }
};
