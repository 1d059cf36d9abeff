/*
 * Answers questions about an open profile, either by reading a tag or header field through lcms2
 * or, for the contrast ratio, by sending two device colours through a transform to XYZ. Tag
 * readers go through requireTag, which turns an absent tag into an error, and then copy the values
 * out, so no result points into the profile. Failures are raised with core::fail, each with a
 * status code for its cause.
 */
#include "icc/ProfileFacts.h"

#include "KcStatus.h"
#include "KcTypes.h"
#include "core/Error.h"
#include "icc/IccProfile.h"

#include <ctime>
#include <memory>
#include <vector>

namespace quarzel::icc {

namespace {

// The returned pointer belongs to the profile: callers must not free it or use it after the
// profile is closed. The caller's cast has to match the structure lcms2 uses for that signature.
const void* requireTag(const IccProfile& profile, cmsTagSignature signature, const char* name)
{
    const void* tag = cmsReadTag(profile.handle(), signature);
    if (!tag) {
        core::fail(PR_ICC_MISS_TAG, std::string("the profile has no ") + name + " tag");
    }
    return tag;
}

// Y of one device colour, all channels at `level` (0 to 1 of full drive).
double luminanceOf(cmsColorSpaceSignature space, cmsHTRANSFORM toXyz, double level)
{
    // Level 1 is the light end in both cases. RGB and grey get 1.0 per channel there, while other
    // spaces get 0, no ink; at level 0 those get 100 in every channel, since lcms2 takes ink
    // amounts in percent.
    const bool additive = space == cmsSigRgbData || space == cmsSigGrayData;
    std::vector<double> device(cmsChannelsOf(space), additive ? level : 100.0 * (1.0 - level));
    cmsCIEXYZ xyz{};
    cmsDoTransform(toXyz, device.data(), &xyz, 1);
    return xyz.Y;
}

} // namespace

QString profileDescription(const IccProfile& profile)
{
    // The size is in bytes, not characters, hence the division below. The extra zeroed element
    // keeps the text terminated, as the second call is told only about size bytes.
    const cmsUInt32Number size =
        cmsGetProfileInfo(profile.handle(), cmsInfoDescription, "en", "US", nullptr, 0);
    if (size == 0) {
        core::fail(PR_ICC_MISS_TAG, "the profile has no description");
    }
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    cmsGetProfileInfo(profile.handle(), cmsInfoDescription, "en", "US", text.data(), size);
    return QString::fromWCharArray(text.data());
}

KcDateTime creationTime(const IccProfile& profile)
{
    std::tm when{};
    if (!cmsGetHeaderCreationDateTime(profile.handle(), &when)) {
        core::fail(PR_BAD_HEADER_DATA, "the profile header has no creation time");
    }
    // std::tm counts years from 1900 and months from 0, so a tm_year of 100 with a tm_mon of 0
    // becomes year 2000, month 1.
    return {when.tm_year + 1900, when.tm_mon + 1, when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec};
}

KcXYZ luminance(const IccProfile& profile)
{
    const auto* xyz = static_cast<const cmsCIEXYZ*>(requireTag(profile, cmsSigLuminanceTag, "'lumi'"));
    return {xyz->X, xyz->Y, xyz->Z};
}

std::array<double, 9> chromaticAdaptation(const IccProfile& profile)
{
    const auto* m = static_cast<const double*>(requireTag(profile, cmsSigChromaticAdaptationTag, "'chad'"));
    std::array<double, 9> matrix{};
    std::copy(m, m + 9, matrix.begin());
    return matrix;
}

std::vector<std::array<double, 3>> extraInkColors(const IccProfile& profile)
{
    const auto* table =
        static_cast<const cmsNAMEDCOLORLIST*>(requireTag(profile, cmsSigColorantTableTag, "'clrt'"));
    const int count = int(cmsNamedColorCount(table));
    // Indices 0 to 3 are the first four inks, so a table of six gives two colours, from indices 4
    // and 5.
    if (count <= 4) {
        core::fail(PR_ERROR_EXTRA_COLOR, "the profile names no inks beyond the first four");
    }
    // The colorant table holds encoded values of the profile's connection space, so the header
    // decides how they are decoded; XYZ values are then converted to L*a*b* against D50.
    const bool labPcs = cmsGetPCS(profile.handle()) == cmsSigLabData;
    std::vector<std::array<double, 3>> colours;
    for (int i = 4; i < count; ++i) {
        cmsUInt16Number pcs[3] = {};
        cmsNamedColorInfo(table, cmsUInt32Number(i), nullptr, nullptr, nullptr, pcs, nullptr);
        cmsCIELab lab{};
        if (labPcs) {
            cmsLabEncoded2Float(&lab, pcs);
        } else {
            cmsCIEXYZ xyz{};
            cmsXYZEncoded2Float(&xyz, pcs);
            cmsXYZ2Lab(cmsD50_XYZ(), &lab, &xyz);
        }
        colours.push_back({lab.L, lab.a, lab.b});
    }
    return colours;
}

double contrastRatio(const IccProfile& profile)
{
    // Only the device spaces the engine names have a full drive to measure;
    // any other value of the header field is refused before lcms2 sees it.
    const cmsUInt32Number signature = colorSpaceSignatureOf(profile.handle());
    if (colorSpaceOf(signature) == kKcColorSpaceUnknown) {
        core::fail(PR_COLORSPACE_NOTSUPPORTED, "the profile's colour space has no contrast ratio");
    }
    const auto space = cmsColorSpaceSignature(signature);
    const int channels = int(cmsChannelsOf(space));
    cmsHPROFILE xyz = cmsCreateXYZProfileTHR(profile.context());
    // Zero bytes with the float bit is how lcms2 denotes doubles, matching the vector luminanceOf
    // passes in.
    const cmsUInt32Number format =
        COLORSPACE_SH(_cmsLCMScolorSpace(space)) | CHANNELS_SH(channels) | BYTES_SH(0) | FLOAT_SH(1);
    cmsHTRANSFORM toXyz = cmsCreateTransformTHR(profile.context(), profile.handle(), format, xyz,
                                                TYPE_XYZ_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    // The transform no longer needs the XYZ profile once it is created, so it is closed before the
    // result is checked and neither outcome leaks it.
    cmsCloseProfile(xyz);
    if (!toXyz) {
        core::fail(PR_ERROR_CREATING_TRANSFORM, "the profile gives no colorimetric transform");
    }
    const double white = luminanceOf(space, toXyz, 1.0);
    const double black = luminanceOf(space, toXyz, 0.0);
    // Released before the check below, which may throw.
    cmsDeleteTransform(toXyz);
    // Written as a negation so that a NaN is refused along with zero and negative values. A white
    // of 1.0 over a black of 0.004 gives a ratio of 250.
    if (!(black > 0.0)) {
        core::fail(PR_MATH_ERROR, "the profile's black has no luminance");
    }
    return white / black;
}

} // namespace quarzel::icc
