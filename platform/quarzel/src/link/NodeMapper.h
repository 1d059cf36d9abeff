#pragma once

#include "core/Ref.h"
#include "link/LinkParams.h"
#include "link/LinkSide.h"
#include "maths/Matrix3.h"
#include "params/PrinterParams.h"
#include "printer/Separator.h"

#include <vector>

namespace quarzel::link {

// What a device link's table holds at each node: the source device values'
// colour, gamut-mapped, separated on the target (the separation's trace
// walking from node to node), and continued past the target's surface;
// and the colours halfway between nodes, which judge a continuation.
class NodeMapper
{
public:
    // Separation error (dE76) from which a node counts as past the target's
    // gamut and is continued beyond the reached colour: as in the printer's
    // own inverse tables.
    static constexpr double kExtendFrom = 0.05;

    NodeMapper(const LinkParams& params, const LinkSide& source, const LinkSide& target);

    // device in 0..1 (source order); seed carries the previous node's
    // answer, and walk the separation's trace there. node takes what the
    // table holds: the answer, or for a colour just past the target's
    // gamut its continuation beyond the reached colour (seed then holds
    // the reached colour's separation). Answers how far (dE76) the reached
    // colour lies from the node's aim: infinite for a node whose separation
    // keeps a preserved ink.
    double map(const std::vector<double>& device, std::vector<double>& seed, printer::Separator::Walk& walk,
               std::vector<double>& node) const;

    // As map, the separation solved once with black released from seed
    // (a neighbouring node's reached separation) instead of along a walk.
    double mapFrom(const std::vector<double>& device, std::vector<double>& seed,
                   std::vector<double>& node) const;

    // Where the target aims the colour halfway between two nodes, source
    // device values a and b (0..1).
    maths::Vec3 midwayAim(const double* a, const double* b) const;

    // Squared error (dE76) from aim (midwayAim) of that colour as the
    // table interpolates it from the values it holds at the two nodes, va
    // and vb.
    double midwayError(const maths::Vec3& aim, const double* va, const double* vb) const;

    static double squaredError(const maths::Vec3& aim, const maths::Vec3& got);

    // For a CMYK target, the node's separation va with black raised until
    // it prints no lighter than the aim at source device values a, the
    // other inks held, into out (bisection within the ink limit, or where
    // rough, one secant step). False where black keeps to its curve, where
    // va already prints that dark (or, where rough, less than kLighterFrom
    // lighter) or where black would rise by no more than beyond.
    bool aimLightnessBlack(const double* a, const double* va, double* out, bool rough, double beyond) const;

    // As midwayError, in dE00 (not squared).
    double midwayError00(const maths::Vec3& aim, const double* va, const double* vb) const;

    // What the target prints halfway between separations va and vb, as the
    // table interpolates it there.
    maths::Vec3 midwayLab(const double* va, const double* vb) const;

private:
    // node takes the separation seed, which reaches the colour lab with
    // error, continued past the target's surface where error says lab lies
    // just past it; located is where seed lies on the model, walk the
    // trace the solve left there.
    void continuePast(const maths::Vec3& lab, double error, const std::vector<double>& seed,
                      const printer::Separator::Located& located, const printer::Separator::Walk* walk,
                      std::vector<double>& node) const;

    // The black of separation v (the other inks held) where it prints
    // lightness aimL, as kLightnessSteps halvings of v's own black, which
    // prints lightness, up to most narrow it (the upper end). Lightness
    // falls as black rises, so a halving's side follows from any black
    // already printed beyond its middle; the middles that remain open are
    // printed, each after a secant step between the nearest blacks known
    // on either side, which mostly settles it and the middles after it.
    double bisectedBlack(double* v, double aimL, double lightness, double most) const;

    // The black of separation v (the other inks held) that prints lightness
    // aimL, from v's own black, which prints lightness, up to most: most
    // where even that prints lighter, else where the line through the two
    // lightnesses meets aimL. Where the node's continuation barely leaves
    // its reached separation (darkenUnjudged), on 81 pairs of outside
    // printer profiles every in-gamut mean and p95 came out within 0.001
    // and 0.005 of two secant steps', and the bisection took a third of
    // those nodes' model evaluations.
    double secantBlack(double* v, double aimL, double lightness, double most) const;

    static core::Ref<params::PrinterParams> makeTargetParams(const LinkParams& params,
                                                             const LinkSide& target);

    static printer::Separator::Options separationOptions();

    static maths::Vec3 relativeXyz(const maths::Vec3& lab);

    // Media-relative source L*a*b* to where the target aims it.
    maths::Vec3 gamutMapped(const maths::Vec3& lab) const;

    // The one preserved ink a node holds alone, or -1.
    int singlePreservedInk(const std::vector<double>& device) const;

    // The amount of a single target ink whose L* matches, by bisection (L*
    // falls as the ink rises).
    double matchingAmount(int ink, double L) const;

    const LinkParams& params_;
    const LinkSide& source_;
    const LinkSide& target_;
    const core::Ref<params::PrinterParams> targetParams_;
    const printer::Separator separator_;
    maths::Vec3 sourceBlack_{};
    maths::Vec3 targetBlack_{};
    bool cmykToCmyk_ = false;
};

} // namespace quarzel::link
