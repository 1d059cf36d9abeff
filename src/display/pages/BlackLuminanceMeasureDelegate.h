#pragma once

#include "display/pages/DisplayPatchMeasureDelegate.h"

// The black of a display: a luminance below 10 cd/m2.
class BlackLuminanceMeasureDelegate : public DisplayPatchMeasureDelegate
{
    Q_OBJECT

public:
    bool isLuminanceMeasurement() const override { return true; }
    bool isWhiteMeasurement() const override { return false; }
    bool acceptsMeasurement(KcCT::ColorValue* yxy) const override;
};
