/*
 * Builds the path of a corner-mark image from a target kind and a corner number, both used
 * directly as table indexes. The path is just put together here; whether a file exists there is
 * not checked.
 */
#include "scanner/CropMarkPatterns.h"

#include <QCoreApplication>
#include <QDir>

namespace CropMarkPatterns {

QString patternFolder()
{
    return QDir::toNativeSeparators(QDir(QCoreApplication::applicationDirPath()).absolutePath()) +
           QDir::separator() + QStringLiteral("IT8");
}

QString patternImagePath(int targetType, int corner)
{
    // The position in this table is the target kind, so the null entry has to stay: without it the
    // kinds from 2 up would take their neighbour's prefix. Kind 3 with corner 2 gives
    // trans-bottom-left.png.
    static const char* const kPrefixes[] = {"refl-",
                                            nullptr,
                                            "refl-",
                                            "trans-",
                                            "kodak-refl-",
                                            "kodak-trans-",
                                            "kodak-35mm-",
                                            "Harrowick-refl-",
                                            "Harrowick-trans-",
                                            "Harrowick-trans-35mm-",
                                            "LaserSoft-refl-",
                                            "LaserSoft-trans-",
                                            "LaserSoft-trans-35mm-",
                                            "VJX-refl-",
                                            "VJX-trans-",
                                            "VJX-35mm-"};
    static const char* const kCorners[] = {"top-left.png", "top-right.png", "bottom-left.png",
                                           "bottom-right.png"};
    // The kind's bounds are tested before its entry is looked up, so no index reaches outside the
    // table.
    if (targetType < 0 || targetType >= int(std::size(kPrefixes)) || !kPrefixes[targetType] || corner < 0 ||
        corner > 3)
        return {};
    return patternFolder() + QDir::separator() + QLatin1String(kPrefixes[targetType]) +
           QLatin1String(kCorners[corner]);
}

} // namespace CropMarkPatterns
