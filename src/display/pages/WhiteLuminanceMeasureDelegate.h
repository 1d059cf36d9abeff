#pragma once

#include "display/pages/DisplayPatchMeasureDelegate.h"

// The white luminance of a display: above 10 cd/m2.
class WhiteLuminanceMeasureDelegate : public DisplayPatchMeasureDelegate
{
    Q_OBJECT

public:
    bool isLuminanceMeasurement() const override { return true; }
    bool isWhiteMeasurement() const override { return false; }
    bool acceptsMeasurement(KcCT::ColorValue* yxy) const override;
};
