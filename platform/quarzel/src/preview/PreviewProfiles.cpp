#include "preview/PreviewProfiles.h"
#include "icc/LcmsHandles.h"

#include "icc/ProfileFile.h"
#include "icc/ReferencePrinter.h"

#include <QDir>

#include <lcms2.h>

#include <memory>

namespace quarzel::preview {

namespace {

using icc::PipelinePtr;
using icc::ProfilePtr;
using icc::setText;
using icc::tablePipeline;

constexpr cmsCIEXYZ kD50 = {0.9642, 1.0, 0.8249};
constexpr int kGridPoints = 17;

const QString kLabName = QStringLiteral("labpreview.icc");
const QString kCmykName = QStringLiteral("cmykPreview.icc");

// Scales XYZ so that `from` white becomes `to` white: absolute to
// media-relative colorimetry and back.
cmsCIELab rescaled(const cmsCIELab& lab, const cmsCIEXYZ& from, const cmsCIEXYZ& to)
{
    cmsCIEXYZ xyz;
    cmsLab2XYZ(&kD50, &xyz, &lab);
    xyz.X *= to.X / from.X;
    xyz.Y *= to.Y / from.Y;
    xyz.Z *= to.Z / from.Z;
    cmsCIELab out;
    cmsXYZ2Lab(&kD50, &out, &xyz);
    return out;
}

struct Cargo
{
    const icc::ReferencePrinter* printer;
    cmsCIEXYZ paper;
    std::vector<double> seed;
};

int sampleForward(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const auto* c = static_cast<const Cargo*>(cargo);
    const double amounts[4] = {in[0] / 65535.0, in[1] / 65535.0, in[2] / 65535.0, in[3] / 65535.0};
    const auto lab = c->printer->lab(amounts);
    const cmsCIELab relative = rescaled({lab[0], lab[1], lab[2]}, c->paper, kD50);
    cmsFloat2LabEncoded(out, &relative);
    return TRUE;
}

int sampleInverse(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    auto* c = static_cast<Cargo*>(cargo);
    cmsCIELab relative;
    cmsLabEncoded2Float(&relative, in);
    const cmsCIELab absolute = rescaled(relative, kD50, c->paper);
    c->seed = c->printer->separate({absolute.L, absolute.a, absolute.b}, c->seed);
    for (int i = 0; i < 4; ++i) {
        out[i] = cmsUInt16Number(c->seed[std::size_t(i)] * 65535.0 + 0.5);
    }
    return TRUE;
}

ProfilePtr labPreviewProfile()
{
    ProfilePtr profile(cmsCreateLab4Profile(nullptr));
    if (profile && !setText(profile.get(), cmsSigProfileDescriptionTag, "Tintorra Lab preview (D50)")) {
        return nullptr;
    }
    return profile;
}

ProfilePtr cmykPreviewProfile()
{
    const icc::ReferencePrinter printer(4);
    const auto paper = printer.paperXYZ();
    Cargo cargo{&printer, {paper[0], paper[1], paper[2]}, {}};
    ProfilePtr profile(cmsCreateProfilePlaceholder(nullptr));
    if (!profile) {
        return nullptr;
    }
    cmsHPROFILE h = profile.get();
    cmsSetProfileVersion(h, 4.3);
    cmsSetDeviceClass(h, cmsSigOutputClass);
    cmsSetColorSpace(h, cmsSigCmykData);
    cmsSetPCS(h, cmsSigLabData);
    cmsSetHeaderRenderingIntent(h, INTENT_PERCEPTUAL);
    const PipelinePtr a2b = tablePipeline(nullptr, 4, 3, kGridPoints, sampleForward, &cargo);
    const PipelinePtr b2a = tablePipeline(nullptr, 3, 4, kGridPoints, sampleInverse, &cargo);
    if (!a2b || !b2a || !cmsWriteTag(h, cmsSigAToB0Tag, a2b.get()) ||
        !cmsWriteTag(h, cmsSigBToA0Tag, b2a.get()) ||
        !cmsWriteTag(h, cmsSigMediaWhitePointTag, &cargo.paper) ||
        !setText(h, cmsSigProfileDescriptionTag, "Tintorra CMYK preview printer") ||
        !setText(h, cmsSigCopyrightTag, "No copyright, use freely")) {
        return nullptr;
    }
    return profile;
}

bool save(const ProfilePtr& profile, const QString& path, QString* error)
{
    if (!profile) {
        *error = QStringLiteral("cannot build %1").arg(path);
        return false;
    }
    QString reason;
    switch (icc::saveProfile(profile.get(), path, &reason)) {
    case icc::SaveResult::Saved:
        return true;
    case icc::SaveResult::NotSerialised:
        *error = QStringLiteral("cannot encode %1").arg(path);
        return false;
    case icc::SaveResult::NotWritten:
        break;
    }
    *error = QStringLiteral("cannot write %1: %2").arg(path, reason);
    return false;
}

} // namespace

QStringList previewProfileNames()
{
    return {kLabName, kCmykName};
}

bool writePreviewProfiles(const QString& folder, QString* error)
{
    QString ignored;
    if (!error) {
        error = &ignored;
    }
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    const QDir dir(folder);
    return save(labPreviewProfile(), dir.filePath(kLabName), error) &&
           save(cmykPreviewProfile(), dir.filePath(kCmykName), error);
}

} // namespace quarzel::preview
