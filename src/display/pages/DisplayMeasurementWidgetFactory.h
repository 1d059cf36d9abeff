#pragma once

class DeviceDisplayMeasurementBase;
class DisplayPatchMeasureDelegate;

// The single-shot panel of the given display instrument kind for a measure
// mode (an eMeasureMode), handed the delegate; null, with a logged error,
// when that instrument family has no panel for the mode. The caller owns it.
DeviceDisplayMeasurementBase* createDisplayMeasurementWidget(DisplayPatchMeasureDelegate* delegate,
                                                             int displayDeviceType, int measureMode);
