#pragma once

#include "printer/BlackGeneration.h"

#include <array>
#include <functional>

namespace quarzel::preview {

using Lab = std::array<double, 3>;
using Cmyk = std::array<double, 4>; // percent, 0..100

// What a separation is asked to do besides reaching the colour.
struct SeparationSettings
{
    // Engine separation methods, and 3 for a separation without black.
    enum Method
    {
        UcrGcr = 0,
        Automatic = 1,
        Iterative = 2,
        NoBlack = 3
    };

    int method = Iterative;
    // Null only with NoBlack.
    const printer::BlackGeneration* black = nullptr;
    double inkLimit = 400.0;
    // 0..100; 50 leaves saturation and contrast as they are, 0 leaves greys.
    double saturation = 50.0;
    double contrast = 50.0;
    double neutralizeGray = 0.0;
};

// Finds CMYK amounts for a media-relative L*a*b* by inverting a printer's
// forward model under an ink limit, with the black amount set by the black
// generation: its curve over the tone axis gives K for neutrals, fading to
// none over the black width in chroma. The methods differ in how K is held:
// UCR/GCR keeps that K; automatic raises it where cyan, magenta and yellow
// cannot reach the colour within the limit; iterative solves all four inks
// with K drawn toward the curve. Colours the printer cannot reach get the
// closest amounts it can print (least squares in L*a*b*).
class Separator
{
public:
    using ForwardModel = std::function<Lab(const Cmyk&)>;

    Separator(ForwardModel forward, const SeparationSettings& settings);

    // The target after the rendering adjustments: chroma scaled by
    // 1 + (saturation - 50) / 100, an S-curve in L* about 50 for contrast,
    // and near-neutral colours pulled toward grey by the neutralize amount.
    static Lab adjusted(const Lab& lab, const SeparationSettings& settings);

    // seed: the answer for a neighbouring colour, which keeps neighbouring
    // table nodes on the same branch of the inversion.
    Cmyk separate(const Lab& target, const Cmyk& seed) const;

    // The tone position (0 paper, 100 darkest neutral) of a lightness.
    double tonePosition(double lightness) const;
    // The curve's K for a colour before any raising by the method.
    double curveBlack(const Lab& lab) const;

private:
    struct Solution
    {
        Cmyk amounts;
        double error;
    };

    Solution solve(const Lab& target, Cmyk start, bool freeBlack, double blackAim) const;
    void project(Cmyk& amounts, bool freeBlack) const;

    ForwardModel forward_;
    SeparationSettings settings_;
    double darkestLightness_;
};

} // namespace quarzel::preview
