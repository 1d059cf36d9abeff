// Scanner profiles from a synthetic target of known truth (a scanner whose
// channels leak into each other after its tone curves, with noise on every
// reading): the engine's profile against two matrix/shaper reference fits
// written here on lcms2 (shapers from the grey ramp; the matrix by least
// squares in XYZ, and the same matrix refined to the least L*a*b* error).
// Prints, for each, its time and CIEDE2000 on the 288 training patches and
// on 1000 held-out colours.
#include "KcColor.h"
#include "KcInputProfile.h"
#include "KcStatus.h"
#include "KcUniString.h"
#include "support/NoisyScannerModel.h"

#include <QTemporaryDir>

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

using Patches = std::vector<scanmodel::Patch>;
using Mat = std::array<std::array<double, 3>, 3>;
constexpr int kCurveEntries = 4096;
// The grey ramp is taken to be the last 24 training patches, its first one the white. rampCurves
// counts back from the end by this number, so it must match the order in which the target is made.
constexpr int kRampSteps = 24;
// Counts the steps tried, the rejected ones included.
constexpr int kRefineSteps = 30;

// CPU time of the whole process: waiting does not count, but work on several threads adds up and
// can exceed the time on the clock.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return 1e3 * double(t.tv_sec) + 1e-6 * double(t.tv_nsec);
}

// One row of the printed table. All but ms are CIEDE2000 figures, and they stay 0 if the engine's
// profile cannot be opened, so a row of zeros is a missing profile and not a perfect one.
struct Figures
{
    double ms = 0.0;
    double trainMean = 0.0, trainMax = 0.0;
    double holdMean = 0.0, holdP95 = 0.0, holdMax = 0.0;
};

