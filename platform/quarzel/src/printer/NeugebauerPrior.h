#pragma once

#include "maths/Matrix3.h"
#include "printer/MeasuredChart.h"

#include <array>
#include <vector>

namespace quarzel::printer {

// A physical model of a three- or four-ink print fitted to its chart: the
// Yule-Nielsen modified Neugebauer equations over paper-relative XYZ, each
// ink's effective coverage a monotone curve of its amount, beneath a
// surface reflection that no ink darkens. Its few parameters are held by
// the whole chart, so it carries the shape of the print (overprints darken
// together, colour fades into the black, dark overprints saturate) into
// corners of the ink cube that a sparse chart leaves without patches, where
// a smooth table fit alone can only carry slopes on.
class NeugebauerPrior
{
public:
    static constexpr int kMaxInks = 4;
    // Whether the model suits the chart: subtractive inks, three or four.
    static bool suits(const MeasuredChart& chart);

    explicit NeugebauerPrior(const MeasuredChart& chart);

    // Media-relative L*a*b* at device values 0..1 per ink.
    maths::Vec3 lab(const double* device) const;

private:
    static constexpr int kMaxPrimaries = 1 << kMaxInks;
    using Primaries = std::array<maths::Vec3, kMaxPrimaries>;
    using Coverages = std::array<double, kMaxInks>;

    struct Patch
    {
        Coverages device{};
        maths::Vec3 value{};  // XYZ less the surface's, to the power 1/n
        maths::Vec3 weight{}; // per channel, the error's share of L*a*b*
    };

    // The fit with that share of the darkest patch's reflectance taken
    // for the surface's.
    NeugebauerPrior(const MeasuredChart& chart, double surfaceShare);
    // The summed squared L*a*b* errors at the chart's patches.
    double squaredError(const MeasuredChart& chart) const;
    double coverage(int ink, double amount) const;
    Coverages coverages(const double* device) const;
    // The Demichel weights of every primary at the coverages.
    std::array<double, kMaxPrimaries> demichel(const Coverages& e) const;
    maths::Vec3 value(const Coverages& e) const;
    // Whether ink's colour is lost under the black of a four-ink primary.
    bool hiddenByBlack(int primary, int ink) const;
    void fitPrimaries(const std::vector<Patch>& patches);
    void fitCoverage(const std::vector<Patch>& patches, int ink);

    int inks_;
    int primaryCount_;
    // The surface's own paper-relative XYZ, under the inks' light.
    maths::Vec3 surface_{};
    Primaries primaries_{};
    // Each ink's effective coverage at the knots' amounts.
    std::vector<std::vector<double>> curves_;
};

} // namespace quarzel::printer
