#pragma once

#include <QString>

namespace os {

// Tells the user once that a place cannot be written. A folder told covers every file and folder
// below it, so a home that cannot be written gives one box at start, and not one more for each log
// and settings file that fails in it afterwards; what is not told again is still logged by its caller.
class SaveFailureNotice
{
public:
    // Shows the warning unless `path` or a folder above it was told already.
    static void warnOnce(const QString& path, const QString& caption, const QString& text);
    // Counts `path` as told: a box of the caller's own has named it.
    static void markTold(const QString& path);
};

} // namespace os
