#include "printer/ForwardModel.h"

#include "maths/ColorDifference.h"
#include "printer/NeugebauerPrior.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace quarzel::printer {

namespace {

// Smoothing weight of the fit at smoothness 50, chosen by hold-out error on
// published characterisation data; each 25 steps of smoothness scale it 10x.
constexpr double kDefaultLambda = 2e-5;
// L* a node may gain over its neighbour with less of one ink: heavy
// overprints do lighten a little as the surface saturates, which the
// measurements show and a dense chart must keep.
constexpr double kLightnessTolerance = 0.1;
// Solver iterations per level of the correction fit. Its values are small
// and mostly local, so a few dozen steps give all the accuracy that the
// full solve does at a tenth of the time.
constexpr int kCorrectionIterations = 30;

// The least of an ink a single-channel ramp must reach to shape its
// channel: beyond it the ramp is continued up to the solid.
constexpr double kRampReach = 0.75;
// Device values nearer than this are one step of a sampled grid.
constexpr double kSameStep = 1e-6;
// Shaper entries over which a derivative is taken.
constexpr int kSlopeSpan = 4;
// A sparse chart leaves the far corners of the ink cube, the heaviest dark
// overprints above all, to the smoothing term. Bending alone carries the
// slope of the last patches on to the solid, past where the print has
// stopped changing; a share of tension pulls the table flat there instead.
// Dense charts hold their corners with patches, so the share falls as the
// third power of the patches per cell, the ink cube cut in five along each
// axis (every fourth patch of published characterisation data: the whole
// chart's maximum dE00 lower on each, the mean no higher). Charts of extra inks are fitted
// on coarse lattices and keep bending alone: pulled flat, their extra
// ink's solid would fall short of its chroma.
constexpr double kSparseTension = 0.3;
constexpr double kSparseCellsPerAxis = 5.0;

// Share of the physical model's bending kept in the fit of a chart with
// fewer patches than cells (every fourth patch of published
// characterisation data: TR003's whole-chart maximum dE00 2.83 to 2.43).
constexpr double kPriorBending = 0.75;

double patchesPerCell(const MeasuredChart& chart)
{
    return double(chart.device.size()) / std::pow(kSparseCellsPerAxis, double(chart.channels));
}

double tensionOf(const MeasuredChart& chart)
{
    if (chart.channels > 4)
        return 0.0;
    const double perCell = patchesPerCell(chart);
    return kSparseTension * std::min(1.0, 1.0 / (perCell * perCell * perCell));
}

// Channel c's values over the chart, in order, each exact repeat once. A
// chart on a grid holds a few of them, found in one pass, where sorting
// every patch's value took most of the shapers' making; a chart with more
// than `few` gives all of its values.
std::vector<double> distinctValues(const MeasuredChart& chart, std::size_t c, std::size_t few)
{
    std::vector<double> values;
    for (const std::vector<double>& d : chart.device) {
        if (std::find(values.begin(), values.end(), d[c]) != values.end())
            continue;
        if (values.size() == few) {
            values.clear();
            for (const std::vector<double>& all : chart.device)
                values.push_back(all[c]);
            break;
        }
        values.push_back(d[c]);
    }
    std::sort(values.begin(), values.end());
    return values;
}

double lambdaOf(double smoothness)
{
    return kDefaultLambda * std::pow(10.0, (smoothness - 50.0) / 25.0);
}

} // namespace

inline double ForwardModel::shapeChannel(std::size_t c, double device, int& entry) const
{
    const double v = std::clamp(device, 0.0, 1.0) * (kShaperEntries - 1);
    entry = std::min(int(v), kShaperEntries - 2);
    const double t = v - entry;
    const double* table = shapers_.data() + c * kShaperEntries;
    return table[entry] * (1.0 - t) + table[entry + 1] * t;
}

