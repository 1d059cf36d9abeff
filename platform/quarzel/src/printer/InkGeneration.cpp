/*
 * Checks and sorts an ink curve's points once, at construction, so that the lookup can walk them
 * in ascending position. A copy passes through the same constructor and is checked again.
 */
#include "printer/InkGeneration.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <algorithm>

namespace quarzel::printer {

namespace {

void requirePercent(double value, const char* what)
{
    // The negated test also refuses NaN, which fails both comparisons.
    if (!(value >= 0.0 && value <= 100.0))
        core::fail(PR_OUT_OF_RANGE, std::string(what) + " outside 0 to 100");
}

} // namespace

InkGeneration::InkGeneration(double neutralAmount, double hueLikeness, bool preserveGamut,
                             std::vector<Point> points)
    : core::Object(kKind), neutralAmount_(neutralAmount), hueLikeness_(hueLikeness),
      preserveGamut_(preserveGamut), points_(std::move(points))
{
    requirePercent(neutralAmount, "neutral amount");
    requirePercent(hueLikeness, "hue likeness");
    if (points_.size() < 2)
        core::fail(PR_BAD_PARAMETER, "an ink curve needs two points");
    for (const Point& p : points_) {
        requirePercent(p.position, "ink curve position");
        if (!(p.fraction >= 0.0 && p.fraction <= 1.0))
            core::fail(PR_OUT_OF_RANGE, "ink curve fraction outside 0 to 1");
    }
    // Stable, so points sharing a position keep the order given: fractionAt returns the first
    // one's fraction at that position and interpolates from the last one's beyond it, which makes
    // a step.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const Point& a, const Point& b) { return a.position < b.position; });
}

core::Ref<InkGeneration> InkGeneration::copy() const
{
    return core::makeRef<InkGeneration>(neutralAmount_, hueLikeness_, preserveGamut_, points_);
}

double InkGeneration::fractionAt(double position) const
{
    // Before the first point and after the last the curve stays flat.
    if (position <= points_.front().position)
        return points_.front().fraction;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& a = points_[i - 1];
        const Point& b = points_[i];
        // Points of 0.2 at 40 and 0.6 at 80 give 0.2 + 0.4 * 10 / 40 = 0.3 at position 50.
        if (position <= b.position) {
            const double span = b.position - a.position;
            return span <= 0.0 ? b.fraction : a.fraction + (b.fraction - a.fraction) * (position - a.position) / span;
        }
    }
    return points_.back().fraction;
}

} // namespace quarzel::printer
