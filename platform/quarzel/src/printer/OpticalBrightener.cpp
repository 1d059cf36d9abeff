/*
 * Estimates how much UV the viewing light carries and corrects chart spectra for it. The
 * constructor checks the inputs, keeps the chart pairs, reduces the chosen grey patches to D50
 * tristimulus values and picks the paper. The fit then looks for the UV amount whose blend leaves
 * those greys with the least chroma against the equally blended paper. It changes no state and
 * returns the amount, which the caller passes to the correction to blend the chart's full spectra.
 */
#include "printer/OpticalBrightener.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace quarzel::printer {

namespace {

// Brighteners absorb UV and emit blue light, so the measurement with UV is
// the brighter one in this band.
constexpr double kEmissionBandStart = 420.0;
constexpr double kEmissionBandEnd = 470.0;
// A coarse scan finds the basin of the residual, golden-section search then
// narrows it to well below any measurable difference.
constexpr int kScanSteps = 200;
// Each pass keeps about 0.618 of the bracket, so a start of at most 0.01 shrinks to roughly 3e-15.
constexpr int kRefineIterations = 60;

maths::SpectralGrid gridOf(const core::Color& colour)
{
    return {colour.spectralStart(), colour.spectralInterval(), int(colour.coordinates().size())};
}

void requireSpectral(const core::Color& colour, const std::string& what)
{
    if (colour.space() != kKcColorSpaceSpectral) {
        core::fail(PR_COLORSPACE_MISMATCH, what + " is not a spectrum");
    }
}

void requireSameGrid(const core::Color& a, const core::Color& b, const std::string& what)
{
    // Both spaces are checked before the grids are compared, and equal grids let later code index
    // both spectra with one counter.
    requireSpectral(a, what);
    requireSpectral(b, what);
    if (!(gridOf(a) == gridOf(b))) {
        core::fail(PR_SPECTRAL_PARAMS_MISMATCH, what + ": the two spectra have different wavelength ranges");
    }
}

// Both band ends count: a 10 nm grid starting at 380 contributes the six samples from 420 to 470.
// A grid with no sample in the band gives 0.
double emissionBandSum(const core::Color& colour)
{
    double sum = 0.0;
    const auto& values = colour.coordinates();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double nm = colour.spectralStart() + double(i) * colour.spectralInterval();
        if (nm >= kEmissionBandStart && nm <= kEmissionBandEnd) {
            sum += values[i];
        }
    }
    return sum;
}

maths::Vec3 d50Xyz(const core::Color& colour)
{
    // Weights follow each colour's own grid, so grey patches may be sampled differently from the
    // chart; just the two spectra of a pair must agree.
    const auto weights =
        maths::standardWeights(maths::StandardIlluminant::D50, maths::Observer::Cie1931, gridOf(colour));
    return weights->apply(colour.coordinates().data());
}

maths::Vec3 blend(const maths::Vec3& withoutUv, const maths::Vec3& withUv, double uv)
{
    return {withoutUv[0] + uv * (withUv[0] - withoutUv[0]), withoutUv[1] + uv * (withUv[1] - withoutUv[1]),
            withoutUv[2] + uv * (withUv[2] - withoutUv[2])};
}

} // namespace

// The chart's colours are kept as plain pointers and read again when correcting, so they must
// outlive this object. The grey spectra are needed only during construction.
OpticalBrightener::OpticalBrightener(std::vector<const core::Color*> m0, std::vector<const core::Color*> m2,
                                     std::vector<const core::Color*> grey, std::vector<int> indices)
{
    if (m0.empty() || m0.size() != m2.size()) {
        core::fail(PR_BAD_PARAMETER, "the chart needs as many M0 as M2 spectra, at least one");
    }
    if (indices.empty()) {
        core::fail(PR_BAD_PARAMETER, "no grey index given");
    }
    // With 48 grey spectra and 3 indices there are 24 patches in columns of 8.
    const int greyPatches = int(grey.size() / 2);
    const int columnLength = greyPatches / int(indices.size());
    if (columnLength < 1) {
        core::fail(PR_BAD_PARAMETER, "fewer grey patches than grey columns");
    }
    for (std::size_t i = 0; i < m0.size(); ++i) {
        requireSameGrid(*m0[i], *m2[i], "chart patch " + std::to_string(i));
        chart_.push_back({m0[i], m2[i]});
    }
    for (std::size_t column = 0; column < indices.size(); ++column) {
        const int index = indices[column];
        if (index == -1) {
            continue;
        }
        if (index < -1 || index >= columnLength) {
            core::fail(PR_OUT_OF_RANGE, "grey index " + std::to_string(index) + " outside its column of " +
                                            std::to_string(columnLength));
        }
        // Columns are stored one after another: index 2 in column 1 of length 8 is patch 10, whose
        // spectra are entries 20 and 21.
        const std::size_t patch = std::size_t(columnLength) * column + std::size_t(index);
        requireSameGrid(*grey[2 * patch], *grey[2 * patch + 1], "grey patch " + std::to_string(patch));
        chosenGreys_.push_back(tristimulusOf(orderedPair(grey[2 * patch], grey[2 * patch + 1])));
    }
    // With no greys the residual would be 0 at every UV amount, and the fit would return 0 as if
    // it had found an answer.
    if (chosenGreys_.empty()) {
        core::fail(PR_BAD_PARAMETER, "no grey patch chosen");
    }
    // Needs the chart pairs filled above.
    paper_ = paper();
}

