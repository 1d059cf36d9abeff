#include "DesktopPart.h"

#include "OsLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace os {

namespace {

void* loadDesktopPart()
{
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&loadDesktopPart), &self) || !self.dli_fname)
        return nullptr;
    const QString path = QFileInfo(QString::fromLocal8Bit(self.dli_fname))
                             .absoluteDir()
                             .filePath(QStringLiteral(TINTORRA_OS_DESKTOP_FILE));
    void* desktop = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_GLOBAL);
    if (!desktop)
        qCWarning(lcOs) << "desktop services not loaded:" << dlerror();
    return desktop;
}

} // namespace

void* desktopFunction(const char* name)
{
    static void* const desktop = loadDesktopPart();
    return desktop ? dlsym(desktop, name) : nullptr;
}

} // namespace os
