#include "printer/OptimizedTarget.h"
#include "icc/LcmsHandles.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"
#include "icc/IccProfile.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <string>

namespace quarzel::printer {

namespace {

using icc::ProfilePtr;
using icc::TransformPtr;

// Bends up to this many times the mean count at most this much more, so a
// sharp kink in the table draws samples without crowding them together.
constexpr double kMaximumExtraWeight = 2.0;
// Bends below this (ΔE*ab) are rounding in the table, not shape, and must
// not be blown up against a mean that is rounding too.
constexpr double kNoticeableBend = 0.05;
// Candidates per requested colour: enough choice for the spacing to matter.
constexpr int kCandidatesPerColour = 4;
constexpr int kMaximumGridSteps = 33;
// Device values are kept to this resolution of the unit range.
constexpr double kUnitResolution = 1e-4;
// Colours per call of a transform: the transforms keep no cache, so runs
// of any length give the same values.
constexpr std::size_t kTransformRun = 512;

// A device colour of a space from unit fractions per channel; the suite
// holds RGB as 0-255 and inks as 0-100.
core::Ref<core::Color> deviceColourOf(int space, int channels, const double* units)
{
    const double scale = space == kKcColorSpaceRGB ? 255.0 : 100.0;
    std::vector<double> values(static_cast<std::size_t>(channels));
    for (int c = 0; c < channels; ++c) {
        values[std::size_t(c)] = units[c] * scale;
    }
    return core::Color::create(space, std::move(values));
}

// The profile's device side: colours in unit fractions per channel, through
// its colorimetric tables to and from D50 L*a*b* (the inverse only when
// asked for: its tables are the profile's largest).
class DeviceSpace
{
public:
    DeviceSpace(const QString& path, bool inverse)
        : profile_(icc::IccProfile::open(path)), space_(profile_->colorSpace()),
          channels_(int(cmsChannelsOf(cmsGetColorSpace(profile_->handle()))))
    {
        const bool supported = space_ == kKcColorSpaceRGB || space_ == kKcColorSpaceCMYK ||
                               (space_ >= kKcColorSpaceCMYKPlus1 && space_ <= kKcColorSpaceCMYKPlus4);
        if (!supported) {
            core::fail(PR_COLORSPACE_NOTSUPPORTED,
                       "profile without an RGB, CMYK or N-colour device space: " + path.toStdString());
        }
        cmsContext context = profile_->context();
        cmsHPROFILE handle = profile_->handle();
        lab_.reset(cmsCreateLab4ProfileTHR(context, nullptr));
        const cmsColorSpaceSignature signature = cmsGetColorSpace(handle);
        const cmsUInt32Number deviceFormat =
            COLORSPACE_SH(_cmsLCMScolorSpace(signature)) | CHANNELS_SH(channels_) | BYTES_SH(0) | FLOAT_SH(1);
        toLab_.reset(cmsCreateTransformTHR(context, handle, deviceFormat, lab_.get(), TYPE_Lab_DBL,
                                           INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
        if (!toLab_) {
            core::fail(PR_ERROR_CREATING_TRANSFORM, "no colorimetric forward table in " + path.toStdString());
        }
        if (inverse && cmsIsIntentSupported(handle, INTENT_RELATIVE_COLORIMETRIC, LCMS_USED_AS_OUTPUT)) {
            toDevice_.reset(cmsCreateTransformTHR(context, lab_.get(), TYPE_Lab_DBL, handle, deviceFormat,
                                                  INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE));
        }
    }

    int space() const { return space_; }
    int channels() const { return channels_; }
    cmsHPROFILE handle() const { return profile_->handle(); }
    bool additive() const { return space_ == kKcColorSpaceRGB; }
    bool invertible() const { return bool(toDevice_); }

    // units holds count colours of channels() values; answers 3 per colour.
    // The colours go through in runs, scaled into one small buffer: a copy
    // of the whole grid (a CMYK profile's 6561 nodes, 210 kB) was fresh
    // memory, faulted in page by page and freed at once.
    std::vector<double> toLab(const std::vector<double>& units) const
    {
        const std::size_t width = std::size_t(channels_);
        const std::size_t count = units.size() / width;
        std::vector<double> device(std::min(count, kTransformRun) * width);
        std::vector<double> lab(3 * count);
        for (std::size_t first = 0; first < count; first += kTransformRun) {
            const std::size_t run = std::min(kTransformRun, count - first);
            std::transform(units.begin() + std::ptrdiff_t(first * width),
                           units.begin() + std::ptrdiff_t((first + run) * width), device.begin(),
                           [this](double u) { return u * lcmsScale(); });
            cmsDoTransform(toLab_.get(), device.data(), lab.data() + 3 * first, cmsUInt32Number(run));
        }
        return lab;
    }

    // Only when invertible(); unit values clamped to [0, 1].
    std::vector<double> toUnits(const std::vector<double>& lab) const
    {
        const std::size_t count = lab.size() / 3;
        std::vector<double> device(count * std::size_t(channels_));
        cmsDoTransform(toDevice_.get(), lab.data(), device.data(), cmsUInt32Number(count));
        for (double& v : device) {
            v = std::round(std::clamp(v / lcmsScale(), 0.0, 1.0) / kUnitResolution) * kUnitResolution;
        }
        return device;
    }

    core::Ref<core::Color> deviceColour(const double* units) const
    {
        return deviceColourOf(space_, channels_, units);
    }

private:
    // lcms2 takes floating-point RGB as 0 to 1 and inks as 0 to 100.
    double lcmsScale() const { return additive() ? 1.0 : 100.0; }

    core::Ref<icc::IccProfile> profile_;
    int space_;
    int channels_;
    ProfilePtr lab_;
    TransformPtr toLab_;
    TransformPtr toDevice_;
};

// Every node of a grid of `steps` per channel, the first channel fastest,
// with channel c at axes[c][k] for its k-th step (an even spread if empty).
std::vector<double> gridUnits(int channels, int steps, const std::vector<std::vector<double>>& axes = {})
{
    std::size_t nodes = 1;
    for (int c = 0; c < channels; ++c) {
        nodes *= std::size_t(steps);
    }
    std::vector<double> units(nodes * std::size_t(channels));
    for (std::size_t node = 0; node < nodes; ++node) {
        std::size_t rest = node;
        for (int c = 0; c < channels; ++c) {
            const std::size_t k = rest % std::size_t(steps);
            units[node * std::size_t(channels) + std::size_t(c)] =
                axes.empty() ? double(k) / (steps - 1) : axes[std::size_t(c)][k];
            rest /= std::size_t(steps);
        }
    }
    return units;
}

// Entries of an input curve read to find where it reaches its table's nodes.
constexpr int kCurveEntries = 4096;

// Where the input curves of the profile's colorimetric forward table reach
// `steps` even steps of its grid, per channel: samples there fall on the
// table's own nodes (its grid a multiple of the steps), not between nodes
// of a grid the curves have bent. Empty where the table opens with no
// rising curves (its grid then sits evenly on the device axes).
std::vector<std::vector<double>> curveAxes(cmsHPROFILE handle, int channels, int steps)
{
    auto* table = static_cast<const cmsPipeline*>(cmsReadTag(handle, cmsSigAToB1Tag));
    if (!table) {
        table = static_cast<const cmsPipeline*>(cmsReadTag(handle, cmsSigAToB0Tag));
    }
    cmsStage* first = table ? cmsPipelineGetPtrToFirstStage(table) : nullptr;
    if (!first || cmsStageType(first) != cmsSigCurveSetElemType ||
        int(cmsStageInputChannels(first)) != channels) {
        return {};
    }
    icc::PipelinePtr curves(cmsPipelineAlloc(cmsGetProfileContextID(handle), cmsUInt32Number(channels),
                                             cmsUInt32Number(channels)));
    if (!curves || !cmsPipelineInsertStage(curves.get(), cmsAT_END, cmsStageDup(first))) {
        return {};
    }
    const auto count = static_cast<std::size_t>(channels);
    std::vector<std::vector<float>> read(count, std::vector<float>(kCurveEntries));
    std::vector<float> in(count);
    std::vector<float> out(count);
    for (int e = 0; e < kCurveEntries; ++e) {
        std::fill(in.begin(), in.end(), float(e) / (kCurveEntries - 1));
        cmsPipelineEvalFloat(in.data(), out.data(), curves.get());
        for (int c = 0; c < channels; ++c) {
            read[std::size_t(c)][std::size_t(e)] = out[std::size_t(c)];
        }
    }
    std::vector<std::vector<double>> axes(count, std::vector<double>(static_cast<std::size_t>(steps)));
    for (int c = 0; c < channels; ++c) {
        const std::vector<float>& curve = read[std::size_t(c)];
        std::vector<double>& axis = axes[std::size_t(c)];
        axis.front() = 0.0;
        axis.back() = 1.0;
        for (int k = 1; k + 1 < steps; ++k) {
            const float aim = float(k) / float(steps - 1);
            const auto hi = std::find_if(curve.begin() + 1, curve.end(), [aim](float v) { return v >= aim; });
            if (hi == curve.end()) {
                return {};
            }
            const float lo = *(hi - 1);
            const double t = *hi > lo ? double(aim - lo) / double(*hi - lo) : 0.0;
            axis[std::size_t(k)] = (double(hi - curve.begin() - 1) + t) / (kCurveEntries - 1);
            // A falling or flat curve gives no order of nodes to follow.
            if (axis[std::size_t(k)] <= axis[std::size_t(k) - 1] + kUnitResolution) {
                return {};
            }
        }
        if (axis[std::size_t(steps) - 2] >= 1.0 - kUnitResolution) {
            return {};
        }
    }
    return axes;
}

// The candidates the sampling chooses from.
struct Candidates
{
    int channels = 0;
    std::vector<double> units;
    std::vector<double> lab;
    std::vector<double> weight;
    std::vector<char> eligible;

    std::size_t size() const { return lab.size() / 3; }
    const double* unitsOf(std::size_t i) const { return units.data() + i * std::size_t(channels); }
    const double* labOf(std::size_t i) const { return lab.data() + 3 * i; }
    double chroma(std::size_t i) const { return std::hypot(lab[3 * i + 1], lab[3 * i + 2]); }
    double distance(std::size_t i, std::size_t j) const
    {
        const double* a = labOf(i);
        const double* b = labOf(j);
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                         (a[2] - b[2]) * (a[2] - b[2]));
    }
    double totalInk(std::size_t i) const
    {
        const double* u = unitsOf(i);
        return 100.0 * std::accumulate(u, u + channels, 0.0);
    }
    void append(const double* u, const double* l, double w)
    {
        units.insert(units.end(), u, u + channels);
        lab.insert(lab.end(), l, l + 3);
        weight.push_back(w);
        eligible.push_back(1);
    }
};

int gridStepsFor(int channels, int count)
{
    static const int base[] = {0, 0, 0, 17, 9, 6, 5, 4, 3};
    int steps = base[channels];
    const double wanted = double(kCandidatesPerColour) * count;
    while (steps < kMaximumGridSteps && std::pow(double(steps), channels) < wanted) {
        ++steps;
    }
    return steps;
}

// The largest total ink the profile's inverse table lays down over the
// L*a*b* range, taken as the ink limit the profile was built with; never
// below a single solid.
double inkLimitOf(const DeviceSpace& device)
{
    std::vector<double> lab;
    for (int l = 0; l <= 100; l += 5) {
        for (int a = -120; a <= 120; a += 12) {
            for (int b = -120; b <= 120; b += 12) {
                lab.insert(lab.end(), {double(l), double(a), double(b)});
            }
        }
    }
    const std::vector<double> units = device.toUnits(lab);
    double limit = 100.0;
    for (std::size_t i = 0; i < units.size(); i += std::size_t(device.channels())) {
        limit = std::max(limit, 100.0 * std::accumulate(units.begin() + long(i),
                                                        units.begin() + long(i) + device.channels(), 0.0));
    }
    // Round-off in the table's last step must not drop the darkest nodes.
    return limit + 0.5;
}

// Near-neutral colours found through the inverse table, which the device
// grid alone meets only rarely in an ink space.
void addNeutralCandidates(const DeviceSpace& device, Candidates& candidates)
{
    std::vector<double> lab;
    const double offsets[][2] = {{0, 0}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}};
    for (int l = 1; l < 100; ++l) {
        for (const auto& ab : offsets) {
            lab.insert(lab.end(), {double(l), ab[0], ab[1]});
        }
    }
    const std::vector<double> units = device.toUnits(lab);
    const std::vector<double> predicted = device.toLab(units);
    for (std::size_t i = 0; i < predicted.size() / 3; ++i) {
        if (std::hypot(predicted[3 * i + 1], predicted[3 * i + 2]) <= OptimizedTarget::kNeutralChroma) {
            candidates.append(units.data() + i * std::size_t(device.channels()), predicted.data() + 3 * i,
                              1.0);
        }
    }
}

std::vector<std::size_t> seedsOf(const DeviceSpace& device, int steps)
{
    const int channels = device.channels();
    auto nodeOf = [&](const std::vector<int>& digits) {
        std::size_t node = 0;
        for (int c = channels - 1; c >= 0; --c) {
            node = node * std::size_t(steps) + std::size_t(digits[std::size_t(c)]);
        }
        return node;
    };
    std::vector<std::size_t> seeds;
    const int full = steps - 1;
    if (device.additive()) {
        // White first, then black and the six primaries and secondaries.
        for (int mask : {7, 0, 1, 2, 4, 6, 5, 3}) {
            seeds.push_back(nodeOf({(mask & 1) ? full : 0, (mask & 2) ? full : 0, (mask & 4) ? full : 0}));
        }
        return seeds;
    }
    std::vector<int> digits(std::size_t(channels), 0);
    seeds.push_back(nodeOf(digits));
    for (int c = 0; c < channels; ++c) {
        digits.assign(std::size_t(channels), 0);
        digits[std::size_t(c)] = full;
        seeds.push_back(nodeOf(digits));
    }
    return seeds;
}

// Farthest-point sampling: each step takes the eligible candidate farthest
// from everything taken so far, its distance scaled by its weight; the
// lowest index wins a tie.
class Sampler
{
public:
    explicit Sampler(const Candidates& candidates)
        : candidates_(candidates), nearest_(candidates.size(), std::numeric_limits<double>::infinity())
    {
    }

