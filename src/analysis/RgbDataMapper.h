#pragma once

#include "analysis/DetailDataMapper.h"

// The device colour of a row: the coordinates of the patch's first target colour, whatever the
// measurement condition.
class RgbDataMapper : public DetailDataMapper
{
public:
    using DetailDataMapper::DetailDataMapper;
    double value(int coordinate, const KcCT::Patch& patch) override;
};
