/*
 * Opens a library from the folder of the loaded module that contains the anchor address, and
 * returns its dlopen handle, or null with the reason in error.
 */
#include "os/SiblingLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace os {

void* openSiblingLibrary(const void* anchor, const QString& fileName, int flags, QString* error)
{
    Dl_info holder{};
    if (!dladdr(anchor, &holder) || !holder.dli_fname) {
        *error = QStringLiteral("the library holding the caller is unknown");
        return nullptr;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(holder.dli_fname)).absoluteDir().filePath(fileName);
    void* library = dlopen(QFile::encodeName(path).constData(), flags);
    // Error is written only on failure and must not be null.
    if (!library)
        *error = QString::fromLocal8Bit(dlerror());
    return library;
}

} // namespace os
