#include "link/LinkSide.h"

#include "printer/PrinterProfileBuilder.h"

#include <algorithm>
#include <cmath>

namespace quarzel::link {

namespace {

// Grid of each side's forward model, per device axis: 9 points carry the
// colour pairs of a profile's forward table and of a measured chart alike,
// and keep the fit of both sides within a fraction of a second.
constexpr int kModelSizeEnum = 1;
constexpr double kSmoothness = 50.0;
// The sides' colour pairs come sampled on a grid as fine as the lattice,
// its steps where the profile's input curves put its table's nodes:
// shapers through those steps keep the nodes on the samples, and the model
// gives back the profile's own table (in-gamut mean dE00 of the RGB to
// CMYK link 0.36 with half-perceptual shapers, 0.24 so).
constexpr double kPerceptualShare = 0.0;

// The highest total ink the chart lays down: the target's own limit, which
// the link must not exceed.
int measuredInkLimit(const printer::MeasuredChart& chart)
{
    double most = 0.0;
    for (const std::vector<double>& d : chart.device) {
        double sum = 0.0;
        for (double v : d)
            sum += v;
        most = std::max(most, sum);
    }
    return std::clamp(int(std::lround(most * 100.0)), 100, 100 * chart.channels);
}

} // namespace

LinkSide::LinkSide(const printer::ChartSamples& samples, const std::function<bool()>& stop)
    : LinkSide(printer::measureChart(samples), stop)
{
}

LinkSide::LinkSide(const printer::MeasuredChart& chart, const std::function<bool()>& stop)
    : model(chart, printer::forwardGridPoints(chart.channels, kModelSizeEnum), kSmoothness, {}, stop,
            kPerceptualShare),
      paperXyz(chart.paperXYZ), channels(chart.channels), rgb(chart.isRgb()),
      inkLimit(measuredInkLimit(chart))
{
}

} // namespace quarzel::link
