/*
 * Builds a fixed set of reference profiles in memory and saves them to a folder. Three come
 * straight from lcms2, five are printers modelled with 4 to 8 inks, and the last is a display with
 * linear curves. writeReferenceProfiles() pairs them with file names by position and stops at the
 * first failure, leaving the files already saved in place.
 */
#include "icc/ReferenceProfiles.h"
#include "icc/LcmsHandles.h"

#include "icc/IccProfile.h"
#include "icc/ProfileFile.h"
#include "icc/ReferencePrinter.h"
#include "icc/ReferencePrinterProfile.h"

#include <QDir>

#include <lcms2.h>

#include <memory>

namespace quarzel::icc {

namespace {

// Table grid points per device axis, so that the 8-ink table stays small.
int deviceGridPoints(int inks)
{
    // A table has grid^inks nodes: 17^4 = 83521 for four inks and 5^8 = 390625 for eight, where 17
    // points would need about 7 billion.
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

// Three Lab axes make 33^3 = 35937 nodes per table, and the ink tables run an iterative separation
// at each one, so raising this costs time by the cube.
constexpr int kLabGridPoints = 33;

ProfilePtr printerProfile(int inks)
{
    const QByteArray description =
        inks == 4
            ? QByteArray("Tintorra reference CMYK printer")
            : QByteArray("Tintorra reference CMYK+%1 printer").replace("%1", QByteArray::number(inks - 4));
    // The temporary printer and the description both live until this call returns, long enough for
    // the sampling that refers to the model.
    return referencePrinterProfile(ReferencePrinter(inks), deviceGridPoints(inks), kLabGridPoints,
                                   description.constData());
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
    // One curve serves all three channels and is freed once; the profile keeps its own copies.
    cmsFreeToneCurve(linear);
    if (profile &&
        !setText(profile.get(), cmsSigProfileDescriptionTag, "Linear display (sRGB primaries, D65)"))
        return nullptr;
    return profile;
}

} // namespace

// error must point to a string, since both failure paths write to it; on success it is left
// untouched.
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
    // The order is relied on by index: 0 to 2 are the lcms2 built-ins, 3 to 7 the printers and 8
    // the linear display.
    return {QStringLiteral("XYZ-Profile.icc"),          QStringLiteral("Lab-Profile.icm"),
            QStringLiteral("sRGB-Profile.icc"),         QStringLiteral("CMYK-Profile.icc"),
            QStringLiteral("CMYK_1-Profile.icc"),       QStringLiteral("CMYK_2-Profile.icc"),
            QStringLiteral("CMYK_3-Profile.icc"),       QStringLiteral("CMYK_4-Profile.icc"),
            QStringLiteral("Corvane_LinearProfile.icc")};
}

bool writeReferenceProfiles(const QString& folder, QString* error)
{
    // Stands in for a missing error string, so that the code below can write to it
    // unconditionally.
    QString ignored;
    if (!error)
        error = &ignored;
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    const QStringList names = referenceProfileNames();
    const QDir dir(folder);
    // Same order as the first three names.
    const ProfilePtr standard[] = {ProfilePtr(cmsCreateXYZProfile()),
                                   ProfilePtr(cmsCreateLab4Profile(nullptr)),
                                   ProfilePtr(cmsCreate_sRGBProfile())};
    for (int i = 0; i < 3; ++i) {
        if (!saveReferenceProfile(standard[i].get(), dir.filePath(names[i]), error))
            return false;
    }
    for (int inks = 4; inks <= 8; ++inks) {
        const ProfilePtr profile = printerProfile(inks);
        // Four inks map to name 3 and eight inks to name 7.
        if (!saveReferenceProfile(profile.get(), dir.filePath(names[inks - 1]), error))
            return false;
    }
    return saveReferenceProfile(linearDisplayProfile().get(), dir.filePath(names[8]), error);
}

} // namespace quarzel::icc
