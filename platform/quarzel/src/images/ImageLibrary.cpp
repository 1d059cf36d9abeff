#include "images/ImageLibrary.h"

#include "KcStatus.h"
#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <string>

namespace quarzel::images {

namespace {

using Entry = const ImageFunctions* (*)();

struct Loaded
{
    const ImageFunctions* functions = nullptr;
    std::string failure;
};

// The image library lies beside the engine's own, wherever that was installed.
Loaded load()
{
    Loaded loaded;
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&load), &self) || !self.dli_fname) {
        loaded.failure = "the engine's own file is unknown";
        return loaded;
    }
    const QString path = QFileInfo(QString::fromLocal8Bit(self.dli_fname))
                             .absoluteDir()
                             .filePath(QStringLiteral(QUARZEL_IMAGE_LIBRARY_FILE));
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = library ? reinterpret_cast<Entry>(dlsym(library, "quarzelImageFunctions")) : nullptr;
    if (!entry) {
        loaded.failure = dlerror();
        return loaded;
    }
    loaded.functions = entry();
    return loaded;
}

} // namespace

const ImageFunctions& imageLibrary()
{
    static const Loaded loaded = load();
    if (!loaded.functions)
        core::fail(PR_FAILURE, "the engine's image library cannot be loaded: " + loaded.failure);
    return *loaded.functions;
}

} // namespace quarzel::images
