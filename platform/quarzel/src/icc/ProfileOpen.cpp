#include "icc/ProfileOpen.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <QByteArray>
#include <QFile>

#include <lcms2_plugin.h>

#include <cstring>

namespace quarzel::icc {

namespace {

// The file's bytes behind lcms2's reads of the profile. lcms2's own memory
// reader works on a copy of the block it is given, which held a large
// profile (a printer's tables run to megabytes) twice while it opened.
struct HeldBytes
{
    QByteArray bytes;
    cmsUInt32Number position = 0;
};

HeldBytes& heldOf(cmsIOHANDLER* io)
{
    return *static_cast<HeldBytes*>(io->stream);
}

cmsUInt32Number readHeld(cmsIOHANDLER* io, void* buffer, cmsUInt32Number size, cmsUInt32Number count)
{
    HeldBytes& held = heldOf(io);
    const quint64 length = quint64(size) * count;
    if (held.position + length > quint64(held.bytes.size()))
        return 0;
    std::memcpy(buffer, held.bytes.constData() + held.position, std::size_t(length));
    held.position += cmsUInt32Number(length);
    return count;
}

cmsBool seekHeld(cmsIOHANDLER* io, cmsUInt32Number offset)
{
    HeldBytes& held = heldOf(io);
    if (quint64(offset) > quint64(held.bytes.size()))
        return FALSE;
    held.position = offset;
    return TRUE;
}

cmsUInt32Number tellHeld(cmsIOHANDLER* io)
{
    return heldOf(io).position;
}

// The profile is read only: saving it goes through a writer of its own.
cmsBool refuseWrite(cmsIOHANDLER*, cmsUInt32Number, const void*)
{
    return FALSE;
}

// Called by lcms2 when the profile closes, or when the bytes turn out to hold none.
cmsBool closeHeld(cmsIOHANDLER* io)
{
    delete &heldOf(io);
    delete io;
    return TRUE;
}

cmsIOHANDLER* handlerOver(cmsContext context, QByteArray bytes)
{
    auto* io = new cmsIOHANDLER{};
    io->ContextID = context;
    io->ReportedSize = cmsUInt32Number(bytes.size());
    io->stream = new HeldBytes{std::move(bytes), 0};
    io->Read = readHeld;
    io->Seek = seekHeld;
    io->Close = closeHeld;
    io->Tell = tellHeld;
    io->Write = refuseWrite;
    return io;
}

} // namespace

OwnedProfile openProfileInOwnContext(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        core::fail(PR_FILE_OPEN_ERROR, "cannot read profile " + path.toStdString());
    }
    QByteArray bytes = file.readAll();
    OwnedProfile opened;
    opened.context = cmsCreateContext(nullptr, nullptr);
    // The profile owns the handler from here on, and closes it even when the
    // bytes hold no profile.
    opened.profile =
        opened.context
            ? cmsOpenProfileFromIOhandlerTHR(opened.context, handlerOver(opened.context, std::move(bytes)))
            : nullptr;
    if (!opened.profile) {
        if (opened.context) {
            cmsDeleteContext(opened.context);
        }
        core::fail(PR_NOT_VALID_ICC, "not an ICC profile: " + path.toStdString());
    }
    return opened;
}

} // namespace quarzel::icc
