#pragma once

#include "params/PrinterParams.h"
#include "printer/ForwardModel.h"

#include <array>
#include <limits>
#include <vector>

namespace quarzel::printer {

// Device values for PCS colours by inverting the forward model under the
// ink limit, with black fixed first by the black generation (the automatic
// method raising it to the most that still reaches the colour) and extra
// inks by their ink generation; the remaining inks are solved by projected,
// damped Gauss-Newton steps that minimise the L*a*b* error. Colours outside
// the gamut thus land on the nearest reachable colour. Safe to use from many
// threads at once.
class Separator
{
public:
    // Penalty weight of black leaving its curve, in squared L*a*b* per
    // unit K: what a colour past the curve's reach pays for the black that
    // reaches it.
    static constexpr double kBlackPull = 2.0;

    // How a caller wants its separations solved.
    struct Options
    {
        double blackPull = kBlackPull;
        // Squared L*a*b* error at which a separation counts as reached
        // (dE76 0.001 by default).
        double reached = 1e-6;
        // Whether a step shortened after a refusal ends the solve when it
        // gains as little as a full step that ends it.
        bool settleShortened = false;
        // Error (dE76) of a previous answer far outside the gamut beyond
        // which the next colour along the walk, black released, takes a
        // single step from where the derivatives place it.
        double oneStepFrom = std::numeric_limits<double>::infinity();
        // Share of extendPast's linear prediction the model must bear out
        // at the continued point, below which the continuation shortens in
        // proportion; 0 keeps every continuation whole.
        double extendTrust = 0.0;
    };

    Separator(const ForwardModel& model, const params::PrinterParams& params, bool rgb);
    Separator(const ForwardModel& model, const params::PrinterParams& params, bool rgb,
              const Options& options);

    // What a separation leaves for the next one along a line of nearby
    // colours: the answer, the colour the model gives there and its
    // derivatives along every channel near it. Seeded with the previous
    // answer and this, the next solve starts where the derivatives say
    // its colour lies, which saves the solver a step at many nodes.
    struct Walk
    {
        bool valid = false;
        // Whether the answer there lay far outside the gamut, black released.
        bool deep = false;
        // The answer's remaining error (dE76).
        double error = 0.0;
        std::array<double, 9> device{};
        maths::Vec3 reached{};
        std::array<maths::Vec3, 9> derivatives{};
        // Whether the derivatives are those of the answer itself (the
        // solver's last step was refused, or it took none), and the colour
        // as the evaluation that gave them gave it: a solve or a
        // continuation starting there reads both instead of evaluating
        // the model again.
        bool derivedAtAnswer = false;
        maths::Vec3 derivedReached{};
    };

    // An answer located on the model, for extendPast to start from without
    // locating it again.
    struct Located
    {
        // The answer lies at places[answer]; -1 where no solve kept it.
        int answer = -1;
        std::array<ForwardModel::Point, 4> places;
    };

    // device holds the seed on entry (channels values 0..1) and the answer
    // on return; answers the remaining dE76. walk, when given, holds the
    // previous separation's trace on entry and this one's on return; the
    // seed must then be the previous answer. located, when given, takes the
    // answer's location where the solve that found it kept one.
    double separate(const maths::Vec3& lab, std::vector<double>& device, Walk* walk = nullptr,
                    Located* located = nullptr) const;
    // As separate, for a CMYK colour without extra inks whose black may
    // leave its curve: one solve with black released, from device as it
    // stands (the answer of a nearby colour) rather than along a walk.
    // Other separations are left to separate().
    double separateFrom(const maths::Vec3& lab, std::vector<double>& device, Located* located) const;
    // As separate, with black held at `black` (0..1) and only cyan, magenta
    // and yellow solved within what the limit leaves them (CMYK only).
    double separateWithBlack(const maths::Vec3& lab, double black, std::vector<double>& device) const;

    // For a colour outside the gamut, device holding its separation (the
    // nearest reachable colour): every channel continued linearly past the
    // reached colour toward lab (black pulled to its amount as when it is
    // released, and kept where the black generation fixes it; where the
    // step runs more channels below 0 than the others can make up for,
    // those held at 0 and the others solved again as dE00 weighs the
    // colour), then brought back into the box and the ink limit, and
    // shortened where the print saturates along the way
    // (Options::extendTrust). A table node so placed lets colours just
    // inside the gamut's surface interpolate from nodes beyond it much as
    // from nodes within. Separations with extra inks are left as they are.
    // located, when it holds an answer, is where separate() left device on
    // the model; walk, when given, the trace separate() left with device:
    // where its derivatives are the answer's, the continuation reads them.
    void extendPast(const maths::Vec3& lab, std::vector<double>& device, const Located* located = nullptr,
                    const Walk* walk = nullptr) const;

    // L* of the darkest neutral the printer lays down within the limit, its
    // media-relative L*a*b* and its device values.
    double blackL() const { return blackL_; }
    const maths::Vec3& blackLab() const { return blackLab_; }
    const std::vector<double>& darkest() const { return darkest_; }
    // Total ink allowed, in solid-ink units (4.0 = 400 %).
    double inkCap() const { return cap_; }
    // K (0..1) the black generation asks for at this colour.
    double blackTarget(const maths::Vec3& lab) const;
    // Whether the black generation lets black leave its curve to reach a
    // colour.
    bool blackMayLeaveCurve() const;

private:
    // The channels of one separation, the most a printer has and one more.
    using Channels = std::array<double, 9>;
    // Which channels a solve may move.
    using Mask = std::array<bool, 9>;

