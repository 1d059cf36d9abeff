#include "printer/BrightenerGreyChart.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace quarzel::printer {

namespace {

// A tiny ridge keeps the normal equations solvable where the chart leaves a
// feature unexercised, far below what changes a well-sampled fit.
constexpr double kRidge = 1e-6;
constexpr int kSolverIterations = 60;
constexpr int kStartScanSteps = 40;
constexpr double kJacobianStep = 1e-4;
constexpr int kBlackSteps = 10;
constexpr double kReachedDeltaE = 0.3;
// Yule-Nielsen factors tried: 1 is a regression on the reflectance itself,
// halftone prints mostly lie between 1.5 and 2.5.
constexpr double kYuleNielsenFactors[] = {1.0, 1.5, 2.0, 2.5, 3.0};

maths::SpectralGrid gridOf(const core::Color& colour)
{
    return {colour.spectralStart(), colour.spectralInterval(), int(colour.coordinates().size())};
}

maths::Vec3 xyzOf(const std::vector<double>& spectrum, const maths::SpectralGrid& grid)
{
    return maths::standardWeights(maths::StandardIlluminant::D50, maths::Observer::Cie1931, grid)
        ->apply(spectrum.data());
}

// Solves a · x = b for several right-hand sides at once (b: rows × columns,
// row-major), by Gaussian elimination with partial pivoting; a is overwritten.
void solveInPlace(std::vector<double>& a, std::vector<double>& b, int rows, int columns)
{
    for (int pivot = 0; pivot < rows; ++pivot) {
        int best = pivot;
        for (int r = pivot + 1; r < rows; ++r) {
            if (std::abs(a[std::size_t(r * rows + pivot)]) > std::abs(a[std::size_t(best * rows + pivot)])) {
                best = r;
            }
        }
        if (std::abs(a[std::size_t(best * rows + pivot)]) < 1e-300) {
            core::fail(PR_BAD_PARAMETER, "the chart's device values do not span a model");
        }
        for (int c = 0; c < rows; ++c) {
            std::swap(a[std::size_t(pivot * rows + c)], a[std::size_t(best * rows + c)]);
        }
        for (int c = 0; c < columns; ++c) {
            std::swap(b[std::size_t(pivot * columns + c)], b[std::size_t(best * columns + c)]);
        }
        for (int r = 0; r < rows; ++r) {
            if (r == pivot) {
                continue;
            }
            const double factor = a[std::size_t(r * rows + pivot)] / a[std::size_t(pivot * rows + pivot)];
            for (int c = pivot; c < rows; ++c) {
                a[std::size_t(r * rows + c)] -= factor * a[std::size_t(pivot * rows + c)];
            }
            for (int c = 0; c < columns; ++c) {
                b[std::size_t(r * columns + c)] -= factor * b[std::size_t(pivot * columns + c)];
            }
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            b[std::size_t(r * columns + c)] /= a[std::size_t(r * rows + r)];
        }
    }
}

// Least-squares coefficients (features × bands, row-major per feature) of
// the values (one row of bands per patch) on the patches' features.
std::vector<double> fit(const std::vector<std::vector<double>>& features,
                        const std::vector<std::vector<double>>& values, int bands)
{
    const int p = int(features.front().size());
    std::vector<double> normal(std::size_t(p * p), 0.0);
    std::vector<double> rhs(std::size_t(p * bands), 0.0);
    for (std::size_t k = 0; k < features.size(); ++k) {
        const std::vector<double>& f = features[k];
        const std::vector<double>& s = values[k];
        for (int i = 0; i < p; ++i) {
            for (int j = 0; j < p; ++j) {
                normal[std::size_t(i * p + j)] += f[std::size_t(i)] * f[std::size_t(j)];
            }
            for (int w = 0; w < bands; ++w) {
                rhs[std::size_t(i * bands + w)] += f[std::size_t(i)] * s[std::size_t(w)];
            }
        }
    }
    for (int i = 0; i < p; ++i) {
        normal[std::size_t(i * p + i)] += kRidge * double(features.size());
    }
    solveInPlace(normal, rhs, p, bands);
    return rhs;
}

// Each patch's spectrum to the power 1/n.
std::vector<std::vector<double>> toYuleNielsen(const std::vector<const core::Color*>& spectra, double n)
{
    std::vector<std::vector<double>> out;
    for (const core::Color* spectrum : spectra) {
        std::vector<double> v(spectrum->coordinates());
        for (double& r : v) {
            r = std::pow(std::max(0.0, r), 1.0 / n);
        }
        out.push_back(std::move(v));
    }
    return out;
}

} // namespace

