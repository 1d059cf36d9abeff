#include "link/NodeMapper.h"

#include "KcTypes.h"

#include "maths/Bisection.h"
#include "maths/ColorDifference.h"
#include "maths/Conversions.h"
#include "printer/InkLimit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarzel::link {

namespace {

// Bisection steps of a preserved primary's amount.
constexpr int kPrimarySteps = 24;
// Separation error (dE76) up to which a node past the target's gamut is
// continued beyond the reached colour: as in the printer's own inverse
// tables.
constexpr double kExtendReach = 12.0;
// Penalty of black leaving its curve where a node needs it to reach its
// colour: a link's nodes lie further apart in colour than the printer's
// inverse tables', and where neighbouring nodes at the gamut's edge take
// very different blacks (a dark yellow with K 70 % and half C and M beside
// one with K 96 % and little of them), the colours between them
// interpolate dE 3 off. Pulled this much harder, black follows its curve
// from node to node.
constexpr double kBlackPull = 16.0 * printer::Separator::kBlackPull;
// A link's nodes are solved to dE76 0.01, a twentieth of the in-gamut mean
// error its 17-point table interpolates with, and a step shortened after a
// refusal that gains little ends the solve as a full one does: most of the
// table's work went into the last thousandths of colours outside the
// target's gamut, and no link's in-gamut figures moved by more than 0.01.
constexpr double kLinkReached = 1e-4;
// Error (dE76) of the previous node along a row beyond which a node far
// outside the target's gamut takes one step from the previous answer's
// continuation, twice the error from which the walk counts a node as far
// outside: further steps moved such nodes by hundredths, and the colours
// the table interpolates from them lie outside the gamut (on eleven pairs
// of outside printer profiles no in-gamut figure moved; colours outside
// the gamut land up to 3 % further from their aims, still nearer than
// linkicc's and collink's).
constexpr double kOneStepFrom = 6.0;
// Share of a continuation's linear prediction that the target's model must
// bear out at the continued node. Where the print saturates within the
// step (the heavy overprints of a paper whose black stays light above
// all), the tangent at the surface sends the node far into the ink cube,
// and the colours the table interpolates between it and the node inside
// print darker than their aims: greys on a weak-black newsprint target
// came out up to dE00 3.6 off. Shortened in proportion to the share borne
// out, its link's worst colour comes out 3.3 off and another pair's 1.69
// 1.49; on eleven pairs of outside printer profiles no other in-gamut
// figure moved.
constexpr double kExtendTrust = 0.8;
// Bisection steps for the black that prints a node's aim's lightness, to
// within a thousandth of the black left: the quarter steps toward it need
// no finer.
constexpr int kLightnessSteps = 10;
// Lightness (L*) by which the reached separation of a continued node that
// barely leaves it (judged without its continuation) must print
// lighter than its aim to take more black: closer, black moves the
// colours nowhere visibly, and judging those nodes took 2-4 % of the
// build's processor time on pairs of outside printer profiles. From a
// quarter on, one such pair's worst colour lost its gain (1.646 -> 1.669).
constexpr double kLighterFrom = 0.1;
// What map answers for a node whose separation keeps a preserved ink.
constexpr double kNotSeparated = std::numeric_limits<double>::infinity();

core::Ref<params::PrinterParams> paramsFor(int colorSpace)
{
    core::Ref<params::PrinterParams> params = core::makeRef<params::PrinterParams>();
    params->colorSpace = colorSpace;
    return params;
}

} // namespace

NodeMapper::NodeMapper(const LinkParams& params, const LinkSide& source, const LinkSide& target)
    : params_(params), source_(source), target_(target), targetParams_(makeTargetParams(params, target)),
      separator_(target.model, *targetParams_, target.rgb, separationOptions())
{
    const core::Ref<params::PrinterParams> plain = paramsFor(params.sourceColorSpace());
    const printer::Separator sourceSeparator(source.model, *plain, source.rgb);
    sourceBlack_ = relativeXyz(source.model.lab(sourceSeparator.darkest().data()));
    targetBlack_ = relativeXyz(target.model.lab(separator_.darkest().data()));
    cmykToCmyk_ =
        params.sourceColorSpace() == kKcColorSpaceCMYK && params.targetColorSpace() == kKcColorSpaceCMYK;
}

