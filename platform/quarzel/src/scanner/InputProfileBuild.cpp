#include "scanner/InputProfileBuild.h"

#include "scanner/SurfaceColours.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "gamut/GamutBoundary.h"
#include "icc/LcmsHandles.h"
#include "icc/PerceptualBlack.h"
#include "icc/ProfileFile.h"
#include "maths/ColorDifference.h"
#include "maths/Conversions.h"
#include "maths/LinearSystem.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace quarzel::scanner {

using maths::Mat3;
using maths::operator*;
using maths::Vec3;

namespace {

constexpr int kGrid = 33;
constexpr int kShaperEntries = 4096;
constexpr int kResidualPasses = 5;
// Width of the residual correction's kernel in shaped device units, and the
// weight that pulls the correction to zero far from any patch.
constexpr double kKernelWidth = 0.09;
constexpr double kKernelFloor = 0.05;
// Patches this far from a node move it by less than a millionth of their
// error (against the floor's weight), so the node skips them.
constexpr double kNegligibleWeight = 1e-6;
constexpr double kOverexposedPercent = 2.0;
// The channel mixing and the matrix are refined together on the patches'
// L*a*b* errors; the fit stops once a step gains less than this share.
constexpr int kRefineIterations = 40;
constexpr double kRefineGain = 1e-6;
// a* and b* beyond the target's chroma bend toward the encoding's edge from
// no lower than this share of the edge, and from no higher, so the bend stays
// gentle; they stay this far inside the edge.
constexpr double kCompressionKnee = 0.6;
constexpr double kCompressionCeiling = 0.9;
constexpr double kEncodingMargin = 2.0;

double relativeY(const Vec3& lab)
{
    return maths::labToXyz(lab, maths::kIccD50White)[1] / 100.0;
}

// A monotone table from a channel value (0 to 1) to relative luminance,
// through the ramp's points, extended linearly beyond them and scaled to 0..1.
// Below the darkest point, a line that would reach no light before the
// channel reaches zero would give every darker reading one black: there a
// power curve with the line's value and slope at that point takes over, which
// reaches no light at zero only.
std::vector<float> shaperOf(std::vector<std::pair<double, double>> points)
{
    std::sort(points.begin(), points.end());
    std::vector<std::pair<double, double>> merged;
    for (const auto& point : points) {
        if (!merged.empty() && point.first - merged.back().first < 1e-6)
            merged.back().second = std::max(merged.back().second, point.second);
        else
            merged.push_back(point);
    }
    for (std::size_t i = 1; i < merged.size(); ++i)
        merged[i].second = std::max(merged[i].second, merged[i - 1].second);
    if (merged.size() < 2)
        core::fail(PR_BAD_PARAMETER, "the grey ramp needs two distinct levels in every channel");
    // Plain copies: a lambda may not capture structured bindings in C++17.
    const double darkest = merged[0].first;
    const double darkestY = merged[0].second;
    const double darkSlope = (merged[1].second - darkestY) / (merged[1].first - darkest);
    const bool powerBelow = darkest > 0.0 && darkestY > 0.0 && darkestY < darkSlope * darkest;
    auto at = [&](double x) {
        if (powerBelow && x < darkest)
            return darkestY * std::pow(x / darkest, darkSlope * darkest / darkestY);
        std::size_t hi = 1;
        while (hi + 1 < merged.size() && merged[hi].first < x)
            ++hi;
        const auto& a = merged[hi - 1];
        const auto& b = merged[hi];
        const double t = (x - a.first) / (b.first - a.first);
        return a.second + t * (b.second - a.second);
    };
    std::vector<float> table(kShaperEntries);
    double previous = 0.0;
    for (int i = 0; i < kShaperEntries; ++i) {
        const double value = std::max({0.0, at(double(i) / (kShaperEntries - 1)), previous + 1e-7});
        table[std::size_t(i)] = float(value);
        previous = value;
    }
    const float top = table.back();
    for (float& value : table)
        value /= top;
    return table;
}

// The residual table's axes are the shaped (linear light) channels spaced
// as L* spaces lightness: a grid even in linear light gives all colours
// below L* 30 one cell, where the eye and the profile's users see most.
double toTableAxis(double linear)
{
    return maths::xyzToLab({0.0, std::clamp(linear, 0.0, 1.0) * 100.0, 0.0}, maths::kIccD50White)[0] / 100.0;
}

double fromTableAxis(double axis)
{
    return maths::labToXyz({std::clamp(axis, 0.0, 1.0) * 100.0, 0.0, 0.0}, maths::kIccD50White)[1] / 100.0;
}

double lookup(const std::vector<float>& table, double x)
{
    const double position = std::clamp(x, 0.0, 1.0) * (kShaperEntries - 1);
    const int i = std::min(int(position), kShaperEntries - 2);
    const double t = position - i;
    return table[std::size_t(i)] * (1.0 - t) + table[std::size_t(i + 1)] * t;
}

// The channel value (0 to 1) a monotone table gives the value y for.
double inverseLookup(const std::vector<float>& table, double y)
{
    const auto above = std::lower_bound(table.begin(), table.end(), float(y));
    if (above == table.begin())
        return 0.0;
    if (above == table.end())
        return 1.0;
    const std::size_t i = std::size_t(above - table.begin());
    const double low = table[i - 1];
    const double high = table[i];
    const double t = high > low ? (y - low) / (high - low) : 0.0;
    return (double(i - 1) + std::clamp(t, 0.0, 1.0)) / (kShaperEntries - 1);
}

constexpr Mat3 kIdentity{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

// A scanner's channels leak into each other before its tone curves (its
// filters overlap) and after them (its electronics): the matrix after the
// curves takes the first leak, and a mixing of the readings whose rows sum to
// one undoes the second, so greys stay grey and the grey ramp's curves still
// hold. A smooth table then takes what is left.
// The two linear steps around the tone curves: the mixing before them and the
// matrix to XYZ after them.
struct LinearSteps
{
    Mat3 mixing = kIdentity;
    Mat3 matrix{};
};

struct Model
{
    std::array<std::vector<float>, 3> shapers;
    LinearSteps linear;
    std::vector<Vec3> residual = std::vector<Vec3>(std::size_t(kGrid * kGrid * kGrid), Vec3{0, 0, 0});

    Vec3 shaped(const Vec3& rgb) const
    {
        return {lookup(shapers[0], rgb[0] / 255.0), lookup(shapers[1], rgb[1] / 255.0),
                lookup(shapers[2], rgb[2] / 255.0)};
    }
    Vec3 matrixLab(const Vec3& s) const { return maths::xyzToLab(linear.matrix * s, maths::kIccD50White); }
    // The readings (0 to 255) whose tone-curve values are s.
    Vec3 reading(const Vec3& s) const
    {
        return {255.0 * inverseLookup(shapers[0], s[0]), 255.0 * inverseLookup(shapers[1], s[1]),
                255.0 * inverseLookup(shapers[2], s[2])};
    }
    // The L*a*b* of the readings without the table's correction, through these linear steps.
    Vec3 baseLab(const Vec3& rgb, const LinearSteps& steps) const
    {
        return maths::xyzToLab(steps.matrix * shaped(steps.mixing * rgb), maths::kIccD50White);
    }
    Vec3 baseLab(const Vec3& rgb) const { return baseLab(rgb, linear); }
    Vec3& node(int r, int g, int b) { return residual[std::size_t((r * kGrid + g) * kGrid + b)]; }
    const Vec3& node(int r, int g, int b) const { return residual[std::size_t((r * kGrid + g) * kGrid + b)]; }

    // Trilinear in the residual table, at shaped values s.
    Vec3 correction(const Vec3& s) const
    {
        int base[3];
        double frac[3];
        for (int c = 0; c < 3; ++c) {
            const double p = toTableAxis(s[std::size_t(c)]) * (kGrid - 1);
            base[c] = std::min(int(p), kGrid - 2);
            frac[c] = p - base[c];
        }
        Vec3 sum{0, 0, 0};
        for (int corner = 0; corner < 8; ++corner) {
            double w = 1.0;
            int index[3];
            for (int c = 0; c < 3; ++c) {
                const bool up = corner & (1 << c);
                index[c] = base[c] + (up ? 1 : 0);
                w *= up ? frac[c] : 1.0 - frac[c];
            }
            const Vec3& r = node(index[0], index[1], index[2]);
            for (int k = 0; k < 3; ++k)
                sum[std::size_t(k)] += w * r[std::size_t(k)];
        }
        return sum;
    }
};

Mat3 fitMatrix(const std::vector<Vec3>& shaped, const std::vector<ScanPair>& pairs)
{
    Mat3 normal{};
    Mat3 right{};
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const Vec3 xyz = maths::labToXyz(pairs[p].lab, maths::kIccD50White);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                normal[std::size_t(i)][std::size_t(j)] +=
                    shaped[p][std::size_t(i)] * shaped[p][std::size_t(j)];
                right[std::size_t(j)][std::size_t(i)] += shaped[p][std::size_t(i)] * xyz[std::size_t(j)];
            }
        }
    }
    const Mat3 inverse = maths::inverse(normal);
    Mat3 matrix{};
    for (int row = 0; row < 3; ++row)
        matrix[std::size_t(row)] = inverse * right[std::size_t(row)];
    return matrix;
}

