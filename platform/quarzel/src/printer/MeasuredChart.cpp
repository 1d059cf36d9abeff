/*
 * Turns pairs of printed targets and their measurements into one averaged L*a*b* value per
 * distinct device value, or fails with a status that tells why the chart cannot be used.
 * sampleChart does the colour work: it scales device values to 0..1 and brings each measurement to
 * D50 XYZ. measureChart then works on those numbers alone: it sorts the patches into groups of
 * equal device values, finds the paper, checks lightness against it, and merges each group
 * relative to it. The paper has to come first, since every merged value is divided by its XYZ. The
 * checks on the range of colours and on the independence of the channels come last, on the merged
 * patches.
 */
#include "printer/MeasuredChart.h"

#include "KcStatus.h"
#include "core/ColorSpaces.h"
#include "core/Error.h"
#include "maths/ChromaticAdaptation.h"
#include "maths/ColorDifference.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"
#include "maths/Illuminant.h"
#include "maths/SpectralInput.h"
#include "printer/InkLimit.h"

#include <algorithm>
#include <cmath>

namespace quarzel::printer {

namespace {

constexpr int kLab = 1;
constexpr int kSpectral = 12;
// The largest dE2000 allowed between any two patches of one group.
constexpr double kReplicateSpread = 5.0;
// Least product of the L*, a* and b* ranges. Ranges of 60, 30 and 0.5 give 900 and fail, however
// wide the first two are.
constexpr double kMinimumVolume = 1000.0;

const maths::Vec3 kD50 = {0.9642, 1.0, 0.8249};

// Absolute D50 XYZ (Y 1) of one measurement.
class Colorimeter
{
public:
    // Only a pointer to the viewing light is kept, so the parameters' view environment must
    // outlive this object.
    explicit Colorimeter(const params::PrinterParams& params)
    {
        if (params.viewEnvironment)
            light_ = &params.viewEnvironment->illuminant();
        method_ = maths::adaptationMethodFromNumber(params.chromaticAdaptation)
                      .value_or(maths::AdaptationMethod::Bradford);
    }

    // Although const, this stores the adaptation of each spectrum it reads, so one object must not
    // serve several threads at once. L*a*b* input is taken as relative to D50 already and leaves
    // the stored adaptation alone.
    maths::Vec3 xyz(const core::Color& colour) const
    {
        if (colour.space() == kLab) {
            const auto& v = colour.coordinates();
            return maths::labToXyz({v[0], v[1], v[2]}, kD50);
        }
        if (colour.space() != kSpectral)
            core::fail(PR_COLORSPACE_NOTSUPPORTED, "measurements must be spectra or L*a*b*");
        const maths::Spectrum spectrum = maths::spectrumOf(colour);
        maths::Vec3 xyz;
        maths::Vec3 white;
        if (!light_) {
            // The weights follow the grid of this spectrum, so measurements on different
            // wavelength grids can stand in one chart.
            const auto weights = maths::standardWeights(maths::StandardIlluminant::D50,
                                                        maths::Observer::Cie1931, maths::gridOf(spectrum));
            xyz = weights->apply(spectrum.values.data());
            white = weights->white();
        } else {
            const maths::TristimulusWeights weights(light_->spectrum(), maths::Observer::Cie1931,
                                                    maths::gridOf(spectrum));
            xyz = weights.apply(spectrum.values.data());
            white = weights.white();
        }
        // White and colour are scaled alike, to the Y 1 scale of kD50, before the matrix that
        // carries this light's white to kD50 is built.
        maths::Vec3 scaledWhite = maths::scaled(white, 0.01);
        maths::Vec3 result = maths::scaled(xyz, 0.01);
        adaptation_ = maths::adaptationMatrix(method_, scaledWhite, kD50);
        return maths::operator*(adaptation_, result);
    }

