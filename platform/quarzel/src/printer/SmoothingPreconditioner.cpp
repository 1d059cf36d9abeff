#include "printer/SmoothingPreconditioner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <utility>

namespace quarzel::printer {

namespace {

constexpr int kJacobiSweeps = 64;
// Lines one transform pass multiplies side by side.
constexpr std::size_t kLines = 4;
constexpr double kOffDiagonalTolerance = 1e-24;

// The one-dimensional operator: L^T L for the second differences of n
// values.
std::vector<double> secondDifferenceSquare(std::size_t n)
{
    std::vector<double> a(n * n, 0.0);
    const double stencil[3] = {1.0, -2.0, 1.0};
    for (std::size_t k = 1; k + 1 < n; ++k)
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t j = 0; j < 3; ++j)
                a[(k - 1 + i) * n + (k - 1 + j)] += stencil[i] * stencil[j];
    return a;
}

// Cyclic Jacobi rotations: a (n x n, symmetric) ends diagonal, holding the
// eigenvalues; v gathers the rotations, its columns the eigenvectors.
void symmetricEigen(std::vector<double>& a, std::vector<double>& v, std::size_t n)
{
    v.assign(n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        v[i * n + i] = 1.0;
    for (int sweep = 0; sweep < kJacobiSweeps; ++sweep) {
        double off = 0.0;
        for (std::size_t p = 0; p < n; ++p)
            for (std::size_t q = p + 1; q < n; ++q)
                off += a[p * n + q] * a[p * n + q];
        if (off < kOffDiagonalTolerance)
            return;
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t q = p + 1; q < n; ++q) {
                const double apq = a[p * n + q];
                if (apq == 0.0)
                    continue;
                const double theta = (a[q * n + q] - a[p * n + p]) / (2.0 * apq);
                const double t =
                    (theta >= 0.0 ? 1.0 : -1.0) / (std::abs(theta) + std::sqrt(theta * theta + 1.0));
                const double c = 1.0 / std::sqrt(t * t + 1.0);
                const double s = t * c;
                for (std::size_t k = 0; k < n; ++k) {
                    const double akp = a[k * n + p];
                    const double akq = a[k * n + q];
                    a[k * n + p] = c * akp - s * akq;
                    a[k * n + q] = s * akp + c * akq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double apk = a[p * n + k];
                    const double aqk = a[q * n + k];
                    a[p * n + k] = c * apk - s * aqk;
                    a[q * n + k] = s * apk + c * aqk;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    const double vkp = v[k * n + p];
                    const double vkq = v[k * n + q];
                    v[k * n + p] = c * vkp - s * vkq;
                    v[k * n + q] = s * vkp + c * vkq;
                }
            }
        }
    }
}

// The matrix's rows applied to kLines lines side by side, entry j of line
// k at lanes[j * along + k], row i's sums into sums[i * along + k], each
// sum formed in the order of j: the last axis's lines gathered side by
// side (along kLines), the other axes' lines read and written where they
// lie (along their stride; copying a few values at a time in and out took
// as long as the sums). Size is an int or, for a lattice's usual size, a
// compile-time constant, whose loops the compiler unrolls and whose sums
// stay in registers.
template <class Size>
void mixLines(const double* rows, const double* lanes, std::size_t along, Size size, double* sums)
{
    const std::size_t n = std::size_t(size);
    for (std::size_t i = 0; i < n; ++i, rows += n) {
        std::array<double, kLines> sum{};
        const double* g = lanes;
        for (std::size_t j = 0; j < n; ++j, g += along) {
            const double q = rows[j];
            for (std::size_t k = 0; k < kLines; ++k)
                sum[k] += q * g[k];
        }
        std::copy(sum.begin(), sum.end(), sums + i * along);
    }
}

void mixLines(const double* rows, const double* lanes, std::size_t along, std::size_t points, double* sums)
{
    if (points == 9)
        mixLines(rows, lanes, along, std::integral_constant<std::size_t, 9>{}, sums);
    else
        mixLines(rows, lanes, along, int(points), sums);
}

} // namespace

