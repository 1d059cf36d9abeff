#pragma once

#include <QString>

namespace os {

// Opens the shared library fileName from the folder of the library that
// holds anchor (a function of the caller's own), so that a part loaded on
// first use is found wherever the suite was installed. Null when it cannot
// be opened, with the loader's reason in *error.
void* openSiblingLibrary(const void* anchor, const QString& fileName, int flags, QString* error);

} // namespace os
