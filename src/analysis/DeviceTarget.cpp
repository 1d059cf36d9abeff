/*
 * Reads one coordinate of a patch's first target colour; an index outside columnCount, a patch
 * without a target or a shorter colour gives the missing value.
 */
#include "analysis/DeviceTarget.h"

#include "analysis/DetailDataMapper.h"
#include "colour/ColorValue.h"

double deviceTargetCoordinate(int coordinate, int columnCount, const KcCT::Patch& patch)
{
    KcCT::ColorValue* target = nullptr;
    if (coordinate < 0 || coordinate >= columnCount || !patch.firstTargetColor(target))
        return DetailDataMapper::kMissingValue;
    const QVector<double>& values = target->coordinates();
    return coordinate < values.size() ? values.at(coordinate) : DetailDataMapper::kMissingValue;
}
