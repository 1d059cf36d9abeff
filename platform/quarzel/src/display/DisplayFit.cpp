#include "display/DisplayFit.h"

#include "maths/ColorTemperature.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"
#include "maths/IlluminantSpectra.h"
#include "maths/SpectralInput.h"

#include <algorithm>
#include <cmath>

namespace quarzel::display {

using maths::operator*;

namespace {

using maths::Mat3;
using maths::Vec2;
using maths::Vec3;
using params::DisplayParams;

constexpr double kFull = 255.0;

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

double luminanceOf(const DisplayModel& model, const Vec3& balance) noexcept
{
    const Mat3& m = model.primaries;
    return m[1][0] * balance[0] + m[1][1] * balance[1] + m[1][2] * balance[2];
}

// Dims the balanced white to the target luminance; a target above what the
// display reaches leaves it at full output.
Vec3 dimmedToTarget(const DisplayParams& targets, const DisplayModel& model, const Vec3& balance)
{
    const std::optional<double> wanted = targetLuminance(targets);
    const double reached = luminanceOf(model, balance);
    if (!wanted || reached <= 0.0) {
        return balance;
    }
    const double factor = std::clamp((*wanted - model.black[1]) / reached, 0.0, 1.0);
    return maths::scaled(balance, factor);
}

// The black asked for as a share of the calibrated white's output above
// native black; 0 keeps the display's own black, which is as deep as it goes.
double blackLift(const DisplayParams& targets, const DisplayModel& model, const Vec3& balance) noexcept
{
    // A black darker than a thousandth of the white is no target a display
    // is calibrated to; more than half the white is no black.
    static constexpr double kHighestLift = 0.5;
    const double reached = luminanceOf(model, balance);
    const double whiteY = model.black[1] + reached;
    double wantedBlack = targets.blackLuminance();
    if (targets.contrastRatio() > 1.0) {
        wantedBlack = std::max(wantedBlack, whiteY / targets.contrastRatio());
    }
    if (reached <= 0.0 || wantedBlack <= model.black[1]) {
        return 0.0;
    }
    return std::min(kHighestLift, (wantedBlack - model.black[1]) / reached);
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

} // namespace

ChannelResponse::ChannelResponse(std::vector<std::pair<double, double>> samples)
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

double ChannelResponse::at(double x) const noexcept
{
    if (x <= 0.0) {
        return 0.0;
    }
    return std::pow(std::min(x, 1.0), gamma_) * ratioAt(std::min(x, 1.0));
}

double ChannelResponse::inverse(double v) const noexcept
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

double ChannelResponse::ratioAt(double x) const noexcept
{
    if (x <= ratio_.front().first) {
        return ratio_.front().second;
    }
    auto upper = std::lower_bound(ratio_.begin(), ratio_.end(), std::make_pair(x, 0.0));
    auto lower = std::prev(upper);
    const double t = (x - lower->first) / (upper->first - lower->first);
    return lower->second + t * (upper->second - lower->second);
}

Vec3 DisplayModel::linear(const Vec3& xyz) const noexcept
{
    return toLinear * minus(xyz, black);
}

Vec3 DisplayModel::xyz(const Vec3& drive) const noexcept
{
    const Vec3 levels = {channels[0].at(drive[0]), channels[1].at(drive[1]), channels[2].at(drive[2])};
    const Vec3 light = primaries * levels;
    return {black[0] + light[0], black[1] + light[1], black[2] + light[2]};
}

const MeasuredPatch* findPatch(const std::vector<MeasuredPatch>& patches, const Vec3& rgb)
{
    for (const MeasuredPatch& patch : patches) {
        if (patch.rgb == rgb) {
            return &patch;
        }
    }
    return nullptr;
}

std::optional<DisplayModel> fitDisplay(const std::vector<MeasuredPatch>& patches)
{
    const MeasuredPatch* black = findPatch(patches, {0.0, 0.0, 0.0});
    const MeasuredPatch* white = findPatch(patches, {kFull, kFull, kFull});
    const MeasuredPatch* red = findPatch(patches, {kFull, 0.0, 0.0});
    const MeasuredPatch* green = findPatch(patches, {0.0, kFull, 0.0});
    const MeasuredPatch* blue = findPatch(patches, {0.0, 0.0, kFull});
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

Calibration::Calibration(const DisplayParams& targets, std::optional<DisplayModel> model)
    : targets_(targets), model_(std::move(model))
{
    if (model_) {
        balance_ = dimmedToTarget(targets, *model_, whiteBalance(targets, *model_));
        lift_ = blackLift(targets, *model_, balance_);
    }
}

double Calibration::output(int channel, double t) const
{
    return balance_[std::size_t(channel)] * (lift_ + (1.0 - lift_) * tone(t));
}

double Calibration::level(int channel, double t) const
{
    if (!model_) {
        return std::clamp(t, 0.0, 1.0);
    }
    return model_->channels[std::size_t(channel)].inverse(output(channel, t));
}

double Calibration::drive(int channel, double t) const
{
    return std::round(kFull * level(channel, t));
}

Vec3 Calibration::drive(const Vec3& levels) const
{
    return {drive(0, levels[0]), drive(1, levels[1]), drive(2, levels[2])};
}

std::vector<Vec3> calibratedGrid(const Calibration& calibration, int levels)
{
    std::vector<Vec3> nodes = PatchSequence::grid(levels);
    for (Vec3& node : nodes) {
        node = calibration.drive(maths::scaled(node, 1.0 / kFull));
    }
    return nodes;
}

double Calibration::tone(double t) const noexcept
{
    switch (targets_.gammaType()) {
    case DisplayParams::GammaSrgb:
        return srgbTone(t);
    case DisplayParams::GammaCustom:
        return std::clamp(customTone(targets_.customGamma(), t), 0.0, 1.0);
    case DisplayParams::GammaNative:
        return model_ ? nativeTone(*model_, t) : t;
    default:
        return std::pow(std::clamp(t, 0.0, 1.0), targets_.gamma());
    }
}

} // namespace quarzel::display
