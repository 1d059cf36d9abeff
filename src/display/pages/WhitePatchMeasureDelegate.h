#pragma once

#include "display/pages/DisplayPatchMeasureDelegate.h"

// The white point of a display: any reading with a chromaticity.
class WhitePatchMeasureDelegate : public DisplayPatchMeasureDelegate
{
    Q_OBJECT

public:
    bool isLuminanceMeasurement() const override { return false; }
    bool isWhiteMeasurement() const override { return true; }
    bool acceptsMeasurement(KcCT::ColorValue* yxy) const override;
};
