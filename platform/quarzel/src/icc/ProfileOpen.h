#pragma once

#include <lcms2.h>

#include <QString>

namespace quarzel::icc {

// A profile file opened in an lcms2 context of its own; the caller owns both.
struct OwnedProfile
{
    cmsContext context = nullptr;
    cmsHPROFILE profile = nullptr;
};

// Fails with PR_FILE_OPEN_ERROR when the file cannot be read and with
// PR_NOT_VALID_ICC when it holds no ICC profile; nothing is left open then.
OwnedProfile openProfileInOwnContext(const QString& path);

} // namespace quarzel::icc
