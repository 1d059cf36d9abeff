#pragma once

#include "records/qa/DeltaETolerance.h"

// A colour-difference statistic rounded to the precision its limit is written
// in (one decimal at most): a limit of 1.5 passes every value below 1.55.
class JapanDeltaETolerance : public DeltaETolerance
{
public:
    using DeltaETolerance::DeltaETolerance;

    bool isPassed() const override;
};
