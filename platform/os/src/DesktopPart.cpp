/*
 * Looks names up with dlsym in a library opened on the first request.
 */
#include "DesktopPart.h"

#include "OsLog.h"
#include "os/SiblingLibrary.h"

#include <dlfcn.h>

namespace os {

namespace {

void* loadDesktopPart()
{
    QString error;
    void* desktop =
        openSiblingLibrary(reinterpret_cast<const void*>(&loadDesktopPart),
                           QStringLiteral(TINTORRA_OS_DESKTOP_FILE), RTLD_NOW | RTLD_GLOBAL, &error);
    if (!desktop)
        qCWarning(lcOs) << "desktop services not loaded:" << error;
    return desktop;
}

} // namespace

void* desktopFunction(const char* name)
{
    // The static runs the load once, even when threads race; a failure is kept too and not
    // retried.
    static void* const desktop = loadDesktopPart();
    return desktop ? dlsym(desktop, name) : nullptr;
}

} // namespace os
