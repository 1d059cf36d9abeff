#pragma once

#include "core/Object.h"
#include "core/Ref.h"
#include "maths/Density.h"
#include "maths/Illuminant.h"

#include <optional>

namespace quarzel::colorspace {

// The target of a definition conversion: L*a*b* against an illuminant and
// observer, IEC 61966-2-1 sRGB, or one of the ISO 5-3 densities.
class ColorSpaceDefinition : public core::Object
{
public:
    static constexpr core::Kind kKind = core::makeKind("csdf");

    enum class Family
    {
        Lab,
        Srgb,
        Density
    };

    static core::Ref<ColorSpaceDefinition> createLab();
    static core::Ref<ColorSpaceDefinition> createSrgb();
    static core::Ref<ColorSpaceDefinition> createDensity(maths::DensityStatus status);

    Family family() const noexcept { return family_; }
    // The KcColorSpace id of what a conversion makes.
    int colourSpace() const noexcept;
    maths::DensityStatus densityStatus() const noexcept { return status_; }

    // Lab definitions only (PR_COLORSPACE_MISMATCH otherwise); the
    // definition keeps its own reference.
    void setIlluminant(core::Ref<maths::Illuminant> illuminant);
    const maths::Illuminant& illuminant() const noexcept { return *illuminant_; }
    void setObserver(maths::Observer observer) noexcept { observer_ = observer; }
    maths::Observer observer() const noexcept { return observer_; }

    // The white conversions are relative to, Y = 100: the illuminant's
    // under the observer for Lab, the sRGB D65 white for sRGB.
    maths::Vec3 white() const;

private:
    ColorSpaceDefinition(Family family, maths::DensityStatus status);

    Family family_;
    maths::DensityStatus status_;
    core::Ref<maths::Illuminant> illuminant_;
    bool defaultIlluminant_ = true;
    maths::Observer observer_ = maths::Observer::Cie1931;
};

} // namespace quarzel::colorspace