// The mixing's six free values (its off-diagonal ones) and the matrix's nine,
// as one parameter vector.
constexpr int kRefined = 15;
using Parameters = std::array<double, kRefined>;

Parameters parametersOf(const LinearSteps& steps)
{
    Parameters x{};
    int i = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (r != c)
                x[std::size_t(i++)] = steps.mixing[std::size_t(r)][std::size_t(c)];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            x[std::size_t(i++)] = steps.matrix[std::size_t(r)][std::size_t(c)];
    return x;
}

LinearSteps stepsOf(const Parameters& x)
{
    LinearSteps steps;
    int i = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        double offDiagonal = 0.0;
        for (std::size_t c = 0; c < 3; ++c) {
            if (r != c) {
                steps.mixing[r][c] = x[std::size_t(i++)];
                offDiagonal += steps.mixing[r][c];
            }
        }
        steps.mixing[r][r] = 1.0 - offDiagonal;
    }
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            steps.matrix[r][c] = x[std::size_t(i++)];
    return steps;
}

double squaredError(const Model& model, const LinearSteps& steps, const std::vector<ScanPair>& pairs,
                    std::vector<double>& residuals)
{
    double sum = 0.0;
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const Vec3 lab = model.baseLab(pairs[p].rgb, steps);
        for (std::size_t c = 0; c < 3; ++c) {
            const double d = lab[c] - pairs[p].lab[c];
            sum += d * d;
            residuals[3 * p + c] = d;
        }
    }
    return sum;
}

