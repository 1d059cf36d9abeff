/*
 * Refuses null and any reading whose coordinates 1 and 2 are not both above zero.
 */
#include "display/pages/WhitePatchMeasureDelegate.h"

#include "colour/ColorValue.h"

bool WhitePatchMeasureDelegate::acceptsMeasurement(KcCT::ColorValue* yxy) const
{
    return yxy && yxy->coordinates().value(1) > 0.0 && yxy->coordinates().value(2) > 0.0;
}