// CIEDE2000 of the profile's answers to the patches' readings.
std::vector<double> errors(cmsHPROFILE profile, const Patches& patches)
{
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM t = cmsCreateTransform(profile, TYPE_RGB_DBL, lab, TYPE_Lab_DBL,
                                         INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    std::vector<double> out;
    for (const auto& p : patches) {
        const double rgb[3] = {p.rgb[0] / 255.0, p.rgb[1] / 255.0, p.rgb[2] / 255.0};
        cmsCIELab answer{};
        cmsDoTransform(t, rgb, &answer, 1);
        const cmsCIELab truth{p.lab[0], p.lab[1], p.lab[2]};
        out.push_back(cmsCIE2000DeltaE(&truth, &answer, 1, 1, 1));
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(lab);
    return out;
}

// Adds the means onto what f already holds, so f must arrive with its means at 0; ms is left
// alone. Neither patch list may be empty, because the largest value is read from each without a
// check.
void judge(cmsHPROFILE profile, const Patches& training, const Patches& held, Figures& f)
{
    std::vector<double> e = errors(profile, training);
    for (double v : e)
        f.trainMean += v / double(e.size());
    f.trainMax = *std::max_element(e.begin(), e.end());
    e = errors(profile, held);
    for (double v : e)
        f.holdMean += v / double(e.size());
    std::sort(e.begin(), e.end());
    // Needs the sort above. For 1000 colours the index is 0.95 * 999 = 949.05, cut to 949, with no
    // interpolation between neighbours.
    f.holdP95 = e[std::size_t(0.95 * double(e.size() - 1))];
    f.holdMax = e.back();
}

// Builds the profile through the C interface, then opens the written file with lcms2, so that it
// is judged by the same code as the reference fits.
Figures engineProfile(const Patches& training, const Patches& held, const QString& path)
{
    std::vector<KcColorRef> labs, rgbs;
    int status = 0;
    for (const auto& p : training) {
        labs.push_back(KcColorCreate(p.lab.data(), 3, kKcColorSpaceLab, nullptr, &status));
        rgbs.push_back(KcColorCreate(p.rgb.data(), 3, kKcColorSpaceRGB, nullptr, &status));
    }
    KcProfileInputParamsRef params = KcProfileInputParamsCreate(&status);
    KcProfileInputParamsSetProfileVersion(params, 4, &status);
    const QByteArray utf8 = path.toUtf8();
    KcUniStringRef file = KcUniStringCreateFromUtf8(utf8.constData());
    Figures f;
    // The clock starts once the colour handles, parameters and file name are made, so only the
    // creating call is measured.
    const double start = cpuMs();
    const int n = int(training.size());
    KcInputProfileRef built =
        KcProfileScannerCreate(10, labs.data(), rgbs.data(), n, n, params, file, &status);
    f.ms = cpuMs() - start;
    KcInputProfileRelease(built);
    KcUniStringRelease(file);
    KcProfileInputParamsRelease(params);
    for (KcColorRef c : labs)
        KcColorRelease(c);
    for (KcColorRef c : rgbs)
        KcColorRelease(c);
    cmsHPROFILE profile = cmsOpenProfileFromFile(utf8.constData(), "r");
    if (profile) {
        judge(profile, training, held, f);
        cmsCloseProfile(profile);
    }
    return f;
}

// L*a*b* to XYZ under D50 on lcms2's scale, where white has Y = 1 and not 100.
std::array<double, 3> xyzOf(const std::array<double, 3>& lab)
{
    cmsCIELab l{lab[0], lab[1], lab[2]};
    cmsCIEXYZ x{};
    cmsLab2XYZ(cmsD50_XYZ(), &x, &l);
    return {x.X, x.Y, x.Z};
}

// Per-channel tone curve from the grey ramp: reading to relative Y, linear
// between the ramp's levels and monotone.
std::array<std::vector<double>, 3> rampCurves(const Patches& training)
{
    std::vector<std::pair<double, double>> ramp;
    // Y of the ramp's first patch. Dividing by it sends that patch to 1, so the curves describe
    // tone only and the matrix carries the absolute level.
    const double white = xyzOf(training[training.size() - kRampSteps].lab)[1];
    std::array<std::vector<double>, 3> curves;
    for (std::size_t c = 0; c < 3; ++c) {
        ramp.clear();
        // Ties a reading of 0 to an output of 0, which gives the curve a start below the darkest
        // patch.
        ramp.emplace_back(0.0, 0.0);
        for (std::size_t i = training.size() - kRampSteps; i < training.size(); ++i)
            ramp.emplace_back(training[i].rgb[c] / 255.0, xyzOf(training[i].lab)[1] / white);
        std::sort(ramp.begin(), ramp.end());
        // Noise can make a brighter reading carry a lower Y. Each level is lifted to just above
        // the one before: 0.30 followed by 0.29 becomes 0.30 and 0.300001. This needs the pairs
        // sorted by reading.
        for (std::size_t i = 1; i < ramp.size(); ++i)
            ramp[i].second = std::max(ramp[i].second, ramp[i - 1].second + 1e-6);
        curves[c].resize(kCurveEntries);
        for (int e = 0; e < kCurveEntries; ++e) {
            const double x = double(e) / (kCurveEntries - 1);
            std::size_t hi = 1;
            // Stops at the last pair, so an x above the brightest reading extends the last
            // segment, and the clamp below holds the result at 1.
            while (hi + 1 < ramp.size() && ramp[hi].first < x)
                ++hi;
            const auto& a = ramp[hi - 1];
            const auto& b = ramp[hi];
            // Two ramp patches can have the same reading; the floor of 1e-9 keeps their zero
            // distance from being divided by.
            const double t = (x - a.first) / std::max(1e-9, b.first - a.first);
            curves[c][std::size_t(e)] = std::clamp(a.second + t * (b.second - a.second), 0.0, 1.0);
        }
    }
    return curves;
}

// Linear lookup in a curve of kCurveEntries values. For x = 0.5, p is 2047.5 and the result lies
// halfway between entries 2047 and 2048. Capping i at 4094 keeps i + 1 inside the curve: x = 1
// gives entry 4094 plus a fraction of 1, which is the last entry.
double curveAt(const std::vector<double>& curve, double x)
{
    const double p = std::clamp(x, 0.0, 1.0) * (kCurveEntries - 1);
    const int i = std::min(int(p), kCurveEntries - 2);
    return curve[std::size_t(i)] + (p - i) * (curve[std::size_t(i) + 1] - curve[std::size_t(i)]);
}

// Row k of rhs holds the right-hand side for output k, and row k of the result is its solution.
// The matrix a is a copy, but rhs is overwritten. The matrix must be invertible, as its pivots are
// divided by.
Mat solve3(Mat a, std::array<Mat, 1>& rhs)
{
    // Gauss-Jordan on a 3x3 with three right-hand sides stored as rows.
    Mat& b = rhs[0];
    // Brings the largest remaining entry of column c to the diagonal, which limits rounding error.
    // An equation is a row in a but a column in b, hence the different swap of b.
    for (int c = 0; c < 3; ++c) {
        int p = c;
        for (int r = c + 1; r < 3; ++r)
            if (std::abs(a[r][c]) > std::abs(a[p][c]))
                p = r;
        std::swap(a[p], a[c]);
        for (int k = 0; k < 3; ++k)
            std::swap(b[k][p], b[k][c]);
        // Clears column c above the diagonal as well as below it, so a ends up diagonal and one
        // division per unknown finishes the job.
        for (int r = 0; r < 3; ++r) {
            if (r == c)
                continue;
            const double f = a[r][c] / a[c][c];
            for (int k = 0; k < 3; ++k)
                a[r][k] -= f * a[c][k];
            for (int k = 0; k < 3; ++k)
                b[k][r] -= f * b[k][c];
        }
    }
    Mat m{};
    for (int row = 0; row < 3; ++row)
        for (int c = 0; c < 3; ++c)
            m[row][c] = b[row][c] / a[c][c];
    return m;
}

// XYZ = m * shaped, least squares.
Mat leastSquaresMatrix(const std::vector<std::array<double, 3>>& shaped, const Patches& training)
{
    // Sums the normal equations over all patches: normal is the products of the shaped channels
    // with each other, and row j of right their products with XYZ component j, the layout solve3
    // expects. The three rows of the matrix are thus fitted independently.
    Mat normal{};
    std::array<Mat, 1> right{};
    for (std::size_t p = 0; p < training.size(); ++p) {
        const auto xyz = xyzOf(training[p].lab);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                normal[i][j] += shaped[p][i] * shaped[p][j];
                right[0][j][i] += shaped[p][i] * xyz[j];
            }
    }
    return solve3(normal, right);
}

std::array<double, 3> labOfMatrix(const Mat& m, const std::array<double, 3>& s)
{
    cmsCIEXYZ x{m[0][0] * s[0] + m[0][1] * s[1] + m[0][2] * s[2],
                m[1][0] * s[0] + m[1][1] * s[1] + m[1][2] * s[2],
                m[2][0] * s[0] + m[2][1] * s[1] + m[2][2] * s[2]};
    cmsCIELab l{};
    cmsXYZ2Lab(cmsD50_XYZ(), &l, &x);
    return {l.L, l.a, l.b};
}

// Levenberg-Marquardt on the nine entries against the L*a*b* differences.
Mat refinedInLab(Mat m, const std::vector<std::array<double, 3>>& shaped, const Patches& training)
{
    // The sum of squared L*a*b* distances, which is what the refinement lowers. The printed
    // figures are CIEDE2000, so a lower cost need not lower each of them.
    auto cost = [&](const Mat& trial) {
        double e = 0.0;
        for (std::size_t p = 0; p < training.size(); ++p) {
            const auto lab = labOfMatrix(trial, shaped[p]);
            for (int c = 0; c < 3; ++c)
                e += (lab[c] - training[p].lab[c]) * (lab[c] - training[p].lab[c]);
        }
        return e;
    };
    double damping = 1e-3;
    double current = cost(m);
    for (int step = 0; step < kRefineSteps; ++step) {
        std::array<std::array<double, 9>, 9> a{};
        std::array<double, 9> g{};
        for (std::size_t p = 0; p < training.size(); ++p) {
            const auto f = labOfMatrix(m, shaped[p]);
            // The change of L*, a* and b* for a small change of each matrix entry, found by
            // nudging one entry by 1e-6 and converting again. Entry k sits at row k / 3, column k
            // % 3: k = 5 is row 1, column 2.
            std::array<std::array<double, 3>, 9> j{};
            for (int k = 0; k < 9; ++k) {
                Mat d = m;
                d[k / 3][k % 3] += 1e-6;
                const auto fd = labOfMatrix(d, shaped[p]);
                for (int c = 0; c < 3; ++c)
                    j[k][c] = (fd[c] - f[c]) / 1e-6;
            }
            for (int u = 0; u < 9; ++u) {
                for (int v = 0; v < 9; ++v)
                    for (int c = 0; c < 3; ++c)
                        a[u][v] += j[u][c] * j[v][c];
                // Subtracted, so g points downhill and the solved step can simply be added to the
                // matrix.
                for (int c = 0; c < 3; ++c)
                    g[u] -= j[u][c] * (f[c] - training[p].lab[c]);
            }
        }
        // Raises the diagonal in proportion to itself. A small damping leaves nearly a
        // Gauss-Newton step; a large one makes the step short and cautious.
        for (int u = 0; u < 9; ++u)
            a[u][u] *= 1.0 + damping;
        // Gaussian elimination of the 9x9 system.
        for (int c = 0; c < 9; ++c) {
            // No rows are swapped here: a is a symmetric product with its diagonal raised, so its
            // pivots stay positive as long as every matrix entry affects some patch.
            for (int r = c + 1; r < 9; ++r) {
                const double f = a[r][c] / a[c][c];
                for (int k = c; k < 9; ++k)
                    a[r][k] -= f * a[c][k];
                g[r] -= f * g[c];
            }
        }
        // Solves from the last unknown up, because each one needs those after it. g is overwritten
        // and ends as the step itself.
        for (int c = 8; c >= 0; --c) {
            for (int k = c + 1; k < 9; ++k)
                g[c] -= a[c][k] * g[k];
            g[c] /= a[c][c];
        }
        Mat trial = m;
        for (int k = 0; k < 9; ++k)
            trial[k / 3][k % 3] += g[k];
        const double next = cost(trial);
        // Only a step that lowers the cost is kept, so the result is never worse than the starting
        // matrix by this measure. Success takes the damping from 1e-3 to 3e-4; failure takes it to
        // 1e-2 and the next round tries a shorter step from the same matrix. A cost that is not a
        // number fails the test too.
        if (next < current) {
            m = trial;
            current = next;
            damping *= 0.3;
        } else {
            damping *= 10.0;
        }
    }
    return m;
}

// A matrix/shaper input profile of the curves and matrix, written by lcms2.
cmsHPROFILE matrixShaper(const std::array<std::vector<double>, 3>& curves, const Mat& m)
{
    // The profile lives in memory and is never saved; the caller must close it.
    cmsHPROFILE p = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(p, 4.3);
    cmsSetDeviceClass(p, cmsSigInputClass);
    cmsSetColorSpace(p, cmsSigRgbData);
    cmsSetPCS(p, cmsSigXYZData);
    const cmsTagSignature columns[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    const cmsTagSignature trcs[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    for (int c = 0; c < 3; ++c) {
        // The colorant of a channel is a column of the matrix, not a row: the XYZ that channel
        // gives alone at full value.
        const cmsCIEXYZ column{m[0][c], m[1][c], m[2][c]};
        std::vector<float> values(curves[std::size_t(c)].begin(), curves[std::size_t(c)].end());
        cmsToneCurve* curve = cmsBuildTabulatedToneCurveFloat(nullptr, kCurveEntries, values.data());
        cmsWriteTag(p, columns[c], &column);
        cmsWriteTag(p, trcs[c], curve);
        // cmsWriteTag keeps its own copy, so the curve can be freed while the profile is still in
        // use.
        cmsFreeToneCurve(curve);
    }
    cmsWriteTag(p, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    return p;
}

// Curves first, then the matrix on the shaped readings: once the tone curves are undone, XYZ is
// close to linear in the channels. The time covers the fit and the profile made in memory, but not
// the judging.
Figures referenceProfile(const Patches& training, const Patches& held, bool refine)
{
    Figures f;
    const double start = cpuMs();
    const auto curves = rampCurves(training);
    std::vector<std::array<double, 3>> shaped;
    for (const auto& p : training)
        shaped.push_back({curveAt(curves[0], p.rgb[0] / 255.0), curveAt(curves[1], p.rgb[1] / 255.0),
                          curveAt(curves[2], p.rgb[2] / 255.0)});
    Mat m = leastSquaresMatrix(shaped, training);
    // The refinement starts from the least-squares matrix, so the two reference rows differ by
    // this step alone.
    if (refine)
        m = refinedInLab(m, shaped, training);
    cmsHPROFILE profile = matrixShaper(curves, m);
    f.ms = cpuMs() - start;
    judge(profile, training, held, f);
    cmsCloseProfile(profile);
    return f;
}

void print(const char* who, const Figures& f)
{
    std::printf("%-34s %7.1f ms  training mean %.3f max %.3f  held-out mean %.3f p95 %.3f max %.3f\n", who,
                f.ms, f.trainMean, f.trainMax, f.holdMean, f.holdP95, f.holdMax);
}

} // namespace

int main()
{
    // Both sets are made once and shared by the three fits, so their rows can be compared. The
    // held-out colours are passed on for judging only and never enter a fit.
    const Patches training = noisyscan::trainingTarget();
    const Patches held = noisyscan::heldOut(1000);
    QTemporaryDir dir;
    std::printf("scanner profiles from %zu synthetic patches, judged on %zu held-out colours (dE00; "
                "CPU time of the fit)\n",
                training.size(), held.size());
    print("engine", engineProfile(training, held, dir.filePath(QStringLiteral("engine.icc"))));
    print("matrix/shaper, XYZ least squares", referenceProfile(training, held, false));
    print("matrix/shaper, refined in Lab", referenceProfile(training, held, true));
    // The figures are for reading only: the program returns 0 whatever they are.
    return 0;
}
