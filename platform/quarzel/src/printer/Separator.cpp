#include "printer/Separator.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "maths/ColorDifference.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace quarzel::printer {

namespace {

constexpr double kPi = 3.14159265358979323846;
// A step that takes less than this off the squared error, or less than
// this share of it, ends the solve: far outside the gamut, where the error
// stays large, the last steps only crept along the surface (no link's
// in-gamut figures moved, its processor time fell by an eighth to a
// fifth on uncoated targets).
constexpr double kSettledGain = 1e-7;
constexpr double kSettledShare = 0.01;
// Trials of one step: a refused step is halved along its own direction,
// down to a sixteenth of it, and one refused at that length ends the solve.
// A further system solved with more damping seldom found a gain there, and
// its trials took a fiftieth of a far-outside link's work (no in-gamut
// figure of eleven CMYK pairs grew).
constexpr int kTrials = 5;
// Error (dE76) above which black may leave its curve to reach a colour.
constexpr double kBlackRelease = 0.2;
// Automatic black: bisection steps over K, and the error (dE76) more black
// may add before the colour counts as lost.
constexpr int kAutomaticSteps = 7;
constexpr double kAutomaticTolerance = 0.3;
// Error (dE76) of a separation with black released from which a colour
// lies far outside the gamut: along a run of such colours, the next
// separation is solved with black released from the previous answer, and
// the fixed-black solve, which only seeded it, is left out. Nearer the
// surface both are still solved and compared.
constexpr double kDeepOutside = 3.0;
// An improvement (dE76) worth leaving the curve's black for.
constexpr double kWorthwhile = 0.1;
// Share of an extra ink's chroma from which preserving its gamut lifts it.
constexpr double kPreserveFrom = 0.6;
// Damping of the linear continuation past the gamut, a share of the normal
// matrix's mean diagonal: keeps an ill-conditioned direction from running
// far.
constexpr double kExtendDamping = 1e-3;
// The darkest neutral: the error (dE76) at which a neutral counts as
// reached, the steps (L*) of the search for one that is, and the bisection
// steps below it.
constexpr double kNeutralReached = 0.05;
constexpr double kNeutralSearchStep = 5.0;
constexpr int kNeutralSearchSteps = 14;
// Bisection steps shortening a continuation past the ink limit.
constexpr int kCapFitSteps = 30;

double hueOf(const maths::Vec3& lab)
{
    double h = std::atan2(lab[2], lab[1]) * 180.0 / kPi;
    return h < 0.0 ? h + 360.0 : h;
}

// Euclidean projection onto the box [0,1] of the free channels with their
// sum at most cap (fixed channels untouched); n channels.
void project(double* x, std::size_t n, const std::array<bool, 9>& free, double cap)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        if (free[i])
            x[i] = std::clamp(x[i], 0.0, 1.0);
        if (free[i])
            sum += x[i];
    }
    if (sum <= cap)
        return;
    double lo = 0.0, hi = 1.0;
    for (int it = 0; it < 50; ++it) {
        const double tau = 0.5 * (lo + hi);
        double s = 0.0;
        for (std::size_t i = 0; i < n; ++i)
            if (free[i])
                s += std::clamp(x[i] - tau, 0.0, 1.0);
        (s > cap ? lo : hi) = tau;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (free[i])
            x[i] = std::clamp(x[i] - hi, 0.0, 1.0);
}

