#pragma once

#include "maths/Matrix3.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quarzel::printer {

class Lattice;

// The normal matrix of a lattice fit: the samples' weighted interpolation
// rows (R^T W R) plus mu times the squared second differences along every
// axis and, with a tension, mu times tension times the squared first
// differences (scaled by the spacing, so that tension means the same on any
// grid). Applied one output channel at a time.
class LatticeNormalMatrix
{
public:
    LatticeNormalMatrix(const Lattice& lattice, const std::vector<std::vector<double>>& samples,
                        const std::vector<double>& sampleWeights, double mu, double tension = 0.0);

    std::size_t size() const { return nodeCount_; }
    int dims() const { return dims_; }
    int points() const { return int(points_); }
    double mu() const { return mu_; }
    double tension() const { return tension_; }

    void apply(const std::vector<double>& x, std::vector<double>& out) const;
    // Adds share times the bending term (mu times the squared second
    // differences' operator) times x to out.
    void addBending(const std::vector<double>& x, std::vector<double>& out, double share) const;
    // R^T W values for one channel.
    std::vector<double> rightHandSide(const std::vector<maths::Vec3>& values, std::size_t channel) const;
    // The data term's diagonal, and the whole matrix's.
    std::vector<double> dataDiagonal() const;
    std::vector<double> diagonal() const;

private:
    // Visits every run of three neighbours along an axis: (before, node,
    // after), each axis in ascending node order.
    template <class Visit> void forEachSecondDifference(Visit visit) const;
    // Visits every pair of neighbours along an axis: (node, next).
    template <class Visit> void forEachFirstDifference(Visit visit) const;
    // The weight of one squared first difference.
    double firstDifferenceWeight() const;

    int dims_;
    std::size_t points_;
    std::size_t nodeCount_;
    std::vector<std::size_t> strides_;
    // Sparse interpolation rows of the samples, their nonzero weights
    // packed one after the other (a sample uses far fewer weights than the
    // most any sample may): the solver streams through them every
    // iteration.
    std::vector<std::uint32_t> rowIndex_;
    std::vector<double> rowWeight_;
    std::vector<std::size_t> rowStart_;
    std::vector<double> sampleWeights_;
    double mu_;
    double tension_;
};

} // namespace quarzel::printer
