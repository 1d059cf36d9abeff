#pragma once

#include "KcProfile.h"
#include "KcUniString.h"

#include <QFile>
#include <QString>

#include <lcms2.h>

namespace profilewithcxf {

// The profile at path saved again with cxf as its embedded CxF text.
inline bool embed(const QString& path, const QString& cxf)
{
    int status = 0;
    KcUniStringRef target = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(path.utf16()));
    KcEditableICCProfileRef editable = KcEditableICCProfileFromPathCreate(target, &status);
    KcUniStringRef text = KcUniStringCreate(reinterpret_cast<const KcUniChar*>(cxf.utf16()));
    KcEditableICCProfileSetCxfData(editable, text, &status);
    KcEditableICCProfileSaveToPath(editable, target, &status);
    KcEditableICCProfileRelease(editable);
    KcUniStringRelease(text);
    KcUniStringRelease(target);
    return status == 0;
}

// An sRGB profile at path carrying cxf as its embedded CxF text, or without
// any when cxf is empty; the path, or an empty text when it cannot be written.
inline QString make(const QString& path, const QString& cxf)
{
    QFile::remove(path);
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    const bool saved = cmsSaveProfileToFile(srgb, QFile::encodeName(path).constData());
    cmsCloseProfile(srgb);
    if (!saved) {
        return {};
    }
    if (cxf.isEmpty()) {
        return path;
    }
    return embed(path, cxf) ? path : QString();
}

// A copy of the profile at source, at path, carrying cxf; the path, or an empty text.
inline QString copyOf(const QString& source, const QString& path, const QString& cxf)
{
    QFile::remove(path);
    if (!QFile::copy(source, path) || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) {
        return {};
    }
    return embed(path, cxf) ? path : QString();
}

} // namespace profilewithcxf
