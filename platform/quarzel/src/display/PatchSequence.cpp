#include "display/PatchSequence.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "maths/ChromaticAdaptation.h"
#include "maths/ColorTemperature.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"
#include "maths/IlluminantSpectra.h"
#include "maths/SpectralInput.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace quarzel::display {

using maths::operator*;

namespace {

using maths::Mat3;
using maths::Vec2;
using maths::Vec3;
using params::DisplayParams;

constexpr double kFull = 255.0;

// Drive values are compared to a thousandth, finer than any display shows.
constexpr double kKeyScale = 1000.0;

double determinant(const Mat3& m) noexcept
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

Vec3 minus(const Vec3& a, const Vec3& b) noexcept
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

// One channel's light output over its drive, both 0 to 1: a power law fitted
// to the measured levels, corrected by the measured ratio to it between
// them, so a display that follows a power law is met exactly and one that
// does not still passes through its measurements.
class ChannelResponse
{
public:
    explicit ChannelResponse(std::vector<std::pair<double, double>> samples)
    {
        std::sort(samples.begin(), samples.end());
        double highest = 0.0;
        double numerator = 0.0;
        double denominator = 0.0;
        std::vector<std::pair<double, double>> monotone;
        for (auto [x, v] : samples) {
            // Noise must not make the curve fall back: the inverse needs it
            // rising.
            highest = std::max(highest, std::clamp(v, 0.0, 1.0));
            monotone.emplace_back(x, highest);
            if (x > 0.02 && x < 0.98 && highest > 1e-5) {
                numerator += std::log(highest) * std::log(x);
                denominator += std::log(x) * std::log(x);
            }
        }
        if (denominator > 0.0) {
            gamma_ = std::clamp(numerator / denominator, 0.3, 5.0);
        }
        for (auto [x, v] : monotone) {
            if (x > 0.0 && x < 1.0 && v > 0.0) {
                ratio_.emplace_back(x, v / std::pow(x, gamma_));
            }
        }
        ratio_.emplace_back(1.0, 1.0);
    }

    double at(double x) const noexcept
    {
        if (x <= 0.0) {
            return 0.0;
        }
        return std::pow(std::min(x, 1.0), gamma_) * ratioAt(std::min(x, 1.0));
    }

    double inverse(double v) const noexcept
    {
        if (v <= 0.0) {
            return 0.0;
        }
        if (v >= 1.0) {
            return 1.0;
        }
        double low = 0.0;
        double high = 1.0;
        for (int i = 0; i < 50; ++i) {
            const double middle = 0.5 * (low + high);
            (at(middle) < v ? low : high) = middle;
        }
        return 0.5 * (low + high);
    }

private:
    double ratioAt(double x) const noexcept
    {
        if (x <= ratio_.front().first) {
            return ratio_.front().second;
        }
        auto upper = std::lower_bound(ratio_.begin(), ratio_.end(), std::make_pair(x, 0.0));
        auto lower = std::prev(upper);
        const double t = (x - lower->first) / (upper->first - lower->first);
        return lower->second + t * (upper->second - lower->second);
    }

    double gamma_ = 2.2;
    std::vector<std::pair<double, double>> ratio_;
};

// The uncalibrated display as measured: XYZ(d) = black + M · f(d / 255),
// with M scaled so that full drive gives the measured white exactly.
struct DisplayModel
{
    Vec3 black{};
    Vec3 white{};
    Mat3 primaries{};
    Mat3 toLinear{};
    std::vector<ChannelResponse> channels;

    Vec3 linear(const Vec3& xyz) const noexcept { return toLinear * minus(xyz, black); }
};

const MeasuredPatch* find(const std::vector<MeasuredPatch>& patches, const Vec3& rgb)
{
    for (const MeasuredPatch& patch : patches) {
        if (patch.rgb == rgb) {
            return &patch;
        }
    }
    return nullptr;
}

std::optional<DisplayModel> fitModel(const std::vector<MeasuredPatch>& patches)
{
    const MeasuredPatch* black = find(patches, {0.0, 0.0, 0.0});
    const MeasuredPatch* white = find(patches, {kFull, kFull, kFull});
    const MeasuredPatch* red = find(patches, {kFull, 0.0, 0.0});
    const MeasuredPatch* green = find(patches, {0.0, kFull, 0.0});
    const MeasuredPatch* blue = find(patches, {0.0, 0.0, kFull});
    if (!black || !white || !red || !green || !blue) {
        return std::nullopt;
    }
    DisplayModel model;
    model.black = black->xyz;
    model.white = white->xyz;
    const Vec3 columns[3] = {minus(red->xyz, model.black), minus(green->xyz, model.black),
                             minus(blue->xyz, model.black)};
    Mat3 unscaled{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            unscaled[row][column] = columns[column][row];
        }
    }
    if (std::abs(determinant(unscaled)) < 1e-12) {
        return std::nullopt;
    }
    // The primaries rarely add up to the white exactly; scaling them to it
    // keeps the white where it was measured.
    const Vec3 scale = maths::inverse(unscaled) * minus(model.white, model.black);
    if (scale[0] <= 0.0 || scale[1] <= 0.0 || scale[2] <= 0.0) {
        return std::nullopt;
    }
    model.primaries = unscaled * maths::diagonal(scale);
    model.toLinear = maths::inverse(model.primaries);

