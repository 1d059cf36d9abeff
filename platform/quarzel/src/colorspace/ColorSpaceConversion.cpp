/*
 * Converts colours into the space of a definition: L*a*b*, sRGB or a density. Colorimetric input
 * first becomes XYZ paired with the white it is relative to, and this pair then decides the L*a*b*
 * reference or the adaptation to D65. convert() takes the viewing light from the definition, while
 * convertAdapted() takes it from the caller and adapts to the definition's white. Densities bypass
 * XYZ and are computed straight from the spectrum.
 */
#include "colorspace/ColorSpaceConversion.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"
#include "maths/Colorimetry.h"
#include "maths/Conversions.h"
#include "maths/Density.h"
#include "maths/SpectralInput.h"

#include <string>

namespace quarzel::colorspace {

using maths::Vec3;
using maths::operator*;

namespace {

// Tristimulus values on the Y = 100 scale and the white they are relative to.
struct RelativeXyz
{
    Vec3 xyz;
    Vec3 white;
};

// Reads three coordinates without a check, so callers must first have settled that the space has
// that many.
Vec3 triple(const core::Color& c)
{
    const auto v = c.coordinates();
    return {v[0], v[1], v[2]};
}

// Scales colour and white by the same factor, which keeps their ratio: with a white of Y = 250 the
// factor is 0.4, and a colour of Y = 125 becomes 50. The negated test also catches a NaN
// luminance.
RelativeXyz emissiveRelative(const Vec3& xyz, const Vec3& white)
{
    if (!(white[1] > 0.0)) {
        core::fail(PR_WHITEPOINT_ERROR, "an emissive colour's white needs a positive luminance");
    }
    const double scale = 100.0 / white[1];
    return {maths::scaled(xyz, scale), maths::scaled(white, scale)};
}

// A reflectance under `light`, relative to the light's white over the
// spectrum's range; an emission spectrum scaled to Y = 100 and taken as
// relative to `emissiveWhite`.
RelativeXyz spectralRelative(const core::Color& c, const maths::Spectrum& light, maths::Observer observer,
                             const Vec3& emissiveWhite)
{
    const maths::Spectrum s = maths::spectrumOf(c);
    const maths::SpectralGrid grid = maths::gridOf(s);
    if (c.isEmissive()) {
        // The scaling drops the absolute luminance, so two emission spectra that differ by a
        // constant factor give the same result. A zero luminance has to be refused first, as it is
        // the divisor.
        const Vec3 xyz = maths::emissiveXyz(s.values.data(), grid, observer);
        if (!(xyz[1] > 0.0)) {
            core::fail(PR_COLOR_CALCULATION_ERROR, "the emission spectrum has no luminance");
        }
        return {maths::scaled(xyz, 100.0 / xyz[1]), emissiveWhite};
    }
    // The weights are built on the sample's own grid, so colour and white are summed over the same
    // wavelengths even when the measurement covers a short range.
    const maths::TristimulusWeights weights(light, observer, grid);
    return {weights.apply(s.values.data()), weights.white()};
}

// Brings the accepted spaces to one form. An emissive XYZ colour without a white point is treated
// like a reflective one, relative to D50.
RelativeXyz relativeXyz(const core::Color& c, const ColorSpaceDefinition& definition)
{
    switch (c.space()) {
    case kKcColorSpaceXYZ:
        if (c.isEmissive() && c.whitePoint()) {
            return emissiveRelative(triple(c), *c.whitePoint());
        }
        return {triple(c), maths::kIccD50White};
    case kKcColorSpaceYxy:
        return {maths::yxyToXyz(triple(c)), maths::kIccD50White};
    case kKcColorSpaceLab:
        return {maths::labToXyz(triple(c), maths::kIccD50White), maths::kIccD50White};
    case kKcColorSpaceLCh:
        return {maths::labToXyz(maths::lchToLab(triple(c)), maths::kIccD50White), maths::kIccD50White};
    case kKcColorSpaceSpectral: {
        // sRGB input is computed with D50 and the 2° observer whatever the definition holds; for
        // L*a*b* the definition's own light and observer apply. The last argument, the
        // definition's white, matters for emission spectra only.
        const bool srgb = definition.family() == ColorSpaceDefinition::Family::Srgb;
        const maths::Spectrum light = srgb ? maths::standardSpectrum(maths::StandardIlluminant::D50)
                                           : definition.illuminant().spectrum();
        return spectralRelative(c, light, srgb ? maths::Observer::Cie1931 : definition.observer(),
                                definition.white());
    }
    default:
        core::fail(PR_COLORSPACE_MISMATCH,
                   "colour space " + std::to_string(c.space()) + " cannot be converted through a definition");
    }
}

core::Ref<core::Color> colourOf(int space, const Vec3& v)
{
    return core::Color::create(space, {v[0], v[1], v[2]});
}

// The result's space follows from the definition's density status, so the caller can tell which
// density it received.
core::Ref<core::Color> densities(const core::Color& c, const ColorSpaceDefinition& definition)
{
    if (c.space() != kKcColorSpaceSpectral) {
        core::fail(PR_COLORSPACE_MISMATCH, "densities are computed from spectra only");
    }
    return colourOf(definition.colourSpace(),
                    maths::density(definition.densityStatus(), maths::spectrumOf(c)));
}

// The adapted values in the definition's space (Lab or sRGB).
core::Ref<core::Color> fromAdapted(const Vec3& xyz, const ColorSpaceDefinition& definition)
{
    if (definition.family() == ColorSpaceDefinition::Family::Srgb) {
        return colourOf(kKcColorSpaceRGB, maths::xyzToSrgb(xyz));
    }
    return colourOf(kKcColorSpaceLab, maths::xyzToLab(xyz, definition.white()));
}

} // namespace

// The L*a*b* branch returns inside the switch, whereas sRGB leaves it for the adaptation below.
core::Ref<core::Color> convert(const core::Color& colour, const ColorSpaceDefinition& definition)
{
    switch (definition.family()) {
    case ColorSpaceDefinition::Family::Density:
        return densities(colour, definition);
    case ColorSpaceDefinition::Family::Lab: {
        const RelativeXyz relative = relativeXyz(colour, definition);
        // A spectrum is relative to the white of its own range, so a perfect
        // reflector lands at L* = 100 exactly.
        const bool reflectance = colour.space() == kKcColorSpaceSpectral && !colour.isEmissive();
        // For other input the white found by relativeXyz is dropped and the definition's is used,
        // with no adaptation between them. With the untouched D50 2° definition both are the ICC
        // white, so L*a*b* data comes back unchanged apart from rounding.
        const Vec3 white = reflectance ? relative.white : definition.white();
        return colourOf(kKcColorSpaceLab, maths::xyzToLab(relative.xyz, white));
    }
    case ColorSpaceDefinition::Family::Srgb:
        break;
    }
    const RelativeXyz relative = relativeXyz(colour, definition);
    // Maps the colour's white onto the sRGB white before encoding. An emission spectrum already
    // carries D65 here, so the matrix leaves it as it is.
    const maths::Mat3 toD65 =
        maths::adaptationMatrix(maths::AdaptationMethod::Bradford, relative.white, maths::kSrgbD65White);
    return colourOf(kKcColorSpaceRGB, maths::xyzToSrgb(toD65 * relative.xyz));
}

// Densities ignore both the illuminant and the method. Otherwise the illuminant's white is taken
// for the definition's observer, so the source and target whites belong to the same observer.
core::Ref<core::Color> convertAdapted(const core::Color& colour, const maths::Illuminant& illuminant,
                                      const ColorSpaceDefinition& definition, maths::AdaptationMethod method)
{
    if (definition.family() == ColorSpaceDefinition::Family::Density) {
        return densities(colour, definition);
    }
    const maths::Observer observer = definition.observer();
    RelativeXyz seen;
    if (colour.space() == kKcColorSpaceSpectral) {
        seen = spectralRelative(colour, illuminant.spectrum(), observer, illuminant.white(observer));
    } else if (colour.space() == kKcColorSpaceXYZ) {
        // The XYZ values are used as given, without scaling, so they must already be on the scale
        // of the illuminant's white; a white point stored in the colour is not consulted.
        seen = {triple(colour), illuminant.white(observer)};
    } else {
        core::fail(PR_COLORSPACE_MISMATCH, "adaptation takes spectra or XYZ seen under the illuminant");
    }
    // For an sRGB definition the target white is D65, which is why fromAdapted can encode the
    // result without a further adaptation.
    const maths::Mat3 adaptation = maths::adaptationMatrix(method, seen.white, definition.white());
    return fromAdapted(adaptation * seen.xyz, definition);
}

} // namespace quarzel::colorspace
