#pragma once

#include "analysis/DetailDataMapper.h"

// L*, a*, b* of the row's measurement for the mapper's illuminant and observer; also the Lab
// converter of a data set (its measurement condition, illuminant and observer).
class LabDataMapper : public DetailDataMapper
{
public:
    using DetailDataMapper::DetailDataMapper;
    double value(int coordinate, const KcCT::Patch& patch) override;
    // Accepts 1 (D50) and 3 (D65).
    bool setIlluminant(int illuminant) override;
    // Accepts 0 (two degree) and 1 (ten degree).
    bool setObserver(int observer) override;
    // Derives and stores the Lab of the converter's condition when a spectrum is there.
    bool preparePatch(const KcCT::Patch& patch) override;
    // The L*a*b* of the patch under this converter; false for a patch without a measurement of the
    // condition or whose spectrum cannot be converted.
    bool labOf(const KcCT::Patch& patch, QVector<double>& out) const;
};