    const std::vector<std::size_t>& chosen() const { return chosen_; }

    void take(std::size_t index)
    {
        chosen_.push_back(index);
        for (std::size_t j = 0; j < candidates_.size(); ++j) {
            nearest_[j] = std::min(nearest_[j], candidates_.distance(index, j));
        }
    }

    // Takes until `total` are chosen or no candidate passing `accept` is
    // left apart from the chosen ones.
    template <class Accept> void takeUntil(std::size_t total, Accept accept)
    {
        while (chosen_.size() < total) {
            std::size_t best = candidates_.size();
            double bestScore = 0.0;
            for (std::size_t j = 0; j < candidates_.size(); ++j) {
                if (!candidates_.eligible[j] || nearest_[j] <= 0.0 || !accept(j)) {
                    continue;
                }
                const double score = nearest_[j] * candidates_.weight[j];
                if (score > bestScore) {
                    bestScore = score;
                    best = j;
                }
            }
            if (best == candidates_.size()) {
                return;
            }
            take(best);
        }
    }

private:
    const Candidates& candidates_;
    std::vector<double> nearest_;
    std::vector<std::size_t> chosen_;
};

void requireCount(int count)
{
    if (count < 1) {
        core::fail(PR_BAD_PARAMETER, "target size " + std::to_string(count) + " below 1");
    }
    if (count > OptimizedTarget::kMaximumCount) {
        core::fail(PR_OUT_OF_RANGE, "target size " + std::to_string(count) + " above " +
                                        std::to_string(OptimizedTarget::kMaximumCount));
    }
}

} // namespace

std::vector<double> OptimizedTarget::bendWeights(const std::vector<double>& lab, int channels, int steps)
{
    const std::size_t nodes = lab.size() / 3;
    std::vector<double> bend(nodes, 0.0);
    std::size_t stride = 1;
    for (int c = 0; c < channels; ++c) {
        for (std::size_t node = 0; node < nodes; ++node) {
            const std::size_t digit = (node / stride) % std::size_t(steps);
            if (digit == 0 || digit + 1 == std::size_t(steps)) {
                continue;
            }
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                const double d = lab[3 * (node - stride) + std::size_t(k)] +
                                 lab[3 * (node + stride) + std::size_t(k)] -
                                 2.0 * lab[3 * node + std::size_t(k)];
                sum += d * d;
            }
            bend[node] += std::sqrt(sum) / 2.0;
        }
        stride *= std::size_t(steps);
    }
    double mean = 0.0;
    for (double b : bend) {
        mean += b;
    }
    mean /= double(nodes);
    mean = std::max(mean, kNoticeableBend);
    std::vector<double> weights(nodes, 1.0);
    for (std::size_t i = 0; i < nodes; ++i) {
        if (bend[i] >= kNoticeableBend) {
            weights[i] = 1.0 + std::min(kMaximumExtraWeight, bend[i] / mean);
        }
    }
    return weights;
}

