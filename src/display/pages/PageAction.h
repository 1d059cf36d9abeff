#pragma once

#include <QMetaType>

// The transition a full-screen page asks of the measuring sequence.
enum ePageAction
{
    NextPage = 0,
    PreviousPage = 1
};

// How a calibration ahead of the measuring ended, as the Measurement step hears it.
enum eCalibrationResult
{
    CalibrationFailed = 0,
    CalibrationSucceeded = 1,
    CalibrationConnectionLost = 2,
    CalibrationControllerDecides = 3,
    CalibrationControllerDecidesLater = 4
};

Q_DECLARE_METATYPE(ePageAction)
Q_DECLARE_METATYPE(eCalibrationResult)
