/*
 * Holds a black curve as control points and reads K from it at a tone position. The constructor
 * takes the caller's points or builds them from a preset, and checks them, but keeps them in the
 * given order. Each reading then sorts them, drops duplicates, computes limited tangents and
 * evaluates one cubic piece, so nothing is cached between calls.
 */
#include "printer/BlackGeneration.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarzel::printer {

namespace {

// Exponents of the preset curves, lightest black first.
constexpr std::array<double, 8> kPresetGamma = {3.0, 2.5, 2.0, 1.7, 1.4, 1.15, 0.9, 0.7};

// The isfinite test and the comparisons both turn away NaN, so it cannot enter a curve through the
// constructor.
bool inPercentRange(double value)
{
    return std::isfinite(value) && value >= 0.0 && value <= 100.0;
}

void checkPoints(const std::vector<BlackGeneration::Point>& points)
{
    for (const auto& p : points) {
        if (!inPercentRange(p.K) || !inPercentRange(p.L)) {
            core::fail(PR_OUT_OF_RANGE, "black curve points must lie in 0 to 100");
        }
    }
}

// Ascending in L; of equal L the later point in the caller's order stays.
std::vector<BlackGeneration::Point> orderedPoints(std::vector<BlackGeneration::Point> points)
{
    // The sort must be stable: the loop below lets a later point overwrite an earlier one of equal
    // L, and only a stable sort keeps the caller's order among them.
    std::stable_sort(
        points.begin(), points.end(),
        [](const BlackGeneration::Point& a, const BlackGeneration::Point& b) { return a.L < b.L; });
    std::vector<BlackGeneration::Point> unique;
    for (const auto& p : points) {
        if (!unique.empty() && unique.back().L == p.L) {
            unique.back() = p;
        } else {
            unique.push_back(p);
        }
    }
    // L now rises strictly, which the secants rely on, since they divide by the difference of
    // neighbouring L.
    return unique;
}

// Tangents of the monotone cubic: the mean of the neighbouring secants, zero
// at a local extremum, then limited so that no interval overshoots.
std::vector<double> monotoneTangents(const std::vector<BlackGeneration::Point>& p)
{
    // Needs at least two points, or n - 1 leaves no secant to read; interpolate answers a single
    // point before coming here.
    const std::size_t n = p.size();
    std::vector<double> secant(n - 1);
    for (std::size_t k = 0; k + 1 < n; ++k) {
        secant[k] = (p[k + 1].K - p[k].K) / (p[k + 1].L - p[k].L);
    }
    std::vector<double> m(n);
    m[0] = secant[0];
    m[n - 1] = secant[n - 2];
    for (std::size_t k = 1; k + 1 < n; ++k) {
        m[k] = secant[k - 1] * secant[k] <= 0.0 ? 0.0 : (secant[k - 1] + secant[k]) / 2.0;
    }
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // A flat interval stays flat only with zero tangents at both ends, and its zero secant
        // could not be divided by below.
        if (secant[k] == 0.0) {
            m[k] = 0.0;
            m[k + 1] = 0.0;
            continue;
        }
        // Tangents are measured in units of the secant and scaled back onto a circle of radius 3.
        // With secants 1 and 9 the middle tangent starts at 5, so alpha 1 and beta 5 give tau of
        // about 0.59 and tangents of about 0.59 and 2.94. Scaling only shrinks a tangent, so an
        // interval already handled keeps its limit.
        const double alpha = m[k] / secant[k];
        const double beta = m[k + 1] / secant[k];
        const double radius = alpha * alpha + beta * beta;
        if (radius > 9.0) {
            const double tau = 3.0 / std::sqrt(radius);
            m[k] = tau * alpha * secant[k];
            m[k + 1] = tau * beta * secant[k];
        }
    }
    return m;
}

double hermite(const BlackGeneration::Point& a, const BlackGeneration::Point& b, double ma, double mb,
               double x)
{
    // The tangents are K per unit of L, so they are multiplied by h to match t, which runs from 0
    // to 1.
    const double h = b.L - a.L;
    const double t = (x - a.L) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    const double value = (2 * t3 - 3 * t2 + 1) * a.K + (t3 - 2 * t2 + t) * h * ma + (-2 * t3 + 3 * t2) * b.K +
                         (t3 - t2) * h * mb;
    // The limited tangents keep the cubic between its end values; the clamp
    // only removes rounding beyond them.
    return std::clamp(value, std::min(a.K, b.K), std::max(a.K, b.K));
}

} // namespace