BrightenerGreyChart::BrightenerGreyChart(const std::vector<const core::Color*>& targets,
                                         const std::vector<const core::Color*>& m0,
                                         const std::vector<const core::Color*>& m2)
{
    if (targets.empty() || targets.size() != m0.size() || targets.size() != m2.size()) {
        core::fail(PR_BAD_PARAMETER, "the chart needs one target, one M0 and one M2 spectrum per patch");
    }
    space_ = targets.front()->space();
    if (space_ == kKcColorSpaceRGB) {
        channels_ = 3;
        scale_ = 255.0;
    } else if (space_ == kKcColorSpaceCMYK) {
        channels_ = 4;
        scale_ = 100.0;
    } else {
        core::fail(PR_COLORSPACE_MISMATCH, "grey charts are made for RGB and CMYK charts only");
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]->space() != space_) {
            core::fail(PR_COLORSPACE_MISMATCH,
                       "chart patch " + std::to_string(i) + " has another colour space");
        }
        if (m0[i]->space() != kKcColorSpaceSpectral || m2[i]->space() != kKcColorSpaceSpectral ||
            !(gridOf(*m0[i]) == gridOf(*m0.front())) || !(gridOf(*m2[i]) == gridOf(*m0.front()))) {
            core::fail(PR_SPECTRAL_PARAMS_MISMATCH,
                       "chart patch " + std::to_string(i) + " lacks spectra on the chart's wavelength grid");
        }
    }
    bands_ = int(m0.front()->coordinates().size());
    start_ = m0.front()->spectralStart();
    interval_ = m0.front()->spectralInterval();
    std::vector<std::vector<double>> rows;
    for (const core::Color* target : targets) {
        std::vector<double> device(target->coordinates());
        for (double& v : device) {
            v /= scale_;
        }
        rows.push_back(features(device));
    }
    if (rows.size() < rows.front().size()) {
        core::fail(PR_BAD_PARAMETER, "too few chart patches for the spectral model");
    }
    fitModels(rows, m0, m2);
    // The greys are judged beside the paper, so against its white as the light shows it: the
    // lightest patch, halfway between its two measurements.
    for (std::size_t i = 0; i < m0.size(); ++i) {
        std::vector<double> viewed(m0[i]->coordinates());
        for (std::size_t w = 0; w < viewed.size(); ++w)
            viewed[w] = 0.5 * (viewed[w] + m2[i]->coordinates()[w]);
        const maths::Vec3 xyz = xyzOf(viewed, gridOf(*m0[i]));
        if (xyz[1] > paper_[1])
            paper_ = xyz;
    }
}

// Every product of one of 1, d and d² per channel: with each ink's
// coverage a quadratic of its amount, the Demichel weights of the Neugebauer
// primaries are such products, and so is the whole Yule-Nielsen modified
// spectral Neugebauer model, whatever the primaries.
std::vector<double> BrightenerGreyChart::features(const std::vector<double>& device) const
{
    std::vector<double> f{1.0};
    for (int i = 0; i < channels_; ++i) {
        const double d = device[std::size_t(i)];
        const std::size_t lower = f.size();
        for (std::size_t k = 0; k < lower; ++k) {
            f.push_back(f[k] * d);
        }
        for (std::size_t k = 0; k < lower; ++k) {
            f.push_back(f[k] * d * d);
        }
    }
    return f;
}