// A value's bits, which tell trials apart where == would not (0 and -0).
std::uint64_t bitsOf(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

using Matrix = std::array<std::array<double, 9>, 9>;

// Solves the small symmetric positive definite system (a + shift I) x = b,
// x into out (which may be b), by an LDL^T factorisation (no pivoting, half
// the work of an elimination); only the lower triangle of the leading n x n
// block of a is read, and a is left as it is. Size is an int or, for the
// common sizes, a compile-time constant whose loops cost nothing. Each pivot
// is divided by once and its reciprocal multiplied by after: a chain of
// divisions took a tenth of a link table's work. False when the system is
// (near) singular. Inlined where the size is a compile-time constant: the
// system and the answer then stay in registers, never stored and read
// back across a call.
template <class Size>
[[gnu::always_inline]] inline bool factorAndSolve(const Matrix& a, double shift,
                                                  const std::array<double, 9>& b, std::array<double, 9>& out,
                                                  Size size)
{
    const int n = size;
    // At most nine channels: said so, the unrolled loops index no further.
    if (n > 9)
        return false;
    // The factors go into a matrix of their own, which for the compile-time
    // sizes stays in registers: the solver's damped trials read its system
    // as it stands, where a copy of it (and of b) read pairs of values just
    // stored one at a time, each read waiting on both stores.
    Matrix l;
    std::array<double, 9> inverse;
    // The strict lower triangle of l becomes L, its diagonal D. The loops
    // are unrolled in full for the compile-time sizes: left to the
    // compiler, the triangular ones stayed loops over a runtime index, and
    // the work of a column could not overlap the previous pivot's division.
#pragma GCC unroll 9
    for (int j = 0; j < n; ++j) {
        double d = a[std::size_t(j)][std::size_t(j)] + shift;
#pragma GCC unroll 9
        for (int k = 0; k < j; ++k)
            d -= l[std::size_t(j)][std::size_t(k)] * l[std::size_t(j)][std::size_t(k)] *
                 l[std::size_t(k)][std::size_t(k)];
        if (!(d >= 1e-14))
            return false;
        l[std::size_t(j)][std::size_t(j)] = d;
        inverse[std::size_t(j)] = 1.0 / d;
#pragma GCC unroll 9
        for (int i = j + 1; i < n; ++i) {
            double s = a[std::size_t(i)][std::size_t(j)];
#pragma GCC unroll 9
            for (int k = 0; k < j; ++k)
                s -= l[std::size_t(i)][std::size_t(k)] * l[std::size_t(j)][std::size_t(k)] *
                     l[std::size_t(k)][std::size_t(k)];
            l[std::size_t(i)][std::size_t(j)] = s * inverse[std::size_t(j)];
        }
    }
    // The substitutions run on a copy of b, which the compiler need not
    // read back from memory after every store into out.
    std::array<double, 9> x;
#pragma GCC unroll 9
    for (int i = 0; i < n; ++i) {
        x[std::size_t(i)] = b[std::size_t(i)];
#pragma GCC unroll 9
        for (int k = 0; k < i; ++k)
            x[std::size_t(i)] -= l[std::size_t(i)][std::size_t(k)] * x[std::size_t(k)];
    }
#pragma GCC unroll 9
    for (int i = n - 1; i >= 0; --i) {
        double v = x[std::size_t(i)] * inverse[std::size_t(i)];
#pragma GCC unroll 9
        for (int k = i + 1; k < n; ++k)
            v -= l[std::size_t(k)][std::size_t(i)] * x[std::size_t(k)];
        // Into out value by value: a copy of the whole would read the stored
        // pair back as one, which waits on both stores.
        x[std::size_t(i)] = out[std::size_t(i)] = v;
    }
    return true;
}

// The size known only at run time: a call of its own, whose nine-deep
// unrolled loops are not copied into every caller.
[[gnu::noinline]] bool factorAndSolve(const Matrix& a, double shift, const std::array<double, 9>& b,
                                      std::array<double, 9>& out, int size)
{
    return factorAndSolve<int>(a, shift, b, out, size);
}

bool solveSmall(Matrix& a, std::array<double, 9>& b, int n)
{
    switch (n) {
    case 3:
        return factorAndSolve(a, 0.0, b, b, std::integral_constant<int, 3>{});
    case 4:
        return factorAndSolve(a, 0.0, b, b, std::integral_constant<int, 4>{});
    default:
        return factorAndSolve(a, 0.0, b, b, n);
    }
}

// Channels at a bound whose descent direction points out of the box keep
// their value this step: left in, the projection would clip their share of
// the step and spoil the rest of it, stalling the solver on the box's faces.
template <class Size>
void pinActive(Matrix& a, std::array<double, 9>& b, const double* x, const std::array<int, 9>& vars,
               Size size)
{
    const int m = size;
    for (int p = 0; p < m; ++p) {
        const double v = x[std::size_t(vars[std::size_t(p)])];
        if (!((v <= 0.0 && b[std::size_t(p)] < 0.0) || (v >= 1.0 && b[std::size_t(p)] > 0.0)))
            continue;
        for (int q = 0; q < m; ++q)
            a[std::size_t(p)][std::size_t(q)] = a[std::size_t(q)][std::size_t(p)] = 0.0;
        a[std::size_t(p)][std::size_t(p)] = 1.0;
        b[std::size_t(p)] = 0.0;
    }
}

// Into b, the least-squares move of the free channels vars (size of
// them, an int or a compile-time constant) that covers wanted along the
// derivatives J, damped as the solver's first step is; false where the
// system is singular.
template <class Size>
bool leastSquaresMove(const std::array<maths::Vec3, 9>& J, const std::array<int, 9>& vars,
                      const maths::Vec3& wanted, std::array<double, 9>& b, Size size)
{
    const int m = size;
    // The lower triangle alone: the factorisation reads no more.
    Matrix a;
    double trace = 0.0;
    for (int p = 0; p < m; ++p) {
        const maths::Vec3& jp = J[std::size_t(vars[std::size_t(p)])];
        for (int q = 0; q <= p; ++q) {
            const maths::Vec3& jq = J[std::size_t(vars[std::size_t(q)])];
            a[std::size_t(p)][std::size_t(q)] = jp[0] * jq[0] + jp[1] * jq[1] + jp[2] * jq[2];
        }
        b[std::size_t(p)] = jp[0] * wanted[0] + jp[1] * wanted[1] + jp[2] * wanted[2];
        trace += a[std::size_t(p)][std::size_t(p)];
    }
    return factorAndSolve(a, 1e-3 * (trace / std::max(1, m) + 1.0), b, b, size);
}

// The continuation from `from` to x (m channels) shortened in proportion
// where the model bears out less than `trust` of its linear prediction:
// start is the model's colour at from, J its derivatives there.
void shortenWhereSaturating(const ForwardModel& model, double trust, const maths::Vec3& start,
                            const maths::Vec3* J, int m, const std::array<double, 9>& from,
                            std::vector<double>& x)
{
    maths::Vec3 predicted{};
    for (int p = 0; p < m; ++p)
        for (std::size_t c = 0; c < 3; ++c)
            predicted[c] += J[p][c] * (x[std::size_t(p)] - from[std::size_t(p)]);
    const maths::Vec3 reached = model.lab(x.data());
    double along = 0.0;
    double length = 0.0;
    for (std::size_t c = 0; c < 3; ++c) {
        along += (reached[c] - start[c]) * predicted[c];
        length += predicted[c] * predicted[c];
    }
    const double borne = length > 0.0 ? along / length : 1.0;
    if (borne >= trust)
        return;
    const double share = std::max(0.0, borne) / trust;
    for (int p = 0; p < m; ++p)
        x[std::size_t(p)] = from[std::size_t(p)] + share * (x[std::size_t(p)] - from[std::size_t(p)]);
}

} // namespace

