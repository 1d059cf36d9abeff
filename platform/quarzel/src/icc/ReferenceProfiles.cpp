#include "icc/ReferenceProfiles.h"
#include "icc/LcmsHandles.h"

#include "icc/IccProfile.h"
#include "icc/ProfileFile.h"
#include "icc/ReferencePrinter.h"

#include <QDir>

#include <lcms2.h>

#include <memory>

namespace quarzel::icc {

namespace {

constexpr cmsCIEXYZ kD50 = {0.9642, 1.0, 0.8249};

// Table grid points per device axis, so that the 8-ink table stays small.
int deviceGridPoints(int inks)
{
    switch (inks) {
    case 4:
        return 17;
    case 5:
        return 9;
    case 6:
        return 7;
    case 7:
        return 6;
    default:
        return 5;
    }
}

constexpr int kLabGridPoints = 33;

struct ForwardCargo
{
    const ReferencePrinter* printer;
    cmsCIEXYZ paper;
};

// Device values to media-relative PCS Lab: the paper maps to the PCS white.
int sampleForward(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const auto* c = static_cast<const ForwardCargo*>(cargo);
    double amounts[8] = {};
    for (int i = 0; i < c->printer->inkCount(); ++i)
        amounts[i] = in[i] / 65535.0;
    const auto absolute = c->printer->lab(amounts);
    cmsCIELab labAbs = {absolute[0], absolute[1], absolute[2]};
    cmsCIEXYZ xyz;
    cmsLab2XYZ(&kD50, &xyz, &labAbs);
    xyz.X *= kD50.X / c->paper.X;
    xyz.Y *= kD50.Y / c->paper.Y;
    xyz.Z *= kD50.Z / c->paper.Z;
    cmsCIELab labRel;
    cmsXYZ2Lab(&kD50, &labRel, &xyz);
    cmsFloat2LabEncoded(out, &labRel);
    return TRUE;
}

struct InverseCargo
{
    const ReferencePrinter* printer;
    cmsCIEXYZ paper;
    std::vector<double> seed;
};

int sampleInverse(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    auto* c = static_cast<InverseCargo*>(cargo);
    cmsCIELab labRel;
    cmsLabEncoded2Float(&labRel, in);
    cmsCIEXYZ xyz;
    cmsLab2XYZ(&kD50, &xyz, &labRel);
    xyz.X *= c->paper.X / kD50.X;
    xyz.Y *= c->paper.Y / kD50.Y;
    xyz.Z *= c->paper.Z / kD50.Z;
    cmsCIELab labAbs;
    cmsXYZ2Lab(&kD50, &labAbs, &xyz);
    c->seed = c->printer->separate({labAbs.L, labAbs.a, labAbs.b}, c->seed);
    for (int i = 0; i < c->printer->inkCount(); ++i)
        out[i] = cmsUInt16Number(c->seed[size_t(i)] * 65535.0 + 0.5);
    return TRUE;
}

ProfilePtr printerProfile(int inks)
{
    const ReferencePrinter printer(inks);
    const auto paper = printer.paperXYZ();
    const cmsCIEXYZ paperXYZ = {paper[0], paper[1], paper[2]};

    ProfilePtr profile(cmsCreateProfilePlaceholder(nullptr));
    if (!profile)
        return nullptr;
    cmsHPROFILE h = profile.get();
    cmsSetProfileVersion(h, 4.3);
    cmsSetDeviceClass(h, cmsSigOutputClass);
    cmsSetColorSpace(h, inkColorSpace(inks));
    cmsSetPCS(h, cmsSigLabData);
    cmsSetHeaderRenderingIntent(h, INTENT_PERCEPTUAL);

    ForwardCargo forward{&printer, paperXYZ};
    InverseCargo inverse{&printer, paperXYZ, {}};
    const PipelinePtr a2b = tablePipeline(nullptr, inks, 3, deviceGridPoints(inks), sampleForward, &forward);
    const PipelinePtr b2a = tablePipeline(nullptr, 3, inks, kLabGridPoints, sampleInverse, &inverse);
    const QByteArray description =
        inks == 4
            ? QByteArray("Tintorra reference CMYK printer")
            : QByteArray("Tintorra reference CMYK+%1 printer").replace("%1", QByteArray::number(inks - 4));
    if (!a2b || !b2a || !cmsWriteTag(h, cmsSigAToB0Tag, a2b.get()) ||
        !cmsWriteTag(h, cmsSigBToA0Tag, b2a.get()) || !cmsWriteTag(h, cmsSigMediaWhitePointTag, &paperXYZ) ||
        !setText(h, cmsSigProfileDescriptionTag, description.constData()) ||
        !setText(h, cmsSigCopyrightTag, "No copyright, use freely"))
        return nullptr;
    return profile;
}

// The neutral "before" of a display whose video-card tables are linear: the
// sRGB primaries and D65 white with gamma 1.0 curves.
ProfilePtr linearDisplayProfile()
{
    cmsCIExyY white;
    cmsWhitePointFromTemp(&white, 6504);
    const cmsCIExyYTRIPLE primaries = {{0.6400, 0.3300, 1.0}, {0.3000, 0.6000, 1.0}, {0.1500, 0.0600, 1.0}};
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {linear, linear, linear};
    ProfilePtr profile(linear ? cmsCreateRGBProfile(&white, &primaries, curves) : nullptr);
    cmsFreeToneCurve(linear);
    if (profile &&
        !setText(profile.get(), cmsSigProfileDescriptionTag, "Linear display (sRGB primaries, D65)"))
        return nullptr;
    return profile;
}

} // namespace

bool saveReferenceProfile(cmsHPROFILE profile, const QString& path, QString* error)
{
    QString reason;
    switch (saveProfile(profile, path, &reason)) {
    case SaveResult::Saved:
        return true;
    case SaveResult::NotSerialised:
        *error = QStringLiteral("cannot encode %1").arg(path);
        return false;
    case SaveResult::NotWritten:
        break;
    }
    *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
    return false;
}

QStringList referenceProfileNames()
{
    return {QStringLiteral("XYZ-Profile.icc"),          QStringLiteral("Lab-Profile.icm"),
            QStringLiteral("sRGB-Profile.icc"),         QStringLiteral("CMYK-Profile.icc"),
            QStringLiteral("CMYK_1-Profile.icc"),       QStringLiteral("CMYK_2-Profile.icc"),
            QStringLiteral("CMYK_3-Profile.icc"),       QStringLiteral("CMYK_4-Profile.icc"),
            QStringLiteral("Corvane_LinearProfile.icc")};
}

bool writeReferenceProfiles(const QString& folder, QString* error)
{
    QString ignored;
    if (!error)
        error = &ignored;
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    const QStringList names = referenceProfileNames();
    const QDir dir(folder);
    const ProfilePtr standard[] = {ProfilePtr(cmsCreateXYZProfile()),
                                   ProfilePtr(cmsCreateLab4Profile(nullptr)),
                                   ProfilePtr(cmsCreate_sRGBProfile())};
    for (int i = 0; i < 3; ++i) {
        if (!saveReferenceProfile(standard[i].get(), dir.filePath(names[i]), error))
            return false;
    }
    for (int inks = 4; inks <= 8; ++inks) {
        const ProfilePtr profile = printerProfile(inks);
        if (!saveReferenceProfile(profile.get(), dir.filePath(names[inks - 1]), error))
            return false;
    }
    return saveReferenceProfile(linearDisplayProfile().get(), dir.filePath(names[8]), error);
}

} // namespace quarzel::icc
