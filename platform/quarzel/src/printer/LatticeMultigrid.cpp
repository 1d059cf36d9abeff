#include "printer/LatticeMultigrid.h"
#include "printer/Lattice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarzel::printer {

namespace {

// The largest lattice solved directly.
constexpr std::size_t kMaxCoarsest = 256;
// Chebyshev steps per smoothing, and the share of the largest eigenvalue
// of the Jacobi-scaled matrix down to which they damp.
constexpr int kSmoothingSteps = 3;
constexpr double kSmoothingRange = 5.0;
// Power steps estimating that eigenvalue, and the margin put on it.
constexpr int kPowerSteps = 12;
constexpr double kEigenMargin = 1.1;
constexpr int kMaxWeights = 4 << 5;

// The factor from one lattice's smoothing weight to the next coarser one's:
// the fit's own weight on that lattice, (n-1)^4 over the node count.
double smoothingScale(int finePoints, int coarsePoints, int dims)
{
    const double ratio = double(coarsePoints - 1) / double(finePoints - 1);
    return std::pow(ratio, 4.0) * std::pow(double(finePoints) / double(coarsePoints), double(dims));
}

} // namespace

struct LatticeMultigrid::Level
{
    // The matrix of this level (the fine one borrowed for level 0).
    std::unique_ptr<LatticeNormalMatrix> own;
    const LatticeNormalMatrix* matrix = nullptr;
    std::vector<double> inverseDiagonal;
    double lowest = 0.0;
    double highest = 0.0;
    // Prolongation from the next coarser level. A node of this level lies
    // on a coarse node or midway along some axes (those odd in it); which
    // coarse nodes interpolate there, relative to the coarse node below it,
    // and with which weights, depends on that set of axes alone, so one
    // pattern per set serves the whole lattice.
    int points = 0;
    std::vector<std::size_t> coarseStrides;
    std::vector<std::vector<std::pair<std::size_t, double>>> patterns;
};

template <class Visit> void LatticeMultigrid::forEachProlongation(std::size_t l, Visit visit) const
{
    const Level& level = levels_[l];
    const int dims = level.matrix->dims();
    std::array<int, 8> at{};
    const std::size_t count = level.matrix->size();
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t base = 0;
        std::size_t mask = 0;
        for (int d = 0; d < dims; ++d) {
            base += std::size_t(at[std::size_t(d)] / 2) * level.coarseStrides[std::size_t(d)];
            mask |= std::size_t(at[std::size_t(d)] & 1) << d;
        }
        for (const auto& [offset, weight] : level.patterns[mask])
            visit(k, base + offset, weight);
        for (int d = dims - 1; d >= 0; --d) {
            if (++at[std::size_t(d)] < level.points)
                break;
            at[std::size_t(d)] = 0;
        }
    }
}

LatticeMultigrid::LatticeMultigrid() = default;
LatticeMultigrid::~LatticeMultigrid() = default;

std::unique_ptr<LatticeMultigrid> LatticeMultigrid::create(const LatticeNormalMatrix& fine,
                                                           const std::vector<std::vector<double>>& samples,
                                                           const std::vector<double>& sampleWeights)
{
    const std::vector<int> points = coarsening(fine);
    if (points.size() < 2)
        return nullptr;
    std::unique_ptr<LatticeMultigrid> mg(new LatticeMultigrid());
    mg->levels_.resize(points.size());
    double mu = fine.mu();
    for (std::size_t l = 0; l < points.size(); ++l) {
        Level& level = mg->levels_[l];
        if (l == 0) {
            level.matrix = &fine;
        } else {
            mu *= smoothingScale(points[l - 1], points[l], fine.dims());
            const Lattice coarse(fine.dims(), points[l]);
            level.own =
                std::make_unique<LatticeNormalMatrix>(coarse, samples, sampleWeights, mu, fine.tension());
            level.matrix = level.own.get();
        }
        level.inverseDiagonal = level.matrix->diagonal();
        for (double& v : level.inverseDiagonal)
            v = v > 0.0 ? 1.0 / v : 1.0;
        if (l + 1 < points.size()) {
            prolongation(level, points[l], points[l + 1]);
            if (!smoothingBounds(level))
                return nullptr;
        }
    }
    if (!mg->factorCoarsest())
        return nullptr;
    return mg;
}