Separator::Separator(const ForwardModel& model, const params::PrinterParams& params, bool rgb)
    : Separator(model, params, rgb, Options())
{
}

Separator::Separator(const ForwardModel& model, const params::PrinterParams& params, bool rgb,
                     const Options& options)
    : model_(model), params_(params), rgb_(rgb), channels_(model.channels()), blackPull_(options.blackPull),
      reached_(options.reached), settleShortened_(options.settleShortened), oneStepFrom_(options.oneStepFrom),
      extendTrust_(options.extendTrust)
{
    cap_ = params.inkLimit && !rgb ? params.inkLimit->percent() / 100.0 : double(channels_);
    if (!rgb && channels_ > 4) {
        for (int j = 4; j < channels_; ++j) {
            if (!params.inkGenerations[std::size_t(j - 4)])
                core::fail(PR_ERROR_EXTRA_COLOR, "an extra ink has no ink generation");
            std::vector<double> solid(std::size_t(channels_), 0.0);
            solid[std::size_t(j)] = 1.0;
            const maths::Vec3 lab = model.lab(solid.data());
            inkHue_.push_back(hueOf(lab));
            inkChroma_.push_back(std::max(1.0, std::hypot(lab[1], lab[2])));
        }
    }
    // The darkest neutral: full black with the rest of the limit spread over
    // cyan, magenta and yellow (RGB: all channels at 0).
    std::vector<double> dark(std::size_t(channels_), 0.0);
    if (!rgb) {
        const double k = std::min(1.0, cap_);
        const double cmy = std::clamp((cap_ - k) / 3.0, 0.0, 1.0);
        dark[0] = dark[1] = dark[2] = cmy;
        if (channels_ > 3)
            dark[3] = k;
    }
    if (!rgb && channels_ == 4)
        findDarkestNeutral(dark);
    const auto black = model.lab(dark.data());
    blackLab_ = {black[0], black[1], black[2]};
    blackL_ = std::max(0.0, blackLab_[0]);
    darkest_ = dark;
}

void Separator::findDarkestNeutral(std::vector<double>& dark) const
{
    const double black = dark[3];
    std::vector<double> found = dark;
    std::vector<double> trial;
    const auto reaches = [&](double L) {
        trial = found;
        return separateWithBlack({L, 0.0, 0.0}, black, trial) < kNeutralReached;
    };
    // A neutral the inks reach, from the seed's lightness up.
    double hi = model_.lab(found.data())[0];
    while (hi < 100.0 && !reaches(hi))
        hi += kNeutralSearchStep;
    if (hi >= 100.0)
        return;
    found = trial;
    double lo = 0.0;
    for (int step = 0; step < kNeutralSearchSteps; ++step) {
        const double mid = 0.5 * (lo + hi);
        if (reaches(mid)) {
            hi = mid;
            found = trial;
        } else {
            lo = mid;
        }
    }
    dark = found;
}

double Separator::blackTarget(const maths::Vec3& lab) const
{
    const BlackGeneration* bg = params_.blackGeneration.get();
    if (rgb_ || channels_ < 4)
        return 0.0;
    const double span = std::max(1.0, 100.0 - blackL_);
    const double position = std::clamp((100.0 - lab[0]) / span * 100.0, 0.0, 100.0);
    double k = bg ? bg->blackAt(position) / 100.0 : std::clamp((position - 30.0) / 70.0, 0.0, 1.0);
    const double width = bg ? std::max(1.0, bg->width()) : 50.0;
    // Chroma stays far from overflow: the plain root costs a fraction of hypot's.
    const double chroma = std::sqrt(lab[1] * lab[1] + lab[2] * lab[2]);
    k *= std::clamp(1.0 - chroma / (2.0 * width), 0.0, 1.0);
    return std::clamp(k, 0.0, std::min(1.0, cap_));
}

void Separator::fixExtraInks(const maths::Vec3& lab, std::vector<double>& x) const
{
    const double chroma = std::hypot(lab[1], lab[2]);
    const double hue = hueOf(lab);
    for (int j = 4; j < channels_; ++j) {
        const InkGeneration& g = *params_.inkGenerations[std::size_t(j - 4)];
        double d = std::abs(hue - inkHue_[std::size_t(j - 4)]);
        d = std::min(d, 360.0 - d);
        const double range = std::max(1.0, g.hueRangeDegrees());
        double share = 0.0;
        if (d < range) {
            const double reach = std::min(1.0, chroma / inkChroma_[std::size_t(j - 4)]);
            const double closeness = 1.0 - d / range;
            share = closeness * g.fractionAt(100.0 * reach) * reach;
            // Preserving the gamut lifts the share smoothly to the whole ink
            // toward the ink's own solid, which the curve alone may cap.
            if (g.preserveGamut()) {
                const double t = std::clamp((reach - kPreserveFrom) / (1.0 - kPreserveFrom), 0.0, 1.0);
                share += (1.0 - share) * closeness * t * t * (3.0 - 2.0 * t);
            }
        }
        // Near the grey axis the ink may take at most its neutral amount.
        const double neutralCap =
            g.neutralAmount() / 100.0 + (1.0 - g.neutralAmount() / 100.0) * std::min(1.0, chroma / 10.0);
        x[std::size_t(j)] = std::clamp(std::min(share, neutralCap), 0.0, 1.0);
    }
}