ForwardModel::ForwardModel(const MeasuredChart& chart, int gridPoints, double smoothness,
                           const std::vector<double>& weights, const std::function<bool()>& stop,
                           double perceptualShare)
    : lattice_(chart.channels, gridPoints)
{
    const bool onGrid = buildShapers(chart, perceptualShare);
    std::vector<std::vector<double>> shaped(chart.device.size(),
                                            std::vector<double>(std::size_t(chart.channels)));
    for (std::size_t i = 0; i < chart.device.size(); ++i) {
        shape(chart.device[i].data(), shaped[i].data());
        if (onGrid)
            snapToNode(shaped[i]);
    }
    std::vector<double> w = weights;
    if (w.size() != chart.device.size())
        w.assign(chart.device.size(), 1.0);
    const double lambda = lambdaOf(smoothness);
    // Where the chart is sparse, the table bends about the physical
    // model rather than about flat: the model carries the print's shape
    // into corners no patch holds.
    std::optional<Lattice> anchor;
    if (NeugebauerPrior::suits(chart) && patchesPerCell(chart) < 1.0) {
        anchor.emplace(chart.channels, gridPoints);
        anchor->nodes() = priorNodes(chart);
    }
    lattice_.fit(shaped, chart.lab, w, lambda, stop, {50.0, 0.0, 0.0}, Lattice::kFitIterations,
                 tensionOf(chart), anchor ? &*anchor : nullptr, kPriorBending);
    keepLightnessMonotone(chart.isRgb());
    // The monotone table is the prior of a second fit of what it leaves at
    // the patches: dense measurements win back their accuracy, while far
    // from any patch the small smooth correction keeps the prior's shape.
    std::vector<maths::Vec3> residual(chart.lab.size());
    for (std::size_t i = 0; i < chart.lab.size(); ++i) {
        const maths::Vec3 prior = lattice_.evaluate(shaped[i].data());
        for (std::size_t c = 0; c < 3; ++c)
            residual[i][c] = chart.lab[i][c] - prior[c];
    }
    Lattice correction(chart.channels, gridPoints);
    correction.fit(shaped, residual, w, lambda, stop, {0.0, 0.0, 0.0}, kCorrectionIterations);
    for (std::size_t k = 0; k < lattice_.nodeCount(); ++k)
        for (std::size_t c = 0; c < 3; ++c)
            lattice_.nodes()[k][c] += correction.nodes()[k][c];
}

std::vector<maths::Vec3> ForwardModel::priorNodes(const MeasuredChart& chart) const
{
    const NeugebauerPrior prior(chart);
    std::vector<maths::Vec3> nodes(lattice_.nodeCount());
    std::array<double, 8> device{};
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const std::vector<double> x = lattice_.position(k);
        unshape(x.data(), device.data());
        nodes[k] = prior.lab(device.data());
    }
    return nodes;
}

void ForwardModel::unshape(const double* shaped, double* device) const
{
    for (std::size_t c = 0; c < std::size_t(channels()); ++c) {
        const double* begin = shapers_.data() + c * kShaperEntries;
        const double* end = begin + kShaperEntries;
        const double* hi = std::lower_bound(begin, end, shaped[c]);
        if (hi == begin) {
            device[c] = 0.0;
        } else if (hi == end) {
            device[c] = 1.0;
        } else {
            const auto lo = hi - 1;
            const double t = *hi > *lo ? (shaped[c] - *lo) / (*hi - *lo) : 0.0;
            device[c] = (double(lo - begin) + t) / (kShaperEntries - 1);
        }
    }
}

void ForwardModel::keepLightnessMonotone(bool rgb)
{
    // More ink never lightens a print. Where patches are far apart, above
    // all in the dark overprints, the smooth fit can carry a slope past
    // where the measurements saturate; a running minimum along each ink
    // axis (maximum for RGB, whose values fall towards the solid) keeps
    // every node no lighter, within the tolerance, than the node with less
    // of one ink.
    std::vector<maths::Vec3>& nodes = lattice_.nodes();
    const auto points = std::size_t(lattice_.points());
    std::size_t stride = 1;
    for (int d = lattice_.dims() - 1; d >= 0; --d, stride *= points) {
        for (std::size_t k = 0; k < nodes.size(); ++k) {
            if ((k / stride) % points == 0)
                continue;
            double& l = nodes[k][0];
            const double previous = nodes[k - stride][0];
            l = rgb ? std::max(l, previous - kLightnessTolerance)
                    : std::min(l, previous + kLightnessTolerance);
        }
    }
}