std::vector<int> LatticeMultigrid::coarsening(const LatticeNormalMatrix& fine)
{
    std::vector<int> points{fine.points()};
    std::size_t nodes = fine.size();
    while (nodes > kMaxCoarsest) {
        const int n = points.back();
        if (n < 5 || (n - 1) % 2 != 0)
            return {};
        points.push_back((n + 1) / 2);
        nodes = 1;
        for (int d = 0; d < fine.dims(); ++d)
            nodes *= std::size_t(points.back());
    }
    return points;
}

// A fine node's value interpolated in the coarse lattice, one pattern per
// set of odd axes, taken at a node with every coordinate 2 or 3 (inside
// the lattice, whose axes have 5 points or more).
void LatticeMultigrid::prolongation(Level& level, int finePoints, int coarsePoints)
{
    const int dims = level.matrix->dims();
    const Lattice coarse(dims, coarsePoints);
    level.points = finePoints;
    level.coarseStrides.assign(std::size_t(dims), 0);
    std::size_t stride = 1;
    for (int d = dims - 1; d >= 0; --d, stride *= std::size_t(coarsePoints))
        level.coarseStrides[std::size_t(d)] = stride;
    std::size_t below = 0;
    for (int d = 0; d < dims; ++d)
        below += level.coarseStrides[std::size_t(d)];
    level.patterns.assign(std::size_t(1) << dims, {});
    std::array<std::size_t, kMaxWeights> index{};
    std::array<double, kMaxWeights> weight{};
    for (std::size_t mask = 0; mask < level.patterns.size(); ++mask) {
        std::array<double, 8> position{};
        for (int d = 0; d < dims; ++d)
            position[std::size_t(d)] = double(2 + ((mask >> d) & 1)) / (finePoints - 1);
        const int count = coarse.weights(position.data(), index.data(), weight.data());
        for (int i = 0; i < count; ++i)
            if (weight[std::size_t(i)] != 0.0)
                level.patterns[mask].emplace_back(index[std::size_t(i)] - below, weight[std::size_t(i)]);
    }
}

// The largest eigenvalue of the Jacobi-scaled matrix by power steps from
// a fixed start, with a margin; the smoother damps down to a share of it.
bool LatticeMultigrid::smoothingBounds(Level& level)
{
    const std::size_t n = level.matrix->size();
    std::vector<double> v(n);
    std::vector<double> w(n);
    for (std::size_t k = 0; k < n; ++k)
        v[k] = 1.0 + 0.5 * std::sin(double(k));
    double estimate = 0.0;
    for (int step = 0; step < kPowerSteps; ++step) {
        double norm = 0.0;
        for (double x : v)
            norm += x * x;
        norm = std::sqrt(norm);
        if (!(norm > 0.0))
            return false;
        for (double& x : v)
            x /= norm;
        level.matrix->apply(v, w);
        estimate = 0.0;
        for (std::size_t k = 0; k < n; ++k) {
            w[k] *= level.inverseDiagonal[k];
            estimate += v[k] * w[k];
        }
        std::swap(v, w);
    }
    level.highest = kEigenMargin * estimate;
    level.lowest = level.highest / kSmoothingRange;
    return level.highest > 0.0;
}

// The coarsest matrix, column by column, and its Cholesky factor; false
// where it is not positive definite.
bool LatticeMultigrid::factorCoarsest()
{
    const LatticeNormalMatrix& last = *levels_.back().matrix;
    const std::size_t n = last.size();
    coarsestSize_ = n;
    std::vector<double>& a = factor_;
    a.assign(n * n, 0.0);
    std::vector<double> e(n, 0.0);
    std::vector<double> column(n);
    for (std::size_t j = 0; j < n; ++j) {
        e[j] = 1.0;
        last.apply(e, column);
        e[j] = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            a[i * n + j] = column[i];
    }
    for (std::size_t j = 0; j < n; ++j) {
        double s = a[j * n + j];
        for (std::size_t k = 0; k < j; ++k)
            s -= a[j * n + k] * a[j * n + k];
        if (!(s > 0.0))
            return false;
        a[j * n + j] = std::sqrt(s);
        for (std::size_t i = j + 1; i < n; ++i) {
            double t = a[i * n + j];
            for (std::size_t k = 0; k < j; ++k)
                t -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = t / a[j * n + j];
        }
    }
    return true;
}

