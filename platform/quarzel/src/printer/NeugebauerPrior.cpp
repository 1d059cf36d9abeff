#include "printer/NeugebauerPrior.h"

#include "maths/Conversions.h"
#include "maths/LinearSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarzel::printer {

namespace {

// The Yule-Nielsen factor: light scattered in the paper under the dots.
// At three the model is linear in the cube roots of XYZ, as L*a*b* are,
// and fits the heavy overprints of published characterisation data best.
constexpr double kYuleNielsen = 3.0;
// Shares of the darkest patch's reflectance tried as the print's surface
// reflection, which no ink darkens: heavy overprints on uncoated stock
// saturate at it.
constexpr std::array<double, 5> kSurfaceShares = {0.0, 0.25, 0.5, 0.7, 0.85};
// The amounts at which each ink's coverage curve has a knot; dot gain
// changes fastest in the highlights.
constexpr std::array<double, 12> kKnots = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
constexpr int kKnotCount = int(kKnots.size());
constexpr int kFreeKnots = kKnotCount - 2;
// Rounds of fitting the primaries and the coverages in turn. Each round
// moves both only part of the way: on published characterisation data the
// model's error at the patches settles by about forty.
constexpr int kRounds = 40;
// Pull of every primary towards the product of its inks' solids, as a
// share of the mean data weight per primary: holds overprints that no
// patch comes near.
constexpr double kPrimaryRidge = 1e-3;
// Pull of each coverage curve towards a straight one between its knots.
constexpr double kCurveSmoothing = 1e-3;
// The least paper-relative XYZ a value is weighted by.
constexpr double kDarkest = 1e-3;
constexpr maths::Vec3 kPaper = {1.0, 1.0, 1.0};

// The knot interval holding an amount and the share of its upper knot.
std::pair<int, double> knotOf(double amount)
{
    const double a = std::clamp(amount, 0.0, 1.0);
    int k = 0;
    while (k < kKnotCount - 2 && a > kKnots[std::size_t(k) + 1])
        ++k;
    return {k, (a - kKnots[std::size_t(k)]) / (kKnots[std::size_t(k) + 1] - kKnots[std::size_t(k)])};
}

} // namespace

bool NeugebauerPrior::suits(const MeasuredChart& chart)
{
    return !chart.isRgb() && chart.channels >= 3 && chart.channels <= kMaxInks;
}

NeugebauerPrior::NeugebauerPrior(const MeasuredChart& chart)
    : inks_(chart.channels), primaryCount_(1 << chart.channels)
{
    // The share of the darkest patch's reflectance that is the surface's
    // own: the one whose fit leaves the least error at the patches.
    double best = std::numeric_limits<double>::infinity();
    for (double share : kSurfaceShares) {
        NeugebauerPrior candidate(chart, share);
        const double error = candidate.squaredError(chart);
        if (error < best) {
            best = error;
            *this = std::move(candidate);
        }
    }
}

NeugebauerPrior::NeugebauerPrior(const MeasuredChart& chart, double surfaceShare)
    : inks_(chart.channels), primaryCount_(1 << chart.channels), surface_{1.0, 1.0, 1.0},
      curves_(std::size_t(chart.channels))
{
    for (const maths::Vec3& lab : chart.lab) {
        const maths::Vec3 xyz = maths::labToXyz(lab, kPaper);
        for (std::size_t c = 0; c < 3; ++c)
            surface_[c] = std::min(surface_[c], surfaceShare * xyz[c]);
    }
    std::vector<Patch> patches(chart.device.size());
    for (std::size_t i = 0; i < patches.size(); ++i) {
        Patch& p = patches[i];
        for (int d = 0; d < inks_; ++d)
            p.device[std::size_t(d)] = chart.device[i][std::size_t(d)];
        const maths::Vec3 xyz = maths::labToXyz(chart.lab[i], kPaper);
        for (std::size_t c = 0; c < 3; ++c) {
            const double r = std::max(xyz[c], surface_[c] + kDarkest);
            p.value[c] = std::pow((r - surface_[c]) / (1.0 - surface_[c]), 1.0 / kYuleNielsen);
            // L*a*b* follow the cube root of XYZ: the squared slope of
            // r^(1/3) against the value weighs each error by its share there.
            const double slope = std::pow(r, -2.0 / 3.0) * (1.0 - surface_[c]) * kYuleNielsen *
                                 std::pow(p.value[c], kYuleNielsen - 1.0);
            p.weight[c] = slope * slope;
        }
    }
    for (auto& curve : curves_)
        curve.assign(kKnots.begin(), kKnots.end());
    for (int s = 0; s < primaryCount_; ++s)
        primaries_[std::size_t(s)] = {1.0, 1.0, 1.0};
    for (int round = 0; round < kRounds; ++round) {
        fitPrimaries(patches);
        for (int ink = 0; ink < inks_; ++ink)
            fitCoverage(patches, ink);
    }
    fitPrimaries(patches);
}

