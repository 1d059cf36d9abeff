#pragma once

#include "colour/LabColorValue.h"

#include <QList>

#include <functional>

// The 3 x 3 field of variations around a spot colour: rows shift a*, columns
// shift b*, by one step each, L* unchanged; entry 4 is the colour itself. The
// step is searched so that the CIEDE2000 difference of a shift in a* lies
// between 3 and 4.
class SpotFlower
{
public:
    using Difference = std::function<double(const KcCT::LabColorValue&, const KcCT::LabColorValue&)>;

    // At most 100 passes; steps grow as 5, 8, 13, ... and, after an overshoot,
    // as half the step plus the previous one. The difference defaults to CIEDE2000.
    static double step(const KcCT::LabColorValue& colour, const Difference& difference = {});
    // Entry i sits in row i / 3 and column i % 3.
    static QList<KcCT::LabColorValue> variations(const KcCT::LabColorValue& colour, double step);
};
