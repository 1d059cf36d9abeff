#pragma once

#include <QString>

#include <string>

// Named folders shared by every module of the process, such as "IMAGES".
class PathRegistry
{
public:
    // Stores the folder under the key; a link is stored as its target.
    static void setPath(const std::string& key, const QString& folder);
    // The stored folder, empty for an unknown key.
    static QString path(const std::string& key);
    // The folder joined with the file name; a link is answered as its target.
    static QString filePath(const std::string& key, const QString& fileName);
};