double Separator::solve(const maths::Vec3& lab, double* x, const Mask& free, double cap, double blackAim,
                        double blackWeight, Walk* trace, int iterations, const ForwardModel::Point* seedAt,
                        ForwardModel::Point* places, const ForwardModel::Point** answerAt,
                        const Walk* seedTrace) const
{
    std::array<int, 9> vars{};
    int m = 0;
    for (int i = 0; i < channels_; ++i)
        if (free[std::size_t(i)])
            vars[std::size_t(m++)] = i;
    // The common counts of free channels are known to the compiler, whose
    // loops over them then cost nothing: with the count known only at run
    // time, the solver's own arithmetic took a third more instructions.
    const Problem problem{lab, free, vars, cap, blackAim, blackWeight, seedAt, seedTrace, places, answerAt};
    switch (m) {
    case 3:
        return solveFree(problem, x, trace, iterations, std::integral_constant<int, 3>{});
    case 4:
        return solveFree(problem, x, trace, iterations, std::integral_constant<int, 4>{});
    default:
        return solveFree(problem, x, trace, iterations, m);
    }
}

template <class Size>
double Separator::solveFree(const Problem& problem, double* x, Walk* trace, int iterations, Size size) const
{
    const maths::Vec3& lab = problem.lab;
    const Mask& free = problem.free;
    const std::array<int, 9>& vars = problem.vars;
    const double cap = problem.cap;
    const double blackAim = problem.blackAim;
    const double blackWeight = problem.blackWeight;
    const int m = size;
    const auto n = std::size_t(channels_);
    // The solver works on fixed arrays: a node's separation takes a few
    // dozen trial colours, which must not each cost an allocation.
    Channels cur{};
    for (std::size_t i = 0; i < n; ++i)
        cur[i] = x[i];
    // The current point, and two places for the trials, located once each:
    // the next step's derivatives are read where the last trial was kept. The
    // caller may lend the places, so that the answer's outlives the solve,
    // and the seed's own place, read in place.
    std::array<ForwardModel::Point, 2> local;
    ForwardModel::Point* places = problem.places ? problem.places : local.data();
    const ForwardModel::Point* current = places;
    std::size_t next = 1;
    auto error = [&](const Channels& v, const maths::Vec3& f) {
        double e = 0.0;
        for (int c = 0; c < 3; ++c)
            e += (f[std::size_t(c)] - lab[std::size_t(c)]) * (f[std::size_t(c)] - lab[std::size_t(c)]);
        if (blackWeight > 0.0)
            e += blackWeight * (v[3] - blackAim) * (v[3] - blackAim);
        return e;
    };
    auto objective = [&](const Channels& v, ForwardModel::Point& point, maths::Vec3& f) {
        model_.locate(v.data(), point);
        f = model_.lab(point);
        return error(v, f);
    };
    // The derivatives along every channel where the solver stands, the
    // trace's own where it keeps them.
    std::array<maths::Vec3, 9> own;
    maths::Vec3* derivatives = trace ? trace->derivatives.data() : own.data();
    // The seed's colour comes with its derivatives, which its first step
    // reads: the colour alone and then both took one evaluation of the
    // model more per solve, a seventh of a link table's evaluations; the
    // few seeds that already reach their colour pay for derivatives they
    // do not use.
    project(cur.data(), n, free, cap);
    const bool seeded = problem.seedAt && std::memcmp(cur.data(), x, n * sizeof(double)) == 0;
    maths::Vec3 f;
    if (seeded && problem.seedTrace && problem.seedTrace->derivedAtAnswer) {
        // The solve that left the seed evaluated its derivatives there already.
        current = problem.seedAt;
        next = 0;
        own = problem.seedTrace->derivatives;
        f = problem.seedTrace->derivedReached;
    } else {
        if (seeded) {
            current = problem.seedAt;
            next = 0;
        } else {
            model_.locate(cur.data(), places[0]);
        }
        f = model_.lab(*current, own.data());
    }
    // The colour where the derivatives in hand were evaluated, and whether
    // that is where the solver stands.
    maths::Vec3 derivedReached = f;
    double e = error(cur, f);
    bool derivedHere = !trace || e > reached_;
    if (trace && e > reached_) {
        trace->derivatives = own;
        trace->valid = true;
    }
    bool derived = true;
    double damping = 1e-3;
    for (int it = 0; it < iterations && e > reached_; ++it) {
        if (!derived) {
            derivedReached = model_.lab(*current, derivatives);
            derivedHere = true;
        }
        derived = false;
        // Only the lower triangle of the leading m x m block of the step's
        // system is formed, and read: clearing or copying the whole of it
        // would cost more than solving it. The free channels' derivatives
        // are read where the model stored them, one value at a time (a copy
        // read them as pairs, each waiting on two of the model's stores).
        std::array<const maths::Vec3*, 9> J;
        for (int v = 0; v < m; ++v)
            J[std::size_t(v)] = &derivatives[std::size_t(vars[std::size_t(v)])];
        Matrix A;
        std::array<double, 9> b;
        for (int p = 0; p < m; ++p) {
            const maths::Vec3& jp = *J[std::size_t(p)];
            for (int q = p; q < m; ++q) {
                double s = 0.0;
                for (int c = 0; c < 3; ++c)
                    s += jp[std::size_t(c)] * (*J[std::size_t(q)])[std::size_t(c)];
                A[std::size_t(q)][std::size_t(p)] = s;
            }
            double s = 0.0;
            for (int c = 0; c < 3; ++c)
                s -= jp[std::size_t(c)] * (f[std::size_t(c)] - lab[std::size_t(c)]);
            if (blackWeight > 0.0 && vars[std::size_t(p)] == 3) {
                A[std::size_t(p)][std::size_t(p)] += blackWeight;
                s -= blackWeight * (cur[3] - blackAim);
            }
            b[std::size_t(p)] = s;
        }
        pinActive(A, b, cur.data(), vars, size);
        double trace = 0.0;
        for (int p = 0; p < m; ++p)
            trace += A[std::size_t(p)][std::size_t(p)];
        bool improved = false;
        // Where the nearest printable colour of a colour outside the gamut
        // lies on a cell boundary of the model, the full step crosses the
        // boundary and is refused; damped ever further, the solver crept
        // toward it by tiny steps for all its iterations. A refused step is
        // shortened along its own direction instead, which reaches the
        // boundary in a few trials and keeps the damping; the step of a
        // system solved afresh with more damping costs more and, left to
        // wait until the damping was high, took a sixth of a link table's
        // work outside the gamut.
        std::array<double, 9> rhs;
        bool solved = false;
        double length = 1.0;
        // The step's last refused trial. Where the box clamps every channel
        // that moves, the shorter step lands on the trial just refused, and
        // its colour is the same.
        Channels refused;
        bool refusedAny = false;
        for (int attempt = 0; attempt < kTrials && !improved; ++attempt) {
            if (!solved) {
                if (!factorAndSolve(A, damping * (trace / std::max(1, m) + 1.0), b, rhs, size)) {
                    damping *= 10.0;
                    continue;
                }
                // Every free channel pinned at a bound it is pushed past:
                // no step, at any length or damping, moves the point, and
                // trying them all took a sixteenth of a link table's work
                // outside the gamut.
                if (std::all_of(rhs.begin(), rhs.begin() + m, [](double d) { return d == 0.0; }))
                    break;
                solved = true;
                length = 1.0;
            }
            Channels y = cur;
            for (int p = 0; p < m; ++p)
                y[std::size_t(vars[std::size_t(p)])] += length * rhs[std::size_t(p)];
            project(y.data(), n, free, cap);
            // Bit for bit: only the free channels moved.
            const bool repeated = refusedAny && std::all_of(vars.begin(), vars.begin() + m, [&](int v) {
                                      return bitsOf(y[std::size_t(v)]) == bitsOf(refused[std::size_t(v)]);
                                  });
            maths::Vec3 g;
            const double ey = repeated ? e : objective(y, places[next], g);
            if (!(ey < e)) {
                refused = y;
                refusedAny = true;
            }
            if (ey < e) {
                const double gain = e - ey;
                cur = y;
                derivedHere = false;
                current = &places[next];
                next = 1 - next;
                f = g;
                e = ey;
                improved = true;
                const bool settled = gain < std::max(kSettledGain, kSettledShare * e);
                // A shortened step's small gain says mostly that the full
                // one overshot: it ends the solve only where the caller asks.
                if (length < 1.0) {
                    if (settled && settleShortened_)
                        it = iterations;
                    continue;
                }
                damping = std::max(1e-7, damping * 0.3);
                if (settled)
                    it = iterations;
            } else {
                length *= 0.5;
            }
        }
        if (!improved)
            break;
    }
    for (std::size_t i = 0; i < n; ++i)
        x[i] = cur[i];
    if (problem.answerAt)
        *problem.answerAt = current;
    if (trace) {
        trace->device = cur;
        trace->reached = f;
        trace->derivedAtAnswer = derivedHere;
        trace->derivedReached = derivedReached;
    }
    return std::sqrt(std::max(0.0, (f[0] - lab[0]) * (f[0] - lab[0]) + (f[1] - lab[1]) * (f[1] - lab[1]) +
                                       (f[2] - lab[2]) * (f[2] - lab[2])));
}

