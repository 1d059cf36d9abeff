#include "preview/Separator.h"

#include "maths/LinearSystem.h"

#include <algorithm>
#include <cmath>

namespace quarzel::preview {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Largest L* shift of the contrast curve at full strength; below 100 / 2 pi
// the curve stays monotone.
constexpr double kContrastShift = 10.0;
// Chroma below which the neutralize amount pulls a colour toward grey.
constexpr double kNeutralChroma = 15.0;
// Weight of K's distance from the curve against the colour error in the
// iterative method: 5 % of K cost as much as one unit of delta E.
constexpr double kBlackWeight = 0.04;
// Colour error (delta E) above which a colour counts as unreached.
constexpr double kReached = 1.0;
constexpr int kIterations = 25;

double distance(const Lab& a, const Lab& b)
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Euclidean projection of the first n values onto 0..100 with a sum of at
// most `total`.
void projectOntoLimit(Cmyk& x, int n, double total)
{
    for (int i = 0; i < n; ++i) {
        x[i] = std::clamp(x[i], 0.0, 100.0);
    }
    const auto sumAfter = [&](double shift) {
        double s = 0.0;
        for (int i = 0; i < n; ++i) {
            s += std::clamp(x[i] - shift, 0.0, 100.0);
        }
        return s;
    };
    if (sumAfter(0.0) <= total) {
        return;
    }
    double low = 0.0;
    double high = 100.0;
    for (int step = 0; step < 50; ++step) {
        const double mid = (low + high) / 2.0;
        (sumAfter(mid) > total ? low : high) = mid;
    }
    for (int i = 0; i < n; ++i) {
        x[i] = std::clamp(x[i] - high, 0.0, 100.0);
    }
}

} // namespace

Separator::Separator(ForwardModel forward, const SeparationSettings& settings)
    : forward_(std::move(forward)), settings_(settings)
{
    const double cmy = std::clamp((settings.inkLimit - 100.0) / 3.0, 0.0, 100.0);
    darkestLightness_ = forward_({cmy, cmy, cmy, 100.0})[0];
    if (!(darkestLightness_ < 99.0)) {
        darkestLightness_ = 0.0;
    }
}

Lab Separator::adjusted(const Lab& lab, const SeparationSettings& settings)
{
    const double strength = (settings.contrast - 50.0) / 50.0;
    const double lightness = std::clamp(
        lab[0] + strength * kContrastShift * std::sin(2.0 * kPi * (lab[0] - 50.0) / 100.0), 0.0, 100.0);
    double chromaScale = 1.0 + (settings.saturation - 50.0) / 100.0;
    const double chroma = std::hypot(lab[1], lab[2]);
    const double nearGrey = std::max(0.0, 1.0 - chroma / kNeutralChroma);
    chromaScale *= 1.0 - settings.neutralizeGray / 100.0 * nearGrey;
    return {lightness, lab[1] * chromaScale, lab[2] * chromaScale};
}

double Separator::tonePosition(double lightness) const
{
    return std::clamp((100.0 - lightness) / (100.0 - darkestLightness_), 0.0, 1.0) * 100.0;
}

double Separator::curveBlack(const Lab& lab) const
{
    if (!settings_.black || settings_.method == SeparationSettings::NoBlack) {
        return 0.0;
    }
    const double fadeChroma = 5.0 + 0.6 * settings_.black->width();
    const double fade = std::max(0.0, 1.0 - std::hypot(lab[1], lab[2]) / fadeChroma);
    return std::min(settings_.black->blackAt(tonePosition(lab[0])) * fade, settings_.inkLimit);
}

void Separator::project(Cmyk& amounts, bool freeBlack) const
{
    if (freeBlack) {
        projectOntoLimit(amounts, 4, settings_.inkLimit);
        return;
    }
    amounts[3] = std::clamp(amounts[3], 0.0, std::min(100.0, settings_.inkLimit));
    projectOntoLimit(amounts, 3, settings_.inkLimit - amounts[3]);
}

