/*
 * Adds 0.5 and cuts off the decimals before comparing: with a limit of 2, 2.49 passes and 2.5
 * fails.
 */
#include "records/qa/DeltaETolerance.h"

int DeltaETolerance::roundHalfUp(double value)
{
    return static_cast<int>(value + 0.5);
}

bool DeltaETolerance::isPassed() const
{
    return getTolerance() >= static_cast<double>(roundHalfUp(getValue()));
}
