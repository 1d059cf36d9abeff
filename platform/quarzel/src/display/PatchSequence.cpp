/*
 * Chooses the drive values to measure next and folds the results into a map of running sums. Calls
 * to next() and add() alternate: add() moves the stage on, and the second batch needs a
 * calibration fitted from what the first add() stored. Each display fit here starts from
 * measurements(), which turns the sums into means, so whatever has been added so far shapes later
 * batches, previews and targets.
 */
#include "display/PatchSequence.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "display/DisplayFit.h"
#include "maths/ChromaticAdaptation.h"
#include "maths/Conversions.h"

#include <cmath>
#include <optional>

namespace quarzel::display {

using maths::operator*;

namespace {

using maths::Mat3;
using maths::Vec3;
using params::DisplayParams;

constexpr double kFull = 255.0;

// Drive values are compared to a thousandth, finer than any display shows.
constexpr double kKeyScale = 1000.0;

} // namespace

// A size of 8 or less gives just the eight fixed patches, because the ramp loop then does not run.
std::vector<Vec3> PatchSequence::initialSet(int size)
{
    // White and black, the three primaries and three secondaries, and the
    // rest an evenly spaced grey ramp between black and white.
    const int ramp = size - 8;
    std::vector<Vec3> set = {{kFull, kFull, kFull}, {0.0, 0.0, 0.0}};
    for (int k = 1; k <= ramp; ++k) {
        // Dividing by ramp + 1 keeps the ends out of the ramp, as black and white are already in
        // the set: a size of 12 leaves 4 greys, at 51, 102, 153 and 204.
        const double level = std::round(kFull * k / (ramp + 1));
        set.push_back({level, level, level});
    }
    const std::vector<Vec3> colours = {{kFull, 0.0, 0.0},   {0.0, kFull, 0.0},   {0.0, 0.0, kFull},
                                       {0.0, kFull, kFull}, {kFull, 0.0, kFull}, {kFull, kFull, 0.0}};
    set.insert(set.end(), colours.begin(), colours.end());
    return set;
}

std::vector<Vec3> PatchSequence::grid(int levels)
{
    std::vector<Vec3> nodes;
    nodes.reserve(std::size_t(levels * levels * levels));
    // Needs at least 2 levels, since the spacing divides by levels - 1; 3 levels give 0, 128 and
    // 255.
    auto level = [levels](int i) { return std::round(kFull * i / (levels - 1)); };
    for (int r = 0; r < levels; ++r) {
        for (int g = 0; g < levels; ++g) {
            for (int b = 0; b < levels; ++b) {
                nodes.push_back({level(r), level(g), level(b)});
            }
        }
    }
    return nodes;
}

std::vector<Vec3> PatchSequence::next(const DisplayParams& targets)
{
    switch (stage_) {
    case Stage::Initial:
        return initialSet(targets.effectiveInitialPatchSet());
    case Stage::Verification: {
        const Calibration calibration(targets, fitDisplay(measurements()));
        std::vector<Vec3> batch;
        for (int k = 0; k < kVerificationLevels; ++k) {
            // Runs from 0 to 1 inclusive in steps of 0.1.
            const double t = double(k) / (kVerificationLevels - 1);
            batch.push_back(calibration.drive({t, t, t}));
        }
        if (targets.profileType() == DisplayParams::TableProfile) {
            const std::vector<Vec3> nodes = calibratedGrid(calibration, targets.effectiveGridPoints());
            batch.insert(batch.end(), nodes.begin(), nodes.end());
        }
        // Only after this is set can add() complete the sequence, so a batch added earlier in this
        // stage refines the fit without ending it.
        verificationIssued_ = true;
        return batch;
    }
    case Stage::Complete:
        break;
    }
    return {};
}

// Unlike next(), this leaves the issued flag alone, so a preview never advances the sequence.
std::vector<Vec3> PatchSequence::preview(const DisplayParams& targets, bool iterative) const
{
    if (!iterative) {
        return initialSet(targets.effectiveInitialPatchSet());
    }
    if (targets.profileType() != DisplayParams::TableProfile) {
        return {};
    }
    return calibratedGrid(Calibration(targets, fitDisplay(measurements())), targets.effectiveGridPoints());
}

std::vector<Vec3> PatchSequence::targetsFor(const DisplayParams& targets, const std::vector<Vec3>& labs) const
{
    const std::optional<DisplayModel> model = fitDisplay(measurements());
    if (!model) {
        core::fail(PR_OBJECT_NOT_INITIALIZED, "white, black and the primaries are not measured yet");
    }
    const auto method = maths::adaptationMethodFromNumber(targets.chromaticAdaptation())
                            .value_or(maths::AdaptationMethod::Bradford);
    const double whiteY = model->white[1];
    // The connection space's white is the display's own white, adapted to
    // D50 as the display profile adapts it.
    const Mat3 fromD50 = maths::inverse(maths::adaptationMatrix(
        method, maths::scaled(model->white, 1.0 / whiteY), maths::scaled(maths::kIccD50White, 0.01)));
    std::vector<Vec3> drives;
    drives.reserve(labs.size());
    for (const Vec3& lab : labs) {
        // The colour goes to XYZ relative to a white of Y 1, then to the display's white, then up
        // to its luminance. L*a*b* 100, 0, 0 thus comes out as the measured white itself.
        const Vec3 relative = maths::scaled(maths::labToXyz(lab, maths::kIccD50White), 0.01);
        const Vec3 linear = model->linear(maths::scaled(fromD50 * relative, whiteY));
        Vec3 drive{};
        for (int c = 0; c < 3; ++c) {
            drive[c] = std::round(kFull * model->channels[std::size_t(c)].inverse(linear[c]));
        }
        drives.push_back(drive);
    }
    return drives;
}

void PatchSequence::add(const std::vector<MeasuredPatch>& batch)
{
    for (const MeasuredPatch& patch : batch) {
        // Rounded integers make a reliable map key where doubles would not: 127.5 becomes 127500,
        // and values that differ by less than the rounding share one entry.
        const Key key = {std::llround(patch.rgb[0] * kKeyScale), std::llround(patch.rgb[1] * kKeyScale),
                         std::llround(patch.rgb[2] * kKeyScale)};
        MeasuredPatch& sum = sums_[key];
        sum.rgb = patch.rgb;
        for (int i = 0; i < 3; ++i) {
            // The incoming XYZ is a mean, so it is weighted by its count: a Y of 10 from two
            // readings and 13 from one sum to 33 over 3, a mean of 11.
            sum.xyz[i] += patch.xyz[i] * patch.count;
        }
        sum.count += patch.count;
    }
    if (stage_ == Stage::Initial) {
        stage_ = Stage::Verification;
    } else if (stage_ == Stage::Verification && verificationIssued_) {
        stage_ = Stage::Complete;
    }
}

std::vector<MeasuredPatch> PatchSequence::measurements() const
{
    std::vector<MeasuredPatch> means;
    means.reserve(sums_.size());
    // The map is ordered by key, so patches come out by rising red, then green, then blue, not in
    // the order measured.
    for (const auto& entry : sums_) {
        MeasuredPatch mean = entry.second;
        mean.xyz = maths::scaled(mean.xyz, 1.0 / mean.count);
        means.push_back(mean);
    }
    return means;
}

} // namespace quarzel::display
