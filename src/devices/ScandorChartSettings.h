#pragma once

namespace CorvaneDevice {

// The layout of a strip-reader chart as the chart definition gives it (lengths in mm).
struct ScandorTestChartInfo
{
    int NumberOfRows = 0;
    int NumberOfColumns = 0;
    float ChartSizeX = 0;
    float BarSizeX = 0;
    float BarSizeY = 0;
    float DistancePaperEdgeToBar = 0;
    float DistanceBarToFirstLine = 0;
    float MarkerDistance = 0;
    float PatchSizeX = 0;
    float PatchSizeY = 0;
    float MarkerPatchDistance = 0;
};

// What the strip reader is told about the next sheet.
struct ScandorChartSettings
{
    // The layout is printed in the barcode; the reader takes it in its prescan.
    bool isBarcodeChart = false;
    // Each row is read once per illumination pass.
    bool isDualScan = false;
    ScandorTestChartInfo layout;
};

} // namespace CorvaneDevice
