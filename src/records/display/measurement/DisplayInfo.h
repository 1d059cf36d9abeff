#pragma once

#include <QString>

// One connected display as the colour engine reports it; copied by value to
// the display pages.
struct DisplayInfo
{
    QString displayName;
    int displayId = -1;
    QString serialNumber;
    QString manufacturerId;
    bool primary = false;
    bool appleDisplay = false;
    // "iMac 4k" when the engine flags an iMac with a 4K or larger panel.
    QString hardwareId;
    // Empty while there is no calibration-matrix selector.
    QString technologyType;
    int refreshRate = 0;
    QString deviceName;
};