void Separator::predict(const maths::Vec3& lab, double* x, const Mask& free, const Walk& walk) const
{
    // The colour still to cover once the fixed channels have moved.
    maths::Vec3 wanted;
    for (std::size_t c = 0; c < 3; ++c)
        wanted[c] = lab[c] - walk.reached[c];
    std::array<int, 9> vars{};
    int m = 0;
    for (int i = 0; i < channels_; ++i) {
        const std::size_t ch = std::size_t(i);
        if (free[ch]) {
            vars[std::size_t(m++)] = i;
            continue;
        }
        for (std::size_t c = 0; c < 3; ++c)
            wanted[c] -= walk.derivatives[ch][c] * (x[ch] - walk.device[ch]);
    }
    std::array<double, 9> b;
    const bool moved =
        m == 3   ? leastSquaresMove(walk.derivatives, vars, wanted, b, std::integral_constant<int, 3>{})
        : m == 4 ? leastSquaresMove(walk.derivatives, vars, wanted, b, std::integral_constant<int, 4>{})
                 : leastSquaresMove(walk.derivatives, vars, wanted, b, m);
    if (!moved)
        return;
    for (int p = 0; p < m; ++p) {
        const std::size_t ch = std::size_t(vars[std::size_t(p)]);
        x[ch] = walk.device[ch] + b[std::size_t(p)];
    }
}

