#pragma once

#include "core/Color.h"
#include "core/Ref.h"
#include "maths/Matrix3.h"

#include <vector>

namespace quarzel::printer {

// Spectra of a chart on brightened paper as the viewing light sees them:
// R_c = R_M2 + u (R_M0 - R_M2), with one UV amount u in [0, 1] for the light,
// found from the grey patches the user matched against neutral standards.
class OpticalBrightener
{
public:
    // m0 and m2 are the chart's spectra with and without UV, patch by patch.
    // grey holds two spectra per grey patch (its measurements with and
    // without UV, in either order). The grey patches form indices.size()
    // columns of equal length; indices[c] is the chosen patch within column
    // c, -1 when that column has no choice. Throws core::Error on bad input.
    OpticalBrightener(std::vector<const core::Color*> m0, std::vector<const core::Color*> m2,
                      std::vector<const core::Color*> grey, std::vector<int> indices);

    // The UV amount that makes the chosen greys most neutral relative to the
    // corrected paper (D50, 2° observer), the least one among equals.
    double fitUvAmount() const;
    // New spectral colours of every chart patch corrected with `uv`: copies
    // of its M2 colour (range, user maps) with the corrected values.
    std::vector<core::Ref<core::Color>> correct(double uv) const;

private:
    struct Pair
    {
        const core::Color* withUv;
        const core::Color* withoutUv;
    };

    // D50 tristimulus values of a patch with and without UV.
    struct Tristimulus
    {
        maths::Vec3 withUv;
        maths::Vec3 withoutUv;
    };

    static Pair orderedPair(const core::Color* first, const core::Color* second);
    static Tristimulus tristimulusOf(const Pair& pair);
    Tristimulus paper() const;
    double greyResidual(double uv) const;

    std::vector<Pair> chart_;
    std::vector<Tristimulus> chosenGreys_;
    Tristimulus paper_{};
};

} // namespace quarzel::printer