double NeugebauerPrior::squaredError(const MeasuredChart& chart) const
{
    double sum = 0.0;
    for (std::size_t i = 0; i < chart.device.size(); ++i) {
        const maths::Vec3 l = lab(chart.device[i].data());
        for (std::size_t c = 0; c < 3; ++c)
            sum += (l[c] - chart.lab[i][c]) * (l[c] - chart.lab[i][c]);
    }
    return sum;
}

double NeugebauerPrior::coverage(int ink, double amount) const
{
    const auto [k, t] = knotOf(amount);
    const std::vector<double>& curve = curves_[std::size_t(ink)];
    return curve[std::size_t(k)] * (1.0 - t) + curve[std::size_t(k) + 1] * t;
}

NeugebauerPrior::Coverages NeugebauerPrior::coverages(const double* device) const
{
    Coverages e{};
    for (int d = 0; d < inks_; ++d)
        e[std::size_t(d)] = coverage(d, device[d]);
    return e;
}

std::array<double, NeugebauerPrior::kMaxPrimaries> NeugebauerPrior::demichel(const Coverages& e) const
{
    std::array<double, kMaxPrimaries> w{};
    for (int s = 0; s < primaryCount_; ++s) {
        double v = 1.0;
        for (int d = 0; d < inks_; ++d)
            v *= (s >> d) & 1 ? e[std::size_t(d)] : 1.0 - e[std::size_t(d)];
        w[std::size_t(s)] = v;
    }
    return w;
}

maths::Vec3 NeugebauerPrior::value(const Coverages& e) const
{
    const auto w = demichel(e);
    maths::Vec3 v{0.0, 0.0, 0.0};
    for (int s = 0; s < primaryCount_; ++s)
        for (std::size_t c = 0; c < 3; ++c)
            v[c] += w[std::size_t(s)] * primaries_[std::size_t(s)][c];
    return v;
}

maths::Vec3 NeugebauerPrior::lab(const double* device) const
{
    const maths::Vec3 v = value(coverages(device));
    maths::Vec3 xyz{};
    for (std::size_t c = 0; c < 3; ++c)
        xyz[c] = surface_[c] + (1.0 - surface_[c]) * std::pow(std::max(v[c], 0.0), kYuleNielsen);
    return maths::xyzToLab(xyz, kPaper);
}

bool NeugebauerPrior::hiddenByBlack(int primary, int ink) const
{
    const int black = kMaxInks - 1;
    return inks_ == kMaxInks && ink != black && ((primary >> black) & 1);
}

void NeugebauerPrior::fitPrimaries(const std::vector<Patch>& patches)
{
    // Overprints darken as the product of their inks' transmittances, but
    // a black solid hides the colours beneath it: the target each primary
    // is pulled towards where the patches say little.
    Primaries product{};
    for (int s = 0; s < primaryCount_; ++s) {
        product[std::size_t(s)] = {1.0, 1.0, 1.0};
        for (int d = 0; d < inks_; ++d)
            if ((s >> d) & 1)
                if (!hiddenByBlack(s, d))
                    for (std::size_t c = 0; c < 3; ++c)
                        product[std::size_t(s)][c] *= primaries_[std::size_t(1 << d)][c];
    }
    const int n = primaryCount_;
    for (std::size_t c = 0; c < 3; ++c) {
        std::array<std::array<double, kMaxPrimaries + 1>, kMaxPrimaries> m{};
        double total = 0.0;
        for (const Patch& p : patches) {
            const auto w = demichel(coverages(p.device.data()));
            for (int a = 0; a < n; ++a) {
                const double wa = p.weight[c] * w[std::size_t(a)];
                for (int b = 0; b < n; ++b)
                    m[std::size_t(a)][std::size_t(b)] += wa * w[std::size_t(b)];
                m[std::size_t(a)][std::size_t(n)] += wa * p.value[c];
            }
            total += p.weight[c];
        }
        const double ridge = kPrimaryRidge * total / double(n);
        for (int a = 0; a < n; ++a) {
            // Paper is measured, and held at one.
            const double pull = a == 0 ? 1e6 * total : ridge;
            const double target = a == 0 ? 1.0 : product[std::size_t(a)][c];
            m[std::size_t(a)][std::size_t(a)] += pull;
            m[std::size_t(a)][std::size_t(n)] += pull * target;
        }
        if (!maths::solveLinear<kMaxPrimaries>(m, n))
            continue;
        for (int a = 0; a < n; ++a)
            primaries_[std::size_t(a)][c] = std::clamp(m[std::size_t(a)][std::size_t(n)], 0.0, 1.0);
    }
}

