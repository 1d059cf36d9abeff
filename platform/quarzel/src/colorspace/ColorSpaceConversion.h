#pragma once

#include "colorspace/ColorSpaceDefinition.h"
#include "core/Color.h"
#include "maths/ChromaticAdaptation.h"

namespace quarzel::colorspace {

// A colour in the definition's space. XYZ, Yxy, Lab and LCh are taken as D50
// (PCS) data, emissive XYZ relative to its own white point, reflectance
// spectra under the definition's light (D50 for sRGB) and emission spectra
// scaled to Y = 100 as relative to the definition's white (D65 for sRGB, so
// a D65 display white is sRGB white). L*a*b* is relative to the
// definition's white without adaptation; sRGB adapts the colour's white to
// D65 by Bradford; densities take spectra only. Failures throw the status of
// the C call (PR_COLORSPACE_MISMATCH for a colour the definition cannot
// take).
core::Ref<core::Color> convert(const core::Color& colour, const ColorSpaceDefinition& definition);

// Spectra or XYZ seen under `illuminant`, adapted from its white to the
// definition's by `method`.
core::Ref<core::Color> convertAdapted(const core::Color& colour, const maths::Illuminant& illuminant,
                                      const ColorSpaceDefinition& definition, maths::AdaptationMethod method);

} // namespace quarzel::colorspace