// Levenberg-Marquardt on the mixing and the matrix together, from the matrix
// fitted in XYZ, on the patches' L*a*b* differences; it keeps a step only when
// the error falls, so the refined model never fits worse than the plain one.
void refineMixingAndMatrix(Model& model, const std::vector<ScanPair>& pairs)
{
    const std::size_t m = 3 * pairs.size();
    std::vector<double> residuals(m);
    std::vector<double> moved(m);
    std::vector<std::array<double, kRefined>> jacobian(m);
    double error = squaredError(model, model.linear, pairs, residuals);
    double damping = 1e-3;
    for (int iteration = 0; iteration < kRefineIterations; ++iteration) {
        const Parameters x = parametersOf(model.linear);
        for (int j = 0; j < kRefined; ++j) {
            Parameters step = x;
            const double h = 1e-6 * std::max(1.0, std::fabs(x[std::size_t(j)]));
            step[std::size_t(j)] += h;
            squaredError(model, stepsOf(step), pairs, moved);
            for (std::size_t i = 0; i < m; ++i)
                jacobian[i][std::size_t(j)] = (moved[i] - residuals[i]) / h;
        }
        std::array<std::array<double, kRefined + 1>, kRefined> normal{};
        for (std::size_t i = 0; i < m; ++i) {
            for (int a = 0; a < kRefined; ++a) {
                for (int b = 0; b < kRefined; ++b)
                    normal[std::size_t(a)][std::size_t(b)] +=
                        jacobian[i][std::size_t(a)] * jacobian[i][std::size_t(b)];
                normal[std::size_t(a)][kRefined] -= jacobian[i][std::size_t(a)] * residuals[i];
            }
        }
        bool improved = false;
        while (!improved && damping < 1e6) {
            auto system = normal;
            for (int a = 0; a < kRefined; ++a)
                system[std::size_t(a)][std::size_t(a)] *= 1.0 + damping;
            if (!maths::solveLinear<kRefined>(system)) {
                damping *= 10.0;
                continue;
            }
            Parameters next = x;
            for (int a = 0; a < kRefined; ++a)
                next[std::size_t(a)] += system[std::size_t(a)][kRefined];
            const LinearSteps trial = stepsOf(next);
            const double trialError = squaredError(model, trial, pairs, moved);
            if (trialError < error) {
                const double gain = (error - trialError) / error;
                model.linear = trial;
                residuals.swap(moved);
                error = trialError;
                damping = std::max(1e-7, damping * 0.3);
                improved = true;
                if (gain < kRefineGain)
                    return;
            } else {
                damping *= 10.0;
            }
        }
        if (!improved)
            return;
    }
}

