#include "link/LinkBuilder.h"
#include "link/LinkSide.h"
#include "link/NodeMapper.h"
#include "link/ProfileSequence.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "core/NameValueMap.h"
#include "core/WorkerPool.h"
#include "icc/ClutTable.h"
#include "icc/IccProfile.h"
#include "icc/LcmsHandles.h"
#include "icc/PrivateTags.h"
#include "icc/ProfileFile.h"
#include "maths/ColorDifference.h"
#include "printer/Separator.h"

#include <QFileInfo>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace quarzel::link {

namespace {

// Share of a continuation's worst error halfway to its neighbours inside
// below which the reached colour's separation takes the continued node's
// place (dE76 ratio). At 0.55, continuations capped by a solid (a dark
// blue at full magenta) stayed where the reached colour's separation
// printed the colours halfway a third nearer, and the colours inside
// between them came out up to dE00 1.6 off (now 1.49; on eleven pairs of
// outside printer profiles no in-gamut figure got worse, and another
// pair's worst colour came nearer). From about 0.8 on, nodes swapped
// where the two barely differ, and a magenta's colours inside took its
// neighbours' cyan.
constexpr double kSettleShare = 0.72;
// Error (dE76) up to which a neighbour's reached colour counts as on the
// target's surface, the colours halfway to it near enough the gamut to
// judge a continuation by. Only the neighbours inside (0.05) left many
// continued nodes unjudged and a weak-black newsprint's worst grey 2.3
// off (now 1.9); from errors of a few on, the colours outside decided.
constexpr double kNearSurface = 0.3;
// Error (dE76) of a continued node up to which it is judged by its
// neighbours: on eleven pairs of outside printer profiles no verdict
// further out changed an in-gamut figure, and the nodes there took a third
// of the judging's time.
constexpr double kJudgedWithin = 4.0;
// How much further (dE76) than both its neighbours along an input a node's
// reached colour lies from its aim before it is solved again from the
// nearer one's separation, and how much nearer that must bring it.
constexpr double kStrayBy = 1.0;
constexpr double kStrayGain = 0.1;
// Difference on every channel between a continuation and the reached
// colour's separation below which the node is not judged: no verdict there
// moved an in-gamut figure, and such nodes took half the judging's time.
constexpr double kJudgedApart = 0.03;
// Steps of black a settled node's reached separation may take toward the
// one that prints its aim's lightness (darkenTowardAim): at 8 and 16 no
// in-gamut figure of eleven pairs of outside printer profiles moved by
// more than 0.003.
constexpr int kDarkerSteps = 4;
// Share of how far a continued node's continuation lies from its reached
// separation (darkenUnjudged) that the black the reached one takes must
// exceed for it to take the node's place: below, the swap moves the other
// inks more than the black moves, and a dark red at full black whose black
// rose by 0.005 took 0.023 less cyan, one pair of outside printer
// profiles' worst colour 0.034 further off. Asked for the whole distance,
// the dark yellows of a synthetic pair kept their black and printed 1.86
// off (now 1.34).
constexpr double kBlackOverApart = 0.25;
// Table size (bytes) from which the build hands the fits' free memory back
// before filling it.
constexpr std::size_t kTrimFrom = 1024 * 1024;
// Room in the link's file beyond its table: header, tag table, curves,
// texts and metadata take a few kilobytes.
constexpr cmsUInt32Number kLinkFileOverhead = 64 * 1024;

// The bytes of a link's table of n points per input.
std::size_t tableBytes(int inputs, int outputs, int n)
{
    std::size_t nodes = 1;
    for (int i = 0; i < inputs; ++i)
        nodes *= std::size_t(n);
    return nodes * std::size_t(outputs) * sizeof(cmsUInt16Number);
}

// Where a row of the table starts: its first node's answer and trace, handed
// on to the next row's first node, one step along the input before the last.
struct RowStart
{
    std::vector<double> seed;
    printer::Separator::Walk walk;
};

// The continued nodes of a run of rows, in the order the rows left them.
struct HeldBack
{
    // A table has at most 33 points per input: its nodes' indices fit.
    std::vector<std::uint32_t> nodes;
    // Which of them take the reached colour's separation.
    std::vector<bool> settled;
};

// The table being filled: its values, what each node holds, and per run of
// rows the continued nodes.
struct LinkGrid
{
    int inputs = 0;
    int outputs = 0;
    int n = 0;
    std::vector<cmsUInt16Number> table;
    // How far (dE76) each node's reached colour lies from its aim, and the
    // separation that reaches it.
    std::vector<float> errors;
    std::vector<cmsUInt16Number> reached;
    std::vector<HeldBack> held;
    // From a node to the neighbours that judge it (judgingSteps).
    std::vector<std::array<int, 9>> steps;
};

// Each value to the nearest 16-bit step, halves upward as lround rounds
// them, without the library call, which took 1 % of a link build's
// instructions.
void quantise(const double* values, std::size_t count, cmsUInt16Number* out)
{
    for (std::size_t c = 0; c < count; ++c) {
        const double v = std::clamp(values[c], 0.0, 1.0) * 65535.0;
        const auto whole = cmsUInt16Number(v);
        out[c] = cmsUInt16Number(whole + (v - whole >= 0.5 ? 1 : 0));
    }
}

void quantise(const std::vector<double>& values, cmsUInt16Number* out)
{
    quantise(values.data(), values.size(), out);
}

bool holdsSolid(const double* values, std::size_t count)
{
    return std::any_of(values, values + count, [](double v) { return v >= 1.0; });
}

bool holdsSolid(const std::vector<double>& values)
{
    return holdsSolid(values.data(), values.size());
}

// Whether a node the rows left is held back for the settling: continued
// past the surface, near enough to judge, and at a solid.
bool heldBack(double error, const std::vector<double>& values)
{
    return error > NodeMapper::kExtendFrom && error < kJudgedWithin && holdsSolid(values);
}

// One row of the table: the nodes along the last input, each seeded with
// the previous node's answer and its separation's trace, the first with
// start's, which then holds this row's.
void mapRow(const NodeMapper& mapper, int row, std::vector<double>& device, RowStart& start, LinkGrid& grid,
            HeldBack& held)
{
    const int n = grid.n;
    int rest = row;
    for (int i = grid.inputs - 2; i >= 0; --i) {
        device[std::size_t(i)] = double(rest % n) / (n - 1);
        rest /= n;
    }
    std::vector<double> seed = start.seed;
    printer::Separator::Walk walk = start.walk;
    std::vector<double> values(std::size_t(grid.outputs), 0.0);
    for (int last = 0; last < n; ++last) {
        device[std::size_t(grid.inputs - 1)] = double(last) / (n - 1);
        const double error = mapper.map(device, seed, walk, values);
        if (last == 0) {
            start.seed = seed;
            start.walk = walk;
        }
        const std::size_t node = std::size_t(row) * std::size_t(n) + std::size_t(last);
        grid.errors[node] = float(error);
        quantise(values, &grid.table[node * std::size_t(grid.outputs)]);
        quantise(seed, &grid.reached[node * std::size_t(grid.outputs)]);
        if (heldBack(error, values))
            held.nodes.push_back(std::uint32_t(node));
    }
}

// A node's position on the grid, per input 0..n-1.
void nodeCoordinates(const LinkGrid& grid, std::size_t node, int* at)
{
    for (int i = grid.inputs - 1; i >= 0; --i) {
        at[i] = int(node % std::size_t(grid.n));
        node /= std::size_t(grid.n);
    }
}

// The steps from a node to the neighbours that judge it: one along each
// input, and both ways along the cell's main diagonal, every input moving
// alike. Points inside a cell interpolate along its main diagonal, which
// every one of a tetrahedral interpolation's tetrahedra shares: judged
// along the axes alone, the dark greys of a weak-black newsprint target
// came out up to dE00 1.9 off, 1.4 so. Judged along the diagonals across
// two inputs too, another pair's worst colour rose from 1.10 to 1.49.
std::vector<std::array<int, 9>> judgingSteps(int inputs)
{
    std::vector<std::array<int, 9>> steps;
    int combinations = 1;
    for (int i = 0; i < inputs; ++i)
        combinations *= 3;
    for (int code = 0; code < combinations; ++code) {
        std::array<int, 9> step{};
        int up = 0;
        int down = 0;
        for (int i = 0, rest = code; i < inputs; ++i, rest /= 3) {
            step[std::size_t(i)] = rest % 3 - 1;
            up += step[std::size_t(i)] > 0;
            down += step[std::size_t(i)] < 0;
        }
        if (up + down == 1 || up == inputs || down == inputs)
            steps.push_back(step);
    }
    return steps;
}

// A neighbour that judges a continued node: its separation, its source
// device values, the family of its step (0 along an input, 1 along the
// diagonal), where the target aims the colour halfway and what it prints
// there with the node's reached separation.
struct Judge
{
    double values[9];
    double device[9];
    int family;
    maths::Vec3 aim;
    maths::Vec3 reached;
};

// The worst error halfway to the judges per family with separation v at
// the node: squared dE76 (midwayError), or dE00 where asked.
std::array<double, 2> worstMidway(const NodeMapper& mapper, const std::vector<Judge>& judges, const double* v,
                                  bool dE00)
{
    std::array<double, 2> worst{0.0, 0.0};
    for (const Judge& judge : judges) {
        const double e = dE00 ? mapper.midwayError00(judge.aim, v, judge.values)
                              : mapper.midwayError(judge.aim, v, judge.values);
        worst[std::size_t(judge.family)] = std::max(worst[std::size_t(judge.family)], e);
    }
    return worst;
}

// Whether separation v at the node brings the worst colour halfway to the
// judges nearer its aim than best along both families (dE00), into worst;
// where eitherFamily, a family without judges asks nothing. A step that
// fails is judged no further than the first judge that rules it out, as
// is the step that ends every darkening.
bool nearerMidway(const NodeMapper& mapper, const std::vector<Judge>& judges, const double* v,
                  const std::array<double, 2>& best, std::array<double, 2>& worst, bool eitherFamily)
{
    worst = {0.0, 0.0};
    if (!eitherFamily && !(best[0] > 0.0 && best[1] > 0.0))
        return false;
    for (const Judge& judge : judges) {
        const std::size_t family = std::size_t(judge.family);
        const double e = mapper.midwayError00(judge.aim, v, judge.values);
        if (!(e < best[family]))
            return false;
        worst[family] = std::max(worst[family], e);
    }
    return true;
}

// For a settled node's reached separation holding a solid that prints
// lighter than its aim, more black, the other inks held, a step at a time
// up to where it prints the aim's lightness; reached takes the steps as
// long as each brings the colours halfway to the judges nearer their aims
// than the worst colour halfway before the step (best, dE00), along both
// families (or, where eitherFamily, along those it has). Held at a solid,
// the reached separation cannot darken along the solid's ink, and the
// solve's black pull keeps black near its curve: the greens at full cyan
// of one pair printed 2.8 L* lighter than their aims, and the colours
// inside between them and their neighbours up to dE00 1.50 off (now
// 1.33). Judged in dE76, which weighs the chroma black takes from such
// colours above their lightness, no step beat the reached separation;
// taken in place of it before the verdict, the darker separations lost to
// continuations that lifted magenta, and that pair's worst colour came out
// 1.60 off. darkest holds the separation that prints the aim's lightness
// (NodeMapper::aimLightnessBlack).
bool darkenTowardAim(const NodeMapper& mapper, const std::vector<Judge>& judges, const double* darkest,
                     std::array<double, 2> best, double* reached, bool eitherFamily)
{
    if (judges.empty())
        return false;
    int chosen = 0;
    double darker[9] = {};
    std::copy(reached, reached + 4, darker);
    std::array<double, 2> worst{};
    for (int step = 1; step <= kDarkerSteps; ++step) {
        darker[3] = reached[3] + (darkest[3] - reached[3]) * step / kDarkerSteps;
        if (!nearerMidway(mapper, judges, darker, best, worst, eitherFamily))
            break;
        best = worst;
        chosen = step;
    }
    if (chosen == 0)
        return false;
    reached[3] += (darkest[3] - reached[3]) * chosen / kDarkerSteps;
    return true;
}

// The neighbours of the node at grid position at that judge it: those
// whose reached colours lie on the target's surface or inside; their aims
// are left to aimJudges.
void findJudges(const LinkGrid& grid, const int* at, std::vector<Judge>& judges)
{
    const std::size_t outputs = std::size_t(grid.outputs);
    Judge judge;
    judges.clear();
    for (const std::array<int, 9>& step : grid.steps) {
        std::size_t other = 0;
        bool onGrid = true;
        int moving = 0;
        for (int i = 0; i < grid.inputs && onGrid; ++i) {
            const int to = at[i] + step[std::size_t(i)];
            onGrid = to >= 0 && to < grid.n;
            other = other * std::size_t(grid.n) + std::size_t(to);
            judge.device[i] = double(to) / (grid.n - 1);
            moving += step[std::size_t(i)] != 0;
        }
        if (!onGrid || !(grid.errors[other] <= kNearSurface))
            continue;
        for (std::size_t c = 0; c < outputs; ++c)
            judge.values[c] = grid.table[other * outputs + c] / 65535.0;
        judge.family = moving > 1 ? 1 : 0;
        judges.push_back(judge);
    }
}

// Where the target aims the colours halfway between the node (source
// device values a) and its judges: every separation at the node aims at
// the one colour halfway.
void aimJudges(const NodeMapper& mapper, const double* a, std::vector<Judge>& judges)
{
    for (Judge& judge : judges)
        judge.aim = mapper.midwayAim(a, judge.device);
}

void gatherJudges(const NodeMapper& mapper, const LinkGrid& grid, const int* at, const double* a,
                  std::vector<Judge>& judges)
{
    findJudges(grid, at, judges);
    aimJudges(mapper, a, judges);
}

// Keeps of judges only the one whose separation lies furthest from
// separation v at the node (squared distance over outputs), where the
// table interpolates most and the colour halfway strays most.
void keepFurthestJudge(std::vector<Judge>& judges, const double* v, std::size_t outputs)
{
    double furthest = -1.0;
    std::size_t kept = 0;
    for (std::size_t j = 0; j < judges.size(); ++j) {
        double distance = 0.0;
        for (std::size_t c = 0; c < outputs; ++c)
            distance += (judges[j].values[c] - v[c]) * (judges[j].values[c] - v[c]);
        if (distance > furthest) {
            furthest = distance;
            kept = j;
        }
    }
    judges[0] = judges[kept];
    judges.erase(judges.begin() + 1, judges.end());
}

// For a continued node whose continuation barely leaves the reached
// separation, held at a solid: whether the reached separation takes more
// black (darkenTowardAim), judged by its neighbours (into judges). No
// verdict between the two separations would matter, but where the reached
// one prints lighter than the aim, black may still bring the colours
// between the node and its neighbours nearer. Dark yellows and magentas at
// Y or M 100 just past the target's surface fill whole cells with such
// nodes, their black where the solve's pull left it: darkened so, the
// worst colours of two pairs of outside printer profiles came from dE00
// 1.53 and 1.67 to 1.37 and 1.65, and on 81 pairs no in-gamut mean or p95
// got worse (46 means and 50 p95s better). The one neighbour whose
// separation lies furthest from the node's judges it, along whichever
// family: asked for neighbours along both the inputs and the diagonal,
// nodes at the gamut's dark solid edges, whose diagonal neighbours all lie
// further out, kept their black, and the worst colours of six more pairs
// came out 0.07 to 0.19 further off; judged by every neighbour, such nodes
// took as much of the build as every other continued node together, for
// no better figure on those 81 pairs.
bool darkenUnjudged(const NodeMapper& mapper, const LinkGrid& grid, const int* at, const double* a,
                    double apart, std::vector<Judge>& judges, double* reached)
{
    double darkest[9];
    findJudges(grid, at, judges);
    const double beyond = kBlackOverApart * apart;
    if (judges.empty() || !mapper.aimLightnessBlack(a, reached, darkest, true, beyond))
        return false;
    keepFurthestJudge(judges, reached, std::size_t(grid.outputs));
    aimJudges(mapper, a, judges);
    const double black = reached[3];
    return darkenTowardAim(mapper, judges, darkest, worstMidway(mapper, judges, reached, true), reached,
                           true) &&
           reached[3] - black > beyond;
}

// Whether the worst errors halfway with the reached separation (reached)
// and with the continuation (continued) per family, squared dE76, let
// the reached separation take the node. It is much better along either:
// the greys of a model newsprint needed it where the axes asked for it
// and the diagonal did not, those of a weak-black newsprint profile the
// other way round. Where both agree it is better, any gain will do: greens
// whose continuation at full cyan lifted magenta stayed where both found
// the reached colour's separation a sixth nearer, and the colours inside
// between them printed up to dE00 1.6 off (now 1.5; on eleven pairs of
// outside printer profiles no in-gamut figure got worse, and two more
// pairs' worst colours came nearer). Taken at that gain along the axes
// alone, a magenta's colours inside took its neighbours' cyan.
bool reachedWins(const std::array<double, 2>& reached, const std::array<double, 2>& continued)
{
    bool wins = reached[0] < continued[0] && reached[1] < continued[1];
    for (int family = 0; family < 2; ++family)
        wins = wins || reached[family] < kSettleShare * kSettleShare * continued[family];
    return wins;
}

// Whether the reached separation takes the node (reachedWins), each
// judge keeping what the target prints halfway with it. Worse errors
// halfway only weaken the reached separation's case: the judging stops
// at the first judge after which it can no longer win.
bool reachedTakesNode(const NodeMapper& mapper, std::vector<Judge>& judges, const double* continued,
                      const double* reached)
{
    const std::array<double, 2> worstContinued = worstMidway(mapper, judges, continued, false);
    std::array<double, 2> worstReached{0.0, 0.0};
    for (Judge& judge : judges) {
        judge.reached = mapper.midwayLab(reached, judge.values);
        const std::size_t family = std::size_t(judge.family);
        worstReached[family] =
            std::max(worstReached[family], NodeMapper::squaredError(judge.aim, judge.reached));
        if (!reachedWins(worstReached, worstContinued))
            return false;
    }
    return reachedWins(worstReached, worstContinued);
}

// The worst error halfway to the judges per family with the reached
// separation at the node, from what each judge keeps (dE00).
std::array<double, 2> worstReached00(const std::vector<Judge>& judges)
{
    std::array<double, 2> worst{0.0, 0.0};
    for (const Judge& judge : judges)
        worst[std::size_t(judge.family)] =
            std::max(worst[std::size_t(judge.family)], maths::deltaE2000(judge.aim, judge.reached));
    return worst;
}

// A continued node whose continuation holds a solid keeps it only where the
// colours halfway between it and its judging neighbours on the target's
// surface or inside come out no more than a little nearer their aims with
// the reached colour's separation; held.settled takes the verdicts, which
// applySettled carries into the table once every run is judged, so that no
// verdict depends on another. Where the print saturates past the surface or
// the continuation runs into a solid, the linear step misleads those
// colours: the continuation of a grey on a weak-black newsprint target ran
// to every solid beside a node with black at three quarters, and the greys
// between them printed up to dE00 3.3 off (now 1.38; another pair's worst
// 1.49 is now 1.10, and on eleven pairs of outside printer profiles no
// in-gamut figure got worse). A reached separation that takes the node may
// first take more black (darkenTowardAim), and so may one that barely
// differs from the continuation (darkenUnjudged).
void settleHeldBack(const NodeMapper& mapper, HeldBack& held, LinkGrid& grid)
{
    const std::size_t outputs = std::size_t(grid.outputs);
    int at[9];
    double a[9];
    double continued[9];
    double reached[9];
    double darkest[9];
    std::vector<Judge> judges;
    for (std::size_t k = 0; k < held.nodes.size(); ++k) {
        const std::size_t node = held.nodes[k];
        const cmsUInt16Number* values = &grid.table[node * outputs];
        cmsUInt16Number* alternative = &grid.reached[node * outputs];
        for (std::size_t c = 0; c < outputs; ++c) {
            continued[c] = values[c] / 65535.0;
            reached[c] = alternative[c] / 65535.0;
        }
        double apart = 0.0;
        for (std::size_t c = 0; c < outputs; ++c)
            apart = std::max(apart, std::abs(continued[c] - reached[c]));
        nodeCoordinates(grid, node, at);
        for (int i = 0; i < grid.inputs; ++i)
            a[i] = double(at[i]) / (grid.n - 1);
        const bool solid = holdsSolid(reached, outputs);
        if (apart < kJudgedApart) {
            held.settled[k] = solid && darkenUnjudged(mapper, grid, at, a, apart, judges, reached);
            if (held.settled[k])
                quantise(reached, outputs, alternative);
            continue;
        }
        gatherJudges(mapper, grid, at, a, judges);
        held.settled[k] = reachedTakesNode(mapper, judges, continued, reached);
        if (held.settled[k] && solid && mapper.aimLightnessBlack(a, reached, darkest, false, 0.0) &&
            darkenTowardAim(mapper, judges, darkest, worstReached00(judges), reached, false))
            quantise(reached, outputs, alternative);
    }
}

void applySettled(const HeldBack& held, LinkGrid& grid)
{
    const std::size_t outputs = std::size_t(grid.outputs);
    for (std::size_t k = 0; k < held.nodes.size(); ++k)
        if (held.settled[k])
            std::copy(&grid.reached[held.nodes[k] * outputs], &grid.reached[(held.nodes[k] + 1) * outputs],
                      &grid.table[held.nodes[k] * outputs]);
}

// A node solved again, with the values and error it now has: whether its
// run holds it back for the settling follows them.
void keepHeldBack(LinkGrid& grid, std::size_t node, double error, const std::vector<double>& values)
{
    HeldBack& held = grid.held[node / std::size_t(grid.n) / std::size_t(grid.n)];
    const auto at = std::lower_bound(held.nodes.begin(), held.nodes.end(), std::uint32_t(node));
    const bool listed = at != held.nodes.end() && *at == node;
    if (listed && !heldBack(error, values))
        held.nodes.erase(at);
    else if (!listed && heldBack(error, values))
        held.nodes.insert(at, std::uint32_t(node));
}

// A node whose reached colour lies further from its aim than both its
// neighbours' along some input, by more than kStrayBy (dE76), is solved
// again, black released, from the nearer neighbour's separation, and keeps
// what it reaches there where that lies at least kStrayGain nearer. Out of
// the gamut a node's error grows steadily outward, so a peak along an input
// is a solve that the walk's seed led into a poorer basin: a violet of a
// high-quality uncoated target, within dE00 0.8 of its gamut, ended dE76
// 4.2 off where its neighbours along black came within 2.1 and 0.3 (solved
// again, 0.31), and its continuation printed dE00 17 off. The strays are
// found on the table as the rows left it, solved again side by side, and
// kept in order, so that the table does not depend on the workers.
void resolveStrays(const NodeMapper& mapper, LinkGrid& grid)
{
    const auto outputs = std::size_t(grid.outputs);
    std::vector<std::size_t> strides(std::size_t(grid.inputs));
    for (std::size_t i = strides.size(), stride = 1; i-- > 0; stride *= std::size_t(grid.n))
        strides[i] = stride;
    struct Stray
    {
        std::size_t node;
        std::size_t from;
        double error = 0.0;
        std::vector<double> reached;
        std::vector<double> values;
    };
    std::vector<Stray> strays;
    int at[9];
    for (std::size_t node = 0; node < grid.errors.size(); ++node) {
        const double error = grid.errors[node];
        if (!(error > kStrayBy) || !std::isfinite(error))
            continue;
        nodeCoordinates(grid, node, at);
        std::size_t from = node;
        for (std::size_t i = 0; i < strides.size(); ++i) {
            if (at[i] == 0 || at[i] == grid.n - 1)
                continue;
            const std::size_t below = node - strides[i];
            const std::size_t above = node + strides[i];
            if (!(error > std::max(grid.errors[below], grid.errors[above]) + kStrayBy))
                continue;
            const std::size_t nearer = grid.errors[below] <= grid.errors[above] ? below : above;
            if (from == node || grid.errors[nearer] < grid.errors[from])
                from = nearer;
        }
        if (from != node)
            strays.push_back({node, from, 0.0, {}, {}});
    }
    core::WorkerPool::run(int(strays.size()), 0, [&](int k) {
        Stray& stray = strays[std::size_t(k)];
        int position[9];
        nodeCoordinates(grid, stray.node, position);
        std::vector<double> device(std::size_t(grid.inputs));
        for (std::size_t i = 0; i < device.size(); ++i)
            device[i] = double(position[i]) / (grid.n - 1);
        stray.reached.resize(outputs);
        for (std::size_t c = 0; c < outputs; ++c)
            stray.reached[c] = grid.reached[stray.from * outputs + c] / 65535.0;
        stray.error = mapper.mapFrom(device, stray.reached, stray.values);
    });
    for (const Stray& stray : strays) {
        if (!(stray.error < grid.errors[stray.node] - kStrayGain))
            continue;
        grid.errors[stray.node] = float(stray.error);
        quantise(stray.values, &grid.table[stray.node * outputs]);
        quantise(stray.reached, &grid.reached[stray.node * outputs]);
        keepHeldBack(grid, stray.node, stray.error, stray.values);
    }
}

// Rows of the grid (all inputs but the last) on every core. A worker takes
// the n rows along the input before the last at a time, each row walking
// the last input with the previous node as the solver's seed and starting
// where the previous row started: a first node seeded with a fixed guess
// took four to ten times a walked node's work. The runs are fixed, so the
// result does not depend on the scheduling; their rows read the same cells
// of the two models, which then stay in the worker's cache (handed out one
// by one, rows spread every model's cells over every core's cache, and the
// table took more processor time on many cores than on one). Once every
// node is mapped, the continued nodes are settled run by run.
std::vector<cmsUInt16Number> linkTable(const NodeMapper& mapper, int inputs, int outputs, int n,
                                       core::ProgressControl* progress)
{
    int rows = 1;
    for (int i = 1; i < inputs; ++i)
        rows *= n;
    LinkGrid grid;
    grid.inputs = inputs;
    grid.outputs = outputs;
    grid.n = n;
    grid.table.resize(std::size_t(rows) * n * std::size_t(outputs));
    grid.errors.resize(std::size_t(rows) * n);
    grid.reached.resize(grid.table.size());
    grid.steps = judgingSteps(inputs);
    const int run = n;
    const int runs = rows / run;
    grid.held.resize(std::size_t(runs));
    std::atomic<int> done{0};
    std::atomic<bool> stopped{false};
    core::WorkerPool::run(runs, 0, [&](int r) {
        if (stopped || (progress && progress->stopRequested())) {
            stopped = true;
            return;
        }
        std::vector<double> device(static_cast<std::size_t>(inputs));
        RowStart start;
        start.seed.assign(std::size_t(outputs), outputs == 4 ? 0.25 : 0.5);
        if (outputs == 4)
            start.seed[3] = 0.0;
        for (int row = r * run; row < (r + 1) * run; ++row)
            mapRow(mapper, row, device, start, grid, grid.held[std::size_t(r)]);
        if (progress)
            progress->advanceToFraction(0.3 + 0.65 * double(done += run) / rows);
    });
    if (stopped && progress)
        progress->throwIfStopped();
    resolveStrays(mapper, grid);
    for (HeldBack& held : grid.held)
        held.settled.assign(held.nodes.size(), false);
    core::WorkerPool::run(runs, 0, [&](int r) { settleHeldBack(mapper, grid.held[std::size_t(r)], grid); });
    for (const HeldBack& held : grid.held)
        applySettled(held, grid);
    return std::move(grid.table);
}

cmsColorSpaceSignature signatureOf(int colorSpace)
{
    return colorSpace == kKcColorSpaceCMYK ? cmsSigCmykData : cmsSigRgbData;
}

// The table is the build's largest buffer: each copy of it goes once the next one is made.
void writeLink(const LinkParams& params, int inputs, int outputs, std::vector<cmsUInt16Number> table,
               const QString& path)
{
    const auto tableBytes = cmsUInt32Number(table.size() * sizeof(cmsUInt16Number));
    icc::ContextPtr context(cmsCreateContext(nullptr, nullptr));
    cmsContext ctx = static_cast<cmsContext>(context.get());
    icc::ProfilePtr profile(cmsCreateProfilePlaceholder(ctx));
    if (!profile)
        core::fail(PR_MEM_ALLOC_ERROR, "lcms2 refused a profile");
    cmsHPROFILE h = profile.get();
    const bool version4 = params.profileVersion() == 4;
    cmsSetProfileVersion(h, version4 ? 4.3 : 2.4);
    cmsSetDeviceClass(h, cmsSigLinkClass);
    cmsSetColorSpace(h, signatureOf(params.sourceColorSpace()));
    cmsSetPCS(h, signatureOf(params.targetColorSpace()));
    cmsSetHeaderRenderingIntent(h, params.gamutMapping() == LinkParams::KeepPaperColor
                                       ? INTENT_ABSOLUTE_COLORIMETRIC
                                       : INTENT_RELATIVE_COLORIMETRIC);
    std::vector<std::uint8_t> tag =
        icc::curvesTableTag(version4, params.gridPoints(), inputs, outputs, table);
    std::vector<cmsUInt16Number>().swap(table);
    if (!cmsWriteRawTag(h, cmsSigAToB0Tag, tag.data(), cmsUInt32Number(tag.size())))
        core::fail(PR_ICC_ERROR, "lcms2 refused the link table");
    // lcms2 holds a copy of the tag's bytes: ours go before the file's are encoded.
    std::vector<std::uint8_t>().swap(tag);
    const QByteArray description = QFileInfo(path).completeBaseName().toUtf8();
    if (!icc::setText(h, cmsSigProfileDescriptionTag, description.constData()) ||
        !icc::setText(h, cmsSigCopyrightTag, "No copyright, use freely"))
        core::fail(PR_ICC_ERROR, "lcms2 refused a text tag");
    if (!writeProfileSequence(h, params))
        core::fail(PR_ICC_ERROR, "lcms2 refused the profile sequence");
    // Which two profiles the link joins, for any reader of its metadata.
    const core::Ref<core::NameValueMap> names =
        core::Ref<core::NameValueMap>::adopt(new core::NameValueMap());
    names->set(u"SourceProfile", params.sourceName());
    names->set(u"TargetProfile", params.targetName());
    icc::writeMetadata(h, *names);
    // The table dominates the file: with its size known, lcms2 encodes the
    // link once.
    icc::saveProfileOrFail(h, path, "link", tableBytes + kLinkFileOverhead);
}

// The link's table with the shape of its two sides.
struct SidesTable
{
    int inputs = 0;
    int outputs = 0;
    std::vector<cmsUInt16Number> values;
};

// The sides' models and their mapper live only while the table fills: the
// file is encoded without them.
SidesTable fillFromSides(const LinkParams& params, core::ProgressControl* progress)
{
    const auto stop = [progress] { return progress && progress->stopRequested(); };
    // The two fits one after the other, each on three threads: side by side
    // they took a sixth more processor time (FOGRA40L to FOGRA30L, 26 ms
    // against 22), for 2 to 4 ms less of the link's wall time. Beside each
    // other, the second fit's memory could not reuse what the first left
    // free: twice the page faults, and a build's peak 3 MB higher.
    const LinkSide source(params.source(), stop);
    if (progress)
        progress->throwIfStopped();
    const LinkSide target(params.target(), stop);
    if (progress) {
        progress->throwIfStopped();
        progress->advanceToFraction(0.3);
    }
    // The fits' charts and work buffers are gone. Beside a large table their
    // memory goes too, and the table's copies on the way to the file take
    // its place (a 21-point CMYK link's build peaks 3 MB lower so, a 25-point
    // one's 4.6 MB); beside a small one the peak is the fits', and the memory
    // handed back only returned page by page, a fault each, as the table
    // filled (2 to 3 ms of a 17-point CMYK link's wall time).
    if (tableBytes(source.channels, target.channels, params.gridPoints()) >= kTrimFrom)
        malloc_trim(0);
    const NodeMapper mapper(params, source, target);
    SidesTable table;
    table.inputs = source.channels;
    table.outputs = target.channels;
    table.values = linkTable(mapper, table.inputs, table.outputs, params.gridPoints(), progress);
    return table;
}

} // namespace

void buildLink(const LinkParams& params, const QString& path, core::ProgressControl* progress)
{
    if (params.source().xyz.empty() || params.target().xyz.empty())
        core::fail(PR_BAD_PARAMETER, "a link needs source and target data");
    if (progress)
        progress->advanceToFraction(0.02);
    // What the caller freed before the build (its colours, read from the
    // profiles) stays with the heap: the fit on this thread reuses it, where
    // handed back it returned page by page, a fault each (2 to 3 ms of the
    // link's wall time), with the build's peak no lower.
    SidesTable table = fillFromSides(params, progress);
    writeLink(params, table.inputs, table.outputs, std::move(table.values), path);
    if (progress)
        progress->advanceToFraction(1.0);
}

} // namespace quarzel::link