void ForwardModel::snapToNode(std::vector<double>& shaped) const
{
    // The shaper's table reads a grid step between two of its entries a
    // few ten-thousandths of a cell off its node: each sample then reached
    // into its cell's every corner with a sliver of weight, some six
    // corners a sample where the node alone holds it.
    const double steps = double(lattice_.points() - 1);
    for (double& v : shaped)
        v = std::round(v * steps) / steps;
}

bool ForwardModel::buildShapers(const MeasuredChart& chart, double perceptualShare)
{
    if (perceptualShare <= 0.0 && followGrid(chart))
        return true;
    const std::vector<double> paper = chart.paper();
    const maths::Vec3 paperLab = {100.0, 0.0, 0.0};
    shapers_.assign(std::size_t(chart.channels) * kShaperEntries, 0.0);
    for (int c = 0; c < chart.channels; ++c) {
        // The channel's own ramp: patches with every other channel at paper.
        std::map<double, maths::Vec3> ramp;
        ramp[paper[std::size_t(c)]] = paperLab;
        for (std::size_t i = 0; i < chart.device.size(); ++i) {
            bool single = true;
            for (int o = 0; o < chart.channels && single; ++o)
                single = o == c || std::abs(chart.device[i][std::size_t(o)] - paper[std::size_t(o)]) < 1e-6;
            if (single)
                ramp[chart.device[i][std::size_t(c)]] = chart.lab[i];
        }
        // Ink amount from paper: for RGB the value falls towards the solid.
        std::vector<std::pair<double, double>> distance;
        const bool rgb = chart.isRgb();
        std::vector<std::pair<double, maths::Vec3>> ordered;
        for (const auto& [v, lab] : ramp)
            ordered.emplace_back(rgb ? 1.0 - v : v, lab);
        std::sort(ordered.begin(), ordered.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        double total = 0.0;
        distance.emplace_back(ordered.front().first, 0.0);
        for (std::size_t k = 1; k < ordered.size(); ++k) {
            total += std::max(1e-3, maths::deltaE76(ordered[k - 1].second, ordered[k].second));
            distance.emplace_back(ordered[k].first, total);
        }
        // A ramp that stops short of the solid (a sparse chart may leave it
        // out) continues at its last segment's pace: a linear shaper there
        // would spend the lattice's few dark nodes where nothing changes.
        const std::size_t measured = ordered.size();
        if (measured >= 3 && ordered.back().first < 1.0 - 1e-6 && ordered.back().first >= kRampReach) {
            const auto& last = distance[measured - 1];
            const auto& before = distance[measured - 2];
            total += (last.second - before.second) / (last.first - before.first) * (1.0 - last.first);
            distance.emplace_back(1.0, total);
        }
        const bool usable =
            measured >= 3 && ordered.front().first <= 1e-6 && distance.back().first >= 1.0 - 1e-6;
        double* table = shapers_.data() + std::size_t(c) * kShaperEntries;
        for (int e = 0; e < kShaperEntries; ++e) {
            const double x = double(e) / (kShaperEntries - 1);
            double y = x;
            if (usable) {
                const double ink = rgb ? 1.0 - x : x;
                auto hi = std::lower_bound(distance.begin(), distance.end(), ink,
                                           [](const auto& p, double v) { return p.first < v; });
                double d;
                if (hi == distance.begin()) {
                    d = 0.0;
                } else if (hi == distance.end()) {
                    d = total;
                } else {
                    const auto lo = hi - 1;
                    const double t = (ink - lo->first) / (hi->first - lo->first);
                    d = lo->second + t * (hi->second - lo->second);
                }
                const double perceptual = rgb ? 1.0 - d / total : d / total;
                y = perceptualShare * perceptual + (1.0 - perceptualShare) * x;
            }
            // The profile stores the shaper in 16 bits: fit through the same values.
            table[std::size_t(e)] = std::round(std::clamp(y, 0.0, 1.0) * 65535.0) / 65535.0;
        }
    }
    return false;
}

bool ForwardModel::followGrid(const MeasuredChart& chart)
{
    const std::size_t points = std::size_t(lattice_.points());
    std::vector<std::vector<double>> axes(std::size_t(chart.channels));
    std::size_t product = 1;
    for (std::size_t c = 0; c < axes.size(); ++c) {
        std::vector<double>& axis = axes[c];
        axis = distinctValues(chart, c, 4 * points);
        axis.erase(
            std::unique(axis.begin(), axis.end(), [](double a, double b) { return b - a < kSameStep; }),
            axis.end());
        if (axis.size() != points || axis.front() > kSameStep || axis.back() < 1.0 - kSameStep)
            return false;
        product *= points;
    }
    if (product != chart.device.size())
        return false;
    shapers_.assign(axes.size() * kShaperEntries, 0.0);
    for (std::size_t c = 0; c < axes.size(); ++c) {
        const std::vector<double>& axis = axes[c];
        for (int e = 0; e < kShaperEntries; ++e) {
            const double x = double(e) / (kShaperEntries - 1);
            const auto hi =
                std::clamp(std::upper_bound(axis.begin(), axis.end(), x), axis.begin() + 1, axis.end() - 1);
            const auto lo = hi - 1;
            const double t = std::clamp((x - *lo) / (*hi - *lo), 0.0, 1.0);
            shapers_[c * kShaperEntries + std::size_t(e)] =
                (double(lo - axis.begin()) + t) / double(points - 1);
        }
    }
    return true;
}

void ForwardModel::shape(const double* device, double* shaped) const
{
    int entry = 0;
    for (std::size_t c = 0; c < std::size_t(channels()); ++c)
        shaped[c] = shapeChannel(c, device[c], entry);
}

maths::Vec3 ForwardModel::lab(const double* device) const
{
    std::array<double, 8> shaped{};
    shape(device, shaped.data());
    return lattice_.evaluate(shaped.data());
}

maths::Vec3 ForwardModel::lab(const double* device, maths::Vec3* jacobian) const
{
    Point point;
    locate(device, point);
    return lab(point, jacobian);
}

void ForwardModel::locate(const double* device, Point& point) const
{
    std::array<double, 8> shaped{};
    for (std::size_t c = 0; c < std::size_t(channels()); ++c)
        shaped[c] = shapeChannel(c, device[c], point.entry[c]);
    lattice_.locate(shaped.data(), point.cell);
}

maths::Vec3 ForwardModel::lab(const Point& point) const
{
    return lattice_.evaluate(point.cell);
}

maths::Vec3 ForwardModel::lab(const Point& point, maths::Vec3* jacobian) const
{
    // The table holds 16-bit steps, too coarse for one entry's slope: the
    // secant over a few entries, forward but backward at the top. The
    // lattice multiplies each channel's derivatives by it as it stores
    // them, where a second pass read them back.
    std::array<double, 8> slopes;
    for (std::size_t c = 0; c < std::size_t(channels()); ++c) {
        const int from = std::min(point.entry[c], kShaperEntries - 1 - kSlopeSpan);
        const double* table = shapers_.data() + c * kShaperEntries;
        const double rise = table[from + kSlopeSpan] - table[from];
        slopes[c] = rise * (kShaperEntries - 1) / kSlopeSpan;
    }
    return lattice_.evaluate(point.cell, jacobian, slopes.data());
}

} // namespace quarzel::printer