// Spreads what the model still misses at the patches onto the table nodes with
// a separable Gaussian kernel, a few times over, so the table converges on the
// patches while staying smooth between them.
void fitResidual(Model& model, const std::vector<Vec3>& shaped, const std::vector<ScanPair>& pairs)
{
    std::vector<Vec3> base(pairs.size());
    for (std::size_t p = 0; p < pairs.size(); ++p)
        base[p] = model.baseLab(pairs[p].rgb);
    const std::size_t n = pairs.size();
    std::vector<double> kernel(3 * std::size_t(kGrid) * n);
    auto k = [&](int axis, int node, std::size_t p) -> double& {
        return kernel[(std::size_t(axis) * kGrid + std::size_t(node)) * n + p];
    };
    for (std::size_t p = 0; p < n; ++p) {
        for (int axis = 0; axis < 3; ++axis) {
            for (int node = 0; node < kGrid; ++node) {
                const double d = double(node) / (kGrid - 1) - toTableAxis(shaped[p][std::size_t(axis)]);
                k(axis, node, p) = std::exp(-d * d / (2.0 * kKernelWidth * kKernelWidth));
            }
        }
    }
    std::vector<Vec3> missing(n);
    std::vector<double> wrg(n);
    std::vector<std::size_t> near;
    near.reserve(n);
    for (int pass = 0; pass < kResidualPasses; ++pass) {
        for (std::size_t p = 0; p < n; ++p) {
            const Vec3 correction = model.correction(shaped[p]);
            for (int c = 0; c < 3; ++c)
                missing[p][std::size_t(c)] =
                    pairs[p].lab[std::size_t(c)] - base[p][std::size_t(c)] - correction[std::size_t(c)];
        }
        for (int r = 0; r < kGrid; ++r) {
            for (int g = 0; g < kGrid; ++g) {
                near.clear();
                for (std::size_t p = 0; p < n; ++p) {
                    const double w = k(0, r, p) * k(1, g, p);
                    if (w > kNegligibleWeight) {
                        near.push_back(p);
                        wrg[near.size() - 1] = w;
                    }
                }
                for (int b = 0; b < kGrid; ++b) {
                    Vec3 sum{0, 0, 0};
                    double weights = kKernelFloor;
                    for (std::size_t i = 0; i < near.size(); ++i) {
                        const std::size_t p = near[i];
                        const double w = wrg[i] * k(2, b, p);
                        weights += w;
                        for (int c = 0; c < 3; ++c)
                            sum[std::size_t(c)] += w * missing[p][std::size_t(c)];
                    }
                    Vec3& node = model.node(r, g, b);
                    for (int c = 0; c < 3; ++c)
                        node[std::size_t(c)] += sum[std::size_t(c)] / weights;
                }
            }
        }
    }
}

