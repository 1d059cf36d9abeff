#include "printer/Lattice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>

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

int Lattice::weights(const double* x, std::size_t* index, double* weight) const
{
    const int linear = dims_ - 3;
    std::size_t base = 0;
    std::array<double, 8> frac{};
    std::array<std::size_t, 8> step{};
    for (int d = 0; d < dims_; ++d) {
        const double v = std::clamp(x[d], 0.0, 1.0) * (points_ - 1);
        int cell = std::min(int(v), points_ - 2);
        frac[std::size_t(d)] = v - cell;
        base += std::size_t(cell) * strides_[std::size_t(d)];
        step[std::size_t(d)] = strides_[std::size_t(d)];
    }
    // Tetrahedral part: walk the corners from the base in descending order
    // of the fractions of the last three axes.
    std::array<int, 3> order = {linear, linear + 1, linear + 2};
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return frac[std::size_t(a)] > frac[std::size_t(b)]; });
    std::array<std::size_t, 4> tetraOffset{};
    std::array<double, 4> tetraWeight{};
    std::size_t offset = 0;
    double previous = 1.0;
    for (int i = 0; i < 3; ++i) {
        const double f = frac[std::size_t(order[std::size_t(i)])];
        tetraOffset[std::size_t(i)] = offset;
        tetraWeight[std::size_t(i)] = previous - f;
        previous = f;
        offset += step[std::size_t(order[std::size_t(i)])];
    }
    tetraOffset[3] = offset;
    tetraWeight[3] = previous;
    int count = 0;
    for (int corner = 0; corner < (1 << linear); ++corner) {
        double w = 1.0;
        std::size_t cornerOffset = 0;
        for (int d = 0; d < linear; ++d) {
            const bool high = (corner >> d) & 1;
            w *= high ? frac[std::size_t(d)] : 1.0 - frac[std::size_t(d)];
            if (high)
                cornerOffset += step[std::size_t(d)];
        }
        for (int t = 0; t < 4; ++t) {
            index[count] = base + cornerOffset + tetraOffset[std::size_t(t)];
            weight[count] = w * tetraWeight[std::size_t(t)];
            ++count;
        }
    }
    return count;
}