    // The most steps a solve takes.
    static constexpr int kIterations = 20;

    // x holds the channels' seed on entry and the answer on return; trace,
    // when given, takes the colour reached and the derivatives where the solver
    // took its last step (at the seed where it took none). seedAt, when
    // given, is where the seed lies on the model, read if the box and the
    // cap leave the seed as it is; places, when given, two places the solve
    // locates its trials in, and answerAt takes where the answer lies;
    // seedTrace, with seedAt, the trace of the solve that left the seed.
    double solve(const maths::Vec3& lab, double* x, const Mask& free, double cap, double blackAim,
                 double blackWeight, Walk* trace = nullptr, int iterations = kIterations,
                 const ForwardModel::Point* seedAt = nullptr, ForwardModel::Point* places = nullptr,
                 const ForwardModel::Point** answerAt = nullptr, const Walk* seedTrace = nullptr) const;
    // What a solve minimises: the L*a*b* error toward lab over the free
    // channels (vars, in order) within the box and the cap, plus
    // blackWeight times black's squared distance from blackAim.
    struct Problem
    {
        const maths::Vec3& lab;
        const Mask& free;
        const std::array<int, 9>& vars;
        double cap;
        double blackAim;
        double blackWeight;
        const ForwardModel::Point* seedAt;
        // The trace of the solve that left the seed, whose derivatives
        // stand in for the seed's own where they are the answer's.
        const Walk* seedTrace;
        ForwardModel::Point* places;
        const ForwardModel::Point** answerAt;
    };
    // solve() over size free channels, an int or a compile-time constant.
    template <class Size>
    double solveFree(const Problem& problem, double* x, Walk* trace, int iterations, Size size) const;
    // A solve with black released (CMYK) seeded where walk's derivatives
    // place the colour, into x and walk, which holds the previous trace on
    // entry and this solve's on return; device holds black's amount on its
    // curve.
    double solveReleased(const maths::Vec3& lab, const std::vector<double>& device, double extra, Walk& walk,
                         Channels& x, ForwardModel::Point* places,
                         const ForwardModel::Point** answerAt) const;
    // Moves the free channels of x from the previous answer along its
    // derivatives toward lab, the fixed channels' own moves allowed for.
    void predict(const maths::Vec3& lab, double* x, const Mask& free, const Walk& walk) const;
    void fixExtraInks(const maths::Vec3& lab, std::vector<double>& x) const;
    // dark holds the seed on entry and the darkest neutral within the limit
    // on return: black as in the seed (full, where the limit allows), cyan,
    // magenta and yellow at the lowest L* that they still hold at
    // a* = b* = 0 (bisection over L*). An even spread of the rest of the
    // limit over them, the seed, prints tinted on most presses, and lighter
    // than the neutral they can reach. Unchanged where no neutral is found.
    void findDarkestNeutral(std::vector<double>& dark) const;
    // Automatic black: the most K that still reaches the colour.
    double raiseBlack(const maths::Vec3& lab, Channels& x, double extra, double error) const;
    // extendPast's linear move (into step) of every channel from x along
    // the derivatives J toward wanted, damped, black pulled as when it is
    // released; held channels move to 0 and the others allow for it.
    // metric, when given, measures the colour's distances (else L*a*b*).
    // False where the system is singular.
    bool continuation(const std::array<maths::Vec3, 9>& J, const maths::Vec3& wanted,
                      const maths::Mat3* metric, const Mask& held, const double* x, Channels& step) const;
    // Into device, from moved along step (channels within 0..1), the step
    // shortened until the total ink fits the limit: the limit's projection
    // would take the excess evenly off every ink, black with it, and put
    // a node past the darkest shadows on a lighter colour than the one
    // reached.
    void fitWithinCap(const std::array<double, 9>& from, const Channels& step,
                      std::vector<double>& device) const;
    // Adds to held the channels that step runs below 0 from x; answers how
    // many are held.
    int holdBelowZero(const double* x, const Channels& step, Mask& held) const;
    // Where step runs more channels below 0 than the others can make up
    // for, the move (into step) of the others toward wanted with those held
    // at 0, the colour's distances measured as dE00 weighs them at lab.
    void continueAlongZeroFaces(const maths::Vec3& lab, const std::array<maths::Vec3, 9>& J,
                                const maths::Vec3& wanted, const double* x, Mask& held, Channels& step) const;

    const ForwardModel& model_;
    const params::PrinterParams& params_;
    bool rgb_;
    int channels_;
    double cap_;
    double blackPull_;
    double reached_;
    bool settleShortened_;
    double oneStepFrom_;
    double extendTrust_;
    double blackL_ = 0.0;
    maths::Vec3 blackLab_{};
    std::vector<double> darkest_;
    std::vector<double> inkHue_;
    std::vector<double> inkChroma_;
};

} // namespace quarzel::printer