void diagnose(const Model& model, const std::vector<Vec3>& shaped, const std::vector<ScanPair>& pairs,
              const std::vector<int>& grey, InputParams::Diagnostics& out)
{
    const std::size_t n = pairs.size();
    std::vector<std::size_t> byLightness(n);
    std::iota(byLightness.begin(), byLightness.end(), 0);
    std::sort(byLightness.begin(), byLightness.end(),
              [&](std::size_t a, std::size_t b) { return pairs[a].lab[0] > pairs[b].lab[0]; });
    const std::size_t tenth = std::max<std::size_t>(1, std::size_t(std::lround(double(n) * 0.1)));
    int highlights = 0;
    int shadows = 0;
    for (std::size_t i = 0; i < tenth; ++i) {
        const Vec3& light = pairs[byLightness[i]].rgb;
        const Vec3& dark = pairs[byLightness[n - 1 - i]].rgb;
        highlights += (*std::max_element(light.begin(), light.end()) >= 254.5) ? 1 : 0;
        shadows += (*std::min_element(dark.begin(), dark.end()) <= 0.5) ? 1 : 0;
    }
    out.highlightClipPercent = 100.0 * highlights / double(tenth);
    out.shadowClipPercent = 100.0 * shadows / double(tenth);

    int bumps = 0;
    double gammaSum = 0.0;
    for (std::size_t c = 0; c < 3; ++c) {
        int changes = 0;
        int lastSign = 0;
        double lnxy = 0.0;
        double lnxx = 0.0;
        for (std::size_t i = 0; i < grey.size(); ++i) {
            const double x = pairs[std::size_t(grey[i])].rgb[c] / 255.0;
            const double y = relativeY(pairs[std::size_t(grey[i])].lab);
            if (x > 0.02 && x < 0.98 && y > 1e-3) {
                lnxy += std::log(x) * std::log(y);
                lnxx += std::log(x) * std::log(x);
            }
            if (i == 0)
                continue;
            const double step = x - pairs[std::size_t(grey[i - 1])].rgb[c] / 255.0;
            const int sign = step > 1e-9 ? 1 : (step < -1e-9 ? -1 : 0);
            if (sign != 0 && lastSign != 0 && sign != lastSign)
                ++changes;
            if (sign != 0)
                lastSign = sign;
        }
        bumps = std::max(bumps, changes);
        gammaSum += lnxx > 0.0 ? lnxy / lnxx : 0.0;
    }
    out.neutralRampBumps = bumps;
    out.averageGamma = gammaSum / 3.0;

    double sum = 0.0;
    double worst = 0.0;
    for (std::size_t p = 0; p < n; ++p) {
        const double dE = maths::deltaE76(model.matrixLab(shaped[p]), pairs[p].lab);
        sum += dE;
        worst = std::max(worst, dE);
    }
    out.initialDeltaE = sum / double(n);
    out.maximumInitialDeltaE = worst;
}

struct TableCargo
{
    const Model* model;
    int version;
    // For the perceptual table: L*a*b* of the scanner's black (RGB 0), which
    // goes onto the version's perceptual black. Unset for the colorimetric
    // table.
    std::optional<Vec3> black;
    // The chroma of the target's most saturated reference.
    double targetChroma;
};

// The device's corners lie far beyond any target, where a scanner's response
// often leaves what the encoding can hold (a* and b* each from -128 to 127).
// Cutting a* and b* there gives whole regions one colour; instead each of
// them, beyond the target's chroma, bends toward its own edge of the
// encoding. The edge is a square in the a*b* plane: bending the chroma at a
// fixed hue toward it made readings whose hue turned toward an axis lose
// chroma as they went further out, where bending each coordinate keeps the
// order of the readings along it, so chroma that grows in the scanner grows
// in the profile too, and only hues beyond the encoding turn, toward its
// corners. The bend approaches the edge as 1 / (1 + x), not exponentially,
// so that the far corners keep colours of their own.
double withinEdge(double value, double targetChroma)
{
    const double edge = (value > 0.0 ? 127.0 : 128.0) - kEncodingMargin;
    const double knee = std::clamp(targetChroma, kCompressionKnee * edge, kCompressionCeiling * edge);
    const double magnitude = std::fabs(value);
    if (magnitude <= knee)
        return value;
    const double room = edge - knee;
    const double beyond = (magnitude - knee) / room;
    return std::copysign(knee + room * beyond / (1.0 + beyond), value);
}