double NodeMapper::map(const std::vector<double>& device, std::vector<double>& seed,
                       printer::Separator::Walk& walk, std::vector<double>& node) const
{
    const maths::Vec3 lab = gamutMapped(source_.model.lab(device.data()));
    if (cmykToCmyk_) {
        const int primary = singlePreservedInk(device);
        if (primary >= 0 || params_.preservesInk(3))
            walk.valid = false;
        if (primary >= 0) {
            seed.assign(4, 0.0);
            seed[std::size_t(primary)] = matchingAmount(primary, lab[0]);
            node = seed;
            return kNotSeparated;
        }
        if (params_.preservesInk(3)) {
            separator_.separateWithBlack(lab, device[3], seed);
            node = seed;
            return kNotSeparated;
        }
    }
    // The answer's place on the model, which the continuation starts from.
    printer::Separator::Located located;
    const double error = separator_.separate(lab, seed, &walk, &located);
    continuePast(lab, error, seed, located, &walk, node);
    return error;
}

void NodeMapper::continuePast(const maths::Vec3& lab, double error, const std::vector<double>& seed,
                              const printer::Separator::Located& located,
                              const printer::Separator::Walk* walk, std::vector<double>& node) const
{
    node = seed;
    if (error <= kExtendFrom || error >= kExtendReach)
        return;
    // The nearest reachable colour alone would leave a colour just
    // inside the target's surface interpolating between a node inside
    // and one pulled onto the surface, short of its aim. The walk keeps
    // the answer: the continuation is no seed.
    separator_.extendPast(lab, node, &located, walk);
}

double NodeMapper::mapFrom(const std::vector<double>& device, std::vector<double>& seed,
                           std::vector<double>& node) const
{
    if (cmykToCmyk_ && (singlePreservedInk(device) >= 0 || params_.preservesInk(3)))
        return kNotSeparated;
    const maths::Vec3 lab = gamutMapped(source_.model.lab(device.data()));
    printer::Separator::Located located;
    const double error = separator_.separateFrom(lab, seed, &located);
    continuePast(lab, error, seed, located, nullptr, node);
    return error;
}

maths::Vec3 NodeMapper::midwayAim(const double* a, const double* b) const
{
    double mid[9];
    for (int c = 0; c < source_.channels; ++c)
        mid[c] = 0.5 * (a[c] + b[c]);
    return gamutMapped(source_.model.lab(mid));
}

double NodeMapper::midwayError(const maths::Vec3& aim, const double* va, const double* vb) const
{
    return squaredError(aim, midwayLab(va, vb));
}

double NodeMapper::squaredError(const maths::Vec3& aim, const maths::Vec3& got)
{
    return (aim[0] - got[0]) * (aim[0] - got[0]) + (aim[1] - got[1]) * (aim[1] - got[1]) +
           (aim[2] - got[2]) * (aim[2] - got[2]);
}

bool NodeMapper::aimLightnessBlack(const double* a, const double* va, double* out, bool rough,
                                   double beyond) const
{
    if (target_.channels != 4 || target_.rgb || !separator_.blackMayLeaveCurve())
        return false;
    const double most = std::clamp(separator_.inkCap() - va[0] - va[1] - va[2], va[3], 1.0);
    if (!(most - va[3] > beyond))
        return false;
    const double aimL = midwayAim(a, a)[0];
    std::copy(va, va + 4, out);
    const double lightness = target_.model.lab(out)[0];
    if (lightness <= aimL || (rough && lightness - aimL < kLighterFrom))
        return false;
    out[3] = rough ? secantBlack(out, aimL, lightness, most) : bisectedBlack(out, aimL, lightness, most);
    return out[3] - va[3] > beyond;
}

double NodeMapper::midwayError00(const maths::Vec3& aim, const double* va, const double* vb) const
{
    return maths::deltaE2000(aim, midwayLab(va, vb));
}

maths::Vec3 NodeMapper::midwayLab(const double* va, const double* vb) const
{
    double mid[9];
    for (int c = 0; c < target_.channels; ++c)
        mid[c] = 0.5 * (va[c] + vb[c]);
    return target_.model.lab(mid);
}

