/*
 * Opens the image library at first use and hands out the function table its entry point returns; a
 * load that fails is kept as a reason and thrown by imageLibrary().
 */
#include "images/ImageLibrary.h"

#include "KcStatus.h"
#include "core/Error.h"
#include "os/SiblingLibrary.h"

#include <dlfcn.h>

namespace quarzel::images {

namespace {

using Entry = const ImageFunctions* (*)();

struct Loaded
{
    const ImageFunctions* functions = nullptr;
    QString failure;
};

// The image library lies beside the engine's own, wherever that was installed.
Loaded load()
{
    Loaded loaded;
    void* library = os::openSiblingLibrary(reinterpret_cast<const void*>(&load),
                                           QStringLiteral(QUARZEL_IMAGE_LIBRARY_FILE), RTLD_NOW | RTLD_LOCAL,
                                           &loaded.failure);
    const auto entry = library ? reinterpret_cast<Entry>(dlsym(library, "quarzelImageFunctions")) : nullptr;
    // dlerror() is read at once, since a later dl call could replace its text.
    if (library && !entry)
        loaded.failure = QString::fromLocal8Bit(dlerror());
    if (entry)
        loaded.functions = entry();
    return loaded;
}

} // namespace

const ImageFunctions& imageLibrary()
{
    // Initialised once even with several threads, so a failed load is not tried again and later
    // calls throw the same reason.
    static const Loaded loaded = load();
    if (!loaded.functions)
        core::fail(PR_FAILURE,
                   "the engine's image library cannot be loaded: " + loaded.failure.toStdString());
    return *loaded.functions;
}

} // namespace quarzel::images
