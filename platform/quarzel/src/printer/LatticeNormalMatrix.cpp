/*
 * Keeps a lattice fit's normal matrix in pieces and multiplies by it without ever forming it. The
 * constructor packs the samples' interpolation rows into flat arrays once; the other methods only
 * read them, so products, right-hand side and diagonals rest on the same rows. The smoothing terms
 * are not stored: two visitors walk the neighbours along each axis, and the callers pass in what
 * to do with them. A change to the terms in apply needs the same change in diagonal, or the two
 * describe different matrices.
 */
#include "printer/LatticeNormalMatrix.h"
#include "printer/Lattice.h"

#include <algorithm>
#include <array>

namespace quarzel::printer {

namespace {

// Room for one sample's weights, 128: the constructor's buffers are this long, so Lattice::weights
// must not write more than that.
constexpr int kMaxWeights = 4 << 5;

} // namespace

LatticeNormalMatrix::LatticeNormalMatrix(const Lattice& lattice,
                                         const std::vector<std::vector<double>>& samples,
                                         const std::vector<double>& sampleWeights, double mu, double tension)
    : dims_(lattice.dims()), points_(std::size_t(lattice.points())), nodeCount_(lattice.nodeCount()),
      strides_(std::size_t(lattice.dims())), rowStart_(samples.size() + 1, 0), sampleWeights_(sampleWeights),
      mu_(mu), tension_(tension)
{
    // The last axis runs fastest: three axes of 17 points get strides 289, 17 and 1. The neighbour
    // visitors rely on this matching the node numbers that Lattice::weights gives.
    std::size_t stride = 1;
    for (int d = dims_ - 1; d >= 0; --d) {
        strides_[std::size_t(d)] = stride;
        stride *= points_;
    }
    // Four entries a sample up to three axes, doubled by each further one: 8 for four axes. It is
    // only a reservation; the rows may still outgrow it.
    rowIndex_.reserve(samples.size() * (std::size_t(4) << std::max(0, dims_ - 3)));
    rowWeight_.reserve(rowIndex_.capacity());
    std::array<std::size_t, kMaxWeights> index{};
    std::array<double, kMaxWeights> weight{};
    for (std::size_t s = 0; s < samples.size(); ++s) {
        const int count = lattice.weights(samples[s].data(), index.data(), weight.data());
        for (int i = 0; i < count; ++i) {
            // A sample on a node or a face reads most of its cell's corners
            // with no weight: left out, they cost the solver nothing (a
            // profile's table sampled on the lattice's own nodes keeps one
            // of every eight entries, the sums their values).
            if (weight[std::size_t(i)] == 0.0)
                continue;
            rowIndex_.push_back(std::uint32_t(index[std::size_t(i)]));
            rowWeight_.push_back(weight[std::size_t(i)]);
        }
        // Row s ends where row s + 1 begins, so a sample without any nonzero weight leaves an
        // empty row and the later rows keep their sample numbers.
        rowStart_[s + 1] = rowIndex_.size();
    }
}

template <class Visit> void LatticeNormalMatrix::forEachSecondDifference(Visit visit) const
{
    for (int d = 0; d < dims_; ++d) {
        // k leaves out the first and last layer of each block, so both neighbours stay on the same
        // lattice line. Five points at stride 1 give the centres 1, 2 and 3; two points give none.
        const std::size_t stride = strides_[std::size_t(d)];
        for (std::size_t outer = 0; outer < nodeCount_; outer += stride * points_)
            for (std::size_t k = outer + stride; k < outer + stride * (points_ - 1); ++k)
                visit(k - stride, k, k + stride);
    }
}

template <class Visit> void LatticeNormalMatrix::forEachFirstDifference(Visit visit) const
{
    for (int d = 0; d < dims_; ++d) {
        const std::size_t stride = strides_[std::size_t(d)];
        for (std::size_t outer = 0; outer < nodeCount_; outer += stride * points_)
            for (std::size_t k = outer; k < outer + stride * (points_ - 1); ++k)
                visit(k, k + stride);
    }
}

double LatticeNormalMatrix::firstDifferenceWeight() const
{
    // A first difference at spacing h approximates h f', a second h^2 f'':
    // one spacing squared less of scale puts the two on the same footing.
    const double spacings = double(points_ - 1);
    // With 17 points there are 16 spacings, so the weight is mu * tension / 256.
    return mu_ * tension_ / (spacings * spacings);
}

void LatticeNormalMatrix::apply(const std::vector<double>& x, std::vector<double>& out) const
{
    // out is filled, not resized, so it must come in with size() entries; it must not be x either,
    // which is still read after this.
    std::fill(out.begin(), out.end(), 0.0);
    const std::size_t sampleCount = rowStart_.size() - 1;
    for (std::size_t s = 0; s < sampleCount; ++s) {
        double v = 0.0;
        for (std::size_t i = rowStart_[s]; i < rowStart_[s + 1]; ++i)
            v += rowWeight_[i] * x[rowIndex_[i]];
        // Row times x, then the weight, then the row transposed: the work grows with the stored
        // weights, not with the square of the node count.
        v *= sampleWeights_[s];
        for (std::size_t i = rowStart_[s]; i < rowStart_[s + 1]; ++i)
            out[rowIndex_[i]] += rowWeight_[i] * v;
    }
    addBending(x, out, 1.0);
    if (tension_ <= 0.0)
        return;
    const double first = firstDifferenceWeight();
    forEachFirstDifference([&](std::size_t k, std::size_t next) {
        const double r = first * (x[next] - x[k]);
        out[next] += r;
        out[k] -= r;
    });
}

void LatticeNormalMatrix::addBending(const std::vector<double>& x, std::vector<double>& out,
                                     double share) const
{
    const double mu = mu_ * share;
    forEachSecondDifference([&](std::size_t before, std::size_t k, std::size_t after) {
        // Handing r back with the same 1, -2, 1 applies the difference's transpose, which keeps
        // the term symmetric.
        const double r = mu * (x[before] - 2.0 * x[k] + x[after]);
        out[before] += r;
        out[k] -= 2.0 * r;
        out[after] += r;
    });
}

std::vector<double> LatticeNormalMatrix::rightHandSide(const std::vector<maths::Vec3>& values,
                                                       std::size_t channel) const
{
    std::vector<double> b(nodeCount_, 0.0);
    // values is read by sample number, so it needs an entry for each sample in the constructor's
    // order.
    for (std::size_t s = 0; s + 1 < rowStart_.size(); ++s)
        for (std::size_t i = rowStart_[s]; i < rowStart_[s + 1]; ++i)
            b[rowIndex_[i]] += sampleWeights_[s] * rowWeight_[i] * values[s][channel];
    return b;
}

std::vector<double> LatticeNormalMatrix::dataDiagonal() const
{
    std::vector<double> diagonal(nodeCount_, 0.0);
    for (std::size_t s = 0; s + 1 < rowStart_.size(); ++s)
        for (std::size_t i = rowStart_[s]; i < rowStart_[s + 1]; ++i)
            diagonal[rowIndex_[i]] += sampleWeights_[s] * rowWeight_[i] * rowWeight_[i];
    return diagonal;
}

std::vector<double> LatticeNormalMatrix::diagonal() const
{
    std::vector<double> diagonal = dataDiagonal();
    forEachSecondDifference([&](std::size_t before, std::size_t k, std::size_t after) {
        // The squares of 1, -2, 1. A node at least two steps from both ends is the centre of one
        // run and an outer node of two, 6 mu per axis; an end node gets mu alone.
        diagonal[before] += mu_;
        diagonal[k] += 4.0 * mu_;
        diagonal[after] += mu_;
    });
    if (tension_ <= 0.0)
        return diagonal;
    const double first = firstDifferenceWeight();
    forEachFirstDifference([&](std::size_t k, std::size_t next) {
        diagonal[k] += first;
        diagonal[next] += first;
    });
    return diagonal;
}

} // namespace quarzel::printer