void NeugebauerPrior::fitCoverage(const std::vector<Patch>& patches, int ink)
{
    // The value is linear in one ink's coverage with the others held:
    // base + coverage * slope, the coverage linear in the curve's knots.
    std::array<std::array<double, kFreeKnots + 1>, kFreeKnots> m{};
    std::vector<double>& curve = curves_[std::size_t(ink)];
    double total = 0.0;
    for (const Patch& p : patches) {
        const double amount = p.device[std::size_t(ink)];
        if (amount <= 0.0)
            continue;
        Coverages e = coverages(p.device.data());
        e[std::size_t(ink)] = 0.0;
        const maths::Vec3 base = value(e);
        e[std::size_t(ink)] = 1.0;
        const maths::Vec3 full = value(e);
        const auto [k, t] = knotOf(amount);
        const std::array<std::pair<int, double>, 2> hat = {{{k, 1.0 - t}, {k + 1, t}}};
        for (std::size_t c = 0; c < 3; ++c) {
            const double slope = full[c] - base[c];
            double target = p.value[c] - base[c];
            // Knots held at 0 and 1 move to the right-hand side.
            for (const auto& [knot, h] : hat)
                if (knot == kKnotCount - 1)
                    target -= h * slope;
            for (const auto& [ka, ha] : hat) {
                if (ka == 0 || ka == kKnotCount - 1)
                    continue;
                const double wa = p.weight[c] * ha * slope;
                for (const auto& [kb, hb] : hat)
                    if (kb != 0 && kb != kKnotCount - 1)
                        m[std::size_t(ka - 1)][std::size_t(kb - 1)] += wa * hb * slope;
                m[std::size_t(ka - 1)][kFreeKnots] += wa * target;
            }
            total += p.weight[c] * slope * slope;
        }
    }
    // Second differences of the knot values against straight segments.
    const double smooth = kCurveSmoothing * total / double(kFreeKnots) + 1e-12;
    for (int k = 1; k + 1 < kKnotCount; ++k) {
        const double left = kKnots[std::size_t(k)] - kKnots[std::size_t(k) - 1];
        const double right = kKnots[std::size_t(k) + 1] - kKnots[std::size_t(k)];
        const std::array<std::pair<int, double>, 3> diff = {
            {{k - 1, 1.0 / left}, {k, -1.0 / left - 1.0 / right}, {k + 1, 1.0 / right}}};
        const double scale = smooth * (left + right) * 0.5;
        for (const auto& [ka, da] : diff) {
            if (ka == 0 || ka == kKnotCount - 1)
                continue;
            for (const auto& [kb, db] : diff) {
                if (kb == 0)
                    continue;
                if (kb == kKnotCount - 1)
                    m[std::size_t(ka - 1)][kFreeKnots] -= scale * da * db;
                else
                    m[std::size_t(ka - 1)][std::size_t(kb - 1)] += scale * da * db;
            }
        }
    }
    if (!maths::solveLinear<kFreeKnots>(m))
        return;
    // Coverage grows with the amount and stays within the cell.
    double previous = 0.0;
    for (int k = 1; k + 1 < kKnotCount; ++k) {
        previous = std::clamp(m[std::size_t(k - 1)][kFreeKnots], previous, 1.0);
        curve[std::size_t(k)] = previous;
    }
}

} // namespace quarzel::printer
