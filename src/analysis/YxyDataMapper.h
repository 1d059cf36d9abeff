#pragma once

#include "analysis/DetailDataMapper.h"

// Y, x, y of the row's measurement, derived from its spectrum through XYZ when it holds none.
class YxyDataMapper : public DetailDataMapper
{
public:
    using DetailDataMapper::DetailDataMapper;
    double value(int coordinate, const KcCT::Patch& patch) override;
};
