#include "icc/ProfileFile.h"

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

} // namespace quarzel::icc
