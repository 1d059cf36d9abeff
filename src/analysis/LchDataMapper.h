#pragma once

#include "analysis/DetailDataMapper.h"

// L*, C*, h of the row's measurement, from its LCh, its L*a*b* or its spectrum (D50, two degree).
class LchDataMapper : public DetailDataMapper
{
public:
    explicit LchDataMapper(bool visible) : DetailDataMapper(visible, 3) {}
    double value(int coordinate, const KcCT::Patch& patch) override;
};