OpticalBrightener::Pair OpticalBrightener::orderedPair(const core::Color* first, const core::Color* second)
{
    // On equal sums the first spectrum counts as the one with UV.
    return emissionBandSum(*second) > emissionBandSum(*first) ? Pair{second, first} : Pair{first, second};
}

OpticalBrightener::Tristimulus OpticalBrightener::tristimulusOf(const Pair& pair)
{
    return {d50Xyz(*pair.withUv), d50Xyz(*pair.withoutUv)};
}

// The paper is the lightest patch of the chart without UV.
OpticalBrightener::Tristimulus OpticalBrightener::paper() const
{
    Tristimulus lightest = tristimulusOf(chart_.front());
    for (const Pair& patch : chart_) {
        const Tristimulus t = tristimulusOf(patch);
        if (t.withoutUv[1] > lightest.withoutUv[1]) {
            lightest = t;
        }
    }
    return lightest;
}

// The white moves with the UV amount too, so greys are judged against the paper as that light
// shows it. Lightness is ignored: a grey at a* 3 and b* -4 adds 25.
double OpticalBrightener::greyResidual(double uv) const
{
    // Tristimulus values are linear in the spectrum, so blending them is the
    // same as blending the spectra first.
    const maths::Vec3 white = blend(paper_.withoutUv, paper_.withUv, uv);
    double sum = 0.0;
    for (const Tristimulus& grey : chosenGreys_) {
        const maths::Vec3 lab = maths::xyzToLab(blend(grey.withoutUv, grey.withUv, uv), white);
        sum += lab[1] * lab[1] + lab[2] * lab[2];
    }
    return sum;
}

double OpticalBrightener::fitUvAmount() const
{
    int best = 0;
    double bestResidual = greyResidual(0.0);
    for (int step = 1; step <= kScanSteps; ++step) {
        const double residual = greyResidual(double(step) / kScanSteps);
        // The strict comparison keeps the smallest amount among equal residuals.
        if (residual < bestResidual) {
            bestResidual = residual;
            best = step;
        }
    }
    // The bracket spans the neighbours of the best step, cut off at the range's ends: step 80
    // gives 0.395 to 0.405, step 0 gives 0 to 0.005.
    double low = double(std::max(0, best - 1)) / kScanSteps;
    double high = double(std::min(kScanSteps, best + 1)) / kScanSteps;
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    for (int i = 0; i < kRefineIterations; ++i) {
        const double left = high - ratio * (high - low);
        const double right = low + ratio * (high - low);
        // A tie drops the upper part, again favouring less UV.
        if (greyResidual(left) <= greyResidual(right)) {
            high = right;
        } else {
            low = left;
        }
    }
    const double refined = (low + high) / 2.0;
    // The scan's node stays when the search found nothing better, which keeps
    // u = 0 exactly where the spectra do not depend on UV.
    const double scanned = double(best) / kScanSteps;
    return greyResidual(refined) < bestResidual ? refined : scanned;
}

// The amount is not clamped, so values outside 0 to 1 extrapolate. With 0.80 without UV, 0.90 with
// it and an amount of 0.4, the result is 0.84.
std::vector<core::Ref<core::Color>> OpticalBrightener::correct(double uv) const
{
    std::vector<core::Ref<core::Color>> corrected;
    corrected.reserve(chart_.size());
    for (const Pair& patch : chart_) {
        const auto& withUv = patch.withUv->coordinates();
        const auto& withoutUv = patch.withoutUv->coordinates();
        std::vector<double> values(withoutUv.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = withoutUv[i] + uv * (withUv[i] - withoutUv[i]);
        }
        // A copy of the M2 colour keeps its range and its user maps, such as
        // the patch's place on the chart.
        core::Ref<core::Color> colour = patch.withoutUv->copy();
        // No length is passed here; the buffer matches because it was sized from the same colour
        // that was copied.
        colour->setCoordinates(values.data());
        corrected.push_back(std::move(colour));
    }
    return corrected;
}

} // namespace quarzel::printer