    std::vector<std::pair<double, double>> samples[3];
    for (const MeasuredPatch& patch : patches) {
        const Vec3 linear = model.linear(patch.xyz);
        const Vec3& d = patch.rgb;
        const bool grey = d[0] == d[1] && d[1] == d[2];
        for (int c = 0; c < 3; ++c) {
            const bool alone = d[(c + 1) % 3] == 0.0 && d[(c + 2) % 3] == 0.0;
            if ((grey || alone) && d[c] > 0.0 && d[c] < kFull) {
                samples[c].emplace_back(d[c] / kFull, linear[c]);
            }
        }
    }
    for (auto& channel : samples) {
        model.channels.emplace_back(std::move(channel));
    }
    return model;
}

Vec2 planckianXy(double kelvin) noexcept
{
    const Vec2 uv = maths::planckianUv(kelvin);
    const double d = 2.0 * uv[0] - 8.0 * uv[1] + 4.0;
    return {3.0 * uv[0] / d, 2.0 * uv[1] / d};
}

Vec2 chromaticityOf(const Vec3& xyz) noexcept
{
    const double sum = xyz[0] + xyz[1] + xyz[2];
    return {xyz[0] / sum, xyz[1] / sum};
}

std::optional<Vec2> measuredWhiteXy(const DisplayParams& targets)
{
    const core::Color* colour = targets.measuredWhite().colour.get();
    if (!colour) {
        return std::nullopt;
    }
    if (colour->space() == kKcColorSpaceYxy) {
        return Vec2{colour->coordinates()[1], colour->coordinates()[2]};
    }
    const maths::Spectrum spectrum = maths::spectrumOf(*colour);
    return chromaticityOf(
        maths::emissiveXyz(spectrum.values.data(), maths::gridOf(spectrum), maths::Observer::Cie1931));
}

// The chromaticity the calibration aims at; none for the native white.
std::optional<Vec2> targetWhite(const DisplayParams& targets)
{
    static constexpr double kIlluminantKelvin[] = {maths::kD50Kelvin, maths::kD55Kelvin, maths::kD65Kelvin,
                                                   maths::kD75Kelvin};
    switch (targets.whitePointType()) {
    case DisplayParams::WhiteCieIlluminant:
        return maths::daylightChromaticity(kIlluminantKelvin[targets.cieIlluminant()]);
    case DisplayParams::WhiteDaylight: {
        const double kelvin = targets.daylightKelvin();
        if (kelvin >= maths::kDaylightMinKelvin) {
            return maths::daylightChromaticity(kelvin);
        }
        return planckianXy(kelvin);
    }
    case DisplayParams::WhiteYxy:
    case DisplayParams::WhiteYxyFromMeasurementMode:
        return Vec2{targets.whiteYxy()[1], targets.whiteYxy()[2]};
    case DisplayParams::WhiteYupvp:
        return maths::uvPrimeToXy({targets.whiteYupvp()[1], targets.whiteYupvp()[2]});
    case DisplayParams::WhiteMeasured:
        return measuredWhiteXy(targets);
    default:
        return std::nullopt;
    }
}

// Relative output of each channel at full calibrated drive: the target white
// as far as the display reaches it, never brighter than native.
Vec3 whiteBalance(const DisplayParams& targets, const DisplayModel& model)
{
    const std::optional<Vec2> xy = targetWhite(targets);
    if (!xy || (*xy)[1] <= 0.0) {
        return {1.0, 1.0, 1.0};
    }
    const Vec3 direction = {(*xy)[0] / (*xy)[1], 1.0, (1.0 - (*xy)[0] - (*xy)[1]) / (*xy)[1]};
    const Vec3 linear = model.toLinear * direction;
    const double largest = std::max({linear[0], linear[1], linear[2]});
    if (linear[0] <= 0.0 || linear[1] <= 0.0 || linear[2] <= 0.0) {
        return {1.0, 1.0, 1.0};
    }
    return maths::scaled(linear, 1.0 / largest);
}

// The white luminance aimed at in cd/m², or none for the display's native
// luminance.
std::optional<double> targetLuminance(const DisplayParams& targets) noexcept
{
    static constexpr int kNativeLuminance = 2;
    if (targets.luminanceType() == kNativeLuminance) {
        return std::nullopt;
    }
    const double luminance = targets.luminanceType() == DisplayParams::kMeasuredLuminanceType
                                 ? targets.measuredLuminance().luminance
                                 : targets.targetLuminosity();
    return luminance > 0.0 ? std::optional<double>(luminance) : std::nullopt;
}

// Dims the balanced white to the target luminance; a target above what the
// display reaches leaves it at full output.
Vec3 dimmedToTarget(const DisplayParams& targets, const DisplayModel& model, const Vec3& balance)
{
    const std::optional<double> wanted = targetLuminance(targets);
    const Mat3& m = model.primaries;
    const double reached = m[1][0] * balance[0] + m[1][1] * balance[1] + m[1][2] * balance[2];
    if (!wanted || reached <= 0.0) {
        return balance;
    }
    const double factor = std::clamp((*wanted - model.black[1]) / reached, 0.0, 1.0);
    return maths::scaled(balance, factor);
}