std::vector<double> BrightenerGreyChart::predict(const std::vector<double>& coefficients,
                                                 const std::vector<double>& f) const
{
    std::vector<double> spectrum(std::size_t(bands_), 0.0);
    for (std::size_t i = 0; i < f.size(); ++i) {
        for (int w = 0; w < bands_; ++w) {
            spectrum[std::size_t(w)] += f[i] * coefficients[i * std::size_t(bands_) + std::size_t(w)];
        }
    }
    for (double& v : spectrum) {
        v = std::pow(std::max(0.0, v), yuleNielsen_);
    }
    return spectrum;
}

// The Yule-Nielsen factor is the print's own: of the usual range, the one
// whose models leave the least error over the chart's M0 and M2 readings.
void BrightenerGreyChart::fitModels(const std::vector<std::vector<double>>& rows,
                                    const std::vector<const core::Color*>& m0,
                                    const std::vector<const core::Color*>& m2)
{
    const std::vector<std::vector<double>> measured0 = toYuleNielsen(m0, 1.0);
    const std::vector<std::vector<double>> measured2 = toYuleNielsen(m2, 1.0);
    double bestError = std::numeric_limits<double>::infinity();
    double chosen = kYuleNielsenFactors[0];
    for (double n : kYuleNielsenFactors) {
        yuleNielsen_ = n;
        std::vector<double> m0Model = fit(rows, toYuleNielsen(m0, n), bands_);
        std::vector<double> m2Model = fit(rows, toYuleNielsen(m2, n), bands_);
        double error = 0.0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const std::vector<double> p0 = predict(m0Model, rows[k]);
            const std::vector<double> p2 = predict(m2Model, rows[k]);
            for (int w = 0; w < bands_; ++w) {
                error += std::pow(p0[std::size_t(w)] - measured0[k][std::size_t(w)], 2.0) +
                         std::pow(p2[std::size_t(w)] - measured2[k][std::size_t(w)], 2.0);
            }
        }
        if (error < bestError) {
            bestError = error;
            m0Model_ = std::move(m0Model);
            m2Model_ = std::move(m2Model);
            chosen = n;
        }
    }
    yuleNielsen_ = chosen;
}

// The mean of the two predictions stands for a viewing light with some UV.
maths::Vec3 BrightenerGreyChart::viewedLab(const std::vector<double>& device) const
{
    const std::vector<double> f = features(device);
    std::vector<double> s = predict(m0Model_, f);
    const std::vector<double> s2 = predict(m2Model_, f);
    for (std::size_t w = 0; w < s.size(); ++w) {
        s[w] = 0.5 * (s[w] + s2[w]);
    }
    return maths::xyzToLab(xyzOf(s, {start_, interval_, bands_}), paper_);
}

// RGB greys use all three channels; CMYK greys vary C, M and Y over a
// fixed black, since black alone is neutral and would leave nothing to vary.
std::vector<double> BrightenerGreyChart::deviceOf(const double free[3], double black) const
{
    std::vector<double> device(std::size_t(channels_), 0.0);
    for (int i = 0; i < 3; ++i) {
        device[std::size_t(i)] = std::clamp(free[i], 0.0, 1.0);
    }
    if (channels_ == 4) {
        device[3] = black;
    }
    return device;
}