Vec3 withinEncoding(const Vec3& lab, double targetChroma)
{
    return {lab[0], withinEdge(lab[1], targetChroma), withinEdge(lab[2], targetChroma)};
}

// A colour in L*a*b*, mixed into the surfaces' colours when it is none.
Vec3 surfaceLab(const Vec3& lab)
{
    const Vec3 xyz = maths::labToXyz(lab, maths::kIccD50White);
    return maths::xyzToLab(SurfaceColours::cie1931().mixedIntoSurfaces(xyz, maths::kIccD50White),
                           maths::kIccD50White);
}

// The table's colour at a node. Past the target's darkest saturated patches
// the fitted model can answer colours no surface has: a flatbed can read
// blues deeper than any print, and there a matrix that takes a little
// luminance away for each step of blue (as the scanner's blue filter sees
// some of the other channels' light) drives lightness below zero while
// chroma keeps growing. Those colours are mixed with the least share of
// white that makes them a surface's colour; the target's patches are
// surfaces' colours, so the fit to them stays as it is. The device's black,
// darker than any patch, is the model's black, which the grey ramp's curves
// make neutral: the corrections of the darkest patches, carried down to it,
// gave it a cast that made chroma grow again toward black.
Vec3 nodeLab(const Model& model, int r, int g, int b)
{
    const Vec3 s{fromTableAxis(r / double(kGrid - 1)), fromTableAxis(g / double(kGrid - 1)),
                 fromTableAxis(b / double(kGrid - 1))};
    const Vec3 m = model.baseLab(model.reading(s));
    if (r == 0 && g == 0 && b == 0)
        return surfaceLab(m);
    const Vec3& residual = model.node(r, g, b);
    return surfaceLab({m[0] + residual[0], m[1] + residual[1], m[2] + residual[2]});
}

int sampleNode(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const auto* table = static_cast<const TableCargo*>(cargo);
    int index[3];
    for (int c = 0; c < 3; ++c)
        index[c] = int(std::lround(in[c] * (kGrid - 1) / 65535.0));
    Vec3 lab = nodeLab(*table->model, index[0], index[1], index[2]);
    // The black's scaling moves each of X, Y and Z on its own, which can
    // take a deep colour off the surfaces' colours again.
    if (table->black)
        lab = surfaceLab(icc::toPerceptual(lab, *table->black, table->version));
    lab = withinEncoding(lab, table->targetChroma);
    const double L = std::clamp(lab[0], 0.0, 100.0);
    const double a = std::clamp(lab[1], -128.0, 127.0);
    const double b = std::clamp(lab[2], -128.0, 127.0);
    if (table->version >= 4) {
        out[0] = cmsUInt16Number(std::lround(L / 100.0 * 65535.0));
        out[1] = cmsUInt16Number(std::lround((a + 128.0) / 255.0 * 65535.0));
        out[2] = cmsUInt16Number(std::lround((b + 128.0) / 255.0 * 65535.0));
    } else {
        // The older encoding of Lab in 16-bit tables.
        out[0] = cmsUInt16Number(std::lround(L / 100.0 * 65280.0));
        out[1] = cmsUInt16Number(std::clamp(std::lround((a + 128.0) * 256.0), 0L, 65535L));
        out[2] = cmsUInt16Number(std::clamp(std::lround((b + 128.0) * 256.0), 0L, 65535L));
    }
    return 1;
}

