/*
 * Passes the Tintorra device identifier to the dial panel's protected constructor; the behaviour
 * itself is inherited.
 */
#include "display/pages/TintorraDisplayMeasurement.h"

#include "CorvaneDevice.h"

TintorraDisplayMeasurement::TintorraDisplayMeasurement(bool inWorkflowType3, bool isWhite, QWidget* parent)
    : TavikDisplayMeasurement(inWorkflowType3, isWhite, KcStringGetCString(kKcDeviceIdentifierTintorra),
                              parent)
{
}
