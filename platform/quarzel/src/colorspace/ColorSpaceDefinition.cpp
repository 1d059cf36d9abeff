/*
 * Holds the target of a colour conversion: its family, the density status and the light that fixes
 * its white. The create functions choose the family, which then governs the colour space reported,
 * whether an illuminant may be set and which white is returned.
 */
#include "colorspace/ColorSpaceDefinition.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"
#include "maths/Conversions.h"

namespace quarzel::colorspace {

// Starts with D50 in all families; the status carries meaning for densities only, and the other
// two pass an empty value.
ColorSpaceDefinition::ColorSpaceDefinition(Family family, maths::DensityStatus status)
    : core::Object(kKind), family_(family), status_(status),
      illuminant_(maths::Illuminant::createStandard(maths::Illuminant::D50))
{
}

core::Ref<ColorSpaceDefinition> ColorSpaceDefinition::createLab()
{
    return core::Ref<ColorSpaceDefinition>::adopt(new ColorSpaceDefinition(Family::Lab, {}));
}

core::Ref<ColorSpaceDefinition> ColorSpaceDefinition::createSrgb()
{
    return core::Ref<ColorSpaceDefinition>::adopt(new ColorSpaceDefinition(Family::Srgb, {}));
}

core::Ref<ColorSpaceDefinition> ColorSpaceDefinition::createDensity(maths::DensityStatus status)
{
    return core::Ref<ColorSpaceDefinition>::adopt(new ColorSpaceDefinition(Family::Density, status));
}

int ColorSpaceDefinition::colourSpace() const noexcept
{
    switch (family_) {
    case Family::Lab:
        return kKcColorSpaceLab;
    case Family::Srgb:
        return kKcColorSpaceRGB;
    case Family::Density:
        break;
    }
    // Adds the status to the first density constant, so the order of DensityStatus must match that
    // of the constants: a status of value 2 gives the second one after visual.
    return kKcColorSpaceDensityVisual + int(status_);
}

void ColorSpaceDefinition::setIlluminant(core::Ref<maths::Illuminant> illuminant)
{
    if (family_ != Family::Lab) {
        core::fail(PR_COLORSPACE_MISMATCH, "only an L*a*b* definition takes an illuminant");
    }
    illuminant_ = std::move(illuminant);
    // Cleared even when the new illuminant is D50 again, so white() then asks the illuminant
    // instead of returning the ICC constant.
    defaultIlluminant_ = false;
}

maths::Vec3 ColorSpaceDefinition::white() const
{
    if (family_ == Family::Srgb) {
        return maths::kSrgbD65White;
    }
    // The untouched D50 2° definition is the profile connection space: its
    // white is the ICC one, so that XYZ to L*a*b* here and L*a*b* to XYZ in
    // the PCS conversions are exact inverses.
    if (defaultIlluminant_ && observer_ == maths::Observer::Cie1931) {
        return maths::kIccD50White;
    }
    return illuminant_->white(observer_);
}

} // namespace quarzel::colorspace
