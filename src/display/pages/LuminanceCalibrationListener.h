#pragma once

// Told when a luminance calibration that it asked a display controller for has ended.
// The page that starts such a run listens only for its duration, so the controller
// hands the run's status here instead of reporting a finished calibration run.
class LuminanceCalibrationListener
{
public:
    virtual ~LuminanceCalibrationListener() = default;
    virtual void onLuminanceCalibrationComplete(int statusCode) = 0;
};
