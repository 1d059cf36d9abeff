#include "printer/Lattice.h"
#include "core/WorkerPool.h"
#include "printer/LatticeMultigrid.h"
#include "printer/LatticeNormalMatrix.h"
#include "printer/SmoothingPreconditioner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

namespace quarzel::printer {

namespace {

constexpr double kTolerance = 1e-10;
// The least iteration cap for which a fit pays for a multigrid cycle: a
// cap of a few dozen steps asks for a deliberately rough solve, which
// Jacobi steps give cheapest.
constexpr int kMultigridFrom = 100;
// The least share of the mean data weight every node must carry for the
// data term to count as spread evenly over the lattice.
constexpr double kEvenCoverage = 0.5;

// Whether every node carries at least kEvenCoverage of the mean data weight.
bool evenlyCovered(const std::vector<double>& dataDiagonal, double mean)
{
    return mean > 0.0 && std::all_of(dataDiagonal.begin(), dataDiagonal.end(),
                                     [mean](double d) { return d >= kEvenCoverage * mean; });
}

double meanOf(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0.0 : sum / double(values.size());
}

} // namespace

Lattice::Lattice(int dims, int points) : dims_(dims), points_(points), strides_(std::size_t(dims))
{
    std::size_t stride = 1;
    for (int d = dims - 1; d >= 0; --d) {
        strides_[std::size_t(d)] = stride;
        stride *= std::size_t(points);
    }
    nodes_.assign(stride, maths::Vec3{0.0, 0.0, 0.0});
}

template <class Work> decltype(auto) Lattice::withDims(Work work) const
{
    // Each axis count has code of its own: with the count known to the
    // compiler, the loops over axes and corners cost next to nothing, and
    // the inversion evaluates the lattice millions of times.
    switch (dims_) {
    case 3:
        return work(std::integral_constant<int, 3>{});
    case 4:
        return work(std::integral_constant<int, 4>{});
    case 5:
        return work(std::integral_constant<int, 5>{});
    case 6:
        return work(std::integral_constant<int, 6>{});
    case 7:
        return work(std::integral_constant<int, 7>{});
    default:
        return work(std::integral_constant<int, 8>{});
    }
}

template <int Dims> void Lattice::locate(const double* x, Cell& cell) const
{
    constexpr int kLinear = Dims - 3;
    cell.base = 0;
    for (int d = 0; d < Dims; ++d) {
        const double v = std::clamp(x[d], 0.0, 1.0) * (points_ - 1);
        const int low = std::min(int(v), points_ - 2);
        cell.frac[std::size_t(d)] = v - low;
        cell.base += std::size_t(low) * strides_[std::size_t(d)];
    }
    // Tetrahedral part: walk the corners from the base in descending order
    // of the fractions of the last three axes.
    std::array<int, 3> order = {kLinear, kLinear + 1, kLinear + 2};
    const auto before = [&](int a, int b) { return cell.frac[std::size_t(a)] > cell.frac[std::size_t(b)]; };
    if (before(order[1], order[0]))
        std::swap(order[0], order[1]);
    if (before(order[2], order[1]))
        std::swap(order[1], order[2]);
    if (before(order[1], order[0]))
        std::swap(order[0], order[1]);
    std::size_t offset = 0;
    double previous = 1.0;
    for (int i = 0; i < 3; ++i) {
        const double f = cell.frac[std::size_t(order[std::size_t(i)])];
        cell.tetraOffset[std::size_t(i)] = offset;
        cell.tetraWeight[std::size_t(i)] = previous - f;
        previous = f;
        offset += strides_[std::size_t(order[std::size_t(i)])];
    }
    cell.tetraOffset[3] = offset;
    cell.tetraWeight[3] = previous;
    // Corner c's weight is the product over the leading axes in ascending
    // order of its side's fraction; doubling the set of corners one axis
    // at a time forms every product in that order.
    cell.cornerWeight[0] = 1.0;
    cell.cornerOffset[0] = 0;
    for (int d = 0, count = 1; d < kLinear; ++d, count *= 2) {
        const double f = cell.frac[std::size_t(d)];
        for (int c = 0; c < count; ++c) {
            cell.cornerWeight[std::size_t(c + count)] = cell.cornerWeight[std::size_t(c)] * f;
            cell.cornerOffset[std::size_t(c + count)] =
                cell.cornerOffset[std::size_t(c)] + strides_[std::size_t(d)];
            cell.cornerWeight[std::size_t(c)] *= 1.0 - f;
        }
    }
}

int Lattice::weights(const double* x, std::size_t* index, double* weight) const
{
    return withDims([&](auto dims) {
        constexpr int kDims = decltype(dims)::value;
        Cell cell;
        locate<kDims>(x, cell);
        int n = 0;
        for (int corner = 0; corner < 1 << (kDims - 3); ++corner) {
            const std::size_t origin = cell.base + cell.cornerOffset[std::size_t(corner)];
            for (int t = 0; t < 4; ++t, ++n) {
                index[n] = origin + cell.tetraOffset[std::size_t(t)];
                weight[n] = cell.cornerWeight[std::size_t(corner)] * cell.tetraWeight[std::size_t(t)];
            }
        }
        return n;
    });
}

void Lattice::locate(const double* x, Cell& cell) const
{
    withDims([&](auto dims) { locate<decltype(dims)::value>(x, cell); });
}

maths::Vec3 Lattice::evaluate(const double* x) const
{
    return withDims([&](auto dims) {
        Cell cell;
        locate<decltype(dims)::value>(x, cell);
        return valueAt<decltype(dims)::value>(cell);
    });
}

maths::Vec3 Lattice::evaluate(const double* x, maths::Vec3* gradient) const
{
    return withDims([&](auto dims) {
        Cell cell;
        locate<decltype(dims)::value>(x, cell);
        return valueAt<decltype(dims)::value>(cell, gradient);
    });
}

maths::Vec3 Lattice::evaluate(const Cell& cell) const
{
    return withDims([&](auto dims) { return valueAt<decltype(dims)::value>(cell); });
}

maths::Vec3 Lattice::evaluate(const Cell& cell, maths::Vec3* gradient, const double* axisScale) const
{
    return withDims([&](auto dims) { return valueAt<decltype(dims)::value>(cell, gradient, axisScale); });
}

template <int Dims> maths::Vec3 Lattice::valueAt(const Cell& cell) const
{
    // The nodes and weights of weights(), summed in its order.
    const maths::Vec3* nodes = nodes_.data() + cell.base;
    double r0 = 0.0, r1 = 0.0, r2 = 0.0;
    for (int corner = 0; corner < 1 << (Dims - 3); ++corner) {
        const maths::Vec3* origin = nodes + cell.cornerOffset[std::size_t(corner)];
        const double cw = cell.cornerWeight[std::size_t(corner)];
        for (int t = 0; t < 4; ++t) {
            const double w = cw * cell.tetraWeight[std::size_t(t)];
            const maths::Vec3& v = origin[cell.tetraOffset[std::size_t(t)]];
            r0 += w * v[0];
            r1 += w * v[1];
            r2 += w * v[2];
        }
    }
    return {r0, r1, r2};
}

template <int Dims>
maths::Vec3 Lattice::valueAt(const Cell& cell, maths::Vec3* gradient, const double* axisScale) const
{
    constexpr int kLinear = Dims - 3;
    // Summed here and stored once: the caller's array could alias the nodes.
    double r0 = 0.0, r1 = 0.0, r2 = 0.0;
    std::array<maths::Vec3, Dims> slope;
    for (maths::Vec3& s : slope)
        s = {0.0, 0.0, 0.0};
    const double scale = double(points_ - 1);
    // One of the last three axes: the edge difference across the simplex
    // that more of that axis enters (less at the top), the same edge from
    // every corner of the leading axes.
    std::array<std::size_t, 3> ahead{};
    for (int a = kLinear; a < Dims; ++a) {
        const double f = cell.frac[std::size_t(a)];
        const bool top = f >= 1.0;
        for (int b = kLinear; b < Dims; ++b) {
            const double g = cell.frac[std::size_t(b)];
            if (b != a && (top ? g >= f : g > f))
                ahead[std::size_t(a - kLinear)] += strides_[std::size_t(b)];
        }
    }
    const maths::Vec3* nodes = nodes_.data() + cell.base;
    for (int corner = 0; corner < 1 << kLinear; ++corner) {
        const double w = cell.cornerWeight[std::size_t(corner)];
        const maths::Vec3* origin = nodes + cell.cornerOffset[std::size_t(corner)];
        double v0 = 0.0, v1 = 0.0, v2 = 0.0;
        for (int t = 0; t < 4; ++t) {
            const double tw = cell.tetraWeight[std::size_t(t)];
            const maths::Vec3& n = origin[cell.tetraOffset[std::size_t(t)]];
            v0 += tw * n[0];
            v1 += tw * n[1];
            v2 += tw * n[2];
        }
        r0 += w * v0;
        r1 += w * v1;
        r2 += w * v2;
        const double edgeWeight = w * scale;
        for (int a = kLinear; a < Dims; ++a) {
            const maths::Vec3& low = origin[ahead[std::size_t(a - kLinear)]];
            const maths::Vec3& high = origin[ahead[std::size_t(a - kLinear)] + strides_[std::size_t(a)]];
            maths::Vec3& s = slope[std::size_t(a)];
            s[0] += edgeWeight * (high[0] - low[0]);
            s[1] += edgeWeight * (high[1] - low[1]);
            s[2] += edgeWeight * (high[2] - low[2]);
        }
        // A leading axis: the product of the other leading axes' weights
        // times this corner's side of the axis.
        for (int d = 0; d < kLinear; ++d) {
            double others = (corner >> d) & 1 ? scale : -scale;
            for (int e = 0; e < kLinear; ++e)
                if (e != d)
                    others *= (corner >> e) & 1 ? cell.frac[std::size_t(e)] : 1.0 - cell.frac[std::size_t(e)];
            maths::Vec3& s = slope[std::size_t(d)];
            s[0] += others * v0;
            s[1] += others * v1;
            s[2] += others * v2;
        }
    }
    if (axisScale) {
        for (int d = 0; d < Dims; ++d)
            for (std::size_t k = 0; k < 3; ++k)
                gradient[d][k] = slope[std::size_t(d)][k] * axisScale[d];
    } else {
        std::copy(slope.begin(), slope.end(), gradient);
    }
    return {r0, r1, r2};
}

std::vector<double> Lattice::position(std::size_t k) const
{
    std::vector<double> x(static_cast<std::size_t>(dims_));
    position(k, x.data());
    return x;
}

void Lattice::position(std::size_t k, double* x) const
{
    for (int d = 0; d < dims_; ++d)
        x[d] = double((k / strides_[std::size_t(d)]) % std::size_t(points_)) / (points_ - 1);
}

void Lattice::resample(const Lattice& from)
{
    std::array<double, 8> x;
    for (std::size_t k = 0; k < nodes_.size(); ++k) {
        position(k, x.data());
        nodes_[k] = from.evaluate(x.data());
    }
}

void Lattice::fit(const std::vector<std::vector<double>>& samples, const std::vector<maths::Vec3>& values,
                  const std::vector<double>& sampleWeights, double lambda, const std::function<bool()>& stop,
                  const maths::Vec3& start, int iterationsPerLevel, double tension, const Lattice* anchor,
                  double anchorBending)
{
    // Coarse levels first: each gives the next its starting values, which
    // the smoothing term alone would take long to spread into empty cells.
    // Where the samples cover every node evenly (a table sampled on the
    // lattice itself), the data term holds every node and the fine level
    // converges on its own in a few steps.
    // The fine level's normal matrix tells whether they do, and serves its
    // fit: the samples' interpolation rows are found once.
    const LatticeNormalMatrix fine = normalMatrix(samples, sampleWeights, lambda, tension);
    const std::vector<double> fineData = fine.dataDiagonal();
    const bool even = evenlyCovered(fineData, meanOf(fineData));
    std::vector<int> levels;
    for (int n = points_; n >= 5 && (!even || n == points_); n = (n + 1) / 2) {
        levels.push_back(n);
        if ((n - 1) % 2 != 0)
            break;
    }
    std::reverse(levels.begin(), levels.end());
    // The fine level alone fits in the lattice's own nodes: a start level
    // and a working copy beside them were two more tables of nodes, fresh
    // memory each fit (a device link's sides fit four times).
    if (levels.size() == 1 && levels.front() == points_) {
        std::fill(nodes_.begin(), nodes_.end(), start);
        fitLevel(fine, fineData, samples, values, sampleWeights, stop, iterationsPerLevel, anchor,
                 anchorBending);
        return;
    }
    Lattice coarse(dims_, levels.front());
    for (std::size_t i = 0; i < coarse.nodes_.size(); ++i)
        coarse.nodes_[i] = start;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        Lattice current(dims_, levels[level]);
        // The first level starts from start itself.
        if (current.points_ == coarse.points_)
            current.nodes_ = coarse.nodes_;
        else
            current.resample(coarse);
        if (current.points_ == points_) {
            current.fitLevel(fine, fineData, samples, values, sampleWeights, stop, iterationsPerLevel, anchor,
                             anchorBending);
        } else {
            const LatticeNormalMatrix matrix = current.normalMatrix(samples, sampleWeights, lambda, tension);
            current.fitLevel(matrix, matrix.dataDiagonal(), samples, values, sampleWeights, stop,
                             iterationsPerLevel, anchor, anchorBending);
        }
        coarse = std::move(current);
        if (stop && stop())
            break;
    }
    if (coarse.points_ == points_) {
        nodes_ = std::move(coarse.nodes_);
    } else {
        resample(coarse);
    }
}

