/*
 * Compares in tenths if the limit has a decimal, otherwise by the whole-number rule: limit 1.5
 * gives 15 against 10, and value 1.54 rounds to 15 and passes.
 */
#include "records/qa/JapanDeltaETolerance.h"

bool JapanDeltaETolerance::isPassed() const
{
    const double limit = getTolerance();
    const int limitTenths = static_cast<int>(limit * 10.0);
    const int wholeTenths = static_cast<int>(limit) * 10;
    if (limitTenths == wholeTenths)
        return DeltaETolerance::isPassed();
    return roundHalfUp(getValue() * 10.0) <= limitTenths;
}
