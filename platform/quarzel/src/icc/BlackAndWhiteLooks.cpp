#include "icc/BlackAndWhiteLooks.h"

#include "icc/LcmsHandles.h"
#include "icc/PerceptualBlack.h"
#include "icc/ReferenceProfiles.h"

#include <QDir>

#include <lcms2.h>

#include <algorithm>
#include <cmath>

namespace quarzel::icc {

namespace {

constexpr int kGridPoints = 33;
constexpr int kProfileVersion = 4;

// A grey of lightness L (0..100) toned by the look: its lightness after the
// look's curve and the a*, b* of its tone.
struct Tone
{
    double lightness;
    double a;
    double b;
};

using ToneOf = Tone (*)(double lightness);

// The tint is strongest in the mid tones and fades to neutral paper white
// and black, so that the print's white stays the paper's.
double midToneWeight(double lightness)
{
    const double x = std::clamp(lightness / 100.0, 0.0, 1.0);
    return 4.0 * x * (1.0 - x);
}

Tone standardTone(double lightness)
{
    return {lightness, 0.0, 0.0};
}

Tone sepiaTone(double lightness)
{
    const double w = midToneWeight(lightness);
    return {lightness, 4.0 * w, 14.0 * w};
}

Tone coldTone(double lightness)
{
    const double w = midToneWeight(lightness);
    return {lightness, -2.0 * w, -9.0 * w};
}

// A smooth S-curve through black, mid grey and white.
Tone highContrastTone(double lightness)
{
    const double x = std::clamp(lightness / 100.0, 0.0, 1.0);
    const double steep = 1.8;
    const double s = x < 0.5 ? 0.5 * std::pow(2.0 * x, steep) : 1.0 - 0.5 * std::pow(2.0 * (1.0 - x), steep);
    return {100.0 * s, 0.0, 0.0};
}

struct Look
{
    const char* fileName;
    const char* description;
    ToneOf tone;
};

const Look kLooks[] = {
    {"Standard BW.icc", "Standard BW", standardTone},
    {"Sepia Tone.icc", "Sepia Tone", sepiaTone},
    {"Cold Tone.icc", "Cold Tone", coldTone},
    {"High Contrast.icc", "High Contrast", highContrastTone},
};

// The table works on the 16-bit encoded L*a*b* of version 4 profiles: L
// 0..100 over 0..65535, a* and b* -128..127 over 0..65535.
cmsUInt16Number encoded(double value, double offset, double range)
{
    return cmsUInt16Number(std::lround(std::clamp((value + offset) / range, 0.0, 1.0) * 65535.0));
}

// The look's table is a perceptual one of version 4, whose PCS runs from
// the perceptual reference medium's black to the white (ICC.1:2010): the
// tone works on that range, so the medium's black and white stay where they
// are.
int sampleLook(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const ToneOf tone = *static_cast<const ToneOf*>(cargo);
    const maths::Vec3 black = perceptualBlack(kProfileVersion);
    const maths::Vec3 zero{};
    const double lightness = moveBlack({in[0] / 65535.0 * 100.0, 0.0, 0.0}, black, zero)[0];
    const Tone t = tone(std::clamp(lightness, 0.0, 100.0));
    const maths::Vec3 lab = moveBlack({t.lightness, t.a, t.b}, zero, black);
    out[0] = encoded(lab[0], 0.0, 100.0);
    out[1] = encoded(lab[1], 128.0, 255.0);
    out[2] = encoded(lab[2], 128.0, 255.0);
    return TRUE;
}

ProfilePtr lookProfile(const Look& look)
{
    ProfilePtr profile(cmsCreateProfilePlaceholder(nullptr));
    if (!profile)
        return nullptr;
    cmsHPROFILE h = profile.get();
    cmsSetProfileVersion(h, 4.3);
    cmsSetDeviceClass(h, cmsSigAbstractClass);
    cmsSetColorSpace(h, cmsSigLabData);
    cmsSetPCS(h, cmsSigLabData);
    ToneOf tone = look.tone;
    const PipelinePtr pipeline = tablePipeline(nullptr, 3, 3, kGridPoints, sampleLook, &tone);
    if (!pipeline)
        return nullptr;
    const cmsCIEXYZ* d50 = cmsD50_XYZ();
    if (!cmsWriteTag(h, cmsSigAToB0Tag, pipeline.get()) || !cmsWriteTag(h, cmsSigMediaWhitePointTag, d50) ||
        !setText(h, cmsSigProfileDescriptionTag, look.description) ||
        !setText(h, cmsSigCopyrightTag, "No copyright, use freely"))
        return nullptr;
    return profile;
}

} // namespace

bool writeBlackAndWhiteLooks(const QString& folder, QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    const QDir dir(folder);
    for (const Look& look : kLooks) {
        const QString path = dir.filePath(QString::fromLatin1(look.fileName));
        const ProfilePtr profile = lookProfile(look);
        if (!profile) {
            *error = QStringLiteral("cannot make %1").arg(path);
            return false;
        }
        if (!saveReferenceProfile(profile.get(), path, error))
            return false;
    }
    return true;
}

} // namespace quarzel::icc
