/*
 * Picks one coordinate of the Yxy triple; a column out of range, no measurement or a failed
 * conversion gives kMissingValue.
 */
#include "analysis/YxyDataMapper.h"

#include "analysis/MeasurementColours.h"

double YxyDataMapper::value(int coordinate, const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* measured = measurement(patch);
    QVector<double> values;
    if (coordinate < 0 || coordinate >= columnCount() || !measured ||
        !MeasurementColours::yxy(*measured, values))
        return kMissingValue;
    return values.value(coordinate, kMissingValue);
}
