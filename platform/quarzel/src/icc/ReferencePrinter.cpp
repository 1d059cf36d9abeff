/*
 * Predicts the colour that ink amounts give on paper, and inverts that prediction. Solids go from
 * L\*a\*b\* through XYZ into three bands, where inks combine by multiplication, and results come
 * back the same way. The constructor reduces each solid to band roots relative to the paper; xyz()
 * is the one forward model, and lab(), paperXYZ() and separate() all rest on it. Since separate()
 * iterates on lab() instead of holding an inverse of its own, a change to the model carries over
 * to the separation.
 */
#include "icc/ReferencePrinter.h"

#include <algorithm>
#include <cmath>

namespace quarzel::icc {

namespace {

// Yule-Nielsen factor: 2 is the usual value for halftones on coated paper.
constexpr double kYuleNielsen = 2.0;

// ICC PCS white (D50), XYZ with Y = 1.
constexpr std::array<double, 3> kD50 = {0.9642, 1.0, 0.8249};

// Columns are the D50-adapted colorants of sRGB (ICC sRGB profile rXYZ, gXYZ, bXYZ).
constexpr double kBandToXYZ[3][3] = {
    {0.4360747, 0.3850649, 0.1430804}, {0.2225045, 0.7168786, 0.0606169}, {0.0139322, 0.0971045, 0.7141733}};

// Typical solids on coated paper (close to the published characterisation data
// for offset on gloss-coated stock), then the four extra inks.
constexpr std::array<double, 3> kPaperLab = {95.0, 0.0, -2.0};
// The order is part of the model: separate() solves indices 0 to 2 and writes black at index 3,
// and the ink-count constructor takes the leading entries.
constexpr std::array<std::array<double, 3>, 8> kInkLab = {{
    {55.0, -37.0, -50.0}, // cyan
    {48.0, 74.0, -3.0},   // magenta
    {89.0, -5.0, 93.0},   // yellow
    {16.0, 0.0, 0.0},     // black
    {65.0, 55.0, 75.0},   // orange
    {55.0, -70.0, 30.0},  // green
    {30.0, 50.0, -60.0},  // violet
    {47.0, 70.0, 45.0},   // red
}};

// The cube root gives way to a straight line near black. Both branches meet at the threshold:
// cbrt(216/24389) = 6/29, and (8 + 16) / 116 is the same 0.2069.
double labF(double t)
{
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
}

double labFInverse(double f)
{
    const double cube = f * f * f;
    // Testing the cube against labF's threshold picks the matching branch: f = 6/29 gives (24 -
    // 16) \* 27 / 24389 = 216/24389 on the line too.
    return cube > 216.0 / 24389.0 ? cube : (116.0 * f - 16.0) * 27.0 / 24389.0;
}

std::array<double, 3> xyzToLab(const std::array<double, 3>& xyz)
{
    const double fx = labF(xyz[0] / kD50[0]);
    const double fy = labF(xyz[1] / kD50[1]);
    const double fz = labF(xyz[2] / kD50[2]);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

std::array<double, 3> labToXyz(const std::array<double, 3>& lab)
{
    const double fy = (lab[0] + 16.0) / 116.0;
    return {kD50[0] * labFInverse(fy + lab[1] / 500.0), kD50[1] * labFInverse(fy),
            kD50[2] * labFInverse(fy - lab[2] / 200.0)};
}

std::array<double, 3> xyzToBands(const std::array<double, 3>& xyz)
{
    const auto& m = kBandToXYZ;
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    double inv[3][3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The cyclic indices yield cofactors with their signs already right, and taking the
            // rows from c and the columns from r transposes them, as an inverse needs.
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            inv[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    std::array<double, 3> bands{};
    for (int r = 0; r < 3; ++r)
        bands[r] = inv[r][0] * xyz[0] + inv[r][1] * xyz[1] + inv[r][2] * xyz[2];
    return bands;
}

double deltaE(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    // Plain Euclidean distance, whose square is the sum that the Gauss-Newton step in separate()
    // reduces.
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// Black amount of the separation: none above L* 55, rising toward the
// shadows, held back for chromatic colours so they keep their purity.
double blackFor(const std::array<double, 3>& lab)
{
    // At L\* 32.5 dark is 0.5, so a neutral gets 0.95 \* 0.25 = 0.24 black; chroma 30 halves that,
    // and from chroma 60 on there is none.
    const double dark = std::clamp((55.0 - lab[0]) / 45.0, 0.0, 1.0);
    const double neutral = std::clamp(1.0 - std::hypot(lab[1], lab[2]) / 60.0, 0.0, 1.0);
    return 0.95 * dark * dark * neutral;
}

} // namespace

ReferencePrinter::ReferencePrinter(int inkCount)
    : ReferencePrinter(kPaperLab, std::vector<std::array<double, 3>>(
                                      kInkLab.begin(), kInkLab.begin() + std::clamp(inkCount, 4, 8)))
{
}

ReferencePrinter::ReferencePrinter(const std::array<double, 3>& paperLab,
                                   const std::vector<std::array<double, 3>>& inkLabs)
    : m_inkCount(int(inkLabs.size()))
{
    // Must come before the loop, which divides each solid by these bands.
    m_paperBands = xyzToBands(labToXyz(paperLab));
    for (int i = 0; i < m_inkCount; ++i) {
        const auto solid = xyzToBands(labToXyz(inkLabs[size_t(i)]));
        std::array<double, 3> roots{};
        for (int b = 0; b < 3; ++b) {
            // A saturated solid can lie outside the bands' gamut: the built-in cyan has a negative
            // first band, whose square root would be NaN. The floor keeps the root real, and the
            // ceiling stops an ink from making the paper brighter.
            const double ratio = std::clamp(solid[size_t(b)] / m_paperBands[size_t(b)], 0.003, 1.0);
            roots[size_t(b)] = std::pow(ratio, 1.0 / kYuleNielsen);
        }
        m_inkRoots.push_back(roots);
    }
}

std::array<double, 3> ReferencePrinter::xyz(const double* amounts) const
{
    std::array<double, 3> bands{};
    for (int b = 0; b < 3; ++b) {
        // Demichel weights of the Neugebauer primaries factor into one product
        // when every overprint is the product of its inks' transmittances.
        double root = std::pow(std::max(m_paperBands[size_t(b)], 0.0), 1.0 / kYuleNielsen);
        for (int i = 0; i < m_inkCount; ++i) {
            // Each ink scales the root by a mix of bare paper (1) and solid. A solid ratio of 0.25
            // has root 0.5, so half coverage gives 0.75, squared 0.56 instead of the linear 0.625:
            // the darkening of dot gain.
            const double a = std::clamp(amounts[i], 0.0, 1.0);
            root *= 1.0 - a + a * m_inkRoots[size_t(i)][size_t(b)];
        }
        bands[size_t(b)] = std::pow(root, kYuleNielsen);
    }
    std::array<double, 3> out{};
    for (int r = 0; r < 3; ++r)
        out[size_t(r)] =
            kBandToXYZ[r][0] * bands[0] + kBandToXYZ[r][1] * bands[1] + kBandToXYZ[r][2] * bands[2];
    return out;
}

std::array<double, 3> ReferencePrinter::lab(const double* amounts) const
{
    return xyzToLab(xyz(amounts));
}

std::array<double, 3> ReferencePrinter::paperXYZ() const
{
    // With no ink each factor is 1, which leaves the paper's own bands.
    const std::vector<double> none(size_t(m_inkCount), 0.0);
    return xyz(none.data());
}

std::vector<double> ReferencePrinter::separate(const std::array<double, 3>& target,
                                               const std::vector<double>& seed) const
{
    std::vector<double> v(size_t(m_inkCount), 0.0);
    // Only the first three seed values count; an empty or short seed starts the rest at 0.
    for (size_t i = 0; i < 3 && i < seed.size(); ++i)
        v[i] = std::clamp(seed[i], 0.0, 1.0);
    // Black follows from the target alone and stays fixed during the solve, which leaves three
    // unknowns for three L\*a\*b\* equations.
    v[3] = blackFor(target);

    // Damped Gauss-Newton on cyan, magenta and yellow, projected onto 0..1.
    double lambda = 1e-3;
    auto current = lab(v.data());
    double error = deltaE(current, target);
    for (int iteration = 0; iteration < 40 && error > 1e-4; ++iteration) {
        double jac[3][3];
        for (int c = 0; c < 3; ++c) {
            auto probe = v;
            // Stepping toward the middle keeps the probe inside 0..1. At an amount of 1 a forward
            // step would be clamped away in xyz() and the slope would read 0; dividing by the
            // signed h keeps the slope's sign.
            const double h = probe[size_t(c)] > 0.5 ? -1e-4 : 1e-4;
            probe[size_t(c)] += h;
            const auto shifted = lab(probe.data());
            for (int r = 0; r < 3; ++r)
                jac[r][c] = (shifted[size_t(r)] - current[size_t(r)]) / h;
        }
        double jtj[3][3] = {}, jtr[3] = {};
        for (int a = 0; a < 3; ++a) {
            for (int r = 0; r < 3; ++r)
                jtr[a] += jac[r][a] * (target[size_t(r)] - current[size_t(r)]);
            for (int b = 0; b < 3; ++b)
                for (int r = 0; r < 3; ++r)
                    jtj[a][b] += jac[r][a] * jac[r][b];
        }
        // The added 1 keeps the diagonal positive even for an ink that has no effect here, while
        // the jtj share scales the damping to each ink's strength.
        for (int a = 0; a < 3; ++a)
            jtj[a][a] += lambda * (1.0 + jtj[a][a]);
        const double det = jtj[0][0] * (jtj[1][1] * jtj[2][2] - jtj[1][2] * jtj[2][1]) -
                           jtj[0][1] * (jtj[1][0] * jtj[2][2] - jtj[1][2] * jtj[2][0]) +
                           jtj[0][2] * (jtj[1][0] * jtj[2][1] - jtj[1][1] * jtj[2][0]);
        if (std::fabs(det) < 1e-18)
            break;
        double step[3];
        // Cramer's rule: column c is replaced by the right-hand side, and the determinant divided
        // by det.
        for (int c = 0; c < 3; ++c) {
            double m[3][3];
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k)
                    m[r][k] = k == c ? jtr[r] : jtj[r][k];
            step[c] = (m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0])) /
                      det;
        }
        auto trial = v;
        // Clamped before it is evaluated, so trialError belongs to amounts that can be printed.
        for (int c = 0; c < 3; ++c)
            trial[size_t(c)] = std::clamp(trial[size_t(c)] + step[c], 0.0, 1.0);
        const auto trialLab = lab(trial.data());
        const double trialError = deltaE(trialLab, target);
        // Only improvements are kept, so the error never rises. A rejected trial leaves v alone
        // and retries with ten times the damping, a shorter step; from 1e-3 it takes nine or ten
        // rejections in a row to give up.
        if (trialError < error) {
            v = trial;
            current = trialLab;
            error = trialError;
            lambda = std::max(lambda * 0.3, 1e-7);
        } else {
            lambda *= 10.0;
            if (lambda > 1e6)
                break;
        }
    }
    return v;
}

} // namespace quarzel::icc