double srgbTone(double t) noexcept
{
    return t <= 0.04045 ? t / 12.92 : std::pow((t + 0.055) / 1.055, 2.4);
}

double customTone(const DisplayParams::CustomGamma& curve, double t) noexcept
{
    if (t < curve.d) {
        return curve.c * t;
    }
    return std::pow(std::max(0.0, curve.a * t + curve.b), curve.gamma);
}

// The grey ramp's relative luminance at level t on the display itself.
double nativeTone(const DisplayModel& model, double t) noexcept
{
    const Mat3& m = model.primaries;
    const double full = m[1][0] + m[1][1] + m[1][2];
    return (m[1][0] * model.channels[0].at(t) + m[1][1] * model.channels[1].at(t) +
            m[1][2] * model.channels[2].at(t)) /
           full;
}

// The provisional calibration: for a level t of 0 to 1 per channel, the
// drive that gives the target tone curve at the target white and luminance.
// The black stays the display's own; the profile build sets the final one.
// Without a fitted display it is the identity.
class Calibration
{
public:
    Calibration(const DisplayParams& targets, std::optional<DisplayModel> model)
        : targets_(targets), model_(std::move(model))
    {
        if (model_) {
            balance_ = dimmedToTarget(targets, *model_, whiteBalance(targets, *model_));
        }
    }

    double drive(int channel, double t) const
    {
        if (!model_) {
            return std::round(kFull * t);
        }
        const double output = balance_[channel] * tone(t);
        return std::round(kFull * model_->channels[channel].inverse(output));
    }

    Vec3 drive(const Vec3& levels) const
    {
        return {drive(0, levels[0]), drive(1, levels[1]), drive(2, levels[2])};
    }

private:
    double tone(double t) const noexcept
    {
        switch (targets_.gammaType()) {
        case DisplayParams::GammaSrgb:
            return srgbTone(t);
        case DisplayParams::GammaCustom:
            return std::clamp(customTone(targets_.customGamma(), t), 0.0, 1.0);
        case DisplayParams::GammaNative:
            return nativeTone(*model_, t);
        default:
            return std::pow(t, targets_.gamma());
        }
    }

    const DisplayParams& targets_;
    std::optional<DisplayModel> model_;
    Vec3 balance_{1.0, 1.0, 1.0};
};

std::vector<Vec3> calibratedGrid(const Calibration& calibration, int levels)
{
    std::vector<Vec3> nodes = PatchSequence::grid(levels);
    for (Vec3& node : nodes) {
        node = calibration.drive(maths::scaled(node, 1.0 / kFull));
    }
    return nodes;
}

} // namespace

std::vector<Vec3> PatchSequence::initialSet(int size)
{
    // White and black, the three primaries and three secondaries, and the
    // rest an evenly spaced grey ramp between black and white.
    const int ramp = size - 8;
    std::vector<Vec3> set = {{kFull, kFull, kFull}, {0.0, 0.0, 0.0}};
    for (int k = 1; k <= ramp; ++k) {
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
        const Calibration calibration(targets, fitModel(measurements()));
        std::vector<Vec3> batch;
        for (int k = 0; k < kVerificationLevels; ++k) {
            const double t = double(k) / (kVerificationLevels - 1);
            batch.push_back(calibration.drive({t, t, t}));
        }
        if (targets.profileType() == DisplayParams::TableProfile) {
            const std::vector<Vec3> nodes = calibratedGrid(calibration, targets.effectiveGridPoints());
            batch.insert(batch.end(), nodes.begin(), nodes.end());
        }
        verificationIssued_ = true;
        return batch;
    }
    case Stage::Complete:
        break;
    }
    return {};
}

std::vector<Vec3> PatchSequence::preview(const DisplayParams& targets, bool iterative) const
{
    if (!iterative) {
        return initialSet(targets.effectiveInitialPatchSet());
    }
    if (targets.profileType() != DisplayParams::TableProfile) {
        return {};
    }
    return calibratedGrid(Calibration(targets, fitModel(measurements())), targets.effectiveGridPoints());
}

std::vector<Vec3> PatchSequence::targetsFor(const DisplayParams& targets, const std::vector<Vec3>& labs) const
{
    const std::optional<DisplayModel> model = fitModel(measurements());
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
        const Key key = {std::llround(patch.rgb[0] * kKeyScale), std::llround(patch.rgb[1] * kKeyScale),
                         std::llround(patch.rgb[2] * kKeyScale)};
        MeasuredPatch& sum = sums_[key];
        sum.rgb = patch.rgb;
        for (int i = 0; i < 3; ++i) {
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
    for (const auto& entry : sums_) {
        MeasuredPatch mean = entry.second;
        mean.xyz = maths::scaled(mean.xyz, 1.0 / mean.count);
        means.push_back(mean);
    }
    return means;
}

} // namespace quarzel::display