maths::Vec3 Lattice::evaluate(const double* x) const
{
    std::array<std::size_t, kMaxWeights> index{};
    std::array<double, kMaxWeights> weight{};
    const int count = weights(x, index.data(), weight.data());
    maths::Vec3 result{0.0, 0.0, 0.0};
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 3; ++c)
            result[std::size_t(c)] += weight[std::size_t(i)] * nodes_[index[std::size_t(i)]][std::size_t(c)];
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
    // Sparse interpolation rows of the samples.
    std::vector<std::size_t> rowIndex(sampleCount * kMaxWeights);
    std::vector<double> rowWeight(sampleCount * kMaxWeights);
    std::vector<int> rowCount(sampleCount);
    for (std::size_t s = 0; s < sampleCount; ++s)
        rowCount[s] = weights(samples[s].data(), &rowIndex[s * kMaxWeights], &rowWeight[s * kMaxWeights]);

    // Smoothing weight: second differences at spacing h approximate
    // h^2 f'', so (n-1)^4 makes lambda grid-independent, and the node count
    // puts the term on the footing of one sample's error.
    double sampleTotal = 0.0;
    for (double w : sampleWeights)
        sampleTotal += w;
    const double h4 = std::pow(double(points_ - 1), 4.0);
    const double mu = lambda * sampleTotal * h4 / double(nodeCount);

    // Visits every run of three neighbours along an axis: (before, node, after).
    auto forEachSecondDifference = [&](auto visit) {
        for (int d = 0; d < dims_; ++d) {
            const std::size_t stride = strides_[std::size_t(d)];
            for (std::size_t k = 0; k < nodeCount; ++k) {
                const std::size_t i = (k / stride) % std::size_t(points_);
                if (i != 0 && i + 1 < std::size_t(points_))
                    visit(k - stride, k, k + stride);
            }
        }
    };
    auto applySmoothing = [&](const std::vector<double>& x, std::vector<double>& out) {
        forEachSecondDifference([&](std::size_t before, std::size_t k, std::size_t after) {
            const double r = mu * (x[before] - 2.0 * x[k] + x[after]);
            out[before] += r;
            out[k] -= 2.0 * r;
            out[after] += r;
        });
    };
    auto applyMatrix = [&](const std::vector<double>& x, std::vector<double>& out) {
        std::fill(out.begin(), out.end(), 0.0);
        for (std::size_t s = 0; s < sampleCount; ++s) {
            const std::size_t* idx = &rowIndex[s * kMaxWeights];
            const double* w = &rowWeight[s * kMaxWeights];
            double v = 0.0;
            for (int i = 0; i < rowCount[s]; ++i)
                v += w[i] * x[idx[i]];
            v *= sampleWeights[s];
            for (int i = 0; i < rowCount[s]; ++i)
                out[idx[i]] += w[i] * v;
        }
        applySmoothing(x, out);
    };
    // Jacobi preconditioner: the diagonal of the normal matrix.
    std::vector<double> diagonal(nodeCount, 0.0);
    for (std::size_t s = 0; s < sampleCount; ++s) {
        for (int i = 0; i < rowCount[s]; ++i) {
            const double w = rowWeight[s * kMaxWeights + std::size_t(i)];
            diagonal[rowIndex[s * kMaxWeights + std::size_t(i)]] += sampleWeights[s] * w * w;
        }
    }
    forEachSecondDifference([&](std::size_t before, std::size_t k, std::size_t after) {
        diagonal[before] += mu;
        diagonal[k] += 4.0 * mu;
        diagonal[after] += mu;
    });
    for (double& d : diagonal)
        d = d > 0.0 ? 1.0 / d : 1.0;

    auto solveChannel = [&](int c) {
        std::vector<double> x(nodeCount);
        for (std::size_t k = 0; k < nodeCount; ++k)
            x[k] = nodes_[k][std::size_t(c)];
        std::vector<double> b(nodeCount, 0.0);
        for (std::size_t s = 0; s < sampleCount; ++s) {
            for (int i = 0; i < rowCount[s]; ++i)
                b[rowIndex[s * kMaxWeights + std::size_t(i)]] += sampleWeights[s] *
                                                                 rowWeight[s * kMaxWeights + std::size_t(i)] *
                                                                 values[s][std::size_t(c)];
        }
        std::vector<double> r(nodeCount);
        std::vector<double> Ap(nodeCount);
        applyMatrix(x, Ap);
        double bNorm = 0.0;
        for (std::size_t k = 0; k < nodeCount; ++k) {
            r[k] = b[k] - Ap[k];
            bNorm += b[k] * b[k];
        }
        std::vector<double> z(nodeCount);
        for (std::size_t k = 0; k < nodeCount; ++k)
            z[k] = diagonal[k] * r[k];
        std::vector<double> p = z;
        double rz = 0.0;
        for (std::size_t k = 0; k < nodeCount; ++k)
            rz += r[k] * z[k];
        for (int iteration = 0; iteration < iterationsPerLevel; ++iteration) {
            if (stop && stop())
                break;
            applyMatrix(p, Ap);
            double pAp = 0.0;
            for (std::size_t k = 0; k < nodeCount; ++k)
                pAp += p[k] * Ap[k];
            if (pAp <= 0.0)
                break;
            const double alpha = rz / pAp;
            double rNorm = 0.0;
            for (std::size_t k = 0; k < nodeCount; ++k) {
                x[k] += alpha * p[k];
                r[k] -= alpha * Ap[k];
                rNorm += r[k] * r[k];
            }
            if (rNorm <= kTolerance * kTolerance * bNorm)
                break;
            double rzNext = 0.0;
            for (std::size_t k = 0; k < nodeCount; ++k) {
                z[k] = diagonal[k] * r[k];
                rzNext += r[k] * z[k];
            }
            const double beta = rzNext / rz;
            rz = rzNext;
            for (std::size_t k = 0; k < nodeCount; ++k)
                p[k] = z[k] + beta * p[k];
        }
        for (std::size_t k = 0; k < nodeCount; ++k)
            nodes_[k][std::size_t(c)] = x[k];
    };
    std::thread a(solveChannel, 1);
    std::thread b(solveChannel, 2);
    solveChannel(0);
    a.join();
    b.join();
}

} // namespace quarzel::printer
