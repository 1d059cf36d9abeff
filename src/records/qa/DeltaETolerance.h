#pragma once

#include "records/qa/Tolerance.h"

// A colour-difference statistic, judged as the standards print it: the value
// is rounded to a whole number before it is compared with the limit.
class DeltaETolerance : public Tolerance
{
public:
    using Tolerance::Tolerance;

    bool isPassed() const override;

protected:
    static int roundHalfUp(double value);
};
