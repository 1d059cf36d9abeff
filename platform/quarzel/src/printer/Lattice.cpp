#include "printer/Lattice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace quarzel::printer {

namespace {

constexpr int kMaxWeights = 4 << 5;
constexpr double kTolerance = 1e-10;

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

template <class Visit> void Lattice::forEachWeight(const double* x, Visit visit) const
{
    const int linear = dims_ - 3;
    std::size_t base = 0;
    std::array<double, 8> frac;
    for (int d = 0; d < dims_; ++d) {
        const double v = std::clamp(x[d], 0.0, 1.0) * (points_ - 1);
        int cell = std::min(int(v), points_ - 2);
        frac[std::size_t(d)] = v - cell;
        base += std::size_t(cell) * strides_[std::size_t(d)];
    }
    // Tetrahedral part: walk the corners from the base in descending order
    // of the fractions of the last three axes.
    std::array<int, 3> order = {linear, linear + 1, linear + 2};
    const auto before = [&](int a, int b) { return frac[std::size_t(a)] > frac[std::size_t(b)]; };
    if (before(order[1], order[0]))
        std::swap(order[0], order[1]);
    if (before(order[2], order[1]))
        std::swap(order[1], order[2]);
    if (before(order[1], order[0]))
        std::swap(order[0], order[1]);
    std::array<std::size_t, 4> tetraOffset;
    std::array<double, 4> tetraWeight;
    std::size_t offset = 0;
    double previous = 1.0;
    for (int i = 0; i < 3; ++i) {
        const double f = frac[std::size_t(order[std::size_t(i)])];
        tetraOffset[std::size_t(i)] = offset;
        tetraWeight[std::size_t(i)] = previous - f;
        previous = f;
        offset += strides_[std::size_t(order[std::size_t(i)])];
    }
    tetraOffset[3] = offset;
    tetraWeight[3] = previous;
    for (int corner = 0; corner < (1 << linear); ++corner) {
        double w = 1.0;
        std::size_t cornerOffset = 0;
        for (int d = 0; d < linear; ++d) {
            const bool high = (corner >> d) & 1;
            w *= high ? frac[std::size_t(d)] : 1.0 - frac[std::size_t(d)];
            if (high)
                cornerOffset += strides_[std::size_t(d)];
        }
        for (int t = 0; t < 4; ++t)
            visit(base + cornerOffset + tetraOffset[std::size_t(t)], w * tetraWeight[std::size_t(t)]);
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
                  const maths::Vec3& start, int iterationsPerLevel)
{
    // Coarse levels first: each gives the next its starting values, which
    // the smoothing term alone would take long to spread into empty cells.
    std::vector<int> levels;
    for (int n = points_; n >= 5; n = (n + 1) / 2) {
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
        current.fitLevel(samples, values, sampleWeights, lambda, stop, iterationsPerLevel);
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
                       double lambda, const std::function<bool()>& stop, int iterationsPerLevel)
{
    const std::size_t nodeCount = nodes_.size();
    const std::size_t sampleCount = samples.size();
    // Sparse interpolation rows of the samples, packed one after the other
    // (a sample uses far fewer weights than the most any sample may): the
    // solver streams through them every iteration.
    std::vector<std::uint32_t> rowIndex;
    std::vector<double> rowWeight;
    std::vector<std::size_t> rowStart(sampleCount + 1, 0);
    rowIndex.reserve(sampleCount * (std::size_t(4) << std::max(0, dims_ - 3)));
    rowWeight.reserve(rowIndex.capacity());
    {
        std::array<std::size_t, kMaxWeights> index{};
        std::array<double, kMaxWeights> weight{};
        for (std::size_t s = 0; s < sampleCount; ++s) {
            const int count = weights(samples[s].data(), index.data(), weight.data());
            for (int i = 0; i < count; ++i) {
                rowIndex.push_back(std::uint32_t(index[std::size_t(i)]));
                rowWeight.push_back(weight[std::size_t(i)]);
            }
            rowStart[s + 1] = rowIndex.size();
        }
    }

    // Smoothing weight: second differences at spacing h approximate
    // h^2 f'', so (n-1)^4 makes lambda grid-independent, and the node count
    // puts the term on the footing of one sample's error.
    double sampleTotal = 0.0;
    for (double w : sampleWeights)
        sampleTotal += w;
    const double h4 = std::pow(double(points_ - 1), 4.0);
    const double mu = lambda * sampleTotal * h4 / double(nodeCount);

    // Visits every run of three neighbours along an axis: (before, node,
    // after), each axis in ascending node order.
    auto forEachSecondDifference = [&](auto visit) {
        const auto points = std::size_t(points_);
        for (int d = 0; d < dims_; ++d) {
            const std::size_t stride = strides_[std::size_t(d)];
            for (std::size_t outer = 0; outer < nodeCount; outer += stride * points)
                for (std::size_t k = outer + stride; k < outer + stride * (points - 1); ++k)
                    visit(k - stride, k, k + stride);
        }
    };
    // The normal matrix applied to the three channels at once: each
    // sample's row is read once for all of them. Each channel's sums run in
    // the same order as a channel solved alone.
    using Block = std::vector<maths::Vec3>;
    auto applyMatrix = [&](const Block& x, Block& out) {
        std::fill(out.begin(), out.end(), maths::Vec3{0.0, 0.0, 0.0});
        for (std::size_t s = 0; s < sampleCount; ++s) {
            maths::Vec3 v{0.0, 0.0, 0.0};
            for (std::size_t i = rowStart[s]; i < rowStart[s + 1]; ++i)
                for (std::size_t c = 0; c < 3; ++c)
                    v[c] += rowWeight[i] * x[rowIndex[i]][c];
            for (std::size_t c = 0; c < 3; ++c)
                v[c] *= sampleWeights[s];
            for (std::size_t i = rowStart[s]; i < rowStart[s + 1]; ++i)
                for (std::size_t c = 0; c < 3; ++c)
                    out[rowIndex[i]][c] += rowWeight[i] * v[c];
        }
        forEachSecondDifference([&](std::size_t before, std::size_t k, std::size_t after) {
            for (std::size_t c = 0; c < 3; ++c) {
                const double r = mu * (x[before][c] - 2.0 * x[k][c] + x[after][c]);
                out[before][c] += r;
                out[k][c] -= 2.0 * r;
                out[after][c] += r;
            }
        });
    };
    // Jacobi preconditioner: the diagonal of the normal matrix.
    std::vector<double> diagonal(nodeCount, 0.0);
    for (std::size_t s = 0; s < sampleCount; ++s)
        for (std::size_t i = rowStart[s]; i < rowStart[s + 1]; ++i)
            diagonal[rowIndex[i]] += sampleWeights[s] * rowWeight[i] * rowWeight[i];
    forEachSecondDifference([&](std::size_t before, std::size_t k, std::size_t after) {
        diagonal[before] += mu;
        diagonal[k] += 4.0 * mu;
        diagonal[after] += mu;
    });
    for (double& d : diagonal)
        d = d > 0.0 ? 1.0 / d : 1.0;

    // Preconditioned conjugate gradients, one independent iteration per
    // channel; a channel that has converged stops changing.
    Block x = nodes_;
    Block b(nodeCount, maths::Vec3{0.0, 0.0, 0.0});
    for (std::size_t s = 0; s < sampleCount; ++s)
        for (std::size_t i = rowStart[s]; i < rowStart[s + 1]; ++i)
            for (std::size_t c = 0; c < 3; ++c)
                b[rowIndex[i]][c] += sampleWeights[s] * rowWeight[i] * values[s][c];
    Block r(nodeCount);
    Block Ap(nodeCount);
    applyMatrix(x, Ap);
    maths::Vec3 bNorm{0.0, 0.0, 0.0};
    Block z(nodeCount);
    maths::Vec3 rz{0.0, 0.0, 0.0};
    for (std::size_t k = 0; k < nodeCount; ++k) {
        for (std::size_t c = 0; c < 3; ++c) {
            r[k][c] = b[k][c] - Ap[k][c];
            bNorm[c] += b[k][c] * b[k][c];
            z[k][c] = diagonal[k] * r[k][c];
            rz[c] += r[k][c] * z[k][c];
        }
    }
    Block p = z;
    std::array<bool, 3> active = {true, true, true};
    for (int iteration = 0; iteration < iterationsPerLevel; ++iteration) {
        if ((stop && stop()) || !(active[0] || active[1] || active[2]))
            break;
        applyMatrix(p, Ap);
        maths::Vec3 pAp{0.0, 0.0, 0.0};
        for (std::size_t k = 0; k < nodeCount; ++k)
            for (std::size_t c = 0; c < 3; ++c)
                pAp[c] += p[k][c] * Ap[k][c];
        for (std::size_t c = 0; c < 3; ++c)
            active[c] = active[c] && pAp[c] > 0.0;
        maths::Vec3 alpha{0.0, 0.0, 0.0};
        for (std::size_t c = 0; c < 3; ++c)
            alpha[c] = active[c] ? rz[c] / pAp[c] : 0.0;
        maths::Vec3 rNorm{0.0, 0.0, 0.0};
        for (std::size_t k = 0; k < nodeCount; ++k) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (!active[c])
                    continue;
                x[k][c] += alpha[c] * p[k][c];
                r[k][c] -= alpha[c] * Ap[k][c];
                rNorm[c] += r[k][c] * r[k][c];
            }
        }
        for (std::size_t c = 0; c < 3; ++c)
            active[c] = active[c] && rNorm[c] > kTolerance * kTolerance * bNorm[c];
        maths::Vec3 rzNext{0.0, 0.0, 0.0};
        for (std::size_t k = 0; k < nodeCount; ++k) {
            for (std::size_t c = 0; c < 3; ++c) {
                if (!active[c])
                    continue;
                z[k][c] = diagonal[k] * r[k][c];
                rzNext[c] += r[k][c] * z[k][c];
            }
        }
        for (std::size_t c = 0; c < 3; ++c) {
            if (!active[c])
                continue;
            const double beta = rzNext[c] / rz[c];
            rz[c] = rzNext[c];
            for (std::size_t k = 0; k < nodeCount; ++k)
                p[k][c] = z[k][c] + beta * p[k][c];
        }
    }
    nodes_ = std::move(x);
}

} // namespace quarzel::printer