double NodeMapper::bisectedBlack(double* v, double aimL, double lightness, double most) const
{
    double lighter = v[3];
    double lighterL = lightness;
    double darker = std::numeric_limits<double>::infinity();
    double darkerL = 0.0;
    const auto print = [&](double black) {
        v[3] = black;
        const double l = target_.model.lab(v)[0];
        (l > aimL ? lighter : darker) = black;
        (l > aimL ? lighterL : darkerL) = l;
    };
    // 1 where black prints no lighter than the aim, which every black from
    // the darkest known one on does.
    const auto reachesAim = [&](double black) {
        if (black > lighter && black < darker && darker < std::numeric_limits<double>::infinity()) {
            const double guess = lighter + (darker - lighter) * (lighterL - aimL) / (lighterL - darkerL);
            if (guess > lighter && guess < darker)
                print(guess);
        }
        if (black > lighter && black < darker)
            print(black);
        return black <= lighter ? 0.0 : 1.0;
    };
    return maths::bracketIncreasing(reachesAim, 0.5, v[3], most, kLightnessSteps).second;
}

double NodeMapper::secantBlack(double* v, double aimL, double lightness, double most) const
{
    const double low = v[3];
    v[3] = most;
    const double mostL = target_.model.lab(v)[0];
    if (mostL > aimL)
        return most;
    return low + (most - low) * (lightness - aimL) / (lightness - mostL);
}

core::Ref<params::PrinterParams> NodeMapper::makeTargetParams(const LinkParams& params,
                                                              const LinkSide& target)
{
    core::Ref<params::PrinterParams> p = paramsFor(params.targetColorSpace());
    if (!target.rgb)
        p->inkLimit = core::makeRef<printer::InkLimit>(kKcColorSpaceCMYK, target.inkLimit);
    if (params.blackGeneration())
        p->blackGeneration = params.blackGeneration()->copy();
    return p;
}

printer::Separator::Options NodeMapper::separationOptions()
{
    printer::Separator::Options options;
    options.blackPull = kBlackPull;
    options.reached = kLinkReached;
    options.settleShortened = true;
    options.oneStepFrom = kOneStepFrom;
    options.extendTrust = kExtendTrust;
    return options;
}

maths::Vec3 NodeMapper::relativeXyz(const maths::Vec3& lab)
{
    return maths::labToXyz({std::clamp(lab[0], 0.0, 100.0), lab[1], lab[2]}, maths::kIccD50White);
}

maths::Vec3 NodeMapper::gamutMapped(const maths::Vec3& lab) const
{
    const maths::Vec3& w = maths::kIccD50White;
    if (params_.gamutMapping() == LinkParams::KeepPaperColor) {
        // Absolute colour of the source, expressed relative to the target's paper.
        const maths::Vec3 xyz = relativeXyz(lab);
        const maths::Vec3 sp = source_.paper();
        const maths::Vec3 tp = target_.paper();
        maths::Vec3 out;
        for (std::size_t c = 0; c < 3; ++c)
            out[c] = xyz[c] * sp[c] / tp[c];
        return maths::xyzToLab(out, w);
    }
    if (params_.gamutMapping() == LinkParams::BlackPointCompensation) {
        // The source black scaled onto the target black, white fixed (ISO 18619).
        const maths::Vec3 xyz = relativeXyz(lab);
        maths::Vec3 out;
        for (std::size_t c = 0; c < 3; ++c) {
            const double scale = (w[c] - targetBlack_[c]) / std::max(1e-6, w[c] - sourceBlack_[c]);
            out[c] = targetBlack_[c] + (xyz[c] - sourceBlack_[c]) * scale;
        }
        return maths::xyzToLab(out, w);
    }
    return lab;
}

int NodeMapper::singlePreservedInk(const std::vector<double>& device) const
{
    int ink = -1;
    for (int c = 0; c < 4; ++c) {
        if (device[std::size_t(c)] <= 0.0)
            continue;
        if (ink >= 0)
            return -1;
        ink = c;
    }
    return ink >= 0 && params_.preservesInk(ink) ? ink : -1;
}

double NodeMapper::matchingAmount(int ink, double L) const
{
    double d[4] = {0.0, 0.0, 0.0, 0.0};
    // L* falls as the ink rises: its negation rises, as the bisection asks.
    const auto darkness = [&](double amount) {
        d[ink] = amount;
        return -target_.model.lab(d)[0];
    };
    return maths::invertIncreasing(darkness, -L, 0.0, std::min(1.0, separator_.inkCap()), kPrimarySteps);
}

} // namespace quarzel::link
