#pragma once

#include "maths/Matrix3.h"

#include <vector>

namespace quarzel::scanner {

// The colours a surface can have under a light: whatever its reflectance, its
// XYZ is a sum of the colour-matching values of single wavelengths, so it lies
// in the cone those values span (the spectrum locus and the purple line in the
// chromaticity diagram, from black outward). A light's own spectrum only
// scales the wavelengths, so every light has the same cone.
class SurfaceColours
{
public:
    // The cone of the CIE 1931 2° observer.
    static const SurfaceColours& cie1931();

    // xyz when a surface can have it; otherwise its mixture with the white,
    // as a halftone of it on white paper would mix, with the least share of
    // white that makes it one. The mixture keeps the colour's dominant
    // wavelength and lies between it and the white in lightness, and a colour
    // and its darker shades (xyz scaled) take the same chromaticity.
    maths::Vec3 mixedIntoSurfaces(const maths::Vec3& xyz, const maths::Vec3& white) const noexcept;

private:
    SurfaceColours();

    // The cone's faces, each as the normal that points into the cone.
    std::vector<maths::Vec3> inward_;
};

} // namespace quarzel::scanner