    // The adaptation of the last spectrum, identity before any.
    const maths::Mat3& adaptation() const { return adaptation_; }

private:
    mutable maths::Mat3 adaptation_{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
    const maths::Illuminant* light_ = nullptr;
    maths::AdaptationMethod method_ = maths::AdaptationMethod::Bradford;
};

// Appends a target's device values, 0..1 per channel.
void appendDevice(const core::Color& target, int colorSpace, int channels, std::vector<double>& device)
{
    // Colour space 9 also takes targets of space 17; otherwise the numbers must be equal.
    if (target.space() != colorSpace && !(colorSpace == 9 && target.space() == 17))
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "a target is not in the profile's colour space");
    const auto& v = target.coordinates();
    if (int(v.size()) < channels)
        core::fail(PR_NUM_COORDS_MISMATCH, "a target has too few channels");
    // RGB counts to 255, the other spaces to 100: 51 in RGB becomes 0.2, 30 in an ink space 0.3.
    // Values out of range are clamped, and coordinates beyond the channel count are ignored.
    const double full = colorSpace == 5 ? 255.0 : 100.0;
    for (int c = 0; c < channels; ++c)
        device.push_back(std::clamp(v[std::size_t(c)] / full, 0.0, 1.0));
}

maths::Vec3 relativeLab(const maths::Vec3& xyz, const maths::Vec3& paper)
{
    // Each of X, Y and Z is scaled by its own ratio, so the paper itself lands on D50 white,
    // L*a*b* 100, 0, 0. The paper's components are divisors and must not be zero.
    const maths::Vec3 scaledXyz = {xyz[0] * kD50[0] / paper[0], xyz[1] * kD50[1] / paper[1],
                                   xyz[2] * kD50[2] / paper[2]};
    return maths::xyzToLab(maths::scaled(scaledXyz, 100.0), maths::scaled(kD50, 100.0));
}

// Rank of the device differences from paper: the independent patches. The
// differences stand in one flat table, a row per patch: a chart's thousands
// of rows each in a vector of its own took a third of the chart's checks.
int rankOf(const std::vector<std::vector<double>>& device, const std::vector<double>& paper)
{
    const std::size_t channels = paper.size();
    const std::size_t count = device.size();
    std::vector<double> rows(count * channels);
    for (std::size_t r = 0; r < count; ++r)
        for (std::size_t c = 0; c < channels; ++c)
            rows[r * channels + c] = device[r][c] - paper[c];
    // The elimination below overwrites this table, a copy, and leaves the chart's device values as
    // they were.
    const auto at = [&](std::size_t r, std::size_t c) -> double& { return rows[r * channels + c]; };
    std::size_t rank = 0;
    for (std::size_t c = 0; c < channels && rank < count; ++c) {
        std::size_t pivot = rank;
        for (std::size_t r = rank; r < count; ++r) {
            if (std::abs(at(r, c)) > std::abs(at(pivot, c)))
                pivot = r;
        }
        // No remaining row varies in this channel on its own: the channel adds nothing to the
        // rank, and the same row is tried on the next. Two inks printed in equal amounts
        // throughout a four-ink chart give rank 3.
        if (std::abs(at(pivot, c)) < 1e-6)
            continue;
        std::swap_ranges(rows.begin() + std::ptrdiff_t(pivot * channels),
                         rows.begin() + std::ptrdiff_t((pivot + 1) * channels),
                         rows.begin() + std::ptrdiff_t(rank * channels));
        for (std::size_t r = rank + 1; r < count; ++r) {
            const double f = at(r, c) / at(rank, c);
            for (std::size_t k = c; k < channels; ++k)
                at(r, k) -= f * at(rank, k);
        }
        ++rank;
    }
    return int(rank);
}

} // namespace

std::vector<double> MeasuredChart::paper() const
{
    return std::vector<double>(std::size_t(channels), isRgb() ? 1.0 : 0.0);
}

ChartSamples sampleChart(const std::vector<core::Color*>& targets,
                         const std::vector<core::Color*>& measurements, const params::PrinterParams& params)
{
    ChartSamples samples;
    samples.colorSpace = params.colorSpace;
    samples.channels = InkLimit::channelCount(params.colorSpace);
    if (samples.channels == 0)
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "the parameters name no printer colour space");
    const std::size_t n = targets.size();
    // Four channels need at least 9 patches, RGB at least 7. Targets and measurements are paired
    // by position, so their counts must agree.
    if (int(n) < 2 * samples.channels + 1 || measurements.size() != n)
        core::fail(PR_BAD_PARAMETER, "too few patches for a printer profile");
    const Colorimeter colorimeter(params);
    samples.device.reserve(n * std::size_t(samples.channels));
    samples.xyz.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        appendDevice(*targets[i], samples.colorSpace, samples.channels, samples.device);
        samples.xyz.push_back(colorimeter.xyz(*measurements[i]));
    }
    // Read only after the loop, since each spectrum replaces it; a chart of L*a*b* values alone
    // leaves the identity.
    samples.adaptation = colorimeter.adaptation();
    return samples;
}

MeasuredChart measureChart(const std::vector<core::Color*>& targets,
                           const std::vector<core::Color*>& measurements, const params::PrinterParams& params)
{
    return measureChart(sampleChart(targets, measurements, params));
}