SmoothingPreconditioner::SmoothingPreconditioner(int dims, int points, double c, double mu)
    : dims_(dims), points_(std::size_t(points)), nodeCount_(1)
{
    for (int d = 0; d < dims; ++d)
        nodeCount_ *= points_;
    std::vector<double> a = secondDifferenceSquare(points_);
    symmetricEigen(a, vectors_, points_);
    transposed_.resize(vectors_.size());
    for (std::size_t i = 0; i < points_; ++i)
        for (std::size_t j = 0; j < points_; ++j)
            transposed_[i * points_ + j] = vectors_[j * points_ + i];
    inverse_.assign(nodeCount_, 0.0);
    for (std::size_t k = 0; k < nodeCount_; ++k) {
        double sum = 0.0;
        for (std::size_t rest = k, d = 0; d < std::size_t(dims); ++d, rest /= points_) {
            const std::size_t i = rest % points_;
            sum += std::max(0.0, a[i * points_ + i]);
        }
        inverse_[k] = 1.0 / (c + mu * sum);
    }
}

void SmoothingPreconditioner::transform(std::vector<double>& from, std::vector<double>& to,
                                        bool forward) const
{
    const std::vector<double>& rows = forward ? transposed_ : vectors_;
    std::size_t stride = 1;
    for (int d = 0; d < dims_; ++d, stride *= points_) {
        if (stride == 1)
            transformLastAxis(from, to, rows);
        else
            transformAxis(from, to, rows, stride);
        std::swap(from, to);
    }
}

void SmoothingPreconditioner::transformLastAxis(const std::vector<double>& from, std::vector<double>& to,
                                                const std::vector<double>& rows) const
{
    // Row i of the matrix applied to each line: the eigenvectors' column i
    // forward, their row i back. Lines go kLines at a time, gathered side
    // by side, so that each matrix entry is read once for all of them and
    // their sums run independently of each other; a short last group
    // leaves its spare lanes at zero.
    const std::size_t lines = nodeCount_ / points_;
    std::vector<double> gathered(points_ * kLines);
    std::vector<double> sums(points_ * kLines);
    for (std::size_t first = 0; first < lines; first += kLines) {
        const std::size_t group = std::min(kLines, lines - first);
        if (group < kLines)
            std::fill(gathered.begin(), gathered.end(), 0.0);
        for (std::size_t k = 0; k < group; ++k)
            for (std::size_t j = 0; j < points_; ++j)
                gathered[j * kLines + k] = from[(first + k) * points_ + j];
        mixLines(rows.data(), gathered.data(), kLines, points_, sums.data());
        for (std::size_t i = 0; i < points_; ++i)
            for (std::size_t k = 0; k < group; ++k)
                to[(first + k) * points_ + i] = sums[i * kLines + k];
    }
}

void SmoothingPreconditioner::transformAxis(const std::vector<double>& from, std::vector<double>& to,
                                            const std::vector<double>& rows, std::size_t stride) const
{
    // Along any axis but the last, the lines of a block lie side by side:
    // entry j of kLines neighbouring lines is one short run of values,
    // read and written where it stands; only a short last group goes
    // through runs padded with zeros. The sums are formed in the same order
    // either way.
    const std::size_t block = stride * points_;
    std::vector<double> runs(points_ * kLines);
    std::vector<double> sums(points_ * kLines);
    for (std::size_t outer = 0; outer < nodeCount_; outer += block) {
        const double* in = from.data() + outer;
        double* out = to.data() + outer;
        std::size_t first = 0;
        for (; first + kLines <= stride; first += kLines)
            mixLines(rows.data(), in + first, stride, points_, out + first);
        if (first == stride)
            continue;
        const std::size_t group = stride - first;
        std::fill(runs.begin(), runs.end(), 0.0);
        for (std::size_t j = 0; j < points_; ++j)
            std::copy(in + j * stride + first, in + j * stride + first + group,
                      runs.begin() + std::ptrdiff_t(j * kLines));
        mixLines(rows.data(), runs.data(), kLines, points_, sums.data());
        for (std::size_t i = 0; i < points_; ++i)
            std::copy(sums.begin() + std::ptrdiff_t(i * kLines),
                      sums.begin() + std::ptrdiff_t(i * kLines + group), out + i * stride + first);
    }
}

void SmoothingPreconditioner::apply(const std::vector<double>& r, std::vector<double>& z,
                                    std::vector<double>& scratch) const
{
    z = r;
    transform(z, scratch, true);
    for (std::size_t k = 0; k < nodeCount_; ++k)
        z[k] *= inverse_[k];
    transform(z, scratch, false);
}

} // namespace quarzel::printer