double Separator::separate(const maths::Vec3& lab, std::vector<double>& device, Walk* walk,
                           Located* located) const
{
    device.resize(std::size_t(channels_), 0.0);
    const bool walking = walk && walk->valid;
    // Where the solves locate their trials: the caller's places, which
    // outlive the separation, or these.
    std::array<ForwardModel::Point, 4> ownPlaces;
    ForwardModel::Point* places = located ? located->places.data() : ownPlaces.data();
    const ForwardModel::Point* answerAt = nullptr;
    const auto keepAnswer = [&] {
        if (located)
            located->answer = answerAt ? int(answerAt - places) : -1;
    };
    if (rgb_ || channels_ < 4) {
        Mask free{};
        std::fill(free.begin(), free.begin() + channels_, true);
        if (walking)
            predict(lab, device.data(), free, *walk);
        const double error =
            solve(lab, device.data(), free, cap_, 0.0, 0.0, walk, kIterations, nullptr, places, &answerAt);
        keepAnswer();
        return error;
    }
    if (channels_ > 4)
        fixExtraInks(lab, device);
    double extra = 0.0;
    for (int j = 4; j < channels_; ++j)
        extra += device[std::size_t(j)];
    const double kAim = std::min(blackTarget(lab), std::max(0.0, cap_ - extra));
    device[3] = kAim;
    const BlackGeneration* bg = params_.blackGeneration.get();
    const bool automatic = bg && bg->separation() == BlackGeneration::Automatic;
    if (walking && walk->deep && !automatic && blackMayLeaveCurve()) {
        // The walk takes the direct solve's trace in place; the previous
        // one comes back where the colour turns out nearer the gamut.
        const Walk previous = *walk;
        Channels direct{};
        const double directError = solveReleased(lab, device, extra, *walk, direct, places, &answerAt);
        if (directError > kDeepOutside) {
            std::copy(direct.begin(), direct.begin() + channels_, device.begin());
            walk->deep = true;
            walk->error = directError;
            keepAnswer();
            return directError;
        }
        *walk = previous;
    }
    Mask free{};
    free[0] = free[1] = free[2] = true;
    Channels fixedK{};
    std::copy(device.begin(), device.end(), fixedK.begin());
    if (walking)
        predict(lab, fixedK.data(), free, *walk);
    // The walk takes the trace of the answer kept in place (a trace is a
    // few hundred bytes, copied twice a node otherwise).
    if (walk && !walking)
        *walk = Walk();
    if (walk)
        walk->deep = false;
    // The released solve starts where the fixed one's answer lies, and
    // locates its trials in places of its own.
    double error = solve(lab, fixedK.data(), free, std::max(0.0, cap_ - extra - kAim), 0.0, 0.0, walk,
                         kIterations, nullptr, places, &answerAt);
    if (automatic) {
        answerAt = nullptr;
        error = raiseBlack(lab, fixedK, extra, error);
        // Black was raised with solves of their own: the next starts afresh.
        if (walk)
            walk->valid = false;
    }
    if (error > kBlackRelease && blackMayLeaveCurve()) {
        // Black leaves the amount chosen so far only as far as it must.
        Channels freeK = fixedK;
        free[3] = true;
        // The released solve writes its trace into the walk, which gets the
        // fixed solve's back where that answer is kept: most answers near
        // the surface are the released solve's, and a trace is a few
        // hundred bytes.
        const Walk fixedTrace = walk ? *walk : Walk();
        const ForwardModel::Point* releasedAt = nullptr;
        const double releasedError =
            solve(lab, freeK.data(), free, std::max(0.0, cap_ - extra), fixedK[3], blackPull_, walk,
                  kIterations, answerAt, places + 2, &releasedAt, walk ? &fixedTrace : nullptr);
        if (releasedError + kWorthwhile < error) {
            fixedK = freeK;
            error = releasedError;
            answerAt = releasedAt;
            if (walk)
                walk->deep = releasedError > kDeepOutside;
        } else if (walk) {
            *walk = fixedTrace;
        }
    }
    std::copy(fixedK.begin(), fixedK.begin() + channels_, device.begin());
    if (walk)
        walk->error = error;
    keepAnswer();
    return error;
}

