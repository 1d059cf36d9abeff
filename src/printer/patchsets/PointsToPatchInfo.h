#pragma once

#include "colour/Patch.h"

#include <QString>

// Reads the fixed CMYK calibration charts installed with the program: one
// patch per line of four tab-separated ink percentages.
class PointsToPatchInfo
{
public:
    // The file of a chart size: 1 medium, 2 large, any other small.
    static QString fileName(int size);

    // The chart of that size from the program's folder.
    KcCT::PatchList_t loadPatches(int size) const;
    // From the "CalibrationTestCharts" files below folder. A line of other
    // than four fields is skipped; a line whose ink lies outside 0 to 100
    // gives a patch whose target holds no coordinates.
    KcCT::PatchList_t loadPatches(int size, const QString& folder) const;
};
