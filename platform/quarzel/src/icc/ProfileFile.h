#pragma once

#include <QString>

#include <lcms2.h>

namespace quarzel::icc {

enum class SaveResult
{
    Saved,
    NotSerialised,
    NotWritten
};

// Serialises an lcms2 profile and writes it whole, through a temporary file
// beside the target that is renamed into place, or not at all. When the file
// cannot be written, fileError (if given) receives the reason. A caller that
// knows an upper bound of the encoded size passes it as sizeBound: the
// profile is then encoded once instead of twice (once to learn its size).
SaveResult saveProfile(cmsHPROFILE profile, const QString& path, QString* fileError = nullptr,
                       cmsUInt32Number sizeBound = 0);

// As saveProfile, failing with PR_ICC_ERROR when lcms2 cannot encode the
// profile and PR_FILE_WRITE_ERROR when it cannot be written; what names it
// in the reason ("profile", "link").
void saveProfileOrFail(cmsHPROFILE profile, const QString& path, const char* what,
                       cmsUInt32Number sizeBound = 0);

} // namespace quarzel::icc
