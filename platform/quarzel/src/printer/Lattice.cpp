#include "printer/Lattice.h"
#include "printer/LatticeMultigrid.h"
#include "printer/LatticeNormalMatrix.h"
#include "printer/SmoothingPreconditioner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <system_error>
#include <thread>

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

Lattice::Cell Lattice::locate(const double* x) const
{
    Cell cell;
    const int linear = dims_ - 3;
    for (int d = 0; d < dims_; ++d) {
        const double v = std::clamp(x[d], 0.0, 1.0) * (points_ - 1);
        const int low = std::min(int(v), points_ - 2);
        cell.frac[std::size_t(d)] = v - low;
        cell.base += std::size_t(low) * strides_[std::size_t(d)];
    }
    // Tetrahedral part: walk the corners from the base in descending order
    // of the fractions of the last three axes.
    std::array<int, 3> order = {linear, linear + 1, linear + 2};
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
    return cell;
}

double Lattice::cornerWeight(const Cell& cell, int corner, std::size_t* offset) const
{
    double w = 1.0;
    *offset = 0;
    for (int d = 0; d < dims_ - 3; ++d) {
        const bool high = (corner >> d) & 1;
        w *= high ? cell.frac[std::size_t(d)] : 1.0 - cell.frac[std::size_t(d)];
        if (high)
            *offset += strides_[std::size_t(d)];
    }
    return w;
}

template <class Visit> void Lattice::forEachWeight(const double* x, Visit visit) const
{
    const Cell cell = locate(x);
    for (int corner = 0; corner < (1 << (dims_ - 3)); ++corner) {
        std::size_t cornerOffset = 0;
        const double w = cornerWeight(cell, corner, &cornerOffset);
        for (int t = 0; t < 4; ++t)
            visit(cell.base + cornerOffset + cell.tetraOffset[std::size_t(t)],
                  w * cell.tetraWeight[std::size_t(t)]);
    }
}

int Lattice::weights(const double* x, std::size_t* index, double* weight) const
{
    int count = 0;
    forEachWeight(x, [&](std::size_t node, double w) {
        index[count] = node;
        weight[count] = w;
        ++count;
    });
    return count;
}

maths::Vec3 Lattice::evaluate(const double* x) const
{
    maths::Vec3 result{0.0, 0.0, 0.0};
    forEachWeight(x, [&](std::size_t node, double w) {
        for (int c = 0; c < 3; ++c)
            result[std::size_t(c)] += w * nodes_[node][std::size_t(c)];
    });
    return result;
}

maths::Vec3 Lattice::evaluate(const double* x, maths::Vec3* gradient) const
{
    const int linear = dims_ - 3;
    const Cell cell = locate(x);
    const auto add = [](maths::Vec3& to, const maths::Vec3& v, double w) {
        for (std::size_t c = 0; c < 3; ++c)
            to[c] += w * v[c];
    };
    maths::Vec3 result{0.0, 0.0, 0.0};
    for (int d = 0; d < dims_; ++d)
        gradient[d] = {0.0, 0.0, 0.0};
    const double scale = double(points_ - 1);
    for (int corner = 0; corner < (1 << linear); ++corner) {
        std::size_t cornerOffset = 0;
        const double w = cornerWeight(cell, corner, &cornerOffset);
        const std::size_t origin = cell.base + cornerOffset;
        maths::Vec3 value{0.0, 0.0, 0.0};
        for (int t = 0; t < 4; ++t)
            add(value, nodes_[origin + cell.tetraOffset[std::size_t(t)]], cell.tetraWeight[std::size_t(t)]);
        add(result, value, w);
        // One of the last three axes: the edge difference across the
        // simplex that more of that axis enters (less at the top).
        for (int a = linear; a < dims_; ++a) {
            const double f = cell.frac[std::size_t(a)];
            const bool top = f >= 1.0;
            std::size_t ahead = 0;
            for (int b = linear; b < dims_; ++b) {
                const double g = cell.frac[std::size_t(b)];
                if (b != a && (top ? g >= f : g > f))
                    ahead += strides_[std::size_t(b)];
            }
            const maths::Vec3& low = nodes_[origin + ahead];
            const maths::Vec3& high = nodes_[origin + ahead + strides_[std::size_t(a)]];
            for (std::size_t c = 0; c < 3; ++c)
                gradient[a][c] += w * scale * (high[c] - low[c]);
        }
        // A leading axis: the product of the other leading axes' weights
        // times this corner's side of the axis.
        for (int d = 0; d < linear; ++d) {
            double others = (corner >> d) & 1 ? scale : -scale;
            for (int e = 0; e < linear; ++e)
                if (e != d)
                    others *= (corner >> e) & 1 ? cell.frac[std::size_t(e)] : 1.0 - cell.frac[std::size_t(e)];
            add(gradient[d], value, others);
        }
    }
    return result;
}