icc::PipelinePtr a2bPipeline(const Model& model, int version, double targetChroma, std::optional<Vec3> black)
{
    cmsContext ctx = nullptr;
    icc::PipelinePtr pipeline(cmsPipelineAlloc(ctx, 3, 3));
    cmsToneCurve* curves[3] = {};
    // Tabulated 16-bit curves: both table tag types can store them.
    std::vector<cmsUInt16Number> table(kShaperEntries);
    for (int c = 0; c < 3; ++c) {
        const std::vector<float>& shaper = model.shapers[std::size_t(c)];
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = cmsUInt16Number(std::lround(toTableAxis(double(shaper[i])) * 65535.0));
        curves[c] = cmsBuildTabulatedToneCurve16(ctx, kShaperEntries, table.data());
    }
    cmsStage* shaperStage =
        (curves[0] && curves[1] && curves[2]) ? cmsStageAllocToneCurves(ctx, 3, curves) : nullptr;
    cmsFreeToneCurveTriple(curves);
    TableCargo cargo{&model, version, black, targetChroma};
    cmsStage* clut = cmsStageAllocCLut16bit(ctx, kGrid, 3, 3, nullptr);
    const bool ok =
        pipeline && shaperStage && clut && cmsStageSampleCLut16bit(clut, sampleNode, &cargo, 0) &&
        cmsPipelineInsertStage(pipeline.get(), cmsAT_END, shaperStage) &&
        cmsPipelineInsertStage(pipeline.get(), cmsAT_END, clut) &&
        cmsPipelineInsertStage(pipeline.get(), cmsAT_END, cmsStageAllocToneCurves(ctx, 3, nullptr));
    if (!ok) {
        core::fail(PR_MEM_ALLOC_ERROR, "the input profile's table could not be made");
    }
    return pipeline;
}

void writeProfile(const Model& model, int version, double targetChroma, const QString& path)
{
    icc::ProfilePtr profile(cmsCreateProfilePlaceholder(nullptr));
    cmsHPROFILE p = profile.get();
    cmsSetProfileVersion(p, version >= 4 ? 4.3 : 2.1);
    cmsSetDeviceClass(p, cmsSigInputClass);
    cmsSetColorSpace(p, cmsSigRgbData);
    cmsSetPCS(p, cmsSigLabData);
    cmsSetHeaderRenderingIntent(p, INTENT_PERCEPTUAL);
    icc::PipelinePtr a2b1 = a2bPipeline(model, version, targetChroma, std::nullopt);
    // Version 4 perceptual tables hold the perceptual reference medium's
    // black; version 2 ones the PCS zero, which the colorimetric table
    // already serves.
    icc::PipelinePtr a2b0 =
        version >= 4 ? a2bPipeline(model, version, targetChroma, nodeLab(model, 0, 0, 0)) : nullptr;
    const QByteArray name = QFileInfo(path).completeBaseName().toUtf8();
    const bool ok = cmsWriteTag(p, cmsSigAToB0Tag, (a2b0 ? a2b0 : a2b1).get()) &&
                    cmsWriteTag(p, cmsSigAToB1Tag, a2b1.get()) &&
                    cmsWriteTag(p, cmsSigMediaWhitePointTag, cmsD50_XYZ()) &&
                    icc::setText(p, cmsSigProfileDescriptionTag, name.constData()) &&
                    icc::setText(p, cmsSigCopyrightTag, "No copyright, use freely");
    if (!ok)
        core::fail(PR_MEM_ALLOC_ERROR, "the input profile's tags could not be written");
    QString reason;
    if (icc::saveProfile(p, path, &reason) != icc::SaveResult::Saved)
        core::fail(PR_FILE_ERROR, "the input profile could not be written: " + reason.toStdString());
}

} // namespace

std::vector<int> greyRampOf(int kind, const std::vector<ScanPair>& pairs)
{
    const int n = int(pairs.size());
    std::vector<int> grey;
    const int ramp = kind == 0 ? 6 : ((kind == 7 || kind == 10) ? 24 : 0);
    if (ramp > 0 && n >= ramp) {
        for (int i = n - ramp; i < n; ++i)
            grey.push_back(i);
        return grey;
    }
    for (int i = 0; i < n; ++i) {
        const Vec3& lab = pairs[std::size_t(i)].lab;
        if (std::hypot(lab[1], lab[2]) < 6.0)
            grey.push_back(i);
    }
    std::sort(grey.begin(), grey.end(),
              [&](int a, int b) { return pairs[std::size_t(a)].lab[0] > pairs[std::size_t(b)].lab[0]; });
    return grey;
}

