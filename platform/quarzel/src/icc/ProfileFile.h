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
// cannot be written, fileError (if given) receives the reason.
SaveResult saveProfile(cmsHPROFILE profile, const QString& path, QString* fileError = nullptr);

} // namespace quarzel::icc