LatticeMultigrid::Workspace LatticeMultigrid::workspace() const
{
    Workspace work;
    for (const Level& level : levels_) {
        // The finest level's solution and right-hand side are the caller's.
        const std::size_t n = level.matrix->size();
        const std::size_t own = work.r.empty() ? 0 : n;
        work.x.emplace_back(own, 0.0);
        work.b.emplace_back(own, 0.0);
        work.r.emplace_back(n, 0.0);
        work.d.emplace_back(n, 0.0);
        work.t.emplace_back(n, 0.0);
    }
    return work;
}

void LatticeMultigrid::apply(const std::vector<double>& r, std::vector<double>& z, Workspace& work) const
{
    cycle(0, z, r, work);
}

void LatticeMultigrid::solveCoarsest(std::vector<double>& x, const std::vector<double>& b) const
{
    const std::size_t n = coarsestSize_;
    const std::vector<double>& a = factor_;
    for (std::size_t i = 0; i < n; ++i) {
        double s = b[i];
        for (std::size_t k = 0; k < i; ++k)
            s -= a[i * n + k] * x[k];
        x[i] = s / a[i * n + i];
    }
    for (std::size_t i = n; i-- > 0;) {
        double s = x[i];
        for (std::size_t k = i + 1; k < n; ++k)
            s -= a[k * n + i] * x[k];
        x[i] = s / a[i * n + i];
    }
}

// Chebyshev steps on x for the level's b, from the residual of the x given.
void LatticeMultigrid::smooth(std::size_t l, std::vector<double>& x, const std::vector<double>& b,
                              Workspace& work) const
{
    const Level& level = levels_[l];
    std::vector<double>& r = work.r[l];
    std::vector<double>& d = work.d[l];
    std::vector<double>& t = work.t[l];
    const std::size_t n = x.size();
    const double theta = 0.5 * (level.highest + level.lowest);
    const double delta = 0.5 * (level.highest - level.lowest);
    const double sigma = theta / delta;
    double rho = 1.0 / sigma;
    level.matrix->apply(x, t);
    for (std::size_t k = 0; k < n; ++k) {
        r[k] = b[k] - t[k];
        d[k] = level.inverseDiagonal[k] * r[k] / theta;
    }
    for (int step = 0; step < kSmoothingSteps; ++step) {
        for (std::size_t k = 0; k < n; ++k)
            x[k] += d[k];
        if (step + 1 == kSmoothingSteps)
            break;
        level.matrix->apply(d, t);
        const double next = 1.0 / (2.0 * sigma - rho);
        for (std::size_t k = 0; k < n; ++k) {
            r[k] -= t[k];
            d[k] = next * rho * d[k] + 2.0 * next / delta * level.inverseDiagonal[k] * r[k];
        }
        rho = next;
    }
}

void LatticeMultigrid::cycle(std::size_t l, std::vector<double>& x, const std::vector<double>& b,
                             Workspace& work) const
{
    if (l + 1 == levels_.size()) {
        solveCoarsest(x, b);
        return;
    }
    const Level& level = levels_[l];
    std::fill(x.begin(), x.end(), 0.0);
    smooth(l, x, b, work);
    // Restrict the residual, correct from the coarser level, smooth again.
    std::vector<double>& r = work.r[l];
    level.matrix->apply(x, r);
    for (std::size_t k = 0; k < r.size(); ++k)
        r[k] = b[k] - r[k];
    std::vector<double>& coarseB = work.b[l + 1];
    std::fill(coarseB.begin(), coarseB.end(), 0.0);
    forEachProlongation(
        l, [&](std::size_t fine, std::size_t coarse, double w) { coarseB[coarse] += w * r[fine]; });
    cycle(l + 1, work.x[l + 1], coarseB, work);
    const std::vector<double>& coarseX = work.x[l + 1];
    forEachProlongation(
        l, [&](std::size_t fine, std::size_t coarse, double w) { x[fine] += w * coarseX[coarse]; });
    smooth(l, x, b, work);
}

} // namespace quarzel::printer