// Projected Levenberg-Marquardt on cyan, magenta and yellow, and on black
// when it is free, with a forward-difference Jacobian.
Separator::Solution Separator::solve(const Lab& target, Cmyk start, bool freeBlack, double blackAim) const
{
    const int n = freeBlack ? 4 : 3;
    project(start, freeBlack);
    Cmyk x = start;
    Lab current = forward_(x);
    const auto cost = [&](const Cmyk& v, const Lab& lab) {
        const double e = distance(lab, target);
        return e * e + (freeBlack ? kBlackWeight * (v[3] - blackAim) * (v[3] - blackAim) : 0.0);
    };
    double currentCost = cost(x, current);
    double lambda = 1e-3;
    for (int iteration = 0; iteration < kIterations && distance(current, target) > 0.05; ++iteration) {
        double jacobian[3][4] = {};
        for (int c = 0; c < n; ++c) {
            Cmyk probe = x;
            const double h = probe[c] > 50.0 ? -0.5 : 0.5;
            probe[c] += h;
            const Lab shifted = forward_(probe);
            for (int r = 0; r < 3; ++r) {
                jacobian[r][c] = (shifted[r] - current[r]) / h;
            }
        }
        std::array<std::array<double, 5>, 4> normal{};
        for (int a = 0; a < n; ++a) {
            for (int r = 0; r < 3; ++r) {
                normal[a][n] += jacobian[r][a] * (target[r] - current[r]);
                for (int b = 0; b < n; ++b) {
                    normal[a][b] += jacobian[r][a] * jacobian[r][b];
                }
            }
        }
        if (freeBlack) {
            normal[3][3] += kBlackWeight;
            normal[3][4] += kBlackWeight * (blackAim - x[3]);
        }
        for (int a = 0; a < n; ++a) {
            normal[a][a] += lambda * (1.0 + normal[a][a]);
        }
        if (!maths::solveLinear<4>(normal, n)) {
            break;
        }
        Cmyk trial = x;
        for (int c = 0; c < n; ++c) {
            trial[c] += normal[c][n];
        }
        project(trial, freeBlack);
        const Lab trialLab = forward_(trial);
        const double trialCost = cost(trial, trialLab);
        if (trialCost < currentCost) {
            const double gain = currentCost - trialCost;
            x = trial;
            current = trialLab;
            currentCost = trialCost;
            lambda = std::max(lambda * 0.3, 1e-7);
            // Out-of-gamut colours creep along the boundary; a step that
            // gains almost nothing ends the search.
            if (gain < 1e-3 * currentCost + 1e-6) {
                break;
            }
        } else {
            lambda *= 10.0;
            if (lambda > 1e6) {
                break;
            }
        }
    }
    return {x, distance(current, target)};
}

Cmyk Separator::separate(const Lab& target, const Cmyk& seed) const
{
    const Lab aim = adjusted(target, settings_);
    const double black = curveBlack(aim);
    Cmyk start = seed;
    start[3] = black;
    if (settings_.method == SeparationSettings::Iterative) {
        return solve(aim, start, true, black).amounts;
    }
    Solution best = solve(aim, start, false, black);
    const bool raise = settings_.method == SeparationSettings::Automatic ||
                       (settings_.black && settings_.black->intelligentBlack() &&
                        settings_.method == SeparationSettings::UcrGcr);
    // More black helps only colours too dark for the other inks; once a
    // step of it gains nothing, further steps will not either.
    for (double k = black + 10.0; raise && best.error > kReached && k <= 100.0 + 1e-9; k += 10.0) {
        if (forward_(best.amounts)[0] < aim[0] + kReached) {
            break;
        }
        start = best.amounts;
        start[3] = std::min(k, 100.0);
        const Solution raised = solve(aim, start, false, k);
        if (raised.error > best.error - 0.1) {
            break;
        }
        best = raised;
    }
    return best.amounts;
}

} // namespace quarzel::preview
