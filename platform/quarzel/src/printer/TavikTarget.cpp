/*
 * Builds 300 fixed L*a*b* aims and turns the leading ones into device colours for one printer.
 * correctionValues hands the aims out in a shuffled order; create measures the caller's chart,
 * checks it against the kind, fits a ForwardModel to it and has a Separator invert that fit for
 * one aim after another. The two meet only through the caller, who passes the aims back in, and
 * result i belongs to aim i.
 */
#include "printer/TavikTarget.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "params/PrinterParams.h"
#include "printer/ForwardModel.h"
#include "printer/MeasuredChart.h"
#include "printer/Separator.h"

#include <cmath>

namespace quarzel::printer {

namespace {

constexpr int kLab = 1;
constexpr int kRgb = 5;
constexpr int kCmyk = 9;
// A small lattice: the first chart holds 50 to 300 patches.
constexpr int kGridPoints = 5;

// 12 neutrals from L* 8 to 96, then 6 lightnesses x 3 chromas x 16 hues = 288 ring aims, 300 in
// all. A changed list changes that count, which has to match kCorrectionCount and stay coprime to
// the stride in correctionValues.
std::vector<maths::Vec3> aimsInBuildOrder()
{
    std::vector<maths::Vec3> aims;
    for (int i = 0; i < 12; ++i)
        aims.push_back({8.0 + 8.0 * i, 0.0, 0.0});
    const double lightness[] = {20.0, 32.0, 44.0, 56.0, 68.0, 80.0};
    const double chroma[] = {15.0, 35.0, 60.0};
    for (double l : lightness)
        for (double c : chroma)
            for (int h = 0; h < 16; ++h) {
                // The two outer rings are turned by half a hue step, so their hues fall between
                // those of the inner one: h = 1 gives 22.5 degrees at chroma 15 but 33.75 at 35
                // and 60.
                const double angle = (h * 22.5 + (c > 20.0 ? 11.25 : 0.0)) * M_PI / 180.0;
                aims.push_back({l, c * std::cos(angle), c * std::sin(angle)});
            }
    return aims;
}

void requireKind(int kind, const MeasuredChart& chart)
{
    if (kind != 0 && kind != 1 && kind != 17)
        core::fail(PR_INVALID_TARGET_TYPE, "target kind must be 0, 1 or 17");
    // Kind 1 needs an RGB chart; 0 and 17 both need a CMYK one.
    const bool rgbKind = kind == 1;
    if (chart.isRgb() != rgbKind || (!rgbKind && chart.colorSpace != kCmyk))
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "the chart's colour space does not fit the target kind");
}

core::Ref<core::Color> deviceColour(const std::vector<double>& device, bool rgb)
{
    std::vector<double> values;
    // Rounds to one decimal on the target's scale: a CMYK 0.3337 becomes 333.7, then 334, then
    // 33.4; an RGB 0.5 becomes 127.5.
    for (double v : device)
        values.push_back(std::round(std::clamp(v, 0.0, 1.0) * (rgb ? 2550.0 : 1000.0)) / 10.0);
    return core::Color::create(rgb ? kRgb : kCmyk, values);
}

} // namespace

std::vector<core::Ref<core::Color>> TavikTarget::correctionValues()
{
    // A stride coprime to the count visits every aim once and spreads any
    // leading run over the neutral ramp and all rings.
    const std::vector<maths::Vec3> aims = aimsInBuildOrder();
    const int count = int(aims.size());
    std::vector<core::Ref<core::Color>> out;
    for (int i = 0; i < count; ++i) {
        // The first indices are 0, 131, 262 and 93: a neutral, then ring aims at L* 44, 80 and 32.
        const maths::Vec3& lab = aims[std::size_t((i * 131) % count)];
        out.push_back(core::Color::create(kLab, {lab[0], lab[1], lab[2]}));
    }
    return out;
}

std::vector<core::Ref<core::Color>> TavikTarget::create(int kind, const std::vector<core::Color*>& aims,
                                                        const std::vector<core::Color*>& targets,
                                                        const std::vector<core::Color*>& measurements,
                                                        BlackGeneration* blackGeneration)
{
    // The upper bound also keeps aims[i] in range in the loop below, which runs over the targets.
    if (targets.size() < std::size_t(kMinimumPatches) || targets.size() > aims.size())
        core::fail(PR_BAD_PARAMETER, "the chart needs 20 patches and no more than the aims");
    params::PrinterParams params;
    params.colorSpace = kind == 1 ? kRgb : kCmyk;
    if (kind != 1) {
        if (!blackGeneration)
            core::fail(PR_BAD_PARAMETER, "a CMYK target needs a black generation");
        params.blackGeneration = core::Ref<BlackGeneration>::share(blackGeneration);
    }
    const MeasuredChart chart = measureChart(targets, measurements, params);
    requireKind(kind, chart);
    const ForwardModel model(chart, kGridPoints, params.smoothness, {}, [] { return false; });
    const Separator separator(model, params, chart.isRgb());
    std::vector<core::Ref<core::Color>> out;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto lab = aims[i]->coordinates();
        if (aims[i]->space() != kLab || lab.size() != 3)
            core::fail(PR_COLORSPACE_NOTSUPPORTED, "correction values must be L*a*b*");
        // Each aim starts from the same mid-range device values, not from the previous aim's
        // result; separate replaces them in place.
        std::vector<double> device(std::size_t(chart.channels), chart.isRgb() ? 0.5 : 0.3);
        separator.separate({lab[0], lab[1], lab[2]}, device);
        out.push_back(deviceColour(device, chart.isRgb()));
    }
    return out;
}

} // namespace quarzel::printer
