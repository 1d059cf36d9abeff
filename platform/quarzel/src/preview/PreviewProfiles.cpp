/*
 * Builds two ICC profiles in memory and saves them under fixed names. A builder signals failure
 * with a null handle, which save() turns into a message, so the builders need no error parameter.
 * writePreviewProfiles() creates the folder first, then handles the profiles one after the other.
 */
#include "preview/PreviewProfiles.h"
#include "icc/LcmsHandles.h"

#include "icc/ProfileFile.h"
#include "icc/ReferencePrinter.h"
#include "icc/ReferencePrinterProfile.h"

#include <QDir>

#include <lcms2.h>

#include <memory>

namespace quarzel::preview {

namespace {

using icc::ProfilePtr;
using icc::setText;

// Serves both table directions: 17^4 = 83521 nodes from CMYK, 17^3 = 4913 from L*a*b*.
constexpr int kGridPoints = 17;

const QString kLabName = QStringLiteral("labpreview.icc");
const QString kCmykName = QStringLiteral("cmykPreview.icc");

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
    return icc::referencePrinterProfile(icc::ReferencePrinter(4), kGridPoints, kGridPoints,
                                        "Tintorra CMYK preview printer");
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
    // save() writes through error without testing it, so a caller's null is replaced by a local
    // string.
    QString ignored;
    if (!error) {
        error = &ignored;
    }
    if (!QDir().mkpath(folder)) {
        *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    const QDir dir(folder);
    // The && stops at the first failure: if the Lab file fails, the CMYK profile is not even
    // built; if the CMYK file fails, the Lab file already saved stays in the folder.
    return save(labPreviewProfile(), dir.filePath(kLabName), error) &&
           save(cmykPreviewProfile(), dir.filePath(kCmykName), error);
}

} // namespace quarzel::preview
