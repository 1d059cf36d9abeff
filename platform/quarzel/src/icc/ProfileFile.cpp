#include "icc/ProfileFile.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "os/CheckedFileWriter.h"

#include <QByteArray>

namespace quarzel::icc {

namespace {

// The encoded profile in one pass into a buffer of sizeBound bytes; empty
// when it may not fit. lcms2's memory writer clips at the buffer's end and
// still reports success, so a full buffer counts as too small.
QByteArray encodeWithin(cmsHPROFILE profile, cmsUInt32Number sizeBound)
{
    QByteArray bytes(int(sizeBound), '\0');
    cmsIOHANDLER* io = cmsOpenIOhandlerFromMem(cmsGetProfileContextID(profile), bytes.data(), sizeBound, "w");
    const cmsUInt32Number used = io ? cmsSaveProfileToIOhandler(profile, io) : 0;
    if (io)
        cmsCloseIOhandler(io);
    if (used == 0 || used >= sizeBound)
        return {};
    bytes.truncate(int(used));
    return bytes;
}

QByteArray encode(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile, nullptr, &size))
        return {};
    QByteArray bytes(int(size), '\0');
    if (!cmsSaveProfileToMem(profile, bytes.data(), &size))
        return {};
    return bytes;
}

} // namespace

SaveResult saveProfile(cmsHPROFILE profile, const QString& path, QString* fileError,
                       cmsUInt32Number sizeBound)
{
    if (!profile)
        return SaveResult::NotSerialised;
    QByteArray bytes = sizeBound > 0 ? encodeWithin(profile, sizeBound) : QByteArray();
    if (bytes.isEmpty())
        bytes = encode(profile);
    if (bytes.isEmpty())
        return SaveResult::NotSerialised;
    if (!os::CheckedFileWriter::writeFile(path, bytes, fileError)) {
        return SaveResult::NotWritten;
    }
    return SaveResult::Saved;
}

void saveProfileOrFail(cmsHPROFILE profile, const QString& path, const char* what, cmsUInt32Number sizeBound)
{
    QString reason;
    switch (saveProfile(profile, path, &reason, sizeBound)) {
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
