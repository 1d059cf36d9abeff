#pragma once

// What a CGATS file of the program's own dialect contains and how its numbers
// are written. Copied by value; the writers each hold their own.
class CGATSOptionsInfo
{
public:
    int SelectedCGATSVersion = 0;
    int SelectedMeasurementCondition = -1;
    int SelectedCieIlluminant = 1;
    int SelectedCieObserver = 0;
    bool WriteSampleID = true;
    bool WriteSAMPLE_NAME = true;
    bool WriteSAMPLE_NAMELocationCode = true;
    bool WriteXYZ = false;
    bool WritexyY = false;
    bool WriteInkColorValues = true;
    bool WriteLab = false;
    bool WriteLch = false;
    bool WriteSpectrum = true;
    bool WriteDensity = false;
    bool WriteMinusPaper = false;
    bool UsePeriodSeparator = true;
    bool Use0_1Scale = true;
    bool Use380_730Range = true;
};
