#pragma once

#include "analysis/DetailDataMapper.h"

// X, Y, Z of the row's measurement, derived from its spectrum when it holds none.
class XyzDataMapper : public DetailDataMapper
{
public:
    using DetailDataMapper::DetailDataMapper;
    double value(int coordinate, const KcCT::Patch& patch) override;
};