std::vector<core::Ref<core::Color>> OptimizedTarget::fromProfile(const QString& path, int count,
                                                                 double neutralPercent)
{
    requireCount(count);
    const bool neutralWeighting = neutralPercent >= 0.0;
    if (neutralWeighting && !(neutralPercent <= 100.0)) {
        core::fail(PR_BAD_PARAMETER, "neutral share above 100 %");
    }
    const DeviceSpace device(path, true);
    const int steps = gridStepsFor(device.channels(), count);
    Candidates candidates;
    candidates.channels = device.channels();
    candidates.units = gridUnits(device.channels(), steps);
    candidates.lab = device.toLab(candidates.units);
    candidates.weight = OptimizedTarget::bendWeights(candidates.lab, device.channels(), steps);
    candidates.eligible.assign(candidates.size(), 1);
    const std::vector<std::size_t> seeds = seedsOf(device, steps);
    if (neutralWeighting && device.invertible()) {
        addNeutralCandidates(device, candidates);
    }
    if (!device.additive() && device.invertible()) {
        const double limit = inkLimitOf(device);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            candidates.eligible[i] = candidates.totalInk(i) <= limit;
        }
    }

    const auto neutral = [&](std::size_t j) { return candidates.chroma(j) <= kNeutralChroma; };
    const auto wantedNeutral =
        neutralWeighting ? std::size_t(std::lround(count * neutralPercent / 100.0)) : std::size_t(0);
    // The share of neutrals is a promise to the caller, so coloured seeds
    // give way to it when the target is small or nearly all neutral.
    std::size_t colouredRoom = std::size_t(count) - wantedNeutral;
    Sampler sampler(candidates);
    for (std::size_t i = 0; i < seeds.size() && sampler.chosen().size() < std::size_t(count); ++i) {
        if (!neutral(seeds[i])) {
            if (colouredRoom == 0) {
                continue;
            }
            --colouredRoom;
        }
        sampler.take(seeds[i]);
    }
    if (neutralWeighting) {
        const auto already =
            std::size_t(std::count_if(sampler.chosen().begin(), sampler.chosen().end(), neutral));
        if (wantedNeutral > already) {
            sampler.takeUntil(sampler.chosen().size() + wantedNeutral - already, neutral);
        }
    }
    sampler.takeUntil(std::size_t(count), [](std::size_t) { return true; });
    if (sampler.chosen().size() < std::size_t(count)) {
        core::fail(PR_MATH_ERROR, "the profile's device space yields fewer distinct colours than asked for");
    }

    std::vector<core::Ref<core::Color>> colours;
    colours.reserve(std::size_t(count));
    for (std::size_t index : sampler.chosen()) {
        colours.push_back(device.deviceColour(candidates.unitsOf(index)));
    }
    return colours;
}

void OptimizedTarget::sampleForwardTable(const QString& path, std::vector<core::Ref<core::Color>>& targets,
                                         std::vector<core::Ref<core::Color>>& measured)
{
    int space = 0;
    int channels = 0;
    std::vector<double> units;
    std::vector<double> lab;
    {
        // The profile's bytes and tables are the largest things held here:
        // they go before the colours are made, which need none of them.
        const DeviceSpace device(path, false);
        space = device.space();
        channels = device.channels();
        const int steps = channels <= 4 ? 9 : 5;
        units = gridUnits(channels, steps, curveAxes(device.handle(), channels, steps));
        lab = device.toLab(units);
    }
    const std::size_t nodes = lab.size() / 3;
    targets.clear();
    measured.clear();
    targets.reserve(nodes);
    measured.reserve(nodes);
    for (std::size_t i = 0; i < nodes; ++i) {
        targets.push_back(deviceColourOf(space, channels, units.data() + i * std::size_t(channels)));
        measured.push_back(core::Color::create(kKcColorSpaceLab, lab.data() + 3 * i, 3));
    }
}

} // namespace quarzel::printer
