#include "icc/ProfileOpen.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <QFile>

namespace quarzel::icc {

OwnedProfile openProfileInOwnContext(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        core::fail(PR_FILE_OPEN_ERROR, "cannot read profile " + path.toStdString());
    }
    const QByteArray bytes = file.readAll();
    OwnedProfile opened;
    opened.context = cmsCreateContext(nullptr, nullptr);
    opened.profile = opened.context ? cmsOpenProfileFromMemTHR(opened.context, bytes.constData(),
                                                               cmsUInt32Number(bytes.size()))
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