double Separator::separateFrom(const maths::Vec3& lab, std::vector<double>& device, Located* located) const
{
    const BlackGeneration* bg = params_.blackGeneration.get();
    const bool automatic = bg && bg->separation() == BlackGeneration::Automatic;
    if (rgb_ || channels_ != 4 || automatic || !blackMayLeaveCurve())
        return separate(lab, device, nullptr, located);
    Mask free{};
    free[0] = free[1] = free[2] = free[3] = true;
    Channels x{};
    std::copy(device.begin(), device.end(), x.begin());
    std::array<ForwardModel::Point, 4> ownPlaces;
    ForwardModel::Point* places = located ? located->places.data() : ownPlaces.data();
    const ForwardModel::Point* answerAt = nullptr;
    const double error = solve(lab, x.data(), free, cap_, std::min(blackTarget(lab), cap_), blackPull_,
                               nullptr, kIterations, nullptr, places, &answerAt);
    std::copy(x.begin(), x.begin() + channels_, device.begin());
    if (located)
        located->answer = answerAt ? int(answerAt - places) : -1;
    return error;
}

double Separator::solveReleased(const maths::Vec3& lab, const std::vector<double>& device, double extra,
                                Walk& walk, Channels& x, ForwardModel::Point* places,
                                const ForwardModel::Point** answerAt) const
{
    Mask free{};
    free[0] = free[1] = free[2] = free[3] = true;
    std::copy(device.begin(), device.end(), x.begin());
    predict(lab, x.data(), free, walk);
    // Far outside, where the previous answer's derivatives already place
    // the colour near its nearest reachable one, the caller may settle for
    // a single step: the further steps only crept along the surface.
    const int iterations = walk.error > oneStepFrom_ ? 1 : kIterations;
    return solve(lab, x.data(), free, std::max(0.0, cap_ - extra), device[3], blackPull_, &walk, iterations,
                 nullptr, places, answerAt);
}

void Separator::extendPast(const maths::Vec3& lab, std::vector<double>& device, const Located* located,
                           const Walk* walk) const
{
    // Extra inks follow their ink generation rather than the solve, so the
    // process inks' continuation alone would leave the gamut's surface
    // there: such separations keep the reached colour.
    if (channels_ > 4)
        return;
    const int m = channels_;
    // Every channel is free: the derivatives along all of them are J, read
    // in the walk where it holds them (a copy of them read the values as
    // pairs, each waiting on two stores of the model's).
    std::array<maths::Vec3, 9> derived;
    const std::array<maths::Vec3, 9>* at = &derived;
    maths::Vec3 f;
    if (walk && walk->valid && walk->derivedAtAnswer) {
        at = &walk->derivatives;
        f = walk->derivedReached;
    } else {
        ForwardModel::Point own;
        const ForwardModel::Point* point = &own;
        if (located && located->answer >= 0)
            point = &located->places[std::size_t(located->answer)];
        else
            model_.locate(device.data(), own);
        f = model_.lab(*point, derived.data());
    }
    const std::array<maths::Vec3, 9>& J = *at;
    const maths::Vec3 wanted{lab[0] - f[0], lab[1] - f[1], lab[2] - f[2]};
    Channels step{};
    Mask held{};
    if (!continuation(J, wanted, nullptr, held, device.data(), step))
        return;
    // Where the step runs more channels below 0 than the others can make
    // up for (two of four: the colour has three dimensions), the box would
    // keep only the others' share of it, which slides the node along the
    // gamut's face by chance, and those channels held at 0 the others solved
    // in L*a*b* barely move: at the face's nearest colour what is left of
    // the aim stands square to the face. Solved as dE00 weighs the colours,
    // they trade chroma for lightness as the judge of the print does: a
    // light green of one pair, beside nodes at magenta 0 and black 0, came
    // out dE00 1.49 off with the box's cut, 1.85 with the L*a*b* solve and
    // 1.33 so, and three more pairs' worst colours came nearer (on eleven
    // pairs of outside printer profiles no in-gamut mean, p95 or maximum
    // got worse by more than 0.001). With one channel below 0 the three
    // others still cover the colour, and solved again they lost another
    // pair's mean 0.004: the box's cut stays.
    if (holdBelowZero(device.data(), step, held) > m - 3)
        continueAlongZeroFaces(lab, J, wanted, device.data(), held, step);
    std::array<double, 9> from{};
    std::copy(device.begin(), device.end(), from.begin());
    fitWithinCap(from, step, device);
    if (extendTrust_ > 0.0)
        shortenWhereSaturating(model_, extendTrust_, f, J.data(), m, from, device);
}

void Separator::fitWithinCap(const std::array<double, 9>& from, const Channels& step,
                             std::vector<double>& device) const
{
    const int m = channels_;
    const auto placeAt = [&](double t) {
        double sum = 0.0;
        for (int p = 0; p < m; ++p) {
            device[std::size_t(p)] = std::clamp(from[std::size_t(p)] + t * step[std::size_t(p)], 0.0, 1.0);
            sum += device[std::size_t(p)];
        }
        return sum;
    };
    if (placeAt(1.0) <= cap_)
        return;
    double lo = 0.0, hi = 1.0;
    for (int it = 0; it < kCapFitSteps; ++it) {
        const double t = 0.5 * (lo + hi);
        (placeAt(t) <= cap_ ? lo : hi) = t;
    }
    // The reached colour itself past the limit (by rounding): the limit's
    // projection, as for any solve.
    if (placeAt(lo) > cap_) {
        Mask free{};
        std::fill(free.begin(), free.begin() + m, true);
        project(device.data(), device.size(), free, cap_);
    }
}

