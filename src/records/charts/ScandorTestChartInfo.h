#pragma once

// The geometry of a strip-reader chart: the grid of one page and the sizes and
// distances (millimetres) that the strip reader needs to find the patches.
struct ScandorTestChartInfo
{
    int NumberOfRows = 0;
    int NumberOfColumns = 0;
    float ChartSizeX = 0.0f;
    float BarSizeX = 0.0f;
    float BarSizeY = 0.0f;
    float DistancePaperEdgeToBar = 0.0f;
    float DistanceBarToFirstLine = 0.0f;
    float MarkerDistance = 0.0f;
    float PatchSizeX = 0.0f;
    float PatchSizeY = 0.0f;
    float MarkerPatchDistance = 0.0f;
};
