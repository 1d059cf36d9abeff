#pragma once

#include <QMetaType>

// The pattern the projector aiming page shows, and the advice it gives when
// the instrument does not point at the middle of the projected image.
enum eDeviceOrientationCheck
{
    eNoBar = 0,
    eWhiteScreen = 1,
    eBlackScreen = 2,
    eCentreRectangle = 3,
    eLeftHalfBlack = 4,
    eRightHalfBlack = 5,
    eTopHalfBlack = 6,
    eBottomHalfBlack = 7,
    eLeftAndTooHigh = 8,
    eRightAndTooHigh = 9,
    eLeftAndTooLow = 10,
    eRightAndTooLow = 11,
    eTooFarAway = 12,
    eNoMeasurementData = 13
};

Q_DECLARE_METATYPE(eDeviceOrientationCheck)
