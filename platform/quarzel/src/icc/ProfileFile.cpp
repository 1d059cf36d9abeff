#include "icc/ProfileFile.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <QByteArray>
#include <QSaveFile>

namespace quarzel::icc {

SaveResult saveProfile(cmsHPROFILE profile, const QString& path, QString* fileError)
{
    cmsUInt32Number size = 0;
    if (!profile || !cmsSaveProfileToMem(profile, nullptr, &size)) {
        return SaveResult::NotSerialised;
    }
    QByteArray bytes(int(size), '\0');
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size)) {
        return SaveResult::NotSerialised;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.constData(), size) != qint64(size) ||
        !file.commit()) {
        if (fileError) {
            *fileError = file.errorString();
        }
        return SaveResult::NotWritten;
    }
    return SaveResult::Saved;
}

void saveProfileOrFail(cmsHPROFILE profile, const QString& path, const char* what)
{
    QString reason;
    switch (saveProfile(profile, path, &reason)) {
    case SaveResult::Saved:
        return;
    case SaveResult::NotSerialised:
        core::fail(PR_ICC_ERROR, std::string("lcms2 could not encode the ") + what);
    case SaveResult::NotWritten:
        break;
    }
    core::fail(PR_FILE_WRITE_ERROR, std::string("cannot write the ") + what + ": " + reason.toStdString());
}

} // namespace quarzel::icc