// Damped Gauss-Newton on the three free channels, kept inside the device
// range; out of gamut it ends at the nearest colour it reaches.
double BrightenerGreyChart::solve(const maths::Vec3& aim, double black, double free[3]) const
{
    double damping = 1e-3;
    auto residual = [&](const double x[3]) {
        const maths::Vec3 lab = viewedLab(deviceOf(x, black));
        return maths::Vec3{lab[0] - aim[0], lab[1] - aim[1], lab[2] - aim[2]};
    };
    auto norm = [](const maths::Vec3& r) { return r[0] * r[0] + r[1] * r[1] + r[2] * r[2]; };
    maths::Vec3 r = residual(free);
    for (int iteration = 0; iteration < kSolverIterations && norm(r) > 1e-8; ++iteration) {
        maths::Mat3 j{};
        for (int c = 0; c < 3; ++c) {
            double x[3] = {free[0], free[1], free[2]};
            const double step = x[c] + kJacobianStep > 1.0 ? -kJacobianStep : kJacobianStep;
            x[c] += step;
            const maths::Vec3 rs = residual(x);
            for (int k = 0; k < 3; ++k) {
                j[std::size_t(k)][std::size_t(c)] = (rs[std::size_t(k)] - r[std::size_t(k)]) / step;
            }
        }
        maths::Mat3 jtj{};
        maths::Vec3 jtr{};
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b) {
                for (int k = 0; k < 3; ++k) {
                    jtj[std::size_t(a)][std::size_t(b)] +=
                        j[std::size_t(k)][std::size_t(a)] * j[std::size_t(k)][std::size_t(b)];
                }
            }
            for (int k = 0; k < 3; ++k) {
                jtr[std::size_t(a)] += j[std::size_t(k)][std::size_t(a)] * r[std::size_t(k)];
            }
            jtj[std::size_t(a)][std::size_t(a)] += damping * (1.0 + jtj[std::size_t(a)][std::size_t(a)]);
        }
        using maths::operator*;
        const maths::Vec3 delta = maths::inverse(jtj) * jtr;
        double next[3];
        for (int c = 0; c < 3; ++c) {
            next[c] = std::clamp(free[c] - delta[std::size_t(c)], 0.0, 1.0);
        }
        const maths::Vec3 rn = residual(next);
        if (norm(rn) < norm(r)) {
            std::copy(next, next + 3, free);
            r = rn;
            damping = std::max(1e-6, damping / 3.0);
        } else {
            damping *= 4.0;
            if (damping > 1e6) {
                break;
            }
        }
    }
    return std::sqrt(norm(r));
}

double BrightenerGreyChart::lightnessOf(const core::Color& reference) const
{
    if (reference.space() != kKcColorSpaceSpectral) {
        core::fail(PR_COLORSPACE_MISMATCH, "a grey reference is not a spectrum");
    }
    return maths::xyzToLab(xyzOf(reference.coordinates(), gridOf(reference)), paper_)[0];
}

BrightenerGreyChart::Grey BrightenerGreyChart::greyAt(const double free[3], double black) const
{
    const std::vector<double> device = deviceOf(free, black);
    std::vector<double> values(device);
    for (double& v : values) {
        v = std::round(v * scale_ * 100.0) / 100.0;
    }
    const std::vector<double> f = features(device);
    return {core::Color::create(space_, values), predict(m0Model_, f), predict(m2Model_, f)};
}

// The neutral of that lightness starts a column's search: on the device's
// grey axis, over the least black (in steps of a tenth) that reaches it.
// Where no black reaches it, the nearest of the attempts starts the column.
void BrightenerGreyChart::neutralStart(double lightness, double& black, double free[3]) const
{
    const int blackSteps = channels_ == 4 ? kBlackSteps : 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int step = 0; step <= blackSteps; ++step) {
        const double trial = double(step) / kBlackSteps;
        double start = 0.0;
        double bestError = 1e300;
        for (int scan = 0; scan <= kStartScanSteps; ++scan) {
            const double t = double(scan) / kStartScanSteps;
            const double x[3] = {t, t, t};
            const double error = std::abs(viewedLab(deviceOf(x, trial))[0] - lightness);
            if (error < bestError) {
                bestError = error;
                start = t;
            }
        }
        double attempt[3] = {start, start, start};
        const double distance = solve({lightness, 0.0, 0.0}, trial, attempt);
        if (distance < bestDistance) {
            bestDistance = distance;
            black = trial;
            std::copy(attempt, attempt + 3, free);
        }
        if (distance < kReachedDeltaE) {
            return;
        }
    }
}

std::vector<BrightenerGreyChart::Grey>
BrightenerGreyChart::columns(const std::vector<const core::Color*>& references) const
{
    if (references.empty()) {
        core::fail(PR_BAD_PARAMETER, "no grey reference given");
    }
    std::vector<Grey> greys;
    for (const core::Color* reference : references) {
        const double lightness = lightnessOf(*reference);
        double black = 0.0;
        double free[3];
        neutralStart(lightness, black, free);
        for (int row = 0; row < kRows; ++row) {
            solve({lightness, 0.0, kFirstB + kStepB * row}, black, free);
            greys.push_back(greyAt(free, black));
        }
    }
    return greys;
}

} // namespace quarzel::printer