BlackGeneration::BlackGeneration(bool useMaximumBlack, bool intelligentBlack, double width,
                                 std::vector<Point> points, int preset)
    : core::Object(kKind), useMaximumBlack_(useMaximumBlack), intelligentBlack_(intelligentBlack),
      width_(width), curveType_(preset), points_(std::move(points))
{
    if (!inPercentRange(width)) {
        core::fail(PR_OUT_OF_RANGE, "black width must lie in 0 to 100");
    }
    if (preset < -1 || preset >= kPresetCount) {
        core::fail(PR_OUT_OF_RANGE, "black curve preset must be -1 or 0 to 8");
    }
    // A single point is discarded here, not merged with the preset curve.
    if (points_.size() < 2) {
        if (preset < 0) {
            core::fail(PR_BAD_PARAMETER, "a black curve needs two points or a preset");
        }
        points_ = presetCurve(kDefaultBlackStart, kDefaultMaximumBlack, preset);
    }
    checkPoints(points_);
}

// The base is built afresh from kKind, not copied from other. Members are listed by hand, so a new
// one must be added here or copies will lose it.
BlackGeneration::BlackGeneration(const BlackGeneration& other)
    : core::Object(kKind), separation_(other.separation_), useMaximumBlack_(other.useMaximumBlack_),
      intelligentBlack_(other.intelligentBlack_), width_(other.width_), curveType_(other.curveType_),
      points_(other.points_)
{
}

core::Ref<BlackGeneration> BlackGeneration::copy() const
{
    return core::Ref<BlackGeneration>::adopt(new BlackGeneration(*this));
}

void BlackGeneration::setSeparation(int separation)
{
    if (separation < UcrGcr || separation > Iterative) {
        core::fail(PR_WRONG_BLACK_TYPE, "black type must be 0 to 2");
    }
    separation_ = separation;
}

double BlackGeneration::blackAt(double position) const
{
    const double k = interpolate(points_, {position}).front();
    if (!useMaximumBlack_) {
        return k;
    }
    // With K 80 at position 100, a curve value of 40 becomes 50. The cap matters for a curve that
    // peaks earlier: 90 would become 112.5. A curve that ends at 0 has nothing to scale by and is
    // left as it is.
    const double darkest = interpolate(points_, {100.0}).front();
    return darkest > 0.0 ? std::min(100.0, k * 100.0 / darkest) : k;
}

std::vector<BlackGeneration::Point> BlackGeneration::presetCurve(double blackStart, double maximumBlack,
                                                                 int preset)
{
    if (preset < 0 || preset >= kPresetCount) {
        core::fail(PR_OUT_OF_RANGE, "black curve preset must be 0 to 8");
    }
    if (!inPercentRange(blackStart) || !inPercentRange(maximumBlack)) {
        core::fail(PR_OUT_OF_RANGE, "black start and maximum black must lie in 0 to 100");
    }
    // Preset 8 has no entry in the table of eight exponents, so it must be redirected before
    // indexing.
    const double gamma = kPresetGamma[std::size_t(preset == kPresetCount - 1 ? kDefaultPreset : preset)];
    // Point takes K first, then L. The two zero points make a flat stretch, so the curve leaves
    // the black start with zero slope. For black start 30, maximum 100 and preset 4, the point at
    // t = 0.5 is K 37.9 at L 65.
    std::vector<Point> points{{0.0, 0.0}, {0.0, blackStart}};
    for (const double t : {0.25, 0.5, 0.75}) {
        points.push_back({maximumBlack * std::pow(t, gamma), blackStart + (100.0 - blackStart) * t});
    }
    points.push_back({maximumBlack, 100.0});
    return points;
}

std::vector<double> BlackGeneration::interpolate(const std::vector<Point>& points,
                                                 const std::vector<double>& positions)
{
    if (points.empty()) {
        core::fail(PR_BAD_PARAMETER, "a black curve needs at least one point");
    }
    const std::vector<Point> p = orderedPoints(points);
    std::vector<double> results;
    results.reserve(positions.size());
    if (p.size() == 1) {
        results.assign(positions.size(), p.front().K);
        return results;
    }
    const std::vector<double> m = monotoneTangents(p);
    for (const double x : positions) {
        // Written as a negation so that a NaN position also gets the first K and does not reach
        // the search.
        if (!(x > p.front().L)) {
            results.push_back(p.front().K);
            continue;
        }
        if (x >= p.back().L) {
            results.push_back(p.back().K);
            continue;
        }
        // Finds the first point beyond x; the one before it opens the interval. The two range
        // tests above ensure that both exist. With L at 0, 30, 65 and 100, x = 30 finds 65, so k
        // is 1 and t is 0.
        const auto upper =
            std::upper_bound(p.begin(), p.end(), x, [](double v, const Point& q) { return v < q.L; });
        const std::size_t k = std::size_t(upper - p.begin()) - 1;
        results.push_back(hermite(p[k], p[k + 1], m[k], m[k + 1], x));
    }
    return results;
}

} // namespace quarzel::printer
