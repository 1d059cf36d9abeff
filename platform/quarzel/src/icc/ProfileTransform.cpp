#include "icc/ProfileTransform.h"

#include "core/ColorSpaces.h"
#include "icc/IccProfile.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"

#include <algorithm>
#include <array>

namespace quarzel::icc {

namespace {

int channelCount(int colorSpace)
{
    // Colour spaces other than device ones are the three-valued PCS forms.
    const int device = core::colorspaces::deviceChannelCount(colorSpace);
    return device > 0 ? device : 3;
}

// lcms2 double formats: RGB and grey 0..1, inks 0..100, Lab as is, XYZ with Y = 1.
cmsUInt32Number doubleFormat(int colorSpace)
{
    switch (colorSpace) {
    case kKcColorSpaceXYZ:
        return TYPE_XYZ_DBL;
    case kKcColorSpaceLab:
        return TYPE_Lab_DBL;
    case kKcColorSpaceRGB:
        return TYPE_RGB_DBL;
    case kKcColorSpaceGray:
        return TYPE_GRAY_DBL;
    case kKcColorSpaceCMYK:
        return TYPE_CMYK_DBL;
    case kKcColorSpaceCMYKPlus1:
    case kKcColorSpaceCMYKPlus2:
    case kKcColorSpaceCMYKPlus3:
    case kKcColorSpaceCMYKPlus4:
        return COLORSPACE_SH(PT_MCH5 + colorSpace - kKcColorSpaceCMYKPlus1) |
               CHANNELS_SH(cmsUInt32Number(channelCount(colorSpace))) | BYTES_SH(0) | FLOAT_SH(1);
    default:
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "profile colour space not supported by transforms");
    }
}

// Suite range to lcms2 range: RGB 0-255 and XYZ with Y = 100 are scaled.
double toEngineScale(int colorSpace)
{
    switch (colorSpace) {
    case kKcColorSpaceRGB:
    case kKcColorSpaceGray:
        return 1.0 / 255.0;
    case kKcColorSpaceXYZ:
        return 0.01;
    default:
        return 1.0;
    }
}

// The suite's range of a device channel: RGB and grey 0-255, inks 0-100.
double deviceTop(int colorSpace)
{
    return colorSpace == kKcColorSpaceRGB || colorSpace == kKcColorSpaceGray ? 255.0 : 100.0;
}

} // namespace

core::Ref<ProfileTransform> ProfileTransform::create(const QString& sourcePath,
                                                     const QString& destinationPath, int intent)
{
    if (intent < 0 || intent > 3)
        core::fail(PR_BAD_PARAMETER, "rendering intent must be 0 to 3");
    return create(*IccProfile::open(sourcePath), *IccProfile::open(destinationPath), intent);
}

core::Ref<ProfileTransform> ProfileTransform::create(const IccProfile& source, const IccProfile& destination,
                                                     int intent)
{
    if (intent < 0 || intent > 3)
        core::fail(PR_BAD_PARAMETER, "rendering intent must be 0 to 3");
    const int sourceSpace = source.colorSpace();
    const int destinationSpace = destination.colorSpace();
    const cmsUInt32Number inFormat = doubleFormat(sourceSpace);
    const cmsUInt32Number outFormat = doubleFormat(destinationSpace);
    cmsContext context = cmsCreateContext(nullptr, nullptr);
    cmsHTRANSFORM transform =
        context ? cmsCreateTransformTHR(context, source.handle(), inFormat, destination.handle(), outFormat,
                                        cmsUInt32Number(intent), cmsFLAGS_NOCACHE)
                : nullptr;
    if (!transform) {
        if (context)
            cmsDeleteContext(context);
        core::fail(PR_ERROR_CREATING_TRANSFORM, "cannot create the transform between the two profiles");
    }
    return core::Ref<ProfileTransform>::adopt(
        new ProfileTransform(context, transform, sourceSpace, destinationSpace));
}

ProfileTransform::ProfileTransform(cmsContext context, cmsHTRANSFORM transform, int sourceSpace,
                                   int destinationSpace)
    : Object(kKind), m_context(context), m_transform(transform), m_sourceSpace(sourceSpace),
      m_destinationSpace(destinationSpace), m_sourceChannels(channelCount(sourceSpace)),
      m_destinationChannels(channelCount(destinationSpace)), m_sourceScale(toEngineScale(sourceSpace)),
      m_destinationScale(toEngineScale(destinationSpace)),
      m_destinationTop(core::colorspaces::deviceChannelCount(destinationSpace) > 0 ? deviceTop(destinationSpace)
                                                                                    : 0.0)
{
}

ProfileTransform::~ProfileTransform()
{
    cmsDeleteTransform(m_transform);
    cmsDeleteContext(m_context);
}

std::vector<double> ProfileTransform::apply(const std::vector<double>& values) const
{
    std::vector<double> out(std::size_t(destinationChannels()), 0.0);
    apply(values.data(), int(values.size()), out.data());
    return out;
}

void ProfileTransform::apply(const double* values, int count, double* out) const
{
    if (count != m_sourceChannels)
        core::fail(PR_NUM_COORDS_MISMATCH, "colour does not have the source profile's channel count");
    // The scaled copy stays on the stack, and lcms2 writes straight into the
    // caller's values.
    std::array<double, cmsMAXCHANNELS> in;
    for (int i = 0; i < count; ++i)
        in[std::size_t(i)] = values[i] * m_sourceScale;
    cmsDoTransform(m_transform, in.data(), out, 1);
    // lcms2's double formats do not clip, so a colour outside a matrix device's gamut comes out as
    // RGB -130 or 260; a device shows or prints only its own range, and callers take the values as such.
    // Inks are in lcms2's range already, so they are only clipped.
    if (m_destinationScale != 1.0) {
        for (int i = 0; i < m_destinationChannels; ++i)
            out[i] /= m_destinationScale;
    }
    if (m_destinationTop > 0.0) {
        for (int i = 0; i < m_destinationChannels; ++i)
            out[i] = std::clamp(out[i], 0.0, m_destinationTop);
    }
}

} // namespace quarzel::icc