LatticeNormalMatrix Lattice::normalMatrix(const std::vector<std::vector<double>>& samples,
                                          const std::vector<double>& sampleWeights, double lambda,
                                          double tension) const
{
    // Smoothing weight: second differences at spacing h approximate
    // h^2 f'', so (n-1)^4 makes lambda grid-independent, and the node count
    // puts the term on the footing of one sample's error.
    double sampleTotal = 0.0;
    for (double w : sampleWeights)
        sampleTotal += w;
    const double h4 = std::pow(double(points_ - 1), 4.0);
    const double mu = lambda * sampleTotal * h4 / double(nodes_.size());
    return LatticeNormalMatrix(*this, samples, sampleWeights, mu, tension);
}

void Lattice::fitLevel(const LatticeNormalMatrix& matrix, const std::vector<double>& data,
                       const std::vector<std::vector<double>>& samples,
                       const std::vector<maths::Vec3>& values, const std::vector<double>& sampleWeights,
                       const std::function<bool()>& stop, int iterationsPerLevel, const Lattice* anchor,
                       double anchorBending)
{
    const std::size_t nodeCount = nodes_.size();
    const double mu = matrix.mu();

    // Preconditioner. Where the data cover every node evenly, the normal
    // matrix is close to its data weight spread evenly plus the smoothing
    // term, which one transform per axis inverts exactly. Elsewhere the
    // data vary too much across the lattice for that: a multigrid cycle
    // serves where the lattice halves down to a small one, else Jacobi
    // (the diagonal of the normal matrix).
    const double dataMean = meanOf(data);
    std::optional<SmoothingPreconditioner> smoothing;
    std::unique_ptr<LatticeMultigrid> multigrid;
    if (evenlyCovered(data, dataMean))
        smoothing.emplace(dims_, points_, dataMean, mu);
    else if (iterationsPerLevel >= kMultigridFrom)
        multigrid = LatticeMultigrid::create(matrix, samples, sampleWeights);
    std::vector<double> diagonal;
    if (!smoothing && !multigrid) {
        diagonal = matrix.diagonal();
        for (double& d : diagonal)
            d = d > 0.0 ? 1.0 / d : 1.0;
    }
    struct Scratch
    {
        std::vector<double> values;
        LatticeMultigrid::Workspace cycle;
    };
    const auto precondition = [&](const std::vector<double>& r, std::vector<double>& z, Scratch& scratch) {
        if (smoothing) {
            smoothing->apply(r, z, scratch.values);
        } else if (multigrid) {
            multigrid->apply(r, z, scratch.cycle);
        } else {
            for (std::size_t k = 0; k < nodeCount; ++k)
                z[k] = diagonal[k] * r[k];
        }
    };

    // The anchor's values on this level's nodes: the bending is that of
    // the table less anchorBending times the anchor's.
    std::vector<maths::Vec3> anchorValues;
    if (anchor && anchorBending > 0.0) {
        anchorValues.resize(nodeCount);
        for (std::size_t k = 0; k < nodeCount; ++k)
            anchorValues[k] = anchor->evaluate(position(k).data());
    }

    // Preconditioned conjugate gradients for one channel, which stops
    // changing once it has converged. The channels share nothing but the
    // rows read, so each runs on a worker of its own.
    auto solveChannel = [&](std::size_t c) {
        std::vector<double> x(nodeCount);
        for (std::size_t k = 0; k < nodeCount; ++k)
            x[k] = nodes_[k][c];
        std::vector<double> b = matrix.rightHandSide(values, c);
        if (!anchorValues.empty()) {
            std::vector<double> x0(nodeCount);
            for (std::size_t k = 0; k < nodeCount; ++k)
                x0[k] = anchorValues[k][c];
            matrix.addBending(x0, b, anchorBending);
        }
        std::vector<double> r(nodeCount);
        std::vector<double> Ap(nodeCount);
        matrix.apply(x, Ap);
        double bNorm = 0.0;
        for (std::size_t k = 0; k < nodeCount; ++k) {
            r[k] = b[k] - Ap[k];
            bNorm += b[k] * b[k];
        }
        std::vector<double> z(nodeCount);
        Scratch scratch;
        if (smoothing)
            scratch.values.resize(nodeCount);
        if (multigrid)
            scratch.cycle = multigrid->workspace();
        precondition(r, z, scratch);
        double rz = 0.0;
        for (std::size_t k = 0; k < nodeCount; ++k)
            rz += r[k] * z[k];
        // b is spent: its memory takes the search direction, fresh to the
        // worker otherwise (each solve of a device link's fits held seven
        // such vectors).
        std::vector<double> p = std::move(b);
        p = z;
        for (int iteration = 0; iteration < iterationsPerLevel; ++iteration) {
            if (stop && stop())
                break;
            matrix.apply(p, Ap);
            double pAp = 0.0;
            for (std::size_t k = 0; k < nodeCount; ++k)
                pAp += p[k] * Ap[k];
            if (!(pAp > 0.0))
                break;
            const double alpha = rz / pAp;
            double rNorm = 0.0;
            for (std::size_t k = 0; k < nodeCount; ++k) {
                x[k] += alpha * p[k];
                r[k] -= alpha * Ap[k];
                rNorm += r[k] * r[k];
            }
            if (!(rNorm > kTolerance * kTolerance * bNorm))
                break;
            precondition(r, z, scratch);
            double rzNext = 0.0;
            for (std::size_t k = 0; k < nodeCount; ++k)
                rzNext += r[k] * z[k];
            const double beta = rzNext / rz;
            rz = rzNext;
            for (std::size_t k = 0; k < nodeCount; ++k)
                p[k] = z[k] + beta * p[k];
        }
        for (std::size_t k = 0; k < nodeCount; ++k)
            nodes_[k][c] = x[k];
    };
    core::WorkerPool::run(3, 3, [&](int c) { solveChannel(std::size_t(c)); });
}

} // namespace quarzel::printer
