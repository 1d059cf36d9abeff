#include "services/PathRegistry.h"

#include "services/LinkedSingleton.h"

#include <QFileInfo>

#include <map>

namespace {

using PathMap = std::map<std::string, QString>;

// The map of whichever module registered "PathHandler" first.
PathMap& paths()
{
    static PathMap own;
    static LinkedSingleton holder("PathHandler", &own);
    return *static_cast<PathMap*>(holder.get());
}

QString resolvedLink(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() || info.isShortcut() ? info.symLinkTarget() : path;
}

} // namespace

void PathRegistry::setPath(const std::string& key, const QString& folder)
{
    paths()[key] = QFileInfo::exists(folder) ? resolvedLink(folder) : folder;
}

QString PathRegistry::path(const std::string& key)
{
    const PathMap& map = paths();
    const auto found = map.find(key);
    return found == map.end() ? QString() : found->second;
}

QString PathRegistry::filePath(const std::string& key, const QString& fileName)
{
    const QString folder = path(key);
    return resolvedLink(folder.isEmpty() ? fileName : folder + QLatin1Char('/') + fileName);
}
