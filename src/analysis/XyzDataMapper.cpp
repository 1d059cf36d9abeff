/*
 * Picks one coordinate of the XYZ triple; a column out of range, no measurement or a failed
 * conversion gives kMissingValue.
 */
#include "analysis/XyzDataMapper.h"

#include "analysis/MeasurementColours.h"

double XyzDataMapper::value(int coordinate, const KcCT::Patch& patch)
{
    KcCT::MeasuredColorValue* measured = measurement(patch);
    QVector<double> values;
    if (coordinate < 0 || coordinate >= columnCount() || !measured ||
        !MeasurementColours::xyz(*measured, values))
        return kMissingValue;
    return values.value(coordinate, kMissingValue);
}