int buildInputProfile(const std::vector<ScanPair>& pairs, const std::vector<int>& grey, InputParams& params,
                      const QString& path)
{
    if (pairs.size() < 6 || grey.size() < 3)
        core::fail(PR_BAD_PARAMETER, "an input profile needs six patches and a grey ramp of three");
    double lightest = 0.0;
    for (int index : grey)
        lightest = std::max(lightest, pairs[std::size_t(index)].lab[0]);
    if (lightest < 50.0)
        core::fail(KC_BUILD_NO_WHITE_PATCH, "the grey ramp has no white patch");

    Model model;
    for (std::size_t c = 0; c < 3; ++c) {
        std::vector<std::pair<double, double>> points;
        for (int index : grey)
            points.emplace_back(pairs[std::size_t(index)].rgb[c] / 255.0,
                                relativeY(pairs[std::size_t(index)].lab));
        model.shapers[c] = shaperOf(points);
    }
    std::vector<Vec3> shaped;
    shaped.reserve(pairs.size());
    for (const ScanPair& pair : pairs)
        shaped.push_back(model.shaped(pair.rgb));
    model.linear.matrix = fitMatrix(shaped, pairs);
    diagnose(model, shaped, pairs, grey, params.diagnostics);
    refineMixingAndMatrix(model, pairs);
    fitResidual(model, shaped, pairs);
    double targetChroma = 0.0;
    for (const ScanPair& pair : pairs)
        targetChroma = std::max(targetChroma, std::hypot(pair.lab[1], pair.lab[2]));
    writeProfile(model, params.version, targetChroma, path);
    return params.diagnostics.highlightClipPercent > kOverexposedPercent ? int(PR_TARGET_INVALID_DATA)
                                                                         : int(PR_SUCCESS);
}

FitFigures measureFit(const std::vector<ScanPair>& pairs, const QString& path)
{
    const QByteArray file = path.toLocal8Bit();
    icc::ProfilePtr input(cmsOpenProfileFromFile(file.constData(), "r"));
    icc::ProfilePtr lab(cmsCreateLab4Profile(nullptr));
    if (!input || !lab)
        core::fail(PR_FILE_OPEN_ERROR, "the input profile could not be read back");
    icc::TransformPtr transform(cmsCreateTransform(input.get(), TYPE_RGB_DBL, lab.get(), TYPE_Lab_DBL,
                                                   INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
    if (!transform)
        core::fail(PR_ERROR_CREATING_TRANSFORM, "no transform through the input profile");
    core::Ref<gamut::GamutBoundary> boundary = gamut::GamutBoundary::fromProfile(path, 1, 0);
    FitFigures figures;
    double all = 0.0, cmc = 0.0, inside = 0.0, insideCmc = 0.0;
    for (const ScanPair& pair : pairs) {
        const double rgb[3] = {pair.rgb[0] / 255.0, pair.rgb[1] / 255.0, pair.rgb[2] / 255.0};
        cmsCIELab out{};
        cmsDoTransform(transform.get(), rgb, &out, 1);
        const Vec3 built{out.L, out.a, out.b};
        const double dE = maths::deltaE76(pair.lab, built);
        const double dCmc = maths::deltaECmc(pair.lab, built, 1.0, 1.0);
        all += dE;
        cmc += dCmc;
        if (boundary && boundary->contains(pair.lab[0], pair.lab[1], pair.lab[2])) {
            ++figures.inGamut;
            inside += dE;
            insideCmc += dCmc;
        } else {
            ++figures.outOfGamut;
        }
    }
    const double n = double(pairs.size());
    figures.meanDeltaE = all / n;
    figures.meanDeltaECmc = cmc / n;
    figures.meanDeltaEInGamut = figures.inGamut ? inside / figures.inGamut : 0.0;
    figures.meanDeltaECmcInGamut = figures.inGamut ? insideCmc / figures.inGamut : 0.0;
    return figures;
}

} // namespace quarzel::scanner