MeasuredChart measureChart(const ChartSamples& samples)
{
    MeasuredChart chart;
    chart.colorSpace = samples.colorSpace;
    chart.channels = samples.channels;
    const std::vector<maths::Vec3>& xyz = samples.xyz;
    const std::size_t n = xyz.size();

    // Replicates are grouped by their device values to 0.01 %: the patches
    // in the order of their keys, a group one run of equal keys. One flat
    // table holds the keys, the chart being thousands of patches.
    const auto width = std::size_t(chart.channels);
    const auto deviceOf = [&](std::size_t i) { return samples.device.begin() + std::ptrdiff_t(i * width); };
    std::vector<long> keys(n * width);
    // Whole numbers make equality exact, which a tolerance between doubles would not: 0.30001 and
    // 0.30004 both become 3000 and are replicates, 0.3001 becomes 3001 and is not.
    for (std::size_t k = 0; k < n * width; ++k)
        keys[k] = std::lround(samples.device[k] * 10000.0);
    const auto keyOf = [&](std::size_t i) { return keys.begin() + std::ptrdiff_t(i * width); };
    const auto sameKey = [&](std::size_t a, std::size_t b) {
        return std::equal(keyOf(a), keyOf(a) + std::ptrdiff_t(width), keyOf(b));
    };
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    // Equal keys end up side by side, as the merging loop below needs. Being stable, the sort
    // keeps replicates in chart order, so the first one read lends its device values to the group.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::lexicographical_compare(keyOf(a), keyOf(a) + std::ptrdiff_t(width), keyOf(b),
                                            keyOf(b) + std::ptrdiff_t(width));
    });
    const std::vector<double> paper = chart.paper();
    std::vector<long> paperKey;
    for (double v : paper)
        paperKey.push_back(std::lround(v * 10000.0));
    const auto isPaper = [&](std::size_t i) {
        return std::equal(paperKey.begin(), paperKey.end(), keyOf(i));
    };
    std::vector<std::size_t> paperGroup;
    for (std::size_t i : order)
        if (isPaper(i))
            paperGroup.push_back(i);
    if (paperGroup.empty())
        core::fail(KC_BUILD_NO_WHITE_PATCH, "no patch of bare paper");
    maths::Vec3 paperXyz{0.0, 0.0, 0.0};
    // The paper is averaged in XYZ, the form in which it divides the other patches and is handed
    // on.
    for (std::size_t i : paperGroup)
        for (int c = 0; c < 3; ++c)
            paperXyz[std::size_t(c)] += xyz[i][std::size_t(c)] / double(paperGroup.size());
    const maths::Vec3 absolutePaper =
        maths::xyzToLab(maths::scaled(paperXyz, 100.0), maths::scaled(kD50, 100.0));

    double darkest = 100.0;
    bool lighterThanPaper = false;
    for (std::size_t i = 0; i < n; ++i) {
        const maths::Vec3 lab = maths::xyzToLab(maths::scaled(xyz[i], 100.0), maths::scaled(kD50, 100.0));
        darkest = std::min(darkest, lab[0]);
        // One L* of tolerance: with paper at 94 a patch at 95 passes and one at 95.5 fails. Paper
        // patches are left out, as some may well lie above their own mean.
        if (!isPaper(i) && lab[0] > absolutePaper[0] + 1.0)
            lighterThanPaper = true;
    }
    if (lighterThanPaper)
        core::fail(KC_BUILD_WHITE_TOO_DARK, "a patch is lighter than the paper");
    // Equality fails too, so a chart without anything darker than its paper stops here.
    if (absolutePaper[0] <= darkest)
        core::fail(KC_BUILD_WHITE_DARKER_THAN_BLACK, "the paper is the darkest patch");

    chart.paperXYZ = paperXyz;
    chart.adaptation = samples.adaptation;
    double lMin = 100.0, lMax = 0.0, aMin = 1e9, aMax = -1e9, bMin = 1e9, bMax = -1e9;
    std::vector<maths::Vec3> labs;
    // One pass handles one run of equal keys, from first up to but not including end; the paper's
    // run is merged and checked like the others.
    for (std::size_t first = 0; first < n;) {
        std::size_t end = first + 1;
        while (end < n && sameKey(order[first], order[end]))
            ++end;
        labs.clear();
        for (std::size_t m = first; m < end; ++m)
            labs.push_back(relativeLab(xyz[order[m]], paperXyz));
        // Pairs are compared rather than distances from the mean: two patches on opposite sides of
        // it can each be near it and still be too far apart.
        for (std::size_t a = 0; a < labs.size(); ++a)
            for (std::size_t b = a + 1; b < labs.size(); ++b)
                if (maths::deltaE2000(labs[a], labs[b]) > kReplicateSpread)
                    core::fail(KC_BUILD_PATCH_VARIATION, "replicated patches disagree by more than dE00 5");
        // The mean is taken in L*a*b*, unlike the paper's XYZ mean, so paper replicates that
        // differ come out close to L* 100 but not exactly on it.
        maths::Vec3 mean{0.0, 0.0, 0.0};
        for (const auto& lab : labs)
            for (int c = 0; c < 3; ++c)
                mean[std::size_t(c)] += lab[std::size_t(c)] / double(labs.size());
        // The values stored are the first patch's own, not the rounded key.
        chart.device.emplace_back(deviceOf(order[first]), deviceOf(order[first]) + std::ptrdiff_t(width));
        first = end;
        chart.lab.push_back(mean);
        lMin = std::min(lMin, mean[0]);
        lMax = std::max(lMax, mean[0]);
        aMin = std::min(aMin, mean[1]);
        aMax = std::max(aMax, mean[1]);
        bMin = std::min(bMin, mean[2]);
        bMax = std::max(bMax, mean[2]);
    }
    // The ranges are those of the merged patches. The rank is worked out only when the volume
    // passes; it must reach the channel count, so each channel has to vary independently of the
    // others.
    const double volume = (lMax - lMin) * (aMax - aMin) * (bMax - bMin);
    if (volume < kMinimumVolume || rankOf(chart.device, paper) < chart.channels)
        core::fail(KC_BUILD_GAMUT_NOT_SUPPORTED, "the measurements span no usable gamut");
    return chart;
}

} // namespace quarzel::printer