std::vector<double> Lattice::position(std::size_t k) const
{
    std::vector<double> x(static_cast<std::size_t>(dims_));
    for (int d = 0; d < dims_; ++d) {
        x[std::size_t(d)] = double((k / strides_[std::size_t(d)]) % std::size_t(points_)) / (points_ - 1);
    }
    return x;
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
    std::vector<int> levels;
    const bool even = [&] {
        const std::vector<double> fineData =
            LatticeNormalMatrix(*this, samples, sampleWeights, 0.0).dataDiagonal();
        return evenlyCovered(fineData, meanOf(fineData));
    }();
    for (int n = points_; n >= 5 && (!even || n == points_); n = (n + 1) / 2) {
        levels.push_back(n);
        if ((n - 1) % 2 != 0)
            break;
    }
    std::reverse(levels.begin(), levels.end());
    Lattice coarse(dims_, levels.front());
    for (std::size_t i = 0; i < coarse.nodes_.size(); ++i)
        coarse.nodes_[i] = start;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        Lattice current(dims_, levels[level]);
        for (std::size_t k = 0; k < current.nodes_.size(); ++k)
            current.nodes_[k] = coarse.evaluate(current.position(k).data());
        current.fitLevel(samples, values, sampleWeights, lambda, tension, stop, iterationsPerLevel, anchor,
                         anchorBending);
        coarse = std::move(current);
        if (stop && stop())
            break;
    }
    if (coarse.points_ == points_) {
        nodes_ = std::move(coarse.nodes_);
    } else {
        for (std::size_t k = 0; k < nodes_.size(); ++k)
            nodes_[k] = coarse.evaluate(position(k).data());
    }
}

void Lattice::fitLevel(const std::vector<std::vector<double>>& samples,
                       const std::vector<maths::Vec3>& values, const std::vector<double>& sampleWeights,
                       double lambda, double tension, const std::function<bool()>& stop,
                       int iterationsPerLevel, const Lattice* anchor, double anchorBending)
{
    const std::size_t nodeCount = nodes_.size();
    // Smoothing weight: second differences at spacing h approximate
    // h^2 f'', so (n-1)^4 makes lambda grid-independent, and the node count
    // puts the term on the footing of one sample's error.
    double sampleTotal = 0.0;
    for (double w : sampleWeights)
        sampleTotal += w;
    const double h4 = std::pow(double(points_ - 1), 4.0);
    const double mu = lambda * sampleTotal * h4 / double(nodeCount);
    const LatticeNormalMatrix matrix(*this, samples, sampleWeights, mu, tension);

    // Preconditioner. Where the data cover every node evenly, the normal
    // matrix is close to its data weight spread evenly plus the smoothing
    // term, which one transform per axis inverts exactly. Elsewhere the
    // data vary too much across the lattice for that: a multigrid cycle
    // serves where the lattice halves down to a small one, else Jacobi
    // (the diagonal of the normal matrix).
    const std::vector<double> data = matrix.dataDiagonal();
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
    // rows read, so each runs on a thread of its own.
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
        std::vector<double> p = z;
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
    // Where no thread can be had, the channels left run here.
    std::vector<std::thread> helpers;
    try {
        for (std::size_t c = 1; c < 3; ++c)
            helpers.emplace_back(solveChannel, c);
    } catch (const std::system_error&) {
    }
    for (std::size_t c = helpers.size() + 1; c < 3; ++c)
        solveChannel(c);
    solveChannel(0);
    for (std::thread& t : helpers)
        t.join();
}

} // namespace quarzel::printer
