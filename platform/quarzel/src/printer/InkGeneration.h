#pragma once

#include "core/Object.h"
#include "core/Ref.h"

#include <vector>

namespace quarzel::printer {

// How one extra ink takes over from the process inks: a curve of the ink's
// share (fraction 0 to 1) over the position from paper (0) to the ink's
// solid (100), the most of it allowed on the neutral axis (the neutral
// amount, percent), the hue range around the ink's own hue in which it
// replaces process inks (hue likeness, 0 to 100 standing for 0 to 90
// degrees), and whether the ink's whole solid must stay reachable.
class InkGeneration : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("igen");

    struct Point
    {
        double fraction = 0.0;
        double position = 0.0;
    };

    // Throws 48 for amounts outside 0 to 100, fractions outside 0 to 1 or
    // positions outside 0 to 100, 27 for fewer than two points.
    InkGeneration(double neutralAmount, double hueLikeness, bool preserveGamut, std::vector<Point> points);

    core::Ref<InkGeneration> copy() const;

    double neutralAmount() const { return neutralAmount_; }
    double hueLikeness() const { return hueLikeness_; }
    bool preserveGamut() const { return preserveGamut_; }
    const std::vector<Point>& points() const { return points_; }

    // The ink's share at a position, linear between the points.
    double fractionAt(double position) const;
    // Half-width in degrees of the hue range the ink serves.
    double hueRangeDegrees() const { return 90.0 * hueLikeness_ / 100.0; }

private:
    double neutralAmount_;
    double hueLikeness_;
    bool preserveGamut_;
    std::vector<Point> points_;
};

} // namespace quarzel::printer
