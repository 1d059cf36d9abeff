#pragma once

#include "maths/Matrix3.h"

#include <array>
#include <functional>
#include <vector>

namespace quarzel::printer {

class LatticeNormalMatrix;

// An L*a*b* table over the unit cube of 3 to 8 device axes, n points per
// axis, first axis slowest, and read exactly as lcms2 reads a CLUT: linear
// along the leading axes, tetrahedral over the last three. Fitting and
// evaluation share that rule, so the profile gives back what was fitted.
class Lattice
{
public:
    // The solver's iterations per level unless a fit asks for fewer.
    static constexpr int kFitIterations = 400;

    Lattice(int dims, int points);

    int dims() const { return dims_; }
    int points() const { return points_; }
    std::size_t nodeCount() const { return nodes_.size(); }
    std::vector<maths::Vec3>& nodes() { return nodes_; }
    const std::vector<maths::Vec3>& nodes() const { return nodes_; }

    // The nodes and weights (at most 4 * 2^(dims-3)) that interpolate at x
    // (dims values, clamped to 0..1); answers how many.
    int weights(const double* x, std::size_t* index, double* weight) const;
    maths::Vec3 evaluate(const double* x) const;
    // The value at x and its partial derivatives along every axis
    // (gradient[d] for axis d). Where the table has a kink, on a cell's or
    // a simplex's face, each derivative is the one-sided one in the
    // direction of more of that axis (less at the top, x = 1).
    maths::Vec3 evaluate(const double* x, maths::Vec3* gradient) const;
    // Corners of the leading axes at most (eight axes: five of them).
    static constexpr int kMaxCorners = 32;
    // Where x falls: the cell's first node, the fractions along every axis,
    // the four corners (offsets from a leading corner) and weights of the
    // simplex over the last three axes, and the corners of the leading axes
    // (corner c high along axis d where bit d is set) with their weights
    // and offsets from the base. Left uninitialised until located: the
    // inversion locates millions of times, and reads the value and then the
    // derivatives at one point, which is located once for both.
    struct Cell
    {
        std::size_t base;
        std::array<double, 8> frac;
        std::array<std::size_t, 4> tetraOffset;
        std::array<double, 4> tetraWeight;
        std::array<double, kMaxCorners> cornerWeight;
        std::array<std::size_t, kMaxCorners> cornerOffset;
    };
    void locate(const double* x, Cell& cell) const;
    // evaluate() at the point cell was located at.
    maths::Vec3 evaluate(const Cell& cell) const;
    // With axisScale, each axis's derivative is multiplied by its entry (a
    // chain rule's inner slope) before it is stored.
    maths::Vec3 evaluate(const Cell& cell, maths::Vec3* gradient, const double* axisScale = nullptr) const;

    // The unit-cube position of node k.
    std::vector<double> position(std::size_t k) const;

    // Node values minimising the interpolation error at the samples plus
    // lambda times the squared second differences along every axis (scaled
    // so that lambda means the same on any grid). Solved coarse to fine by
    // preconditioned conjugate gradients, the three output channels side by
    // side; samples that cover every node evenly need the fine level only.
    // stop is polled between iterations; true ends the fit early. start is
    // the coarsest level's value everywhere, near the values' middle.
    // iterationsPerLevel caps the solver's work on each level. tension adds
    // that share of squared first differences, which pull the table flat
    // where no sample holds it instead of carrying a slope on. With an
    // anchor (a table of the same axes), the bending penalised is the
    // table's less anchorBending times the anchor's, so that where no
    // sample holds the table it takes on that share of the anchor's shape.
    void fit(const std::vector<std::vector<double>>& samples, const std::vector<maths::Vec3>& values,
             const std::vector<double>& sampleWeights, double lambda, const std::function<bool()>& stop,
             const maths::Vec3& start = {50.0, 0.0, 0.0}, int iterationsPerLevel = kFitIterations,
             double tension = 0.0, const Lattice* anchor = nullptr, double anchorBending = 0.0);

private:
    void position(std::size_t k, double* x) const;
    // Every node set to the value of from at its position.
    void resample(const Lattice& from);
    // Calls work with std::integral_constant<int, dims()>.
    template <class Work> decltype(auto) withDims(Work work) const;
    template <int Dims> void locate(const double* x, Cell& cell) const;
    template <int Dims> maths::Vec3 valueAt(const Cell& cell) const;
    template <int Dims>
    maths::Vec3 valueAt(const Cell& cell, maths::Vec3* gradient, const double* axisScale = nullptr) const;
    // The normal matrix of a fit on this lattice.
    LatticeNormalMatrix normalMatrix(const std::vector<std::vector<double>>& samples,
                                     const std::vector<double>& sampleWeights, double lambda,
                                     double tension) const;
    // One level's fit with its normal matrix and that matrix's data term
    // diagonal.
    void fitLevel(const LatticeNormalMatrix& matrix, const std::vector<double>& data,
                  const std::vector<std::vector<double>>& samples, const std::vector<maths::Vec3>& values,
                  const std::vector<double>& sampleWeights, const std::function<bool()>& stop,
                  int iterationsPerLevel, const Lattice* anchor, double anchorBending);

    int dims_;
    int points_;
    std::vector<std::size_t> strides_;
    std::vector<maths::Vec3> nodes_;
};

} // namespace quarzel::printer
