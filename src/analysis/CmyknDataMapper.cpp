/*
 * Delegates each cell to deviceTargetCoordinate(), passing the column count along.
 */
#include "analysis/CmyknDataMapper.h"

#include "analysis/DeviceTarget.h"

double CmyknDataMapper::value(int coordinate, const KcCT::Patch& patch)
{
    return deviceTargetCoordinate(coordinate, columnCount(), patch);
}
