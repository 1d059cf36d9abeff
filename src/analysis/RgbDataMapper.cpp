/*
 * Delegates the cell to deviceTargetCoordinate, passing the mapper's own column count along.
 */
#include "analysis/RgbDataMapper.h"

#include "analysis/DeviceTarget.h"

double RgbDataMapper::value(int coordinate, const KcCT::Patch& patch)
{
    return deviceTargetCoordinate(coordinate, columnCount(), patch);
}