bool Separator::continuation(const std::array<maths::Vec3, 9>& J, const maths::Vec3& wanted,
                             const maths::Mat3* metric, const Mask& held, const double* x,
                             Channels& step) const
{
    const int m = channels_;
    // Q J, the derivatives as the metric weighs them (J itself in L*a*b*,
    // read in place).
    std::array<maths::Vec3, 9> metricWeighed;
    if (metric)
        for (int p = 0; p < m; ++p)
            metricWeighed[std::size_t(p)] = maths::operator*(*metric, J[std::size_t(p)]);
    const std::array<maths::Vec3, 9>& weighed = metric ? metricWeighed : J;
    // Only the leading m x m block is formed and read, each value summed
    // in a register and stored once.
    Matrix A;
    step = {};
    double trace = 0.0;
    for (int p = 0; p < m; ++p) {
        for (int q = 0; q < m; ++q) {
            double s = 0.0;
            for (int c = 0; c < 3; ++c)
                s += J[std::size_t(p)][std::size_t(c)] * weighed[std::size_t(q)][std::size_t(c)];
            A[std::size_t(p)][std::size_t(q)] = s;
        }
        double s = 0.0;
        for (int c = 0; c < 3; ++c)
            s += weighed[std::size_t(p)][std::size_t(c)] * wanted[std::size_t(c)];
        step[std::size_t(p)] = s;
        trace += A[std::size_t(p)][std::size_t(p)];
    }
    for (int p = 0; p < m; ++p)
        A[std::size_t(p)][std::size_t(p)] += kExtendDamping * trace / m + 1e-9;
    if (!rgb_ && m > 3) {
        // Black moves only as far as it must, as when it is released, and
        // not at all where the black generation keeps it on its curve.
        A[3][3] += blackPull_;
        if (!blackMayLeaveCurve()) {
            for (int q = 0; q < m; ++q)
                A[3][std::size_t(q)] = A[std::size_t(q)][3] = 0.0;
            A[3][3] = 1.0;
            step[3] = 0.0;
        }
    }
    // A held channel moves to 0, the others allowing for its move.
    for (int p = 0; p < m; ++p) {
        if (!held[std::size_t(p)])
            continue;
        const double move = -x[std::size_t(p)];
        for (int q = 0; q < m; ++q) {
            if (!held[std::size_t(q)])
                step[std::size_t(q)] -= A[std::size_t(q)][std::size_t(p)] * move;
            A[std::size_t(p)][std::size_t(q)] = A[std::size_t(q)][std::size_t(p)] = 0.0;
        }
        A[std::size_t(p)][std::size_t(p)] = 1.0;
        step[std::size_t(p)] = move;
    }
    return solveSmall(A, step, m);
}

int Separator::holdBelowZero(const double* x, const Channels& step, Mask& held) const
{
    int count = 0;
    for (int p = 0; p < channels_; ++p) {
        held[std::size_t(p)] = held[std::size_t(p)] || x[std::size_t(p)] + step[std::size_t(p)] < 0.0;
        count += held[std::size_t(p)];
    }
    return count;
}

void Separator::continueAlongZeroFaces(const maths::Vec3& lab, const std::array<maths::Vec3, 9>& J,
                                       const maths::Vec3& wanted, const double* x, Mask& held,
                                       Channels& step) const
{
    const maths::Mat3 metric = maths::deltaE2000Metric(lab);
    Channels onFaces = step;
    for (int round = 0; round < channels_; ++round) {
        const int before = int(std::count(held.begin(), held.end(), true));
        if (!continuation(J, wanted, &metric, held, x, onFaces))
            return;
        step = onFaces;
        if (holdBelowZero(x, onFaces, held) == before)
            return;
    }
}

bool Separator::blackMayLeaveCurve() const
{
    const BlackGeneration* bg = params_.blackGeneration.get();
    return !bg || bg->intelligentBlack() || bg->separation() != BlackGeneration::UcrGcr;
}

double Separator::separateWithBlack(const maths::Vec3& lab, double black, std::vector<double>& device) const
{
    device.resize(std::size_t(channels_), 0.0);
    device[3] = std::clamp(black, 0.0, std::min(1.0, cap_));
    Mask free{};
    free[0] = free[1] = free[2] = true;
    return solve(lab, device.data(), free, std::max(0.0, cap_ - device[3]), 0.0, 0.0);
}

double Separator::raiseBlack(const maths::Vec3& lab, Channels& x, double extra, double error) const
{
    // The most black with which cyan, magenta and yellow, within what the
    // limit leaves them, still reach the colour: bisection, the reachable
    // amounts forming one interval above the curve's black.
    Mask free{};
    free[0] = free[1] = free[2] = true;
    const double allowed = error + kAutomaticTolerance;
    double lo = x[3];
    double hi = std::clamp(cap_ - extra, lo, 1.0);
    Channels best = x;
    double bestError = error;
    for (int step = 0; step < kAutomaticSteps && hi - lo > 1e-3; ++step) {
        const double k = 0.5 * (lo + hi);
        Channels trial = best;
        trial[3] = k;
        const double e = solve(lab, trial.data(), free, std::max(0.0, cap_ - extra - k), 0.0, 0.0);
        if (e <= allowed) {
            lo = k;
            best = trial;
            bestError = e;
        } else {
            hi = k;
        }
    }
    x = best;
    return bestError;
}

} // namespace quarzel::printer
