#pragma once

#include "maths/Matrix3.h"
#include "printer/Lattice.h"
#include "printer/MeasuredChart.h"

#include <array>
#include <functional>
#include <vector>

namespace quarzel::printer {

// The printer's smooth device-to-PCS model: per-channel input shapers that
// even out each ink's single-channel ramp (monotone, partly linear so that
// no tone range is starved), then a regularised lattice fit of the media
// relative L*a*b* over the shaped cube. The one model serves the A2B tables,
// the inversion and the gamut queries.
class ForwardModel
{
public:
    static constexpr int kShaperEntries = 4096;
    // Share of the perceptual spacing in the shapers; the rest stays linear,
    // so that no tone range is starved of nodes. Mostly perceptual, the
    // lattice spends its nodes where the print still changes: sparse
    // charts, whose dark overprints the fit must bridge, gain most (on
    // every-fourth-patch subsets of published characterisation data the
    // whole chart's mean and maximum dE00 fall), dense charts are as before.
    static constexpr double kPerceptualShare = 0.8;

    // gridPoints per axis; smoothness 0..100, 50 the default (more is
    // smoother). weights may be empty (all 1). perceptualShare 0..1 of
    // the shapers; with none, a chart on a full grid of gridPoints steps
    // per axis keeps the lattice's nodes on its samples.
    ForwardModel(const MeasuredChart& chart, int gridPoints, double smoothness,
                 const std::vector<double>& weights, const std::function<bool()>& stop,
                 double perceptualShare = kPerceptualShare);

    int channels() const { return lattice_.dims(); }
    // device values 0..1 per channel.
    maths::Vec3 lab(const double* device) const;
    // The same with its partial derivatives along every device channel
    // (jacobian[c] for channel c), one-sided toward more of the channel
    // (less at 1) where the model has a kink.
    maths::Vec3 lab(const double* device, maths::Vec3* jacobian) const;
    // A device point shaped and located on the lattice once, for a solver
    // that reads the colour there and then, if it keeps the point, the
    // derivatives too.
    struct Point
    {
        // The shaper entry below each channel's value.
        std::array<int, 8> entry;
        Lattice::Cell cell;
    };
    void locate(const double* device, Point& point) const;
    // lab() at the point located.
    maths::Vec3 lab(const Point& point) const;
    maths::Vec3 lab(const Point& point, maths::Vec3* jacobian) const;
    // The shaper of channel c sampled at kShaperEntries points on 0..1.
    std::vector<double> shaper(int c) const
    {
        const auto first = shapers_.begin() + std::ptrdiff_t(c) * kShaperEntries;
        return {first, first + kShaperEntries};
    }
    const Lattice& lattice() const { return lattice_; }
    void shape(const double* device, double* shaped) const;

private:
    // True where the shapers follow the chart's grid (see followGrid).
    bool buildShapers(const MeasuredChart& chart, double perceptualShare);
    // A sample's shaped values on a chart the shapers follow, each set on
    // the lattice's node that its grid step maps to.
    void snapToNode(std::vector<double>& shaped) const;
    // A chart sampled on a full grid of the lattice's size, however its
    // steps lie along each axis, gets shapers that put the lattice's nodes
    // on its samples; false for any other chart.
    bool followGrid(const MeasuredChart& chart);
    void keepLightnessMonotone(bool rgb);
    // The physical model's L*a*b* at every node of the lattice.
    std::vector<maths::Vec3> priorNodes(const MeasuredChart& chart) const;
    // Channel c's shaped value of device, and the shaper entry below it.
    double shapeChannel(std::size_t c, double device, int& entry) const;
    // The device values whose shaped values are given.
    void unshape(const double* shaped, double* device) const;

    // The shapers' tables one after the other, kShaperEntries a channel:
    // every evaluation reads them, and through one array a lookup is one
    // load where a table per channel made it two in a row.
    std::vector<double> shapers_;
    Lattice lattice_;
};

} // namespace quarzel::printer
